#include "graphpaper/cqvp.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <type_traits>

// Redrawing only what changed. A full pass draws the paper into the picture, lets the caller
// draw into the curve layer, draws the labels layer (axis labels, numbers or corner
// coordinates), lays both over the picture and draws the frame on top. Both layers are
// premultiplied images of their own, laid over by one routine, so the same pixels come out
// wherever and however often it is done. A pass over the same view puts together only the
// tiles the last pass or this one drew in: the kept paper, the curve layer, the labels layer,
// then the frame; the rest of the picture already holds what a full pass would draw there.

void CQVP::damageAdd(const QRect& r) {
    if (m_draw_sink) m_draw_sink->add(r);
}

bool CQVP::paperKeep() {
    if (m_draw_bPaperValid) return true;
    if (m_draw_paper.size() != m_picture.size() || m_draw_paper.format() != m_picture.format()) {
        m_draw_paper = QImage(m_picture.size(), m_picture.format());
        if (m_draw_paper.isNull()) return false; // short of memory: full passes only
    }
    // The fills draw into m_picture: lend it the paper's buffer for the while.
    const int h = m_picture.height();
    std::vector<unsigned char> marked(size_t(h), 0);
    m_draw_rowsMarked = &marked;
    std::swap(m_picture, m_draw_paper);
    drawPaperLayer();
    std::swap(m_picture, m_draw_paper);
    m_draw_rowsMarked = nullptr;
    // Every row no partial fill touched looks alike.
    const auto plain = std::find(marked.begin(), marked.end(), 0);
    const qint32 common = plain == marked.end() ? -1 : qint32(plain - marked.begin());
    m_draw_paperRow.resize(size_t(h));
    for (qint32 y = 0; y < h; ++y)
        m_draw_paperRow[size_t(y)] = marked[size_t(y)] || common < 0 ? y : common;
    m_draw_bPaperValid = true;
    return true;
}

bool CQVP::curveLayerOpen() {
    const QSize size = m_picture.size();
    if (m_draw_curve.size() != size) {
        m_draw_curve = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (m_draw_curve.isNull()) return false;
        m_draw_bCurveLayerClear = false;
    }
    // Putting the picture together clears the layer where it was drawn; a pass that ended
    // early leaves it to be cleared here.
    if (!m_draw_bCurveLayerClear) m_draw_curve.fill(Qt::transparent);
    // Text is measured and drawn for the picture's resolution.
    m_draw_curve.setDotsPerMeterX(m_picture.dotsPerMeterX());
    m_draw_curve.setDotsPerMeterY(m_picture.dotsPerMeterY());
    surfaceEnd();
    std::swap(m_picture, m_draw_curve);
    m_draw_bCurveLayerOpen = true;
    m_draw_bCurveLayerClear = false;
    return true;
}

void CQVP::curveLayerClose() {
    if (!m_draw_bCurveLayerOpen) return;
    surfaceEnd();
    std::swap(m_picture, m_draw_curve);
    m_draw_bCurveLayerOpen = false;
}

namespace {

// A premultiplied pixel s over an opaque one d.
inline quint32 over(quint32 s, quint32 d) {
    const quint32 a = s >> 24;
    if (a == 255) return s;
    const quint32 inv = 255 - a;
    // d * inv / 255 for two channels at once, rounded.
    quint32 rb = (d & 0xFF00FF) * inv + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    quint32 g = ((d >> 8) & 0xFF) * inv + 0x80;
    g = ((g + (g >> 8)) >> 8) & 0xFF;
    return 0xFF000000u | ((rb | (g << 8)) + (s & 0xFFFFFF));
}

// Lays the premultiplied row s over the opaque row d, n pixels; with clear, s is left clear.
// Layers are mostly clear: four pixels at a time are skipped while they are.
template <bool clear> void rowOver(quint32* d, std::conditional_t<clear, quint32*, const quint32*> s, int n) {
    const auto one = [&](int k) {
        if (!s[k]) return;
        d[k] = over(s[k], d[k]);
        if constexpr (clear) s[k] = 0;
    };
    int x = 0;
    for (; x + 4 <= n; x += 4)
        if (s[x] | s[x + 1] | s[x + 2] | s[x + 3])
            for (int k = x; k < x + 4; ++k)
                one(k);
    for (; x < n; ++x)
        one(x);
}

} // namespace

