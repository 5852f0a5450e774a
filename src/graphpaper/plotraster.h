#pragma once

#include "graphpaper/plotscene.h"

#include <QHash>
#include <QImage>
#include <QRegion>
#include <QStaticText>

#include <vector>

class QPainter;

// The raster backend: a description written into the pixels of a picture at the picture's
// device pixel ratio. At ratio 1 fills are written straight into the pixels and texts laid out
// once and placed at whole pixels; at any other ratio everything lands where the painter
// backend puts it on a picture of that ratio. Its speed tricks live here, once: rows that
// only show the paper are filled from one row kept aside, fills are plain stores, and laid-out
// texts are kept between passes.
class CPlotRaster {
public:
    // Draws everything of scene that reaches into the logical rectangles rects, and nothing
    // outside them, into picture: a 32-bit picture covering the canvas at its device pixel ratio.
    void draw(const CPlotScene& scene, QImage& picture, const std::vector<QRect>& rects);

    // The device pixels of picture the canvas covers: a fraction of a device pixel right of or
    // below it is not drawn.
    static QRect canvasDeviceRect(const CPlotScene& scene, const QImage& picture);

private:
    // The painter for the items other than fills, clipped to the device rectangle clip.
    QPainter& painterOpen(QImage& picture, const QRect& clip);
    void painterClose();
    void drawWithin(const CPlotScene& scene, QImage& picture, const QRect& clip);
    // The leading fills that cover every row of clip, written through one row kept aside.
    // Returns how many items it drew.
    size_t rowsAlikeDraw(const CPlotScene& scene, QImage& picture, const QRect& clip);
    void textDraw(QPainter& g, const CPlotScene& scene, const CPlotScene::Item& item);

    // Open only while draw() runs.
    QPainter* m_g = nullptr;
    double m_scale = 1;
    std::vector<quint32> m_row;
    // The device pixels each item of the scene at hand may change (a fill: exactly those).
    std::vector<QRect> m_reach;
    // Texts laid out, per font, kept between passes (axis numbers come back with every pass).
    struct FontTexts {
        CPlotScene::Font font;
        QHash<QString, QStaticText> texts;
    };
    std::vector<FontTexts> m_texts;
};

// A picture kept showing the last description it was given: the next is drawn only where the
// two differ. Its owner makes the picture (size, ratio, resolution) and marks it stale when
// anything else writes into it.
struct CPlotPicture {
    QImage image;
    CPlotScene shown;
    // The picture shows `shown` exactly.
    bool valid = false;
    CPlotRaster raster;

    // Draws scene where it differs from what the picture shows; the logical pixels it drew.
    QRegion update(const CPlotScene& scene);
};
