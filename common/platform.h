#pragma once

#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

// A uniform generator of values in [0, 1), seeded from the clock before each draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0;
};

// The real generator. The clock reading is mixed with the engine's own state, so two seedings within one
// tick of a coarse clock still lead to different values. Values are built from the top 53 bits of the
// engine's output, which is exactly below 1 and gives the same sequence for a seed on every library.
class ClockRandom : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;
    explicit ClockRandom(Clock clock = systemClock, std::uint64_t initialSeed = 0x4b657374u);
    void seedFromClock() override;
    double next() override;

    static std::uint64_t systemClock();

private:
    Clock m_clock;
    std::mt19937_64 m_engine;
};

// What the program asks of its surroundings beyond plain widgets. Each has the real thing as default and
// can be replaced, so that tests neither wait for a person nor depend on the screen they run on.
class Platform {
public:
    using MessageBox = std::function<void(const QString &title, const QString &text)>;
    using ScreenSize = std::function<QSizeF()>;
    using Exit = std::function<void()>;

    // Width and height of the screen in twips, read afresh at each call.
    static QSizeF screenSizeTwips();
    static RandomSource &random();
    // Modal information box with one OK button; returns when the user has pressed it.
    static void showMessage(const QString &title, const QString &text);
    // Leaves the event loop: the program is over.
    static void exitProgram();

    static void setScreenSize(ScreenSize screen);
    static void setRandom(std::unique_ptr<RandomSource> random);
    static void setMessageBox(MessageBox box);
    static void setExit(Exit exit);
    static void restoreDefaults();

    // The text as the message box shows it: a lone carriage return breaks the line.
    static QString messageDisplayText(const QString &text);
};
