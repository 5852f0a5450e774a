#include "graphpaper/cqvp.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The pixel size never leaves this range: below it the world rectangle of even the largest
// canvas collapses to fewer distinct doubles than it has pixels; above it, to infinity.
constexpr double kMinPixelSize = 1e-300;
constexpr double kMaxPixelSize = 99999.99;

// A real pixel coordinate as int32: rounded half up, clamped to the int32 range, NaN as 0.
qint32 pixelFromReal(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::floor(v + 0.5);
    if (r <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    if (r >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    return qint32(r);
}

} // namespace

CQVP::CQVP(qint32 w, qint32 h) {
    m_bCanvasHasFocus = false;
    m_rtWnd = CQVIntRect(0, 0, w, h);
    pictureRectUpdate();
    m_rtUni = CQVRealRect(-100, -100, 100, 100);
    m_ptUniCenter = CQVRealPoint(0, 0);
    const double sw = w > 0 ? m_rtUni.widthGet() / w : kMaxPixelSize;
    const double sh = h > 0 ? m_rtUni.heightGet() / h : kMaxPixelSize;
    m_fUniPixelSize = std::clamp(std::min(sw, sh), kMinPixelSize, kMaxPixelSize);
    prefsUseDefaults();
}

CQVP::~CQVP() { surfaceEnd(); }

void CQVP::uniCenterSet(const CQVRealPoint& centre) { m_ptUniCenter = centre; }

void CQVP::uniPixelSizeUpdate(double size) {
    // A best fit of a degenerate or non-finite rectangle must not make the mapping divide by
    // zero or overflow: keep the pixel size finite and inside the zoom range.
    if (!std::isfinite(size)) size = kMaxPixelSize;
    m_fUniPixelSize = std::clamp(std::fabs(size), kMinPixelSize, kMaxPixelSize);
}

void CQVP::uniRectUpdate(const CQVIntRect& canvas) {
    m_rtWnd = canvas;
    pictureRectUpdate();
    m_rtUni = uniRectCalc(m_ptUniCenter, m_fUniPixelSize, m_rtWnd);
}

CQVRealRect CQVP::uniRectCalc(const CQVRealPoint& centre, double pixelSize, const CQVIntRect& canvas) {
    const double halfW = pixelSize * double(canvas.widthGet()) / 2;
    const double halfH = pixelSize * double(canvas.heightGet()) / 2;
    return CQVRealRect(centre.m_fX - halfW, centre.m_fY - halfH, centre.m_fX + halfW, centre.m_fY + halfH);
}

bool CQVP::pictureRectUpdate() {
    surfaceEnd();
    m_picture = QImage();
    const qint32 w = std::max(m_rtWnd.widthGet(), 1);
    const qint32 h = std::max(m_rtWnd.heightGet(), 1);
    m_picture = QImage(w, h, QImage::Format_RGB32);
    return !m_picture.isNull();
}

QPainter* CQVP::surfaceGet() {
    if (m_g) return m_g.get();
    if (m_picture.isNull()) return nullptr;
    m_g = std::make_unique<QPainter>(&m_picture);
    return m_g.get();
}

void CQVP::surfaceEnd() {
    if (m_g) {
        m_g->end();
        m_g.reset();
    }
}

// zoom and scroll

void CQVP::zoom(double factor) {
    const double size = std::min(std::max(m_fUniPixelSize * factor, -kMaxPixelSize), kMaxPixelSize);
    uniPixelSizeUpdate(size);
    uniRectUpdate(m_rtWnd);
}

void CQVP::scrollLeft(double fraction) {
    m_ptUniCenter.m_fX -= fraction * m_rtUni.widthGet();
    uniRectUpdate(m_rtWnd);
}

void CQVP::scrollRight(double fraction) {
    m_ptUniCenter.m_fX += fraction * m_rtUni.widthGet();
    uniRectUpdate(m_rtWnd);
}

void CQVP::scrollUp(double fraction) {
    m_ptUniCenter.m_fY += fraction * m_rtUni.heightGet();
    uniRectUpdate(m_rtWnd);
}

void CQVP::scrollDown(double fraction) {
    m_ptUniCenter.m_fY -= fraction * m_rtUni.heightGet();
    uniRectUpdate(m_rtWnd);
}

// mapping

double CQVP::linearScale(qint32 n, qint32 start, qint32 end, double u, double v) {
    const double span = double(end) - 1 - double(start);
    if (span == 0) return u; // a one-pixel range shows only its first world value
    return (v * (double(n) - start) + u * (double(end) - 1 - n)) / span;
}

qint32 CQVP::linearScale(double f, double u, double v, qint32 start, qint32 end) {
    if (v == u) return start; // a world range of zero width maps everything to its first pixel
    const double pixel = ((double(end) - 1) * (f - u) + double(start) * (v - f)) / (v - u);
    return pixelFromReal(pixel);
}

double CQVP::linearScaleX(qint32 pixel, const CQVIntRect& canvas, const CQVRealRect& world) {
    return linearScale(pixel, canvas.m_nLeft, canvas.m_nRight, world.m_fLeft, world.m_fRight);
}

double CQVP::linearScaleY(qint32 pixel, const CQVIntRect& canvas, const CQVRealRect& world) {
    return linearScale(pixel, canvas.m_nTop, canvas.m_nBottom, world.m_fTop, world.m_fBottom);
}

qint32 CQVP::linearScaleX(double value, const CQVRealRect& world, const CQVIntRect& canvas) {
    return linearScale(value, world.m_fLeft, world.m_fRight, canvas.m_nLeft, canvas.m_nRight);
}

qint32 CQVP::linearScaleY(double value, const CQVRealRect& world, const CQVIntRect& canvas) {
    return linearScale(value, world.m_fBottom, world.m_fTop, canvas.m_nBottom, canvas.m_nTop);
}

double CQVP::mapWndXToUniX(qint32 x) const { return linearScaleX(x, m_rtWnd, m_rtUni); }
double CQVP::mapWndYToUniY(qint32 y) const { return linearScaleY(y, m_rtWnd, m_rtUni); }
qint32 CQVP::mapUniXToWndX(double x) const { return linearScaleX(x, m_rtUni, m_rtWnd); }
qint32 CQVP::mapUniYToWndY(double y) const { return linearScaleY(y, m_rtUni, m_rtWnd); }

// preferences

void CQVP::prefsUseDefaults() {
    m_bShowExportBorder = false;
    m_bShowBorder = true;
    m_nBorderThickness = 1;
    m_clrBorder = 0x000000;
    m_bShowAxes = true;
    m_nAxesThickness = 1;
    m_clrAxes = 0x4080FF;
    m_bAxesShowLabels = true;
    m_strAxesLabelHorizontal = m_strAxesLabelHorizontalDefault;
    m_strAxesLabelVertical = m_strAxesLabelVerticalDefault;
    m_qvFontAxesLabels = CQVFont(QStringLiteral("Arial"), 400, false, 12, false, false, 0x000000);
    m_bAxesShowValues = true;
    m_nAxesValuesDigits = 2;
    m_qvFontAxesValues = CQVFont(QStringLiteral("Arial"), 400, false, 10, false, false, 0x000000);
    m_bShowGrid = true;
    m_nGridThickness = 1;
    m_fGridSpacing = 15.0;
    m_clrGrid = 0xE0F0FF;
    m_clrBackground = 0xFFFFFF;
}
