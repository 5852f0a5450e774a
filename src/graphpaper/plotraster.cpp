/*
 * Draws a plot scene into a 32-bit image, limited to the rectangles that need it.
 * CPlotPicture::update finds what differs from the scene drawn last and hands those rectangles to
 * CPlotRaster::draw, which works out where the items land and then draws them in order within one
 * clip at a time. Fills are written straight into the pixels; texts, dots and dashes go through a
 * painter that is opened when first needed and closed at the end of the clip.
 */
#include "graphpaper/plotraster.h"

#include "graphpaper/cqvtiles.h"
#include "graphpaper/pixelruns.h"
#include "graphpaper/plotpainter.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The raster engine rounds a fill's edges to the nearest device pixel.
int edgeOf(qint64 v, double scale) {
    // Clamped to 2 to the power 24 either way, so that the scaled value still fits an int at
    // ordinary scales. An edge at 3 with scale 1.5 gives 4.5 and rounds to 5.
    return qRound(double(std::clamp<qint64>(v, -(1 << 24), 1 << 24)) * scale);
}

// The device pixels a fill of the logical rectangle r covers.
QRect fillDeviceRect(const QRect& r, double scale) {
    if (scale == 1) return r;
    // Both ends are rounded as edges, so fills that share an edge neither overlap nor leave a gap.
    // At scale 1.5 logical pixels 1 to 2 cover device pixels 2 to 4, and a fill starting at 3
    // begins at 5.
    const int x1 = edgeOf(r.left(), scale), x2 = edgeOf(qint64(r.right()) + 1, scale);
    const int y1 = edgeOf(r.top(), scale), y2 = edgeOf(qint64(r.bottom()) + 1, scale);
    if (x1 >= x2 || y1 >= y2) return {};
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

// Every device pixel the logical rectangle r touches, and one more round it at another scale.
QRect coverDeviceRect(const QRect& r, double scale) {
    if (scale == 1) return r;
    const int x1 = int(std::floor(r.left() * scale)) - 1, x2 = int(std::ceil((r.right() + 1.0) * scale)) + 1;
    const int y1 = int(std::floor(r.top() * scale)) - 1, y2 = int(std::ceil((r.bottom() + 1.0) * scale)) + 1;
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

// r must lie inside the picture, as nothing is clipped here; stride counts pixels, not bytes. The
// alpha byte is set to opaque whatever clr holds.
void rectWrite(quint32* bits, qsizetype stride, const QRect& r, QRgb clr) {
    const quint32 pixel = 0xFF000000u | clr;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill_n(bits + y * stride + r.left(), r.width(), pixel);
}

} // namespace

QRect CPlotRaster::canvasDeviceRect(const CPlotScene& scene, const QImage& picture) {
    // Cut to the picture as well. The clips are taken from this rectangle, which keeps the direct
    // pixel writes inside the image's memory.
    return fillDeviceRect(QRect(QPoint(0, 0), scene.canvasGet()), picture.devicePixelRatio()) &
           picture.rect();
}

void CPlotRaster::draw(const CPlotScene& scene, QImage& picture, const std::vector<QRect>& rects) {
    // The code below addresses the pixels as 32-bit words, so other depths are left undrawn.
    if (picture.isNull() || picture.depth() != 32) return;
    m_scale = picture.devicePixelRatio();
    const QRect canvas = canvasDeviceRect(scene, picture);
    // Where each item lands, found once for all the rectangles.
    const std::vector<CPlotScene::Item>& items = scene.itemsGet();
    m_reach.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        m_reach[i] = items[i].kind == CPlotScene::Kind::Fill ? fillDeviceRect(items[i].rect, m_scale)
                                                             : coverDeviceRect(items[i].bounds, m_scale);
    for (const QRect& r : rects) {
        const QRect clip = coverDeviceRect(r, m_scale) & canvas;
        if (!clip.isEmpty()) drawWithin(scene, picture, clip);
    }
}

QPainter& CPlotRaster::painterOpen(QImage& picture, const QRect& clip) {
    // The clip counts only when the painter is opened; later calls get the same painter back.
    // painterClose therefore has to run before drawing moves to another clip.
    if (!m_g) {
        // The clip in device pixels, exactly: set as the engine's own before the painter starts.
        if (QPaintEngine* engine = picture.paintEngine()) engine->setSystemClip(QRegion(clip));
        m_g = new QPainter(&picture);
        m_g->setRenderHint(QPainter::Antialiasing, false);
    }
    return *m_g;
}

void CPlotRaster::painterClose() {
    if (!m_g) return;
    // Fetched before end, after which the painter no longer has an engine. The clip is taken off
    // again so that it does not limit later painting on this image.
    QPaintEngine* engine = m_g->paintEngine();
    m_g->end();
    delete m_g;
    m_g = nullptr;
    if (engine) engine->setSystemClip(QRegion());
}

// Draws the leading fills that make all rows of the clip alike, by composing one row and repeating
// it, and returns how many items are done. The first item has to be a fill covering the whole
// clip; otherwise part of the row would hold stale pixels, and 0 is returned.
size_t CPlotRaster::rowsAlikeDraw(const CPlotScene& scene, QImage& picture, const QRect& clip) {
    const std::vector<CPlotScene::Item>& items = scene.itemsGet();
    if (clip.height() < 2 || items.empty() || items[0].kind != CPlotScene::Kind::Fill ||
        !m_reach[0].contains(clip))
        return 0;
    m_row.resize(size_t(picture.width()));
    size_t i = 0;
    for (; i < items.size() && items[i].kind == CPlotScene::Kind::Fill; ++i) {
        const QRect d = m_reach[i] & clip;
        if (d.isEmpty()) continue;
        // A fill that does not span the clip's full height makes rows differ. Stopping here,
        // rather than skipping it, keeps the drawing order: a background, 20 full-height lines and
        // then a horizontal line return 21.
        if (d.top() > clip.top() || d.bottom() < clip.bottom()) break;
        std::fill(m_row.begin() + d.left(), m_row.begin() + d.right() + 1, 0xFF000000u | items[i].clr);
    }
    quint32* bits = reinterpret_cast<quint32*>(picture.bits());
    const qsizetype stride = picture.bytesPerLine() / 4;
    // The size passed is that of the clip. At 1920 x 1080 it is 8294400 bytes, under the 16 MiB
    // limit, so no runs come back and the row is copied; at 3840 x 2160 runs are possible.
    const std::vector<PixelRun> runs =
        pixelRunsFor(m_row.data(), clip.left(), clip.right() + 1, qint64(clip.width()) * clip.height() * 4);
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        quint32* line = bits + y * stride;
        if (!runs.empty())
            pixelRunsFill(line, runs);
        else
            std::memcpy(line + clip.left(), m_row.data() + clip.left(), size_t(clip.width()) * 4);
    }
    return i;
}

