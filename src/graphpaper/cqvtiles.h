#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// A set of square tiles covering part of a canvas: where two descriptions of it differ. Marking
// a rectangle marks every tile it touches, so the set always covers at least the rectangles
// marked; the cost of a mark does not grow with its size beyond the tiles.
class CQVTiles {
public:
    static constexpr int kSize = 16;

    // Empties the set and fits it to a picture of the given size.
    void reset(const QSize& picture);
    // Marks the tiles r touches; parts outside the picture are ignored.
    void add(const QRect& r);
    void addAll();
    bool isFull() const;

    // The set as rectangles clipped to the picture: one per run of neighbouring tiles in a row
    // of tiles, rows from the top, runs from the left.
    std::vector<QRect> rects() const;

private:
    QSize m_size;
    int m_cols = 0;
    int m_rows = 0;
    std::vector<unsigned char> m_bits;
};
