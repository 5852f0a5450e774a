#include "graphpaper/plotpainter.h"

#include "graphpaper/qvutils.h"

#include <QPainter>
#include <QStaticText>

double plotDeviceScale(int deviceDpi, int canvasDpi) {
    if (deviceDpi <= 0 || canvasDpi <= 0) return 1;
    return double(deviceDpi) / canvasDpi;
}

void plotScenePaint(const CPlotScene& scene, QPainter& g) {
    g.save();
    if (const QPaintDevice* device = g.device())
        g.scale(plotDeviceScale(device->logicalDpiX(), scene.dpiXGet()),
                plotDeviceScale(device->logicalDpiY(), scene.dpiYGet()));
    g.setClipRect(QRect(QPoint(0, 0), scene.canvasGet()), Qt::IntersectClip);
    g.setRenderHint(QPainter::Antialiasing, false);
    for (const CPlotScene::Item& item : scene.itemsGet())
        plotItemPaint(g, scene, item, PlotItemStyle::Vector);
    g.restore();
}

namespace {

void textPaint(QPainter& g, const CPlotScene& scene, const CPlotScene::Item& item, PlotItemStyle style) {
    const CPlotScene::Font& font = scene.fontGet(item.font);
    g.setPen(QColor::fromRgb(item.clr));
    if (style == PlotItemStyle::Pixels) {
        // Placed by its top-left corner, the baseline less the ascent, at whole pixels.
        g.setFont(font.font);
        QStaticText glyphs(item.text);
        glyphs.setTextFormat(Qt::PlainText);
        g.drawStaticText(item.from.x(), item.from.y() - font.ascent, glyphs);
        return;
    }
    // The painter sizes a font for its device's resolution and then scales it with everything
    // else: sized for the canvas's resolution relative to the device's, it covers exactly the
    // logical pixels it covers on the canvas.
    QFont drawn = font.font;
    const QPaintDevice* device = g.device();
    if (device)
        drawn.setPointSizeF(font.font.pointSizeF() / plotDeviceScale(device->logicalDpiY(), scene.dpiYGet()));
    g.setFont(drawn);
    g.drawText(QPointF(item.from), item.text);
}

} // namespace

void plotItemPaint(QPainter& g, const CPlotScene& scene, const CPlotScene::Item& item, PlotItemStyle style) {
    switch (item.kind) {
    case CPlotScene::Kind::Fill:
        g.fillRect(QRectF(item.rect), QColor::fromRgb(item.clr));
        return;
    case CPlotScene::Kind::Text:
        textPaint(g, scene, item, style);
        return;
    case CPlotScene::Kind::Dot:
        g.setPen(Qt::NoPen);
        g.setBrush(QColor::fromRgb(item.clr));
        g.drawEllipse(item.rect);
        return;
    case CPlotScene::Kind::Dashes: {
        g.setPen(QPen(QColor::fromRgb(item.clr), 1));
        // The picture's one-pixel lines cover the pixels right of and below their mathematical
        // line; drawn as vectors, the same line runs through those pixels' middles.
        const double half = style == PlotItemStyle::Vector ? 0.5 : 0;
        g.translate(half, half);
        QVUtils::DrawLine(g, item.from.x(), item.from.y(), item.to.x(), item.to.y(), item.dash, item.gap);
        g.translate(-half, -half);
        return;
    }
    }
}
