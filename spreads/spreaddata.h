#pragma once

#include "common/windowdesign.h"

#include <QString>

#include <vector>

// One place of a spread that takes a rune, with the Positions item that explains it.
struct SpreadPosition {
    const char *image; // the image control the face is laid into
    TwipsRect place;
    const char *menuItem;
    const char *menuCaption;
    const char *message; // exact text: a lone carriage return between lines, trailing blanks kept
    // The grey boxes that show the laid rune's name and keyword, where the spread has them.
    const char *nameBox = nullptr;
    const char *keywordBox = nullptr;

    QString imageName() const { return QString::fromLatin1(image); }
    QString menuItemName() const { return QString::fromLatin1(menuItem); }
    QString caption() const { return QString::fromLatin1(menuCaption); }
    QString messageText() const { return QString::fromLatin1(message); }
    // The message box is titled with the item's caption, its access-key marker taken out.
    QString title() const { return caption().remove(QLatin1Char('&')); }
};

// Everything that tells one spread window from another; SpreadWindow gives them all the same frame.
struct SpreadData {
    QString kind;
    QString caption;
    std::vector<SpreadPosition> positions; // in placing order, which is also the Positions menu's order
    std::vector<ControlDesign> labels;     // caption labels and grey boxes
    QString helpMenu;
    QString instructionsItem;
    QString aboutItem;
    QString helpKind; // what Instructions shows

    static SpreadData threeRuneSpread();
    static SpreadData runicCross();
    static SpreadData threeLifeSpread();
    static std::vector<SpreadData> all();
};
