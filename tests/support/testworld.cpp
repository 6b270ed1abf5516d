/*
 * Builds the seams the test programs share. setUp swaps in a scripted generator, recorded message
 * boxes, counters for exit and program end, and the program's real window kinds; reset clears
 * those records between tests. StubForm counts its life-cycle calls in shared statics. The free
 * helpers find a window by kind through WindowRegistry and press its controls the way a user
 * would. setUp must run before reset, random or scriptFaces, because they all go through the
 * generator it stores.
 */
#include "support/testworld.h"

#include "app/windowkinds.h"
#include "common/fonts.h"
#include "common/imagebox.h"
#include "common/twips.h"
#include "common/windowregistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

int StubForm::loads = 0;
int StubForm::unloads = 0;
int StubForm::terminates = 0;
QStringList StubForm::unloadOrder;

QList<TestWorld::Message> TestWorld::messages;
int TestWorld::programEnds = 0;
int TestWorld::exits = 0;

namespace {
// Points at the generator that Platform owns once setUp has handed it over; it is null until then.
ScriptedRandom *g_random = nullptr;

WindowDesign stubDesign(const QString &kind, int width, int height)
{
    WindowDesign s = WindowDesign::window(kind, kind, width, height, 0, 0);
    s.controls = {
        ControlDesign::button(QStringLiteral("Command1"), {120, 120, 1215, 495}, QStringLiteral("&Close"))};
    return s;
}
} // namespace

StubForm::StubForm(const QString &kind, int clientWidth, int clientHeight)
    : Form(stubDesign(kind, clientWidth, clientHeight))
{
}

void StubForm::load()
{
    ++loads;
    Form::load();
}

void StubForm::unload()
{
    ++unloads;
    // Records the order in which kinds close and does not call Form::unload.
    unloadOrder << kind();
}

void StubForm::terminate() { ++terminates; }

void TestWorld::setUp()
{
    // The offscreen platform cannot raise windows and says so at every show.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    // previous is captured only on the first setUp, so a repeated setUp passes messages on to the
    // handler from before and not to this filter itself.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            previous(type, context, message);
    });
    // Closing the last window must not quit the application; the program's end is counted in
    // programEnds instead.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    registerWindowKinds();
    auto random = std::make_unique<ScriptedRandom>();
    g_random = random.get();
    Platform::setRandom(std::move(random));
    Platform::setMessageBox([](const QString &title, const QString &text) {
        messages.append({title, text});
    });
    Platform::setExit([] { ++exits; });
    WindowRegistry::setProgramEndHandler([] { ++programEnds; });
}

void TestWorld::reset()
{
    WindowRegistry::discardAll();
    // Runs the queued closing and releasing before the counters are zeroed, so none of it is
    // recorded against the next test.
    settle();
    messages.clear();
    programEnds = 0;
    exits = 0;
    g_random->values.clear();
    g_random->seedings = 0;
    g_random->fallback = 0;
    StubForm::loads = StubForm::unloads = StubForm::terminates = 0;
    StubForm::unloadOrder.clear();
    // Each test starts on the offscreen screen's own size, undoing any earlier setScreenPixels.
    useRealScreen();
}

ScriptedRandom &TestWorld::random() { return *g_random; }

// Puts the value in the middle of the face's 1/41 slice: face 7 gives 6.5/41 ≈ 0.159, between 6/41
// and 7/41.
double TestWorld::drawValueFor(int face) { return (face - 0.5) / 41; }

void TestWorld::scriptFaces(const QList<int> &faces)
{
    for (int face : faces)
        g_random->values << drawValueFor(face);
}

void TestWorld::setScreenPixels(int width, int height)
{
    // The lambda is called each time the program asks for the screen size, and it reports the
    // chosen pixels in twips.
    Platform::setScreenSize(
        [width, height] { return QSizeF(twips::fromPixels(width), twips::fromPixels(height)); });
}

void TestWorld::useRealScreen()
{
    // The offscreen screen, read as the program reads it.
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    setScreenPixels(size.width(), size.height());
}

void TestWorld::ensureKind(const QString &kind, int clientWidth, int clientHeight)
{
    // The kind and both sizes are copied into the factory, which builds a new StubForm each time
    // the kind is shown.
    if (!WindowRegistry::isRegistered(kind))
        WindowRegistry::registerKind(kind, [=] { return new StubForm(kind, clientWidth, clientHeight); });
}

void TestWorld::useStandIn(const QString &kind)
{
    // Replaces any registered factory, and uses StubForm's default client size of 4050 x 1320.
    WindowRegistry::registerKind(kind, [kind] { return new StubForm(kind); });
}

void settle()
{
    // Three rounds, because work processed in one round can post more events or deletions for the
    // next.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QStringList sorted(QStringList kinds)
{
    kinds.sort();
    return kinds;
}

QStringList openKinds() { return sorted(WindowRegistry::openKinds()); }

Form *window(const QString &kind) { return WindowRegistry::find(kind); }

void clickButton(const QString &kind, const QString &control)
{
    Form *form = window(kind);
    // On failure QVERIFY2 returns from this helper only, and the calling test goes on.
    QVERIFY2(form, qPrintable(kind + QStringLiteral(" is not open")));
    auto *button = form->control<QAbstractButton>(control);
    QVERIFY2(button, qPrintable(kind + QStringLiteral(" has no button ") + control));
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickImage(const QString &kind, const QString &control)
{
    Form *form = window(kind);
    QVERIFY2(form, qPrintable(kind + QStringLiteral(" is not open")));
    ImageBox *image = form->image(control);
    QVERIFY2(image, qPrintable(kind + QStringLiteral(" has no image ") + control));
    // Clicks at the centre of the picture's own rectangle, in its coordinates.
    QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center());
}

void triggerMenu(const QString &kind, const QString &item)
{
    Form *form = window(kind);
    QVERIFY2(form, qPrintable(kind + QStringLiteral(" is not open")));
    QAction *action = form->menuItem(item);
    QVERIFY2(action, qPrintable(kind + QStringLiteral(" has no menu item ") + item));
    // Fires the action's handler without opening its menu.
    action->trigger();
}
