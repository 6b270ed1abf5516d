#include "common/form.h"
#include "common/twips.h"
#include "common/windowregistry.h"
#include "support/testworld.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

namespace {

// Notes the palette identity under which the style draws each button and combo box: it is part of the key
// under which the style keeps such drawings in the toolkit's pixmap cache.
class RecordingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_PanelButtonCommand)
            keys.insert(option->palette.cacheKey());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        if (control == CC_ComboBox)
            keys.insert(option->palette.cacheKey());
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    mutable QSet<qint64> keys;
};

} // namespace

// The life every window shares: show, close, asking, ending, and placing on the screen.
class TestWindowServices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestWorld::setUp();
        for (const char *kind : {"StubA", "StubB"})
            TestWorld::ensureKind(QString::fromLatin1(kind));
        TestWorld::ensureKind(QStringLiteral("StubHuge"), 30000, 30000);
    }
    void cleanup() { TestWorld::reset(); }

    void closingAnAbsentKindCreatesNothing()
    {
        WindowRegistry::close(QStringLiteral("StubA"));
        settle();
        QVERIFY(!WindowRegistry::exists(QStringLiteral("StubA")));
        QCOMPARE(StubForm::loads, 0);
        QCOMPARE(StubForm::unloads, 0);
    }

    void askingVisibilityCreatesHiddenAndLoadsOnce()
    {
        QVERIFY(!WindowRegistry::isVisible(QStringLiteral("StubA")));
        QVERIFY(WindowRegistry::exists(QStringLiteral("StubA")));
        QVERIFY(!WindowRegistry::isVisible(QStringLiteral("StubA")));
        QCOMPARE(StubForm::loads, 1);
        settle();
        QCOMPARE(TestWorld::programEnds, 0); // a hidden instance keeps the program going
    }

    void secondShowNeitherLoadsNorRecentres()
    {
        Form *form = WindowRegistry::show(QStringLiteral("StubA"));
        settle();
        form->setLeftTwips(150);
        form->setTopTwips(300);
        QCOMPARE(WindowRegistry::show(QStringLiteral("StubA")), form);
        QCOMPARE(StubForm::loads, 1);
        QCOMPARE(form->leftTwips(), 150.0);
        QCOMPARE(form->pos(), QPoint(10, 20));
        QVERIFY(form->isVisible());
    }

    void showingAMinimizedWindowLeavesItMinimized()
    {
        Form *form = WindowRegistry::show(QStringLiteral("StubA"));
        form->showMinimized();
        WindowRegistry::show(QStringLiteral("StubA"));
        QVERIFY(form->isMinimized());
        QVERIFY(WindowRegistry::isVisible(QStringLiteral("StubA"))); // minimized counts as visible
    }

    void centerOnScreen_data()
    {
        // StubA's client area is 4050 x 1320 twips; the offscreen frame adds 2 pixels on every side, which
        // makes the whole window 4110 x 1380. StubHuge's is 30000 x 30000, whole 30060 x 30060.
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("even") << QSizeF(12000, 9000) << QStringLiteral("StubA") << 3945.0 << 3810.0;
        QTest::newRow("odd difference keeps the half twip")
            << QSizeF(12015, 9015) << QStringLiteral("StubA") << 3952.5 << 3817.5;
        QTest::newRow("larger than the screen goes negative")
            << QSizeF(6000, 4500) << QStringLiteral("StubHuge") << -12030.0 << -12780.0;
    }
    void centerOnScreen()
    {
        QFETCH(QSizeF, screen);
        QFETCH(QString, kind);
        QFETCH(double, left);
        QFETCH(double, top);
        Platform::setScreenSize([screen] { return screen; });
        Form *form = WindowRegistry::show(kind);
        settle();
        QCOMPARE(form->topTwips(), top);
        QCOMPARE(form->leftTwips(), left);
        // The whole window, frame included, is what is centred; it lands on whole pixels.
        QCOMPARE(form->frameGeometry().topLeft(), QPoint(twips::toPixels(left), twips::toPixels(top)));
    }

    void aFrameKnownOnlyAfterShowingCorrectsThePlaceOnce()
    {
        // Before any window has been framed, centring can only use the client size; the real frame,
        // once it arrives, moves the window to the true centre, and later shows leave it alone.
        Form::forgetFrameSizes();
        Platform::setScreenSize([] { return QSizeF(12000, 9000); });
        Form *form = WindowRegistry::get(QStringLiteral("StubA"));
        QCOMPARE(form->topTwips(), (9000 - 1320) / 2.0);
        WindowRegistry::show(QStringLiteral("StubA"));
        settle();
        QCOMPARE(form->topTwips(), 3810.0);
        QCOMPARE(form->leftTwips(), 3945.0);
        QCOMPARE(StubForm::loads, 1);

        form->setTopTwips(600);
        form->hide();
        WindowRegistry::show(QStringLiteral("StubA"));
        settle();
        QCOMPARE(form->topTwips(), 600.0);
    }

    void closingRunsUnloadThenTerminateAndEndsWhenNoneIsLeft()
    {
        WindowRegistry::show(QStringLiteral("StubA"));
        WindowRegistry::show(QStringLiteral("StubB"));
        WindowRegistry::close(QStringLiteral("StubA"));
        QCOMPARE(StubForm::unloads, 1);
        QVERIFY(!WindowRegistry::exists(QStringLiteral("StubA")));
        settle();
        QCOMPARE(StubForm::terminates, 1);
        QCOMPARE(TestWorld::programEnds, 0);

        // The frame's close box takes the same road.
        window(QStringLiteral("StubB"))->close();
        QCOMPARE(StubForm::unloads, 2);
        QVERIFY(WindowRegistry::openKinds().isEmpty());
        settle();
        QCOMPARE(TestWorld::programEnds, 1);
    }

    void closingTheLastWindowAndShowingAnotherInOneHandlerGoesOn()
    {
        WindowRegistry::show(QStringLiteral("StubA"));
        WindowRegistry::close(QStringLiteral("StubA"));
        WindowRegistry::show(QStringLiteral("StubB"));
        settle();
        QCOMPARE(TestWorld::programEnds, 0);
    }

    void closingAgainAfterCloseDoesNotRecreate()
    {
        Form *form = WindowRegistry::show(QStringLiteral("StubA"));
        WindowRegistry::close(QStringLiteral("StubA"));
        WindowRegistry::closeInstance(form); // as a Terminate handler does
        QVERIFY(!WindowRegistry::exists(QStringLiteral("StubA")));
        QCOMPARE(StubForm::loads, 1);
        QCOMPARE(StubForm::unloads, 1);
    }

    void endingAtOnceRunsNoHandler()
    {
        WindowRegistry::show(QStringLiteral("StubA"));
        WindowRegistry::show(QStringLiteral("StubB"));
        WindowRegistry::endProgram();
        settle();
        QVERIFY(WindowRegistry::openKinds().isEmpty());
        QCOMPARE(StubForm::unloads, 0);
        QCOMPARE(StubForm::terminates, 0);
        QCOMPARE(TestWorld::exits, 1);
    }

    void windowsOpenedAgainDrawTheirControlsFromTheCache()
    {
        // Each new window must find its buttons' and combo box's drawings already in the cache; were they
        // drawn under keys of their own, every window opened would leave its keys behind in the cache.
        // The application deletes the style it replaces, so the one in use is put back by name.
        const QString previous = QApplication::style()->name();
        const auto restore = qScopeGuard([&previous] { QApplication::setStyle(previous); });
        auto *style = new RecordingStyle(QStyleFactory::create(previous));
        QApplication::setStyle(style);
        const QStringList kinds{"RuneMain", "Inform", "Uruz", "RuneCrss", "MainHelp", "HelpInfo"};
        const auto openAndPaintEach = [&kinds] {
            for (const QString &kind : kinds) {
                WindowRegistry::show(kind)->grab();
                WindowRegistry::discardAll();
                settle();
            }
        };
        openAndPaintEach();
        const QSet<qint64> firstRound = style->keys;
        QVERIFY(!firstRound.isEmpty());
        openAndPaintEach();
        QCOMPARE(style->keys, firstRound);
    }
};

QTEST_MAIN(TestWindowServices)
#include "test_windowservices.moc"
