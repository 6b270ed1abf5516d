#pragma once

#include "common/form.h"

class QComboBox;

// The lookup: choosing a rune's name from the list opens that rune's upright reading.
class Inform : public Form {
    Q_OBJECT
public:
    Inform();
    static WindowDesign design();

    // The one window that is not centred: it opens at its fixed place whatever the screen's size.
    void load() override;
    void terminate() override;

private:
    void onActivated();

    QComboBox *m_combo = nullptr;
};
