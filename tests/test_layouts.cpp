/*
 * Qt Test suite that opens the reading, lookup and spread windows through WindowRegistry and
 * checks where their images and controls stand, how their text is lettered and which colours they
 * use. Expected places are written in twips, and pixelsOf turns them into whole-pixel geometry
 * before comparing. Rows come from image() and control(), whose column order must match the
 * addColumn calls in each _data slot. Lettering carries the expected font and an invalid QColor
 * marks the toolkit default; both are filled in at test time from QApplication::font and
 * QApplication::palette for that widget's class. rolesOf chooses which palette roles count as text
 * and ground for each widget class.
 */
#include "common/form.h"
#include "common/imagebox.h"
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPair>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A control's font as the layout asks for it; an empty family stands for the toolkit's default font.
struct Lettering {
    // Empty means the toolkit's default font; the other fields are then ignored and replaced.
    QString family;
    double points = 0;
    bool bold = false;
    bool italic = false;
};

} // namespace

// Registers Lettering with the meta-type system so that QTest can carry it in a data column; the
// macro has to sit outside any namespace.
Q_DECLARE_METATYPE(Lettering)

namespace {

// Empty family: replaced at test time by the widget class's default font.
const Lettering toolkitDefault{};
const Lettering systemBold{QStringLiteral("System"), 9.75, true, false};
const Lettering sansSerifBold{QStringLiteral("MS Sans Serif"), 8.25, true, false};
const Lettering arialItalic{QStringLiteral("Arial"), 12, false, true};
const Lettering arialSmallBold{QStringLiteral("Arial"), 8.25, true, false};

const QColor black(0, 0, 0);
const QColor yellow(255, 255, 0);
const QColor darkBlue(0, 0, 192);
const QColor magenta(255, 0, 255);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor grey(128, 128, 128);

// The layouts are drawn in twips; a widget stands on whole pixels, 15 twips to the pixel.
QRect pixelsOf(const QRect &twipsRect)
{
    // qRound(twips / 15.0): 615 gives 41 and 1695 gives 113; rounding only matters for values that
    // are not a multiple of 15.
    const auto pixels = [](int twips) { return qRound(twips / 15.0); };
    return {pixels(twipsRect.x()), pixels(twipsRect.y()), pixels(twipsRect.width()),
            pixels(twipsRect.height())};
}

void image(const char *kind, const char *name, QRect place)
{
    // The row is named "kind name", so failures say which control of which window.
    QTest::addRow("%s %s", kind, name) << QString::fromLatin1(kind) << QString::fromLatin1(name) << place;
}

// An invalid colour stands for the toolkit's default in that role.
void control(const char *kind, const char *name, QRect place, const Lettering &font, QColor text = {},
             QColor ground = {})
{
    // Values are streamed in the order kind, name, place, font, text, ground, matching the columns
    // of controlsStandWhereDrawnInTheirLook_data.
    QTest::addRow("%s %s", kind, name)
        << QString::fromLatin1(kind) << QString::fromLatin1(name) << place << font << text << ground;
}

// The palette roles in which a control of this sort draws its text and its ground.
QPair<QPalette::ColorRole, QPalette::ColorRole> rolesOf(const QWidget *widget)
{
    // Text boxes and combo boxes draw on Base, buttons on Button, and anything else, labels
    // included, draws WindowText on Window.
    if (qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QComboBox *>(widget))
        return {QPalette::Text, QPalette::Base};
    if (qobject_cast<const QPushButton *>(widget))
        return {QPalette::ButtonText, QPalette::Button};
    return {QPalette::WindowText, QPalette::Window};
}

} // namespace

