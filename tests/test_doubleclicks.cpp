#include "app/facetable.h"
#include "common/form.h"
#include "common/windowregistry.h"
#include "interpretations/interpretationwindow.h"
#include "support/testworld.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <utility>

// Windows that hand over to one another often open on the very spot where the user just clicked. Quick
// presses there are one gesture: they must not reach through to the window that has just appeared.
namespace {

// Real pointer events, through the toolkit's own double-click detection, at a global point and with
// timestamps the test chooses. Each pointer starts well after the presses of any earlier one.
class Pointer {
public:
    Pointer() { pause(); }
    void click(QWindow *window, QPoint global)
    {
        send(window, global, QEvent::MouseButtonPress);
        send(window, global, QEvent::MouseButtonRelease);
    }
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

// Records the mouse presses, double-clicks and releases that reach one control.
class MouseWatch : public QObject {
public:
    explicit MouseWatch(QWidget *control) { control->installEventFilter(this); }
    QList<QEvent::Type> seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
            type == QEvent::MouseButtonRelease)
            seen << type;
        return false;
    }
};

// Opens windows for a test: a kind is shown, a name starting with "m" is a main window menu item,
// "draw" draws face 7 in the main window, and "dropdown" drops the lookup window's name list.
void setUpWindows(const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step == QLatin1String("draw")) {
            TestWorld::scriptFaces({7});
            clickButton(QStringLiteral("RuneMain"), QStringLiteral("Command1"));
        } else if (step == QLatin1String("dropdown")) {
            window(QStringLiteral("Inform"))->control<QComboBox>(QStringLiteral("Combo1"))->showPopup();
        } else if (step.startsWith(QLatin1String("m"))) {
            triggerMenu(QStringLiteral("RuneMain"), step);
        } else {
            WindowRegistry::show(step);
        }
    }
    settle();
}

} // namespace

