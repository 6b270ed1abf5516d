#include "common/doubleclickguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

void DoubleClickGuard::install()
{
    static QPointer<DoubleClickGuard> guard;
    if (guard || !QCoreApplication::instance())
        return;
    guard = new DoubleClickGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

bool DoubleClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Pointer events reach a top-level window first, before the toolkit hands them to one of its controls.
    if (!watched->isWindowType())
        return false;
    auto *window = static_cast<QWindow *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_earlierPress = m_latestPress;
        m_latestPress = window;
        break;
    case QEvent::MouseButtonDblClick:
        // The double-click follows its own second press; its first press is the one before that. The press
        // that came with the double-click is never delivered on its own, so dropping this leaves the control
        // beneath untouched, and the release that follows finds nothing pressed.
        return window->type() != Qt::Popup && m_earlierPress != window;
    default:
        break;
    }
    return false;
}
