#include "app/facetable.h"
#include "common/form.h"
#include "common/imagebox.h"
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

// Windows that hand over to one another often open on the very spot where the user just clicked. A
// double-click there must not reach through: its second press belongs to the window its first press went to.
namespace {

// Real pointer events, through the toolkit's own double-click detection, at a global point and with
// timestamps the test chooses.
class Pointer {
public:
    void click(QWindow *window, QPoint global)
    {
        press(window, global);
        release(window, global);
    }
    void press(QWindow *window, QPoint global) { send(window, global, QEvent::MouseButtonPress); }
    void release(QWindow *window, QPoint global) { send(window, global, QEvent::MouseButtonRelease); }
    // Lets more than the double-click interval go by.
    void pause() { m_time += 10 * QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

private:
    void send(QWindow *window, QPoint global, QEvent::Type type)
    {
        m_time += 20;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(window, window->mapFromGlobal(global), global, buttons, Qt::LeftButton, type, {},
                            static_cast<int>(m_time));
        QCoreApplication::processEvents();
    }

    static inline qint64 m_time = 1'000'000;
};

QWidget *controlOf(const QString &kind, const QString &name)
{
    Form *form = window(kind);
    return form ? form->control(name) : nullptr;
}

QPoint centreOf(QWidget *widget) { return widget->mapToGlobal(widget->rect().center()); }

QWindow *windowOf(const QString &kind)
{
    Form *form = window(kind);
    return form ? form->windowHandle() : nullptr;
}

// The control that lies under a global point in a window, as the window shows it.
QWidget *controlAt(const QString &kind, QPoint global)
{
    Form *form = window(kind);
    if (!form)
        return nullptr;
    return form->childAt(form->mapFromGlobal(global));
}

} // namespace

class TestDoubleClicks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestWorld::setUp(); }
    void cleanup() { TestWorld::reset(); }

    void secondPressDoesNotReachAWindowThatJustAppeared_data()
    {
        // A setup opens windows; the double-click's first click lands on `first`'s control and hands over
        // to `second`, whose control `under` lies on the same spot. Afterwards the open windows are those of
        // a single click.
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("under");
        QTest::addColumn<QStringList>("afterwards");
        QTest::newRow("spread's Back onto the main window's Exit")
            << QStringList{QStringLiteral("RuneMain"), QStringLiteral("menu9")} << QStringLiteral("RuneCrss")
            << QStringLiteral("Command2") << QStringLiteral("RuneMain") << QStringLiteral("Command2")
            << QStringList{QStringLiteral("RuneMain")};
        QTest::newRow("swap onto the twin's swap")
            << QStringList{QStringLiteral("Uruz")} << QStringLiteral("Uruz") << QStringLiteral("Command2")
            << QStringLiteral("UruzRev") << QStringLiteral("Command2")
            << QStringList{QStringLiteral("UruzRev")};
        QTest::newRow("Close onto the Close of a reading beneath")
            << QStringList{QStringLiteral("Gebo"), QStringLiteral("Isa")} << QStringLiteral("Isa")
            << QStringLiteral("Command1") << QStringLiteral("Gebo") << QStringLiteral("Command1")
            << QStringList{QStringLiteral("Gebo")};
        QTest::newRow("title picture onto the drawn face")
            << QStringList{QStringLiteral("RuneMain"), QStringLiteral("draw"), QStringLiteral("mnuinfo")}
            << QStringLiteral("TimerForm") << QStringLiteral("Image1") << QStringLiteral("RuneMain")
            << FaceTable::face(7).imageName() << QStringList{QStringLiteral("RuneMain")};
    }
    void secondPressDoesNotReachAWindowThatJustAppeared()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, first);
        QFETCH(QString, control);
        QFETCH(QString, second);
        QFETCH(QString, under);
        QFETCH(QStringList, afterwards);
        for (const QString &step : setup) {
            if (step == QLatin1String("draw")) {
                TestWorld::scriptFaces({7});
                clickButton(QStringLiteral("RuneMain"), QStringLiteral("Command1"));
            } else if (step.startsWith(QLatin1String("m"))) {
                triggerMenu(QStringLiteral("RuneMain"), step);
            } else {
                WindowRegistry::show(step);
            }
        }
        settle();

        QWidget *target = controlOf(first, control);
        QVERIFY(target);
        const QPoint spot = centreOf(target);
        Pointer pointer;
        pointer.click(windowOf(first), spot);
        settle();
        QVERIFY(window(second));
        QCOMPARE(controlAt(second, spot), controlOf(second, under)); // the trap is really there
        // The second click of the pair reaches the window that now lies under the pointer.
        pointer.click(windowOf(second), spot);
        settle();

        QCOMPARE(openKinds(), sorted(afterwards));
        QCOMPARE(TestWorld::exits, 0);
        QCOMPARE(TestWorld::programEnds, 0);
    }

    void doubleClickWithinOneWindowIsTwoClicks()
    {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        settle();
        TestWorld::scriptFaces({3, 9});
        const QPoint spot = centreOf(controlOf(QStringLiteral("RuneMain"), QStringLiteral("Command1")));
        Pointer pointer;
        pointer.click(windowOf(QStringLiteral("RuneMain")), spot);
        pointer.click(windowOf(QStringLiteral("RuneMain")), spot);
        QCOMPARE(TestWorld::random().seedings, 2);
        QVERIFY(window(QStringLiteral("RuneMain"))->image(FaceTable::face(9).imageName())->isVisible());
    }

    void clicksFartherApartThanADoubleClickStillBothAct()
    {
        // One click on Back, then, after a pause, one on Exit, which ends the program at once.
        WindowRegistry::show(QStringLiteral("RuneMain"));
        triggerMenu(QStringLiteral("RuneMain"), QStringLiteral("menu9"));
        settle();
        const QPoint spot = centreOf(controlOf(QStringLiteral("RuneCrss"), QStringLiteral("Command2")));
        Pointer pointer;
        pointer.click(windowOf(QStringLiteral("RuneCrss")), spot);
        settle();
        pointer.pause();
        pointer.click(windowOf(QStringLiteral("RuneMain")), spot);
        settle();
        QCOMPARE(TestWorld::exits, 1);
        QVERIFY(openKinds().isEmpty());
    }
};

QTEST_MAIN(TestDoubleClicks)
#include "test_doubleclicks.moc"
