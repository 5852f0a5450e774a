// The main window's costs a user meets: opening it (every control, the catalogue, every
// concept's init, the first concept shown) and one keystroke in an entered field with the graph
// shown (solve, numeric equation, full re-render of the plot, copy to the canvas), and reading one
// field's text with and without a unit.
//
//   bench_mainwindow --benchmark_filter=...    (runs headless)

#include "app/app.h"
#include "model/cequation.h"
#include "model/cvariable.h"
#include "model/measurement.h"
#include "ui/main/wndgraph.h"

#include <QLineEdit>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

void BM_MainWindowOpen(benchmark::State& state) {
    for (auto _ : state) {
        auto* wnd = new wndGraph;
        benchmark::DoNotOptimize(wnd);
        state.PauseTiming();
        delete wnd;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

// A keystroke in Displacement's final position with the graph shown at the given window size:
// the text alternates between two values, so every keystroke changes the result.
void BM_KeystrokeWithGraph(benchmark::State& state) {
    wndGraph wnd;
    wnd.wndSizeSet(int(state.range(0)), int(state.range(1)));
    wnd.bbShowGraph->click();
    QLineEdit* xf = wnd.equationCurrentGet()->m_variable[1]->m_edit;
    bool odd = false;
    for (auto _ : state) {
        xf->setText(odd ? QStringLiteral("12") : QStringLiteral("7"));
        odd = !odd;
    }
}
BENCHMARK(BM_KeystrokeWithGraph)->Args({710, 530})->Args({1920, 1200})->Unit(benchmark::kMillisecond);

// Reading a value field: a bare number, and a number with a unit (after the first reading, which
// loads the units database once).
void BM_FieldRead(benchmark::State& state) {
    const QString text = state.range(0) ? QStringLiteral("36 km/h") : QStringLiteral("36");
    const QString unit = QStringLiteral("m/s");
    benchmark::DoNotOptimize(measurementRead(text, unit));
    for (auto _ : state)
        benchmark::DoNotOptimize(measurementRead(text, unit));
    state.SetLabel(state.range(0) ? "36 km/h" : "36");
}
BENCHMARK(BM_FieldRead)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    app.open();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
