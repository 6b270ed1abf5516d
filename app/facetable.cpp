/*
 * Holds the fixed table of all 41 faces (rune name, orientation, keyword and window kind) and
 * answers lookups on it. Face n is stored at index n minus one, so lookups index directly. Every
 * two-face rune has its upright row just before its reversed one, which twin() and uprightFaceOf()
 * both rely on. RuneFace turns its row into captions, picture paths and widget names.
 */
#include "app/facetable.h"

#include <cmath>

namespace {

// Short aliases keep each table row on one line.
constexpr Orientation U = Orientation::Upright;
constexpr Orientation R = Orientation::Reversed;

// clang-format off
constexpr std::array<RuneFace, FaceTable::count> table{{
    { 1, "Uruz",     U, "Strength",               "Uruz"},
    { 2, "Uruz",     R, "Strength (Reversed)",    "UruzRev"},
    { 3, "Othila",   U, "Separation",             "Othila"},
    { 4, "Othila",   R, "Separation (Reversed)",  "OthilRev"},
    { 5, "Ansuz",    U, "Signals",                "Ansuz"},
    { 6, "Ansuz",    R, "Signals (Reversed)",     "AnsuzRev"},
    { 7, "Gebo",     U, "Partnership",            "Gebo"},
    { 8, "Mannaz",   U, "The Self",               "Mannaz"},
    { 9, "Mannaz",   R, "The Self (Reversed)",    "ManazRev"},
    {10, "Algiz",    U, "Protection",             "Algiz"},
    {11, "Algiz",    R, "Protection (Reversed)",  "AlgizRev"},
    {12, "Eihwaz",   U, "Defense",                "Eihwaz"},
    {13, "Inguz",    U, "Fertility",              "Inguz"},
    {14, "Nauthiz",  U, "Constraint",             "Nauthiz"},
    {15, "Nauthiz",  R, "Constraint (Reversed)",  "NauthRev"},
    {16, "Perth",    U, "Initiation",             "Perth"},
    {17, "Perth",    R, "Initiation (Reversed)",  "PerthRev"},
    {18, "Teiwaz",   U, "Warrior",                "Teiwaz"},
    {19, "Teiwaz",   R, "Warrior (Reversed)",     "TeiwaRev"},
    {20, "Kano",     U, "Opening",                "Kano"},
    {21, "Kano",     R, "Opening (Reversed)",     "KanoRev"},
    {22, "Jera",     U, "Harvest",                "Jera"},
    {23, "Wunjo",    U, "Joy",                    "Wunjo"},
    {24, "Wunjo",    R, "Joy (Reversed)",         "WunjoRev"},
    {25, "Fehu",     U, "Possessions",            "Fehu"},
    {26, "Fehu",     R, "Possessions (Reversed)", "FehuRev"},
    {27, "Raido",    U, "Journey",                "Raido"},
    {28, "Raido",    R, "Journey (Reversed)",     "RaidoRev"},
    {29, "Hagalaz",  U, "Disruption",             "Hagalz"},
    {30, "Laguz",    U, "Flow",                   "Laguz"},
    {31, "Laguz",    R, "Flow (Reversed)",        "LaguzRev"},
    {32, "Ehwaz",    U, "Movement",               "Ehwaz"},
    {33, "Ehwaz",    R, "Movement (Reversed)",    "EhwazRev"},
    {34, "Berkana",  U, "Growth",                 "Berkana"},
    {35, "Berkana",  R, "Growth (Reversed)",      "BerkRev"},
    {36, "Sowelu",   U, "Wholeness",              "Sowelu"},
    {37, "Isa",      U, "Standstill",             "Isa"},
    {38, "Dagaz",    U, "Breakthrough",           "Dagaz"},
    {39, "Thurisaz", U, "Gateway",                "Thurisa"},
    {40, "Thurisaz", R, "Gateway (Reversed)",     "ThurRev"},
    {41, "Odin",     U, "The Unknowable",         "Odin"},
}};
// clang-format on

} // namespace

QString RuneFace::picture() const
{
    // The number is padded to two decimal digits, so face 5 gives face05.png and face 41 gives
    // face41.png.
    return QStringLiteral(":/faces/face%1.png").arg(number, 2, 10, QLatin1Char('0'));
}

QString RuneFace::caption() const
{
    // Face 2 gives "Uruz (Reversed)"; face 7 gives plain "Gebo".
    return orientation == Orientation::Reversed ? runeName() + QStringLiteral(" (Reversed)") : runeName();
}

const std::array<RuneFace, FaceTable::count> &FaceTable::faces() { return table; }

// Scales r by 41 and floors it: r = 0 gives face 1, r = 0.5 gives floor(20.5) + 1 = 21, and r =
// 0.999 gives floor(40.959) + 1 = 41. A value outside 0 <= r < 1 yields a number outside 1 to 41,
// which callers check with isValid.
FaceNumber FaceTable::faceForValue(double r) { return static_cast<FaceNumber>(std::floor(count * r) + 1); }

const RuneFace &FaceTable::face(FaceNumber number)
{
    // Q_ASSERT checks only in debug builds, so callers must keep the number within 1 to 41
    // themselves.
    Q_ASSERT(isValid(number));
    return table[static_cast<std::size_t>(number - 1)];
}

std::optional<FaceNumber> FaceTable::twin(FaceNumber number)
{
    const RuneFace &f = face(number);
    // Because of the row order, only the table neighbour can be the twin.
    const int other = f.orientation == Orientation::Upright ? number + 1 : number - 1;
    // isValid runs first, so face() is never asked for 0 or 42. Face 1 (Uruz) pairs with 2, but
    // face 7 (Gebo) looks at 8, which is Mannaz, and gets no twin; face 41 looks at 42 and gets
    // none.
    if (isValid(other) && QLatin1String(face(static_cast<FaceNumber>(other)).rune) == QLatin1String(f.rune))
        return static_cast<FaceNumber>(other);
    return std::nullopt;
}

std::optional<FaceNumber> FaceTable::uprightFaceOf(const Rune &rune)
{
    // The first exact, case-sensitive name match is the upright row, since upright rows come
    // before reversed ones.
    for (const RuneFace &f : table) {
        if (rune == QLatin1String(f.rune))
            return f.number;
    }
    return std::nullopt;
}
