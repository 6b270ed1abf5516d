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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onActivated(int index);

    QComboBox *m_combo = nullptr;
    bool m_typedEntry = false; // an activation now comes from typed text, not from the list
};
