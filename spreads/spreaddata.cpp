/*
 * Holds the data of the three spreads: each factory fills a SpreadData with its window kind and
 * caption, its positions in placing order, its caption labels and grey boxes, and the names of its
 * Help menu, menu items and help window kind. SpreadWindow turns such a value into a window, and
 * the spread registration makes one window kind from each value that all returns. Positions and
 * labels are tied only by their coordinates, so moving an image means moving its labels too.
 */
#include "spreads/spreaddata.h"

namespace {

// A caption over a position: its text drawn in the spread's colour on black and centred, with name
// and text read as Latin-1.
ControlDesign captionLabel(const char *name, TwipsRect place, const char *text, const FontDesign &font,
                           const QColor &colour)
{
    return ControlDesign::label(QString::fromLatin1(name), place, QString::fromLatin1(text))
        .withFont(font)
        .withColours(colour, colours::black)
        .centred();
}

// The grey boxes look like the main window's name and keyword boxes: no text colour of their own.
ControlDesign greyBox(const char *name, TwipsRect place, const FontDesign &font)
{
    // Made with no text; the spread window writes the laid rune's name or keyword into it.
    return ControlDesign::label(QString::fromLatin1(name), place)
        .withFont(font)
        .withColours({}, colours::grey)
        .centred()
        .bordered();
}

} // namespace

// Read from right to left: the rightmost rune is laid and read first.
SpreadData SpreadData::threeRuneSpread()
{
    // Three positions, placed right to left, each with a name box above its image and a keyword
    // box below it.
    SpreadData s;
    s.kind = QStringLiteral("ThrRune");
    s.caption = QStringLiteral("Three Rune Spread");
    // clang-format off
    s.positions = {
        // image    place                      Positions item  caption       message; name and keyword boxes
        {"Image42", {6480, 2160, 1215, 1695}, "mnuOver",      "&Overview",
         "This Rune represents the Overview of the situation,        \r"
         "in relation to the question asked.     ",
         "Label6", "Label7"},
        {"Image43", {3960, 2160, 1215, 1695}, "mnuChal",      "&Challenge",
         "This Rune represents the Challenge ahead of you,             \r"
         "in relation to the question asked.",
         "Label5", "Label8"},
        {"Image44", {1440, 2160, 1215, 1695}, "mnuAct",       "&Action",
         "This Rune represents the Best Action to take,           \r"
         "in relation to the question asked.",
         "Label4", "Label9"},
    };
    // clang-format on

    const FontDesign captionFont = arial(12, false, true);
    // Boxes are matched to images by x. Label8 is 2175 wide at 3480, so its centre is 3480 + 1087
    // = 4567, the same as Image43's 3960 + 607; each keyword box thus straddles its image. The
    // name boxes share their images' x and width.
    const FontDesign nameFont = systemFont(9.75, true);
    const FontDesign keywordFont = arial(8.25, true);
    const QColor colour = colours::magenta;
    // clang-format off
    s.labels = {
        captionLabel("Label1", {6480, 1200, 1215, 375}, "Overview",  captionFont, colour),
        captionLabel("Label2", {3960, 1200, 1215, 375}, "Challenge", captionFont, colour),
        captionLabel("Label3", {1440, 1200, 1215, 375}, "Action",    captionFont, colour),
        greyBox("Label4", {1440, 1680, 1215, 360}, nameFont),
        greyBox("Label5", {3960, 1680, 1215, 360}, nameFont),
        greyBox("Label6", {6480, 1680, 1215, 360}, nameFont),
        greyBox("Label7", {6000, 4080, 2175, 330}, keywordFont),
        greyBox("Label8", {3480, 4080, 2175, 330}, keywordFont),
        greyBox("Label9", {960,  4080, 2175, 330}, keywordFont),
    };
    // clang-format on

    s.helpMenu = QStringLiteral("menu1");
    // These names need only be unique within this window: design creates the Help menu from them
    // and the constructor finds its items by the same names.
    s.instructionsItem = QStringLiteral("menu2");
    s.aboutItem = QStringLiteral("menu3");
    // Has to be a registered kind, since WindowRegistry::get asserts on an unknown one.
    s.helpKind = QStringLiteral("ThrRHlp");
    return s;
}

