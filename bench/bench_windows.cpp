// The cost of a window's whole life through the registry (create from its data, Load, show, close with
// Unload, release) beside the same widgets made, shown, closed and destroyed by hand with bare Qt, so that
// our overhead reads as a ratio. The main window's twin is the bare main window (BareMain); neither side
// decodes a face picture, as all 41 stay hidden. The reading window's twin loads its one picture, as ours
// does.
#include "app/facetable.h"
#include "app/runemain.h"
#include "bench/baremain.h"
#include "bench/benchmain.h"
#include "common/windowregistry.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

constexpr FaceNumber readingFace = 20; // Kano, whose reading swaps to the reversed face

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
        auto *window = new BareMain;
        window->show();
        window->close();
        window->deleteLater();
        flush();
    }
}

// A reading window of a two-faced rune: its picture, its text read from the resources, two buttons.
void Ours_ReadingWindowLife(benchmark::State &state)
{
    const QString kind = FaceTable::face(readingFace).windowKind();
    for (auto _ : state) {
        WindowRegistry::show(kind);
        WindowRegistry::close(kind);
        flush();
    }
}

void Bare_ReadingWindowLife(benchmark::State &state)
{
    const RuneFace &face = FaceTable::face(readingFace);
    for (auto _ : state) {
        auto *window = new QMainWindow;
        window->setWindowTitle(face.runeName());
        QIcon icon;
        icon.addFile(QStringLiteral(":/icons/sun32.png"));
        icon.addFile(QStringLiteral(":/icons/sun16.png"));
        window->setWindowIcon(icon);
        auto *client = new QWidget(window);
        window->setCentralWidget(client);
        auto *picture = new QLabel(client);
        picture->setScaledContents(true);
        picture->setPixmap(QPixmap(face.picture()));
        picture->setGeometry(8, 8, 41, 57);
        (new QPushButton(QStringLiteral("&Close"), client))->setGeometry(352, 360, 81, 33);
        (new QPushButton(QStringLiteral("&Reversed"), client))->setGeometry(16, 360, 81, 33);
        QFile file(QStringLiteral(":/texts/%1.txt").arg(face.windowKind()));
        file.open(QIODevice::ReadOnly);
        auto *text = new QPlainTextEdit(client);
        text->setPlainText(QString::fromLatin1(file.readAll()));
        text->setReadOnly(true);
        QFont font(QStringLiteral("System"));
        font.setPointSizeF(9.75);
        font.setBold(true);
        text->setFont(font);
        text->setGeometry(56, 56, 337, 281);
        window->resize(446, 398);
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
BENCHMARK(Ours_ReadingWindowLife)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare_ReadingWindowLife)->Unit(benchmark::kMicrosecond);

KESTAVIN_BENCHMARK_MAIN()
