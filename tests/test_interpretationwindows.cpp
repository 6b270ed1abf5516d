/*
 * Qt Test suite for the rune reading windows: it opens them through WindowRegistry, then checks
 * what they show and how they behave against data tables. windowTable gives each window kind's
 * caption and swap-button text, and textTable gives the expected shape of each face's
 * interpretation text; both feed data-driven slots. The other slots press buttons and keys and
 * then check which kinds stay open, where the windows stand, the focus order, and the edit limit
 * of the Ansuz text box. initTestCase sets up TestWorld once, and cleanup resets it after every
 * test function, so each slot starts from a reset TestWorld.
 */
#include "app/facetable.h"
#include "common/imagebox.h"
#include "common/windowregistry.h"
#include "interpretations/interpretationwindow.h"
#include "support/testworld.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace {

// Asks the registry to show the window of this kind and casts it to InterpretationWindow;
// qobject_cast yields null when the kind names some other sort of form.
InterpretationWindow *showReading(const QString &kind)
{
    return qobject_cast<InterpretationWindow *>(WindowRegistry::show(kind));
}

// Linear search of the face table for the face whose windowKind equals kind; when no face matches,
// for example with a misspelt kind, it falls back to 0.
FaceNumber faceOf(const QString &kind)
{
    for (const RuneFace &face : FaceTable::faces()) {
        if (face.windowKind() == kind)
            return face.number;
    }
    return 0;
}

