#pragma once

#include "common/form.h"

class ImageBox;
class QTimer;

// The About window: a sun and a moon crossing a strip of night sky above the title, and "&OK" back to
// the main window, whose place it takes while it is open.
class HelpInfo : public Form {
    Q_OBJECT
public:
    HelpInfo();
    static WindowDesign design();

    void load() override;
    void unload() override;

    // One animation step, as the timer raises it every 30 ms.
    void onTimer();
    void onOk();

private:
    ImageBox *m_sun = nullptr;
    ImageBox *m_moon = nullptr;
    QTimer *m_timer = nullptr;
};
