#include "app/helpinfo.h"

#include "app/windowkinds.h"
#include "common/imagebox.h"
#include "common/windowregistry.h"

#include <QPushButton>
#include <QTimer>

namespace {

// Left edges in twips. Both images move 30 twips (two pixels) a step; the sun's arrival at moonRise
// sends the moon off from the left, and the sun goes back to its start instead of being drawn at sunSet.
constexpr int sunStart = -1800;
constexpr int moonStart = -1200;
constexpr int moonRise = 2640;
constexpr int moonRestart = -1400;
constexpr int sunSet = 6600;
constexpr int stride = 30;

} // namespace

WindowDesign HelpInfo::design()
{
    WindowDesign s = WindowDesign::window(QStringLiteral("HelpInfo"), QStringLiteral("HelpInfo Form"), 6690,
                                          6090, 1770, 675);
    s.frame = FrameStyle::None;
    s.inTaskBar = false;
    s.icon = WindowIcon::Rune;
    s.background = colours::black;

    // The frames run past the window's edges so that they read as bands across its whole width. Frame2
    // comes later and so lies over the 120 twips by which it overlaps Frame1; the button lies over Frame2.
    // The sun and the moon only adorn the window: a screen reader has nothing to say of them.
    const QString sun = QStringLiteral(":/about/sun.png");
    const QString moon = QStringLiteral(":/about/moon.png");
    const QString frame1 = QStringLiteral("Frame1");
    const QString frame2 = QStringLiteral("Frame2");
    const QString title = QStringLiteral("Kestavin   Version 2.0");
    const QString name = QStringLiteral("Kestavin, version 2.0");
    const QString about =
        QStringLiteral("Draws runes for you, one at a time or in a spread, and tells what each rune means.");
    const QColor grey = colours::lightGrey;
    using C = ControlDesign;
    // clang-format off
    s.controls = {
        C::image(QStringLiteral("Image1"),    {sunStart,  30,   1890, 1890}, sun).stretched().asDecoration(),
        C::image(QStringLiteral("Image2"),    {moonStart, 300,  1245, 1305}, moon)
            .stretched().asDecoration().hiddenAtStart(),
        C::frame(QStringLiteral("Frame1"),    {-30,       1920, 7245, 975}).withColours({}, grey),
        C::label(QStringLiteral("Label1"),    {1395,      150,  3975, 555},  title)
            .inside(frame1).withFont(systemFont(9.75, true)).withColours({}, grey).centred(),
        C::frame(QStringLiteral("Frame2"),    {-30,       2775, 6855, 3735}).withColours({}, grey),
        C::label(QStringLiteral("Label2"),    {525,       600,  5700, 375},  name)
            .inside(frame2).withFont(msSansSerif(12, true)).centred(),
        C::label(QStringLiteral("Label3"),    {525,       1200, 5700, 855},  about)
            .inside(frame2).withFont(msSansSerif(9.75, false)).centred().wrapped(),
        C::button(QStringLiteral("Command1"), {5385,      5505, 1215, 495},  QStringLiteral("&OK")),
    };
    // clang-format on
    return s;
}

HelpInfo::HelpInfo()
    : Form(design())
{
    m_sun = image(QStringLiteral("Image1"));
    m_moon = image(QStringLiteral("Image2"));

    auto *ok = control<QPushButton>(QStringLiteral("Command1"));
    connect(ok, &QPushButton::clicked, this, &HelpInfo::onOk);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(30);
    // A coarse timer may drift by a few milliseconds a step, which shows as a stutter in the pictures.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &HelpInfo::onTimer);
    m_timer->start();
}

void HelpInfo::load()
{
    // The About window takes the main window's place: the main window goes first, with all it closes.
    WindowRegistry::close(QStringLiteral("RuneMain"));
    centerOnScreen();
}

void HelpInfo::unload()
{
    // The instance lingers until it is released; no step may run on a closed window.
    m_timer->stop();
}

void HelpInfo::onTimer()
{
    m_sun->setLeftTwips(m_sun->leftTwips() + stride);
    if (m_sun->leftTwips() == moonRise) {
        m_moon->setLeftTwips(moonRestart);
        m_moon->show();
    }
    // The moon moves whether or not it shows; only the sun's rise brings it back.
    m_moon->setLeftTwips(m_moon->leftTwips() + stride);
    if (m_sun->leftTwips() == sunSet)
        m_sun->setLeftTwips(sunStart);
}

void HelpInfo::onOk()
{
    WindowRegistry::close(QStringLiteral("HelpInfo"));
    WindowRegistry::show(QStringLiteral("RuneMain"));
}

void registerAboutWindow()
{
    WindowRegistry::registerKind(QStringLiteral("HelpInfo"), [] { return new HelpInfo; });
}
