/*
 * Exercises the main window: its title, layout, colours and focus order, its three menus, and the
 * three ways it ends the program. initTestCase swaps every window kind that the main window closes
 * for a StubForm. The StubForm counters (loads, unloads, terminates and unloadOrder) then record
 * which of those windows were made and in what order they were unloaded, while TestWorld counts
 * exits and program ends. cleanup resets all of these after each test.
 */
#include "app/facetable.h"
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// The windows the main window closes as it closes, in their order.
QStringList closedWithMain()
{
    // The fixed windows come first, then one window kind for each entry of the face table, in
    // table order; the close tests compare unload order against this sequence.
    QStringList kinds{"RuneCrHp", "Inform", "MainHelp", "ThrRHlp", "ThrLifHp"};
    for (const RuneFace &face : FaceTable::faces())
        kinds << face.windowKind();
    return kinds;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestWorld::setUp();
        // Only whether and in which order these close matters here.
        for (const QString &kind : closedWithMain())
            TestWorld::useStandIn(kind);
    }
    void cleanup() { TestWorld::reset(); }

    void looksAsDesigned()
    {
        Form *main = WindowRegistry::show(QStringLiteral("RuneMain"));
        QCOMPARE(main->windowTitle(),
                 QStringLiteral("Kestavin Version 2.0                                  (Odins Rune)"));
        // 37 spaces: two inside the program name and version, 34 in the gap before the bracket,
        // and one inside the bracket.
        QCOMPARE(main->windowTitle().count(QLatin1Char(' ')), 2 + 34 + 1);
        QCOMPARE(main->clientArea()->size(), QSize(609, 387));
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("Rune Name"));
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Rune Translation"));
        QCOMPARE(main->control<QPushButton>(QStringLiteral("Command1"))->text(),
                 QStringLiteral("&Pick Rune"));
        QCOMPARE(main->control<QPushButton>(QStringLiteral("Command2"))->text(), QStringLiteral("E&xit"));
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label3"))->geometry(), QRect(72, 24, 97, 28));
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label2"))->palette().color(QPalette::WindowText),
                 QColor(255, 0, 0));
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label4"))->palette().color(QPalette::Window),
                 QColor(128, 128, 128));
        // Focus starts on Command1, and the focus chain moves on to Command2.
        QVERIFY(main->focusWidget());
        QCOMPARE(main->focusWidget()->objectName(), QStringLiteral("Command1"));
        QCOMPARE(main->control<QPushButton>(QStringLiteral("Command1"))->nextInFocusChain()->objectName(),
                 QStringLiteral("Command2"));
    }

    void menuBar_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");
        // Each item list alternates object name and caption; the loop below also requires every
        // item to be enabled and to have no shortcut key.
        QTest::newRow("File") << "menu1"
                              << "&File" << QStringList{"menu6", "&View the Runes ", "menu4", "E&xit"};
        QTest::newRow("Spread") << "menu2"
                                << "&Spread"
                                << QStringList{"menu8",        "&Three Rune Spread", "menu9",
                                               "&Runic Cross", "mnuThreeLife",       "Three &Life Spread"};
        QTest::newRow("Help") << "menu3"
                              << "&Help" << QStringList{"mnuinfo",       "In&fo", "Instruct1mnu",
                                                        "&Instructions", "menu5", "&About"};
    }
    void menuBar()
    {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        Form *main = WindowRegistry::show(QStringLiteral("RuneMain"));
        auto *m = main->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), caption);
        QStringList actual;
        for (QAction *action : m->actions()) {
            QVERIFY(action->isEnabled());
            QVERIFY(action->shortcut().isEmpty());
            actual << action->objectName() << action->text();
        }
        QCOMPARE(actual, items);
    }

    void closingByTheFrameClosesTheOpenOnesInOrderAndEnds()
    {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        // TimerForm is not swapped for a StubForm, so it is absent from the recorded unload order
        // below, though the empty open list shows it closes too.
        const QStringList open{"Odin", "KanoRev", "MainHelp", "Uruz", "RuneCrHp", "TimerForm"};
        for (const QString &kind : open)
            WindowRegistry::show(kind);
        // A minimised window is closed just like the others.
        window(QStringLiteral("KanoRev"))->showMinimized();
        const int loadsBefore = StubForm::loads;

        window(QStringLiteral("RuneMain"))->close();
        // The order follows closedWithMain, not the order of opening: RuneCrHp before MainHelp,
        // then the face windows in table order.
        QCOMPARE(StubForm::unloadOrder, QStringList({"RuneCrHp", "MainHelp", "Uruz", "KanoRev", "Odin"}));
        QCOMPARE(StubForm::loads, loadsBefore); // none of the others was created
        QVERIFY(openKinds().isEmpty());
        settle();
        // The program end is counted only after the queued events have run.
        QCOMPARE(TestWorld::programEnds, 1);
    }

    void fileExitEndsAtOnceWithoutHandlers()
    {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        WindowRegistry::show(QStringLiteral("Inform"));
        WindowRegistry::show(QStringLiteral("Gebo"));
        // File's "menu4" (Exit) removes every window without running any unload or terminate
        // handler, and it is counted in exits rather than programEnds.
        triggerMenu(QStringLiteral("RuneMain"), QStringLiteral("menu4"));
        QVERIFY(openKinds().isEmpty());
        settle();
        QCOMPARE(StubForm::unloads, 0);
        QCOMPARE(StubForm::terminates, 0);
        QCOMPARE(TestWorld::exits, 1);
    }

    void exitButtonClosesTheOthersThenEnds()
    {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        WindowRegistry::show(QStringLiteral("Inform"));
        WindowRegistry::show(QStringLiteral("ThrLifHp"));
        clickButton(QStringLiteral("RuneMain"), QStringLiteral("Command2"));
        // Command2 unloads the open windows in closedWithMain order before counting one exit.
        QCOMPARE(StubForm::unloadOrder, QStringList({"Inform", "ThrLifHp"}));
        QVERIFY(openKinds().isEmpty());
        QCOMPARE(TestWorld::exits, 1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
