/*
 * Keeps one byte per tile, row after row, and turns the marks back into rectangles. reset fixes
 * the grid and has to come first, because add clips to the size set there. After that add and
 * addAll mark tiles, and rects joins marked neighbours within a row without merging rows.
 */
#include "graphpaper/cqvtiles.h"

#include <algorithm>
#include <cstring>

void CQVTiles::reset(const QSize& picture) {
    m_size = QSize(std::max(picture.width(), 0), std::max(picture.height(), 0));
    // Rounded up, so that a partial tile at the right or bottom edge counts: 100 x 40 pixels make
    // 7 x 3 tiles.
    m_cols = (m_size.width() + kSize - 1) / kSize;
    m_rows = (m_size.height() + kSize - 1) / kSize;
    m_bits.assign(size_t(m_cols) * size_t(m_rows), 0);
}

void CQVTiles::add(const QRect& r) {
    // In 64 bits: a rectangle reaching the int32 limits must not overflow while clipped.
    const qint64 left = std::max<qint64>(r.x(), 0);
    const qint64 top = std::max<qint64>(r.y(), 0);
    const qint64 right = std::min<qint64>(qint64(r.x()) + r.width(), m_size.width());
    const qint64 bottom = std::min<qint64>(qint64(r.y()) + r.height(), m_size.height());
    if (left >= right || top >= bottom) return;
    // right and bottom are exclusive, hence the -1: pixels 10 to 19 mark tiles 0 and 1, pixels 0
    // to 15 tile 0 alone.
    const int c0 = int(left / kSize), c1 = int((right - 1) / kSize);
    const int r0 = int(top / kSize), r1 = int((bottom - 1) / kSize);
    for (int row = r0; row <= r1; ++row)
        std::fill_n(m_bits.begin() + qsizetype(row) * m_cols + c0, c1 - c0 + 1, 1);
}

void CQVTiles::addAll() {
    std::fill(m_bits.begin(), m_bits.end(), 1);
}

bool CQVTiles::isFull() const {
    // A picture without tiles counts as full.
    return std::all_of(m_bits.begin(), m_bits.end(), [](unsigned char b) { return b != 0; });
}

std::vector<QRect> CQVTiles::rects() const {
    std::vector<QRect> out;
    for (int row = 0; row < m_rows; ++row) {
        const unsigned char* bits = m_bits.data() + qsizetype(row) * m_cols;
        const int top = row * kSize;
        const int height = std::min(kSize, m_size.height() - top);
        for (int col = 0; col < m_cols;) {
            // Most tiles are unmarked: skip them eight at a time.
            quint64 word = 0;
            if (col + 8 <= m_cols) std::memcpy(&word, bits + col, 8);
            if (col + 8 <= m_cols && word == 0) {
                col += 8;
                continue;
            }
            if (!bits[col]) {
                ++col;
                continue;
            }
            const int first = col;
            while (col < m_cols && bits[col])
                ++col;
            const int left = first * kSize;
            // In a picture 100 wide, marked tiles 5 and 6 give left 80 and width 20, since their
            // end at 112 is cut to 100.
            out.emplace_back(left, top, std::min(col * kSize, m_size.width()) - left, height);
        }
    }
    return out;
}
