// The title picture shown while the program starts: rune stones under a night sky.

#include "assetgen.h"
#include "runes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

constexpr int Width = 500;
constexpr int Height = 400;

// A fixed pseudo-random sequence, so the stars stay where they are from run to run.
class Scatter {
public:
    // Steps a 64-bit linear congruential generator whose multiplication wraps modulo 2^64, then
    // scales the top 53 bits by 2^-53, so each result lies in [0, 1).
    qreal next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return qreal(state >> 11) / qreal(1ULL << 53);
    }

private:
    // A fixed seed: drawSky builds a fresh Scatter, so the sequence restarts identically on every
    // call.
    std::uint64_t state = 0x4b657374ULL;
};

void drawSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0.0, QColor(5, 6, 24));
    sky.setColorAt(0.45, QColor(22, 18, 58));
    sky.setColorAt(0.72, QColor(58, 34, 88));
    sky.setColorAt(0.80, QColor(92, 52, 98));
    sky.setColorAt(1.0, QColor(40, 22, 50));
    p.fillRect(QRect(0, 0, Width, Height), sky);

    Scatter scatter;
    p.setPen(Qt::NoPen);
    // Each star takes four numbers in a fixed order (x, y, brightness, tint); adding or reordering
    // a draw moves every star after it.
    for (int i = 0; i < 260; ++i) {
        const qreal x = scatter.next() * Width;
        // Raising to 1.4 crowds stars towards the top while y stays within 0 to 320; for example
        // 0.5 gives 0.5^1.4 ≈ 0.38, so y ≈ 121.
        const qreal y = std::pow(scatter.next(), 1.4) * 320;
        const qreal bright = scatter.next();
        const qreal tint = scatter.next();
        // Stars fade with depth: brightness 1 gives alpha 255 at y = 0 but 90 + 165 × 0.238 ≈ 129
        // at y = 320, and since the factor never exceeds 1 alpha stays between 90 and 255.
        const int alpha = int(90 + 165 * bright * (1 - y / 420));
        const QColor colour = tint < 0.2   ? QColor(255, 230, 200, alpha)
                              : tint < 0.4 ? QColor(200, 215, 255, alpha)
                                           : QColor(245, 245, 255, alpha);
        // About 7% of stars get the largest radius, and the twinkle test below takes roughly half
        // of those.
        const qreal r = bright > 0.93 ? 1.6 : bright > 0.7 ? 1.0 : 0.6;
        p.setBrush(colour);
        p.drawEllipse(QPointF(x, y), r, r);
        if (bright > 0.965) {
            // The brightest stars twinkle with a thin cross.
            QColor ray = colour;
            ray.setAlpha(alpha / 2);
            p.setBrush(ray);
            p.drawRect(QRectF(x - 5, y - 0.4, 10, 0.8));
            p.drawRect(QRectF(x - 0.4, y - 5, 0.8, 10));
        }
    }
}

void drawMoon(QPainter &p)
{
    const QPointF c(418, 72);
    QRadialGradient halo(c, 70);
    halo.setColorAt(0.0, QColor(230, 220, 255, 90));
    halo.setColorAt(0.35, QColor(170, 150, 230, 40));
    halo.setColorAt(1.0, QColor(120, 100, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, 70, 70);

    // The crescent is a disc of radius 26 minus a disc of radius 24 shifted 11 right and 7 up,
    // leaving the lit rim on the left and lower side, shaded from a point up and to the left.
    QPainterPath full;
    full.addEllipse(c, 26, 26);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(11, -7), 24, 24);
    QRadialGradient face(c + QPointF(-10, -6), 34);
    face.setColorAt(0.0, QColor(255, 252, 235));
    face.setColorAt(1.0, QColor(214, 204, 170));
    p.setBrush(face);
    p.drawPath(full.subtracted(bite));
}

// Painted back to front: the far hills, then the nearer ground over their foot, then the cloth
// over both.
void drawGround(QPainter &p)
{
    QPainterPath far;
    far.moveTo(0, 300);
    far.cubicTo(70, 270, 140, 285, 200, 292);
    far.cubicTo(270, 300, 330, 262, 400, 276);
    far.cubicTo(440, 284, 475, 274, 500, 268);
    far.lineTo(500, 400);
    far.lineTo(0, 400);
    far.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 22, 44));
    p.drawPath(far);

    QPainterPath near;
    near.moveTo(0, 318);
    near.cubicTo(120, 300, 380, 300, 500, 316);
    near.lineTo(500, 400);
    near.lineTo(0, 400);
    near.closeSubpath();
    QLinearGradient soil(0, 300, 0, 400);
    soil.setColorAt(0.0, QColor(26, 20, 34));
    soil.setColorAt(1.0, QColor(8, 6, 12));
    p.setBrush(soil);
    p.drawPath(near);

    // The casting cloth the stones lie on.
    QRadialGradient cloth(QPointF(250, 352), 190);
    cloth.setColorAt(0.0, QColor(96, 18, 36));
    cloth.setColorAt(0.8, QColor(58, 10, 26));
    cloth.setColorAt(1.0, QColor(40, 8, 20));
    // The save and restore keep the squashing transform away from the stones; with y scaled by
    // 0.25 the 215 by 185 ellipse becomes 215 by about 46 around (250, 354), and the 5-pixel
    // border thins at top and bottom to about 1.25.
    p.save();
    p.translate(250, 354);
    p.scale(1, 0.25);
    p.setBrush(cloth);
    p.setPen(QPen(QColor(170, 130, 60), 5));
    p.drawEllipse(QPointF(0, 0), 215, 185);
    p.restore();
}

