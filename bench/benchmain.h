#pragma once

// Every benchmark program runs offscreen with the program's window kinds registered, as the tests do.
#include "app/windowkinds.h"
#include "common/fonts.h"
#include "common/windowregistry.h"

#include <QApplication>

#include <benchmark/benchmark.h>

inline int runBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    installFontSubstitutes();
    registerWindowKinds();
    WindowRegistry::setProgramEndHandler([] {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    WindowRegistry::discardAll();
    return 0;
}

#define KESTAVIN_BENCHMARK_MAIN()                                                                            \
    int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
