#pragma once

#include "graphpaper/plotscene.h"

class QPainter;

// The painter backend: a description drawn through any painter (printer, PDF, SVG, a picture),
// every fill a filled rectangle and every text as text, in the canvas's logical pixels. The
// painter is scaled for its device so that a logical pixel keeps its size on screen: on a
// printer the graph has its physical size on screen, on a device of the screen's resolution
// nothing is scaled. Nothing reaches beyond the canvas.
void plotScenePaint(const CPlotScene& scene, QPainter& g);

// How a text or a line is drawn through a painter: as the vector route draws it (text as text,
// lines through the middles of the pixels they cover), or as the canvas's own pixels at scale 1
// take it (glyphs laid out once and placed at whole pixels, lines on the pixels right of and
// below their mathematical line).
enum class PlotItemStyle { Vector, Pixels };

// One item of scene drawn through g, as its style draws it; fills go through g too.
void plotItemPaint(QPainter& g, const CPlotScene& scene, const CPlotScene::Item& item, PlotItemStyle style);

// How many device units a logical pixel covers on a device of the given resolution, for a
// canvas of resolution canvasDpi (1 on the screen, 12.5 on a 1200-dpi printer).
double plotDeviceScale(int deviceDpi, int canvasDpi);
