#include "graphpaper/cqvp.h"
#include "graphpaper/pixelruns.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <vector>

// The vector route: the passes of cqvp_draw.cpp through a painter on any device. The steps that
// decide what is drawn where (grid step and indices, tick repeats, which ticks are major, label
// and number positions, the frame's edges) are the screen's own; only the last step differs,
// a filled rectangle or a text through the painter where the screen writes pixels or lays out
// glyphs. So the two routes cannot drift apart.

namespace {

// How many device units a logical pixel covers on a device of the given resolution, for a
// canvas of the picture's resolution (1 on the screen, 12.5 on a 1200-dpi printer).
double ontoScale(int deviceDpi, int pictureDpi) {
    if (deviceDpi <= 0 || pictureDpi <= 0) return 1;
    return double(deviceDpi) / pictureDpi;
}

} // namespace

CQVP::OntoPass::OntoPass(CQVP& qvp, QPainter& g)
    : m_qvp(qvp), m_g(g), m_previous(qvp.m_draw_onto), m_sink(qvp.m_draw_sink) {
    g.save();
    if (const QPaintDevice* device = g.device()) {
        const QImage& picture = qvp.m_picture;
        g.scale(ontoScale(device->logicalDpiX(), picture.logicalDpiX()),
                ontoScale(device->logicalDpiY(), picture.logicalDpiY()));
    }
    // Like the picture's edges: nothing drawn reaches beyond the canvas.
    g.setClipRect(QRect(QPoint(0, 0), qvp.canvasSizeGet()), Qt::IntersectClip);
    qvp.m_draw_onto = &g;
    // Nothing drawn onto the device is damage to the picture.
    qvp.m_draw_sink = nullptr;
}

CQVP::OntoPass::~OntoPass() {
    m_qvp.m_draw_ontoText = {};
    m_qvp.m_draw_onto = m_previous;
    m_qvp.m_draw_sink = m_sink;
    m_g.restore();
}

void CQVP::drawPreOnto() {
    if (m_picture.isNull()) return;
    // The same plain pixels, if any, take the paper's rows and then the texts drawn over them.
    m_draw_ontoText = ontoPixelsOf(*m_draw_onto);
    rowsOntoOpen(m_draw_ontoText);
    drawPaperLayer();
    rowsOntoClose();
    surfacePenSet(*m_draw_onto);
}

CQVP::OntoPixels CQVP::ontoPixelsOf(QPainter& g) const {
    QPaintDevice* device = g.device();
    if (!drawingOnto(g) || !device || device->devType() != QInternal::Image || !g.paintEngine() ||
        g.paintEngine()->type() != QPaintEngine::Raster)
        return {};
    auto* picture = static_cast<QImage*>(device);
    const QImage::Format f = picture->format();
    if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied) || !picture->isDetached())
        return {};
    const QTransform t = g.deviceTransform();
    if (t.type() > QTransform::TxScale || t.dx() != 0 || t.dy() != 0 || !(t.m11() > 0) || !(t.m22() > 0))
        return {};
    if (g.opacity() != 1.0 || g.compositionMode() != QPainter::CompositionMode_SourceOver ||
        g.renderHints().testFlag(QPainter::Antialiasing) || !g.paintEngine()->systemClip().isEmpty())
        return {};
    // The only clip is the canvas's, which the pass set.
    const QSize canvas = canvasSizeGet();
    if (g.hasClipping() && g.clipRegion() != QRegion(QRect(QPoint(0, 0), canvas))) return {};
    OntoPixels onto{picture, t.m11(), t.m22(), picture->rect()};
    onto.clip = ontoRectOf(onto, 0, 0, canvas.width(), canvas.height());
    if (onto.clip.isEmpty()) return {};
    return onto;
}

