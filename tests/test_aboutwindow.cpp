/*
 * Tests the About window, HelpInfo. Opening it from the main window closes every other window.
 * Each onTimer step slides the sun and the moon 30 twips to the right on a 280-step cycle. Its OK
 * button hands over to a freshly built main window, and any other close ends the program. The
 * tests stop Timer1 and call the steps by hand, so each position depends only on how many steps
 * ran. sight judges what shows from the picture's geometry against its parent, and cleanup resets
 * TestWorld so every test starts with no window open.
 */
#include "app/facetable.h"
#include "app/helpinfo.h"
#include "app/runemain.h"
#include "common/imagebox.h"
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// How much of a picture the window shows, judged by where it is drawn.
QString sight(const ImageBox *image)
{
    // Hidden is checked first, because a hidden picture's geometry can still overlap the window.
    if (!image->isVisible())
        return QStringLiteral("hidden");
    const QRect seen = image->geometry().intersected(image->parentWidget()->rect());
    if (seen.isEmpty())
        return QStringLiteral("out");
    // For example, the moon at left -1370 lies wholly left of the window ("out"), and at 10 it
    // lies wholly inside ("whole").
    return seen == image->geometry() ? QStringLiteral("whole") : QStringLiteral("part");
}

} // namespace

using namespace Qt::StringLiterals;

// The About window: its sun-and-moon steps, and how it takes the main window's place and gives it back.
class TestAboutWindow : public QObject {
    Q_OBJECT
private:
    // The real timer is stopped so that only the test's own steps move the pictures.
    static HelpInfo *openWithoutTimer()
    {
        auto *about = qobject_cast<HelpInfo *>(WindowRegistry::show(QStringLiteral("HelpInfo")));
        if (about)
            about->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        return about;
    }

    static HelpInfo *openFromMain()
    {
        triggerMenu(QStringLiteral("RuneMain"), QStringLiteral("menu5"));
        return qobject_cast<HelpInfo *>(window(QStringLiteral("HelpInfo")));
    }

private slots:
    void initTestCase()
    {
        TestWorld::setUp();
        // Stubs stand in for these kinds only where the program registers none; the opening test
        // shows them and expects the About window to close them.
        for (const char *kind : {"Inform", "MainHelp", "ThrRHlp", "Uruz", "KanoRev"})
            TestWorld::ensureKind(QString::fromLatin1(kind));
    }
    void cleanup() { TestWorld::reset(); }

    void stepsMoveSunAndMoon_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("sunLeft");
        QTest::addColumn<int>("moonLeft");
        QTest::addColumn<QString>("moonSight");

