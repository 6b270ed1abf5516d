/*
 * Checks the title window's two roles. At start-up it is frameless with a 500 x 400 picture and a
 * running 6-second timer, while a hidden main window already exists; a click on its picture closes
 * nothing, and the timer's tick hands over to a visible, centred main window. Closed before that
 * tick, it ends the program. Opened from the main window's Info menu, it has no running timer, is
 * reused by a second request, and closes when its picture is clicked. initTestCase sets up the
 * test world once, and cleanup resets it after every test.
 */
#include "app/timerform.h"
#include "common/imagebox.h"
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

// The title window at start-up and on demand.
class TestTitleWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestWorld::setUp(); }
    void cleanup() { TestWorld::reset(); }

    void startUpShowsTheTitleAloneUntilTheHandOver()
    {
        Form *title = WindowRegistry::show(QStringLiteral("TimerForm"));
        auto *timer = title->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 6000);
        // Asking whether the main window is visible created it, hidden.
        Form *main = window(QStringLiteral("RuneMain"));
        QVERIFY(main && !main->isVisible());
        QCOMPARE(title->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        QCOMPARE(title->image(QStringLiteral("Image1"))->pixmap().size(), QSize(500, 400));

        // During start-up a click on the picture must not cut the title short; both windows are
        // still open afterwards.
        clickImage(QStringLiteral("TimerForm"), QStringLiteral("Image1"));
        settle();
        QCOMPARE(openKinds(), QStringList({QStringLiteral("RuneMain"), QStringLiteral("TimerForm")}));

        // The tick is called directly, so the test does not wait the full 6000 ms.
        static_cast<TimerForm *>(title)->onTimer();
        settle();
        QCOMPARE(openKinds(), QStringList({QStringLiteral("RuneMain")}));
        main = window(QStringLiteral("RuneMain"));
        QVERIFY(main->isVisible());
        // The whole window is centred. For example, a 9000-twip-high screen and a 1380-twip whole
        // window give a top of (9000 - 1380) / 2 = 3810.
        QCOMPARE(main->topTwips(), (Platform::screenSizeTwips().height() - main->wholeHeightTwips()) / 2);
        QCOMPARE(main->leftTwips(), (Platform::screenSizeTwips().width() - main->wholeWidthTwips()) / 2);
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label3"))->text(), QString());
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label4"))->text(), QString());
        QCOMPARE(TestWorld::programEnds, 0);
    }

    void closedBeforeTheHandOverEndsTheProgram()
    {
        WindowRegistry::show(QStringLiteral("TimerForm"));
        // Closing before the hand-over leaves no window, so exactly one program end is recorded.
        window(QStringLiteral("TimerForm"))->close(); // the window manager's close
        settle();
        QVERIFY(openKinds().isEmpty());
        QCOMPARE(TestWorld::programEnds, 1);
    }

    // The picture click is checked both with the main window in its normal state and with it
    // minimized.
    void onDemandStaysUntilItsPictureIsClicked_data()
    {
        QTest::addColumn<bool>("mainMinimized");
        QTest::newRow("main window normal") << false;
        QTest::newRow("main window minimized") << true;
    }
    void onDemandStaysUntilItsPictureIsClicked()
    {
        QFETCH(bool, mainMinimized);
        Form *main = WindowRegistry::show(QStringLiteral("RuneMain"));
        triggerMenu(QStringLiteral("RuneMain"), QStringLiteral("mnuinfo"));
        Form *title = window(QStringLiteral("TimerForm"));
        QVERIFY(title && title->isVisible());
        // Opened on demand, the timer never runs, so only the click can close the window.
        QVERIFY(!title->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive());
        settle();
        // Moving the window away from its place lets the second Info request prove that it neither
        // recreates nor recentres the window.
        title->setLeftTwips(30);

        // A second "Info" keeps the one window where it is.
        triggerMenu(QStringLiteral("RuneMain"), QStringLiteral("mnuinfo"));
        QCOMPARE(window(QStringLiteral("TimerForm")), title);
        QCOMPARE(title->leftTwips(), 30.0);

        if (mainMinimized)
            main->showMinimized();
        clickImage(QStringLiteral("TimerForm"), QStringLiteral("Image1"));
        settle();
        // Only the title goes away; the main window survives, even when minimized.
        QVERIFY(!WindowRegistry::exists(QStringLiteral("TimerForm")));
        QVERIFY(WindowRegistry::exists(QStringLiteral("RuneMain")));
    }
};

QTEST_MAIN(TestTitleWindow)
#include "test_titlewindow.moc"
