#pragma once

#include <QtGlobal>

// Places and sizes are kept in twips, as the layouts are drawn in them; only placing a widget converts.
namespace twips {

constexpr int perPixel = 15;

inline int toPixels(double value) { return qRound(value / perPixel); }
constexpr int fromPixels(int pixels) { return pixels * perPixel; }

} // namespace twips

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
