// The sun icons of the interpretation windows and the sun and moon of the About window.

#include "assetgen.h"

#include <QPainterPathStroker>
#include <QtMath>

#include <algorithm>

#include <cmath>

namespace assetgen {

namespace {

// A disc with pointed rays, alternately long and short.
QPainterPath pointedSun(QPointF centre, qreal disc, int rays, qreal longTip, qreal shortTip, qreal halfAngle)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(centre, disc, disc);
    for (int i = 0; i < rays; ++i) {
        const qreal a = 2 * M_PI * i / rays - M_PI / 2;
        const qreal tip = (i % 2 == 0) ? longTip : shortTip;
        auto at = [&](qreal angle, qreal r) {
            return centre + QPointF(std::cos(angle), std::sin(angle)) * r;
        };
        QPolygonF ray;
        ray << at(a - halfAngle, disc - 1) << at(a, tip) << at(a + halfAngle, disc - 1) << centre;
        path.addPolygon(ray);
        path.closeSubpath();
    }
    return path;
}

QImage sunIcon(int size)
{
    QImage image = newIndexed(size, size, Clear, true);
    const qreal c = size / 2.0;
    const QPainterPath sun = size >= 32 ? pointedSun({c, c}, 7.2, 16, 15.6, 11.8, 0.26)
                                        : pointedSun({c, c}, 3.6, 8, 7.9, 7.9, 0.42);
    const Mask body = Mask::fromPath(size, size, sun);
    // A darker edge keeps the sun visible on pale window backgrounds.
    body.border().paint(image, Olive);
    body.paint(image, Yellow);
    if (size >= 32) {
        // A small highlight towards the light.
        QPainterPath glint;
        glint.addEllipse(QPointF(c - 2.5, c - 2.5), 2.2, 2.2);
        fillPath(image, glint, White);
    }
    return image;
}

// Wavy flames between two radii, wide at the root and pointed at the tip.
QPainterPath wavyRay(QPointF centre, qreal angle, qreal from, qreal to, qreal rootHalfWidth, qreal phase)
{
    const QPointF along(std::cos(angle), std::sin(angle));
    const QPointF across(-along.y(), along.x());
    constexpr int steps = 40;
    QPolygonF left, right;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal r = from + (to - from) * t;
        const qreal wave = 3.2 * std::sin(phase + t * 2.6 * M_PI) * std::min(1.0, t * 3);
        const qreal half = rootHalfWidth * (1 - t);
        const QPointF mid = centre + along * r + across * wave;
        left << mid + across * half;
        right.prepend(mid - across * half);
    }
    QPainterPath path;
    path.addPolygon(left + right);
    path.closeSubpath();
    return path;
}

QImage aboutSun()
{
    constexpr int w = 122, h = 118;
    QImage image = newIndexed(w, h, Black);
    const QPointF c(w / 2.0, h / 2.0);
    constexpr qreal radius = 33;
    constexpr int rays = 16;
    QPainterPath flames;
    flames.setFillRule(Qt::WindingFill);
    for (int i = 0; i < rays; ++i) {
        const qreal a = 2 * M_PI * i / rays - M_PI / 2;
        const bool longRay = i % 2 == 0;
        flames.addPath(wavyRay(c, a, radius - 4, longRay ? 57.5 : 48, longRay ? 6.5 : 5, longRay ? 0 : M_PI));
    }
    fillPath(image, flames, Red);

    QPainterPath disc;
    disc.addEllipse(c, radius, radius);
    const Mask discMask = Mask::fromPath(w, h, disc);
    discMask.border().paint(image, DarkRed);
    discMask.paint(image, Yellow);

    // The face: rosy cheeks, eyes with a glint, a broad smile.
    QPainterPath cheeks;
    cheeks.addEllipse(c + QPointF(-19, 9), 5, 3.6);
    cheeks.addEllipse(c + QPointF(19, 9), 5, 3.6);
    fillPath(image, cheeks, Red);
    for (int side : {-1, 1}) {
        QPainterPath eye;
        eye.addEllipse(c + QPointF(side * 11.5, -9), 4.2, 6.2);
        fillPath(image, eye, Black);
        QPainterPath glint;
        glint.addEllipse(c + QPointF(side * 11.5 - 1.5, -11.5), 1.6, 1.6);
        fillPath(image, glint, White);
        QPainterPath brow;
        brow.moveTo(c + QPointF(side * 6, -19));
        brow.quadTo(c + QPointF(side * 11.5, -23), c + QPointF(side * 17, -19));
        QPainterPathStroker browStroke;
        browStroke.setWidth(2.2);
        browStroke.setCapStyle(Qt::RoundCap);
        fillPath(image, browStroke.createStroke(brow), Olive);
    }
    QPainterPath smile;
    smile.moveTo(c + QPointF(-17, 5));
    smile.cubicTo(c + QPointF(-10, 20), c + QPointF(10, 20), c + QPointF(17, 5));
    QPainterPathStroker smileStroke;
    smileStroke.setWidth(3.2);
    smileStroke.setCapStyle(Qt::RoundCap);
    fillPath(image, smileStroke.createStroke(smile), DarkRed);
    return image;
}

