// The 41 rune stones of the casting table and the small rune stone of the program icon.

#include "assetgen.h"
#include "runes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr int FaceWidth = 113;
constexpr int FaceHeight = 161;
// The stone's box, inclusive pixel bounds.
constexpr int StoneLeft = 9, StoneTop = 9, StoneRight = 103, StoneBottom = 152;
constexpr qreal CornerRadius = 12;
// Width of the lit and shadowed rim inside the outline.
constexpr int RimWidth = 2;
constexpr qreal StrokeWidth = 7;

// The middle of the stone; a reversed glyph is the upright one turned about this point,
// which maps pixel (x, y) to (TurnX - x, TurnY - y).
constexpr int TurnX = StoneLeft + StoneRight;
constexpr int TurnY = StoneTop + StoneBottom;
constexpr qreal CentreX = (TurnX + 1) / 2.0;
constexpr qreal CentreY = (TurnY + 1) / 2.0;

struct Face {
    Rune rune;
    bool reversed;
};

// Faces 1 to 40 in the program's order; face 41 is the blank stone.
const Face faces[40] = {
    {Rune::Uruz, false},    {Rune::Uruz, true},     {Rune::Othila, false},   {Rune::Othila, true},
    {Rune::Ansuz, false},   {Rune::Ansuz, true},    {Rune::Gebo, false},     {Rune::Mannaz, false},
    {Rune::Mannaz, true},   {Rune::Algiz, false},   {Rune::Algiz, true},     {Rune::Eihwaz, false},
    {Rune::Inguz, false},   {Rune::Nauthiz, false}, {Rune::Nauthiz, true},   {Rune::Perth, false},
    {Rune::Perth, true},    {Rune::Teiwaz, false},  {Rune::Teiwaz, true},    {Rune::Kano, false},
    {Rune::Kano, true},     {Rune::Jera, false},    {Rune::Wunjo, false},    {Rune::Wunjo, true},
    {Rune::Fehu, false},    {Rune::Fehu, true},     {Rune::Raido, false},    {Rune::Raido, true},
    {Rune::Hagalaz, false}, {Rune::Laguz, false},   {Rune::Laguz, true},     {Rune::Ehwaz, false},
    {Rune::Ehwaz, true},    {Rune::Berkana, false}, {Rune::Berkana, true},   {Rune::Sowelu, false},
    {Rune::Isa, false},     {Rune::Dagaz, false},   {Rune::Thurisaz, false}, {Rune::Thurisaz, true},
};

bool insideStone(int x, int y)
{
    const qreal px = x + 0.5, py = y + 0.5;
    const qreal left = StoneLeft, top = StoneTop, right = StoneRight + 1, bottom = StoneBottom + 1;
    if (px < left || px > right || py < top || py > bottom)
        return false;
    const qreal cx = std::clamp(px, left + CornerRadius, right - CornerRadius);
    const qreal cy = std::clamp(py, top + CornerRadius, bottom - CornerRadius);
    return std::hypot(px - cx, py - cy) <= CornerRadius;
}

// The blank stone: grey, with a grey outline, a white rim where the light falls (top and
// left) and a black rim on the far sides, on a black field.
QImage bareStone()
{
    QImage image = newIndexed(FaceWidth, FaceHeight, Black);
    // Rings are peeled off four-connected, which keeps the rounded corners one pixel thin.
    std::vector<int> depth(std::size_t(FaceWidth * FaceHeight), -1);
    auto at = [&](int x, int y) -> int & { return depth[std::size_t(y * FaceWidth + x)]; };
    for (int y = 0; y < FaceHeight; ++y)
        for (int x = 0; x < FaceWidth; ++x)
            at(x, y) = insideStone(x, y) ? 1000 : -1;
    for (int ring = 0; ring <= RimWidth; ++ring)
        for (int y = 1; y < FaceHeight - 1; ++y)
            for (int x = 1; x < FaceWidth - 1; ++x) {
                if (at(x, y) < ring)
                    continue;
                const int nearest = std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)});
                if (nearest == ring - 1)
                    at(x, y) = ring;
            }
    for (int y = 0; y < FaceHeight; ++y)
        for (int x = 0; x < FaceWidth; ++x) {
            const int d = at(x, y);
            if (d < 0)
                continue;
            Colour c = Grey;
            if (d >= 1 && d <= RimWidth) {
                const int toTop = y - StoneTop, toLeft = x - StoneLeft;
                const int toBottom = StoneBottom - y, toRight = StoneRight - x;
                c = std::min(toTop, toLeft) <= std::min(toBottom, toRight) ? White : Black;
            }
            image.setPixel(x, y, uint(c));
        }
    return image;
}

