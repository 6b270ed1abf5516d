#include "common/sharedpalette.h"

#include <algorithm>
#include <vector>

QPalette sharedPalette(const QPalette &palette)
{
    // The windows use a handful of colour sets; should there ever be many, the rest simply go unshared.
    constexpr std::size_t most = 32;
    static std::vector<QPalette> stored;
    QPalette shared = palette;
    const auto found = std::find(stored.begin(), stored.end(), palette);
    if (found != stored.end())
        shared = *found;
    else if (stored.size() < most)
        stored.push_back(palette);
    // Which colour group is current belongs to the control at hand, not to the stored palette.
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}
