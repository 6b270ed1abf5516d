// The program's start up to the title being painted. Ours: the title window (TimerForm) shows, and its
// Load asks whether the main window is visible, which creates that one (RuneMain) hidden and runs its Load.
// The bare twin does the same widget work by hand: a frameless window that shows the title picture in a
// label, and the bare main window (BareMain) built hidden. Neither side decodes a face picture, as none is
// shown; each decodes the title picture once. The pixmap cache is emptied at the start of every round, as
// in a fresh process, so that the decoding is measured and not a cache hit; both windows are destroyed
// inside the round. The ratio is what our windows cost over bare Qt widgets for that start-up. Where glibc
// can tell, the heap in use once the title is painted is reported too, and how much of it this start-up
// added.
#include "bench/baremain.h"
#include "bench/benchmain.h"
#include "common/form.h"
#include "common/imagebox.h"
#include "common/windowregistry.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Counts the paints of one widget: a round only ends once the title has been painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

void paintNow(QWidget *widget)
{
    const PaintWatch watch(widget);
    while (!watch.painted)
        QCoreApplication::processEvents();
}

// Heap figures per round, read outside the timing.
class HeapRecord {
public:
    void start(benchmark::State &state)
    {
        state.PauseTiming();
        m_before = heapInUse();
        state.ResumeTiming();
    }
    void end(benchmark::State &state)
    {
        state.PauseTiming();
        const double after = heapInUse();
        m_inUse += after;
        m_grown += after - m_before;
        state.ResumeTiming();
    }
    void report(benchmark::State &state) const
    {
#ifdef __GLIBC__
        state.counters["heap_kB"] = benchmark::Counter(m_inUse / 1024, benchmark::Counter::kAvgIterations);
        state.counters["grown_kB"] = benchmark::Counter(m_grown / 1024, benchmark::Counter::kAvgIterations);
#else
        Q_UNUSED(state);
#endif
    }

private:
    double m_before = 0;
    double m_inUse = 0;
    double m_grown = 0;
};

void Ours_StartUp(benchmark::State &state)
{
    HeapRecord heap;
    for (auto _ : state) {
        QPixmapCache::clear();
        heap.start(state);
        Form *title = WindowRegistry::show(QStringLiteral("TimerForm"));
        paintNow(title->image(QStringLiteral("Image1")));
        heap.end(state);
        WindowRegistry::discardAll();
        flush();
    }
    heap.report(state);
}

void Bare_StartUp(benchmark::State &state)
{
    HeapRecord heap;
    for (auto _ : state) {
        QPixmapCache::clear();
        heap.start(state);
        auto window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        QPalette black = window->palette();
        black.setColor(QPalette::Window, Qt::black);
        window->setPalette(black);
        window->setAutoFillBackground(true);
        window->setGeometry(149, 199, 502, 402);
        auto *picture = new QLabel(window.get());
        picture->setPixmap(QPixmap(QStringLiteral(":/title.png")));
        picture->setGeometry(1, 1, 500, 400);
        // Made while the title is still hidden, as the title's Load makes ours.
        auto main = std::make_unique<BareMain>();
        window->show();
        paintNow(picture);
        heap.end(state);
        main.reset();
        window.reset();
        flush();
    }
    heap.report(state);
}

} // namespace

BENCHMARK(Ours_StartUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare_StartUp)->Unit(benchmark::kMicrosecond);

KESTAVIN_BENCHMARK_MAIN()
