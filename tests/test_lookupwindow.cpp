/*
 * Exercises the rune lookup window, the kind registered as "Inform". The tests cover how it looks
 * when opened from the main window's File menu, where it sits on screen, and which rune window
 * each way of picking a name opens. Each test shows windows through WindowRegistry and drives them
 * with QTest mouse and key events. It then lets pending events run with settle() and compares the
 * open window kinds against a sorted list. initTestCase builds the test world once, and cleanup
 * resets it after every test, so each test starts with no window open.
 */
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

namespace {

const QString lookup = QStringLiteral("Inform");

// Looks the name list up afresh on every call, because tests close and reopen the lookup window
// and a kept pointer would belong to the closed one.
QComboBox *nameList() { return window(lookup)->control<QComboBox>(QStringLiteral("Combo1")); }

// Picks the name with the mouse from the dropped list, as a user does.
void choose(const QString &name)
{
    QComboBox *combo = nameList();
    // The match is exact and case-sensitive, so "kano" would not find "Kano"; text that is not in
    // the list records a failure naming it, instead of clicking some other row.
    const int row = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(row >= 0, qPrintable(name));
    // The popup must be open before its view has rows on screen: scrollTo brings the row into the
    // viewport, and visualRect then gives the point to click, so rows further down the list are
    // reachable too.
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    const QModelIndex item = list->model()->index(row, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    settle();
}

} // namespace

// The window that opens a rune's upright reading by its name.
class TestLookupWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestWorld::setUp(); }
    void cleanup() { TestWorld::reset(); }

    void opensFromTheFileMenuEmptyWithTheNamesSorted()
    {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        // "menu6" is the File menu's "&View the Runes " item, as the main window test lists it.
        triggerMenu(QStringLiteral("RuneMain"), QStringLiteral("menu6"));
        Form *w = window(lookup);
        QVERIFY(w);
        settle();

        QCOMPARE(w->windowTitle(), QStringLiteral("View Rune Information"));
        QCOMPARE(w->clientArea()->size(), QSize(270, 88));
        auto *label = w->control<QLabel>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("Rune Name"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));

        QComboBox *combo = nameList();
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->palette().color(QPalette::Text), QColor(0, 0, 192));
        // The field's background follows the application's button colour, not a fixed value.
        QCOMPARE(combo->palette().color(QPalette::Base), QGuiApplication::palette().color(QPalette::Button));
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        // Twenty-five rune names in alphabetical order.
        const QStringList expected{"Algiz",  "Ansuz",    "Berkana", "Dagaz",  "Ehwaz", "Eihwaz", "Fehu",
                                   "Gebo",   "Hagalaz",  "Inguz",   "Isa",    "Jera",  "Kano",   "Laguz",
                                   "Mannaz", "Nauthiz",  "Odin",    "Othila", "Perth", "Raido",  "Sowelu",
                                   "Teiwaz", "Thurisaz", "Uruz",    "Wunjo"};
        QCOMPARE(names, expected);
        // Nothing is preselected: the index is -1 and the edit text is empty, and focus is already
        // in the field, so typing goes there.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(w->focusWidget(), combo);
    }

    void opensAtItsFixedPlace_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("small screen") << QSize(640, 480);
        QTest::newRow("large screen") << QSize(1920, 1200);
    }
    // The same fixed spot on a 640x480 and a 1920x1200 screen shows that the window is not
    // centred; 1365 and 1440 twips come out as the frame's 91 and 96 pixels, 15 twips to a pixel.
    void opensAtItsFixedPlace()
    {
        QFETCH(QSize, screen);
        TestWorld::setScreenPixels(screen.width(), screen.height());
        Form *w = WindowRegistry::show(lookup);
        settle();
        QCOMPARE(w->leftTwips(), 1365.0);
        QCOMPARE(w->topTwips(), 1440.0);
        QCOMPARE(w->frameGeometry().topLeft(), QPoint(91, 96));
    }

    // The second column is the window kind the name opens; it is mostly the name itself, but
    // Hagalaz opens "Hagalz" and Thurisaz opens "Thurisa".
    void choosingANameOpensItsUprightWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        // clang-format off
        const char *const table[][2] = {
            {"Algiz",   "Algiz"},   {"Ansuz",  "Ansuz"},  {"Berkana",  "Berkana"}, {"Dagaz",  "Dagaz"},
            {"Ehwaz",   "Ehwaz"},   {"Eihwaz", "Eihwaz"}, {"Fehu",     "Fehu"},    {"Gebo",   "Gebo"},
            {"Hagalaz", "Hagalz"},  {"Inguz",  "Inguz"},  {"Isa",      "Isa"},     {"Jera",   "Jera"},
            {"Kano",    "Kano"},    {"Laguz",  "Laguz"},  {"Mannaz",   "Mannaz"},  {"Nauthiz", "Nauthiz"},
            {"Odin",    "Odin"},    {"Othila", "Othila"}, {"Perth",    "Perth"},   {"Raido",  "Raido"},
            {"Sowelu",  "Sowelu"},  {"Teiwaz", "Teiwaz"}, {"Thurisaz", "Thurisa"}, {"Uruz",   "Uruz"},
            {"Wunjo",   "Wunjo"},
        };
        // clang-format on
        for (const auto &row : table)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }
    void choosingANameOpensItsUprightWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        WindowRegistry::show(lookup);
        choose(name);
        // The lookup stays open beside the chosen rune's window, and the field then shows the
        // chosen name.
        QCOMPARE(openKinds(), sorted({lookup, kind}));
        QCOMPARE(nameList()->currentText(), name);
    }

    void arrowKeysChooseFromTheList()
    {
        WindowRegistry::show(lookup);
        // From no selection, the first Down selects row 0 and the second selects row 1; each
        // change opens that rune, so Algiz and Ansuz both stay open next to the lookup.
        QTest::keyClick(nameList(), Qt::Key_Down);
        QTest::keyClick(nameList(), Qt::Key_Down);
        settle();
        QCOMPARE(openKinds(), (QStringList{"Algiz", "Ansuz", "Inform"}));
    }

    // Only a pick from the list opens a window. Typed text never does, whether it is an exact name
    // followed by Return, Enter or Tab, a name in another case, one with a leading blank, the
    // start of a name, or a window kind such as "Hagalz" that is not in the list. No message box
    // appears either.
    void typedTextOpensNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key"); // 0: nothing after the typing
        QTest::newRow("typed alone") << QStringLiteral("Uruz") << 0;
        QTest::newRow("Return") << QStringLiteral("Uruz") << int(Qt::Key_Return);
        QTest::newRow("Enter, other case") << QStringLiteral("kano") << int(Qt::Key_Enter);
        QTest::newRow("Tab out of the field") << QStringLiteral("Thurisaz") << int(Qt::Key_Tab);
        QTest::newRow("a window's name, not a rune's") << QStringLiteral("Hagalz") << int(Qt::Key_Return);
        QTest::newRow("leading blank") << QStringLiteral(" Odin") << int(Qt::Key_Return);
        QTest::newRow("start of a name, Tab") << QStringLiteral("ka") << int(Qt::Key_Tab);
        QTest::newRow("start of a name, Return") << QStringLiteral("Ber") << int(Qt::Key_Return);
    }
    void typedTextOpensNothing()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        Form *w = WindowRegistry::show(lookup);
        // Key events go to the active window, so the test waits for the lookup to become active
        // before typing.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClicks(nameList(), typed);
        if (key)
            QTest::keyClick(nameList(), Qt::Key(key));
        settle();
        QCOMPARE(openKinds(), QStringList{lookup});
        QVERIFY(TestWorld::messages.isEmpty());
        // The field keeps what was typed, and no item of the list becomes the chosen one.
        QCOMPARE(nameList()->currentText(), typed);
        QCOMPARE(nameList()->currentIndex(), -1);
    }

    void choosingAnOpenWindowBringsItForwardWhereItIs()
    {
        // Moves Kano away from where it opened, so the checks below can tell the reused window
        // from a new one at its default place.
        Form *kano = WindowRegistry::show(QStringLiteral("Kano"));
        settle();
        kano->setLeftTwips(300);
        kano->setTopTwips(450);
        WindowRegistry::show(lookup);
        choose(QStringLiteral("Kano"));
        // Choosing a rune whose window is already open reuses that same Form and leaves its
        // position untouched.
        QCOMPARE(openKinds(), (QStringList{"Inform", "Kano"}));
        QCOMPARE(window(QStringLiteral("Kano")), kano);
        QCOMPARE(kano->leftTwips(), 300.0);
        QCOMPARE(kano->topTwips(), 450.0);
    }

    void choosingKanoLeavesTheReversedKanoOpen()
    {
        // The reversed reading is a window kind of its own, so opening the upright Kano leaves it
        // open.
        WindowRegistry::show(QStringLiteral("KanoRev"));
        WindowRegistry::show(lookup);
        choose(QStringLiteral("Kano"));
        QCOMPARE(openKinds(), (QStringList{"Inform", "Kano", "KanoRev"}));
    }

    void closingEitherLeavesTheOther()
    {
        WindowRegistry::show(lookup);
        choose(QStringLiteral("Algiz"));
        // Command1 on the lookup and Command1 on a rune window each close only their own window.
        clickButton(lookup, QStringLiteral("Command1"));
        settle();
        QCOMPARE(openKinds(), QStringList{"Algiz"});

        WindowRegistry::show(lookup);
        clickButton(QStringLiteral("Algiz"), QStringLiteral("Command1"));
        settle();
        QCOMPARE(openKinds(), QStringList{lookup});
    }

    void reopenedAtOnceItComesBackFreshAndStays()
    {
        WindowRegistry::show(lookup);
        choose(QStringLiteral("Odin"));
        clickButton(lookup, QStringLiteral("Command1"));
        // Shown again before the closed one is released: the old one's end must not take the new one along.
        Form *again = WindowRegistry::show(lookup);
        settle();
        // The registry must point at the new window, and its field must be empty again rather than
        // keep "Odin".
        QCOMPARE(window(lookup), again);
        QCOMPARE(nameList()->currentIndex(), -1);
        QCOMPARE(nameList()->currentText(), QString());

        clickButton(lookup, QStringLiteral("Command1"));
        settle();
        // Closing the new window still works afterwards and removes its registry entry.
        QVERIFY(!WindowRegistry::exists(lookup));
    }
};

QTEST_MAIN(TestLookupWindow)
#include "test_lookupwindow.moc"
