/*
 * Exercises the three spread windows ThrRune, RuneCrss and ThrLifSp: their frame and menus, laying
 * runes with Begin, the position and About messages, and the hand-over to and from the main
 * window. spreadRows gives each spread its positions in placing order. Tests that script faces
 * with TestWorld::scriptFaces can therefore tell which face lands in which image. initTestCase
 * replaces the RuneMain maker with one that counts how often it runs, and cleanup zeroes that
 * count along with the rest of the test world. Helpers read the picture resource shown in an image
 * and check that a form is centred on the screen.
 */
#include "app/facetable.h"
#include "app/runemain.h"
#include "common/imagebox.h"
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <initializer_list>

namespace {

// Counts the RuneMain objects built by the maker registered in initTestCase.
int mainWindowsMade = 0;

QString blanks(int count) { return QString(count, QLatin1Char(' ')); }

// The help windows of ThrRune, RuneCrss and ThrLifSp, in that order.
QStringList helpKinds() { return {"ThrRHlp", "RuneCrHp", "ThrLifHp"}; }

// Goes through window(kind) on every call, so the kind must be open.
QString pictureIn(const QString &kind, const QString &image)
{
    return window(kind)->image(image)->pictureResource();
}

// Top is half of the screen height that remains after the window's whole height; left is the same
// with widths.
void verifyCentred(Form *form)
{
    const QSizeF screen = Platform::screenSizeTwips();
    QCOMPARE(form->topTwips(), (screen.height() - form->wholeHeightTwips()) / 2);
    QCOMPARE(form->leftTwips(), (screen.width() - form->wholeWidthTwips()) / 2);
}

} // namespace

