#include "graphpaper/cqvp.h"

#include "graphpaper/plotpainter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The pixel size never leaves [kMinPixelSize, kMaxPixelSize]. The upper bound is the zoom cap.
// The lower bound, 1e-300, lies far below any scale a mechanics problem needs (an electron's
// mass is 9.1e-31) yet keeps half the world rectangle of any canvas a normal double, so zooming
// in never reaches zero and the mapping never divides by zero. Far from the origin so small a
// rectangle may collapse to one double; the mapping treats that as a world range of zero width.
constexpr double kMinPixelSize = CQVP::kUniPixelSizeMin;
constexpr double kMaxPixelSize = CQVP::kUniPixelSizeMax;

// The centre stays within this range, so the world rectangle and every difference of two of
// its edges stay finite.
constexpr double kMaxCentre = 1e290;

// World-to-pixel results are clamped to +-kPixelLimit: far outside any canvas, inside int32,
// and leaving room for the sum or difference of two pixels (or a pixel and an offset) to fit
// in int32 as well.
constexpr qint32 kPixelLimit = 1000000000;

// The largest picture made: 32768 pixels a side and 2^28 pixels (1 GiB) in all.
constexpr qint64 kMaxPictureSide = 32768;
constexpr qint64 kMaxPicturePixels = qint64(1) << 28;

// A real pixel coordinate as int32: rounded half up, clamped to +-kPixelLimit. NaN has no
// place on the canvas and goes far outside it.
qint32 pixelFromReal(double v) {
    if (std::isnan(v)) return -kPixelLimit;
    const double r = std::floor(v + 0.5);
    return qint32(std::clamp(r, -double(kPixelLimit), double(kPixelLimit)));
}

// The platform's frame colour; black when there is no GUI to ask.
QRgb systemFrameColor() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0x000000;
    return QGuiApplication::palette().color(QPalette::Shadow).rgb() & 0xFFFFFF;
}

double centreClamp(double v, double previous) {
    if (std::isnan(v)) return previous;
    return std::clamp(v, -kMaxCentre, kMaxCentre);
}

} // namespace

CQVP::CQVP(qint32 w, qint32 h) {
    m_bCanvasHasFocus = false;
    m_rtWnd = CQVIntRect(0, 0, w, h);
    pictureRectUpdate();
    m_rtUni = CQVRealRect(-100, -100, 100, 100);
    m_ptUniCenter = CQVRealPoint(0, 0);
    // An empty side does not count; with no usable side at all, one world unit per pixel.
    const double inf = std::numeric_limits<double>::infinity();
    const double sw = w > 0 ? m_rtUni.widthGet() / w : inf;
    const double sh = h > 0 ? m_rtUni.heightGet() / h : inf;
    const double size = std::min(sw, sh);
    m_fUniPixelSize = std::isinf(size) ? 1.0 : std::clamp(size, kMinPixelSize, kMaxPixelSize);
    prefsUseDefaults();
}

CQVP::~CQVP() = default;

CQVP::ScenePass::ScenePass(CQVP& qvp, CPlotScene& into) : m_qvp(qvp), m_into(into) {
    std::swap(m_qvp.m_scene, m_into);
}

CQVP::ScenePass::~ScenePass() {
    std::swap(m_qvp.m_scene, m_into);
}

QImage CQVP::pictureGet() const {
    if (m_scene.canvasGet() == m_canvas) return plotScenePicture(m_scene);
    CPlotScene blank;
    blank.reset(m_canvas, m_picText.dotsPerMeterX(), m_picText.dotsPerMeterY());
    return plotScenePicture(blank);
}

void CQVP::uniCenterSet(const CQVRealPoint& centre) {
    // A drag or best fit on non-finite values must not make the world rectangle infinite.
    m_ptUniCenter = CQVRealPoint(centreClamp(centre.m_fX, m_ptUniCenter.m_fX),
                                 centreClamp(centre.m_fY, m_ptUniCenter.m_fY));
}

void CQVP::uniPixelSizeUpdate(double size) {
    // A best fit of a degenerate or non-finite rectangle must not make the mapping divide by
    // zero or overflow: keep the pixel size finite and inside the zoom range.
    if (std::isnan(size)) return;
    if (std::isinf(size)) size = kMaxPixelSize;
    m_fUniPixelSize = std::clamp(std::fabs(size), kMinPixelSize, kMaxPixelSize);
}

void CQVP::uniRectUpdate(const CQVIntRect& canvas) {
    m_rtWnd = canvas;
    pictureRectUpdate();
    m_rtUni = uniRectCalc(m_ptUniCenter, m_fUniPixelSize, m_rtWnd);
}

CQVRealRect CQVP::uniRectCalc(const CQVRealPoint& centre, double pixelSize, const CQVIntRect& canvas) {
    const double halfW = pixelSize * (double(canvas.m_nRight) - canvas.m_nLeft) / 2;
    const double halfH = pixelSize * (double(canvas.m_nBottom) - canvas.m_nTop) / 2;
    return CQVRealRect(centre.m_fX - halfW, centre.m_fY - halfH, centre.m_fX + halfW, centre.m_fY + halfH);
}

