#include "graphpaper/cqvp.h"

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
    drawPaperLayer();
    surfacePenSet(*m_draw_onto);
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