// The three spread windows: their frame, "&Begin", the position and About messages, and the hand-over
// to and from the main window.
class TestSpreadWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestWorld::setUp();
        // Counts how often the main window is made, so that a second making shows.
        WindowRegistry::registerKind(QStringLiteral("RuneMain"), [] {
            ++mainWindowsMade;
            return new RuneMain;
        });
    }
    void cleanup()
    {
        TestWorld::reset();
        mainWindowsMade = 0;
    }

    void opensCentredAndEmpty_data() { spreadRows(); }
    void opensCentredAndEmpty()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QStringList, images);
        QFETCH(QStringList, positionItems);
        QFETCH(QStringList, greyBoxes);
        QFETCH(QStringList, helpMenu);
        Form *spread = WindowRegistry::show(kind);
        settle();

        QCOMPARE(spread->windowTitle(), caption);
        QVERIFY(!spread->windowIcon().isNull());
        QCOMPARE(spread->clientArea()->size(), QSize(609, 387));
        verifyCentred(spread);
        auto *begin = spread->control<QPushButton>(QStringLiteral("Command1"));
        auto *back = spread->control<QPushButton>(QStringLiteral("Command2"));
        QCOMPARE(begin->text(), QStringLiteral("&Begin"));
        QCOMPARE(back->text(), QStringLiteral("&Back"));
        QCOMPARE(begin->geometry(), QRect(16, 344, 81, 33));
        QCOMPARE(back->geometry(), QRect(512, 344, 81, 33));

        QStringList menus;
        for (QAction *action : spread->menuBar()->actions())
            menus << action->menu()->objectName() << action->text();
        // helpMenu[0] is the help menu's object name, which differs by spread: "menu1" for ThrRune
        // and "mnuHelp" for the other two.
        QCOMPARE(menus, QStringList({"mnuPosition", "&Positions", helpMenu[0], "&Help"}));
        QStringList items;
        for (QAction *action : spread->findChild<QMenu *>(QStringLiteral("mnuPosition"))->actions())
            items << action->objectName();
        QCOMPARE(items, positionItems);
        items.clear();
        for (QAction *action : spread->findChild<QMenu *>(helpMenu[0])->actions())
            items << action->objectName() << action->text();
        QCOMPARE(items, QStringList({helpMenu[1], "&Instructions", helpMenu[2], "&About"}));

        // Only ThrRune has name and keyword boxes, and they start empty.
        for (const QString &name : greyBoxes)
            QCOMPARE(spread->control<QLabel>(name)->text(), QString());
        // Nothing lies in the positions yet, so a click on one opens nothing.
        for (const QString &name : images) {
            ImageBox *image = spread->image(name);
            QVERIFY(image->isVisible());
            QVERIFY(!image->hasPicture());
            clickImage(kind, name);
        }
        // After all the clicks, only the spread itself is open.
        QCOMPARE(openKinds(), QStringList{kind});
    }

    void beginLaysEveryPositionInPlacingOrder_data() { spreadRows(); }
    void beginLaysEveryPositionInPlacingOrder()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, images);
        // One scripted face per position, taken from the front: ThrRune uses 3, 5 and 7, RuneCrss
        // the first six, and ThrLifSp the first five.
        const QList<int> faces{3, 5, 7, 10, 12, 14, 16};
        for (int i = 0; i < images.size(); ++i)
            TestWorld::scriptFaces({faces[i]});
        Form *spread = WindowRegistry::show(kind);
        clickButton(kind, QStringLiteral("Command1"));

        // Every scripted value is used up, and the random source is seeded once per draw, so the
        // seeding count equals the number of positions.
        QVERIFY(TestWorld::random().values.isEmpty());
        QCOMPARE(TestWorld::random().seedings, images.size()); // seeded afresh for every draw
        for (int i = 0; i < images.size(); ++i) {
            QCOMPARE(pictureIn(kind, images[i]), FaceTable::face(faces[i]).picture());
            QVERIFY(spread->image(images[i])->hasScaledContents());
            // Laid into an open window, the picture is decoded at once.
            QCOMPARE(spread->image(images[i])->pixmap().size(), QSize(113, 161));
        }
    }

    void aRuneAlreadyLaidIsDrawnAgain()
    {
        // Uruz, then Uruz reversed and Uruz again before Odin; Kano reversed and Odin before Jera; ...
        TestWorld::scriptFaces({1, 2, 1, 41, 20, 21, 41, 22, 23, 24, 2, 25});
        WindowRegistry::show(QStringLiteral("RuneCrss"));
        clickButton(QStringLiteral("RuneCrss"), QStringLiteral("Command1"));

        // Twelve draws fill six positions. Each face whose rune is already laid, upright or
        // reversed, is refused and drawn again. Every draw, kept or refused, seeds the random
        // source once.
        QCOMPARE(TestWorld::random().seedings, 12);
        const QStringList images{"Image43", "Image42", "Image44", "Image45", "Image46", "Image47"};
        // The six kept faces in placing order, which for the cross starts with Image43 and then
        // Image42.
        const QList<int> laid{1, 41, 20, 22, 23, 25};
        for (int i = 0; i < images.size(); ++i)
            QCOMPARE(pictureIn(QStringLiteral("RuneCrss"), images[i]), FaceTable::face(laid[i]).picture());
    }

    void secondBeginReplacesEveryFace()
    {
        const QString kind = QStringLiteral("ThrRune");
        WindowRegistry::show(kind);
        TestWorld::scriptFaces({1, 3, 5});
        clickButton(kind, QStringLiteral("Command1"));
        // A second Begin with three other faces must replace every position shown by the first.
        TestWorld::scriptFaces({21, 7, 40});
        clickButton(kind, QStringLiteral("Command1"));

        // Right to left: Overview, Challenge, Action; the rune's bare name above, its keyword below.
        const struct {
            const char *image, *nameBox, *keywordBox, *name, *keyword, *window;
            // clang-format off
        } expected[] = {
            {"Image42", "Label6", "Label7", "Kano",     "Opening (Reversed)", "KanoRev"},
            {"Image43", "Label5", "Label8", "Gebo",     "Partnership",        "Gebo"},
            {"Image44", "Label4", "Label9", "Thurisaz", "Gateway (Reversed)", "ThurRev"},
        };
        // clang-format on
        const int faces[] = {21, 7, 40};
        // Row i matches scripted face i: 21 lands in Image42, 7 in Image43 and 40 in Image44, and
        // clicking each laid image opens the window named in that row.
        for (int i = 0; i < 3; ++i) {
            const auto &row = expected[i];
            QCOMPARE(pictureIn(kind, row.image), FaceTable::face(faces[i]).picture());
            QCOMPARE(window(kind)->control<QLabel>(row.nameBox)->text(), QString::fromLatin1(row.name));
            QCOMPARE(window(kind)->control<QLabel>(row.keywordBox)->text(), QString::fromLatin1(row.keyword));
            clickImage(kind, row.image);
            QVERIFY(WindowRegistry::isVisible(row.window));
        }
        // The three rune windows opened by the clicks, plus the spread, in sorted order.
        QCOMPARE(openKinds(), QStringList({"Gebo", "KanoRev", kind, "ThurRev"}));
    }

    void clickOnALaidRuneBringsItsOneWindowForward()
    {
        const QString kind = QStringLiteral("ThrLifSp");
        Form *spread = WindowRegistry::show(kind);
        // For ThrLifSp, Image45 is the fourth position, so it receives the fourth scripted face,
        // 41, whose window is Odin.
        TestWorld::scriptFaces({37, 38, 39, 41, 36});
        clickButton(kind, QStringLiteral("Command1"));
        clickImage(kind, QStringLiteral("Image45"));
        Form *odin = window(QStringLiteral("Odin"));
        QVERIFY(odin);
        QTRY_COMPARE(QApplication::activeWindow(), odin);

        // A left edge of 0 twips marks this window; a newly made Odin would be centred again and
        // lose the mark.
        odin->setLeftTwips(0);
        spread->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), spread);
        clickImage(kind, QStringLiteral("Image45"));
        QCOMPARE(window(QStringLiteral("Odin")), odin);
        QCOMPARE(odin->leftTwips(), 0.0); // not made afresh, so not centred again
        QTRY_COMPARE(QApplication::activeWindow(), odin);
        QCOMPARE(openKinds(), QStringList({"Odin", kind}));
    }

    void positionMessages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("lines");
        // Names each row from kind and item, for example "ThrRune mnuOver", and fills the first
        // five columns; the expected lines are streamed in afterwards.
        const auto row = [](const char *kind, const char *item, const char *caption, const char *title,
                            int length) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kind, item)))
                   << kind << item << caption << title << length;
        };
        const QString represents = QStringLiteral("This Rune represents ");
        const QString asked = QStringLiteral("in relation to the question asked.");

        // Length check for Overview: 21 characters of "This Rune represents ", 30 of the position
        // text and 8 blanks make 59, then one '\r', then 34 characters of the closing phrase and 5
        // blanks, 99 in all.
        row("ThrRune", "mnuOver", "&Overview", "Overview", 99)
            << QStringList{represents + "the Overview of the situation," + blanks(8), asked + blanks(5)};
        row("ThrRune", "mnuChal", "&Challenge", "Challenge", 96)
            << QStringList{represents + "the Challenge ahead of you," + blanks(13), asked};
        row("ThrRune", "mnuAct", "&Action", "Action", 91)
            << QStringList{represents + "the Best Action to take," + blanks(11), asked};

        // Trailing blanks are part of each message text, so they are compared exactly.
        row("RuneCrss", "mnuNow", "&Now", "Now", 88) << QStringList{
            represents + "You now," + blanks(16), "in reference to the question or situation."};
        row("RuneCrss", "mnuPast", "&Past", "Past", 118)
            << QStringList{represents + "the past," + blanks(21), "and past experience on the situation",
                           "in reference to the question."};
        row("RuneCrss", "mnuFuture", "&Future", "Future", 105)
            << QStringList{represents + "events and influences that will evolve," + blanks(13),
                           "as your challenge is addressed."};
        row("RuneCrss", "mnuFound", "&Foundation", "Foundation", 89) << QStringList{
            represents + "the foundation or basis of the matter being considered." + blanks(13)};
        row("RuneCrss", "mnuChal", "&Challenge", "Challenge", 106)
            << QStringList{represents + "the 'Challenge' or obstacles in your path," + blanks(15),
                           "in reference to the matter."};
        row("RuneCrss", "mnuOutcom", "&Outcome", "Outcome", 69)
            << QStringList{represents + "the final outcome to the question asked." + blanks(8)};

        row("ThrLifSp", "mnuBirthChild", "&Birth and Childhood", "Birth and Childhood", 73)
            << QStringList{represents + "your Birth and ChildHood of this life." + blanks(14)};
        row("ThrLifSp", "mnuPresent", "&Present", "Present", 52)
            << QStringList{represents + "your Present life." + blanks(13)};
        row("ThrLifSp", "mnuFuture", "&Future in this Life", "Future in this Life", 62)
            << QStringList{represents + "your Future in this life." + blanks(16)};
        row("ThrLifSp", "mnuPastInc", "Past &Incarnation", "Past Incarnation", 57)
            << QStringList{represents + "your Past Incarnation." + blanks(14)};
        row("ThrLifSp", "mnuFutureInc", "Fu&ture Incarnation", "Future Incarnation", 61)
            << QStringList{represents + "your Future Incarnation." + blanks(16)};
    }
    void positionMessages()
    {
        QFETCH(QString, kind);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(int, length);
        QFETCH(QStringList, lines);
        Form *spread = WindowRegistry::show(kind);
        QCOMPARE(spread->menuItem(item)->text(), caption);
        triggerMenu(kind, item);

        QCOMPARE(TestWorld::messages.size(), 1);
        const TestWorld::Message &message = TestWorld::messages.first();
        QCOMPARE(message.title, title);
        // Lines are separated by a lone carriage return, never by a newline.
        QCOMPARE(message.text, lines.join(QLatin1Char('\r')));
        QCOMPARE(message.text.size(), length);
        QVERIFY(!message.text.contains(QLatin1Char('\n')));
        QCOMPARE(openKinds(), QStringList{kind});
    }

    void aboutMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("item");
        // ThrRune names its About item "menu3"; the other two use "mnuAbout".
        QTest::newRow("ThrRune") << "ThrRune"
                                 << "menu3";
        QTest::newRow("RuneCrss") << "RuneCrss"
                                  << "mnuAbout";
        QTest::newRow("ThrLifSp") << "ThrLifSp"
                                  << "mnuAbout";
    }
    void aboutMessage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, item);
        WindowRegistry::show(kind);
        triggerMenu(kind, item);

        QCOMPARE(TestWorld::messages.size(), 1);
        QCOMPARE(TestWorld::messages.first().title, QStringLiteral("About Kestavin"));
        const QString text = TestWorld::messages.first().text;
        // 14 + 8 + 4 + 11 + 7 = 44 characters: blanks around the 8-letter program name and
        // "Version 2.0".
        QCOMPARE(text, blanks(14) + "Kestavin" + blanks(4) + "Version 2.0" + blanks(7));
        QCOMPARE(text.size(), 44);
    }

    void closingBringsTheMainWindowBackOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("byFrame");
        QTest::addColumn<QString>("firstImage");
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<QString>("help");
        const struct {
            const char *kind, *firstImage, *instructions, *help;
        } spreads[] = {
            {"ThrRune", "Image42", "menu2", "ThrRHlp"},
            {"RuneCrss", "Image43", "mnuInstruct", "RuneCrHp"},
            {"ThrLifSp", "Image42", "mnuInstruct", "ThrLifHp"},
        };
        // Each spread is closed once by Back (Command2) and once by the frame's close box, six
        // rows in all.
        for (const auto &spread : spreads) {
            for (const bool byFrame : {false, true}) {
                const QString name = QString::fromLatin1(spread.kind) + (byFrame ? " close box" : " Back");
                QTest::newRow(qPrintable(name))
                    << spread.kind << byFrame << spread.firstImage << spread.instructions << spread.help;
            }
        }
    }
    void closingBringsTheMainWindowBackOnce()
    {
        QFETCH(QString, kind);
        QFETCH(bool, byFrame);
        QFETCH(QString, firstImage);
        QFETCH(QString, instructions);
        QFETCH(QString, help);
        WindowRegistry::show(kind);
        // The first face, 41, lands in the first position, firstImage, and its window is Odin; six
        // faces are enough for the largest spread.
        TestWorld::scriptFaces({41, 1, 3, 5, 7, 10});
        clickButton(kind, QStringLiteral("Command1"));
        clickImage(kind, firstImage);
        triggerMenu(kind, instructions);
        QCOMPARE(openKinds(), sorted({"Odin", kind, help}));

        if (byFrame)
            window(kind)->close();
        else
            clickButton(kind, QStringLiteral("Command2"));
        settle();

        QVERIFY(!WindowRegistry::exists(kind));
        // Exactly one main window is made, whichever way the spread closes.
        QCOMPARE(mainWindowsMade, 1);
        auto *main = qobject_cast<RuneMain *>(window(QStringLiteral("RuneMain")));
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), main);
        verifyCentred(main);
        // The main window comes back with no face image shown and with both text labels empty.
        for (const RuneFace &face : FaceTable::faces())
            QVERIFY(!main->image(face.imageName())->isVisible());
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label3"))->text(), QString());
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label4"))->text(), QString());
        // What the spread opened stays open.
        QCOMPARE(openKinds(), sorted({"Odin", help, "RuneMain"}));
        // Closing a spread hands control back to the main window rather than ending the program.
        QCOMPARE(TestWorld::programEnds, 0);
    }

    void aSpreadTakesTheMainWindowsPlace_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("kind");
        QTest::newRow("Three Rune Spread") << "menu8"
                                           << "ThrRune";
        QTest::newRow("Runic Cross") << "menu9"
                                     << "RuneCrss";
        QTest::newRow("Three Life Spread") << "mnuThreeLife"
                                           << "ThrLifSp";
    }
    void aSpreadTakesTheMainWindowsPlace()
    {
        QFETCH(QString, item);
        QFETCH(QString, kind);
        Form *main = WindowRegistry::show(QStringLiteral("RuneMain"));
        // Every other window the program opens: six fixed kinds plus one per face, and the count
        // of 47 means the face table has 41 entries.
        QStringList others = helpKinds() << "Inform"
                                         << "MainHelp"
                                         << "TimerForm";
        for (const RuneFace &face : FaceTable::faces())
            others << face.windowKind();
        QCOMPARE(others.size(), 47);
        for (const QString &other : others)
            WindowRegistry::show(other);
        settle();
        const QRect mainPlace = main->frameGeometry();

        // Opening a spread closes the main window and every other open window, leaving only the
        // spread, placed exactly where the main window's frame was.
        triggerMenu(QStringLiteral("RuneMain"), item);
        settle();
        QCOMPARE(openKinds(), QStringList{kind});
        Form *spread = window(kind);
        QVERIFY(spread->isVisible());
        QCOMPARE(spread->frameGeometry(), mainPlace);
        QCOMPARE(TestWorld::programEnds, 0);
    }