// Counts spaces only, not tabs, from the start; "  ab" gives 2, and a line of nothing but blanks
// gives its full size.
int leadingBlanks(const QString &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

// Mirror of leadingBlanks that counts from the end: "ab  " gives 2, an empty line gives 0.
int trailingBlanks(const QString &line)
{
    int n = 0;
    while (n < line.size() && line.at(line.size() - 1 - n) == QLatin1Char(' '))
        ++n;
    return n;
}

// Caption and swap button of each face's window.
void windowTable()
{
    // Kind is the registry name, caption the expected window title, swap the expected text of
    // Command2.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("swap"); // empty: the window has no swap button
    // Each row is named after its kind, so a failing row reports the window it concerns.
    const auto row = [](const char *kind, const char *caption, const char *swap) {
        QTest::newRow(kind) << QString::fromLatin1(kind) << QString::fromLatin1(caption)
                            << QString::fromLatin1(swap);
    };
    // The '&' marks the mnemonic letter and is part of the compared button text.
    const char *const up = "&Upright";
    const char *const rev = "&Reversed";
    // An empty swap caption marks a one-faced window, for which windowShowsItsFace expects no
    // Command2 at all.
    const char *const none = "";
    // clang-format off
    row("Uruz",     "Uruz",                rev);
    // A reversed face's swap button reads &Upright, an upright face's reads &Reversed.
    row("UruzRev",  "Uruz (Reversed)",     up);
    row("Othila",   "Othila",              rev);
    row("OthilRev", "Othila (Reversed)",   up);
    row("Ansuz",    "Ansuz",               rev);
    row("AnsuzRev", "Ansuz (Reversed)",    up);
    row("Gebo",     "Gebo",                none);
    row("Mannaz",   "Mannaz",              rev);
    row("ManazRev", "Mannaz (Reversed)",   up);
    row("Algiz",    "Algiz",               rev);
    row("AlgizRev", "Algiz (Reversed)",    up);
    row("Eihwaz",   "Eihwaz",              none);
    row("Inguz",    "Inguz",               none);
    row("Nauthiz",  "Nauthiz",             rev);
    row("NauthRev", "Nauthiz (Reversed)",  up);
    row("Perth",    "Perth",               rev);
    row("PerthRev", "Perth (Reversed)",    up);
    row("Teiwaz",   "Teiwaz",              rev);
    row("TeiwaRev", "Teiwaz (Reversed)",   up);
    row("Kano",     "Kano",                rev);
    row("KanoRev",  "Kano (Reversed)",     up);
    row("Jera",     "Jera",                none);
    row("Wunjo",    "Wunjo",               rev);
    row("WunjoRev", "Wunjo (Reversed)",    up);
    row("Fehu",     "Fehu",                rev);
    row("FehuRev",  "Fehu (Reversed)",     up);
    row("Raido",    "Raido",               rev);
    row("RaidoRev", "Raido (Reversed)",    up);
    // The kind Hagalz differs from its caption Hagalaz; rows use the kind exactly as the registry
    // takes it.
    row("Hagalz",   "Hagalaz",             none);
    row("Laguz",    "Laguz",               rev);
    row("LaguzRev", "Laguz (Reversed)",    up);
    row("Ehwaz",    "Ehwaz",               rev);
    row("EhwazRev", "Ehwaz (Reversed)",    up);
    row("Berkana",  "Berkana",             rev);
    row("BerkRev",  "Berkana (Reversed)",  up);
    row("Sowelu",   "Sowelu",              none);
    row("Isa",      "Isa",                 none);
    row("Dagaz",    "Dagaz",               none);
    row("Thurisa",  "Thurisaz",            rev);
    row("ThurRev",  "Thurisaz (Reversed)", up);
    row("Odin",     "Odin",                none);
    // clang-format on
}

// The shape of each face's text: its heading, total and body lengths, the body's indent, the blanks that
// end the body's last line and the characters of each body line.
void textTable()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("heading");
    // Total characters of the text, CR LF pairs included.
    QTest::addColumn<int>("length");
    // Characters after the heading line and the second line, including the body's final CR LF.
    QTest::addColumn<int>("bodyLength");
    // Leading spaces of the first body line.
    QTest::addColumn<int>("indent");
    // Trailing spaces of the last body line.
    QTest::addColumn<int>("endBlanks");
    // Length of each body line; one entry means the body is a single unbroken line.
    QTest::addColumn<QList<int>>("lineLengths");
    // The lines list is passed by value so that a brace list can be written inline in each row.
    const auto row = [](const char *kind, const char *heading, int length, int body, int indent,
                        int endBlanks, QList<int> lines) {
        QTest::newRow(kind) << QString::fromLatin1(kind) << QString::fromLatin1(heading) << length << body
                            << indent << endBlanks << lines;
    };
    // clang-format off
    row("Uruz",     "Strength",       290, 278, 3, 0, {276});
    row("UruzRev",  "Strength",       406, 394, 3, 0, {392});
    row("Othila",   "Separation",     322, 308, 2, 0, {306});
    row("OthilRev", "Separation",     260, 246, 3, 0, {244});
    // The heading keeps its three trailing blanks and is compared exactly, blanks included.
    row("Ansuz",    "Signals   ",     287, 273, 3, 0, {271});
    row("AnsuzRev", "Signals   ",     318, 304, 2, 0, {302});
    row("Gebo",     "Partnership",    259, 244, 3, 0, {242});
    // Six lengths mean the body is broken into six lines, which brokenLinesFitTheTextBox then
    // measures against the box width.
    row("Mannaz",   "Self",           310, 302, 3, 0, {50, 51, 52, 45, 48, 44});
    row("ManazRev", "Self",           269, 261, 3, 0, {259});
    row("Algiz",    "Protection ",    251, 236, 3, 0, {234});
    row("AlgizRev", "Protection",     525, 511, 3, 0, {509});
    // The last body line is 11 characters, and its final 2 are blanks.
    row("Eihwaz",   "Defense",        271, 260, 3, 2, {45, 51, 49, 46, 46, 11});
    row("Inguz",    "Fertility",      361, 348, 3, 1, {346});
    row("Nauthiz",  "Constraint",     316, 302, 3, 0, {300});
    row("NauthRev", "Constraint",     343, 329, 3, 0, {327});
    row("Perth",    "Initiation",     226, 212, 3, 0, {210});
    row("PerthRev", "Initiation",     317, 303, 3, 0, {301});
    row("Teiwaz",   "Warrior",        411, 400, 3, 0, {398});
    row("TeiwaRev", "Warrior",        313, 302, 3, 0, {300});
    row("Kano",     "Opening",        338, 327, 3, 2, {325});
    row("KanoRev",  "Opening",        494, 483, 3, 0, {481});
    row("Jera",     "Harvest",        272, 261, 3, 0, {259});
    row("Wunjo",    "Joy",            194, 187, 3, 0, {185});
    row("WunjoRev", "Joy",            222, 215, 3, 0, {213});
    row("Fehu",     "Possessions",    505, 490, 3, 0, {47, 53, 52, 53, 53, 46, 47, 51, 70});
    row("FehuRev",  "Possessions",    393, 378, 3, 0, {54, 47, 39, 50, 55, 46, 52, 19});
    row("Raido",    "Journey",        499, 488, 3, 0, {486});
    row("RaidoRev", "Journey",        336, 325, 3, 0, {323});
    row("Hagalz",   "Disruption",     436, 422, 3, 0, {420});
    row("Laguz",    "Flow",           273, 265, 3, 0, {51, 210});
    row("LaguzRev", "Flow",           286, 278, 3, 0, {51, 44, 46, 49, 78});
    row("Ehwaz",    "Movement",       348, 336, 3, 0, {334});
    row("EhwazRev", "Movement",       327, 315, 3, 0, {313});
    // The last body line is one character long with one trailing blank, so that line is a single
    // space.
    row("Berkana",  "Growth",         308, 298, 3, 1, {48, 52, 51, 51, 50, 31, 1});
    // Worked check: 380 minus (6 + 2 + 4) gives 368, and 51 + 49 + 50 + 210 plus four CR LFs (8)
    // gives 368 as well; the 2 in the second term is the two-blank second line that
    // textHasItsShape expects for BerkRev.
    row("BerkRev",  "Growth",         380, 368, 3, 2, {51, 49, 50, 210});
    row("Sowelu",   "Wholeness",      517, 504, 3, 0, {502});
    row("Isa",      "Standstill",     453, 439, 3, 0, {437});
    row("Dagaz",    "Breakthrough",   354, 338, 3, 0, {48, 54, 37, 50, 47, 51, 37});
    row("Thurisa",  "Gateway",        442, 431, 3, 0, {429});
    row("ThurRev",  "Gateway",        444, 433, 3, 0, {431});
    row("Odin",     "The Unknowable", 605, 587, 3, 0, {585});
    // clang-format on
}

} // namespace

