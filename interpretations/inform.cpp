#include "interpretations/inform.h"

#include "app/windowkinds.h"
#include "common/windowregistry.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>

namespace {

// The whole window's top-left corner on the screen, in twips.
constexpr int openingLeft = 1365;
constexpr int openingTop = 1440;

struct LookupEntry {
    const char *name;   // as the list shows it
    const char *window; // the rune's upright window
};

// clang-format off
constexpr LookupEntry lookupTable[] = {
    {"Algiz",    "Algiz"},
    {"Ansuz",    "Ansuz"},
    {"Berkana",  "Berkana"},
    {"Dagaz",    "Dagaz"},
    {"Ehwaz",    "Ehwaz"},
    {"Eihwaz",   "Eihwaz"},
    {"Fehu",     "Fehu"},
    {"Gebo",     "Gebo"},
    {"Hagalaz",  "Hagalz"},
    {"Inguz",    "Inguz"},
    {"Isa",      "Isa"},
    {"Jera",     "Jera"},
    {"Kano",     "Kano"},
    {"Laguz",    "Laguz"},
    {"Mannaz",   "Mannaz"},
    {"Nauthiz",  "Nauthiz"},
    {"Odin",     "Odin"},
    {"Othila",   "Othila"},
    {"Perth",    "Perth"},
    {"Raido",    "Raido"},
    {"Sowelu",   "Sowelu"},
    {"Teiwaz",   "Teiwaz"},
    {"Thurisaz", "Thurisa"},
    {"Uruz",     "Uruz"},
    {"Wunjo",    "Wunjo"},
};
// clang-format on

} // namespace

WindowDesign Inform::design()
{
    WindowDesign s = WindowDesign::window(QStringLiteral("Inform"), QStringLiteral("View Rune Information"),
                                          4050, 1320, openingLeft, openingTop);

    const FontDesign font = msSansSerif(8.25, true);
    const QColor buttonFace = QGuiApplication::palette().color(QPalette::Button);
    s.controls = {
        ControlDesign::label(QStringLiteral("Label1"), {240, 120, 1215, 255}, QStringLiteral("Rune Name"))
            .withFont(font)
            .withColours(colours::yellow, colours::black),
        ControlDesign::comboBox(QStringLiteral("Combo1"), {120, 480, 2175, 315})
            .withFont(font)
            .withColours(colours::darkBlue, buttonFace),
        ControlDesign::button(QStringLiteral("Command1"), {2880, 840, 975, 375}, QStringLiteral("&Close")),
    };
    return s;
}

Inform::Inform()
    : Form(design())
{
    m_combo = control<QComboBox>(QStringLiteral("Combo1"));
    for (const LookupEntry &entry : lookupTable)
        m_combo->addItem(QString::fromLatin1(entry.name));
    m_combo->model()->sort(0);
    m_combo->setCurrentIndex(-1);

    connect(m_combo, &QComboBox::activated, this, &Inform::onActivated);
    connect(control<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { WindowRegistry::closeInstance(this); });
}

// The lookup window is the one window that does not centre itself: it stays at its designed place.
void Inform::load() {}

void Inform::terminate()
{
    // Closed by then; a lookup opened again meanwhile is another instance and stays.
    WindowRegistry::closeInstance(this);
}

// The name list reports only a choice from the list, never typed text.
void Inform::onActivated()
{
    // Every name is tested against the text as it reads now; at most one matches.
    for (const LookupEntry &entry : lookupTable) {
        if (m_combo->currentText() == QLatin1String(entry.name))
            WindowRegistry::show(QString::fromLatin1(entry.window));
    }
}

void registerLookupWindow()
{
    WindowRegistry::registerKind(QStringLiteral("Inform"), [] { return new Inform; });
}
