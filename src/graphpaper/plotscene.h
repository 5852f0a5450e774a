#pragma once

#include "graphpaper/qvtypes.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QSize>
#include <QStaticText>
#include <QString>

#include <vector>

class CQVTiles;

// The plot as an ordered description in the canvas's logical pixels: what one pass of the graph
// paper and the concept draws, in drawing order. A later item covers an earlier one.
//
//   pass (CQVP::drawPre, the concept, CQVP::drawPost) -> CPlotScene
//   CPlotScene -> the painter backend (plotpainter.h): the canvas's paint event, a picture,
//                 a printer, PDF, SVG
//
// Every item keeps the logical pixels it can change, cut to the canvas, so two descriptions tell
// by themselves where a canvas showing the one must be drawn again to show the other.
class CPlotScene {
public:
    // A font of the description, resolved for the canvas's resolution.
    struct Font {
        CQVFont key;
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        qint32 ascent = 0;
        bool operator==(const Font& o) const { return key == o.key && dpiX == o.dpiX && dpiY == o.dpiY; }
    };
    enum class Kind : quint8 {
        // A filled rectangle (rect), cut to the canvas.
        Fill,
        // A text (texts[text]) in fonts[font] with its left end and baseline at `from`.
        Text,
        // A filled ellipse in the box rect, without outline.
        Dot,
        // A dotted line of one-pixel dashes dash long, dash + gap apart, from `from` to `to`.
        Dashes,
    };
    struct Item {
        Kind kind = Kind::Fill;
        QRgb clr = 0;
        QRect rect;
        QPoint from, to;
        qint32 dash = 0, gap = 0;
        qint32 font = -1;
        qint32 text = -1;
        // The logical pixels the item may change, cut to the canvas.
        QRect bounds;
    };

    // Empties the description of a canvas of the given size (logical pixels) and resolution
    // (a picture's dots per metre).
    void reset(QSize canvas, int dotsPerMeterX, int dotsPerMeterY);
    QSize canvasGet() const { return m_canvas; }
    int dotsPerMeterXGet() const { return m_dpmX; }
    int dotsPerMeterYGet() const { return m_dpmY; }
    // The resolution in dots per inch, as a picture of it reports it.
    int dpiXGet() const { return qRound(m_dpmX * 0.0254); }
    int dpiYGet() const { return qRound(m_dpmY * 0.0254); }

    // Recording. Positions are 64-bit where a far-off view can push them beyond int32; what falls
    // outside the canvas is cut off before it is kept.
    void fill(qint64 left, qint64 top, qint64 right, qint64 bottom, QRgb clr);
    // ink: the pixels the text's glyphs cover, relative to its origin.
    void text(const Font& font, const QStaticText& glyphs, QPoint origin, const QRect& ink);
    void dot(const QRect& box, QRgb clr);
    void dashes(QPoint from, QPoint to, qint32 dash, qint32 gap, QRgb clr);
    // The colour the concept's curve fills take (fillOval, fillSpan).
    void fillColorSet(QRgb clr) { m_clrFill = clr; }
    QRgb fillColorGet() const { return m_clrFill; }

    const std::vector<Item>& itemsGet() const { return m_items; }
    const Font& fontGet(qint32 index) const { return m_fonts[size_t(index)]; }
    // A text's glyphs, laid out once by whoever keeps the text and shared by every description
    // that draws it.
    const QStaticText& textGet(qint32 index) const { return m_texts[size_t(index)]; }
    bool isEmpty() const { return m_items.empty(); }

    // Marks in tiles (fitted to the canvas) the logical pixels where a picture of before must be
    // drawn again to show this description: the bounds of every item between the two
    // descriptions' common beginning and common end. All of the canvas when the canvases differ.
    void changesFrom(const CPlotScene& before, CQVTiles& tiles) const;
    // The same as a region: the changed tiles, neighbouring rows of them merged.
    QRegion changedRegionFrom(const CPlotScene& before) const;

private:
    bool itemSame(const Item& a, const CPlotScene& other, const Item& b) const;
    void itemAdd(Item&& item);

    QSize m_canvas;
    int m_dpmX = 0;
    int m_dpmY = 0;
    QRgb m_clrFill = 0;
    std::vector<Item> m_items;
    std::vector<Font> m_fonts;
    std::vector<QStaticText> m_texts;
};