private:
    // One row per spread: its frame, and its positions in placing order.
    static void spreadRows()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("positionItems");
        QTest::addColumn<QStringList>("greyBoxes");
        QTest::addColumn<QStringList>("helpMenu"); // menu, Instructions, About
        QTest::newRow("ThrRune") << "ThrRune"
                                 << "Three Rune Spread" << QStringList{"Image42", "Image43", "Image44"}
                                 << QStringList{"mnuOver", "mnuChal", "mnuAct"}
                                 << QStringList{"Label4", "Label5", "Label6", "Label7", "Label8", "Label9"}
                                 << QStringList{"menu1", "menu2", "menu3"};
        // RuneCrss places Image43 before Image42 and has no name or keyword boxes.
        QTest::newRow("RuneCrss") << "RuneCrss"
                                  << "Runic Cross" << QStringList{"Image43", "Image42", "Image44",
                                                                  "Image45", "Image46", "Image47"}
                                  << QStringList{"mnuNow",   "mnuPast", "mnuFuture",
                                                 "mnuFound", "mnuChal", "mnuOutcom"}
                                  << QStringList{} << QStringList{"mnuHelp", "mnuInstruct", "mnuAbout"};
        QTest::newRow("ThrLifSp") << "ThrLifSp"
                                  << "Three Life Spread"
                                  << QStringList{"Image42", "Image43", "Image44", "Image45", "Image46"}
                                  << QStringList{"mnuBirthChild", "mnuPresent", "mnuFuture", "mnuPastInc",
                                                 "mnuFutureInc"}
                                  << QStringList{} << QStringList{"mnuHelp", "mnuInstruct", "mnuAbout"};
    }
};

QTEST_MAIN(TestSpreadWindows)
#include "test_spreadwindows.moc"
