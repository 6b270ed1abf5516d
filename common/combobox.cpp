#include "common/combobox.h"

#include "common/sharedpalette.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>

namespace {

// Return in the text field and leaving it are where the toolkit's combo box looks the typed text up in its
// list and, on a match, makes that item the chosen one and reports it.
bool endsTypedEntry(const QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would rewrite the typed text into the first item it begins, and choose that item.
    setCompleter(nullptr);
}

bool ComboBox::event(QEvent *event)
{
    // The event still does all else it does (the field loses the focus, the caret stays), but the text
    // field's signals, which carry the look-up, are held back while it is handled.
    const QSignalBlocker quiet(endsTypedEntry(event) ? lineEdit() : nullptr);
    return QComboBox::event(event);
}

void ComboBox::initStyleOption(QStyleOptionComboBox *option) const
{
    QComboBox::initStyleOption(option);
    option->palette = sharedPalette(option->palette);
}
