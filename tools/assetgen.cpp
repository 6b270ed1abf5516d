// Draws every picture of the program into the folder given on the command line.
// The output is committed, so this only runs when a picture is to be redrawn.

#include "assetgen.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace assetgen {

// Entry i is the colour of Colour value i, so enum values can be used directly as pixel indices.
static const QRgb standardColours[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QImage newIndexed(int width, int height, Colour fill, bool withClear)
{
    QImage image(width, height, QImage::Format_Indexed8);
    // With withClear, a 17th, fully transparent entry lands at index 16, which is the Clear value.
    QList<QRgb> table(std::begin(standardColours), std::end(standardColours));
    if (withClear)
        table.append(qRgba(0, 0, 0, 0));
    image.setColorTable(table);
    // On an indexed image, fill takes a colour-table index, not an RGB value.
    image.fill(uint(fill));
    return image;
}

void fillPath(QImage &image, const QPainterPath &path, Colour colour)
{
    Mask::fromPath(image.width(), image.height(), path).paint(image, colour);
}

Mask Mask::fromPath(int width, int height, const QPainterPath &path)
{
    Mask mask(width, height);
    // The box is widened by a pixel on each side so that centres lost to rounding are still
    // tested, then clipped to the image.
    const QRect box = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(0, 0, width, height);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (path.contains(QPointF(x + 0.5, y + 0.5)))
                mask.set(x, y);
    return mask;
}

// Out-of-image neighbours read as unset through at(), so shapes at the edge need no special case.
Mask Mask::border() const
{
    Mask result(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (at(x, y))
                continue;
            bool touches = false;
            // The search stops at the first set neighbour among the eight.
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx)
                    touches = at(x + dx, y + dy);
            result.set(x, y, touches);
        }
    return result;
}

// Unset pixels leave the image untouched, so masks can be layered.
void Mask::paint(QImage &image, Colour colour) const
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y))
                image.setPixel(x, y, uint(colour));
}

bool savePicture(const QImage &image, const QDir &outDir, const QString &relativePath)
{
    const QString path = outDir.filePath(relativePath);
    // mkpath creates subfolders such as faces or icons before saving.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace assetgen

int main(int argc, char *argv[])
{
    // No window is ever shown; the offscreen platform keeps this usable on a build machine
    // without a display, while fonts still come from fontconfig.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // The argument count is checked after the application object exists, because QGuiApplication
    // removes its own options from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestavin_assetgen OUTPUT_FOLDER\n");
        // Exit code 2 means bad usage; 1 means a picture could not be written.
        return 2;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    using namespace assetgen;
    // With &&, the first writer that fails stops the remaining ones.
    const bool ok = writeFaces(outDir) && writeRuneIcon(outDir) && writeSunIcons(outDir) &&
                    writeAboutPictures(outDir) && writeTitle(outDir);
    return ok ? 0 : 1;
}
