#pragma once

#include "app/facetable.h"
#include "common/form.h"
#include "spreads/spreaddata.h"

#include <vector>

class ImageBox;
class QLabel;

// The frame the three spreads share: "&Begin" lays a rune into every position, a click on a laid rune
// opens its interpretation, the Positions menu explains each place, and "&Back" hands over to the main
// window, which also comes back however else the spread is closed.
class SpreadWindow : public Form {
    Q_OBJECT
public:
    explicit SpreadWindow(const SpreadData &data);
    static WindowDesign design(const SpreadData &data);

    void unload() override;

    // Lays a complete new spread: a newly drawn face in every position, no rune twice.
    void begin();

private:
    struct Place {
        SpreadPosition position;
        ImageBox *image = nullptr;
        QLabel *nameBox = nullptr;
        QLabel *keywordBox = nullptr;
        FaceNumber face = 0; // none laid yet
    };

    void openPosition(const Place &place);

    std::vector<Place> m_places; // in placing order
};
