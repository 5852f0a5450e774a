#pragma once

// What the benchmark programs share: the memset floor a drawing is measured against, and the
// two canvas sizes every drawing benchmark runs at.

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstring>

namespace kwbench {

// Writing every byte of a picture of w x h once: no drawing of that picture can be faster.
inline void memsetFloor(benchmark::State& state, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (auto _ : state) {
        std::memset(img.bits(), 0xFF, size_t(img.sizeInBytes()));
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * img.sizeInBytes());
}

// The default canvas (w x h) and full HD, in microseconds, medians of 9 repetitions.
inline void canvasSizes(benchmark::internal::Benchmark* b, int w, int h) {
    b->ArgNames({"canvas_w", "canvas_h"});
    b->Args({w, h})->Args({1920, 1080});
    b->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
}

} // namespace kwbench
