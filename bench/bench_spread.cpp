// One "&Begin" of the Runic Cross on the real window beside a bare loop doing the same widget work: six
// stretched pictures set.
#include "app/facetable.h"
#include "bench/benchmain.h"
#include "common/form.h"
#include "common/windowregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <array>

namespace {

void BM_BeginOnRunicCross(benchmark::State &state)
{
    Form *spread = WindowRegistry::show(QStringLiteral("RuneCrss"));
    auto *begin = spread->control<QPushButton>(QStringLiteral("Command1"));
    for (auto _ : state)
        begin->click();
    // The spread's Unload brings the main window back; neither is needed any more.
    WindowRegistry::discardAll();
}

void BM_BeginBareWidgets(benchmark::State &state)
{
    QWidget window;
    window.resize(609, 387);
    std::array<QLabel *, 6> images{};
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i] = new QLabel(&window);
        images[i]->setScaledContents(true);
        images[i]->setGeometry(static_cast<int>(60 * i), 20, 54, 70);
    }
    window.show();
    for (auto _ : state) {
        for (QLabel *image : images) {
            const auto n = static_cast<std::size_t>(QRandomGenerator::global()->bounded(41));
            image->setPixmap(QPixmap(FaceTable::faces()[n].picture()));
        }
    }
}

} // namespace

BENCHMARK(BM_BeginOnRunicCross)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeginBareWidgets)->Unit(benchmark::kMicrosecond);

KESTAVIN_BENCHMARK_MAIN()
