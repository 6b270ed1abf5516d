#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The 25 runes, 41 faces of the draw, in their fixed face order.

using FaceNumber = std::int16_t; // 1 to 41

enum class Orientation { Upright, Reversed };

using Rune = QString; // a rune is known by its name, exactly as the windows show it

struct RuneFace {
    FaceNumber number;
    const char *rune;
    Orientation orientation;
    const char *keyword;
    const char *window;

    QString runeName() const { return QString::fromLatin1(rune); }
    QString keywordText() const { return QString::fromLatin1(keyword); }
    QString windowKind() const { return QString::fromLatin1(window); }
    // The rune's name, followed by " (Reversed)" on a reversed face: its reading window's caption, and the
    // name by which assistive technology knows its picture.
    QString caption() const;
    QString picture() const; // resource path of the face's picture
    QString imageName() const { return QStringLiteral("Image%1").arg(number); }
};

class FaceTable {
public:
    static constexpr FaceNumber count = 41;

    static const std::array<RuneFace, count> &faces();
    // The entry of a face number, 1 to 41.
    static const RuneFace &face(FaceNumber number);
    // The other face of a two-face rune: the next for an upright face, the previous for a reversed one.
    static std::optional<FaceNumber> twin(FaceNumber number);
    // The rune's first face, which is its upright one.
    static std::optional<FaceNumber> uprightFaceOf(const Rune &rune);
    static bool isValid(int number) { return number >= 1 && number <= count; }
    // The face a generator value r, 0 <= r < 1, draws: the 41 faces share the range in equal parts.
    static FaceNumber faceForValue(double r);
};
