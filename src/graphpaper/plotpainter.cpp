#include "graphpaper/plotpainter.h"

#include "graphpaper/qvutils.h"

#include <QPainter>
#include <QRegion>
#include <QStaticText>

double plotDeviceScale(int deviceDpi, int canvasDpi) {
    if (deviceDpi <= 0 || canvasDpi <= 0) return 1;
    return double(deviceDpi) / canvasDpi;
}

void plotSceneDraw(const CPlotScene& scene, QPainter& g, const QRegion& region) {
    const QRect canvas(QPoint(0, 0), scene.canvasGet());
    const QRegion asked = region & canvas;
    if (asked.isEmpty()) return;
    const QPaintDevice* device = g.device();
    const PlotItemStyle style =
        !device || device->devicePixelRatioF() == 1 ? PlotItemStyle::Pixels : PlotItemStyle::Vector;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    // An item whose bounds miss every rectangle asked for costs a comparison, not a draw.
    const QRect within = asked.boundingRect();
    const bool oneRect = asked.rectCount() == 1;
    for (const CPlotScene::Item& item : scene.itemsGet()) {
        if (!item.bounds.intersects(within) || (!oneRect && !asked.intersects(item.bounds))) continue;
        plotItemPaint(g, scene, item, style);
    }
    g.restore();
}

QImage plotScenePicture(const CPlotScene& scene) {
    QImage picture(scene.canvasGet(), QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    picture.setDotsPerMeterX(scene.dotsPerMeterXGet());
    picture.setDotsPerMeterY(scene.dotsPerMeterYGet());
    // The paper covers all of it whenever there is a pass; before one, a white canvas.
    picture.fill(Qt::white);
    QPainter g(&picture);
    plotSceneDraw(scene, g, QRegion(picture.rect()));
    return picture;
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
    const QColor clr = QColor::fromRgb(item.clr);
    // Most texts share a font and a colour with the one before: the painter keeps them.
    if (g.pen().color() != clr || g.pen().style() != Qt::SolidLine || g.pen().widthF() != 1) g.setPen(clr);
    if (style == PlotItemStyle::Pixels) {
        if (!(g.font() == font.font)) g.setFont(font.font);
        // Laid-out glyphs place an underline or a strike-out line as if the painter were not
        // moved (a canvas paints moved to its place in the window): such a text is laid out anew.
        if (font.font.underline() || font.font.strikeOut()) {
            g.drawText(item.from, scene.textGet(item.text).text());
            return;
        }
        // Placed by its top-left corner, the baseline less the ascent, at whole pixels, from
        // glyphs the graph paper laid out once for every pass that draws the same text.
        g.drawStaticText(item.from.x(), item.from.y() - font.ascent, scene.textGet(item.text));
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
    g.drawText(QPointF(item.from), scene.textGet(item.text).text());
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
