// Shared helpers of the picture generator: the 16-colour palette, indexed canvases and
// a rasteriser that samples pixel centres, so edges come out crisp and the same on every run.
#pragma once

#include <QDir>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <vector>

namespace assetgen {

// Indices into the colour table of every 16-colour picture, in the classic VGA order.
enum Colour : uchar {
    Black,
    DarkRed,
    DarkGreen,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White,
    Clear // only present in pictures that ask for a transparent ground
};

// A 16-colour picture (17 entries with a transparent one) filled with one colour.
QImage newIndexed(int width, int height, Colour fill, bool withClear = false);

// Paints every pixel whose centre lies inside the path; no anti-aliasing.
void fillPath(QImage &image, const QPainterPath &path, Colour colour);

// A yes/no pixel map, used to build shapes before they are coloured.
class Mask {
public:
    Mask(int width, int height)
        : w(width)
        , h(height)
        , bits(std::size_t(width) * std::size_t(height), 0)
    {
    }
    static Mask fromPath(int width, int height, const QPainterPath &path);

    int width() const { return w; }
    int height() const { return h; }
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < w && y < h && bits[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    }
    void set(int x, int y, bool on = true)
    {
        if (x >= 0 && y >= 0 && x < w && y < h)
            bits[std::size_t(y) * std::size_t(w) + std::size_t(x)] = on ? 1 : 0;
    }
    // Pixels next to the shape (including diagonally) that are not part of it.
    Mask border() const;
    void paint(QImage &image, Colour colour) const;

private:
    int w;
    int h;
    std::vector<uchar> bits;
};

// Saves a picture as PNG below the output folder, creating subfolders; prints the failure.
bool savePicture(const QImage &image, const QDir &outDir, const QString &relativePath);

bool writeFaces(const QDir &outDir);
bool writeRuneIcon(const QDir &outDir);
bool writeSunIcons(const QDir &outDir);
bool writeAboutPictures(const QDir &outDir);
bool writeTitle(const QDir &outDir);

} // namespace assetgen
