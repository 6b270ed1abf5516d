#include "app/timerform.h"

#include "common/imagebox.h"
#include "common/windowregistry.h"

#include <QTimer>

WindowDesign TimerForm::design()
{
    WindowDesign s =
        WindowDesign::window(QStringLiteral("TimerForm"), QStringLiteral("Timer"), 7530, 6030, 1095, 570);
    s.frame = FrameStyle::None;
    s.inTaskBar = false;
    s.icon = WindowIcon::None;
    s.controls = {
        ControlDesign::image(QStringLiteral("Image1"), {15, 15, 7500, 6000}, QStringLiteral(":/title.png"))
            .withAccessibleName(QStringLiteral("Kestavin")),
    };
    return s;
}

TimerForm::TimerForm()
    : Form(design())
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(6000);
    connect(m_timer, &QTimer::timeout, this, &TimerForm::onTimer);
    m_timer->start();
    connect(image(QStringLiteral("Image1")), &ImageBox::clicked, this, &TimerForm::onPictureClicked);
}

void TimerForm::load()
{
    centerOnScreen();
    // Asking creates the main window, hidden, at start-up; shown on demand it is already visible.
    if (WindowRegistry::isVisible(QStringLiteral("RuneMain")))
        m_timer->stop();
}

void TimerForm::onTimer()
{
    m_timer->stop(); // it hands over once
    WindowRegistry::show(QStringLiteral("RuneMain"));
    WindowRegistry::close(QStringLiteral("TimerForm"));
}

void TimerForm::onPictureClicked()
{
    if (WindowRegistry::isVisible(QStringLiteral("RuneMain")))
        WindowRegistry::close(QStringLiteral("TimerForm"));
}

void TimerForm::unload()
{
    // Closed before its hand-over (by the window manager, say), the title window would leave the program
    // running with only the hidden main window and no way to reach it: close that too, and so end.
    const Form *main = WindowRegistry::find(QStringLiteral("RuneMain"));
    if (m_timer->isActive() && main && !main->isVisible())
        WindowRegistry::close(QStringLiteral("RuneMain"));
}