        // The sun starts at -1800 and moves 30 a step: step 279 gives -1800 + 30 × 279 = 6570, and
        // step 280 would reach 6600, so it is set back. The moon starts hidden at -1200, is sent
        // to -1370 at step 148 and then moves 30 a step, so step 194 gives -1370 + 30 × 46 = 10.
        QTest::newRow("first step") << 1 << -1770 << -1170 << u"hidden"_s;
        QTest::newRow("moon still hidden") << 147 << 2610 << 3210 << u"hidden"_s;
        QTest::newRow("moon sent off, shown") << 148 << 2640 << -1370 << u"out"_s;
        QTest::newRow("moon just short of view") << 152 << 2760 << -1250 << u"out"_s;
        QTest::newRow("moon comes into view") << 153 << 2790 << -1220 << u"part"_s;
        QTest::newRow("moon almost wholly in") << 193 << 3990 << -20 << u"part"_s;
        QTest::newRow("moon wholly in") << 194 << 4020 << 10 << u"whole"_s;
        QTest::newRow("sun at its last place") << 279 << 6570 << 2560 << u"whole"_s;
        QTest::newRow("sun set back") << 280 << -1800 << 2590 << u"whole"_s;
        // Both repeat every 280 steps: 428 = 148 + 280 sends the moon off again, and 1400 and 1548
        // are the same points five cycles on.
        QTest::newRow("moon seen for the last") << 416 << 2280 << 6670 << u"part"_s;
        QTest::newRow("moon past the right edge") << 417 << 2310 << 6700 << u"out"_s;
        QTest::newRow("moon moves on unseen") << 427 << 2610 << 7000 << u"out"_s;
        QTest::newRow("moon sent off again") << 428 << 2640 << -1370 << u"out"_s;
        QTest::newRow("five cycles: sun set back") << 1400 << -1800 << 2590 << u"whole"_s;
        QTest::newRow("five cycles: moon sent") << 1548 << 2640 << -1370 << u"out"_s;
        QTest::newRow("five cycles: moon in view") << 1553 << 2790 << -1220 << u"part"_s;
    }
    void stepsMoveSunAndMoon()
    {
        QFETCH(int, steps);
        QFETCH(int, sunLeft);
        QFETCH(int, moonLeft);
        QFETCH(QString, moonSight);

        HelpInfo *about = openWithoutTimer();
        QVERIFY(about);
        // Each onTimer call is exactly one step, because the stopped timer adds none.
        for (int i = 0; i < steps; ++i)
            about->onTimer();
        ImageBox *sun = about->image(QStringLiteral("Image1"));
        ImageBox *moon = about->image(QStringLiteral("Image2"));
        QCOMPARE(sun->leftTwips(), sunLeft);
        QCOMPARE(moon->leftTwips(), moonLeft);
        QCOMPARE(sight(moon), moonSight);
        QVERIFY(sun->isVisible());
        // Only the left edges move; the tops stay put at every step.
        QCOMPARE(sun->placeTwips().top, 30);
        QCOMPARE(moon->placeTwips().top, 300);
    }

    void sunIsNeverAt6600AndNeverLeavesTheWindow()
    {
        HelpInfo *about = openWithoutTimer();
        QVERIFY(about);
        ImageBox *sun = about->image(QStringLiteral("Image1"));
        // Three full sun cycles of 280 steps each; a failure names the step.
        for (int step = 1; step <= 3 * 280; ++step) {
            about->onTimer();
            QVERIFY2(sun->leftTwips() != 6600, qPrintable(QString::number(step)));
            QVERIFY2(sight(sun) == QLatin1String("part") || sight(sun) == QLatin1String("whole"),
                     qPrintable(QString::number(step)));
        }
    }

    void timerDrivesTheSteps()
    {
        auto *about = qobject_cast<HelpInfo *>(WindowRegistry::show(QStringLiteral("HelpInfo")));
        QVERIFY(about);
        auto *timer = about->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 30);
        // QTRY_VERIFY polls until its timeout, so the 30 ms timer must fire at least once to move
        // the sun off its start.
        QTRY_VERIFY(about->image(QStringLiteral("Image1"))->leftTwips() > -1800);
    }

    void openingClosesMainAndEverythingItCloses()
    {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        // TimerForm is not stubbed, so the program's own window of that kind is opened.
        for (const char *kind : {"Inform", "MainHelp", "ThrRHlp", "Uruz", "KanoRev", "TimerForm"})
            WindowRegistry::show(QString::fromLatin1(kind));
        settle();

        HelpInfo *about = openFromMain();
        QVERIFY(about);
        QCOMPARE(openKinds(), QStringList{QStringLiteral("HelpInfo")});
        settle();
        // Checked again after settle, so that queued closing has neither taken the About window
        // nor ended the program.
        QCOMPARE(openKinds(), QStringList{QStringLiteral("HelpInfo")});
        QCOMPARE(TestWorld::programEnds, 0);

        // Borderless and centred on the 800 x 800 screen: its whole size is its client size.
        QVERIFY(about->isVisible());
        QVERIFY(about->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(about->windowFlags().testFlag(Qt::Tool)); // no task-bar button
        // Centred on 800 x 800: (800 - 446) / 2 = 177 and (800 - 406) / 2 = 197.
        QCOMPARE(about->frameGeometry(), QRect(177, 197, 446, 406));
        QCOMPARE(about->topTwips(), 2955.0);
        // 2655 = 177 × 15 and 2955 = 197 × 15.
        QCOMPARE(about->leftTwips(), 2655.0);
        // QTRY_COMPARE waits, because focus arrives only once the window has been activated.
        QTRY_COMPARE(QApplication::focusWidget(), about->control(QStringLiteral("Command1")));
    }

    void okBringsAFreshMainWindow()
    {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        // One scripted value lets the main window's Command1 draw a face and fill Label3, so the
        // fresh window can be told apart.
        TestWorld::random().values << 0.5;
        clickButton(QStringLiteral("RuneMain"), QStringLiteral("Command1"));
        QPointer<Form> before = window(QStringLiteral("RuneMain"));
        QVERIFY(!before->control<QLabel>(QStringLiteral("Label3"))->text().isEmpty());

        QVERIFY(openFromMain());
        clickButton(QStringLiteral("HelpInfo"), QStringLiteral("Command1"));
        settle();

        QCOMPARE(openKinds(), QStringList{QStringLiteral("RuneMain")});
        QCOMPARE(TestWorld::programEnds, 0);
        // A null pointer shows the old main window was destroyed and not reused.
        QVERIFY(before.isNull());
        auto *main = qobject_cast<RuneMain *>(window(QStringLiteral("RuneMain")));
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QCOMPARE(main->pick, FaceNumber(0));
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label3"))->text(), QString());
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label4"))->text(), QString());
        for (const RuneFace &face : FaceTable::faces())
            QVERIFY2(!main->image(face.imageName())->isVisible(), qPrintable(face.imageName()));
    }

    void reopeningStartsFromTheFirstStep()
    {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        HelpInfo *first = openFromMain();
        QVERIFY(first);
        first->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        // After 200 steps the moon is past step 194 and wholly in view, so a position carried over
        // to the second window would show.
        for (int i = 0; i < 200; ++i)
            first->onTimer();
        clickButton(QStringLiteral("HelpInfo"), QStringLiteral("Command1"));
        settle();

        HelpInfo *second = openFromMain();
        QVERIFY(second);
        second->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        ImageBox *sun = second->image(QStringLiteral("Image1"));
        ImageBox *moon = second->image(QStringLiteral("Image2"));
        // The second window starts from the first step's starting places, whatever the first
        // window had reached.
        QCOMPARE(sun->leftTwips(), -1800);
        QCOMPARE(moon->leftTwips(), -1200);
        QVERIFY(!moon->isVisible());
        second->onTimer();
        QCOMPARE(sun->leftTwips(), -1770);
        QCOMPARE(moon->leftTwips(), -1170);
    }

    void closingOtherwiseEndsTheProgram()
    {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        HelpInfo *about = openFromMain();
        QVERIFY(about);
        settle();
        // Closing directly skips the OK button's handover, so nothing takes the About window's
        // place and the program's end is recorded once.
        about->close(); // as the window manager would close it
        settle();
        QCOMPARE(openKinds(), QStringList());
        QCOMPARE(TestWorld::programEnds, 1);
    }
};

QTEST_MAIN(TestAboutWindow)
#include "test_aboutwindow.moc"
