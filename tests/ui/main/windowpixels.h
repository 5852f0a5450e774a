#pragma once

#include <QImage>

class QWidget;

// A widget's pixels as its window holds them since its last paint, at the window's pixel
// ratio: a canvas may paint straight there, where a grab has it painted into a picture of its
// own. Null when the window keeps no picture of its pixels.
QImage windowPixels(const QWidget* w);
