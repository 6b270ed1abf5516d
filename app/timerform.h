#pragma once

#include "common/form.h"

class QTimer;

// The title window: the title picture alone, at start-up for six seconds and again on demand.
class TimerForm : public Form {
    Q_OBJECT
public:
    TimerForm();
    static WindowDesign design();

    void load() override;
    void unload() override;

    void onTimer();
    void onPictureClicked();

private:
    QTimer *m_timer = nullptr;
};
