#pragma once

#include <QPushButton>

// A command button. It draws with a shared palette of its own colours (see sharedPalette), so that the
// style's cached drawing of a button serves every window's buttons alike.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton *option) const override;
};
