// One keystroke in the editable reading's text box when it is full: a single line of 32,767 characters,
// the most the box takes. Each step types a letter at the end or takes it back with Backspace, and the box
// is painted, as after a real key press; beside it the same keystrokes in a bare QPlainTextEdit.
#include "bench/benchmain.h"
#include "common/textbox.h"
#include "common/windowregistry.h"
#include "interpretations/interpretationwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace {

// Words, not one endless word, so that the box wraps the line as it would a reader's own text.
QString fullLine()
{
    QString line;
    while (line.size() < TextBox::maxLength)
        line += QStringLiteral("a note on the rune of signals and of the words that come ");
    line.truncate(TextBox::maxLength - 1); // the first keystroke fills it
    return line;
}

void press(QWidget *box, Qt::Key key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &down);
    QCoreApplication::sendEvent(box, &up);
}

void keystrokes(benchmark::State &state, QPlainTextEdit *box)
{
    box->setPlainText(fullLine());
    box->moveCursor(QTextCursor::End);
    box->setFocus();
    QCoreApplication::processEvents();
    bool typeNext = true;
    for (auto _ : state) {
        if (typeNext)
            press(box, Qt::Key_X, QStringLiteral("x"));
        else
            press(box, Qt::Key_Backspace, {});
        typeNext = !typeNext;
        QCoreApplication::processEvents();
    }
    if (box->toPlainText().size() > TextBox::maxLength)
        state.SkipWithError("the box took more than its limit");
}

void Ours_KeystrokeInFullBox(benchmark::State &state)
{
    auto *ansuz = qobject_cast<InterpretationWindow *>(WindowRegistry::show(QStringLiteral("Ansuz")));
    QCoreApplication::processEvents();
    keystrokes(state, ansuz->textBox());
    WindowRegistry::close(QStringLiteral("Ansuz"));
    QCoreApplication::processEvents();
}

// The same box by hand: its size, font and wrapping, no scroll bars.
void Bare_KeystrokeInFullBox(benchmark::State &state)
{
    QWidget window;
    auto *box = new QPlainTextEdit(&window);
    box->setGeometry(56, 56, 337, 281);
    QFont font(QStringLiteral("System"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    box->setFont(font);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.resize(446, 398);
    window.show();
    keystrokes(state, box);
}

} // namespace

BENCHMARK(Ours_KeystrokeInFullBox)->Unit(benchmark::kMillisecond);
BENCHMARK(Bare_KeystrokeInFullBox)->Unit(benchmark::kMillisecond);

KESTAVIN_BENCHMARK_MAIN()
