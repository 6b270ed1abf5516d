#pragma once

// The windows ask for "MS Sans Serif", "System" and "Arial". Where a family is not installed, a close,
// metric-compatible face stands in; call once before the first widget is made.
void installFontSubstitutes();