// A cross around the centre rune, with a second rune stacked above the upper arm. The image names keep
// the order of the layout, not that of the placing.
SpreadData SpreadData::runicCross()
{
    // Six positions and none has a name or keyword box, so those pointers stay null and only the
    // pictures change.
    SpreadData s;
    s.kind = QStringLiteral("RuneCrss");
    s.caption = QStringLiteral("Runic Cross");
    // clang-format off
    s.positions = {
        // image    place                      Positions item  caption        message
        {"Image43", {4155, 3225, 810, 1050},  "mnuNow",       "&Now",
         "This Rune represents You now,                \r"
         "in reference to the question or situation."},
        {"Image42", {6120, 2595, 810, 1050},  "mnuPast",      "&Past",
         "This Rune represents the past,                     \r"
         "and past experience on the situation\r"
         "in reference to the question."},
        {"Image44", {2205, 2595, 810, 1050},  "mnuFuture",    "&Future",
         "This Rune represents events and influences that will evolve,             \r"
         "as your challenge is addressed."},
        {"Image45", {4155, 4665, 810, 1050},  "mnuFound",     "&Foundation",
         "This Rune represents the foundation or basis of the matter being considered.             "},
        {"Image46", {4155, 1770, 810, 1050},  "mnuChal",      "&Challenge",
         "This Rune represents the 'Challenge' or obstacles in your path,               \r"
         "in reference to the matter."},
        {"Image47", {4155, 315, 810, 1050},   "mnuOutcom",    "&Outcome",
         "This Rune represents the final outcome to the question asked.        "},
    };
    // clang-format on

    const FontDesign font = systemFont(9.75, true);
    // Each caption sits just above its image: Now's label spans y 2940 to 3195, its image starts
    // at 3225, and both centre near x 4560 (4080 + 487 and 4155 + 405).
    const QColor colour = colours::green;
    // clang-format off
    s.labels = {
        captionLabel("Label1", {4080, 2940, 975,  255}, "Now",        font, colour),
        captionLabel("Label2", {6030, 2310, 975,  255}, "Past",       font, colour),
        captionLabel("Label3", {2040, 2310, 1095, 255}, "Future",     font, colour),
        captionLabel("Label4", {3960, 4380, 1215, 255}, "Foundation", font, colour),
        captionLabel("Label5", {3960, 1485, 1215, 255}, "Challenge",  font, colour),
        captionLabel("Label6", {4080, 45,   975,  255}, "Outcome",    font, colour),
    };
    // clang-format on

    s.helpMenu = QStringLiteral("mnuHelp");
    s.instructionsItem = QStringLiteral("mnuInstruct");
    s.aboutItem = QStringLiteral("mnuAbout");
    // Must match the Runic Cross entry in the spread help windows' table.
    s.helpKind = QStringLiteral("RuneCrHp");
    return s;
}

// This life in a row, right to left; the past and future incarnations below and above the present.
SpreadData SpreadData::threeLifeSpread()
{
    // Five positions: birth, present and future in a row at y 2475 placed right to left, then the
    // past incarnation below the present and the future one above it, both at x 4035.
    SpreadData s;
    s.kind = QStringLiteral("ThrLifSp");
    s.caption = QStringLiteral("Three Life Spread");
    // clang-format off
    s.positions = {
        // image    place                      Positions item   caption                  message
        {"Image42", {6120, 2475, 1050, 1290}, "mnuBirthChild", "&Birth and Childhood",
         "This Rune represents your Birth and ChildHood of this life.              "},
        {"Image43", {4035, 2475, 1050, 1290}, "mnuPresent",    "&Present",
         "This Rune represents your Present life.             "},
        {"Image44", {1965, 2475, 1050, 1290}, "mnuFuture",     "&Future in this Life",
         "This Rune represents your Future in this life.                "},
        {"Image45", {4035, 4425, 1050, 1290}, "mnuPastInc",    "Past &Incarnation",
         "This Rune represents your Past Incarnation.              "},
        {"Image46", {4035, 570, 1050, 1290},  "mnuFutureInc",  "Fu&ture Incarnation",
         "This Rune represents your Future Incarnation.                "},
    };
    // clang-format on

    // The side captions take two labels each; the incarnation captions wrap onto two lines.
    const FontDesign font = systemFont(9.75, true);
    // Label2 over Label7 read 'Birth and' / 'Childhood' above the rightmost image, Label3 over
    // Label6 'Future in' / 'This Life' above the leftmost; their numbers do not follow their
    // screen order.
    const QColor colour = colours::blue;
    // clang-format off
    s.labels = {
        captionLabel("Label1", {4065, 2190, 975,  255}, "Present",            font, colour),
        captionLabel("Label2", {6105, 1950, 1050, 255}, "Birth and",          font, colour),
        captionLabel("Label3", {1965, 1950, 1050, 315}, "Future in",          font, colour),
        captionLabel("Label4", {3945, 3900, 1215, 495}, "Past Incarnation",   font, colour).wrapped(),
        captionLabel("Label5", {3960, 60,   1215, 480}, "Future Incarnation", font, colour).wrapped(),
        captionLabel("Label6", {1950, 2205, 1050, 240}, "This Life",          font, colour),
        captionLabel("Label7", {6120, 2190, 1050, 255}, "Childhood",          font, colour),
    };
    // clang-format on

    s.helpMenu = QStringLiteral("mnuHelp");
    s.instructionsItem = QStringLiteral("mnuInstruct");
    s.aboutItem = QStringLiteral("mnuAbout");
    s.helpKind = QStringLiteral("ThrLifHp");
    return s;
}

// Builds fresh values on each call, in the order the spread kinds get registered.
std::vector<SpreadData> SpreadData::all() { return {threeRuneSpread(), runicCross(), threeLifeSpread()}; }
