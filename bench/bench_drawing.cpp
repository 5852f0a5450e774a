// One drawing pass of the graph paper as the main window makes it (drawPre + drawPost, then the
// description drawn whole by the painter backend into a picture of the canvas), against the
// floor of writing every byte of a picture of the same size once with memset. On a screen of
// pixel ratio 2 the same description goes into the canvas's device pixels: that for the
// 1920 x 1080 canvas (3840 x 2160 device pixels), against the floor of the device size.
//
//   bench_drawing [--benchmark_filter=REGEX]    (headless; medians of 9 repetitions)

#include "benchsupport.h"
#include "graphpaper/cqvp.h"
#include "graphpaper/plotpainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

// The graph paper as the main window first shows it: centred on the origin, the square
// -100 ... 100 fitted into the canvas, default settings. A pixel size above 0 replaces the fit.
std::unique_ptr<CQVP> paper(int w, int h, double pixelSize) {
    auto qvp = std::make_unique<CQVP>(w, h);
    if (pixelSize > 0) qvp->uniPixelSizeUpdate(pixelSize);
    qvp->uniRectUpdate(CQVIntRect(0, 0, w, h));
    return qvp;
}

// The pass's description drawn whole onto picture, a picture of the canvas at any ratio.
void sceneDraw(const CQVP& qvp, QImage& picture) {
    QPainter g(&picture);
    plotSceneDraw(qvp.sceneGet(), g, QRegion(QRect(QPoint(0, 0), qvp.canvasSizeGet())));
}

void drawPass(benchmark::State& state, double pixelSize, bool scroll) {
    const int w = int(state.range(0)), h = int(state.range(1));
    auto qvp = paper(w, h, pixelSize);
    QImage picture(w, h, QImage::Format_RGB32);
    bool right = true;
    for (auto _ : state) {
        // A new view every pass, as while scrolling: the picture is remade, every number measured.
        if (scroll) {
            if (right)
                qvp->scrollRight(0.1);
            else
                qvp->scrollLeft(0.1);
            right = !right;
        }
        qvp->drawPre();
        qvp->drawPost();
        sceneDraw(*qvp, picture);
        benchmark::DoNotOptimize(picture.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * picture.sizeInBytes());
}

// A pixel size at which the grid is about as dense as it gets (15 units are 1.5 pixels, which
// rounds to the 2-pixel minimum): some 1300 vertical lines at full HD, each number measured.
constexpr double kDense = 10;

// The same view again.
void BM_DrawPass(benchmark::State& state) {
    drawPass(state, 0, false);
}
void BM_DrawPassDenseGrid(benchmark::State& state) {
    drawPass(state, kDense, false);
}
void BM_ScrollAndDraw(benchmark::State& state) {
    drawPass(state, 0, true);
}
void BM_ScrollAndDrawDenseGrid(benchmark::State& state) {
    drawPass(state, kDense, true);
}

// The pass drawn whole for a screen of ratio 2: into a picture of twice the canvas's size in each
// direction.
void BM_DrawPassAtRatio2(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    auto qvp = paper(w, h, 0);
    QImage screen(2 * w, 2 * h, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    const double start = kwbench::threadSeconds();
    for (auto _ : state) {
        qvp->drawPre();
        qvp->drawPost();
        sceneDraw(*qvp, screen);
        benchmark::DoNotOptimize(screen.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * screen.sizeInBytes());
    kwbench::floorRatioCount(state, kwbench::threadSeconds() - start, screen.width(), screen.height());
}

void BM_MemsetFloor(benchmark::State& state) {
    kwbench::memsetFloor(state, int(state.range(0)), int(state.range(1)));
}

void sizes(benchmark::internal::Benchmark* b) {
    kwbench::canvasSizes(b, 666, 350);
}

} // namespace

BENCHMARK(BM_MemsetFloor)->Apply(sizes);
BENCHMARK(BM_MemsetFloor)->Apply(kwbench::deviceSizeAtRatio2);
BENCHMARK(BM_DrawPass)->Apply(sizes);
BENCHMARK(BM_DrawPassDenseGrid)->Apply(sizes);
BENCHMARK(BM_ScrollAndDraw)->Apply(sizes);
BENCHMARK(BM_ScrollAndDrawDenseGrid)->Apply(sizes);
BENCHMARK(BM_DrawPassAtRatio2)->Apply(kwbench::canvasSizeAtRatio2);

int main(int argc, char** argv) {
    // Fonts and the palette need the GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
