/*
 * Tests the four help windows: their designed layout, colours and fonts; the shape of their text
 * resources and whether the text fits; and how they behave when opened twice, moved, resized,
 * closed and opened again. A window is shown either directly through WindowRegistry or as the user
 * would open it with openHelp, which triggers the Instructions item in the window that owns that
 * help. Other tests check lifetimes: a help window closed and reopened is a new instance, closing
 * the main window closes every help window, and spread help outlives its spread until that spread
 * is chosen again.
 */
#include "common/form.h"
#include "common/twips.h"
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// The registry names of the four help windows, used for per-kind data rows and for the checks that
// none is left open.
const QStringList helpKinds{"MainHelp", "ThrRHlp", "RuneCrHp", "ThrLifHp"};

// Opens a help window as the user does: Help, then Instructions, in the window it belongs to.
Form *openHelp(const QString &kind)
{
    struct Opener {
        const char *help;
        const char *window;
        const char *item;
    };
    // For each help window, the window that owns it and the name of that window's Instructions
    // menu item.
    static const Opener openers[] = {
        {"MainHelp", "RuneMain", "Instruct1mnu"},
        {"ThrRHlp", "ThrRune", "menu2"},
        {"RuneCrHp", "RuneCrss", "mnuInstruct"},
        {"ThrLifHp", "ThrLifSp", "mnuInstruct"},
    };
    for (const Opener &opener : openers) {
        if (kind != QLatin1String(opener.help))
            continue;
        const QString from = QString::fromLatin1(opener.window);
        // The menu lives in the owning window, so that window is shown first if it is not open
        // yet.
        if (!window(from))
            WindowRegistry::show(from);
        triggerMenu(from, QString::fromLatin1(opener.item));
    }
    // Null if the menu did not open the help window; callers verify the result.
    return window(kind);
}

// Converts left, top, width and height separately. With 15 twips to a pixel, as the other tests
// here show, QRect(120, 90, 6495, 375) becomes (8, 6, 433, 25).
QRect pixels(const QRect &twipsRect)
{
    return {twips::toPixels(twipsRect.left()), twips::toPixels(twipsRect.top()),
            twips::toPixels(twipsRect.width()), twips::toPixels(twipsRect.height())};
}

QString resourceText(const QString &kind)
{
    // Read as Latin-1. Gives an empty string if the resource cannot be opened.
    QFile file(QStringLiteral(":/texts/%1.txt").arg(kind));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

QStringList times(int count, const QString &word)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << word;
    return words;
}

// The shared data function for tests that take only the help kind.
void addKindRows()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : helpKinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

} // namespace

class TestHelpWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestWorld::setUp(); }
    void cleanup() { TestWorld::reset(); }

    void looksAsDesigned_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("titleName");
        QTest::addColumn<QRect>("titlePlace");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("textName");
        // Places are given in twips, as designed, and converted with pixels() before comparing.
        QTest::addColumn<QRect>("textPlace");
        // clang-format off
        QTest::newRow("MainHelp") << "MainHelp" << "Odins Rune Help"         << QColor(255, 0, 0)   << "Label2"        << QRect(120, 90, 6495, 375)  << "Odins Rune"        << "Label1" << QRect(120, 540, 6495, 5295);
        QTest::newRow("ThrRHlp")  << "ThrRHlp"  << "Three Rune Spread Help"  << QColor(255, 0, 255) << "Label1"        << QRect(120, 240, 6495, 375) << "Three Rune Spread" << "Label2" << QRect(120, 1080, 6495, 4215);
        QTest::newRow("RuneCrHp") << "RuneCrHp" << "Runic Cross Spread Help" << QColor(0, 255, 0)   << "RuneCrossHelp" << QRect(120, 120, 6495, 375) << "Runic Cross"       << "Label1" << QRect(240, 600, 6255, 5175);
        QTest::newRow("ThrLifHp") << "ThrLifHp" << "Three Life Spread Help"  << QColor(0, 0, 255)   << "RuneCrossHelp" << QRect(480, 360, 5655, 375) << "Three Life Spread" << "Label1" << QRect(240, 960, 6255, 4335);
        // clang-format on
    }
    void looksAsDesigned()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(QString, titleName);
        QFETCH(QRect, titlePlace);
        QFETCH(QString, title);
        QFETCH(QString, textName);
        QFETCH(QRect, textPlace);

        Form *form = WindowRegistry::show(kind);
        QCOMPARE(form->windowTitle(), caption);
        // A 446×398 client area with no menu bar, a black background and exactly three child
        // widgets: the title, the text and the close button.
        QCOMPARE(form->clientArea()->size(), QSize(446, 398));
        QVERIFY(!form->menuWidget());
        QCOMPARE(form->clientArea()->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(form->clientArea()->findChildren<QWidget *>().size(), 3);

        auto *titleLabel = form->control<QLabel>(titleName);
        auto *textLabel = form->control<QLabel>(textName);
        QVERIFY(titleLabel && textLabel);
        QCOMPARE(titleLabel->geometry(), pixels(titlePlace));
        QCOMPARE(textLabel->geometry(), pixels(textPlace));
        QCOMPARE(titleLabel->text(), title);
        QCOMPARE(textLabel->text(), resourceText(kind));
        QVERIFY(titleLabel->alignment() & Qt::AlignHCenter);
        QVERIFY(textLabel->alignment() & Qt::AlignLeft);
        QVERIFY(textLabel->wordWrap());
        for (QLabel *label : {titleLabel, textLabel}) {
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
            QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
            QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(label->font().pointSizeF(), 12.0);
            QVERIFY(label->font().bold());
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }

        auto *closeButton = form->control<QPushButton>(QStringLiteral("Command1"));
        QVERIFY(closeButton);
        QCOMPARE(closeButton->text(), QStringLiteral("&Close"));
        // The button's twips box becomes (392, 368, 49, 25) in pixels. Each text label reaches
        // below its top edge, for example MainHelp's label ends at 540 + 5295 = 5835 twips, more
        // than 5520.
        QCOMPARE(closeButton->geometry(), pixels({5880, 5520, 735, 375}));
        // The close button holds focus as soon as the window opens, which keysPressClose relies
        // on.
        QCOMPARE(form->focusWidget(), closeButton);
        // Where the button's box meets the text label's, the button is what shows.
        QCOMPARE(form->clientArea()->childAt(closeButton->geometry().center()), closeButton);
    }

    void textHasItsShape_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("quoted");
        QTest::addColumn<QStringList>("phrases");
        // One digit per full stop that is followed by blanks, giving the number of blanks. An
        // empty string skips the exact check.
        QTest::addColumn<QString>("stops"); // blanks after each full stop, where fixed exactly
        // clang-format off
        QTest::newRow("MainHelp") << "MainHelp" << 850 << QStringList{"Pick Rune"} + times(5, "Reversed") + times(5, "Upright") << QStringList{}                                      << "2222111";
        QTest::newRow("ThrRHlp")  << "ThrRHlp"  << 722 << QStringList{"Begin"} << QStringList{" three runes", "RIGHT to LEFT", "; 1: ", ", 2: ", ", 3: "} << "";
        QTest::newRow("RuneCrHp") << "RuneCrHp" << 829 << QStringList{"Begin"} << QStringList{" 6 runes"}                                                   << "";
        QTest::newRow("ThrLifHp") << "ThrLifHp" << 680 << QStringList{"Begin"} << QStringList{" 5 runes"}                                                   << "";
        // clang-format on
    }
    void textHasItsShape()
    {
        QFETCH(QString, kind);
        QFETCH(int, length);
        QFETCH(QStringList, quoted);
        QFETCH(QStringList, phrases);
        QFETCH(QString, stops);

        const QString text = resourceText(kind);
        // The length may differ from the expected count by up to five characters either way.
        QVERIFY2(qAbs(text.size() - length) <= 5, qPrintable(QString::number(text.size())));
        // The text is one line with no leading or trailing blanks.
        QVERIFY(!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')));
        QCOMPARE(text.trimmed(), text);

        QStringList found;
        for (const auto &match : QRegularExpression(QStringLiteral("\"([^\"]*)\"")).globalMatch(text))
            found << match.captured(1);
        // Every quote mark must belong to a matched pair, so an odd or stray quote fails even when
        // the captured strings agree.
        QCOMPARE(text.count(QLatin1Char('"')), 2 * found.size());
        found.sort();
        // Both lists are sorted, so the quoted strings may appear in any order.
        quoted.sort();
        QCOMPARE(found, quoted);

        for (const QString &phrase : phrases)
            QVERIFY2(text.contains(phrase), qPrintable(phrase));

        // Sentences part with two blanks or one; blanks come in pairs nowhere else.
        QString gaps;
        // Builds a digit string such as "21" for text like ".  Next. Last". Ten or more blanks
        // would add two digits, which the next check rejects.
        for (const auto &match : QRegularExpression(QStringLiteral("\\.( +)")).globalMatch(text))
            gaps += QString::number(match.capturedLength(1));
        if (!stops.isEmpty())
            QCOMPARE(gaps, stops);
        QVERIFY2(QRegularExpression(QStringLiteral("^[12]+$")).match(gaps).hasMatch(), qPrintable(gaps));
        // Two-blank gaps must outnumber one-blank gaps, and at least one one-blank gap must exist.
        QVERIFY2(gaps.count(QLatin1Char('2')) > gaps.count(QLatin1Char('1')) &&
                     gaps.contains(QLatin1Char('1')),
                 qPrintable(gaps));
        // A double blank may follow only a full stop or a colon.
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^.:]  "))));
    }

    void textFitsItsLabel_data() { addKindRows(); }
    void textFitsItsLabel()
    {
        QFETCH(QString, kind);
        Form *form = WindowRegistry::show(kind);
        QLabel *textLabel = nullptr;
        // Takes the last word-wrapped label it finds; looksAsDesigned shows each window has
        // exactly one.
        for (auto *label : form->clientArea()->findChildren<QLabel *>())
            if (label->wordWrap())
                textLabel = label;
        QVERIFY(textLabel);
        // The height the wrapped text needs at the label's current width must fit inside the label
        // and end above the close button's top.
        const int textHeight = textLabel->heightForWidth(textLabel->width());
        QVERIFY2(textHeight <= textLabel->height(), qPrintable(QString::number(textHeight)));
        // Nothing of the text is lost behind the close button either.
        const auto *closeButton = form->control<QPushButton>(QStringLiteral("Command1"));
        QVERIFY2(textLabel->y() + textHeight <= closeButton->y(), qPrintable(QString::number(textHeight)));
    }

    void openingTwiceKeepsOneWindowWhereItIs_data() { addKindRows(); }
    void openingTwiceKeepsOneWindowWhereItIs()
    {
        QFETCH(QString, kind);
        Form *help = openHelp(kind);
        QVERIFY(help);
        settle();
        // 150 and 300 twips are 10 and 20 pixels. Opening the window again returns the same
        // instance and leaves it where it was moved.
        help->setLeftTwips(150);
        help->setTopTwips(300);
        QCOMPARE(openHelp(kind), help);
        QCOMPARE(help->pos(), QPoint(10, 20));
        QVERIFY(help->isVisible());

        // Opening again also leaves a minimized window minimized and in place.
        help->showMinimized();
        QCOMPARE(openHelp(kind), help);
        QVERIFY(help->isMinimized());
        QCOMPARE(help->leftTwips(), 150.0);
    }

    void resizingMovesNothingInside()
    {
        Form *help = openHelp(QStringLiteral("MainHelp"));
        QVERIFY(help);
        const auto controls = help->clientArea()->findChildren<QWidget *>();
        QList<QRect> places;
        for (const QWidget *control : controls)
            places << control->geometry();
        // Both a smaller and a larger size are accepted, and every control keeps its designed
        // geometry.
        for (const QSize size : {QSize(200, 150), QSize(900, 700)}) {
            help->resize(size);
            settle();
            QCOMPARE(help->size(), size);
            for (int i = 0; i < controls.size(); ++i)
                QCOMPARE(controls[i]->geometry(), places[i]);
        }
    }

    void closeThenOpenCentresAnew_data() { addKindRows(); }
    void closeThenOpenCentresAnew()
    {
        QFETCH(QString, kind);
        TestWorld::setScreenPixels(1024, 768);
        Form *help = openHelp(kind);
        QVERIFY(help);
        settle();
        help->setLeftTwips(150);
        help->setTopTwips(300);
        // The close button removes the window from the registry, so the next open builds a fresh
        // one.
        clickButton(kind, QStringLiteral("Command1"));
        QVERIFY(!WindowRegistry::exists(kind));
        settle();

        help = openHelp(kind);
        QVERIFY(help);
        settle();
        // Centres on the 1024×768 screen, measured in twips at 15 per pixel. A window 6000 twips
        // high would get top = (11520 − 6000) / 2 = 2760.
        const double top = (768 * 15 - help->wholeHeightTwips()) / 2;
        const double left = (1024 * 15 - help->wholeWidthTwips()) / 2;
        QCOMPARE(help->topTwips(), top);
        QCOMPARE(help->leftTwips(), left);
        QCOMPARE(help->frameGeometry().topLeft(), QPoint(twips::toPixels(left), twips::toPixels(top)));
    }

    void keysPressClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("space bar") << int(Qt::Key_Space) << int(Qt::NoModifier);
        // Space presses the focused close button; Alt+C matches the C mnemonic in "&Close".
        QTest::newRow("Alt+C") << int(Qt::Key_C) << int(Qt::AltModifier);
    }
    void keysPressClose()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Form *help = openHelp(QStringLiteral("MainHelp"));
        // Waits for activation, so the key goes to the real focus widget.
        QVERIFY(help && QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), help->control(QStringLiteral("Command1")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // QTRY_VERIFY keeps polling, since the window may go away only after events are processed.
        QTRY_VERIFY(!WindowRegistry::exists(QStringLiteral("MainHelp")));
    }

    void terminateNeverBringsAWindowBack_data() { addKindRows(); }
    void terminateNeverBringsAWindowBack()
    {
        QFETCH(QString, kind);
        QPointer<Form> first = openHelp(kind);
        QVERIFY(first);
        clickButton(kind, QStringLiteral("Command1"));
        settle();
        // QPointer turns null once the Form is deleted, which shows the close destroys the window.
        QVERIFY(!first);
        QVERIFY(!WindowRegistry::exists(kind));

        // Closed by its frame and opened again before the old instance is released: the old one's end
        // leaves the new window alone.
        first = openHelp(kind);
        QVERIFY(first);
        first->close();
        QPointer<Form> second = openHelp(kind);
        // A close through the window frame followed by an immediate open gives a new instance, and
        // the old one's end does not unregister or hide it.
        QVERIFY(second != first);
        settle();
        QVERIFY(!first);
        QVERIFY(second);
        QCOMPARE(window(kind), second.data());
        QVERIFY(second->isVisible());
    }

    void closingTheMainWindowClosesEveryHelpWindow_data() { addKindRows(); }
    void closingTheMainWindowClosesEveryHelpWindow()
    {
        QFETCH(QString, kind);
        WindowRegistry::show(QStringLiteral("RuneMain"));
        WindowRegistry::show(kind);
        // Every help kind must be gone, including spread help whose spread window was never
        // opened.
        WindowRegistry::close(QStringLiteral("RuneMain"));
        settle();
        for (const QString &help : helpKinds)
            QVERIFY2(!WindowRegistry::exists(help), qPrintable(help));
    }

    void spreadHelpOutlivesItsSpread_data()
    {
        QTest::addColumn<QString>("spreadItem");
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QString>("instructionsItem");
        QTest::addColumn<QString>("help");
        // Each row gives the spread's menu item in the main window, the spread's registry name,
        // its Instructions item and its help window.
        QTest::newRow("ThrRHlp") << "menu8"
                                 << "ThrRune"
                                 << "menu2"
                                 << "ThrRHlp";
        QTest::newRow("RuneCrHp") << "menu9"
                                  << "RuneCrss"
                                  << "mnuInstruct"
                                  << "RuneCrHp";
        QTest::newRow("ThrLifHp") << "mnuThreeLife"
                                  << "ThrLifSp"
                                  << "mnuInstruct"
                                  << "ThrLifHp";
    }
    void spreadHelpOutlivesItsSpread()
    {
        QFETCH(QString, spreadItem);
        QFETCH(QString, spread);
        QFETCH(QString, instructionsItem);
        QFETCH(QString, help);
        const QString main = QStringLiteral("RuneMain");
        WindowRegistry::show(main);
        triggerMenu(main, spreadItem);
        triggerMenu(spread, instructionsItem);
        QVERIFY(window(help) && window(help)->isVisible());

        // Back closes the spread but not its help, and the main help can open beside it.
        clickButton(spread, QStringLiteral("Command2")); // &Back
        settle();
        QVERIFY(!WindowRegistry::exists(spread));
        QVERIFY(window(help));
        triggerMenu(main, QStringLiteral("Instruct1mnu"));
        QVERIFY(window(QStringLiteral("MainHelp")) && window(help));

        // Choosing the same spread again closes the main window, and every help window with it.
        triggerMenu(main, spreadItem);
        settle();
        QVERIFY(window(spread));
        for (const QString &kind : helpKinds)
            QVERIFY2(!WindowRegistry::exists(kind), qPrintable(kind));
    }
};

QTEST_MAIN(TestHelpWindows)
#include "test_helpwindows.moc"
