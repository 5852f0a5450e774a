#pragma once

#include <QRgb>
#include <QString>

#include <cstdint>

// Pixel positions further than this outside any canvas are as good as any further: nothing drawn
// there shows, they stay exact in the painter's float arithmetic, and a sum or difference of two
// of them stays far inside int32.
constexpr qint64 kPixelFar = qint64(1) << 24;

// A pixel position as an integer, the fraction dropped toward zero, within +-kPixelFar; NaN has
// no place on the canvas and goes far outside it.
inline qint64 pixelNear(double v) {
    if (!(v > -double(kPixelFar))) return -kPixelFar;
    if (v > double(kPixelFar)) return kPixelFar;
    return qint64(v);
}

// Small value types of the graph paper library. Window pixels are int32 with y downwards and
// exclusive right/bottom edges; world ("uni") coordinates are doubles with y upwards. Note the
// argument orders: CQVIntRect::set takes (left, top, right, bottom), CQVRealRect::set takes
// (left, bottom, right, top). The types are plain values: copies are independent.

struct CQVIntPoint {
    qint32 m_nX = 0;
    qint32 m_nY = 0;

    CQVIntPoint() = default;
    CQVIntPoint(qint32 x, qint32 y) : m_nX(x), m_nY(y) {}

    void set(qint32 x, qint32 y) { m_nX = x, m_nY = y; }
    // Saturated at the int32 range.
    void offset(qint32 dx, qint32 dy) { m_nX = sum(m_nX, dx), m_nY = sum(m_nY, dy); }
    bool operator==(const CQVIntPoint&) const = default;

private:
    static qint32 sum(qint32 a, qint32 b) {
        const qint64 s = qint64(a) + b;
        return qint32(s > INT32_MAX ? INT32_MAX : s < INT32_MIN ? INT32_MIN : s);
    }
};

struct CQVIntRect {
    qint32 m_nBottom = 0;
    qint32 m_nLeft = 0;
    qint32 m_nRight = 0;
    qint32 m_nTop = 0;

    CQVIntRect() = default;
    CQVIntRect(qint32 left, qint32 top, qint32 right, qint32 bottom)
        : m_nBottom(bottom), m_nLeft(left), m_nRight(right), m_nTop(top) {}

    void set(qint32 left, qint32 top, qint32 right, qint32 bottom) {
        m_nLeft = left, m_nTop = top, m_nRight = right, m_nBottom = bottom;
    }
    // Saturated at the int32 range, so that no pair of edges overflows.
    qint32 widthGet() const { return span(m_nLeft, m_nRight); }
    qint32 heightGet() const { return span(m_nTop, m_nBottom); }
    bool operator==(const CQVIntRect&) const = default;

private:
    static qint32 span(qint32 from, qint32 to) {
        const qint64 d = qint64(to) - from;
        return qint32(d > INT32_MAX ? INT32_MAX : d < INT32_MIN ? INT32_MIN : d);
    }
};

struct CQVRealPoint {
    double m_fX = 0;
    double m_fY = 0;

    CQVRealPoint() = default;
    CQVRealPoint(double x, double y) : m_fX(x), m_fY(y) {}

    void set(double x, double y) { m_fX = x, m_fY = y; }
    CQVRealPoint operator-(const CQVRealPoint& b) const { return {m_fX - b.m_fX, m_fY - b.m_fY}; }
    bool operator==(const CQVRealPoint&) const = default;
};

struct CQVRealRect {
    double m_fLeft = 0;
    double m_fTop = 0;
    double m_fBottom = 0;
    double m_fRight = 0;

    CQVRealRect() = default;
    CQVRealRect(double left, double bottom, double right, double top)
        : m_fLeft(left), m_fTop(top), m_fBottom(bottom), m_fRight(right) {}

    void set(double left, double bottom, double right, double top) {
        m_fLeft = left, m_fBottom = bottom, m_fRight = right, m_fTop = top;
    }
    double widthGet() const { return m_fRight - m_fLeft; }
    double heightGet() const { return m_fTop - m_fBottom; }
    bool operator==(const CQVRealRect&) const = default;
};

struct CQVFont {
    QString m_strFont = QStringLiteral("Arial");
    qint32 m_nSize = 12;
    qint32 m_nWeight = 400;
    bool m_bItalic = false;
    bool m_bUnderline = false;
    QRgb m_clr = 0x000000;
    bool m_bStrikeOut = false;

    CQVFont() = default;
    // Argument order as the library has always taken it: weight before size, strike-out
    // before underline.
    CQVFont(const QString& font, qint32 weight, bool italic, qint32 size, bool strikeOut, bool underline,
            QRgb clr)
        : m_strFont(font), m_nSize(size), m_nWeight(weight), m_bItalic(italic), m_bUnderline(underline),
          m_clr(clr), m_bStrikeOut(strikeOut) {}

    bool boldGet() const { return m_nWeight > 400; }
    bool operator==(const CQVFont&) const = default;
};
