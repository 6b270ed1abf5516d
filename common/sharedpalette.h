#pragma once

#include <QPalette>

// The style draws push buttons and combo boxes once into the toolkit's pixmap cache and reuses the drawing
// under a key that holds the palette's identity, not its colours. Every control resolves a palette of its
// own, so each new window's buttons drew afresh and left their drawings in the cache for good. Drawing with
// the one stored palette of the same colours lets every window reuse the same cached drawings.
//
// Returns a palette equal to `palette` whose identity is shared by every equal palette asked for.
QPalette sharedPalette(const QPalette &palette);
