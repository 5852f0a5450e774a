#include "graphpaper/cqvp.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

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
    m_qvp.m_draw_onto = m_previous;
    m_qvp.m_draw_sink = m_sink;
    m_g.restore();
}

void CQVP::drawPreOnto() {
    if (m_picture.isNull()) return;
    rowsOntoOpen(*m_draw_onto);
    drawPaperLayer();
    rowsOntoClose();
    surfacePenSet(*m_draw_onto);
}

namespace {

// How the raster engine rounds a fill's edges in device pixels.
int fillEdge(double v) {
    return qRound(v);
}

} // namespace

void CQVP::rowsOntoOpen(QPainter& g) {
    RowsOnto& rows = m_draw_rowsOnto;
    rows = RowsOnto();
    QPaintDevice* device = g.device();
    if (!device || device->devType() != QInternal::Image || !g.paintEngine() ||
        g.paintEngine()->type() != QPaintEngine::Raster)
        return;
    auto* picture = static_cast<QImage*>(device);
    const QImage::Format f = picture->format();
    if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied) || !picture->isDetached())
        return;
    const QTransform t = g.deviceTransform();
    if (t.type() > QTransform::TxScale || t.dx() != 0 || t.dy() != 0 || !(t.m11() > 0) || !(t.m22() > 0))
        return;
    if (g.opacity() != 1.0 || g.compositionMode() != QPainter::CompositionMode_SourceOver ||
        g.renderHints().testFlag(QPainter::Antialiasing) || !g.paintEngine()->systemClip().isEmpty())
        return;
    // The only clip is the canvas's, which the pass set.
    const QRect canvas(QPoint(0, 0), canvasSizeGet());
    if (g.hasClipping() && g.clipRegion() != QRegion(canvas)) return;
    const QRect clip = QRect(QPoint(fillEdge(canvas.left() * t.m11()), fillEdge(canvas.top() * t.m22())),
                             QPoint(fillEdge((canvas.right() + 1) * t.m11()) - 1,
                                    fillEdge((canvas.bottom() + 1) * t.m22()) - 1)) &
                       picture->rect();
    if (clip.isEmpty()) return;
    rows.picture = picture;
    rows.scaleX = t.m11();
    rows.scaleY = t.m22();
    rows.clip = clip;
    rows.common.assign(size_t(picture->width()), 0);
    rows.own.assign(size_t(picture->height()), 0);
}

bool CQVP::rowsOntoFill(qint64 left, qint64 top, qint64 right, qint64 bottom, QRgb clr) {
    RowsOnto& rows = m_draw_rowsOnto;
    if (!rows.picture) return false;
    const QRect& clip = rows.clip;
    const int x1 = std::max(fillEdge(double(left) * rows.scaleX), clip.left());
    const int x2 = std::min(fillEdge(double(right) * rows.scaleX), clip.right() + 1);
    const int y1 = std::max(fillEdge(double(top) * rows.scaleY), clip.top());
    const int y2 = std::min(fillEdge(double(bottom) * rows.scaleY), clip.bottom() + 1);
    const bool everyRow = y1 <= clip.top() && y2 > clip.bottom();
    if (!rows.started) {
        // The first fill must lay down every pixel of the kept row: the background does.
        if (!everyRow || x1 > clip.left() || x2 <= clip.right()) {
            rows = RowsOnto();
            return false;
        }
        rows.started = true;
    }
    if (x1 >= x2 || y1 >= y2) return true;
    const quint32 pixel = 0xFF000000u | clr;
    const auto line = [&](int y) { return reinterpret_cast<quint32*>(rows.picture->scanLine(y)); };
    if (everyRow) {
        std::fill(rows.common.begin() + x1, rows.common.begin() + x2, pixel);
        for (const int y : rows.ownRows)
            std::fill(line(y) + x1, line(y) + x2, pixel);
        return true;
    }
    for (int y = y1; y < y2; ++y) {
        if (!rows.own[size_t(y)]) {
            // The row becomes one of its own, starting as the kept row is now.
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
    if (rows.picture && rows.started) {
        const QRect& clip = rows.clip;
        for (int y = clip.top(); y <= clip.bottom(); ++y)
            if (!rows.own[size_t(y)])
                std::copy(rows.common.begin() + clip.left(), rows.common.begin() + clip.right() + 1,
                          reinterpret_cast<quint32*>(rows.picture->scanLine(y)) + clip.left());
    }
    rows = RowsOnto();
}

void CQVP::drawPostOnto() {
    if (m_picture.isNull()) return;
    drawLabels(*m_draw_onto);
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
