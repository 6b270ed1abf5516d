/*
 * Builds and runs the main window: two buttons, two red captions, two grey value boxes, 41 stacked
 * hidden face pictures and three menus, which the constructor binds by control name. Pick Rune
 * hides every picture, then shows the one a fresh random value selects and fills the name and
 * keyword boxes. Clicking a shown picture opens that face's reading window. Menu items show other
 * window kinds through the registry, with spreads replacing this window, and unload closes the
 * windows left behind.
 */
#include "app/runemain.h"

#include "common/imagebox.h"
#include "common/platform.h"
#include "common/windowregistry.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// The windows the main window takes with it when it closes, in this order; it never creates one.
const char *const closedWithMain[] = {"RuneCrHp", "Inform", "MainHelp", "ThrRHlp", "ThrLifHp"};

} // namespace

WindowDesign RuneMain::design()
{
    // The title puts 34 spaces between the version and "(Odins Rune)".
    WindowDesign s = WindowDesign::window(QStringLiteral("RuneMain"),
                                          QStringLiteral("Kestavin Version 2.0") +
                                              QString(34, QLatin1Char(' ')) + QStringLiteral("(Odins Rune)"),
                                          9135, 5805, 225, 825);

    const FontDesign captionFont = msSansSerif(9.75, true);
    const FontDesign boxFont = msSansSerif(12, true);
    // clang-format off
    s.controls = {
        ControlDesign::button(QStringLiteral("Command1"), {240, 5160, 1215, 495}, QStringLiteral("&Pick Rune")),
        ControlDesign::button(QStringLiteral("Command2"), {7680, 5160, 1215, 495}, QStringLiteral("E&xit")),
        ControlDesign::label(QStringLiteral("Label2"), {120, 360, 975, 495}, QStringLiteral("Rune Name"))
            .withFont(captionFont).withColours(colours::red, colours::black).centred().wrapped(),
        ControlDesign::label(QStringLiteral("Label3"), {1080, 360, 1455, 420})
            .withFont(boxFont).withColours({}, colours::grey).centred().bordered(),
        ControlDesign::label(QStringLiteral("Label1"), {4200, 360, 1335, 615}, QStringLiteral("Rune Translation"))
            .withFont(captionFont).withColours(colours::red, colours::black).centred().wrapped(),
        ControlDesign::label(QStringLiteral("Label4"), {5640, 360, 3255, 420})
            .withFont(boxFont).withColours({}, colours::grey).centred().bordered(),
    };
    // clang-format on
    // All 41 face pictures lie on one spot, hidden until drawn; face 33's sits one pixel lower.
    for (const RuneFace &face : FaceTable::faces()) {
        const int top = face.number == 33 ? 1815 : 1800;
        // Pictures are named Image1 to Image41 by imageName, the same names the constructor looks
        // them up by.
        s.controls.push_back(ControlDesign::image(face.imageName(), {3720, top, 1695, 2415}, face.picture())
                                 .withAccessibleName(face.caption())
                                 .hiddenAtStart());
    }

    // clang-format off
    s.menus = {
        {QStringLiteral("menu1"), QStringLiteral("&File"),
         {{QStringLiteral("menu6"), QStringLiteral("&View the Runes ")}, {QStringLiteral("menu4"), QStringLiteral("E&xit")}}},
        {QStringLiteral("menu2"), QStringLiteral("&Spread"),
         {{QStringLiteral("menu8"), QStringLiteral("&Three Rune Spread")},
          {QStringLiteral("menu9"), QStringLiteral("&Runic Cross")},
          {QStringLiteral("mnuThreeLife"), QStringLiteral("Three &Life Spread")}}},
        {QStringLiteral("menu3"), QStringLiteral("&Help"),
         {{QStringLiteral("mnuinfo"), QStringLiteral("In&fo")},
          {QStringLiteral("Instruct1mnu"), QStringLiteral("&Instructions")},
          {QStringLiteral("menu5"), QStringLiteral("&About")}}},
    };
    // clang-format on
    return s;
}

