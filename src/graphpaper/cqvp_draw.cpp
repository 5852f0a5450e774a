#include "graphpaper/cqvp.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

// The graph paper's drawing: background, grid, axes and ticks before the caller's curves;
// axis labels, numbers or corner coordinates, and the frame after them.
//
// Every view the user can reach must draw in bounded time without undefined behaviour, so:
// - grid indices are 64-bit and only used while they stay within 2^53 (beyond it doubles no
//   longer tell neighbouring lines apart), and an axis whose index range holds more lines than
//   the picture has pixels (a rounding artefact of degenerate rectangles) gets no lines at all;
//   so a pass draws at most width + 2 vertical and height + 2 horizontal lines, as many ticks,
//   measures at most width + 2 numbers and draws at most as many numbers as ticks;
// - every real-to-integer conversion of a pixel position is clamped first (pixelNear);
// - rectangles are clipped to the picture in 64-bit arithmetic before anything is filled;
// - thicknesses, font sizes and tick repeats are clamped to ranges where their products fit.

namespace {

// The largest grid index used. Beyond it, i * step and (i + 1) * step round to the same double.
constexpr double kMaxGridIndex = 9007199254740992.0;

// A thickness (grid, axes, frame) larger than any canvas; keeps 3 * t well inside int32.
constexpr qint32 kMaxThickness = 1 << 16;

// Extra length of a major tick at each end when numbers are shown, and the room left between
// neighbouring axis numbers (also for the "x10" that the width measure leaves out).
constexpr qint32 kMajorTickExtra = 2;
constexpr qint32 kNumberGap = 32;

qint32 thicknessClamp(qint32 t) {
    return std::clamp(t, 0, kMaxThickness);
}

int signOf(double v) {
    return (v > 0) - (v < 0);
}

// The indices i with lo <= i * step <= hi, or an empty range (first > last) when they cannot be
// drawn: a step that is not a positive finite number, indices doubles cannot resolve, or more
// lines than maxCount.
void gridIndexRange(double lo, double hi, double step, qint64 maxCount, qint64& first, qint64& last) {
    first = 1;
    last = 0;
    if (!(step > 0) || !std::isfinite(step)) return;
    const double f = std::ceil(lo / step);
    const double l = std::floor(hi / step);
    if (!(std::fabs(f) <= kMaxGridIndex && std::fabs(l) <= kMaxGridIndex)) return;
    if (l < f || l - f >= double(maxCount)) return;
    first = qint64(f);
    last = qint64(l);
}

// Every how many grid steps a number of the given width in pixels fits: at least 1, and
// clamped where a degenerate rectangle would push it beyond int32.
qint32 tickRepeatCalc(double pixels, double pixelSize, double step) {
    const double r = std::ceil(pixels * pixelSize / step);
    if (!(r > 1)) return 1;
    if (r >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    return qint32(r);
}

// The smallest multiple of repeat that is >= first.
qint64 firstMultiple(qint64 first, qint32 repeat) {
    const qint64 m = first / repeat * repeat;
    return m < first ? m + repeat : m;
}

bool guiAvailable() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The sunken frame's colours: the application palette's when there is one, fixed greys otherwise.
void bevelColorsGet(QRgb& dark, QRgb& light) {
    if (guiAvailable()) {
        const QPalette palette = QGuiApplication::palette();
        dark = palette.color(QPalette::Active, QPalette::Dark).rgb() & 0xFFFFFF;
        light = palette.color(QPalette::Active, QPalette::Light).rgb() & 0xFFFFFF;
    } else {
        dark = 0x808080;
        light = 0xFFFFFF;
    }
}

} // namespace

// passes

void CQVP::drawPre() {
    m_draw_numbers[0].clear();
    m_draw_numbers[1].clear();
    m_scene.reset(m_canvas, m_picText.dotsPerMeterX(), m_picText.dotsPerMeterY());
    if (m_canvas.isEmpty()) return;
    m_draw_fGridDelta = gridDeltaCalc();
    gridIndicesCalc();
    tickRepeatsCalc();
    drawPaper();
    if (!m_bShowAxes) return;
    const double step = m_draw_fGridDelta;
    drawPreAxis(Axis::Horizontal);
    drawPreAxis(Axis::Vertical);
    for (qint64 i = m_draw_nLeftGridLineInd; i <= m_draw_nRightGridLineInd; ++i)
        if (i != 0) drawPreTick(Axis::Horizontal, double(i) * step, i % m_draw_nVerticalTickRepeat == 0);
    for (qint64 j = m_draw_nBottomGridLineInd; j <= m_draw_nTopGridLineInd; ++j)
        if (j != 0) drawPreTick(Axis::Vertical, double(j) * step, j % m_draw_nHorizontalTickRepeat == 0);
}

void CQVP::drawPost() {
    if (m_canvas.isEmpty()) return;
    drawLabels();
    drawBorder();
}

void CQVP::drawLabels() {
    if (!(m_bShowAxes && m_bAxesShowLabels)) return;
    const bool axisInView = signOf(m_rtUni.m_fLeft) != signOf(m_rtUni.m_fRight) ||
                            signOf(m_rtUni.m_fBottom) != signOf(m_rtUni.m_fTop);
    if (!axisInView) {
        drawBounds();
        return;
    }
    drawPostAxis(Axis::Horizontal);
    drawPostAxis(Axis::Vertical);
    if (!m_bAxesShowValues) return;
    // Only the major indices carry numbers: step through the multiples of the repeat.
    const double step = m_draw_fGridDelta;
    const qint32 rx = m_draw_nVerticalTickRepeat;
    for (qint64 i = firstMultiple(m_draw_nLeftGridLineInd, rx); i <= m_draw_nRightGridLineInd; i += rx)
        if (i != 0) drawPostTick(Axis::Horizontal, double(i) * step);
    const qint32 ry = m_draw_nHorizontalTickRepeat;
    for (qint64 j = firstMultiple(m_draw_nBottomGridLineInd, ry); j <= m_draw_nTopGridLineInd; j += ry)
        if (j != 0) drawPostTick(Axis::Vertical, double(j) * step);
}

// grid step, indices and number spacing

double CQVP::gridDeltaCalc() {
    const qint32 minimum = 2 * std::max(thicknessClamp(m_nGridThickness), 1);
    const double canvasWidth = m_rtWnd.widthGet();
    const double worldWidth = m_rtUni.widthGet();
    const double smallest = minimum * worldWidth / canvasWidth;
    // int(p + 0.5) >= minimum is p + 0.5 >= minimum for a positive whole minimum; comparing the
    // doubles spares a conversion that a huge, infinite or NaN spacing would make undefined.
    const double spacingPixels = m_fGridSpacing * canvasWidth / worldWidth + 0.5;
    if (spacingPixels >= minimum) return gridDeltaInView(m_fGridSpacing, smallest);
    return smallest;
}

double CQVP::gridDeltaInView(double step, double smallest) {
    // Zoomed in far, the preferred spacing outgrows the view, and no line, tick or number would
    // be left to read the scale by. Tenths keep the lines on round multiples of the spacing;
    // they never come closer than the minimum, and stop where doubles no longer tell
    // neighbouring lines apart.
    const CQVRealRect& r = m_rtUni;
    // Lines on the outermost pixels hide under the frame, and the world's top and bottom edges
    // map just outside the canvas: only lines strictly inside count.
    const qint64 w = m_rtWnd.widthGet(), h = m_rtWnd.heightGet();
    const auto inside = [](qint64 p, qint64 n) { return p >= 1 && p <= n - 2; };
    const auto at = [&](double value, bool vertical) {
        const qint64 p = vertical ? mapUniXToWndX(value) : mapUniYToWndY(value);
        return inside(p, vertical ? w : h) && numberFitsAt(value, vertical);
    };
    const auto lines = [&](double lo, double hi, double s, bool vertical) {
        const double first = std::ceil(lo / s), last = std::floor(hi / s);
        if (!(last >= first)) return 0.0;
        return last - first + 1 - !at(first * s, vertical) - (last > first && !at(last * s, vertical));
    };
    const auto resolved = [&r](double s) {
        return std::fabs(r.m_fLeft / s) <= kMaxGridIndex && std::fabs(r.m_fRight / s) <= kMaxGridIndex &&
               std::fabs(r.m_fBottom / s) <= kMaxGridIndex && std::fabs(r.m_fTop / s) <= kMaxGridIndex;
    };
    // Three hundred tenths reach views far smaller than anyone zooms to; a spacing typed out of
    // all proportion to the view (1e308) keeps the one line the rule gives it.
    for (int k = 0; k < 300; ++k) {
        if (!(lines(r.m_fLeft, r.m_fRight, step, true) < 2 || lines(r.m_fBottom, r.m_fTop, step, false) < 2))
            break;
        const double next = step / 10;
        if (!(next > 0 && next >= smallest && resolved(next))) break;
        step = next;
    }
    return step;
}

bool CQVP::numberFitsAt(double value, bool vertical) {
    // Where numbers are shown, a line whose number the frame would cut (and leave out) does not
    // tell the scale; the axis itself carries none.
    if (value == 0 || !(m_bShowAxes && m_bAxesShowLabels && m_bAxesShowValues)) return true;
    CachedFont* font = fontGet(m_qvFontAxesValues);
    if (!font) return true;
    const NumberText& number = numberTextGet(value, m_nAxesValuesDigits);
    const CQVRealPoint anchor =
        vertical ? CQVRealPoint(mapUniXToWndX(value), 0) : CQVRealPoint(0, mapUniYToWndY(value));
    const QRectF box =
        numberPlaceCalc(*font, number, anchor, vertical ? Axis::Horizontal : Axis::Vertical).box;
    const QRectF frame = frameInsideGet();
    return vertical ? box.left() >= frame.left() && box.right() <= frame.right()
                    : box.top() >= frame.top() && box.bottom() <= frame.bottom();
}

void CQVP::gridIndicesCalc() {
    const double step = m_draw_fGridDelta;
    // A grid line is at least 1.5 pixels from the next, so a valid range never holds more
    // lines than the picture has pixels.
    gridIndexRange(m_rtUni.m_fLeft, m_rtUni.m_fRight, step, qint64(m_canvas.width()) + 2,
                   m_draw_nLeftGridLineInd, m_draw_nRightGridLineInd);
    gridIndexRange(m_rtUni.m_fBottom, m_rtUni.m_fTop, step, qint64(m_canvas.height()) + 2,
                   m_draw_nBottomGridLineInd, m_draw_nTopGridLineInd);
}

void CQVP::tickRepeatsCalc() {
    m_draw_nVerticalTickRepeat = 1;
    m_draw_nHorizontalTickRepeat = 1;
    m_draw_nDigits[0] = m_draw_nDigits[1] = m_nAxesValuesDigits;
    // The repeats only decide which ticks are long and which carry numbers; both need the
    // axes and their numbers shown, and measuring every number is the costly part of a pass.
    CachedFont* font = m_bShowAxes && m_bAxesShowValues ? fontGet(m_qvFontAxesValues) : nullptr;
    if (!font) return;
    const double step = m_draw_fGridDelta;
    const qint64 first = m_draw_nLeftGridLineInd, last = m_draw_nRightGridLineInd;
    NumberWidthMemo& memo = m_draw_widestNumber;
    if (!memo.valid || memo.first != first || memo.last != last || memo.step != step ||
        memo.digits != m_nAxesValuesDigits || !(memo.font == m_qvFontAxesValues) ||
        memo.dotsPerMeter != m_picText.dotsPerMeterX()) {
        // More digits make the numbers wider and so further apart, where fewer digits may tell
        // them apart: each count is tried with the spacing its own width gives.
        qint32 digits = m_nAxesValuesDigits, w = 0, repeat = 1;
        for (;; ++digits) {
            w = 0;
            for (qint64 i = first; i <= last; ++i)
                w = std::max(w, getRealNumberExtents(*font, double(i) * step, digits));
            repeat = tickRepeatCalc(first <= last ? w + kNumberGap : 0, m_fUniPixelSize, step);
            if (digitsDistinctCalc(first, last, repeat, step, digits) <= digits) break;
        }
        memo = {first,  last,   step, m_nAxesValuesDigits, m_qvFontAxesValues, m_picText.dotsPerMeterX(), w,
                digits, repeat, true};
    }
    m_draw_nVerticalTickRepeat = memo.repeat;
    m_draw_nDigits[0] = memo.digitsUsed;
    // Every y number is one line of text high: the same for every index.
    const double high = m_draw_nBottomGridLineInd <= m_draw_nTopGridLineInd ? font->face.ascent + kNumberGap : 0;
    m_draw_nHorizontalTickRepeat = tickRepeatCalc(high, m_fUniPixelSize, step);
    m_draw_nDigits[1] = digitsDistinctCalc(m_draw_nBottomGridLineInd, m_draw_nTopGridLineInd,
                                           m_draw_nHorizontalTickRepeat, step, m_nAxesValuesDigits);
}

qint32 CQVP::digitsDistinctCalc(qint64 first, qint64 last, qint32 repeat, double step, qint32 digits) {
    // Up to the 15 digits a typed number keeps; more would show the noise of the doubles.
    constexpr qint32 kMostDigits = 15;
    for (; digits < kMostDigits; ++digits) {
        QString text, raised, lastText, lastRaised;
        bool distinct = true, any = false;
        for (qint64 i = firstMultiple(first, repeat); i <= last && distinct; i += repeat) {
            if (i == 0) continue;
            realDisplayGet(double(i) * step, digits, text, raised);
            distinct = !any || text != lastText || raised != lastRaised;
            any = true;
            std::swap(text, lastText);
            std::swap(raised, lastRaised);
        }
        if (distinct) break;
    }
    return digits;
}

qint32 CQVP::getRealNumberExtents(CachedFont& font, double value, qint32 digits) {
    QString mantissa, exponent;
    realPartsGet(value, digits, mantissa, exponent);
    return textWidth(font, mantissa) + textWidth(font, exponent);
}

// background and grid

void CQVP::drawPaper() {
    // The background, the vertical lines, then the horizontal ones: they share a colour, so
    // the order is moot, and the rows between horizontal lines all look alike.
    fillClipped(0, 0, m_canvas.width(), m_canvas.height(), m_clrBackground);
    if (!m_bShowGrid) return;
    const double step = m_draw_fGridDelta;
    for (qint64 i = m_draw_nLeftGridLineInd; i <= m_draw_nRightGridLineInd; ++i)
        drawGridLineVer(double(i) * step);
    for (qint64 j = m_draw_nBottomGridLineInd; j <= m_draw_nTopGridLineInd; ++j)
        drawGridLineHor(double(j) * step);
}

void CQVP::drawGridLineVer(double x) {
    const qint32 t = thicknessClamp(m_nGridThickness);
    const qint64 left = pixelNear(mapUniXToWndX(x) - t / 2.0 + 0.5);
    fillClipped(left, m_rtWnd.m_nTop, t, m_rtWnd.heightGet(), m_clrGrid);
}

void CQVP::drawGridLineHor(double y) {
    const qint32 t = thicknessClamp(m_nGridThickness);
    const qint64 top = pixelNear(mapUniYToWndY(y) - t / 2.0 + 0.5);
    fillClipped(m_rtWnd.m_nLeft, top, m_rtWnd.widthGet(), t, m_clrGrid);
}

// axes and ticks

void CQVP::drawPreAxis(Axis axis) {
    const qint32 t = thicknessClamp(m_nAxesThickness);
    if (axis == Axis::Horizontal) {
        const qint64 top = pixelNear(mapUniYToWndY(0) - t / 2.0 + 0.5);
        fillClipped(m_rtWnd.m_nLeft, top, m_rtWnd.widthGet(), t, m_clrAxes);
    } else {
        const qint64 left = pixelNear(mapUniXToWndX(0) - t / 2.0 + 0.5);
        fillClipped(left, m_rtWnd.m_nTop, t, m_rtWnd.heightGet(), m_clrAxes);
    }
}

void CQVP::drawPreTick(Axis axis, double value, bool major) {
    if (!m_bShowAxes) return;
    drawTick(axis, value, m_bAxesShowValues && major ? kMajorTickExtra : 0);
}

void CQVP::drawTick(Axis axis, double value, qint32 extra) {
    const bool onHorizontal = axis == Axis::Horizontal;
    const qint64 px = onHorizontal ? mapUniXToWndX(value) : mapUniXToWndX(0);
    const qint64 py = onHorizontal ? mapUniYToWndY(0) : mapUniYToWndY(value);
    const qint64 t = thicknessClamp(m_nAxesThickness);
    // 1.5 t on each side of the axis; an odd t gives the extra half pixel to the far side.
    const qint64 before = (3 * t) / 2;
    const qint64 after = (3 * t + 1) / 2;
    qint64 left, right, top, bottom;
    if (onHorizontal) {
        left = pixelNear(px - t / 2.0 + 0.5);
        right = pixelNear(px + t / 2.0 + 0.5);
        top = py - before - extra;
        bottom = py + after + extra;
    } else {
        left = px - before - extra;
        right = px + after + extra;
        top = pixelNear(py - t / 2.0 + 0.5);
        bottom = pixelNear(py + t / 2.0 + 0.5);
    }
    fillClipped(left, top, right - left, bottom - top, m_clrAxes);
}

// labels, numbers, corners and frame

void CQVP::drawPostAxis(Axis axis) {
    CachedFont* font = fontGet(m_qvFontAxesLabels);
    if (!font) return;
    const double t = thicknessClamp(m_nAxesThickness);
    if (axis == Axis::Horizontal) {
        const QString& label = m_strAxesLabelHorizontal;
        const double x = double(m_rtWnd.m_nRight) - textWidth(*font, label) - 4;
        textDraw(m_scene, *font, x, mapUniYToWndY(0) - t / 2 - 4, label);
    } else {
        const QString& label = m_strAxesLabelVertical;
        textDraw(m_scene, *font, mapUniXToWndX(0) + t / 2 + 4, double(m_rtWnd.m_nTop) + font->height + 4,
                 label);
    }
}

void CQVP::drawPostTick(Axis axis, double value) {
    const int which = int(axis);
    const double t = thicknessClamp(m_nAxesThickness);
    const qint32 digits = m_draw_nDigits[which];
    const CQVRealPoint anchor = axis == Axis::Horizontal
                                    ? CQVRealPoint(mapUniXToWndX(value), mapUniYToWndY(0) + 3 * t / 2 + 4)
                                    : CQVRealPoint(mapUniXToWndX(0) - 3 * t / 2 - 4, mapUniYToWndY(value));
    const NumberText& number = numberTextGet(value, digits);
    CachedFont* font = fontGet(m_qvFontAxesValues);
    if (!font) return;
    const NumberPlace place = numberPlaceCalc(*font, number, anchor, axis);
    // A number the frame would cut is left out: half a number reads as another number.
    if (!frameInsideGet().contains(place.box)) return;
    numberDraw(m_scene, *font, number, place);
    m_draw_numbers[which] << (number.raised.isEmpty() ? number.text
                                                      : number.text + QLatin1Char('^') + number.raised);
}

void CQVP::drawBounds() {
    // The exclusive corner B lies one pixel beyond the last column and row; with the focus ring
    // drawn round the canvas both corners move 2 pixels inwards.
    const qint32 inset = m_bCanvasHasFocus ? 2 : 0;
    const CQVRealPoint a(mapWndXToUniX(m_rtWnd.m_nLeft + inset), mapWndYToUniY(m_rtWnd.m_nTop + inset));
    const CQVRealPoint b(mapWndXToUniX(m_rtWnd.m_nRight - inset), mapWndYToUniY(m_rtWnd.m_nBottom - inset));
    drawRealPoint(m_scene, a, true, false, 8);
    drawRealPoint(m_scene, b, false, true, 6);
}

void CQVP::drawBorder() {
    const qint64 w = m_rtWnd.widthGet();
    const qint64 h = m_rtWnd.heightGet();
    if (m_bShowExportBorder) {
        fillClipped(0, 0, w, 1, 0x000000);
        fillClipped(0, h - 1, w, 1, 0x000000);
        fillClipped(0, 0, 1, h, 0x000000);
        fillClipped(w - 1, 0, 1, h, 0x000000);
        return;
    }
    if (!m_bShowBorder) return;
    // Sunken: dark top and left edges, light bottom and right edges, drawn inwards.
    QRgb dark, light;
    bevelColorsGet(dark, light);
    const qint64 n = std::max(thicknessClamp(m_nBorderThickness), 1);
    fillClipped(0, 0, w, n, dark);
    fillClipped(0, 0, n, h, dark);
    fillClipped(1, h - n, w - 1, n, light);
    fillClipped(w - n, 1, n, h - 1, light);
}

QRectF CQVP::frameInsideGet() const {
    // The same thickness as the edges above.
    const qint64 n = m_bShowExportBorder ? 1
                     : m_bShowBorder     ? std::max(thicknessClamp(m_nBorderThickness), 1)
                                         : 0;
    return QRectF(double(m_rtWnd.m_nLeft + n), double(m_rtWnd.m_nTop + n), double(m_rtWnd.widthGet() - 2 * n),
                  double(m_rtWnd.heightGet() - 2 * n));
}

void CQVP::fillClipped(qint64 left, qint64 top, qint64 width, qint64 height, QRgb clr) {
    m_scene.fill(left, top, left + width, top + height, clr);
}

CQVP::CachedFont* CQVP::fontGet(const CQVFont& font) {
    if (!guiAvailable() || (m_canvas.isEmpty() && !m_textDevice)) return nullptr;
    CachedFont& entry = &font == &m_qvFontAxesLabels ? m_draw_fontLabels : m_draw_fontValues;
    const QPaintDevice& device = m_textDevice ? *m_textDevice : m_picText;
    const int dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
    if (!entry.valid || !(entry.face.key == font) || entry.face.dpiX != dpiX || entry.face.dpiY != dpiY) {
        QFont f(font.m_strFont);
        f.setBold(font.boldGet());
        f.setItalic(font.m_bItalic);
        // Sizes outside what a font dialog offers are clamped rather than refused.
        f.setPointSize(std::clamp(font.m_nSize, 1, 1000));
        f.setUnderline(font.m_bUnderline);
        // Resolved for the device drawn on, so that measured widths match the glyphs drawn.
        const QFont resolved(f, &device);
        const QFontMetrics fm(resolved);
        entry.face = CPlotScene::Font{font, resolved, dpiX, dpiY, fm.ascent()};
        entry.height = fm.height();
        entry.texts.clear();
        entry.valid = true;
    }
    return &entry;
}

CQVP::CachedText& CQVP::textGet(CachedFont& font, const QString& text) {
    auto it = font.texts.find(text);
    if (it != font.texts.end()) return *it;
    // Enough for every number of a full-screen pass and its neighbours; beyond that start afresh.
    constexpr qsizetype kMaxTexts = 4096;
    if (font.texts.size() >= kMaxTexts) font.texts.clear();
    CachedText& t = font.texts[text];
    t.width = QFontMetrics(font.face.font).horizontalAdvance(text);
    return t;
}

qint32 CQVP::textWidth(CachedFont& font, const QString& text) {
    return text.isEmpty() ? 0 : textGet(font, text).width;
}

void CQVP::textDraw(CPlotScene& scene, CachedFont& font, double x, double baseline, const QString& text) {
    if (text.isEmpty()) return;
    CachedText& t = textGet(font, text);
    textLayOut(font, t, text);
    const qint64 left = pixelNear(x), base = pixelNear(baseline);
    // The ink from the text's origin, its left end on the baseline.
    scene.text(font.face, t.glyphs, QPoint(int(left), int(base)), t.ink.translated(0, -font.face.ascent));
}

void CQVP::textLayOut(const CachedFont& font, CachedText& t, const QString& text) {
    if (!t.laidOut) {
        // The ink's bounds from the baseline, moved to the top-left corner, and a pixel of
        // antialiasing round them.
        t.ink = QFontMetrics(font.face.font).boundingRect(text).translated(0, font.face.ascent).adjusted(-1, -1, 1, 1);
        t.glyphs.setText(text);
        t.glyphs.setTextFormat(Qt::PlainText);
        t.laidOut = true;
    }
}
