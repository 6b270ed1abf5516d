#pragma once

#include "app/facetable.h"
#include "common/form.h"

#include <array>

class ImageBox;
class QLabel;

// The main window: the one-rune draw and the menus that lead everywhere else.
class RuneMain : public Form {
    Q_OBJECT
public:
    RuneMain();
    static WindowDesign design();

    void unload() override;

    // The face number of the last draw; only the draw writes and reads it.
    FaceNumber pick = 0;

    void pickRune();

private:
    void openFace(FaceNumber number);
    void showInPlace(const QString &kind);

    std::array<ImageBox *, FaceTable::count> m_faceImages{};
    QLabel *m_nameBox = nullptr;
    QLabel *m_keywordBox = nullptr;
};
