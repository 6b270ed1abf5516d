#pragma once

#include <QPalette>

// Measured with Qt 6.4.2 and its Fusion style, the default on Linux: Fusion keeps its drawings of push
// buttons and combo boxes in the toolkit's pixmap cache under string keys that hold the palette's identity
// (its cacheKey), not its colours, and every control resolves a palette of its own, so each new window's
// controls drew under new keys. The drawings themselves are evicted at the cache's limit (10,240 kB by
// default), but the cache keeps every evicted key's string until that same key is looked up again, which
// never happens; neither its flush timer nor QPixmapCache::clear() gives them back. Opening, painting and
// closing every window kind 500 times (26,000 windows, bench_soak) grew the heap by 12,179 kB, 480 bytes a
// window; drawing with one stored palette per colour set, so that every window looks up the same keys, it
// grew by 35 kB. Qt's Windows styles build their keys without the palette (read in Qt's source, newer than
// 6.4; not measured). Once bench_soak stays as flat without this on the Qt and style in use, it can go.
//
// Returns a palette equal to `palette` whose identity is shared by every equal palette asked for.
QPalette sharedPalette(const QPalette &palette);
