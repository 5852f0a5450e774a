// The plot's hot paths in the real main window, graph shown, offscreen:
//   - a keystroke: an entered field's text set, the concept's calc(true) with the numeric
//     equation, its one draw(true) and the repaint of the fields, the equation and the canvas.
//     The view does not move, so the pass puts together only the tiles of the picture the old
//     and the new curve and marked point touch, and the canvas repaints those;
//   - one drag step of the plot with the mouse (move, remap, full redraw, repaint), one step of
//     the right and left arrow keys, one arrow click of the horizontal scroll bar (1 %), and one
//     of the six frames of the zoom animation;
//   - the repaint alone of the picture a drag step leaves, with no pass (the least such a step
//     costs);
// at the default window size (canvas 666 x 170) and with a 1920 x 1080 canvas, against three
// floors: writing every byte of a picture of the canvas's size once with memset (floor_ratio),
// the same after 96 MiB of other memory traffic (cold_floor_ratio), and what Qt itself pays to
// show a widget of the canvas's size filled with one colour after the same traffic, on the same
// screen (qt_floor_ratio, BM_QtFloor). The keystroke, the drag, arrow-key and scroll-bar steps
// and the zoom frame also run with the 1920 x 1080 canvas on a screen of pixel ratio 2 (the plot
// drawn into 3840 x 2160 device pixels), against the floors of that device size. The drag step
// and the repaint alone also run with a 3840 x 2160 canvas at ratio 1; those two, slow, run only
// when asked for by name (--benchmark_filter=4K).
//
//   bench_plot [--benchmark_filter=REGEX]    (headless; medians of 9 repetitions of at least
//                                             0.1 s each; a whole run takes a few minutes)

#include "app/app.h"
#include "benchsupport.h"
#include "graphpaper/cqvp.h"
#include "model/cequation.h"
#include "model/ctopic.h"
#include "model/cvariable.h"
#include "ui/main/ccanvas.h"
#include "ui/main/wndgraph.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The main window with the graph shown and its canvas at the given size (0 x 0: the window's
// default size with the graph shown), on the screen of the given pixel ratio (see main).
std::unique_ptr<wndGraph> windowOpen(int canvasW, int canvasH, qreal ratio = 1) {
    auto wnd = std::make_unique<wndGraph>();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (ratio == 1 || screen->devicePixelRatio() != ratio) continue;
        wnd->windowHandle()->setScreen(screen);
        wnd->move(screen->geometry().topLeft() + QPoint(20, 20));
        break;
    }
    wnd->bbShowGraph->click();
    if (canvasW > 0) wnd->plotCanvasSizeSet(canvasW, canvasH);
    QCoreApplication::processEvents();
    return wnd;
}

bool conceptChoose(wndGraph& wnd, const QString& title) {
    for (int t = 0; t < wnd.pmList(1)->count(); ++t) {
        wnd.pmList(1)->setCurrentIndex(t);
        const int e = wnd.pmList(2)->findText(title);
        if (e < 0) continue;
        wnd.pmList(2)->setCurrentIndex(e);
        return true;
    }
    return false;
}

// The window is on a screen of that ratio; false (and the benchmark skipped) when there is none.
bool ratioReached(benchmark::State& state, const wndGraph& wnd, qreal ratio) {
    if (wnd.canvasPlot->devicePixelRatioF() == ratio) return true;
    state.SkipWithError("no screen of that pixel ratio");
    return false;
}

// A plain widget whose paint event fills it with one colour, another with every paint.
class FloorWidget : public QWidget {
public:
    FloorWidget() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.fillRect(rect(), (m_bOdd = !m_bOdd) ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE0, 0xF0, 0xFF));
    }

private:
    bool m_bOdd = false;
};

// The floor widget as a window of w x h logical pixels on the screen of the given ratio, shown.
std::unique_ptr<FloorWidget> floorOpen(int w, int h, qreal ratio) {
    auto floor = std::make_unique<FloorWidget>();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() != ratio) continue;
        floor->winId();
        floor->windowHandle()->setScreen(screen);
        floor->move(screen->geometry().topLeft() + QPoint(20, 20));
        break;
    }
    floor->resize(w, h);
    floor->show();
    QCoreApplication::processEvents();
    return floor;
}

