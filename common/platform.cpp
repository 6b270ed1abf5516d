/*
 * Holds the process-wide defaults behind Platform: the real screen size, a clock-seeded generator,
 * a plain-text message box and leaving the event loop. Each can be replaced and all can be
 * restored together. Also implements how ClockRandom seeds itself and draws doubles.
 */
#include "common/platform.h"

#include "common/twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <chrono>

namespace {

// A splitmix64 step, which spreads every input bit over the whole result, so nearby clock readings
// give unrelated seeds.
std::uint64_t splitMix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

QSizeF realScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size is empty, 0 by 0.
    if (!screen)
        return {};
    const QSize pixels = screen->geometry().size();
    return QSizeF(twips::fromPixels(pixels.width()), twips::fromPixels(pixels.height()));
}

void realMessageBox(const QString &title, const QString &text)
{
    // Built by hand: the static helpers guess rich text, which would swallow repeated blanks.
    QMessageBox box(QMessageBox::Information, title, Platform::messageDisplayText(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

struct State {
    Platform::ScreenSize screen = realScreenSize;
    std::unique_ptr<RandomSource> random = std::make_unique<ClockRandom>();
    Platform::MessageBox messageBox = realMessageBox;
    Platform::Exit exit = [] { QCoreApplication::exit(0); };
};

State &state()
{
    // One State for the process, built on first use.
    static State s;
    return s;
}

} // namespace

ClockRandom::ClockRandom(Clock clock, std::uint64_t initialSeed)
    : m_clock(std::move(clock))
    , m_engine(initialSeed)
{
}

std::uint64_t ClockRandom::systemClock()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void ClockRandom::seedFromClock() { m_engine.seed(splitMix(m_clock() ^ splitMix(m_engine()))); }

// Shifting by 11 keeps 53 bits, at most 2^53−1, and 0x1.0p-53 scales that below 1, so the largest
// value is 1 − 2^-53.
double ClockRandom::next() { return static_cast<double>(m_engine() >> 11) * 0x1.0p-53; }

QSizeF Platform::screenSizeTwips() { return state().screen(); }
RandomSource &Platform::random() { return *state().random; }
void Platform::showMessage(const QString &title, const QString &text) { state().messageBox(title, text); }
void Platform::exitProgram() { state().exit(); }

void Platform::setScreenSize(ScreenSize screen) { state().screen = std::move(screen); }
void Platform::setRandom(std::unique_ptr<RandomSource> random) { state().random = std::move(random); }
void Platform::setMessageBox(MessageBox box) { state().messageBox = std::move(box); }
void Platform::setExit(Exit exit) { state().exit = std::move(exit); }
// Assigning a fresh State destroys the replaced generator and brings back every real default.
void Platform::restoreDefaults() { state() = State{}; }

QString Platform::messageDisplayText(const QString &text)
{
    QString shown = text;
    // CRLF is replaced first, so it becomes one line break rather than two; for example
    // "a\r\nb\rc" gives "a\nb\nc".
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}
