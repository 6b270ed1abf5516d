// The cost of a window's whole life through the registry (create from its data, Load, show, close with
// Unload, release) beside the same widgets made and destroyed by hand, so that our overhead reads as a ratio.
#include "app/facetable.h"
#include "app/runemain.h"
#include "bench/benchmain.h"
#include "common/windowregistry.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void flush()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Ours_MainWindowLife(benchmark::State &state)
{
    for (auto _ : state) {
        WindowRegistry::show(QStringLiteral("RuneMain"));
        WindowRegistry::close(QStringLiteral("RuneMain"));
        flush();
    }
}

void Bare_MainWindowLife(benchmark::State &state)
{
    for (auto _ : state) {
        auto *window = new QMainWindow;
        auto *client = new QWidget(window);
        window->setCentralWidget(client);
        for (const char *menu : {"&File", "&Spread", "&Help"}) {
            QMenu *m = window->menuBar()->addMenu(QString::fromLatin1(menu));
            m->addAction(QStringLiteral("item"));
            m->addAction(QStringLiteral("item"));
        }
        for (int i = 0; i < 4; ++i)
            (new QLabel(QStringLiteral("label"), client))->setGeometry(8, 24, 97, 28);
        (new QPushButton(QStringLiteral("&Pick Rune"), client))->setGeometry(16, 344, 81, 33);
        (new QPushButton(QStringLiteral("E&xit"), client))->setGeometry(512, 344, 81, 33);
        for (const RuneFace &face : FaceTable::faces()) {
            auto *image = new QLabel(client);
            image->setPixmap(QPixmap(face.picture()));
            image->setGeometry(248, 120, 113, 161);
            image->hide();
        }
        window->resize(609, 409);
        window->move(100, 100);
        window->show();
        window->close();
        window->deleteLater();
        flush();
    }
}

} // namespace

BENCHMARK(Ours_MainWindowLife)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare_MainWindowLife)->Unit(benchmark::kMicrosecond);

KESTAVIN_BENCHMARK_MAIN()