void CPlotRaster::drawWithin(const CPlotScene& scene, QImage& picture, const QRect& clip) {
    const std::vector<CPlotScene::Item>& items = scene.itemsGet();
    size_t i = rowsAlikeDraw(scene, picture, clip);
    // bits detaches the image from any copies sharing its data, so it is called before a painter
    // opens. Direct fills and painter output then land in the same memory in drawing order.
    quint32* bits = reinterpret_cast<quint32*>(picture.bits());
    const qsizetype stride = picture.bytesPerLine() / 4;
    const PlotItemStyle style = m_scale == 1 ? PlotItemStyle::Pixels : PlotItemStyle::Vector;
    for (; i < items.size(); ++i) {
        const QRect& reach = m_reach[i];
        // This also drops fills that rounded away to nothing: their default rectangle ends at -1,
        // left of any clip.
        if (reach.right() < clip.left() || reach.left() > clip.right() || reach.bottom() < clip.top() ||
            reach.top() > clip.bottom())
            continue;
        const CPlotScene::Item& item = items[i];
        if (item.kind == CPlotScene::Kind::Fill) {
            rectWrite(bits, stride, reach & clip, item.clr);
            continue;
        }
        QPainter& g = painterOpen(picture, clip);
        if (item.kind == CPlotScene::Kind::Text && style == PlotItemStyle::Pixels)
            textDraw(g, scene, item);
        else
            plotItemPaint(g, scene, item, style);
    }
    painterClose();
}

void CPlotRaster::textDraw(QPainter& g, const CPlotScene& scene, const CPlotScene::Item& item) {
    const CPlotScene::Font& font = scene.fontGet(item.font);
    // Laid-out glyphs are kept per font and then per text, so a text that returns in a later pass
    // is not laid out again.
    auto entry =
        std::find_if(m_texts.begin(), m_texts.end(), [&](const FontTexts& f) { return f.font == font; });
    if (entry == m_texts.end()) {
        // Two fonts are in use at a time; a few more are kept for settings tried and undone.
        if (m_texts.size() >= 8) m_texts.erase(m_texts.begin());
        entry = m_texts.insert(m_texts.end(), FontTexts{font, {}});
    }
    auto it = entry->texts.find(item.text);
    if (it == entry->texts.end()) {
        // Enough for every number of a full-screen pass and its neighbours; beyond that start afresh.
        if (entry->texts.size() >= 4096) entry->texts.clear();
        QStaticText glyphs(item.text);
        // Keeps a text that looks like markup from being read as rich text.
        glyphs.setTextFormat(Qt::PlainText);
        it = entry->texts.insert(item.text, glyphs);
    }
    g.setFont(font.font);
    g.setPen(QColor::fromRgb(item.clr));
    g.drawStaticText(item.from.x(), item.from.y() - font.ascent, *it);
}

QRegion CPlotPicture::update(const CPlotScene& scene) {
    if (image.isNull()) return {};
    CQVTiles tiles;
    if (valid) {
        scene.changesFrom(shown, tiles);
    } else {
        tiles.reset(scene.canvasGet());
        tiles.addAll();
    }
    // Most of the canvas changed (a drag, a zoom): all of it in one piece, the rows alike filled
    // once from top to bottom. Otherwise the changed tiles, neighbouring rows of them merged.
    const QRect whole(QPoint(0, 0), scene.canvasGet());
    const QRegion changed = !valid || tiles.isFull() ? QRegion(whole) : CQVTiles::regionOf(tiles.rects());
    qint64 area = 0;
    for (const QRect& r : changed)
        area += qint64(r.width()) * r.height();
    // More than half of the canvas has to change. On 100 x 100 pixels an area of 5000 is still
    // drawn in parts, while 5001 redraws everything.
    const bool all = area * 2 > qint64(whole.width()) * whole.height();
    raster.draw(scene, image,
                all ? std::vector<QRect>{whole} : std::vector<QRect>(changed.begin(), changed.end()));
    // Kept only after drawing, so that the next comparison is made against what the image holds.
    shown = scene;
    valid = true;
    return all ? QRegion(whole) : changed;
}