// The 41 reading windows: what each shows, the swap between a rune's two faces, and their life beside the
// main window.
class TestInterpretationWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestWorld::setUp(); }
    void cleanup() { TestWorld::reset(); }

    void windowShowsItsFace_data() { windowTable(); }
    // One run per windowTable row: it checks the title, the picture, the button captions and
    // fonts, and the text box's font, scrolling and content.
    void windowShowsItsFace()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QString, swap);
        InterpretationWindow *w = showReading(kind);
        QVERIFY(w);
        settle();

        // Uruz names its controls Rune1Cmd and RuneText instead of Command1 and Text1; Ansuz
        // differs in its button font and in having an editable text box.
        const bool uruz = kind == QLatin1String("Uruz");
        const bool ansuz = kind == QLatin1String("Ansuz");
        QCOMPARE(w->windowTitle(), caption);
        // The picture in Image1 must be the face table's picture for the window's own face number.
        QCOMPARE(w->image(QStringLiteral("Image1"))->pictureResource(), FaceTable::face(w->face()).picture());

        auto *close = w->control<QPushButton>(uruz ? QStringLiteral("Rune1Cmd") : QStringLiteral("Command1"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        auto *swapButton = w->control<QPushButton>(QStringLiteral("Command2"));
        // A swap button must exist exactly when the table gives it a non-empty caption.
        QCOMPARE(swapButton != nullptr, !swap.isEmpty());
        if (swapButton)
            QCOMPARE(swapButton->text(), swap);

        // QApplication::font(close) is the toolkit's default font for a push button; Ansuz instead
        // expects MS Sans Serif at 8.25 points, not bold.
        const QFont buttonFont = ansuz ? QFont(QStringLiteral("MS Sans Serif")) : QApplication::font(close);
        // swapButton is null on one-faced windows, so the loop skips it.
        for (QPushButton *button : {close, swapButton}) {
            if (!button)
                continue;
            QCOMPARE(button->font().family(), buttonFont.family());
            if (ansuz) {
                QCOMPARE(button->font().pointSizeF(), 8.25);
                QVERIFY(!button->font().bold());
            }
        }

        auto *text = w->control<QPlainTextEdit>(uruz ? QStringLiteral("RuneText") : QStringLiteral("Text1"));
        QVERIFY(text);
        // Only the Ansuz box accepts typing; every other reading is read-only.
        QCOMPARE(text->isReadOnly(), !ansuz);
        QCOMPARE(text->font().family(), QStringLiteral("System"));
        QCOMPARE(text->font().pointSizeF(), 9.75);
        QVERIFY(text->font().bold());
        // With both scroll bars off, the text has to be shown whole inside the box.
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Shown whole, line by line, from its beginning.
        QString shown = InterpretationWindow::interpretationText(w->face());
        // The stored text ends its lines with CR LF, but the box's text is compared with LF line
        // ends, so the expected string is converted first.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(text->toPlainText(), shown);
        // Caret at 0 and the scroll bar at 0 together mean the window opens at the text's
        // beginning.
        QCOMPARE(text->textCursor().position(), 0);
        QCOMPARE(text->verticalScrollBar()->value(), 0);
    }

    void textHasItsShape_data() { textTable(); }
    void textHasItsShape()
    {
        QFETCH(QString, kind);
        QFETCH(QString, heading);
        QFETCH(int, length);
        QFETCH(int, bodyLength);
        QFETCH(int, indent);
        QFETCH(QList<int>, lineLengths);
        QFETCH(int, endBlanks);
        // The text comes straight from the static interpretationText by face number; no window is
        // opened in this test.
        const QString text = InterpretationWindow::interpretationText(faceOf(kind));

        QCOMPARE(text.size(), length);
        // Each CR must be directly followed by LF and each LF directly preceded by CR; every other
        // character must lie in 0x20 to 0x7E, which rules out tabs and non-ASCII.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('\r'))
                QVERIFY2(i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'), "lone CR");
            else if (c == QLatin1Char('\n'))
                QVERIFY2(i > 0 && text.at(i - 1) == QLatin1Char('\r'), "lone LF");
            else
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() <= 0x7e, "not printable ASCII");
        }
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));

        // Because the text ends with CR LF, the split leaves an empty last piece, which the next
        // line drops.
        QStringList lines = text.split(QStringLiteral("\r\n"));
        lines.removeLast(); // what follows the final CR LF
        // At least a heading, the second line and one body line.
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.at(0), heading);
        // The second line is empty in every text except BerkRev's, which holds two blanks.
        QCOMPARE(lines.at(1), kind == QLatin1String("BerkRev") ? QStringLiteral("  ") : QString());
        // The 4 is the two CR LF pairs that end the heading and the second line.
        QCOMPARE(text.size() - (lines.at(0).size() + lines.at(1).size() + 4), bodyLength);

        // Body lines start at index 2; the final CR LF is already split away, so none of them
        // contains a line break.
        const QStringList body = lines.mid(2);
        QList<int> bodyLineLengths;
        for (const QString &line : body)
            bodyLineLengths << int(line.size());
        QCOMPARE(bodyLineLengths, lineLengths);
        // The indent is measured on the first body line only, the end blanks on the last only.
        QCOMPARE(leadingBlanks(body.first()), indent);
        QCOMPARE(trailingBlanks(body.last()), endBlanks);

        // Only Thurisa may contain double quotes: exactly two, around one run of characters with
        // no blank or quote inside.
        const bool quoted = kind == QLatin1String("Thurisa");
        QCOMPARE(text.count(QLatin1Char('"')), quoted ? 2 : 0);
        if (quoted)
            QVERIFY(text.contains(QRegularExpression(QStringLiteral("\"[^\" ]+\""))));
    }

    void brokenLinesFitTheTextBox()
    {
        // Texts that break their paragraph themselves rely on each of those lines fitting the box; a line
        // wrapped a second time would leave a word alone on a line of its own.
        for (const RuneFace &face : FaceTable::faces()) {
            // The split keeps an empty piece after the final CR LF, so a one-line body gives four
            // pieces and is skipped.
            const QStringList lines =
                InterpretationWindow::interpretationText(face.number).split(QStringLiteral("\r\n"));
            if (lines.size() <= 4)
                continue; // heading, empty line, one body line, the end
            // A window is shown only for texts with a broken body, because the box's real width is
            // needed.
            Form *w = WindowRegistry::show(face.windowKind());
            // Face number 1's window names its box RuneText; every other face uses Text1.
            auto *text = w->control<QPlainTextEdit>(face.number == 1 ? QStringLiteral("RuneText")
                                                                     : QStringLiteral("Text1"));
            // Width left for text: the widget width minus the frame on both sides and the document
            // margin on both sides.
            const int usable =
                text->width() - 2 * text->frameWidth() - 2 * int(text->document()->documentMargin());
            const QFontMetrics metrics(text->font());
            // mid(2, size - 4) drops the heading, the second line, the last body line and the
            // empty end piece; for example Mannaz's 9 pieces give its first five body lines, and
            // the last line is allowed to wrap.
            for (const QString &line : lines.mid(2, lines.size() - 4)) // the body's lines but its last
                QVERIFY2(metrics.horizontalAdvance(line) <= usable,
                         qPrintable(face.windowKind() + QStringLiteral(": ") + line));
        }
    }

    // Each order lists the control that has focus once the window shows, then the focus after each
    // Tab, wrapping back to the first control.
    void keyboardStartsOnCloseAndTabsThroughButtons_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("two faces") << QStringLiteral("Kano")
                                   << QStringList{"Command1", "Command2", "Text1", "Command1"};
        QTest::newRow("own names") << QStringLiteral("Uruz")
                                   << QStringList{"Rune1Cmd", "Command2", "RuneText", "Rune1Cmd"};
        // A one-faced window has no Command2, so Tab goes from Close straight to the text box.
        QTest::newRow("one face") << QStringLiteral("Gebo") << QStringList{"Command1", "Text1", "Command1"};
    }
    void keyboardStartsOnCloseAndTabsThroughButtons()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, order);
        Form *w = WindowRegistry::show(kind);
        settle();
        QVERIFY(w->focusWidget());
        QCOMPARE(w->focusWidget()->objectName(), order.first());
        for (const QString &next : order.mid(1)) {
            // The Tab goes to whichever widget holds focus at that moment, as a real key press
            // would.
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            QCOMPARE(w->focusWidget()->objectName(), next);
        }
    }

    // The column is the heading's full length, trailing blanks included: "Protection " is 11,
    // "Protection" is 10, and "Signals   " is 10.
    void caretReachesTheHeadingsEndFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("column");
        QTest::newRow("one blank after it") << QStringLiteral("Algiz") << 11;
        QTest::newRow("no blank") << QStringLiteral("AlgizRev") << 10;
        QTest::newRow("three blanks, read-only") << QStringLiteral("AnsuzRev") << 10;
    }
    void caretReachesTheHeadingsEndFromTheKeyboard()
    {
        QFETCH(QString, kind);
        QFETCH(int, column);
        // The caret starts at 0 on the heading line, so End leaves it at that line's length, even
        // in a read-only box.
        QPlainTextEdit *text = showReading(kind)->textBox();
        QTest::keyClick(text, Qt::Key_End);
        QCOMPARE(text->textCursor().position(), column);
    }

    // Swapping on Kano while KanoRev is closed must close Kano and open KanoRev with the same
    // frame geometry, with focus on KanoRev's Command1.
    void swapToAClosedTwinOpensItInThePlaceOfThisOne()
    {
        Form *upright = WindowRegistry::show(QStringLiteral("Kano"));
        settle();
        const QRect place = upright->frameGeometry();
        clickButton(QStringLiteral("Kano"), QStringLiteral("Command2"));
        settle();
        // Only KanoRev remains, so the upright window closed as its twin opened.
        QCOMPARE(openKinds(), QStringList{"KanoRev"});
        Form *reversed = window(QStringLiteral("KanoRev"));
        QCOMPARE(reversed->frameGeometry(), place);
        QCOMPARE(reversed->focusWidget()->objectName(), QStringLiteral("Command1"));
    }

    // When the twin is already open it keeps its own position (300, 450 twips) rather than taking
    // Kano's, and it becomes the active window.
    void swapToAnOpenTwinBringsItForwardWhereItIs()
    {
        Form *reversed = WindowRegistry::show(QStringLiteral("KanoRev"));
        settle();
        reversed->setLeftTwips(300);
        reversed->setTopTwips(450);
        WindowRegistry::show(QStringLiteral("Kano"));
        settle();
        clickButton(QStringLiteral("Kano"), QStringLiteral("Command2"));
        settle();
        QCOMPARE(openKinds(), QStringList{"KanoRev"});
        QCOMPARE(window(QStringLiteral("KanoRev")), reversed);
        QCOMPARE(reversed->leftTwips(), 300.0);
        QCOMPARE(reversed->topTwips(), 450.0);
        // QTRY_VERIFY polls, because activation arrives from the window system after the click
        // returns.
        QTRY_VERIFY(reversed->isActiveWindow());
    }

    // A minimized twin is reused as it is: Kano closes, but KanoRev is not restored.
    void swapToAMinimizedTwinLeavesItMinimized()
    {
        Form *reversed = WindowRegistry::show(QStringLiteral("KanoRev"));
        reversed->showMinimized();
        WindowRegistry::show(QStringLiteral("Kano"));
        settle();
        clickButton(QStringLiteral("Kano"), QStringLiteral("Command2"));
        settle();
        QCOMPARE(openKinds(), QStringList{"KanoRev"});
        QVERIFY(reversed->isMinimized());
    }

    // Close on Uruz must leave UruzRev open.
    void closeClosesThisFaceAlone()
    {
        WindowRegistry::show(QStringLiteral("Uruz"));
        WindowRegistry::show(QStringLiteral("UruzRev"));
        settle();
        clickButton(QStringLiteral("Uruz"), QStringLiteral("Rune1Cmd"));
        settle();
        QCOMPARE(openKinds(), QStringList{"UruzRev"});
    }

    void openingAgainFromThePictureMakesNoSecondWindow()
    {
        // UruzRev's swap opens Uruz, which is then moved so that the test can tell whether the
        // later click reuses it.
        WindowRegistry::show(QStringLiteral("RuneMain"));
        WindowRegistry::show(QStringLiteral("UruzRev"));
        clickButton(QStringLiteral("UruzRev"), QStringLiteral("Command2"));
        settle();
        Form *upright = window(QStringLiteral("Uruz"));
        QVERIFY(upright);
        upright->setLeftTwips(600);
        upright->setTopTwips(750);

        // The queued value fixes what the draw made by Command1 returns, so the picture click
        // opens a known face.
        TestWorld::random().values << TestWorld::drawValueFor(1);
        clickButton(QStringLiteral("RuneMain"), QStringLiteral("Command1"));
        clickImage(QStringLiteral("RuneMain"), QStringLiteral("Image1"));
        settle();
        // UruzRev went away in the swap, so only the main window and the same Uruz window remain,
        // still at 600, 750 twips.
        QCOMPARE(openKinds(), (QStringList{"RuneMain", "Uruz"}));
        QCOMPARE(window(QStringLiteral("Uruz")), upright);
        QCOMPARE(upright->leftTwips(), 600.0);
        QCOMPARE(upright->topTwips(), 750.0);
    }

    // Clicking the main window's picture restores a minimized reading only for face 21; faces 20
    // and 2 stay minimized.
    void pictureRestoresOnlyTheReversedKano_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<bool>("restored");
        QTest::newRow("face 21, KanoRev") << 21 << true;
        QTest::newRow("face 20, Kano") << 20 << false;
        QTest::newRow("face 2, UruzRev") << 2 << false;
    }
    void pictureRestoresOnlyTheReversedKano()
    {
        QFETCH(int, face);
        QFETCH(bool, restored);
        const RuneFace &f = FaceTable::face(static_cast<FaceNumber>(face));
        WindowRegistry::show(QStringLiteral("RuneMain"));
        TestWorld::random().values << TestWorld::drawValueFor(f.number);
        clickButton(QStringLiteral("RuneMain"), QStringLiteral("Command1"));
        // The reading is opened and minimized before the picture click, which must reuse this same
        // window.
        Form *reading = WindowRegistry::show(f.windowKind());
        settle();
        reading->showMinimized();

        clickImage(QStringLiteral("RuneMain"), f.imageName());
        settle();
        QCOMPARE(window(f.windowKind()), reading);
        QCOMPARE(reading->isMinimized(), !restored);
    }

    // An edit to the Ansuz box lasts while the window stays open, and showing it again returns the
    // same window; once it is closed, a fresh show holds the original text.
    void ansuzKeepsAnEditOnlyWhileOpen()
    {
        auto *first = showReading(QStringLiteral("Ansuz"));
        const QString original = first->textBox()->toPlainText();
        QTest::keyClicks(first->textBox(), QStringLiteral("A note of mine. "));
        const QString edited = first->textBox()->toPlainText();
        // The caret starts at position 0, so the typed note ends up before the original text.
        QCOMPARE(edited, QStringLiteral("A note of mine. ") + original);

        QCOMPARE(showReading(QStringLiteral("Ansuz")), first);
        QCOMPARE(first->textBox()->toPlainText(), edited);

        clickButton(QStringLiteral("Ansuz"), QStringLiteral("Command1"));
        settle();
        QCOMPARE(showReading(QStringLiteral("Ansuz"))->textBox()->toPlainText(), original);
    }

    void ansuzHoldsNoMoreThanAnEditBoxLimit()
    {
        // A megabyte pasted in one line is cut at the limit; once full, typing adds nothing, while editing
        // keys still work and typing over a selection still replaces it.
        constexpr int limit = 32767;
        auto *w = showReading(QStringLiteral("Ansuz"));
        QPlainTextEdit *box = w->textBox();
        const QString original = box->toPlainText();
        QString paste;
        // Repeats a 19-character phrase until the paste reaches at least a million characters.
        while (paste.size() < 1'000'000)
            paste += QStringLiteral("a long line pasted ");
        QGuiApplication::clipboard()->setText(paste);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText().size(), limit);
        // With the caret at 0, only the first limit minus original.size() characters of the paste
        // go in, ahead of the original; if the original held 300 characters, 32467 of the paste
        // would be kept.
        QCOMPARE(box->toPlainText(), paste.left(limit - original.size()) + original);

        const QString full = box->toPlainText();
        // Typing, Return and a second paste each add nothing to the full box.
        QTest::keyClicks(box, QStringLiteral("more"));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), full);

        // Keys that edit still work in a full box.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->toPlainText().size(), limit - 1);
        // Ctrl+A selects everything, so the typed text replaces the selection even though the box
        // was one short of full.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("new"));
        QCOMPARE(box->toPlainText(), QStringLiteral("new"));

        clickButton(QStringLiteral("Ansuz"), QStringLiteral("Command1"));
        settle();
        QCOMPARE(showReading(QStringLiteral("Ansuz"))->textBox()->toPlainText(), original);
    }

    void ansuzLimitHoldsForEveryWayIn_data()
    {
        // With `free` characters left, text comes in one `way`; of it, the first `taken` characters go in.
        // What goes in is all or nothing for a key, and never half of a surrogate pair.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("taken");
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        const QString zeroWidthSpace(QChar(0x200B));
        const QString zeroWidthJoiner(QChar(0x200D));
        const QString softHyphen(QChar(0x00AD));
        const QString privateUse(QChar(0xE000));
        // With no room left, nothing goes in by any way, including zero-width and format
        // characters.
        QTest::newRow("full: key with an emoji") << "key" << emoji << 0 << 0;
        QTest::newRow("full: key with a zero-width space") << "key" << zeroWidthSpace << 0 << 0;
        QTest::newRow("full: key with a zero-width joiner") << "key" << zeroWidthJoiner << 0 << 0;
        QTest::newRow("full: key with a soft hyphen") << "key" << softHyphen << 0 << 0;
        QTest::newRow("full: key with a private-use character") << "key" << privateUse << 0 << 0;
        QTest::newRow("full: paste") << "paste"
                                     << "pasted" << 0 << 0;
        QTest::newRow("full: drop") << "drop"
                                    << "dropped" << 0 << 0;
        QTest::newRow("full: input method") << "input method"
                                            << "composed" << 0 << 0;
        // One free unit cannot hold an emoji, which takes two UTF-16 units, so nothing goes in
        // rather than half a surrogate pair.
        for (const char *way : {"key", "paste", "drop", "input method"})
            QTest::addRow("one free: %s with an emoji", way) << way << emoji << 1 << 0;
        // With two free units, the letter takes one and the emoji needs two, so only "a" goes in;
        // a key is left out here because a key is all or nothing.
        for (const char *way : {"paste", "drop", "input method"})
            QTest::addRow("two free: %s with a letter and an emoji", way) << way << "a" + emoji << 2 << 1;
        // The same keys do go in where there is room.
        QTest::newRow("two free: key with an emoji") << "key" << emoji << 2 << 2;
        QTest::newRow("one free: key with a zero-width joiner") << "key" << zeroWidthJoiner << 1 << 1;
        QTest::newRow("one free: key with a private-use character") << "key" << privateUse << 1 << 1;
    }
    void ansuzLimitHoldsForEveryWayIn()
    {
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(int, free);
        QFETCH(int, taken);
        constexpr int limit = 32767;
        QPlainTextEdit *box = showReading(QStringLiteral("Ansuz"))->textBox();
        // Lines of x that fill the box up to `free` characters; a line break counts as one.
        QString filler;
        // Each filler line is 79 x's and a newline, 80 characters, and the result is then cut to
        // limit - free; for free = 2 that is 32765 characters.
        while (filler.size() < limit - free)
            filler += QString(79, QLatin1Char('x')) + QLatin1Char('\n');
        filler.truncate(limit - free);
        box->setPlainText(filler);
        // The caret is moved to the end so that keys, pastes and input-method text land after the
        // filler.
        box->moveCursor(QTextCursor::End);

        if (way == QLatin1String("key")) {
            // A key press with no key code and only text, as when a keyboard delivers a character
            // such as an emoji.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
            QApplication::sendEvent(box, &key);
        } else if (way == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("drop")) {
            // Drag enter and then drop at the viewport's centre, carrying the text as MIME data.
            QMimeData data;
            data.setText(text);
            const QPoint spot = box->viewport()->rect().center();
            QDragEnterEvent enter(spot, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(box->viewport(), &enter);
            QDropEvent drop(spot, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(box->viewport(), &drop);
        } else {
            // An input-method event that only commits a string, with no preedit text.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
        }

        QString added = box->toPlainText();
        QCOMPARE(added.size(), limit - free + taken);
        // The test texts contain no x or newline, so removing the filler leaves just what was
        // inserted, wherever in the box it landed.
        added.remove(QLatin1Char('x')).remove(QLatin1Char('\n'));
        QCOMPARE(added, text.left(taken));
    }

    // AnsuzRev's box is read-only: neither typing nor Delete changes it.
    void ansuzReversedRefusesTyping()
    {
        auto *w = showReading(QStringLiteral("AnsuzRev"));
        const QString original = w->textBox()->toPlainText();
        QTest::keyClicks(w->textBox(), QStringLiteral("typed"));
        QTest::keyClick(w->textBox(), Qt::Key_Delete);
        QCOMPARE(w->textBox()->toPlainText(), original);
    }

    // Closing the main window through its frame must close every reading window, the minimized
    // KanoRev included.
    void closingTheMainWindowClosesEveryReading()
    {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        for (const char *kind : {"Uruz", "KanoRev", "Odin"})
            WindowRegistry::show(QString::fromLatin1(kind));
        settle();
        window(QStringLiteral("KanoRev"))->showMinimized();
        window(QStringLiteral("RuneMain"))->close(); // the frame's close box
        settle();
        QCOMPARE(openKinds(), QStringList{});
    }
};

// QTEST_MAIN creates the QApplication and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestInterpretationWindows)
#include "test_interpretationwindows.moc"
