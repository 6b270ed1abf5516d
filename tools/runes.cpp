/*
 * Builds the outline of each rune in glyph units. centreLines lays out a rune's strokes as open or
 * closed polylines and uses past to run slanted strokes on beyond the staff ends. runeArea strokes
 * those lines to the requested width with flat caps and miter joins, then cuts the result to the
 * band between -GlyphReach and +GlyphReach, so any stroke that reaches the top or bottom ends in a
 * level cut. runeSymmetry works apart from the drawing and reports which symmetries each shape
 * has.
 */
#include "runes.h"

#include <QPainterPathStroker>

#include <initializer_list>

namespace assetgen {

namespace {

constexpr qreal S = GlyphReach;

// Needs at least one point, since the first is dereferenced unchecked. Each call opens a new
// subpath, so separate calls in one path are stroked as separate lines that only overlap. With
// closed set, the last point joins back to the first, and the stroker draws a corner there instead
// of two caps.
void polyline(QPainterPath &path, std::initializer_list<QPointF> points, bool closed = false)
{
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
    if (closed)
        path.closeSubpath();
}

// A point on the ray from `from` through `through`, well beyond the staff ends, so the
// trim leaves a level cut where the stroke meets the top or bottom line.
QPointF past(QPointF from, QPointF through)
{
    const QPointF d = through - from;
    // t is chosen so the result lands at y = S + 10 = 55 when heading down and at -55 when heading
    // up, beyond the band; the two points need different heights, or d.y() is zero. For Othila,
    // from (17, -12) through (0, 15) gives d = (-17, 27), t = 67/27 and about (-25.2, 55).
    const qreal t = (S + 10 - (d.y() > 0 ? from.y() : -from.y())) / std::abs(d.y());
    return from + d * t;
}

// Gives untrimmed centre lines. A vertical staff can end exactly at ±S because its flat cap is
// already level; a slanted stroke that reaches the top or bottom goes through past instead.
QPainterPath centreLines(Rune rune)
{
    QPainterPath p;
    switch (rune) {
    case Rune::Uruz:
        polyline(p, {{-19, S}, {-19, -S}, {19, -17}, {19, S}});
        break;
    case Rune::Othila: {
        // A diamond whose lower sides run on past the bottom corner as the legs.
        const QPointF top(0, -39), left(-17, -12), right(17, -12), bottom(0, 15);
        polyline(p, {past(right, bottom), right, top, left, past(left, bottom)});
        break;
    }
    case Rune::Ansuz:
        polyline(p, {{-15, S}, {-15, -S}, {15, -15}});
        polyline(p, {{-15, -19}, {15, 11}});
        break;
    case Rune::Gebo:
        // Both ends of each diagonal are extended: (24, S) to (-24, -S) becomes about (-29.3, -55)
        // to (29.3, 55).
        polyline(p, {past({24, S}, {-24, -S}), past({-24, -S}, {24, S})});
        polyline(p, {past({-24, S}, {24, -S}), past({24, -S}, {-24, S})});
        break;
    case Rune::Mannaz:
        polyline(p, {{-21, S}, {-21, -S}, {21, -5}});
        polyline(p, {{21, S}, {21, -S}, {-21, -5}});
        break;
    case Rune::Algiz:
        polyline(p, {{0, -S}, {0, S}});
        polyline(p, {past({0, -2}, {-22, -S}), {0, -2}, past({0, -2}, {22, -S})});
        break;
    case Rune::Eihwaz:
        polyline(p, {{19, -26}, {0, -S}, {0, S}, {-19, 26}});
        break;
    case Rune::Inguz:
        polyline(p, {{0, -35}, {22, 0}, {0, 35}, {-22, 0}}, true);
        break;
    case Rune::Nauthiz:
        // The bar crosses above the middle, as carved, which also keeps the reversed
        // stone from looking like the upright one.
        polyline(p, {{0, -S}, {0, S}});
        polyline(p, {{-18, -30}, {18, -4}});
        break;
    case Rune::Perth:
        polyline(
            p, {past({0, -22}, {15, -37}), {0, -22}, {-17, -S}, {-17, S}, {0, 22}, past({0, 22}, {15, 37})});
        break;
    case Rune::Teiwaz:
        polyline(p, {{0, -40}, {0, S}});
        polyline(p, {{-22, -18}, {0, -40}, {22, -18}});
        break;
    case Rune::Kano:
        polyline(p, {{19, -36}, {-19, 0}, {19, 36}});
        break;
    case Rune::Jera:
        polyline(p, {{5, -42}, {-22, -13}, {5, 16}});
        polyline(p, {{-5, -16}, {22, 13}, {-5, 42}});
        break;
    case Rune::Wunjo:
        polyline(p, {{-14, S}, {-14, -S}, {14, -25}, {-14, -5}});
        break;
    case Rune::Fehu:
        polyline(p, {{-15, S}, {-15, -S}});
        polyline(p, {{-15, -20}, past({-15, -20}, {15, -S})});
        polyline(p, {{-15, 6}, {15, -19}});
        break;
    case Rune::Raido:
        // The bowl is a closed triangle so its lower corner stays within the staff.
        polyline(p, {{-16, -S}, {-16, S}});
        polyline(p, {{-16, -S}, {14, -24}, {-16, -3}}, true);
        polyline(p, {{-16, -3}, past({-16, -3}, {16, S})});
        break;
    case Rune::Hagalaz:
        polyline(p, {{-20, -S}, {-20, S}});
        polyline(p, {{20, -S}, {20, S}});
        polyline(p, {{-20, -14}, {20, 14}});
        break;
    case Rune::Laguz:
        polyline(p, {{-12, S}, {-12, -S}, {14, -19}});
        break;
    case Rune::Ehwaz:
        polyline(p, {{-21, S}, {-21, -S}, {0, -21}, {21, -S}, {21, S}});
        break;
    case Rune::Berkana:
        polyline(p, {{-15, -S}, {14, -22.5}, {-15, 0}}, true);
        polyline(p, {{-15, 0}, {14, 22.5}, {-15, S}}, true);
        break;
    case Rune::Sowelu:
        polyline(p, {{-13, -S}, {-13, 9}, {13, -9}, {13, S}});
        break;
    case Rune::Isa:
        polyline(p, {{0, -S}, {0, S}});
        break;
    case Rune::Dagaz:
        // Closing adds the left staff from (-22, S) back up to (-22, -S), so both diagonals and
        // both staves form one outline with mitred corners.
        polyline(p, {{-22, -S}, {22, S}, {22, -S}, {-22, S}}, true);
        break;
    case Rune::Thurisaz:
        polyline(p, {{-12, -S}, {-12, S}});
        polyline(p, {{-12, -24}, {13, 0}, {-12, 24}});
        break;
    }
    return p;
}

} // namespace

GlyphSymmetry runeSymmetry(Rune rune)
{
    // Fields are leftRight, topBottom, halfTurn in that order. The first group has all three,
    // Hagalaz to Sowelu only the half turn, Mannaz to Othila only leftRight, Perth to Thurisaz
    // only topBottom, and the remaining runes none.
    switch (rune) {
    case Rune::Isa:
    case Rune::Gebo:
    case Rune::Inguz:
    case Rune::Dagaz:
        return {true, true, true};
    case Rune::Hagalaz:
    case Rune::Eihwaz:
    case Rune::Jera:
    case Rune::Sowelu:
        return {false, false, true};
    case Rune::Mannaz:
    case Rune::Ehwaz:
    case Rune::Algiz:
    case Rune::Teiwaz:
    case Rune::Othila:
        return {true, false, false};
    case Rune::Perth:
    case Rune::Berkana:
    case Rune::Kano:
    case Rune::Thurisaz:
        return {false, true, false};
    default:
        return {false, false, false};
    }
}

QPainterPath runeArea(Rune rune, qreal strokeWidth)
{
    QPainterPathStroker stroker;
    stroker.setWidth(strokeWidth);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(4);
    QPainterPath band;
    // The band spans x from -90 to 90, far wider than any glyph, so only its edges at ±S cut
    // anything.
    band.addRect(QRectF(-2 * S, -S, 4 * S, 2 * S));
    // Stroking comes before the intersection, so the cut crosses the whole widened stroke and the
    // ends that past ran out to ±55 lose their slanted caps.
    return stroker.createStroke(centreLines(rune)).intersected(band);
}

} // namespace assetgen
