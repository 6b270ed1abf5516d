// Hours of use in a minute: every window kind is opened, painted and closed, round after round, and the heap
// in use is printed after every 1,000 windows. Once the first rounds have warmed every cache, the heap should
// stay flat; the last figures say how much it grew between round 100 and the last round.
#include "bench/benchmain.h"
#include "common/windowregistry.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Closing one window may open another (a spread brings the main window back), so close until none is left.
void closeEverything()
{
    while (!WindowRegistry::openKinds().isEmpty())
        WindowRegistry::close(WindowRegistry::openKinds().constFirst());
    flush();
}

void Soak_EveryKind(benchmark::State &state)
{
    const auto rounds = state.range(0);
    const QStringList kinds = WindowRegistry::registeredKinds();
    double atRound100 = 0;
    long long windows = 0;
    for (auto _ : state) {
        std::printf("%10s %14s\n", "windows", "heap in use kB");
        for (long long round = 1; round <= rounds; ++round) {
            for (const QString &kind : kinds) {
                WindowRegistry::show(kind);
                flush();
                closeEverything();
                if (++windows % 1000 == 0)
                    std::printf("%10lld %14.0f\n", windows, heapInUse() / 1024);
            }
            if (round == 100)
                atRound100 = heapInUse();
        }
    }
    const double atEnd = heapInUse();
    state.counters["kinds"] = static_cast<double>(kinds.size());
    state.counters["heap_kB_round100"] = atRound100 / 1024;
    state.counters["heap_kB_end"] = atEnd / 1024;
    state.counters["growth_kB"] = (atEnd - atRound100) / 1024;
}

} // namespace

BENCHMARK(Soak_EveryKind)->Arg(600)->Iterations(1)->Unit(benchmark::kSecond);

KESTAVIN_BENCHMARK_MAIN()
