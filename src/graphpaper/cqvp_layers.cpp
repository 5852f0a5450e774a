#include "graphpaper/cqvp.h"
#include "graphpaper/pixelruns.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

// Redrawing only what changed. A full pass draws the paper into the picture, lets the caller
// draw into the curve layer, draws the labels layer (axis labels, numbers or corner
// coordinates), lays both over the picture and draws the frame on top. Both layers are
// premultiplied images of their own, laid over by one routine, so the same pixels come out
// wherever and however often it is done. A pass over the same view puts together only the
// tiles the last pass or this one drew in: the kept paper, the curve layer, the labels layer,
// then the frame; the rest of the picture already holds what a full pass would draw there.

namespace {

// Texts whose origin lies further off than this in device pixels are drawn through the painter,
// which clips them: no position reaches int arithmetic.
constexpr double kFarOnto = 1 << 24;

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

// Lays the part r of premultiplied pixels whose top-left corner goes at `at` over the opaque
// picture whose pixel (x, y) is at row(y)[x].
template <typename Row> void pixelsLay(const QImage& pixels, QPoint at, const QRect& r, Row row) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* from = reinterpret_cast<const quint32*>(pixels.constScanLine(y - at.y()));
        rowOver<false>(row(y) + r.left(), from + (r.left() - at.x()), r.width());
    }
}

} // namespace

void CQVP::damageAdd(const QRect& r) {
    if (m_draw_sink) m_draw_sink->add(r);
}

bool CQVP::paperKeep() {
    if (m_draw_bPaperValid) return true;
    const int w = m_picture.width(), h = m_picture.height();
    if (m_draw_paper.width() != w || m_draw_paper.height() != h + 1 ||
        m_draw_paper.format() != m_picture.format()) {
        m_draw_paper = QImage(w, h + 1, m_picture.format());
        if (m_draw_paper.isNull()) return false; // short of memory: the paper goes onto the picture
    }
    m_draw_paperRow.assign(size_t(h), h);
    m_draw_paperRowsOwn.clear();
    m_draw_bPaperFilling = true;
    drawPaperLayer();
    m_draw_bPaperFilling = false;
    m_draw_bPaperValid = true;
    return true;
}

void CQVP::paperFill(qint64 left, qint64 top, qint64 right, qint64 bottom, quint32 pixel) {
    const qint32 h = m_picture.height();
    const auto line = [this](qint64 y) { return reinterpret_cast<quint32*>(m_draw_paper.scanLine(int(y))); };
    const qint64 n = right - left;
    if (top == 0 && bottom == h) {
        // Every row: the common one and each of the rows of their own.
        std::fill_n(line(h) + left, n, pixel);
        for (const qint32 y : m_draw_paperRowsOwn)
            std::fill_n(line(y) + left, n, pixel);
        return;
    }
    // A fill across the whole width leaves nothing of the common row to copy first.
    const bool everyColumn = left == 0 && right == m_picture.width();
    for (qint64 y = top; y < bottom; ++y) {
        qint32& from = m_draw_paperRow[size_t(y)];
        if (from != y) {
            // The row becomes one of its own, starting as the common row is now.
            if (!everyColumn) std::memcpy(line(y), line(h), size_t(m_draw_paper.bytesPerLine()));
            from = qint32(y);
            m_draw_paperRowsOwn.push_back(qint32(y));
        }
        std::fill_n(line(y) + left, n, pixel);
    }
}

void CQVP::paperRowsRemember() {
    const int h = m_picture.height();
    m_draw_rowsOwnLast = m_draw_paperRowsOwn;
    const auto* common = reinterpret_cast<const quint32*>(m_draw_paper.constScanLine(h));
    m_draw_commonRowLast.assign(common, common + m_draw_paper.width());
}

bool CQVP::paperRowsMovedCalc() {
    const int w = m_picture.width(), h = m_picture.height();
    const auto* common = reinterpret_cast<const quint32*>(m_draw_paper.constScanLine(h));
    if (size_t(w) != m_draw_commonRowLast.size() ||
        !std::equal(common, common + w, m_draw_commonRowLast.begin()))
        return false;
    m_draw_rowsMoved.reset(m_picture.size());
    for (const auto* rows : {&m_draw_rowsOwnLast, &m_draw_paperRowsOwn})
        for (const qint32 y : *rows)
            m_draw_rowsMoved.add(QRect(0, y, w, 1));
    return true;
}

void CQVP::labelTilesAdd(CQVTiles& tiles) const {
    for (const PlacedText& t : m_draw_labelList)
        tiles.add(t.at);
}

