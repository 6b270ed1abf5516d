#include "app/windowkinds.h"

#include "common/helpwindow.h"

void registerSpreadHelpWindows()
{
    // Each spread's help window wears the colour of its spread's position labels.
    // clang-format off
    const HelpWindowData windows[] = {
        // kind                      caption                                    colour            title label                      title place              title                                text label                text place                text
        {QStringLiteral("ThrRHlp"),  QStringLiteral("Three Rune Spread Help"),  colours::magenta, QStringLiteral("Label1"),        {120, 240, 6495, 375},   QStringLiteral("Three Rune Spread"), QStringLiteral("Label2"), {120, 1080, 6495, 4215}, QStringLiteral(":/texts/ThrRHlp.txt")},
        {QStringLiteral("RuneCrHp"), QStringLiteral("Runic Cross Spread Help"), colours::green,   QStringLiteral("RuneCrossHelp"), {120, 120, 6495, 375},   QStringLiteral("Runic Cross"),       QStringLiteral("Label1"), {240, 600, 6255, 5175},  QStringLiteral(":/texts/RuneCrHp.txt")},
        {QStringLiteral("ThrLifHp"), QStringLiteral("Three Life Spread Help"),  colours::blue,    QStringLiteral("RuneCrossHelp"), {480, 360, 5655, 375},   QStringLiteral("Three Life Spread"), QStringLiteral("Label1"), {240, 960, 6255, 4335},  QStringLiteral(":/texts/ThrLifHp.txt")},
    };
    // clang-format on
    for (const HelpWindowData &data : windows)
        HelpWindow::registerKind(data);
}