// 96 MiB of other memory traffic, as between two steps on a desktop.
void otherTraffic() {
    static std::vector<unsigned char> other(size_t(96) << 20);
    static int k = 0;
    std::memset(other.data(), ++k, other.size());
    benchmark::DoNotOptimize(other.data());
    benchmark::ClobberMemory();
}

// One repaint of the floor widget, delivered at once; the thread's CPU time it took.
double floorRepaint(FloorWidget& floor) {
    const double start = kwbench::threadSeconds();
    floor.update();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return kwbench::threadSeconds() - start;
}

// The Qt floor of a w x h canvas at ratio, measured here and now: the median of 9 repaints.
double qtFloorSeconds(int w, int h, qreal ratio) {
    auto floor = floorOpen(w, h, ratio);
    std::vector<double> times;
    for (int k = 0; k < 9; ++k) {
        otherTraffic();
        times.push_back(floorRepaint(*floor));
    }
    std::nth_element(times.begin(), times.begin() + 4, times.end());
    return times[4];
}

// seconds: the thread's CPU time the benchmark's loop took.
void canvasCounters(benchmark::State& state, const wndGraph& wnd, int paintsBefore, double seconds) {
    state.counters["canvas_w"] = wnd.canvasPlot->width();
    state.counters["canvas_h"] = wnd.canvasPlot->height();
    // Against the floor of the device pixels the plot is drawn into.
    const qreal ratio = wnd.canvasPlot->devicePixelRatioF();
    state.counters["ratio"] = ratio;
    kwbench::floorRatioCount(state, seconds, int(wnd.canvasPlot->width() * ratio),
                             int(wnd.canvasPlot->height() * ratio));
    const double step = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
    state.counters["qt_floor_ratio"] =
        benchmark::Counter(step / qtFloorSeconds(wnd.canvasPlot->width(), wnd.canvasPlot->height(), ratio));
    // One repaint of the canvas per step shows the step reached the screen.
    state.counters["paints_per_step"] = benchmark::Counter(
        double(wnd.canvasPlot->paintCountGet() - paintsBefore) / double(state.iterations()));
}

// Typing into an entered field: the text alternates between two values, so every keystroke
// changes the result. fieldRow is the entered variable's row.
void keystroke(benchmark::State& state, const QString& title, int calculatedRow, int fieldRow,
               const QString& a, const QString& b, qreal ratio = 1) {
    auto wnd = windowOpen(int(state.range(0)), int(state.range(1)), ratio);
    if (!ratioReached(state, *wnd, ratio)) return;
    if (!title.isEmpty() && !conceptChoose(*wnd, title)) {
        state.SkipWithError("concept not found");
        return;
    }
    CEquation* equ = wnd->equationCurrentGet();
    equ->m_variable.at(size_t(calculatedRow))->m_rb->setChecked(true);
    for (const auto& v : equ->m_variable)
        if (!v->m_edit->isReadOnly()) v->m_edit->setText(QStringLiteral("10"));
    QLineEdit* field = equ->m_variable.at(size_t(fieldRow))->m_edit;
    bool odd = false;
    const int paints = wnd->canvasPlot->paintCountGet();
    const double start = kwbench::threadSeconds();
    for (auto _ : state) {
        field->setText(odd ? a : b);
        odd = !odd;
    }
    canvasCounters(state, *wnd, paints, kwbench::threadSeconds() - start);
}

// Displacement: d = xf - xi, typing into xf (a line of 666 or 1920 dots and one marked point).
void BM_Keystroke(benchmark::State& state) {
    keystroke(state, QString(), 2, 1, QStringLiteral("12"), QStringLiteral("7"));
}
void BM_KeystrokeAtRatio2(benchmark::State& state) {
    keystroke(state, QString(), 2, 1, QStringLiteral("12"), QStringLiteral("7"), 2);
}

// Uniform acceleration's elapsed time from vi, a and d (d = 10 m): two roots, two curves and two
// marked points; typing into a.
void BM_KeystrokeTwoRoots(benchmark::State& state) {
    keystroke(state, QStringLiteral("Uniform Acceleration (a, d, t, vi)"), 2, 1, QStringLiteral("2"),
              QStringLiteral("3"));
}

