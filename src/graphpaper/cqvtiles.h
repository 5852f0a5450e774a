#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

#include <vector>

// A set of square tiles covering part of a picture: where a pass drew, or where a layer has
// content. Marking a rectangle marks every tile it touches, so the set always covers at least
// the rectangles marked; the cost of a mark does not grow with its size beyond the tiles.
class CQVTiles {
public:
    static constexpr int kSize = 16;

    // Empties the set and fits it to a picture of the given size.
    void reset(const QSize& picture);
    void clear();
    // Marks the tiles r touches; parts outside the picture are ignored.
    void add(const QRect& r);
    void addAll();
    void unite(const CQVTiles& other);
    // The tiles in both sets; an empty set when the two cover pictures of different sizes.
    CQVTiles intersected(const CQVTiles& other) const;
    bool isEmpty() const;
    bool isFull() const;
    // Tile (col, row) counted in tiles; the set's size in tiles.
    bool has(int col, int row) const { return m_bits[size_t(row) * size_t(m_cols) + size_t(col)] != 0; }
    int colsGet() const { return m_cols; }
    int rowsGet() const { return m_rows; }
    const QSize& sizeGet() const { return m_size; }

    // The set as rectangles clipped to the picture: one per run of neighbouring tiles in a row
    // of tiles, rows from the top, runs from the left (the order QRegion::setRects takes).
    std::vector<QRect> rects() const;
    // The region of what rects() gave.
    static QRegion regionOf(const std::vector<QRect>& rects);

private:
    QSize m_size;
    int m_cols = 0;
    int m_rows = 0;
    std::vector<unsigned char> m_bits;
};
