#pragma once

#include <QObject>
#include <QPointer>

class QWindow;

// Windows here often open on the very spot where the user just clicked: a spread's "Back" gives way to the
// main window, whose "Exit" lies under the same pixels. The toolkit makes a double-click of any two presses
// close enough in time and place, whichever windows they went to, and the second one would press the control
// of the window that has just appeared. This keeps the second half of a double-click to the window its first
// press went to; elsewhere it is dropped. Drop-down lists and menus follow the pointer and keep theirs.
class DoubleClickGuard : public QObject {
    Q_OBJECT
public:
    // Installs the one guard of the application; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    QPointer<QWindow> m_earlierPress; // the window of the press before the latest one
    QPointer<QWindow> m_latestPress;
};
