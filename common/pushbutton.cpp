/*
 * Swaps each button's palette for the shared equal one just before the style draws it.
 */
#include "common/pushbutton.h"

#include "common/sharedpalette.h"

#include <QStyleOptionButton>

void PushButton::initStyleOption(QStyleOptionButton *option) const
{
    QPushButton::initStyleOption(option);
    option->palette = sharedPalette(option->palette);
}
