// The 41 rune face pictures: one stone, lit the same on every face, carrying a glyph that
// turns by half a turn on the reversed faces.

#include <QImage>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

// The same 113×161 size the main window's image boxes use.
constexpr int pictureWidth = 113;
constexpr int pictureHeight = 161;
// The stone's box, inclusive.
constexpr int stoneLeft = 9, stoneTop = 9, stoneRight = 103, stoneBottom = 152;
// Along the box edges, this far from a corner the edges run straight.
constexpr int cornerAllowance = 16;
// Half a turn about the middle of the stone maps (x, y) to (turnX - x, turnY - y).
constexpr int turnX = stoneLeft + stoneRight;
// With the stone box 9..103 × 9..152, turnX is 112 and turnY is 161. The corner (9, 9) maps to
// (103, 152), and row 0 maps to row 161, which lies outside the picture.
constexpr int turnY = stoneTop + stoneBottom;
// The face with no glyph. face() requires it to have no purple or blue pixels.
constexpr int bareFace = 41;

const QRgb black = qRgb(0, 0, 0);
const QRgb grey = qRgb(128, 128, 128);
const QRgb white = qRgb(255, 255, 255);
const QRgb purple = qRgb(128, 0, 128);
const QRgb blue = qRgb(0, 0, 255);

// The only colours a face may use; face() rejects any pixel colour not in this list.
const QRgb standardColours[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// Pads the number to two digits, so 7 loads face07.png. Converting to ARGB32 makes pixel() give
// values that compare directly with the qRgb constants. A resource that fails to load gives a null
// image, which the size checks then reject.
QImage loadFace(int number)
{
    const QImage image(QStringLiteral(":/faces/face%1.png").arg(number, 2, 10, QLatin1Char('0')));
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString where(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

// Purple is the glyph's body and blue its border.
bool isGlyph(QRgb colour) { return colour == purple || colour == blue; }

// The glyph colour at a pixel, or 0 where there is no glyph or no pixel.
QRgb glyphAt(const QImage &image, int x, int y)
{
    // Points outside the picture count as no glyph. halfTurn relies on this when the turn maps a
    // pixel beyond the edge, such as row 0 to row 161.
    if (!image.rect().contains(x, y))
        return 0;
    const QRgb c = image.pixel(x, y);
    return isGlyph(c) ? c : 0;
}

// True when every pixel of the 3×3 block centred on (x, y) is a or b. Passing the same colour
// twice asks for that one colour.
bool neighbourhoodAll(const QImage &image, int x, int y, QRgb a, QRgb b)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb c = image.pixel(x + dx, y + dy);
            if (c != a && c != b)
                return false;
        }
    return true;
}

// Looks at the 3×3 block, the centre included, and skips neighbours outside the picture.
bool touches(const QImage &image, int x, int y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(x + dx, y + dy) && image.pixel(x + dx, y + dy) == colour)
                return true;
    return false;
}

// Crossing the stone from one side of its box to the other must meet: the grey outline,
// the rim facing the light, the grey face, the rim in shade, the grey outline again.
QString crossingProblem(const QImage &image, QPoint from, QPoint step, int count, QRgb litRim, QRgb shadedRim)
{
    // Run-length encodes the colours along the line: a stretch grey, white, white, grey becomes
    // (grey, 1), (white, 2), (grey, 1).
    QList<QPair<QRgb, int>> runs;
    for (int i = 0; i < count; ++i) {
        const QPoint p = from + step * i;
        const QRgb c = image.pixel(p);
        if (runs.isEmpty() || runs.last().first != c)
            runs.append({c, 0});
        ++runs.last().second;
    }
    // Exactly five runs are required. Each outer grey run is one pixel, each rim is at most three
    // pixels, and the grey face between them may have any length.
    const bool ok = runs.size() == 5 && runs[0] == qMakePair(grey, 1) && runs[1].first == litRim &&
                    runs[1].second <= 3 && runs[2].first == grey && runs[3].first == shadedRim &&
                    runs[3].second <= 3 && runs[4] == qMakePair(grey, 1);
    // An empty string means the line passed; otherwise the message names where the line starts.
    return ok ? QString() : "wrong edges on the line from " + where(from.x(), from.y());
}

} // namespace

class TestFacePictures : public QObject {
    Q_OBJECT

private slots:
    void bareStone();
    void face_data();
    void face();
    void halfTurn_data();
    void halfTurn();
    void allDistinct();
};

