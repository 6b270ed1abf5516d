#pragma once

// Makes every window kind of the program known to the registry; call once at start-up.
void registerWindowKinds();

// Each subsystem registers its own kinds.
void registerDrawHelpWindow();        // app/mainhelp.cpp
void registerAboutWindow();           // app/helpinfo.cpp
void registerInterpretationWindows(); // interpretations/
void registerLookupWindow();          // interpretations/
void registerSpreadWindows();         // spreads/
void registerSpreadHelpWindows();     // spreads/
