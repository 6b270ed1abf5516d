// One "Pick Rune" draw on the real main window beside a bare loop doing the same widget work: hide 41
// pictures, show one, set two label texts.
#include "app/facetable.h"
#include "app/runemain.h"
#include "bench/benchmain.h"
#include "common/windowregistry.h"

#include <QApplication>
#include <QLabel>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

void BM_DrawOnMainWindow(benchmark::State &state)
{
    auto *main = static_cast<RuneMain *>(WindowRegistry::show(QStringLiteral("RuneMain")));
    for (auto _ : state)
        main->pickRune();
    WindowRegistry::close(QStringLiteral("RuneMain"));
}

void BM_DrawBareWidgets(benchmark::State &state)
{
    QWidget window;
    std::array<QLabel *, FaceTable::count> images{};
    for (const RuneFace &face : FaceTable::faces()) {
        auto *image = new QLabel(&window);
        image->setPixmap(QPixmap(face.picture()));
        image->setGeometry(248, 120, 113, 161);
        image->hide();
        images[static_cast<std::size_t>(face.number - 1)] = image;
    }
    auto *name = new QLabel(&window);
    auto *keyword = new QLabel(&window);
    window.show();
    for (auto _ : state) {
        for (QLabel *image : images)
            image->hide();
        const auto n = static_cast<std::size_t>(QRandomGenerator::global()->bounded(41));
        images[n]->show();
        name->setText(FaceTable::faces()[n].runeName());
        keyword->setText(FaceTable::faces()[n].keywordText());
    }
}

} // namespace

BENCHMARK(BM_DrawOnMainWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawBareWidgets)->Unit(benchmark::kMicrosecond);

KESTAVIN_BENCHMARK_MAIN()
