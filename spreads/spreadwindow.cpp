/*
 * Runs a spread window. design turns a SpreadData into Begin and Back buttons, the labels, one
 * stretched image per position, a Positions menu and a Help menu. The constructor pairs each
 * position with its image and optional name and keyword boxes in m_places, then wires clicks and
 * menu items to them. Begin draws one face per place with no rune repeated and lays them all;
 * clicking a laid image opens that face's interpretation window.
 */
#include "spreads/spreadwindow.h"

#include "common/imagebox.h"
#include "common/platform.h"
#include "common/windowregistry.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {

const QString mainKind = QStringLiteral("RuneMain");

// One face of the 41, each as likely, drawn the way the one-rune draw draws it.
FaceNumber drawFace()
{
    RandomSource &random = Platform::random();
    // Reseeded from the clock before each value is taken.
    random.seedFromClock();
    return FaceTable::faceForValue(random.next());
}

QString aboutText()
{
    const auto blanks = [](int count) { return QString(count, QLatin1Char(' ')); };
    // Fourteen blanks, the name, four blanks, the version and seven blanks: 14 + 8 + 4 + 11 + 7 =
    // 44 characters.
    return blanks(14) + QStringLiteral("Kestavin") + blanks(4) + QStringLiteral("Version 2.0") + blanks(7);
}

} // namespace

WindowDesign SpreadWindow::design(const SpreadData &data)
{
    WindowDesign s = WindowDesign::window(data.kind, data.caption, 9135, 5805, 225, 825);

    s.controls = {
        ControlDesign::button(QStringLiteral("Command1"), {240, 5160, 1215, 495}, QStringLiteral("&Begin")),
        ControlDesign::button(QStringLiteral("Command2"), {7680, 5160, 1215, 495}, QStringLiteral("&Back")),
    };
    // Labels follow the buttons, and the images follow the labels in placing order.
    s.controls.insert(s.controls.end(), data.labels.begin(), data.labels.end());

    MenuDesign positions{QStringLiteral("mnuPosition"), QStringLiteral("&Positions"), {}};
    for (const SpreadPosition &position : data.positions) {
        s.controls.push_back(ControlDesign::image(position.imageName(), position.place).stretched());
        // Items follow the positions, so the menu lists them in placing order.
        positions.items.push_back({position.menuItemName(), position.caption()});
    }
    s.menus = {
        positions,
        {data.helpMenu,
         QStringLiteral("&Help"),
         {{data.instructionsItem, QStringLiteral("&Instructions")},
          {data.aboutItem, QStringLiteral("&About")}}},
    };
    return s;
}

SpreadWindow::SpreadWindow(const SpreadData &data)
    : Form(design(data))
{
    // Exactly one Place per position, in the same order.
    m_places.reserve(data.positions.size());
    for (const SpreadPosition &position : data.positions) {
        Place place{position, image(position.imageName())};
        if (position.nameBox)
            place.nameBox = control<QLabel>(QString::fromLatin1(position.nameBox));
        if (position.keywordBox)
            place.keywordBox = control<QLabel>(QString::fromLatin1(position.keywordBox));
        m_places.push_back(place);
    }
    // The places are all in the vector now, so their addresses hold for the window's life.
    for (const Place &place : m_places) {
        // The lambda holds a reference into m_places and reads the place's face when clicked, so
        // it opens whatever face Begin laid last.
        connect(place.image, &ImageBox::clicked, this, [this, &place] { openPosition(place); });
        connect(menuItem(place.position.menuItemName()), &QAction::triggered, this,
                [&place] { Platform::showMessage(place.position.title(), place.position.messageText()); });
    }

    // Finds the button by name and connects its clicked signal to handler with this window as
    // context.
    const auto onClick = [this](const char *button, auto handler) {
        connect(control<QPushButton>(QString::fromLatin1(button)), &QPushButton::clicked, this, handler);
    };
    onClick("Command1", [this] { begin(); });
    onClick("Command2", [kind = data.kind] {
        // Closing brings the main window back (its Unload); showing it again then only makes it active.
        WindowRegistry::close(kind);
        WindowRegistry::show(mainKind);
    });
    connect(menuItem(data.instructionsItem), &QAction::triggered, this,
            [helpKind = data.helpKind] { WindowRegistry::show(helpKind); });
    connect(menuItem(data.aboutItem), &QAction::triggered, this,
            [] { Platform::showMessage(QStringLiteral("About Kestavin"), aboutText()); });
}

// Runs whenever the registry closes this window, before the instance is released, so the main
// window comes back.
void SpreadWindow::unload() { WindowRegistry::show(mainKind); }

void SpreadWindow::begin()
{
    // A rune set holds each stone once, so a rune already laid is put back and drawn again. The whole
    // spread is drawn before any of it is shown: the runes appear together.
    std::vector<FaceNumber> faces;
    QStringList runes;
    // Example with three places: if the first two draws give faces of runes A and B, a third draw
    // of either rune's other face is drawn again, because the test compares rune names, not face
    // numbers.
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        FaceNumber face = drawFace();
        while (runes.contains(FaceTable::face(face).runeName()))
            face = drawFace();
        faces.push_back(face);
        runes << FaceTable::face(face).runeName();
    }

    for (std::size_t i = 0; i < m_places.size(); ++i) {
        Place &place = m_places[i];
        const RuneFace &face = FaceTable::face(faces[i]);
        // openPosition opens the face stored here.
        place.face = face.number;
        place.image->setPicture(face.picture(), face.caption());
        if (place.nameBox)
            place.nameBox->setText(face.runeName());
        if (place.keywordBox)
            place.keywordBox->setText(face.keywordText());
    }
}

void SpreadWindow::openPosition(const Place &place)
{
    // Nothing opens while the place holds no valid face.
    if (FaceTable::isValid(place.face))
        WindowRegistry::show(FaceTable::face(place.face).windowKind());
}
