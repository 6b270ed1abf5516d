#include "app/helpinfo.h"
#include "common/imagebox.h"
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QAccessible>
#include <QTest>

namespace {

struct SpokenFace {
    int face;
    const char *reading; // the face's reading window
    const char *name;    // what its picture is called, wherever it shows
};

// clang-format off
const SpokenFace spokenFaces[] = {
    { 1, "Uruz",     "Uruz"},
    { 2, "UruzRev",  "Uruz (Reversed)"},
    { 3, "Othila",   "Othila"},
    { 4, "OthilRev", "Othila (Reversed)"},
    { 5, "Ansuz",    "Ansuz"},
    { 6, "AnsuzRev", "Ansuz (Reversed)"},
    { 7, "Gebo",     "Gebo"},
    { 8, "Mannaz",   "Mannaz"},
    { 9, "ManazRev", "Mannaz (Reversed)"},
    {10, "Algiz",    "Algiz"},
    {11, "AlgizRev", "Algiz (Reversed)"},
    {12, "Eihwaz",   "Eihwaz"},
    {13, "Inguz",    "Inguz"},
    {14, "Nauthiz",  "Nauthiz"},
    {15, "NauthRev", "Nauthiz (Reversed)"},
    {16, "Perth",    "Perth"},
    {17, "PerthRev", "Perth (Reversed)"},
    {18, "Teiwaz",   "Teiwaz"},
    {19, "TeiwaRev", "Teiwaz (Reversed)"},
    {20, "Kano",     "Kano"},
    {21, "KanoRev",  "Kano (Reversed)"},
    {22, "Jera",     "Jera"},
    {23, "Wunjo",    "Wunjo"},
    {24, "WunjoRev", "Wunjo (Reversed)"},
    {25, "Fehu",     "Fehu"},
    {26, "FehuRev",  "Fehu (Reversed)"},
    {27, "Raido",    "Raido"},
    {28, "RaidoRev", "Raido (Reversed)"},
    {29, "Hagalz",   "Hagalaz"},
    {30, "Laguz",    "Laguz"},
    {31, "LaguzRev", "Laguz (Reversed)"},
    {32, "Ehwaz",    "Ehwaz"},
    {33, "EhwazRev", "Ehwaz (Reversed)"},
    {34, "Berkana",  "Berkana"},
    {35, "BerkRev",  "Berkana (Reversed)"},
    {36, "Sowelu",   "Sowelu"},
    {37, "Isa",      "Isa"},
    {38, "Dagaz",    "Dagaz"},
    {39, "Thurisa",  "Thurisaz"},
    {40, "ThurRev",  "Thurisaz (Reversed)"},
    {41, "Odin",     "Odin"},
};
// clang-format on

} // namespace

// What a screen reader learns of the pictures, asked the way it asks, through Qt's accessibility: a face by
// its rune and orientation, the title by the program's name; the About window's sun and moon not at all.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestWorld::setUp(); }
    void cleanup() { TestWorld::reset(); }

    void picturesAreSpokenOf_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("faces"); // drawn by the window's first button; none: not pressed
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("decoration");
        const auto row = [](const QString &title, const char *kind, const QList<int> &faces,
                            const QString &image, const char *name, bool decoration = false) {
            QTest::newRow(qPrintable(title))
                << QString::fromLatin1(kind) << faces << image << QString::fromLatin1(name) << decoration;
        };
        for (const SpokenFace &f : spokenFaces) {
            row(QStringLiteral("drawn face %1").arg(f.face), "RuneMain", {f.face},
                QStringLiteral("Image%1").arg(f.face), f.name);
            row(QStringLiteral("reading %1").arg(QLatin1String(f.reading)), f.reading, {},
                QStringLiteral("Image1"), f.name);
        }
        // In placing order: Now, Past, Future, Foundation, Challenge, Outcome; Overview, Challenge, Action;
        // Birth and Childhood, Present, Future in this Life, Past Incarnation, Future Incarnation.
        const QList<int> cross{2, 41, 20, 22, 23, 25};
        const QList<int> threeRunes{9, 21, 40};
        const QList<int> threeLives{29, 39, 15, 33, 37};
        // clang-format off
        row("face not drawn yet",              "RuneMain",  {},         "Image6",  "Ansuz (Reversed)");
        row("cross before Begin",              "RuneCrss",  {},         "Image43", "");
        row("cross: Now",                      "RuneCrss",  cross,      "Image43", "Uruz (Reversed)");
        row("cross: Past",                     "RuneCrss",  cross,      "Image42", "Odin");
        row("cross: Outcome",                  "RuneCrss",  cross,      "Image47", "Fehu");
        row("three runes: Overview",           "ThrRune",   threeRunes, "Image42", "Mannaz (Reversed)");
        row("three runes: Action",             "ThrRune",   threeRunes, "Image44", "Thurisaz (Reversed)");
        row("three lives: Birth",              "ThrLifSp",  threeLives, "Image42", "Hagalaz");
        row("three lives: Future Incarnation", "ThrLifSp",  threeLives, "Image46", "Isa");
        row("title",                           "TimerForm", {},         "Image1",  "Kestavin");
        row("About: sun",                      "HelpInfo",  {},         "Image1",  "", true);
        row("About: moon",                     "HelpInfo",  {},         "Image2",  "", true);
        // clang-format on
    }
    void picturesAreSpokenOf()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, faces);
        QFETCH(QString, image);
        QFETCH(QString, name);
        QFETCH(bool, decoration);
        Form *form = WindowRegistry::show(kind);
        QVERIFY(form);
        if (!faces.isEmpty()) {
            TestWorld::scriptFaces(faces);
            clickButton(kind, QStringLiteral("Command1"));
        }
        // The moon rises at the 148th step: then both of the About window's pictures are up.
        if (auto *about = qobject_cast<HelpInfo *>(form)) {
            for (int step = 0; step < 160; ++step)
                about->onTimer();
        }
        ImageBox *picture = form->image(image);
        QVERIFY(picture);

        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(picture);
        QVERIFY(spoken);
        QCOMPARE(spoken->role(), QAccessible::Graphic);
        QCOMPARE(spoken->text(QAccessible::Name), name);
        // A decoration is kept from the reader even in plain sight; any other picture is there while it
        // shows.
        QCOMPARE(spoken->state().invisible, decoration || !picture->isVisible());
        if (decoration)
            QVERIFY(picture->isVisible());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
