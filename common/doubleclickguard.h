#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWindow;

// Windows here often open on the very spot where the user just clicked: a spread's "Back" gives way to the
// main window, whose "Exit" lies under the same pixels. The toolkit makes a double-click of any two presses
// close enough in time and place, whichever windows they went to, and a third quick press is a plain press
// again; either would press the control of the window that has just appeared.
//
// So a run of quick presses is one gesture: a series is a run of presses, each within the platform's
// double-click interval and distance of the one before. Within a series that began on one window, a press
// on any other window does nothing: its press, its double-click and its release are all dropped. Drop-down
// lists and menus are left alone: a press that goes to one always acts, and a series that began on one
// (the press that closes a list goes to the list alone) acts wherever it goes, as without this guard.
class DoubleClickGuard : public QObject {
    Q_OBJECT
public:
    // Installs the one guard of the application; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    // Whether a press on `window` at `time` and `place` acts; it also extends or starts the series.
    bool pressActs(QWindow *window, quint64 time, QPointF place);

    bool m_pressed = false;      // a press has been seen at all
    quint64 m_lastPressTime = 0; // the latest press, as the toolkit stamped it
    QPointF m_lastPressPlace;    // on the screen
    QPointer<QWindow> m_origin;  // the window the current series began on
    bool m_exempt = false;       // the series began on a drop-down list or a menu
    bool m_lastPressActs = true; // the double-click that may follow a press shares its fate
    Qt::MouseButtons m_dropped;  // buttons whose press was dropped: their release goes too
};
