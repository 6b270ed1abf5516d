#pragma once

#include "common/form.h"
#include "common/platform.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QAbstractButton;

// A generator whose values a test sets in advance; it counts its seedings.
class ScriptedRandom : public RandomSource {
public:
    void seedFromClock() override { ++seedings; }
    // Past the scripted values it walks through the faces in turn, so that a draw that must find a rune
    // not yet laid still ends.
    double next() override { return values.isEmpty() ? ((fallback++ % 41) + 0.5) / 41 : values.takeFirst(); }

    QList<double> values;
    int seedings = 0;
    int fallback = 0;
};

// A window kind with nothing but the life cycle, counting its handlers.
class StubForm : public Form {
    Q_OBJECT
public:
    explicit StubForm(const QString &kind, int clientWidth = 4050, int clientHeight = 1320);
    void load() override;
    void unload() override;
    void terminate() override;

    static int loads;
    static int unloads;
    static int terminates;
    static QStringList unloadOrder;
};

// The seams every test program installs: a scripted generator, a recorded message box, a screen of a
// chosen size, and records of the program's end instead of leaving the event loop.
class TestWorld {
public:
    static void setUp();
    // Ends every window without handlers and clears what was recorded; call from cleanup().
    static void reset();

    static ScriptedRandom &random();
    // The generator value that a draw turns into this face number, and the values for a run of draws.
    static double drawValueFor(int face);
    static void scriptFaces(const QList<int> &faces);
    static void setScreenPixels(int width, int height);
    static void useRealScreen();

    struct Message {
        QString title;
        QString text;
    };
    static QList<Message> messages;
    static int programEnds; // the last window closed
    static int exits;       // the event loop was told to end

    // Registers a StubForm under the kind unless the program has a real one.
    static void ensureKind(const QString &kind, int clientWidth = 4050, int clientHeight = 1320);
    // Registers a StubForm under the kind even where the program has a real one, for tests that watch
    // only whether and in which order a window is closed.
    static void useStandIn(const QString &kind);
};

// Lets queued work (closing, releasing, the end-of-program check) run.
void settle();
// The kinds that exist now, sorted; and any list of kinds sorted alike, to compare with it.
QStringList openKinds();
QStringList sorted(QStringList kinds);
Form *window(const QString &kind);
void clickButton(const QString &kind, const QString &control);
void clickImage(const QString &kind, const QString &control);
void triggerMenu(const QString &kind, const QString &item);