Mask turned(const Mask &m, bool leftRight, bool topBottom)
{
    Mask out(m.width(), m.height());
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.at(x, y))
                out.set(leftRight ? TurnX - x : x, topBottom ? TurnY - y : y);
    return out;
}

Mask united(const Mask &a, const Mask &b)
{
    Mask out = a;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (b.at(x, y))
                out.set(x, y);
    return out;
}

// The carved strokes of an upright glyph, centred across the stone.
Mask glyphStrokes(Rune rune)
{
    QPainterPath area = runeArea(rune, StrokeWidth).translated(CentreX, CentreY);
    Mask m = Mask::fromPath(FaceWidth, FaceHeight, area);
    const GlyphSymmetry sym = runeSymmetry(rune);
    if (sym.leftRight)
        m = united(m, turned(m, true, false));
    if (sym.topBottom)
        m = united(m, turned(m, false, true));
    if (sym.halfTurn)
        m = united(m, turned(m, true, true));

    int first = FaceWidth, last = -1;
    for (int y = 0; y < FaceHeight; ++y)
        for (int x = 0; x < FaceWidth; ++x)
            if (m.at(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // Whole-pixel shift only, so the straight edges stay where they were drawn.
    const int shift = (TurnX - first - last) / 2;
    Mask out(FaceWidth, FaceHeight);
    for (int y = 0; y < FaceHeight; ++y)
        for (int x = 0; x < FaceWidth; ++x)
            if (m.at(x, y))
                out.set(x + shift, y);
    return out;
}

QImage facePicture(const Face &face)
{
    QImage image = bareStone();
    Mask strokes = glyphStrokes(face.rune);
    if (face.reversed)
        strokes = turned(strokes, true, true);
    strokes.border().paint(image, Blue);
    strokes.paint(image, Purple);
    return image;
}

} // namespace

bool writeFaces(const QDir &outDir)
{
    for (int i = 0; i < 41; ++i) {
        const QImage image = i < 40 ? facePicture(faces[i]) : bareStone();
        if (!savePicture(image, outDir, QString("faces/face%1.png").arg(i + 1, 2, 10, QChar('0'))))
            return false;
    }
    return true;
}

bool writeRuneIcon(const QDir &outDir)
{
    QImage image = newIndexed(32, 32, Clear, true);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(5, 1, 22, 30), 5, 5);
    const Mask body = Mask::fromPath(32, 32, outline);
    // Light from the upper left, as on the big stones; the black outline keeps the stone
    // readable on light and dark backgrounds alike.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!body.at(x, y))
                continue;
            Colour c = Grey;
            if (!body.at(x - 1, y) || !body.at(x + 1, y) || !body.at(x, y - 1) || !body.at(x, y + 1))
                c = Black;
            else if (!body.at(x - 2, y) || !body.at(x, y - 2))
                c = White;
            image.setPixel(x, y, uint(c));
        }
    // Algiz, placed pixel by pixel: at this size only even steps look clean.
    for (int y = 6; y <= 26; ++y) {
        image.setPixel(15, y, Purple);
        image.setPixel(16, y, Purple);
    }
    for (int k = 0; k <= 8; ++k) {
        const int y = 16 - k, dx = (k + 1) / 2;
        for (int x : {13 - dx, 14 - dx, 17 + dx, 18 + dx})
            image.setPixel(x, y, Purple);
    }
    return savePicture(image, outDir, "icons/rune32.png");
}

} // namespace assetgen
