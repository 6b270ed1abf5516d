// One "&Begin" of the Runic Cross on the real window beside a bare loop doing the same widget work: six
// stretched pictures set in the cross's places. Argument 1 also paints the result, as after a real click;
// painting costs both sides alike and would hide our own overhead, so 0 leaves it out.
#include "app/facetable.h"
#include "bench/benchmain.h"
#include "common/form.h"
#include "common/windowregistry.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <array>

namespace {

void Ours_BeginRunicCross(benchmark::State &state)
{
    Form *spread = WindowRegistry::show(QStringLiteral("RuneCrss"));
    auto *begin = spread->control<QPushButton>(QStringLiteral("Command1"));
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        begin->click();
        if (paint)
            QCoreApplication::processEvents();
    }
    // The spread's Unload would bring the main window back; neither is needed any more.
    WindowRegistry::discardAll();
}

void Bare_BeginRunicCross(benchmark::State &state)
{
    QMainWindow frame;
    auto *window = new QWidget(&frame);
    frame.setCentralWidget(window);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    // The cross's six places in pixels: centre, right, left, below, above, above that.
    const std::array<QPoint, 6> places{
        {{277, 215}, {408, 173}, {147, 173}, {277, 311}, {277, 118}, {277, 21}}};
    std::array<QLabel *, 6> images{};
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i] = new QLabel(window);
        images[i]->setScaledContents(true);
        images[i]->setAttribute(Qt::WA_TranslucentBackground);
        images[i]->setGeometry(QRect(places[i], QSize(54, 70)));
    }
    frame.resize(609, 387);
    frame.show();
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        for (QLabel *image : images) {
            const auto n = static_cast<std::size_t>(QRandomGenerator::global()->bounded(41));
            image->setPixmap(QPixmap(FaceTable::faces()[n].picture()));
        }
        if (paint)
            QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(Ours_BeginRunicCross)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare_BeginRunicCross)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

KESTAVIN_BENCHMARK_MAIN()
