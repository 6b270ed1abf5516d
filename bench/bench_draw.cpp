// One "Pick Rune" draw on the real main window (RuneMain) beside the same draw on its bare twin (BareMain):
// hide the 41 pictures, show one at random, decoding it if that picture was never shown in this window, set
// the name and keyword boxes, and paint the result. The ratio is what our window and its controls cost over
// bare Qt widgets for that work.
// "Draw" repeats draws on one shown window: each side decodes each face once, the first time it shows it,
// and after that no draw decodes.
// "FirstDraw" is the first draw on a new window with the pixmap cache emptied, as right after start-up, the
// window made and shown outside the timing: each side decodes exactly one picture inside the timed draw.
#include "app/runemain.h"
#include "bench/baremain.h"
#include "bench/benchmain.h"
#include "common/windowregistry.h"

#include <QApplication>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Lets a new window be shown and painted, or a closed one go, before the timing goes on.
void settle()
{
    for (int i = 0; i < 3; ++i)
        flush();
}

void Ours_Draw(benchmark::State &state)
{
    auto *main = static_cast<RuneMain *>(WindowRegistry::show(QStringLiteral("RuneMain")));
    for (auto _ : state) {
        main->pickRune();
        QCoreApplication::processEvents(); // let the update it asked for be painted, as after a real click
    }
    WindowRegistry::close(QStringLiteral("RuneMain"));
}

void Bare_Draw(benchmark::State &state)
{
    BareMain bare;
    bare.show();
    for (auto _ : state)
        bare.draw();
}

void Ours_FirstDraw(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        auto *main = static_cast<RuneMain *>(WindowRegistry::show(QStringLiteral("RuneMain")));
        settle();
        state.ResumeTiming();
        main->pickRune();
        QCoreApplication::processEvents();
        state.PauseTiming();
        WindowRegistry::close(QStringLiteral("RuneMain"));
        settle();
        state.ResumeTiming();
    }
}

void Bare_FirstDraw(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        auto bare = std::make_unique<BareMain>();
        bare->show();
        settle();
        state.ResumeTiming();
        bare->draw();
        state.PauseTiming();
        bare.reset();
        settle();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(Ours_Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare_Draw)->Unit(benchmark::kMicrosecond);
// Every round makes a whole window outside the timing; a fixed count keeps the run short.
BENCHMARK(Ours_FirstDraw)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare_FirstDraw)->Iterations(300)->Unit(benchmark::kMicrosecond);

KESTAVIN_BENCHMARK_MAIN()
