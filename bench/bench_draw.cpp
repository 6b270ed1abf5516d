// One "Pick Rune" draw on the real main window beside a bare loop doing the same widget work: hide 41
// pictures, show one, set two label texts, and paint the result.
#include "app/facetable.h"
#include "app/runemain.h"
#include "bench/benchmain.h"
#include "common/windowregistry.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

void Ours_Draw(benchmark::State &state)
{
    auto *main = static_cast<RuneMain *>(WindowRegistry::show(QStringLiteral("RuneMain")));
    for (auto _ : state) {
        main->pickRune();
        QCoreApplication::processEvents(); // let the update it asked for be painted, as after a real click
    }
    WindowRegistry::close(QStringLiteral("RuneMain"));
}

void Bare_Draw(benchmark::State &state)
{
    QMainWindow frame;
    auto &window = *new QWidget(&frame);
    frame.setCentralWidget(&window);
    std::array<QLabel *, FaceTable::count> images{};
    for (const RuneFace &face : FaceTable::faces()) {
        auto *image = new QLabel(&window);
        image->setPixmap(QPixmap(face.picture()));
        image->setGeometry(248, 120, 113, 161);
        image->hide();
        images[static_cast<std::size_t>(face.number - 1)] = image;
    }
    // The two boxes as the main window has them: grey, bordered, centred, 12 pt bold.
    const auto box = [&window](const QRect &place) {
        auto *label = new QLabel(&window);
        label->setGeometry(place);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(128, 128, 128));
        label->setPalette(palette);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSizeF(12);
        font.setBold(true);
        label->setFont(font);
        return label;
    };
    QLabel *name = box({72, 24, 97, 28});
    QLabel *keyword = box({376, 24, 217, 28});
    frame.resize(609, 387);
    frame.show();
    for (auto _ : state) {
        for (QLabel *image : images)
            image->hide();
        const auto n = static_cast<std::size_t>(QRandomGenerator::global()->bounded(41));
        images[n]->show();
        name->setText(FaceTable::faces()[n].runeName());
        keyword->setText(FaceTable::faces()[n].keywordText());
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(Ours_Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare_Draw)->Unit(benchmark::kMicrosecond);

KESTAVIN_BENCHMARK_MAIN()
