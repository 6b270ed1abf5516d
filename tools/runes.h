// The shapes of the Elder Futhark glyphs, shared by the face pictures, the icon and the title.
#pragma once

#include <QPainterPath>

namespace assetgen {

enum class Rune {
    Uruz,
    Othila,
    Ansuz,
    Gebo,
    Mannaz,
    Algiz,
    Eihwaz,
    Inguz,
    Nauthiz,
    Perth,
    Teiwaz,
    Kano,
    Jera,
    Wunjo,
    Fehu,
    Raido,
    Hagalaz,
    Laguz,
    Ehwaz,
    Berkana,
    Sowelu,
    Isa,
    Dagaz,
    Thurisaz
};

// Glyph units: y grows downwards, the origin is the middle of the glyph and full-height
// staves run from -GlyphReach to +GlyphReach.
constexpr qreal GlyphReach = 45;

// Symmetries the ideal shape has; rasterising may lose them by a pixel on edges that
// fall exactly on pixel centres, so the face pictures restore them explicitly.
struct GlyphSymmetry {
    bool leftRight;
    bool topBottom;
    bool halfTurn;
};

GlyphSymmetry runeSymmetry(Rune rune);

// The carved area of a glyph: its centre lines stroked with straight cuts and sharp
// corners, trimmed to the band between the staff ends.
QPainterPath runeArea(Rune rune, qreal strokeWidth);

} // namespace assetgen
