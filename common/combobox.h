#pragma once

#include <QComboBox>

// A drop-down combo box: an editable text field over a list. Only a choice from the list (the mouse in the
// dropped list, the arrow keys, the wheel) is reported, as activated(); what the user types stays exactly as
// typed and never becomes the chosen item, neither by completion nor by Return or leaving the field.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    // Draws with a shared palette of its own colours, as PushButton does.
    void initStyleOption(QStyleOptionComboBox *option) const override;
};
