#include "app/windowkinds.h"

#include "common/helpwindow.h"

void registerDrawHelpWindow()
{
    // clang-format off
    //                         kind                       caption                             colour        title label                title place            title                         text label                 text place              text
    HelpWindow::registerKind({QStringLiteral("MainHelp"), QStringLiteral("Odins Rune Help"), colours::red, QStringLiteral("Label2"), {120, 90, 6495, 375}, QStringLiteral("Odins Rune"), QStringLiteral("Label1"), {120, 540, 6495, 5295}, QStringLiteral(":/texts/MainHelp.txt")});
    // clang-format on
}