// The same keystroke with the graph hidden again (the window keeps its width): the solve, the
// numeric equation and the repaint of the fields and the equation alone, the part of a
// keystroke that is not the plot's.
void BM_KeystrokeGraphHidden(benchmark::State& state) {
    auto wnd = windowOpen(int(state.range(0)), int(state.range(1)));
    wnd->bbShowGraph->click();
    QCoreApplication::processEvents();
    QLineEdit* field = wnd->equationCurrentGet()->m_variable.at(1)->m_edit;
    bool odd = false;
    for (auto _ : state) {
        field->setText(odd ? QStringLiteral("12") : QStringLiteral("7"));
        odd = !odd;
        // What the plot's redraw does for a shown graph: deliver the repaints at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    state.counters["window_w"] = wnd->width();
}

// One mouse-drag event of a drag in progress: the plot follows the mouse by a few pixels.
void dragStep(benchmark::State& state, qreal ratio) {
    auto wnd = windowOpen(int(state.range(0)), int(state.range(1)), ratio);
    if (!ratioReached(state, *wnd, ratio)) return;
    const QPoint centre(wnd->canvasPlot->width() / 2, wnd->canvasPlot->height() / 2);
    wnd->canvasPlot_MouseDown(centre);
    bool odd = false;
    const int paints = wnd->canvasPlot->paintCountGet();
    const double start = kwbench::threadSeconds();
    for (auto _ : state) {
        wnd->canvasPlot_MouseDrag(centre + (odd ? QPoint(3, 2) : QPoint(-3, -2)));
        odd = !odd;
    }
    wnd->canvasPlot_MouseUp(centre);
    canvasCounters(state, *wnd, paints, kwbench::threadSeconds() - start);
}
void BM_DragStep(benchmark::State& state) {
    dragStep(state, 1);
}
void BM_DragStepAtRatio2(benchmark::State& state) {
    dragStep(state, 2);
}
void BM_DragStep4K(benchmark::State& state) {
    dragStep(state, 1);
}

// The canvas repainted whole, on a screen of ratio 1, with the plot a drag step left and no pass
// of the plot: showing it alone. What every step that changes all of the canvas pays besides its
// pass.
void BM_PictureShow(benchmark::State& state) {
    auto wnd = windowOpen(int(state.range(0)), int(state.range(1)));
    const QPoint centre(wnd->canvasPlot->width() / 2, wnd->canvasPlot->height() / 2);
    wnd->canvasPlot_MouseDown(centre);
    wnd->canvasPlot_MouseDrag(centre + QPoint(3, 2));
    wnd->canvasPlot_MouseUp(centre);
    const int paints = wnd->canvasPlot->paintCountGet();
    const double start = kwbench::threadSeconds();
    for (auto _ : state) {
        wnd->canvasPlot->update();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    canvasCounters(state, *wnd, paints, kwbench::threadSeconds() - start);
}
void BM_PictureShow4K(benchmark::State& state) {
    BM_PictureShow(state);
}

// One press of the right or left arrow key in the focused plot (1 % of the visible width).
void arrowKeyStep(benchmark::State& state, qreal ratio) {
    auto wnd = windowOpen(int(state.range(0)), int(state.range(1)), ratio);
    if (!ratioReached(state, *wnd, ratio)) return;
    bool odd = false;
    const int paints = wnd->canvasPlot->paintCountGet();
    const double start = kwbench::threadSeconds();
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, odd ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        wnd->canvasPlot_KeyDown(&key);
        odd = !odd;
    }
    canvasCounters(state, *wnd, paints, kwbench::threadSeconds() - start);
}
void BM_ArrowKeyStep(benchmark::State& state) {
    arrowKeyStep(state, 1);
}
void BM_ArrowKeyStepAtRatio2(benchmark::State& state) {
    arrowKeyStep(state, 2);
}

// One click of a scroll bar's arrows (1 % of the visible width or height), as the bar takes it.
void scrollBarStep(benchmark::State& state, bool vertical, qreal ratio = 1) {
    auto wnd = windowOpen(int(state.range(0)), int(state.range(1)), ratio);
    if (!ratioReached(state, *wnd, ratio)) return;
    QScrollBar* bar = vertical ? wnd->sbVer : wnd->sbHor;
    bool odd = false;
    const int paints = wnd->canvasPlot->paintCountGet();
    const double start = kwbench::threadSeconds();
    for (auto _ : state) {
        bar->triggerAction(odd ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        odd = !odd;
    }
    canvasCounters(state, *wnd, paints, kwbench::threadSeconds() - start);
}
void BM_ScrollBarStep(benchmark::State& state) {
    scrollBarStep(state, false);
}
void BM_ScrollBarStepAtRatio2(benchmark::State& state) {
    scrollBarStep(state, false, 2);
}
// Up and down: the rows without lines of their own stay as they are.
void BM_ScrollBarStepVertical(benchmark::State& state) {
    scrollBarStep(state, true);
}
void BM_ScrollBarStepVerticalAtRatio2(benchmark::State& state) {
    scrollBarStep(state, true, 2);
}

// One frame of the zoom animation: a sixth of a Zoom In or a Zoom Out, drawn and shown.
void zoomFrame(benchmark::State& state, qreal ratio) {
    auto wnd = windowOpen(int(state.range(0)), int(state.range(1)), ratio);
    if (!ratioReached(state, *wnd, ratio)) return;
    bool odd = false;
    const int paints = wnd->canvasPlot->paintCountGet();
    const double start = kwbench::threadSeconds();
    for (auto _ : state) {
        wnd->qvpGet()->zoom(odd ? CQVPWnd::zoomOutStepGet() : CQVPWnd::zoomInStepGet());
        wnd->draw(true);
        odd = !odd;
    }
    canvasCounters(state, *wnd, paints, kwbench::threadSeconds() - start);
}
void BM_ZoomFrame(benchmark::State& state) {
    zoomFrame(state, 1);
}
void BM_ZoomFrameAtRatio2(benchmark::State& state) {
    zoomFrame(state, 2);
}

// What Qt pays to show a widget of the canvas's size filled with one colour, after 96 MiB of
// other memory traffic, on a screen of ratio 1 or 2: no step that changes all of the canvas can
// reach the screen for less.
void qtFloor(benchmark::State& state, qreal ratio) {
    const int w = state.range(0) > 0 ? int(state.range(0)) : 666;
    const int h = state.range(1) > 0 ? int(state.range(1)) : 170;
    auto floor = floorOpen(w, h, ratio);
    if (floor->devicePixelRatioF() != ratio) {
        state.SkipWithError("no screen of that pixel ratio");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        otherTraffic();
        state.ResumeTiming();
        floor->update();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    state.counters["ratio"] = ratio;
}
void BM_QtFloor(benchmark::State& state) {
    qtFloor(state, 1);
}
void BM_QtFloorAtRatio2(benchmark::State& state) {
    qtFloor(state, 2);
}

void BM_MemsetFloor(benchmark::State& state) {
    // 0 x 0 stands for the default window's canvas.
    const int w = state.range(0) > 0 ? int(state.range(0)) : 666;
    const int h = state.range(1) > 0 ? int(state.range(1)) : 170;
    kwbench::memsetFloor(state, w, h);
}

void BM_MemsetColdFloor(benchmark::State& state) {
    const int w = state.range(0) > 0 ? int(state.range(0)) : 666;
    const int h = state.range(1) > 0 ? int(state.range(1)) : 170;
    kwbench::memsetColdFloor(state, w, h);
}

void sizes(benchmark::internal::Benchmark* b) {
    kwbench::canvasSizes(b, 0, 0);
}

// Every pause runs 96 MiB of traffic: a fixed count of steps keeps the run short.
constexpr int kColdSteps = 50;
void coldSizes(benchmark::internal::Benchmark* b) {
    kwbench::canvasSizes(b, 0, 0, kColdSteps);
}
void coldSizeAtRatio2(benchmark::internal::Benchmark* b) {
    kwbench::canvasSize(b, 1920, 1080, kColdSteps);
}
void coldDeviceSizeAtRatio2(benchmark::internal::Benchmark* b) {
    kwbench::canvasSize(b, 3840, 2160, kColdSteps);
}

// The 3840 x 2160 canvas at ratio 1, run only when a filter names it (4K).
void sizes4K(benchmark::internal::Benchmark* b) {
    kwbench::deviceSizeAtRatio2(b);
}

// Two screens for the offscreen platform, one of ratio 1 (where the windows open) and one of
// ratio 2, each large enough for the full HD canvas's window. The second screen's ratio is the
// toolkit's own scale factor, as a desktop's setting gives it: the window's pixels there are
// device pixels, which a ratio the offscreen platform only claims for a screen would leave
// them at 1. Sets the environment the platform reads; returns the platform to use.
QByteArray twoScreensPlatform(const QTemporaryDir& dir) {
    QFile f(dir.filePath(QStringLiteral("screens.json")));
    if (!f.open(QIODevice::WriteOnly)) return "offscreen";
    f.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 4000, "height": 3000, "logicalDpi": 96, "dpr": 1},
        {"name": "two", "x": 4000, "y": 0, "width": 8000, "height": 6000, "logicalDpi": 96, "dpr": 1}
    ]})");
    qputenv("QT_SCREEN_SCALE_FACTORS", "one=1;two=2");
    return "offscreen:configfile=" + QFile::encodeName(f.fileName());
}

} // namespace