void CQVP::layersCompose(const CQVTiles& tiles, bool fromPaper, bool curve) {
    const QSize size = m_picture.size();
    if (tiles.sizeGet() != size || (fromPaper && m_draw_paper.size() != size)) return;
    const qsizetype stride = m_picture.bytesPerLine() / 4;
    auto* picture = reinterpret_cast<quint32*>(m_picture.bits());
    const auto* paper = fromPaper ? reinterpret_cast<const quint32*>(m_draw_paper.constBits()) : nullptr;
    // Only this pass's tiles hold curves, and only the labels' tiles labels.
    const bool curves = curve && m_draw_curve.size() == size && m_draw_damage.sizeGet() == size;
    auto* curveBits = curves ? reinterpret_cast<quint32*>(m_draw_curve.bits()) : nullptr;
    const bool labels = m_draw_labels.size() == size && m_draw_labelTiles.sizeGet() == size;
    const auto* labelBits = labels ? reinterpret_cast<const quint32*>(m_draw_labels.constBits()) : nullptr;
    constexpr int n = CQVTiles::kSize;
    for (int row = 0; row < tiles.rowsGet(); ++row) {
        const int y0 = row * n, y1 = std::min(y0 + n, size.height());
        for (int col = 0; col < tiles.colsGet(); ++col) {
            if (!tiles.has(col, row)) continue;
            const bool c = curves && m_draw_damage.has(col, row);
            const bool l = labels && m_draw_labelTiles.has(col, row);
            const int x0 = col * n, w = std::min(n, size.width() - x0);
            for (int y = y0; y < y1; ++y) {
                const qsizetype at = y * stride + x0;
                if (paper)
                    std::memcpy(picture + at, paper + m_draw_paperRow[size_t(y)] * stride + x0,
                                size_t(w) * 4);
                if (c) rowOver<true>(picture + at, curveBits + at, w);
                if (l) rowOver<false>(picture + at, labelBits + at, w);
            }
        }
    }
    if (curves) m_draw_bCurveLayerClear = true;
}

void CQVP::drawLabelsLayer() {
    surfaceEnd();
    const QSize size = m_picture.size();
    if (m_draw_labels.size() != size) {
        m_draw_labels = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_draw_labels.fill(Qt::transparent);
        m_draw_labelTiles.reset(size);
    } else {
        // Clear only what the last labels covered.
        const qsizetype bpl = m_draw_labels.bytesPerLine();
        uchar* bits = m_draw_labels.bits();
        for (const QRect& r : m_draw_labelTiles.rects())
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memset(bits + y * bpl + size_t(r.x()) * 4, 0, size_t(r.width()) * 4);
        m_draw_labelTiles.clear();
    }
    if (m_draw_labels.isNull()) {
        // Short of memory: the labels go straight onto the picture.
        m_draw_labelTiles.reset(QSize());
        if (QPainter* g = surfaceGet()) drawLabels(*g);
        return;
    }
    // Fonts are resolved for the picture's resolution.
    m_draw_labels.setDotsPerMeterX(m_picture.dotsPerMeterX());
    m_draw_labels.setDotsPerMeterY(m_picture.dotsPerMeterY());
    std::swap(m_picture, m_draw_labels);
    m_draw_sink = &m_draw_labelTiles;
    if (QPainter* g = surfaceGet()) drawLabels(*g);
    surfaceEnd();
    m_draw_sink = nullptr;
    std::swap(m_picture, m_draw_labels);
}

QRect CQVP::textBounds(const CachedText& text, qint64 x, qint64 top) {
    // Positions are clamped to the painter's exact range already; the sums stay far from int32.
    const auto clamp = [](qint64 v) { return int(std::clamp<qint64>(v, -(1 << 28), 1 << 28)); };
    return QRect(clamp(x + text.ink.x()), clamp(top + text.ink.y()), text.ink.width(), text.ink.height());
}
