#pragma once

#include "graphpaper/plotscene.h"

#include <QImage>

class QPainter;
class QRegion;

// The one backend: a description drawn through a painter, item by item, in drawing order.
//
//   plotSceneDraw   onto a device of the canvas's own resolution: the canvas in its paint
//                   event, a picture of the canvas (copy as image, PNG, the tests). At ratio 1
//                   texts are placed at whole pixels from glyphs laid out once and dotted lines
//                   cover the pixels right of and below their line, as the canvas always showed
//                   them; at any other ratio everything is drawn as vectors, as on paper.
//   plotScenePaint  onto any device, scaled for its resolution: printer, PDF, SVG, the SVG on
//                   the clipboard.
//
// Nothing reaches beyond the canvas.

// Draws the items of scene that meet region (logical pixels of the canvas); the painter's own
// clip keeps the pixels outside the region as they are.
void plotSceneDraw(const CPlotScene& scene, QPainter& g, const QRegion& region);

// The whole description as a picture at scale 1; null when there is no memory for it.
QImage plotScenePicture(const CPlotScene& scene);

// The painter is scaled for its device so that a logical pixel keeps its size on screen: on a
// printer the graph has its physical size on screen, on a device of the screen's resolution
// nothing is scaled.
void plotScenePaint(const CPlotScene& scene, QPainter& g);

// How a text or a line is drawn through a painter: as the vector route draws it (text as text,
// lines through the middles of the pixels they cover), or as the canvas's own pixels at scale 1
// take it (glyphs laid out once and placed at whole pixels, lines on the pixels right of and
// below their mathematical line).
enum class PlotItemStyle { Vector, Pixels };

// One item of scene drawn through g, as its style draws it.
void plotItemPaint(QPainter& g, const CPlotScene& scene, const CPlotScene::Item& item, PlotItemStyle style);

// How many device units a logical pixel covers on a device of the given resolution, for a
// canvas of resolution canvasDpi (1 on the screen, 12.5 on a 1200-dpi printer).
double plotDeviceScale(int deviceDpi, int canvasDpi);