BENCHMARK(BM_MemsetFloor)->Apply(sizes);
BENCHMARK(BM_MemsetColdFloor)->Apply(coldSizes);
BENCHMARK(BM_QtFloor)->Apply(coldSizes);
BENCHMARK(BM_Keystroke)->Apply(sizes);
BENCHMARK(BM_KeystrokeTwoRoots)->Apply(sizes);
BENCHMARK(BM_KeystrokeGraphHidden)->Apply(sizes);
BENCHMARK(BM_DragStep)->Apply(sizes);
BENCHMARK(BM_PictureShow)->Apply(sizes);
BENCHMARK(BM_ArrowKeyStep)->Apply(sizes);
BENCHMARK(BM_ScrollBarStep)->Apply(sizes);
BENCHMARK(BM_ScrollBarStepVertical)->Apply(sizes);
BENCHMARK(BM_ZoomFrame)->Apply(sizes);
BENCHMARK(BM_MemsetFloor)->Apply(kwbench::deviceSizeAtRatio2);
BENCHMARK(BM_MemsetColdFloor)->Apply(coldDeviceSizeAtRatio2);
BENCHMARK(BM_QtFloorAtRatio2)->Apply(coldSizeAtRatio2);
BENCHMARK(BM_KeystrokeAtRatio2)->Apply(kwbench::canvasSizeAtRatio2);
BENCHMARK(BM_DragStepAtRatio2)->Apply(kwbench::canvasSizeAtRatio2);
BENCHMARK(BM_ArrowKeyStepAtRatio2)->Apply(kwbench::canvasSizeAtRatio2);
BENCHMARK(BM_ScrollBarStepAtRatio2)->Apply(kwbench::canvasSizeAtRatio2);
BENCHMARK(BM_ScrollBarStepVerticalAtRatio2)->Apply(kwbench::canvasSizeAtRatio2);
BENCHMARK(BM_ZoomFrameAtRatio2)->Apply(kwbench::canvasSizeAtRatio2);

int main(int argc, char** argv) {
    const QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", twoScreensPlatform(dir));
    // A canvas of as many pixels at ratio 1, as on a 4K screen, only when a filter names it.
    for (int k = 1; k < argc; ++k) {
        const QByteArray arg(argv[k]);
        if (!arg.startsWith("--benchmark_filter=") || !arg.contains("4K")) continue;
        benchmark::RegisterBenchmark("BM_DragStep4K", BM_DragStep4K)->Apply(sizes4K);
        benchmark::RegisterBenchmark("BM_PictureShow4K", BM_PictureShow4K)->Apply(sizes4K);
        break;
    }
    App app(argc, argv);
    app.open();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