bool CQVP::pictureRectUpdate() {
    // Negative or empty sizes give a one-pixel canvas; sizes no screen can show give none
    // (the caller reports that there is not enough memory to display the graph).
    const qint64 w = std::max<qint64>(qint64(m_rtWnd.m_nRight) - m_rtWnd.m_nLeft, 1);
    const qint64 h = std::max<qint64>(qint64(m_rtWnd.m_nBottom) - m_rtWnd.m_nTop, 1);
    const bool fits = w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= kMaxPicturePixels;
    m_canvas = fits ? QSize(int(w), int(h)) : QSize();
    if (m_picText.isNull()) m_picText = QImage(1, 1, QImage::Format_RGB32);
    return fits;
}

// zoom and scroll

void CQVP::zoom(double factor) {
    const double size = std::min(std::max(m_fUniPixelSize * factor, -kMaxPixelSize), kMaxPixelSize);
    uniPixelSizeUpdate(size);
    uniRectUpdate(m_rtWnd);
}

void CQVP::scrollLeft(double fraction) {
    uniCenterSet(CQVRealPoint(m_ptUniCenter.m_fX - fraction * m_rtUni.widthGet(), m_ptUniCenter.m_fY));
    uniRectUpdate(m_rtWnd);
}

void CQVP::scrollRight(double fraction) {
    uniCenterSet(CQVRealPoint(m_ptUniCenter.m_fX + fraction * m_rtUni.widthGet(), m_ptUniCenter.m_fY));
    uniRectUpdate(m_rtWnd);
}

void CQVP::scrollUp(double fraction) {
    uniCenterSet(CQVRealPoint(m_ptUniCenter.m_fX, m_ptUniCenter.m_fY + fraction * m_rtUni.heightGet()));
    uniRectUpdate(m_rtWnd);
}

void CQVP::scrollDown(double fraction) {
    uniCenterSet(CQVRealPoint(m_ptUniCenter.m_fX, m_ptUniCenter.m_fY - fraction * m_rtUni.heightGet()));
    uniRectUpdate(m_rtWnd);
}

// mapping

double CQVP::linearScale(qint32 n, qint32 start, qint32 end, double u, double v) {
    const double span = double(end) - 1 - double(start);
    if (span == 0) return u; // a one-pixel range shows only its first world value
    const double value = (v * (double(n) - start) + u * (double(end) - 1 - n)) / span;
    if (std::isfinite(value) || !std::isfinite(u) || !std::isfinite(v)) return value;
    // The products overflowed: interpolate on halves instead, which stays finite as long as
    // the result is representable.
    const double t = (double(n) - start) / span;
    return 2 * (u / 2 + t * (v / 2 - u / 2));
}

qint32 CQVP::linearScale(double f, double u, double v, qint32 start, qint32 end) {
    if (!(v != u)) return start; // a world range of zero width maps everything to its first pixel
    const double pixel = ((double(end) - 1) * (f - u) + double(start) * (v - f)) / (v - u);
    if (std::isfinite(pixel) || std::isnan(f)) return pixelFromReal(pixel);
    // The differences overflowed (values near the largest double): take the fraction along
    // the range on halves, then the pixel from it.
    const double span = double(end) - 1 - double(start);
    const double t = (f / 2 - u / 2) / (v / 2 - u / 2);
    if (span == 0 || std::isnan(t)) return start;
    return pixelFromReal(double(start) + t * span);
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

double CQVP::mapWndXToUniX(qint32 x) const {
    return linearScaleX(x, m_rtWnd, m_rtUni);
}
double CQVP::mapWndYToUniY(qint32 y) const {
    return linearScaleY(y, m_rtWnd, m_rtUni);
}
qint32 CQVP::mapUniXToWndX(double x) const {
    return linearScaleX(x, m_rtUni, m_rtWnd);
}
qint32 CQVP::mapUniYToWndY(double y) const {
    return linearScaleY(y, m_rtUni, m_rtWnd);
}

// preferences

void CQVP::prefsUseDefaults() {
    const CQVPDefaults& d = kQVPDefaults;
    m_bShowExportBorder = d.exportBorderVisible;
    m_bShowBorder = d.borderVisible;
    m_nBorderThickness = d.borderThickness;
    m_clrBorder = systemFrameColor();
    m_bShowAxes = d.axesVisible;
    m_nAxesThickness = d.axesThickness;
    m_clrAxes = d.axes;
    m_bAxesShowLabels = d.axesShowLabels;
    m_strAxesLabelHorizontal = m_strAxesLabelHorizontalDefault;
    m_strAxesLabelVertical = m_strAxesLabelVerticalDefault;
    m_qvFontAxesLabels = d.axesLabelsFont.get();
    m_bAxesShowValues = d.axesShowValues;
    m_nAxesValuesDigits = d.axesValuesDigits;
    m_qvFontAxesValues = d.axesValuesFont.get();
    m_bShowGrid = d.gridVisible;
    m_nGridThickness = d.gridThickness;
    m_fGridSpacing = d.gridSpacing;
    m_clrGrid = d.grid;
    m_clrBackground = d.background;
}