void drawStone(QPainter &p, QPointF centre, qreal angle, Rune rune)
{
    p.save();
    p.translate(centre);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    // The shadow is drawn before the rotation, so it stays level on the cloth at any tilt.
    p.drawEllipse(QPointF(4, 28), 30, 9);
    p.rotate(angle);

    const QRectF box(-23, -31, 46, 62);
    // The stone's thickness shows below its face.
    p.setBrush(QColor(58, 56, 66));
    p.setPen(QPen(QColor(30, 28, 36), 1.5));
    // The same box shifted 5 down is drawn first, so the face covers all but its lower edge.
    p.drawRoundedRect(box.translated(0, 5), 11, 11);
    QRadialGradient body(QPointF(-10, -14), 60);
    body.setColorAt(0.0, QColor(196, 196, 202));
    body.setColorAt(0.6, QColor(140, 140, 148));
    body.setColorAt(1.0, QColor(92, 92, 102));
    p.setBrush(body);
    p.setPen(QPen(QColor(50, 48, 58), 1.5));
    p.drawRoundedRect(box, 11, 11);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(2, 2, -2, -2), 9, 9);

    const qreal scale = 0.4;
    // Width 8 in glyph units scaled by 0.4 gives a 3.2-pixel stroke and a glyph 36 pixels tall,
    // inside the 62-pixel face.
    const QPainterPath glyph = QTransform::fromScale(scale, scale).map(runeArea(rune, 8));
    // A cut stroke: dark in the far edge, light on the near one, purple within.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    // Once the purple fill covers their overlap, only the edges of these two offset copies stay
    // visible.
    p.drawPath(glyph.translated(0.9, 0.9));
    p.setBrush(QColor(40, 0, 50));
    p.drawPath(glyph.translated(-0.7, -0.7));
    p.setBrush(QColor(136, 28, 150));
    p.drawPath(glyph);
    p.restore();
}

QPainterPath centredText(const QString &text, const QFont &font, QPointF centre)
{
    QPainterPath path;
    // addText puts the baseline at y = 0, so centring on the outline's bounding box centres the
    // visible letters, not the font's line box.
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    return path.translated(centre - box.center());
}

void drawTitle(QPainter &p)
{
    QFont font("Liberation Serif");
    font.setPixelSize(96);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QPainterPath name = centredText("Kestavin", font, QPointF(250, 150));

    // A soft violet glow behind the letters.
    p.setBrush(Qt::NoBrush);
    // Thirteen passes, width 28 down to 4, each at alpha 9: pixels close to the outline lie under
    // every pass and glow most, those 14 pixels out under only one.
    for (int width = 28; width >= 4; width -= 2) {
        p.setPen(QPen(QColor(160, 120, 255, 9), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(name);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(name.translated(3, 4));

    const QRectF box = name.boundingRect();
    // The gradient spans the letters' own bounding box, so its stops follow their height wherever
    // the text lands.
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0.0, QColor(255, 244, 190));
    gold.setColorAt(0.45, QColor(240, 196, 92));
    gold.setColorAt(0.55, QColor(214, 150, 50));
    gold.setColorAt(1.0, QColor(250, 214, 120));
    p.setPen(QPen(QColor(60, 30, 10), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(name);

    QFont small("Liberation Serif");
    small.setPixelSize(27);
    small.setItalic(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QPainterPath subtitle = centredText("Rune Casting", small, QPointF(250, 222));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawPath(subtitle.translated(1.5, 2));
    p.setBrush(QColor(222, 208, 255));
    p.drawPath(subtitle);

    // Thin rules with a diamond at the outer end, either side of the subtitle.
    const QRectF sub = subtitle.boundingRect();
    for (int side : {-1, 1}) {
        // Each rule starts 14 pixels clear of the subtitle's ink and runs 70 pixels outwards, to
        // the left for side -1, fading from alpha 220 at the inner end to 40 at the outer.
        const qreal inner = side < 0 ? sub.left() - 14 : sub.right() + 14;
        const qreal outer = inner + side * 70;
        QLinearGradient fade(inner, 0, outer, 0);
        fade.setColorAt(0.0, QColor(222, 200, 140, 220));
        fade.setColorAt(1.0, QColor(222, 200, 140, 40));
        p.setPen(QPen(QBrush(fade), 1.4));
        p.drawLine(QPointF(inner, 224), QPointF(outer, 224));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 206, 130));
        QPolygonF diamond;
        diamond << QPointF(inner, 219.5) << QPointF(inner + side * 4.5, 224) << QPointF(inner, 228.5)
                << QPointF(inner - side * 4.5, 224);
        p.drawPolygon(diamond);
    }
}

} // namespace

bool writeTitle(const QDir &outDir)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Painter's order, back to front: sky, moon, ground and cloth, stones, then the title over
    // everything.
    drawSky(p);
    drawMoon(p);
    drawGround(p);
    // Stones sit about 70 pixels apart with alternating heights and tilts, all within the cloth's
    // span from x = 35 to 465.
    drawStone(p, {112, 338}, -14, Rune::Ansuz);
    drawStone(p, {180, 352}, 8, Rune::Algiz);
    drawStone(p, {252, 340}, -3, Rune::Othila);
    drawStone(p, {322, 354}, 11, Rune::Berkana);
    drawStone(p, {390, 338}, -7, Rune::Wunjo);
    drawTitle(p);
    // The painter must end before the image is converted and saved; the RGB888 copy drops the
    // unused fourth byte of each RGB32 pixel.
    p.end();
    return savePicture(image.convertToFormat(QImage::Format_RGB888), outDir, "title.png");
}

} // namespace assetgen