class TestDoubleClicks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestWorld::setUp(); }
    void cleanup() { TestWorld::reset(); }

    void quickPressesOnOneSpot_data()
    {
        // After the setup, quick clicks land on one spot, the centre of `spot` ("Kind/Control"). Each click
        // goes to the window and control named in `clicks`, which lie under that spot when it comes, or to
        // the drop-down list that is open. Afterwards the open windows are `afterwards`.
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("spot");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("afterwards");
        const QString exit = QStringLiteral("RuneMain/Command2");
        const QString face = QStringLiteral("RuneMain/") + FaceTable::face(7).imageName();
        const QStringList main{QStringLiteral("RuneMain")};
        QTest::newRow("double-click: spread's Back onto the main window's Exit")
            << QStringList{"RuneMain", "menu9"} << "RuneCrss/Command2"
            << QStringList{"RuneCrss/Command2", exit} << main;
        QTest::newRow("double-click: swap onto the twin's swap")
            << QStringList{"Uruz"} << "Uruz/Command2" << QStringList{"Uruz/Command2", "UruzRev/Command2"}
            << QStringList{"UruzRev"};
        QTest::newRow("double-click: Close onto the Close of a reading beneath")
            << QStringList{"Gebo", "Isa"} << "Isa/Command1" << QStringList{"Isa/Command1", "Gebo/Command1"}
            << QStringList{"Gebo"};
        QTest::newRow("double-click: title picture onto the drawn face")
            << QStringList{"RuneMain", "draw", "mnuinfo"} << "TimerForm/Image1"
            << QStringList{"TimerForm/Image1", face} << main;
        const std::pair<const char *, const char *> spreads[] = {
            {"menu8", "ThrRune"}, {"menu9", "RuneCrss"}, {"mnuThreeLife", "ThrLifSp"}};
        for (const auto &[item, spread] : spreads) {
            const QString back = QString::fromLatin1(spread) + QStringLiteral("/Command2");
            QTest::addRow("triple-click: %s's Back onto the main window's Exit", spread)
                << QStringList{"RuneMain", item} << back << QStringList{back, exit, exit} << main;
        }
        QTest::newRow("triple-click: Close onto the Close of a reading beneath")
            << QStringList{"Gebo", "Isa"} << "Isa/Command1"
            << QStringList{"Isa/Command1", "Gebo/Command1", "Gebo/Command1"} << QStringList{"Gebo"};
        // The press that closes a drop-down goes to the list alone; the next one is the user's own.
        QTest::newRow("a press that closes a drop-down, then Close beneath it")
            << QStringList{"RuneMain", "menu6", "dropdown"} << "Inform/Command1"
            << QStringList{"popup", "Inform/Command1"} << main;
    }
    void quickPressesOnOneSpot()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, spot);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, afterwards);
        setUpWindows(setup);

        QWidget *spotControl =
            controlOf(spot.section(QLatin1Char('/'), 0, 0), spot.section(QLatin1Char('/'), 1));
        QVERIFY(spotControl);
        const QPoint place = centreOf(spotControl);
        Pointer pointer;
        for (const QString &click : clicks) {
            QWindow *target = nullptr;
            if (click == QLatin1String("popup")) {
                QVERIFY(QApplication::activePopupWidget());
                target = QApplication::activePopupWidget()->windowHandle();
            } else {
                const QString kind = click.section(QLatin1Char('/'), 0, 0);
                target = windowOf(kind);
                QVERIFY2(target, qPrintable(kind + QStringLiteral(" is not open")));
                // The trap is really there.
                QCOMPARE(controlAt(kind, place), controlOf(kind, click.section(QLatin1Char('/'), 1)));
            }
            pointer.click(target, place);
            settle();
        }

        QCOMPARE(openKinds(), sorted(afterwards));
        QCOMPARE(TestWorld::exits, 0);
        QCOMPARE(TestWorld::programEnds, 0);
    }

    void aDroppedPressTakesItsReleaseAlong()
    {
        // Exit never learns of the second click at all: a text box, say, would paste on a lone release.
        setUpWindows({QStringLiteral("RuneMain"), QStringLiteral("menu9")});
        const QPoint place = centreOf(controlOf(QStringLiteral("RuneCrss"), QStringLiteral("Command2")));
        Pointer pointer;
        pointer.click(windowOf(QStringLiteral("RuneCrss")), place);
        settle();
        const MouseWatch exit(controlOf(QStringLiteral("RuneMain"), QStringLiteral("Command2")));
        pointer.click(windowOf(QStringLiteral("RuneMain")), place);
        QCOMPARE(exit.seen, QList<QEvent::Type>{});
    }

    void quickPressesWithinOneWindowAllAct_data()
    {
        // A double-click on a button that draws draws twice: every scripted face is used up.
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("faces");
        QTest::newRow("Pick Rune") << QStringList{"RuneMain"} << "RuneMain" << QList<int>{3, 9};
        // Runes with one face each, all different, so that each "Begin" takes three values.
        QTest::newRow("Begin") << QStringList{"RuneMain", "menu8"} << "ThrRune"
                               << QList<int>{7, 12, 13, 22, 29, 36};
    }
    void quickPressesWithinOneWindowAllAct()
    {
        QFETCH(QStringList, setup);
        QFETCH(QString, kind);
        QFETCH(QList<int>, faces);
        setUpWindows(setup);
        TestWorld::scriptFaces(faces);
        const QPoint place = centreOf(controlOf(kind, QStringLiteral("Command1")));
        Pointer pointer;
        pointer.click(windowOf(kind), place);
        pointer.click(windowOf(kind), place);
        QCOMPARE(TestWorld::random().seedings, faces.size());
        QVERIFY(TestWorld::random().values.isEmpty());
    }

    void tripleClickInATextBoxSelectsTheParagraph()
    {
        WindowRegistry::show(QStringLiteral("Ansuz"));
        settle();
        QPlainTextEdit *box = static_cast<InterpretationWindow *>(window(QStringLiteral("Ansuz")))->textBox();
        // A spot in the middle of the interpretation's paragraph, its longest block.
        QTextBlock paragraph = box->document()->firstBlock();
        for (QTextBlock block = paragraph; block.isValid(); block = block.next()) {
            if (block.length() > paragraph.length())
                paragraph = block;
        }
        QTextCursor middle(paragraph);
        middle.setPosition(paragraph.position() + paragraph.length() / 2);
        const QPoint inside = box->cursorRect(middle).center();
        Pointer pointer;
        for (int i = 0; i < 3; ++i)
            pointer.click(windowOf(QStringLiteral("Ansuz")), box->viewport()->mapToGlobal(inside));
        // The whole line of the paragraph, its closing break included.
        QCOMPARE(box->textCursor().selectedText(), paragraph.text() + QChar(QChar::ParagraphSeparator));
    }

    void pressesThatEndTheSeriesAct_data()
    {
        // One click on Back, then one on Exit beneath, after a pause or a little way off: Exit ends the
        // program at once.
        QTest::addColumn<bool>("pause");
        QTest::addColumn<int>("offset");
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        QTest::newRow("after the double-click interval") << true << 0;
        QTest::newRow("beyond the double-click distance") << false << distance + 1;
    }
    void pressesThatEndTheSeriesAct()
    {
        QFETCH(bool, pause);
        QFETCH(int, offset);
        setUpWindows({QStringLiteral("RuneMain"), QStringLiteral("menu9")});
        const QPoint place = centreOf(controlOf(QStringLiteral("RuneCrss"), QStringLiteral("Command2")));
        Pointer pointer;
        pointer.click(windowOf(QStringLiteral("RuneCrss")), place);
        settle();
        if (pause)
            pointer.pause();
        const QPoint exitPlace = place + QPoint(offset, 0);
        QCOMPARE(controlAt(QStringLiteral("RuneMain"), exitPlace),
                 controlOf(QStringLiteral("RuneMain"), QStringLiteral("Command2")));
        pointer.click(windowOf(QStringLiteral("RuneMain")), exitPlace);
        settle();
        QCOMPARE(TestWorld::exits, 1);
        QVERIFY(openKinds().isEmpty());
    }
};

QTEST_MAIN(TestDoubleClicks)
#include "test_doubleclicks.moc"