// Where the controls of the reading, lookup and spread windows stand, and how they letter and colour
// their text.
class TestLayouts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestWorld::setUp(); }
    void cleanup() { TestWorld::reset(); }

    void imagesStandWhereDrawn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // twips
        // clang-format off
        image("Kano",     "Image1",  {120,  120,  615,  855});

        image("ThrRune",  "Image42", {6480, 2160, 1215, 1695});
        image("ThrRune",  "Image43", {3960, 2160, 1215, 1695});
        image("ThrRune",  "Image44", {1440, 2160, 1215, 1695});

        image("RuneCrss", "Image42", {6120, 2595, 810,  1050});
        image("RuneCrss", "Image43", {4155, 3225, 810,  1050});
        image("RuneCrss", "Image44", {2205, 2595, 810,  1050});
        image("RuneCrss", "Image45", {4155, 4665, 810,  1050});
        image("RuneCrss", "Image46", {4155, 1770, 810,  1050});
        image("RuneCrss", "Image47", {4155, 315,  810,  1050});

        image("ThrLifSp", "Image42", {6120, 2475, 1050, 1290});
        image("ThrLifSp", "Image43", {4035, 2475, 1050, 1290});
        image("ThrLifSp", "Image44", {1965, 2475, 1050, 1290});
        image("ThrLifSp", "Image45", {4035, 4425, 1050, 1290});
        image("ThrLifSp", "Image46", {4035, 570,  1050, 1290});
        // clang-format on
    }
    void imagesStandWhereDrawn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        // Each image must be a direct child of the form's client area and stand at the pixel
        // rectangle of its twips rectangle.
        Form *form = WindowRegistry::show(kind);
        ImageBox *picture = form->image(name);
        QVERIFY(picture);
        QCOMPARE(picture->parentWidget(), form->clientArea());
        QCOMPARE(picture->geometry(), pixelsOf(place));
    }

    void controlsStandWhereDrawnInTheirLook_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // twips
        QTest::addColumn<Lettering>("font");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("ground");
        // Read from the application palette when the data is built, so Combo1's expected ground
        // follows the toolkit's button colour.
        const QColor buttonFace = QGuiApplication::palette().color(QPalette::Button);
        // clang-format off
        // The reading's text box keeps the toolkit's text-box colours, not the window's black.
        control("Kano",     "Text1",    {840,  840,  5055, 4215}, systemBold);
        control("Kano",     "Command1", {5280, 5400, 1215, 495},  toolkitDefault);
        control("Kano",     "Command2", {240,  5400, 1215, 495},  toolkitDefault);

        // Inform's label writes yellow on black.
        control("Inform",   "Label1",   {240,  120,  1215, 255},  sansSerifBold,  yellow,   black);
        control("Inform",   "Combo1",   {120,  480,  2175, 315},  sansSerifBold,  darkBlue, buttonFace);
        control("Inform",   "Command1", {2880, 840,  975,  375},  toolkitDefault);

        // Captions above the images, then the empty grey boxes above and below them, which write in the
        // toolkit's text colour.
        control("ThrRune",  "Label1",   {6480, 1200, 1215, 375},  arialItalic,    magenta,  black);
        control("ThrRune",  "Label2",   {3960, 1200, 1215, 375},  arialItalic,    magenta,  black);
        control("ThrRune",  "Label3",   {1440, 1200, 1215, 375},  arialItalic,    magenta,  black);
        // An empty text colour means the toolkit's text colour for a label's role.
        control("ThrRune",  "Label4",   {1440, 1680, 1215, 360},  systemBold,     {},       grey);
        control("ThrRune",  "Label5",   {3960, 1680, 1215, 360},  systemBold,     {},       grey);
        control("ThrRune",  "Label6",   {6480, 1680, 1215, 360},  systemBold,     {},       grey);
        control("ThrRune",  "Label7",   {6000, 4080, 2175, 330},  arialSmallBold, {},       grey);
        control("ThrRune",  "Label8",   {3480, 4080, 2175, 330},  arialSmallBold, {},       grey);
        control("ThrRune",  "Label9",   {960,  4080, 2175, 330},  arialSmallBold, {},       grey);

        control("RuneCrss", "Label1",   {4080, 2940, 975,  255},  systemBold,     green,    black);
        control("RuneCrss", "Label2",   {6030, 2310, 975,  255},  systemBold,     green,    black);
        control("RuneCrss", "Label3",   {2040, 2310, 1095, 255},  systemBold,     green,    black);
        control("RuneCrss", "Label4",   {3960, 4380, 1215, 255},  systemBold,     green,    black);
        control("RuneCrss", "Label5",   {3960, 1485, 1215, 255},  systemBold,     green,    black);
        control("RuneCrss", "Label6",   {4080, 45,   975,  255},  systemBold,     green,    black);

        control("ThrLifSp", "Label1",   {4065, 2190, 975,  255},  systemBold,     blue,     black);
        control("ThrLifSp", "Label2",   {6105, 1950, 1050, 255},  systemBold,     blue,     black);
        control("ThrLifSp", "Label3",   {1965, 1950, 1050, 315},  systemBold,     blue,     black);
        control("ThrLifSp", "Label4",   {3945, 3900, 1215, 495},  systemBold,     blue,     black);
        control("ThrLifSp", "Label5",   {3960, 60,   1215, 480},  systemBold,     blue,     black);
        control("ThrLifSp", "Label6",   {1950, 2205, 1050, 240},  systemBold,     blue,     black);
        control("ThrLifSp", "Label7",   {6120, 2190, 1050, 255},  systemBold,     blue,     black);
        // clang-format on
    }
    void controlsStandWhereDrawnInTheirLook()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(Lettering, font);
        QFETCH(QColor, text);
        QFETCH(QColor, ground);
        Form *form = WindowRegistry::show(kind);
        QWidget *widget = form->control(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget(), form->clientArea());
        QCOMPARE(widget->geometry(), pixelsOf(place));

        // QApplication::font(widget) gives the default font for this widget's class; the fetched
        // local copy is overwritten so the comparisons below stay the same for every row.
        if (font.family.isEmpty()) {
            const QFont toolkit = QApplication::font(widget);
            font = {toolkit.family(), toolkit.pointSizeF(), toolkit.bold(), toolkit.italic()};
        }
        QCOMPARE(widget->font().family(), font.family);
        QCOMPARE(widget->font().pointSizeF(), font.points);
        QCOMPARE(widget->font().bold(), font.bold);
        QCOMPARE(widget->font().italic(), font.italic);

        // Each colour is compared in the role this widget class draws with; an invalid expected
        // colour falls back to the toolkit palette's colour for that role.
        const auto [textRole, groundRole] = rolesOf(widget);
        const QPalette toolkit = QApplication::palette(widget);
        QCOMPARE(widget->palette().color(textRole), text.isValid() ? text : toolkit.color(textRole));
        QCOMPARE(widget->palette().color(groundRole), ground.isValid() ? ground : toolkit.color(groundRole));
        // A label paints its own ground only when asked to; else the window shows through.
        if (ground.isValid() && qobject_cast<QLabel *>(widget))
            QVERIFY(widget->autoFillBackground());
    }
};

// QTEST_MAIN creates the QApplication and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestLayouts)
#include "test_layouts.moc"
