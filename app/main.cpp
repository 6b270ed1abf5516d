#include "app/windowkinds.h"
#include "common/fonts.h"
#include "common/windowregistry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The program ends when its last window instance is gone, hidden ones included; the registry decides.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    registerWindowKinds();

    WindowRegistry::show(QStringLiteral("TimerForm"));
    const int code = QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowRegistry::discardAll();
    return code;
}