void TestFacePictures::bareStone()
{
    // Everything outside the stone box must be black, and so must the box's own corner pixels,
    // which shows the stone's corners are cut round.
    const QImage stone = loadFace(bareFace);
    QCOMPARE(stone.size(), QSize(pictureWidth, pictureHeight));
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x)
            if (x < stoneLeft || x > stoneRight || y < stoneTop || y > stoneBottom)
                QVERIFY2(stone.pixel(x, y) == black, qPrintable("field not black at " + where(x, y)));
    for (QPoint corner : {QPoint(stoneLeft, stoneTop), QPoint(stoneRight, stoneTop),
                          QPoint(stoneLeft, stoneBottom), QPoint(stoneRight, stoneBottom)})
        QVERIFY2(stone.pixel(corner) == black, "the stone's corners are not rounded");

    // Lit from the upper left: white along the top and the left, black along the bottom and the right.
    for (int x = stoneLeft + cornerAllowance; x <= stoneRight - cornerAllowance; ++x) {
        // Vertical lines for x from 25 to 87, each 152 − 9 + 1 = 144 pixels long, with white rims
        // at the top and black rims at the bottom.
        const QString problem =
            crossingProblem(stone, {x, stoneTop}, {0, 1}, stoneBottom - stoneTop + 1, white, black);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    for (int y = stoneTop + cornerAllowance; y <= stoneBottom - cornerAllowance; ++y) {
        // Horizontal lines for y from 25 to 136, each 95 pixels long, with white rims on the left
        // and black rims on the right.
        const QString problem =
            crossingProblem(stone, {stoneLeft, y}, {1, 0}, stoneRight - stoneLeft + 1, white, black);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void TestFacePictures::face_data()
{
    QTest::addColumn<int>("number");
    // Includes the bare face 41, so it is held to the same colour and stone rules.
    for (int n = 1; n <= bareFace; ++n)
        QTest::addRow("face%02d", n) << n;
}

void TestFacePictures::face()
{
    QFETCH(int, number);
    const QImage image = loadFace(number);
    const QImage stone = loadFace(bareFace);
    QCOMPARE(image.size(), QSize(pictureWidth, pictureHeight));

    int purplePixels = 0, bluePixels = 0;
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x) {
            const QRgb c = image.pixel(x, y);
            QVERIFY2(std::find(std::begin(standardColours), std::end(standardColours), c) !=
                         std::end(standardColours),
                     qPrintable("colour outside the 16 at " + where(x, y)));
            // Any pixel outside the glyph must match the bare stone exactly.
            if (!isGlyph(c)) {
                // The stone and its light stay put whatever the glyph does.
                QVERIFY2(c == stone.pixel(x, y),
                         qPrintable("stone differs from the bare one at " + where(x, y)));
                continue;
            }
            // On the bare stone, the whole 3×3 block around each glyph pixel must be plain grey
            // face, which keeps the glyph at least one pixel inside the rim.
            QVERIFY2(neighbourhoodAll(stone, x, y, grey, grey),
                     qPrintable("glyph reaches the stone's rim at " + where(x, y)));
            if (c == purple) {
                ++purplePixels;
                // Purple may touch only purple or blue, so blue wraps the glyph. Blue in turn must
                // touch some purple, so no blue appears apart from the glyph.
                QVERIFY2(neighbourhoodAll(image, x, y, purple, blue),
                         qPrintable("purple not bordered by blue at " + where(x, y)));
            } else {
                ++bluePixels;
                QVERIFY2(touches(image, x, y, purple), qPrintable("stray blue at " + where(x, y)));
            }
        }
    // Only the bare face lacks a glyph; every other face must have both purple and blue pixels.
    QCOMPARE(purplePixels > 0, number != bareFace);
    QCOMPARE(bluePixels > 0, number != bareFace);
}

void TestFacePictures::halfTurn_data()
{
    QTest::addColumn<int>("upright");
    QTest::addColumn<int>("reversed");
    const struct {
        const char *rune;
        int upright;
    } pairs[] = {{"Uruz", 1},   {"Othila", 3},   {"Ansuz", 5},    {"Mannaz", 8},
                 {"Algiz", 10}, {"Nauthiz", 14}, {"Perth", 16},   {"Teiwaz", 18},
                 {"Kano", 20},  {"Wunjo", 23},   {"Fehu", 25},    {"Raido", 27},
                 {"Laguz", 30}, {"Ehwaz", 32},   {"Berkana", 34}, {"Thurisaz", 39}};
    // Each reversed face is numbered one above its upright face. These are the same sixteen runes
    // the draw test counts as two-faced.
    for (const auto &pair : pairs)
        QTest::newRow(pair.rune) << pair.upright << pair.upright + 1;
}

void TestFacePictures::halfTurn()
{
    QFETCH(int, upright);
    QFETCH(int, reversed);
    const QImage up = loadFace(upright);
    const QImage down = loadFace(reversed);
    // Every pixel is checked, including those without a glyph, so the reversed glyph may neither
    // add nor lose pixels compared with the turned upright one.
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x)
            QVERIFY2(glyphAt(down, x, y) == glyphAt(up, turnX - x, turnY - y),
                     qPrintable("reversed glyph is not the upright one turned, at " + where(x, y)));
}

void TestFacePictures::allDistinct()
{
    QList<QImage> faces;
    for (int n = 1; n <= bareFace; ++n)
        faces.append(loadFace(n));
    // Compares each unordered pair once, 41×40/2 = 820 comparisons. The message numbers the faces
    // from 1.
    for (int a = 0; a < faces.size(); ++a)
        for (int b = a + 1; b < faces.size(); ++b)
            QVERIFY2(faces[a] != faces[b],
                     qPrintable(QStringLiteral("faces %1 and %2 are alike").arg(a + 1).arg(b + 1)));
}

QTEST_MAIN(TestFacePictures)
#include "test_facepictures.moc"