RuneMain::RuneMain()
    : Form(design())
{
    m_nameBox = control<QLabel>(QStringLiteral("Label3"));
    m_keywordBox = control<QLabel>(QStringLiteral("Label4"));
    for (const RuneFace &face : FaceTable::faces()) {
        ImageBox *picture = image(face.imageName());
        // Slot number minus one holds that face's picture, the same indexing pickRune uses.
        m_faceImages[static_cast<std::size_t>(face.number - 1)] = picture;
        const FaceNumber number = face.number;
        // The face number is captured by value, so each picture opens its own face.
        connect(picture, &ImageBox::clicked, this, [this, number] { openFace(number); });
    }

    connect(control<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            &RuneMain::pickRune);
    // Closing this window first runs its unload, which closes the dependent windows, before the
    // program ends.
    connect(control<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this, [] {
        WindowRegistry::close(QStringLiteral("RuneMain"));
        WindowRegistry::endProgram();
    });

    // Connects a menu item, found by name, to a handler; the handler type is generic so capturing
    // and plain lambdas both fit.
    const auto onMenu = [this](const char *item, auto handler) {
        connect(menuItem(QString::fromLatin1(item)), &QAction::triggered, this, handler);
    };
    // These four items open a window beside this one, while the three spreads replace it; the
    // About window closes this one itself when it loads.
    onMenu("menu6", [] { WindowRegistry::show(QStringLiteral("Inform")); });
    onMenu("menu4", [] { WindowRegistry::endProgram(); });
    onMenu("menu8", [this] { showInPlace(QStringLiteral("ThrRune")); });
    onMenu("menu9", [this] { showInPlace(QStringLiteral("RuneCrss")); });
    onMenu("mnuThreeLife", [this] { showInPlace(QStringLiteral("ThrLifSp")); });
    onMenu("mnuinfo", [] { WindowRegistry::show(QStringLiteral("TimerForm")); });
    onMenu("Instruct1mnu", [] { WindowRegistry::show(QStringLiteral("MainHelp")); });
    onMenu("menu5", [] { WindowRegistry::show(QStringLiteral("HelpInfo")); });
}

// A spread takes the main window's place: it opens first, then the main window closes.
void RuneMain::showInPlace(const QString &kind)
{
    // Showing the spread before closing this window keeps an instance alive throughout, since the
    // program ends when the last one goes.
    WindowRegistry::show(kind);
    WindowRegistry::close(QStringLiteral("RuneMain"));
}

void RuneMain::unload()
{
    // Dependent windows close in the listed order, then each face's reading window, and the title
    // window last.
    for (const char *kind : closedWithMain)
        WindowRegistry::close(QString::fromLatin1(kind));
    for (const RuneFace &face : FaceTable::faces())
        WindowRegistry::close(face.windowKind());
    WindowRegistry::close(QStringLiteral("TimerForm"));
}

void RuneMain::pickRune()
{
    // Every picture is hidden first, so only the new draw's picture is left showing.
    for (ImageBox *picture : m_faceImages)
        picture->hide();
    // The window's own surface would be cleared here; nothing is ever drawn on it outside its controls,
    // so there is nothing to erase and no repaint of the whole window to pay for.

    RandomSource &random = Platform::random();
    // The generator is reseeded from the clock on every draw, then yields one value.
    random.seedFromClock();
    const double r = random.next();
    // For example, r = 0.5 gives face 21, the reversed Kano: Image21 shows, the name box reads
    // "Kano" and the keyword box reads "Opening (Reversed)".
    pick = FaceTable::faceForValue(r);

    QString keyword;
    QString name;
    // A number outside 1 to 41 shows no picture and leaves both boxes empty rather than indexing
    // past the array.
    if (FaceTable::isValid(pick)) {
        const RuneFace &face = FaceTable::face(pick);
        m_faceImages[static_cast<std::size_t>(pick - 1)]->show();
        keyword = face.keywordText();
        name = face.runeName();
    }
    m_nameBox->setText(name);
    m_keywordBox->setText(keyword);
}

void RuneMain::openFace(FaceNumber number)
{
    // Each face has its own window kind, so the picture opens that face's reading.
    const QString kind = FaceTable::face(number).windowKind();
    Form *window = WindowRegistry::show(kind);
    // Only the reversed Kano's picture brings its minimized window back; the others leave it minimized.
    if (number == 21 && window && window->isMinimized())
        window->setWindowState(Qt::WindowNoState);
}
