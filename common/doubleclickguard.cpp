#include "common/doubleclickguard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

#include <cmath>

namespace {

bool isPopup(const QWindow *window) { return window->type() == Qt::Popup; }

} // namespace

void DoubleClickGuard::install()
{
    static QPointer<DoubleClickGuard> guard;
    if (guard || !QCoreApplication::instance())
        return;
    guard = new DoubleClickGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

bool DoubleClickGuard::pressActs(QWindow *window, quint64 time, QPointF place)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    const auto interval = static_cast<quint64>(hints->mouseDoubleClickInterval());
    const qreal distance = hints->mouseDoubleClickDistance();
    const bool inSeries = m_pressed && time >= m_lastPressTime && time - m_lastPressTime < interval &&
                          std::abs(place.x() - m_lastPressPlace.x()) <= distance &&
                          std::abs(place.y() - m_lastPressPlace.y()) <= distance;
    m_pressed = true;
    m_lastPressTime = time;
    m_lastPressPlace = place;
    if (!inSeries) {
        // Whether it began on a list or a menu is settled now: by the next press the popup may be gone.
        m_origin = window;
        m_exempt = isPopup(window);
        return true;
    }
    // A window closed since the series began is gone from m_origin, and so matches no window.
    return m_exempt || isPopup(window) || window == m_origin;
}

bool DoubleClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Pointer events reach a top-level window first, before the toolkit hands them to one of its controls.
    if (!watched->isWindowType())
        return false;
    auto *window = static_cast<QWindow *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        m_lastPressActs = pressActs(window, press->timestamp(), press->globalPosition());
        if (m_lastPressActs)
            m_dropped &= ~press->button();
        else
            m_dropped |= press->button();
        return !m_lastPressActs;
    }
    case QEvent::MouseButtonDblClick:
        // The toolkit sends a double-click right after the press that completes it, to the same window.
        return !m_lastPressActs;
    case QEvent::MouseButtonRelease: {
        // Without its press a release presses nothing, but a text box would still paste the selection on a
        // middle button's release.
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        const bool dropped = m_dropped.testFlag(button);
        m_dropped &= ~button;
        return dropped;
    }
    default:
        return false;
    }
}
