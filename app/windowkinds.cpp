/*
 * Registers every window kind with the registry: the first two directly, the rest through each
 * subsystem's function.
 */
#include "app/windowkinds.h"

#include "app/runemain.h"
#include "app/timerform.h"
#include "common/windowregistry.h"

void registerWindowKinds()
{
    // Later calls return at once.
    static bool done = false;
    if (done)
        return;
    done = true;
    WindowRegistry::registerKind(QStringLiteral("TimerForm"), [] { return new TimerForm; });
    WindowRegistry::registerKind(QStringLiteral("RuneMain"), [] { return new RuneMain; });
    registerDrawHelpWindow();
    registerAboutWindow();
    registerInterpretationWindows();
    registerLookupWindow();
    registerSpreadWindows();
    registerSpreadHelpWindows();
}