template <typename Row> void CQVP::labelsLay(const CQVTiles* within, const QRect& band, Row row) const {
    const auto lay = [&](const PlacedText& t, const QRect& r) {
        pixelsLay(t.pixels, t.at.topLeft(), r, row);
    };
    constexpr int n = CQVTiles::kSize;
    for (const PlacedText& t : m_draw_labelList) {
        // Most labels lie in other rows of tiles.
        if (t.at.bottom() < band.top() || t.at.top() > band.bottom()) continue;
        const QRect r = t.at & band;
        if (r.isEmpty()) continue;
        if (!within) {
            lay(t, r);
            continue;
        }
        if (within->sizeGet() != m_picture.size()) continue;
        for (int tileRow = r.top() / n; tileRow <= r.bottom() / n; ++tileRow)
            for (int col = r.left() / n; col <= r.right() / n; ++col)
                if (within->has(col, tileRow)) lay(t, r & QRect(col * n, tileRow * n, n, n));
    }
}

bool CQVP::textLayOnto(QPainter& g, CachedFont& font, const QString& text, qint64 left, qint64 baseline) {
    const OntoPixels& onto = m_draw_ontoText;
    if (!onto.picture || onto.scaleX != onto.scaleY) return false;
    // A line under or through the text is placed from the text's position in floating point,
    // where a whole number more can round it to another device row: drawn in place.
    const QFont& f = g.font();
    if (f.underline() || f.strikeOut() || f.overline()) return false;
    const double scale = onto.scaleX;
    const double x = double(left) * scale, y = double(baseline) * scale;
    if (!(std::fabs(x) < kFarOnto && std::fabs(y) < kFarOnto)) return false;
    const double wholeX = std::floor(x), wholeY = std::floor(y);
    CachedText& t = textGet(font, text);
    textLayOut(font, t, text);
    const CachedText::Scaled* scaled = textScaledGet(g, font, t, text, x - wholeX, y - wholeY);
    if (!scaled) return false;
    const QRect at(QPoint(int(wholeX) + scaled->at.x(), int(wholeY) + scaled->at.y()), scaled->pixels.size());
    pixelsLay(scaled->pixels, at.topLeft(), at & onto.clip,
              [&](int y) { return reinterpret_cast<quint32*>(onto.picture->scanLine(y)); });
    return true;
}