QRect CQVP::ontoRectOf(const OntoPixels& onto, qint64 left, qint64 top, qint64 right, qint64 bottom) {
    // The raster engine rounds a fill's edges to the nearest device pixel; positions are far
    // inside int32 once cut to the canvas's neighbourhood.
    const auto edge = [](qint64 v, double scale) {
        return qRound(double(std::clamp<qint64>(v, -(1 << 24), 1 << 24)) * scale);
    };
    const int x1 = std::max(edge(left, onto.scaleX), onto.clip.left());
    const int x2 = std::min(edge(right, onto.scaleX), onto.clip.right() + 1);
    const int y1 = std::max(edge(top, onto.scaleY), onto.clip.top());
    const int y2 = std::min(edge(bottom, onto.scaleY), onto.clip.bottom() + 1);
    if (x1 >= x2 || y1 >= y2) return {};
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

void CQVP::rowsOntoOpen(const OntoPixels& pixels) {
    RowsOnto& rows = m_draw_rowsOnto;
    rows = RowsOnto();
    rows.pixels = pixels;
    if (!rows.pixels.picture) return;
    rows.common.assign(size_t(rows.pixels.picture->width()), 0);
    rows.own.assign(size_t(rows.pixels.picture->height()), 0);
}

bool CQVP::rowsOntoFill(qint64 left, qint64 top, qint64 right, qint64 bottom, QRgb clr) {
    RowsOnto& rows = m_draw_rowsOnto;
    QImage* picture = rows.pixels.picture;
    if (!picture) return false;
    const QRect& clip = rows.pixels.clip;
    const QRect r = ontoRectOf(rows.pixels, left, top, right, bottom);
    const bool everyRow = r.top() <= clip.top() && r.bottom() >= clip.bottom();
    if (!rows.started) {
        // The first fill must lay down every pixel of the kept row: the background does.
        if (r != clip) {
            rows = RowsOnto();
            return false;
        }
        rows.started = true;
    }
    if (r.isEmpty()) return true;
    const int x1 = r.left(), x2 = r.right() + 1;
    const quint32 pixel = 0xFF000000u | clr;
    const auto line = [&](int y) { return reinterpret_cast<quint32*>(picture->scanLine(y)); };
    if (everyRow) {
        std::fill(rows.common.begin() + x1, rows.common.begin() + x2, pixel);
        for (const int y : rows.ownRows)
            std::fill(line(y) + x1, line(y) + x2, pixel);
        return true;
    }
    // A fill across the whole canvas leaves nothing of the kept row to copy first.
    const bool everyColumn = x1 <= clip.left() && x2 > clip.right();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        if (!rows.own[size_t(y)]) {
            // The row becomes one of its own, starting as the kept row is now.
            if (!everyColumn)
                std::copy(rows.common.begin() + clip.left(), rows.common.begin() + clip.right() + 1,
                          line(y) + clip.left());
            rows.own[size_t(y)] = 1;
            rows.ownRows.push_back(y);
        }
        std::fill(line(y) + x1, line(y) + x2, pixel);
    }
    return true;
}

void CQVP::rowsOntoClose() {
    RowsOnto& rows = m_draw_rowsOnto;
    if (rows.pixels.picture && rows.started) {
        const QRect& clip = rows.pixels.clip;
        QImage& picture = *rows.pixels.picture;
        const qsizetype stride = picture.bytesPerLine() / 4;
        quint32* const bits = reinterpret_cast<quint32*>(picture.bits());
        const std::vector<PixelRun> runs = pixelRunsFor(rows.common.data(), clip.left(), clip.right() + 1,
                                                        qint64(clip.width()) * clip.height() * 4);
        for (int y = clip.top(); y <= clip.bottom(); ++y) {
            if (rows.own[size_t(y)]) continue;
            quint32* line = bits + y * stride;
            if (!runs.empty())
                pixelRunsFill(line, runs);
            else
                std::copy(rows.common.begin() + clip.left(), rows.common.begin() + clip.right() + 1,
                          line + clip.left());
        }
    }
    rows = RowsOnto();
}

void CQVP::drawPostOnto() {
    if (m_picture.isNull()) return;
    m_draw_ontoText = ontoPixelsOf(*m_draw_onto);
    drawLabels(*m_draw_onto);
    m_draw_ontoText = {};
    drawBorder({QRect(QPoint(0, 0), canvasSizeGet())});
}

void CQVP::fillOnto(qint64 left, qint64 top, qint64 width, qint64 height, QRgb clr) {
    // Cut to the canvas in 64 bits, as the picture's fills are, before anything is converted.
    const QSize canvas = canvasSizeGet();
    const qint64 l = std::max<qint64>(left, 0);
    const qint64 t = std::max<qint64>(top, 0);
    const qint64 r = std::min<qint64>(left + width, canvas.width());
    const qint64 b = std::min<qint64>(top + height, canvas.height());
    if (l >= r || t >= b) return;
    if (rowsOntoFill(l, t, r, b, clr)) return;
    m_draw_onto->fillRect(QRectF(double(l), double(t), double(r - l), double(b - t)), QColor(clr));
}

CQVP::CachedFont* CQVP::fontApplyOnto(QPainter& g, const CQVFont& font) {
    CachedFont* f = fontGet(font, m_picture);
    const QPaintDevice* device = g.device();
    if (!f || !device) return nullptr;
    // The painter sizes a font for its device's resolution and then scales it with everything
    // else: sized for the picture's resolution relative to the device's, it covers exactly the
    // logical pixels it covers on the picture.
    QFont drawn = f->font;
    drawn.setPointSizeF(f->font.pointSizeF() / ontoScale(device->logicalDpiY(), m_picture.logicalDpiY()));
    g.setFont(drawn);
    g.setPen(QColor(font.m_clr));
    return f;
}