// Ordered dithering between the greys of the palette gives the shading steps the
// palette lacks.
Colour greyLevel(qreal brightness, int x, int y)
{
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    static const Colour steps[] = {Black, Grey, Silver, White};
    static const qreal levels[] = {0.0, 128 / 255.0, 192 / 255.0, 1.0};
    brightness = std::clamp(brightness, 0.0, 1.0);
    int i = 0;
    while (i < 2 && brightness > levels[i + 1])
        ++i;
    const qreal f = (brightness - levels[i]) / (levels[i + 1] - levels[i]);
    return f > (bayer[y % 4][x % 4] + 0.5) / 16 ? steps[i + 1] : steps[i];
}

QImage aboutMoon()
{
    constexpr int w = 75, h = 79;
    QImage image = newIndexed(w, h, Black);
    const qreal cx = w / 2.0, cy = h / 2.0, radius = 35;
    // Dark seas on the face, as (x, y, radius, depth) in units of the moon's radius.
    struct Sea {
        qreal x, y, r, depth;
    };
    static const Sea seas[] = {{-0.30, -0.35, 0.30, 0.16}, {0.05, -0.45, 0.22, 0.14},
                               {-0.45, 0.15, 0.26, 0.15},  {0.15, -0.05, 0.28, 0.13},
                               {0.35, 0.40, 0.20, 0.12},   {-0.10, 0.45, 0.16, 0.10}};
    // Light from the left and a little from the front: the right side falls into shade.
    const qreal lx = -0.55, ly = -0.2, lz = 0.81;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const qreal nx = (x + 0.5 - cx) / radius, ny = (y + 0.5 - cy) / radius;
            const qreal rr = nx * nx + ny * ny;
            if (rr > 1)
                continue;
            const qreal nz = std::sqrt(1 - rr);
            qreal b = 0.3 + 0.72 * std::max(0.0, nx * lx + ny * ly + nz * lz);
            for (const Sea &s : seas) {
                const qreal d = std::hypot(nx - s.x, ny - s.y) / s.r;
                if (d < 1)
                    b -= s.depth * (1 - d * d);
            }
            // Keep the dark limb apart from the black sky.
            image.setPixel(x, y, uint(greyLevel(std::max(b, 0.4), x, y)));
        }
    return image;
}

} // namespace

bool writeSunIcons(const QDir &outDir)
{
    return savePicture(sunIcon(32), outDir, "icons/sun32.png") &&
           savePicture(sunIcon(16), outDir, "icons/sun16.png");
}

bool writeAboutPictures(const QDir &outDir)
{
    return savePicture(aboutSun(), outDir, "about/sun.png") &&
           savePicture(aboutMoon(), outDir, "about/moon.png");
}

} // namespace assetgen