const CQVP::CachedText::Scaled* CQVP::textScaledGet(QPainter& g, CachedFont& font, CachedText& t,
                                                    const QString& text, double fractionX, double fractionY) {
    const OntoPixels& onto = m_draw_ontoText;
    const double scale = onto.scaleX;
    const int dpmX = onto.picture->dotsPerMeterX(), dpmY = onto.picture->dotsPerMeterY();
    for (const CachedText::Scaled& k : t.scaled)
        if (k.scale == scale && k.fractionX == fractionX && k.fractionY == fractionY &&
            k.dotsPerMeterX == dpmX && k.dotsPerMeterY == dpmY)
            return &k;
    CachedText::Scaled made{scale, fractionX, fractionY, dpmX, dpmY, QImage(), QPoint()};
    if (!t.ink.isEmpty()) {
        // The ink from the text's origin, in device pixels, with two to spare for the glyphs'
        // shapes at that size.
        const QRect ink = t.ink.translated(0, -font.ascent);
        const int x0 = int(std::floor(ink.left() * scale + fractionX)) - 2;
        const int y0 = int(std::floor(ink.top() * scale + fractionY)) - 2;
        const int x1 = int(std::ceil((ink.left() + ink.width()) * scale + fractionX)) + 2;
        const int y1 = int(std::ceil((ink.top() + ink.height()) * scale + fractionY)) + 2;
        QImage pixels(x1 - x0, y1 - y0, QImage::Format_ARGB32_Premultiplied);
        if (pixels.isNull()) return nullptr;
        pixels.fill(Qt::transparent);
        pixels.setDotsPerMeterX(dpmX);
        pixels.setDotsPerMeterY(dpmY);
        // Drawn as the pass's painter draws it, moved by whole device pixels only.
        QPainter p(&pixels);
        p.setRenderHints(g.renderHints());
        p.setTransform(QTransform(scale, 0, 0, scale, fractionX - x0, fractionY - y0));
        p.setFont(g.font());
        p.setPen(g.pen());
        p.drawText(QPointF(0, 0), text);
        p.end();
        made.pixels = std::move(pixels);
        made.at = QPoint(x0, y0);
    }
    // A handful of fractions a text at most, the oldest going first; and enough texts for a
    // full-screen pass and its neighbours, about 12 MiB at ratio 2, before all start afresh.
    constexpr size_t kMaxScaled = 4;
    constexpr qsizetype kMaxScaledInFont = 1024;
    if (font.scaledCount >= kMaxScaledInFont) {
        for (CachedText& other : font.texts)
            other.scaled.clear();
        font.scaledCount = 0;
    }
    if (t.scaled.size() >= kMaxScaled) {
        t.scaled.erase(t.scaled.begin());
        --font.scaledCount;
    }
    t.scaled.push_back(std::move(made));
    ++font.scaledCount;
    return &t.scaled.back();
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

void CQVP::layersCompose(const CQVTiles& tiles, bool all, bool fromPaper, const CQVTiles* curveTiles) {
    const QSize size = m_picture.size();
    if (tiles.sizeGet() != size) return;
    if (fromPaper && (m_draw_paper.width() != size.width() || m_draw_paper.height() != size.height() + 1))
        return;
    const qsizetype stride = m_picture.bytesPerLine() / 4;
    auto* picture = reinterpret_cast<quint32*>(m_picture.bits());
    const auto* paper = fromPaper ? reinterpret_cast<const quint32*>(m_draw_paper.constBits()) : nullptr;
    // Only the pass's tiles hold curves, and only the labels' tiles labels.
    const bool curves = curveTiles && m_draw_curve.size() == size && curveTiles->sizeGet() == size;
    auto* curveBits = curves ? reinterpret_cast<quint32*>(m_draw_curve.bits()) : nullptr;
    constexpr int n = CQVTiles::kSize;
    // The tiles of a row of tiles to put back, and whether the curve is laid over them.
    struct Span {
        int x0, w, what;
    };
    std::vector<Span> spans;
    spans.reserve(size_t(tiles.colsGet()));
    // The curve's pixels were drawn a while ago and are read a row of tiles ahead.
    const auto curveFetch = [&](int row) {
        if (!curves || row >= tiles.rowsGet()) return;
        const int y0 = row * n, y1 = std::min(y0 + n, size.height());
        for (int col = 0; col < tiles.colsGet(); ++col)
            if (curveTiles->has(col, row) && (all || tiles.has(col, row)))
                for (int y = y0; y < y1; ++y) {
                    const quint32* p = curveBits + y * stride + col * n;
                    __builtin_prefetch(p, 1);
                    __builtin_prefetch(p + n - 1, 1);
                }
    };
    curveFetch(0);
    const CQVTiles* within = fromPaper && !all ? &tiles : nullptr;
    for (int row = 0; row < tiles.rowsGet(); ++row) {
        const int y0 = row * n, y1 = std::min(y0 + n, size.height());
        curveFetch(row + 1);
        spans.clear();
        for (int col = 0; col < tiles.colsGet(); ++col) {
            if (!all && !tiles.has(col, row)) continue;
            const int what = curves && curveTiles->has(col, row) ? 1 : 0;
            const int x0 = col * n, w = std::min(n, size.width() - x0);
            // Neighbouring tiles of the same kind are one span.
            if (!spans.empty() && spans.back().what == what && spans.back().x0 + spans.back().w == x0)
                spans.back().w += w;
            else if (what || (paper && !all))
                spans.push_back({x0, w, what});
        }
        for (int y = y0; y < y1; ++y) {
            const qsizetype at = y * stride;
            const quint32* from = paper ? paper + m_draw_paperRow[size_t(y)] * stride : nullptr;
            if (from && all) std::memcpy(picture + at, from, size_t(size.width()) * 4);
            for (const Span& s : spans) {
                if (from && !all) std::memcpy(picture + at + s.x0, from + s.x0, size_t(s.w) * 4);
                if (s.what) rowOver<true>(picture + at + s.x0, curveBits + at + s.x0, s.w);
            }
        }
        // The labels over this row of tiles while its pixels are at hand.
        labelsLay(within, QRect(0, y0, size.width(), y1 - y0), [&](int y) { return picture + y * stride; });
    }
    if (curves) m_draw_bCurveLayerClear = true;
}

void CQVP::pictureCompose() {
    if (!m_draw_bComposePending) return;
    m_draw_bComposePending = false;
    CQVTiles all;
    all.reset(m_picture.size());
    layersCompose(all, true, true, &m_draw_damageLast);
    m_draw_nFillBottom = m_picture.height();
    borderFill(m_draw_borderPending, {m_picture.rect()});
}

void CQVP::composeDrop() {
    if (!m_draw_bComposePending) return;
    m_draw_bComposePending = false;
    m_draw_bPictureIntact = false;
    curveLayerClearTiles(m_draw_damageLast);
}

void CQVP::curveLayerClearTiles(const CQVTiles& tiles) {
    const QSize size = m_draw_curve.size();
    if (tiles.sizeGet() != size) return; // the layer is cleared whole when next opened
    const qsizetype stride = m_draw_curve.bytesPerLine() / 4;
    auto* bits = reinterpret_cast<quint32*>(m_draw_curve.bits());
    for (const QRect& r : tiles.rects())
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(bits + y * stride + r.left(), r.width(), 0u);
    m_draw_bCurveLayerClear = true;
}

bool CQVP::composeInto(QImage& target, QPoint at, const QRect& r) const {
    if (!isDirectFormat(target.format()) || target.devicePixelRatio() != 1 || at.x() < 0 || at.y() < 0)
        return false;
    const QRect part = r & m_picture.rect();
    if (part.isEmpty()) return true;
    if (!target.rect().contains(part.translated(at)) || !target.isDetached()) return false;
    const qsizetype stride = target.bytesPerLine() / 4;
    auto* origin = reinterpret_cast<quint32*>(target.bits()) + at.y() * stride + at.x();
    const auto row = [&](int y) { return origin + y * stride; };
    const size_t bytes = size_t(part.width()) * 4;
    if (!m_draw_bComposePending) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(row(y) + part.left(), m_picture.constScanLine(y) + part.left() * 4, bytes);
        return true;
    }
    // As pictureCompose() would put it together, a row of tiles at a time while its pixels are
    // at hand: the paper, the curve within its tiles, the labels; then the frame.
    const qsizetype paperStride = m_draw_paper.bytesPerLine() / 4;
    const auto* paper = reinterpret_cast<const quint32*>(m_draw_paper.constBits());
    const CQVTiles& curveTiles = m_draw_damageLast;
    const bool curves = m_draw_curve.size() == m_picture.size() && curveTiles.sizeGet() == m_picture.size();
    const qsizetype curveStride = m_draw_curve.bytesPerLine() / 4;
    const auto* curve = reinterpret_cast<const quint32*>(m_draw_curve.constBits());
    constexpr int n = CQVTiles::kSize;
    // Rows that show the paper's common row, filled rather than copied where that is faster.
    const int common = m_picture.height();
    const std::vector<PixelRun> runs =
        pixelRunsFor(paper + common * paperStride, part.left(), part.right() + 1,
                     qint64(m_picture.width()) * m_picture.height() * 4);
    for (int tileRow = part.top() / n; tileRow <= part.bottom() / n; ++tileRow) {
        const QRect band = part & QRect(part.left(), tileRow * n, part.width(), n);
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const qint32 from = m_draw_paperRow[size_t(y)];
            if (from == common && !runs.empty())
                pixelRunsFill(row(y), runs);
            else
                std::memcpy(row(y) + band.left(), paper + from * paperStride + band.left(), bytes);
        }
        for (int col = band.left() / n; curves && col <= band.right() / n; ++col) {
            if (!curveTiles.has(col, tileRow)) continue;
            const QRect s = band & QRect(col * n, tileRow * n, n, n);
            for (int y = s.top(); y <= s.bottom(); ++y)
                rowOver<false>(row(y) + s.left(), curve + y * curveStride + s.left(), s.width());
        }
        labelsLay(nullptr, band, row);
    }
    for (const BorderEdge& e : m_draw_borderPending) {
        qint64 l, t, right, b;
        if (!borderEdgeCut(e, part, l, t, right, b)) continue;
        for (qint64 y = t; y < b; ++y)
            std::fill_n(row(int(y)) + l, right - l, 0xFF000000u | e.clr);
    }
    return true;
}

void CQVP::drawLabelsListed() {
    m_draw_labelList.clear();
    m_draw_bLabelsListed = false;
    // The fonts are resolved for the picture: the surface on it lends them.
    QPainter* g = surfaceGet();
    if (!g) return;
    m_draw_bLabelsListed = true;
    m_draw_bLabelsListing = true;
    drawLabels(*g);
    m_draw_bLabelsListing = false;
}

QRect CQVP::textBounds(const CachedText& text, qint64 x, qint64 top) {
    // Positions are clamped to the painter's exact range already; the sums stay far from int32.
    const auto clamp = [](qint64 v) { return int(std::clamp<qint64>(v, -(1 << 28), 1 << 28)); };
    return QRect(clamp(x + text.ink.x()), clamp(top + text.ink.y()), text.ink.width(), text.ink.height());
}
