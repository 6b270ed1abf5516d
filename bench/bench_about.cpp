// One animation step of the About window beside the same two moves done on bare QLabels, with and without
// the repaint that follows; the program prints our step's cost over the bare one as a ratio.
#include "app/helpinfo.h"
#include "bench/benchmain.h"
#include "common/imagebox.h"
#include "common/windowregistry.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void Ours_AboutStep(benchmark::State &state)
{
    auto *about = qobject_cast<HelpInfo *>(WindowRegistry::show(QStringLiteral("HelpInfo")));
    // Only the benchmark's own steps may move the pictures.
    about->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    flush();
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        about->onTimer();
        if (paint)
            QCoreApplication::processEvents();
    }
    WindowRegistry::close(QStringLiteral("HelpInfo"));
    flush();
}

// The same window by hand: black client, two stretched pictures, two grey bands, three labels, a button;
// the step keeps its places as plain integers and moves the two labels itself.
void Bare_AboutStep(benchmark::State &state)
{
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    window.setGeometry(177, 197, 446, 406);

    auto *sun = new QLabel(&window);
    sun->setScaledContents(true);
    sun->setPixmap(QPixmap(QStringLiteral(":/about/sun.png")));
    sun->setGeometry(-120, 2, 126, 126);
    auto *moon = new QLabel(&window);
    moon->setScaledContents(true);
    moon->setPixmap(QPixmap(QStringLiteral(":/about/moon.png")));
    moon->setGeometry(-80, 20, 83, 87);
    moon->hide();
    QPalette grey = window.palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    for (const QRect band : {QRect(-2, 128, 483, 65), QRect(-2, 185, 457, 249)}) {
        auto *frame = new QFrame(&window);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setPalette(grey);
        frame->setAutoFillBackground(true);
        frame->setGeometry(band);
        (new QLabel(QStringLiteral("Kestavin"), frame))->setGeometry(93, 10, 265, 37);
    }
    (new QLabel(QStringLiteral("Kestavin"), &window))->setGeometry(35, 265, 380, 57);
    (new QPushButton(QStringLiteral("&OK"), &window))->setGeometry(359, 367, 81, 33);
    window.show();
    flush();

    const bool paint = state.range(0) != 0;
    int sunLeft = -1800;
    int moonLeft = -1200;
    for (auto _ : state) {
        sunLeft += 30;
        if (sunLeft == 2640) {
            moonLeft = -1400;
            moon->show();
        }
        moonLeft += 30;
        moon->move(qRound(moonLeft / 15.0), 20);
        if (sunLeft == 6600)
            sunLeft = -1800;
        sun->move(qRound(sunLeft / 15.0), 2);
        if (paint)
            QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(Ours_AboutStep)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare_AboutStep)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

KESTAVIN_BENCHMARK_MAIN()
