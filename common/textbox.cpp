#include "common/textbox.h"

#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace {

// The characters a key press would add to the text, counted as the text edit decides what to insert: a
// line break, or the key's whole text where the edit takes it as typing (format characters such as a
// zero-width joiner, private-use characters and surrogate pairs included); none for keys that edit, move
// or are shortcuts.
int typedLength(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator))
        return 1;
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const QChar first = text.front();
    const auto count = int(text.size());
    // Format characters are typed with Ctrl+Shift on some keyboards, so they come before that test.
    if (first.category() == QChar::Other_Format)
        return count;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return 0;
    const bool typing = first.isPrint() || first.category() == QChar::Other_PrivateUse ||
                        (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) ||
                        first == QLatin1Char('\t');
    return typing ? count : 0;
}

// The first `count` characters, as the box counts them (a line break is one), never half a surrogate pair.
QString firstCharacters(QString text, int count)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.size() <= count)
        return text;
    text.truncate(std::max(count, 0));
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

int TextBox::room() const
{
    const QTextCursor cursor = textCursor();
    const int length = document()->characterCount() - 1; // without the closing paragraph mark
    return std::max(maxLength - length + (cursor.selectionEnd() - cursor.selectionStart()), 0);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const int typed = isReadOnly() ? 0 : typedLength(event);
    if (typed > 0 && typed > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const int allowed = room() + event->replacementLength();
    if (isReadOnly() || event->commitString().size() <= allowed) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(firstCharacters(event->commitString(), allowed), event->replacementStart(),
                         event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&kept);
    event->setAccepted(kept.isAccepted());
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    // Cut before it goes in: laying out an over-long paragraph once is what takes the time.
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData kept;
    kept.setText(firstCharacters(source->text(), room()));
    QPlainTextEdit::insertFromMimeData(&kept);
}
