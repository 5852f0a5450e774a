#pragma once

#include <QtGlobal>

#include <vector>

// Rows of a picture that show the graph paper alone are all alike: the background with a line
// every few pixels. Written as fills, a row is not read before it is written, which a copy from a
// kept row does once the picture has outgrown the processor's caches.

// A run of one pixel along a row, [x1, x2).
struct PixelRun {
    int x1, x2;
    quint32 pixel;
};

// The part [x1, x2) of a kept row as runs, for filling the rows that show it on a canvas of
// canvasBytes: first one across all of the part in the pixel that covers most of it, then the
// runs of the other pixels. None when copying the row is the better way: the canvas is small
// enough to stay in the caches, or the runs would outnumber an eighth of the pixels.
std::vector<PixelRun> pixelRunsFor(const quint32* row, int x1, int x2, qint64 canvasBytes);

// Writes the runs into a row.
void pixelRunsFill(quint32* line, const std::vector<PixelRun>& runs);
