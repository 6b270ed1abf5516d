/*
 * Tests the rune face table, the main window's lazy loading of face pictures, and its one-rune
 * draw. The draw tests put values into TestWorld::random() or script a face, then check that
 * exactly one face image is visible and that the name and keyword labels match it. cleanup resets
 * TestWorld after each test, so scripted values and open windows do not carry over. The last two
 * tests build a ClockRandom with an injected clock and check the spread of its values and their
 * variety.
 */
#include "app/facetable.h"
#include "app/runemain.h"
#include "common/imagebox.h"
#include "common/platform.h"
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QLabel>
#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The static_cast assumes the form the registry shows under this name is a RuneMain; nothing
// checks the type.
RuneMain *openMain() { return static_cast<RuneMain *>(WindowRegistry::show(QStringLiteral("RuneMain"))); }

// Walks the table in face order and collects the image names whose widgets are visible, so an
// empty list means no face shows and a single entry names the drawn face.
QStringList visibleFaces(const Form *main)
{
    QStringList visible;
    for (const RuneFace &face : FaceTable::faces()) {
        if (main->image(face.imageName())->isVisible())
            visible << face.imageName();
    }
    return visible;
}

} // namespace

// The face table and the one-rune draw of the main window.
class TestDraw : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestWorld::setUp(); }
    void cleanup() { TestWorld::reset(); }

    void faceTableHoldsEachRuneWithItsFaces()
    {
        QHash<QString, int> facesPerRune;
        for (const RuneFace &face : FaceTable::faces()) {
            // A face's number must be its 1-based position in the table: the entry at index 0 is
            // face 1.
            QCOMPARE(int(face.number), int(&face - FaceTable::faces().data()) + 1);
            ++facesPerRune[face.runeName()];
            const auto twin = FaceTable::twin(face.number);
            // A reversed face pairs with the number just below it and repeats that face's keyword
            // with " (Reversed)" added; an upright face with a twin pairs with the number just
            // above.
            if (face.orientation == Orientation::Reversed) {
                QVERIFY(twin && *twin == face.number - 1);
                QCOMPARE(face.keywordText(),
                         FaceTable::face(*twin).keywordText() + QStringLiteral(" (Reversed)"));
            } else if (twin) {
                QCOMPARE(int(*twin), face.number + 1);
            }
            // Both faces of a rune map to the same upright face, which is the reversed face's
            // number minus one.
            QCOMPARE(FaceTable::uprightFaceOf(face.runeName()).value(),
                     face.orientation == Orientation::Upright ? face.number : FaceNumber(face.number - 1));
        }
        // Sixteen two-faced runes and nine one-faced ones give 16×2 + 9 = 41 faces, the count the
        // picture tests load.
        QCOMPARE(facesPerRune.size(), 25);
        const QStringList twoFaced{"Uruz",  "Othila", "Ansuz",   "Mannaz",  "Algiz", "Nauthiz",
                                   "Perth", "Teiwaz", "Kano",    "Wunjo",   "Fehu",  "Raido",
                                   "Laguz", "Ehwaz",  "Berkana", "Thurisaz"};
        for (auto it = facesPerRune.cbegin(); it != facesPerRune.cend(); ++it)
            QCOMPARE(it.value(), twoFaced.contains(it.key()) ? 2 : 1);
        // A lowercase spelling of a listed rune is expected to find no face.
        QVERIFY(!FaceTable::uprightFaceOf(QStringLiteral("kano")));
    }

    void freshMainWindowShowsNoFace()
    {
        RuneMain *main = openMain();
        QVERIFY(visibleFaces(main).isEmpty());
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label3"))->text(), QString());
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label4"))->text(), QString());
        QCOMPARE(int(main->pick), 0);
    }

    // A hidden main window already has each picture resource assigned but holds no pixmap. After
    // one draw of face 21, only that image has been decoded.
    void facesAreDecodedOnlyWhenFirstShown()
    {
        // At start-up the title window asks for the main window, which is made hidden.
        Form *main = WindowRegistry::get(QStringLiteral("RuneMain"));
        QVERIFY(!main->isVisible());
        for (const RuneFace &face : FaceTable::faces()) {
            const ImageBox *image = main->image(face.imageName());
            QCOMPARE(image->pictureResource(), face.picture());
            QVERIFY(image->pixmap().isNull());
        }

        WindowRegistry::show(QStringLiteral("RuneMain"));
        // Scripts the next draw to pick face 21 whatever the random source would give.
        TestWorld::scriptFaces({21});
        clickButton(QStringLiteral("RuneMain"), QStringLiteral("Command1"));
        for (const RuneFace &face : FaceTable::faces()) {
            const QPixmap held = main->image(face.imageName())->pixmap();
            if (face.number != 21) {
                QVERIFY2(held.isNull(), qPrintable(face.imageName()));
                continue;
            }
            const QImage picture(face.picture());
            QCOMPARE(held.size(), QSize(113, 161));
            // Both sides are converted to RGB32, so the check compares pixels rather than storage
            // formats.
            QCOMPARE(held.toImage().convertToFormat(QImage::Format_RGB32),
                     picture.convertToFormat(QImage::Format_RGB32));
        }
    }

    // One row per face uses TestWorld::drawValueFor, plus edge rows. Every expected face agrees
    // with floor(41·r)+1: r = 0 gives 1, the largest double below 1 gives 41, 0.5 gives 20.5 → 21,
    // and 0.2 gives 8.2 → 9.
    void drawShowsTheFace_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keyword");
        for (const RuneFace &face : FaceTable::faces()) {
            QTest::addRow("face %d", face.number) << TestWorld::drawValueFor(face.number) << int(face.number)
                                                  << face.runeName() << face.keywordText();
        }
        QTest::newRow("r = 0") << 0.0 << 1 << "Uruz"
                               << "Strength";
        QTest::newRow("largest r below 1") << std::nextafter(1.0, 0.0) << 41 << "Odin"
                                           << "The Unknowable";
        QTest::newRow("r = 0.5") << 0.5 << 21 << "Kano"
                                 << "Opening (Reversed)";
        QTest::newRow("r = 0.2") << 0.2 << 9 << "Mannaz"
                                 << "The Self (Reversed)";
    }
    void drawShowsTheFace()
    {
        QFETCH(double, r);
        QFETCH(int, face);
        QFETCH(QString, name);
        QFETCH(QString, keyword);
        RuneMain *main = openMain();
        // Queues exactly one value, the one this draw uses.
        TestWorld::random().values = {r};
        QTest::mouseClick(main->control<QWidget>(QStringLiteral("Command1")), Qt::LeftButton);
        // A single click must seed the generator exactly once.
        QCOMPARE(TestWorld::random().seedings, 1);
        QCOMPARE(int(main->pick), face);
        // Exactly one image is visible, and its name follows the pattern Image<number>.
        QCOMPARE(visibleFaces(main), QStringList{QStringLiteral("Image%1").arg(face)});
        QCOMPARE(main->image(QStringLiteral("Image%1").arg(face))->pictureResource(),
                 FaceTable::face(FaceNumber(face)).picture());
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label3"))->text(), name);
        QCOMPARE(main->control<QLabel>(QStringLiteral("Label4"))->text(), keyword);
    }

    void successiveDrawsShowOnlyTheLastFace()
    {
        RuneMain *main = openMain();
        // After five draws only the last value counts: 41×0.3 = 12.3 → face 13, hence Image13.
        TestWorld::random().values = {0.9, 0.1, 0.1, 0.77, 0.3};
        for (int i = 0; i < 5; ++i) {
            main->pickRune();
            // Each draw hides the face it replaces, so exactly one face shows after every draw.
            QCOMPARE(visibleFaces(main).size(), 1);
        }
        QCOMPARE(TestWorld::random().seedings, 5); // seeded before every draw
        QCOMPARE(visibleFaces(main), QStringList{QStringLiteral("Image13")});
    }

    void faceImagesShareOneSpotButFace33IsOnePixelLower()
    {
        RuneMain *main = openMain();
        for (const RuneFace &face : FaceTable::faces()) {
            const ImageBox *image = main->image(face.imageName());
            // Every face image sits at x 248, y 120 with the picture's 113×161 size, except face
            // 33, which sits at y 121. Images are not scaled.
            QCOMPARE(image->geometry(), QRect(248, face.number == 33 ? 121 : 120, 113, 161));
            QVERIFY(!image->hasScaledContents());
        }
    }

    void realGeneratorIsUniformOverTheFaces()
    {
        // A counting clock keeps the run repeatable; the threshold is the chi-square value for 40 degrees
        // of freedom that a fair generator exceeds once in a million runs.
        std::uint64_t tick = 0;
        // The clock reading advances only once every 16 reads, so several seedings share one tick.
        ClockRandom random([&tick] { return tick++ / 16; });
        constexpr int perFace = 2000;
        std::array<int, 41> counts{};
        // 41 × 2000 = 82000 draws, so a fair generator expects 2000 in each bin.
        for (int i = 0; i < 41 * perFace; ++i) {
            random.seedFromClock();
            const double r = random.next();
            QVERIFY(r >= 0.0 && r < 1.0);
            // The range check above keeps floor(41·r) within 0..40, the array's bounds.
            ++counts[static_cast<std::size_t>(std::floor(41.0 * r))];
        }
        double chiSquare = 0;
        for (int count : counts) {
            // Every face must come up at least once, apart from the chi-square limit.
            QVERIFY(count > 0);
            chiSquare += double(count - perFace) * (count - perFace) / perFace;
        }
        QVERIFY2(chiSquare < 98.1, qPrintable(QString::number(chiSquare)));
    }

    void seedingsWithinOneClockTickStillDiffer()
    {
        // A clock that never changes. All 100 values still differ, so the seeding must not rest on
        // the clock reading alone.
        ClockRandom random([] { return std::uint64_t{42}; });
        QSet<double> values;
        for (int i = 0; i < 100; ++i) {
            random.seedFromClock();
            values.insert(random.next());
        }
        QCOMPARE(values.size(), 100);
    }
};

// The moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestDraw)
#include "test_draw.moc"
