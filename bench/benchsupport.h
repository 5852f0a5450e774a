#pragma once

// What the benchmark programs share: the memset floor a drawing is measured against, and the
// two canvas sizes every drawing benchmark runs at.

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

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

// The cold floor of a w x h picture (see memsetColdFloorSeconds) as a benchmark of its own.
inline void memsetColdFloor(benchmark::State& state, int w, int h) {
    std::vector<unsigned char> other(size_t(96) << 20);
    QImage img(w, h, QImage::Format_RGB32);
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memset(other.data(), ++k, other.size());
        benchmark::DoNotOptimize(other.data());
        benchmark::ClobberMemory();
        state.ResumeTiming();
        std::memset(img.bits(), k, size_t(img.sizeInBytes()));
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * img.sizeInBytes());
}

// The floor of a w x h picture in seconds, measured here and now (the median of 31 memsets), so
// that a drawing benchmark can state its cost as a ratio to the floor of the same moment.
inline double memsetFloorSeconds(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    std::vector<double> times;
    for (int k = 0; k < 31; ++k) {
        const auto start = std::chrono::steady_clock::now();
        std::memset(img.bits(), k, size_t(img.sizeInBytes()));
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + 15, times.end());
    return times[15];
}

// The cold floor: the same memset of a w x h picture after 96 MiB of other memory were written,
// as a step meets the canvas on a desktop, where between two steps the compositor, the step's
// own work and other programs use the caches. The median of 9, in seconds.
inline double memsetColdFloorSeconds(int w, int h) {
    constexpr size_t kOther = size_t(96) << 20;
    static std::vector<unsigned char> other(kOther);
    QImage img(w, h, QImage::Format_RGB32);
    std::vector<double> times;
    for (int k = 0; k < 9; ++k) {
        std::memset(other.data(), k, other.size());
        benchmark::DoNotOptimize(other.data());
        benchmark::ClobberMemory();
        const auto start = std::chrono::steady_clock::now();
        std::memset(img.bits(), k, size_t(img.sizeInBytes()));
        benchmark::DoNotOptimize(img.constBits());
        benchmark::ClobberMemory();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + 4, times.end());
    return times[4];
}

// The CPU time of this thread in seconds, the clock Google Benchmark reports its times in.
inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The counters floor_ratio and cold_floor_ratio, plain numbers: the time of one step (the
// benchmark's loop took seconds of this thread's CPU time) over the floor and the cold floor of a
// w x h picture.
inline void floorRatioCount(benchmark::State& state, double seconds, int w, int h) {
    const double step = state.iterations() > 0 ? seconds / double(state.iterations()) : 0;
    state.counters["floor_ratio"] = benchmark::Counter(step / memsetFloorSeconds(w, h));
    state.counters["cold_floor_ratio"] = benchmark::Counter(step / memsetColdFloorSeconds(w, h));
}

// One canvas of w x h, in microseconds, over 9 repetitions: their median and, on a machine
// whose other tenants come and go, their least, which they disturb least. Each repetition runs
// at least 0.1 s (a hundred steps or more of any case but the 4K canvas), or iterations steps
// where each step needs a pause of its own.
inline void canvasSize(benchmark::internal::Benchmark* b, int w, int h, int iterations = 0) {
    b->ArgNames({"canvas_w", "canvas_h"})->Args({w, h});
    b->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
    if (iterations > 0)
        b->Iterations(iterations);
    else
        b->MinTime(0.1);
    b->ComputeStatistics("min",
                         [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

// The default canvas (w x h) and full HD.
inline void canvasSizes(benchmark::internal::Benchmark* b, int w, int h, int iterations = 0) {
    canvasSize(b, w, h, iterations);
    b->Args({1920, 1080});
}

// Full HD on a screen of pixel ratio 2, and the floor's size there: its 3840 x 2160 device pixels.
inline void canvasSizeAtRatio2(benchmark::internal::Benchmark* b) {
    canvasSize(b, 1920, 1080);
}
inline void deviceSizeAtRatio2(benchmark::internal::Benchmark* b) {
    canvasSize(b, 3840, 2160);
}

} // namespace kwbench
