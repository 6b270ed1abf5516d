// One "Pick Rune" draw on the real main window beside a bare loop doing the same widget work: hide 41
// pictures, show one, set two label texts, and paint the result. "Draw" repeats draws on one window, so
// that every picture has long been decoded; "FirstDraw" is the first draw on a new window with the pixmap
// cache emptied, as right after start-up, the window made outside the timing.
#include "app/facetable.h"
#include "app/runemain.h"
#include "bench/benchmain.h"
#include "common/windowregistry.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPixmapCache>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// Lets a new window be shown and painted, or a closed one go, before the timing goes on.
void settle()
{
    for (int i = 0; i < 3; ++i)
        flush();
}

// The main window's widgets by hand: a black client, 41 pictures on one spot, hidden, and the name and
// keyword boxes.
class BareMain {
public:
    BareMain()
    {
        auto *window = new QWidget(&m_frame);
        m_frame.setCentralWidget(window);
        QPalette black = window->palette();
        black.setColor(QPalette::Window, Qt::black);
        window->setPalette(black);
        window->setAutoFillBackground(true);
        for (const RuneFace &face : FaceTable::faces()) {
            auto *image = new QLabel(window);
            image->setPixmap(QPixmap(face.picture()));
            image->setGeometry(248, 120, 113, 161);
            image->hide();
            m_images[static_cast<std::size_t>(face.number - 1)] = image;
        }
        // The two boxes as the main window has them: grey, bordered, centred, 12 pt bold.
        const auto box = [window](const QRect &place) {
            auto *label = new QLabel(window);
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
        m_name = box({72, 24, 97, 28});
        m_keyword = box({376, 24, 217, 28});
        m_frame.resize(609, 387);
        m_frame.show();
    }

    void draw()
    {
        for (QLabel *image : m_images)
            image->hide();
        const auto n = static_cast<std::size_t>(QRandomGenerator::global()->bounded(41));
        m_images[n]->show();
        m_name->setText(FaceTable::faces()[n].runeName());
        m_keyword->setText(FaceTable::faces()[n].keywordText());
        QCoreApplication::processEvents();
    }

private:
    QMainWindow m_frame;
    std::array<QLabel *, FaceTable::count> m_images{};
    QLabel *m_name = nullptr;
    QLabel *m_keyword = nullptr;
};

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
    BareMain bare;
    for (auto _ : state)
        bare.draw();
}

void Ours_FirstDraw(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        auto *main = static_cast<RuneMain *>(WindowRegistry::show(QStringLiteral("RuneMain")));
        settle();
        state.ResumeTiming();
        main->pickRune();
        QCoreApplication::processEvents();
        state.PauseTiming();
        WindowRegistry::close(QStringLiteral("RuneMain"));
        settle();
        state.ResumeTiming();
    }
}

void Bare_FirstDraw(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        auto bare = std::make_unique<BareMain>();
        settle();
        state.ResumeTiming();
        bare->draw();
        state.PauseTiming();
        bare.reset();
        settle();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(Ours_Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare_Draw)->Unit(benchmark::kMicrosecond);
// Every round makes a whole window outside the timing; a fixed count keeps the run short.
BENCHMARK(Ours_FirstDraw)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bare_FirstDraw)->Iterations(300)->Unit(benchmark::kMicrosecond);

KESTAVIN_BENCHMARK_MAIN()
