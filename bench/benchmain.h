#pragma once

// Every benchmark program runs offscreen with the program's window kinds registered, as the tests do.
#include "app/windowkinds.h"
#include "common/fonts.h"
#include "common/windowregistry.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Each benchmark of ours, "Ours_<work>", has a twin "Bare_<work>" doing the same widget work with bare Qt;
// after the usual table, the cost of ours over its twin is printed as a ratio (of the medians, where the
// benchmarks are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        // With repetitions, the median of the runs stands for the benchmark; it is reported after them.
        for (const Run &run : reports) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Iteration || median) && !run.error_occurred)
                m_times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        const std::string ours = "Ours_";
        std::ostream &out = GetOutputStream();
        for (const auto &[name, time] : m_times) {
            if (name.compare(0, ours.size(), ours) != 0)
                continue;
            const std::string work = name.substr(ours.size());
            const auto bare = m_times.find("Bare_" + work);
            if (bare != m_times.end() && bare->second > 0)
                out << work << ": ours / bare Qt = " << time / bare->second << '\n';
        }
        ConsoleReporter::Finalize();
    }

private:
    std::map<std::string, double> m_times;
};

// Lets queued work run: painting, and the release of windows closed meanwhile.
inline void flush()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Bytes the program holds on the heap now, large blocks included; -1 where the C library cannot tell.
inline double heapInUse()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

inline int runBenchmarks(int argc, char **argv)
{
#ifdef __GLIBC__
    // glibc adapts, after what ran earlier in the process, whether a large block is mapped afresh and
    // whether freed memory goes back to the system; that alone swung one and the same bare row between 3
    // and 10 ms. Fixed, every row reuses its memory alike, and only the work itself is timed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    installFontSubstitutes();
    registerWindowKinds();
    WindowRegistry::setProgramEndHandler([] {});
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    WindowRegistry::discardAll();
    return 0;
}

#define KESTAVIN_BENCHMARK_MAIN()                                                                            \
    int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
