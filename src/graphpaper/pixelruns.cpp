#include "graphpaper/pixelruns.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Below this a canvas's pixels stay in the caches from one pass to the next, and copying rows is
// as fast as filling them or faster (a 1920 x 1080 canvas is 7.9 MiB).
constexpr qint64 kFillFromBytes = qint64(16) << 20;

// Writes n pixels from d. A pixel whose four bytes are alike (white paper, black) goes through
// memset, which writes at the memory's rate; any other is filled pixel by pixel.
void pixelsFill(quint32* d, size_t n, quint32 pixel) {
    const quint8 byte = quint8(pixel);
    if (pixel == byte * 0x01010101u)
        std::memset(d, byte, n * sizeof *d);
    else
        std::fill_n(d, n, pixel);
}

} // namespace

std::vector<PixelRun> pixelRunsFor(const quint32* row, int x1, int x2, qint64 canvasBytes) {
    if (canvasBytes < kFillFromBytes || x2 <= x1) return {};
    const size_t maxRuns = size_t(x2 - x1) / 8;
    std::vector<PixelRun> runs;
    for (int x = x1; x < x2;) {
        if (runs.size() == maxRuns) return {};
        int end = x + 1;
        while (end < x2 && row[end] == row[x])
            ++end;
        runs.push_back({x, end, row[x]});
        x = end;
    }
    // The paper has a few colours only.
    std::vector<std::pair<quint32, qint64>> cover;
    for (const PixelRun& r : runs) {
        auto at = std::find_if(cover.begin(), cover.end(), [&](const auto& c) { return c.first == r.pixel; });
        if (at == cover.end()) at = cover.insert(cover.end(), {r.pixel, 0});
        at->second += r.x2 - r.x1;
    }
    const auto most = [](const auto& a, const auto& b) { return a.second < b.second; };
    const quint32 background = std::max_element(cover.begin(), cover.end(), most)->first;
    std::vector<PixelRun> laid{{x1, x2, background}};
    std::copy_if(runs.begin(), runs.end(), std::back_inserter(laid),
                 [&](const PixelRun& r) { return r.pixel != background; });
    return laid;
}

void pixelRunsFill(quint32* line, const std::vector<PixelRun>& runs) {
    if (runs.empty()) return;
    pixelsFill(line + runs[0].x1, size_t(runs[0].x2 - runs[0].x1), runs[0].pixel);
    for (size_t k = 1; k < runs.size(); ++k)
        std::fill(line + runs[k].x1, line + runs[k].x2, runs[k].pixel);
}
