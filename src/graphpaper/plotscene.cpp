#include "graphpaper/plotscene.h"

#include "graphpaper/cqvtiles.h"

#include <algorithm>

void CPlotScene::reset(QSize canvas, int dotsPerMeterX, int dotsPerMeterY) {
    m_canvas = canvas;
    m_dpmX = dotsPerMeterX;
    m_dpmY = dotsPerMeterY;
    m_items.clear();
    m_fonts.clear();
    m_texts.clear();
}

void CPlotScene::itemAdd(Item&& item) {
    if (item.bounds.isEmpty()) return;
    m_items.push_back(std::move(item));
}

void CPlotScene::fill(qint64 left, qint64 top, qint64 right, qint64 bottom, QRgb clr) {
    const qint64 l = std::max<qint64>(left, 0), t = std::max<qint64>(top, 0);
    const qint64 r = std::min<qint64>(right, m_canvas.width()),
                 b = std::min<qint64>(bottom, m_canvas.height());
    if (l >= r || t >= b) return;
    Item item;
    item.kind = Kind::Fill;
    item.clr = clr & 0xFFFFFF;
    item.rect = QRect(int(l), int(t), int(r - l), int(b - t));
    item.bounds = item.rect;
    m_items.push_back(std::move(item));
}

void CPlotScene::text(const Font& font, const QStaticText& glyphs, QPoint origin, const QRect& ink) {
    if (glyphs.text().isEmpty()) return;
    auto it = std::find(m_fonts.begin(), m_fonts.end(), font);
    if (it == m_fonts.end()) it = m_fonts.insert(m_fonts.end(), font);
    Item item;
    item.kind = Kind::Text;
    item.clr = font.key.m_clr & 0xFFFFFF;
    item.font = qint32(it - m_fonts.begin());
    item.text = qint32(m_texts.size());
    m_texts.push_back(glyphs);
    item.from = origin;
    // Drawn at another scale, glyphs may reach a little further than their ink measures.
    item.bounds = ink.translated(origin).adjusted(-2, -2, 2, 2) & QRect(QPoint(0, 0), m_canvas);
    itemAdd(std::move(item));
}

void CPlotScene::dot(const QRect& box, QRgb clr) {
    Item item;
    item.kind = Kind::Dot;
    item.clr = clr & 0xFFFFFF;
    item.rect = box;
    item.bounds = box.adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), m_canvas);
    itemAdd(std::move(item));
}

void CPlotScene::dashes(QPoint from, QPoint to, qint32 dash, qint32 gap, QRgb clr) {
    Item item;
    item.kind = Kind::Dashes;
    item.clr = clr & 0xFFFFFF;
    item.from = from;
    item.to = to;
    item.dash = dash;
    item.gap = gap;
    const qint64 left = pixelNear(std::min(from.x(), to.x())), right = pixelNear(std::max(from.x(), to.x()));
    const qint64 top = pixelNear(std::min(from.y(), to.y())), bottom = pixelNear(std::max(from.y(), to.y()));
    // A pixel to spare round the line, which a painter at another scale may reach.
    item.bounds = QRect(QPoint(int(left - 2), int(top - 2)), QPoint(int(right + 2), int(bottom + 2))) &
                  QRect(QPoint(0, 0), m_canvas);
    itemAdd(std::move(item));
}

bool CPlotScene::itemSame(const Item& a, const CPlotScene& other, const Item& b) const {
    if (a.kind != b.kind || a.clr != b.clr || a.bounds != b.bounds) return false;
    switch (a.kind) {
    case Kind::Fill:
    case Kind::Dot:
        return a.rect == b.rect;
    case Kind::Text:
        return a.from == b.from && textGet(a.text).text() == other.textGet(b.text).text() &&
               fontGet(a.font) == other.fontGet(b.font);
    case Kind::Dashes:
        return a.from == b.from && a.to == b.to && a.dash == b.dash && a.gap == b.gap;
    }
    return false;
}

void CPlotScene::changesFrom(const CPlotScene& before, CQVTiles& tiles) const {
    tiles.reset(m_canvas);
    if (before.m_canvas != m_canvas || before.m_dpmX != m_dpmX || before.m_dpmY != m_dpmY) {
        tiles.addAll();
        return;
    }
    // A pixel outside every item between the common beginning and end is drawn by the same items
    // in the same order in both: it looks the same.
    const std::vector<Item>& now = m_items;
    const std::vector<Item>& then = before.m_items;
    size_t first = 0;
    const size_t common = std::min(now.size(), then.size());
    while (first < common && itemSame(now[first], before, then[first]))
        ++first;
    size_t endNow = now.size(), endThen = then.size();
    while (endNow > first && endThen > first && itemSame(now[endNow - 1], before, then[endThen - 1])) {
        --endNow;
        --endThen;
    }
    for (size_t i = first; i < endNow; ++i)
        tiles.add(now[i].bounds);
    for (size_t i = first; i < endThen; ++i)
        tiles.add(then[i].bounds);
}

QRegion CPlotScene::changedRegionFrom(const CPlotScene& before) const {
    CQVTiles tiles;
    changesFrom(before, tiles);
    const QRect whole(QPoint(0, 0), m_canvas);
    if (tiles.isFull()) return QRegion(whole);
    // Most of the canvas changed (a drag, a zoom): all of it in one piece, which a painter clips
    // to and an item is tested against at once.
    const std::vector<QRect> rects = tiles.rects();
    qint64 area = 0;
    for (const QRect& r : rects)
        area += qint64(r.width()) * r.height();
    if (area * 2 > qint64(whole.width()) * whole.height()) return QRegion(whole);
    QRegion region;
    // Runs of one row share their top and height, never touch and come left to right: the
    // banded form QRegion takes as it is.
    region.setRects(rects.data(), int(rects.size()));
    return region;
}
