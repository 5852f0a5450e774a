#include "ui/main/wndgraph.h"

#include "graphpaper/cqvp.h"
#include "graphpaper/qvutils.h"
#include "model/cequation.h"
#include "model/resources.h"
#include "platform/artworkicon.h"
#include "ui/dialogs/wndgraphprops.h"
#include "ui/main/ccanvas.h"

#include <QMessageBox>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// A shape at pixel (x, y) is drawn only when it can touch the picture; far-off positions are
// left alone, so no pixel arithmetic can overflow.
bool nearPicture(const QPainter& g, qint64 x, qint64 y, qint64 reach) {
    const QPaintDevice* device = g.device();
    if (!device) return false;
    return x >= -reach && y >= -reach && x < device->width() + reach && y < device->height() + reach;
}

// The picture g paints on when an opaque fill of clr in g is a plain write of its pixels: a
// 32-bit picture of its own, no transform, clip, opacity or blending; null otherwise.
QImage* plainPictureOf(const QPainter& g, const QColor& clr) {
    QPaintDevice* device = g.device();
    if (!device || device->devType() != QInternal::Image || clr.alpha() != 255) return nullptr;
    auto* picture = static_cast<QImage*>(device);
    const QImage::Format f = picture->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    if (!picture->isDetached() || g.hasClipping() || g.opacity() != 1.0 ||
        g.compositionMode() != QPainter::CompositionMode_SourceOver || !g.worldTransform().isIdentity())
        return nullptr;
    return picture;
}

// The pixels a one-pixel line between two points may touch, with a pixel to spare; positions are
// clamped to the picture's neighbourhood first, so no arithmetic can overflow.
QRect lineBounds(qint32 x1, qint32 y1, qint32 x2, qint32 y2) {
    static constexpr qint32 kFar = 1 << 20;
    const auto c = [](qint32 v) { return std::clamp(v, -kFar, kFar); };
    const qint32 left = std::min(c(x1), c(x2)), right = std::max(c(x1), c(x2));
    const qint32 top = std::min(c(y1), c(y2)), bottom = std::max(c(y1), c(y2));
    return QRect(QPoint(left - 1, top - 1), QPoint(right + 1, bottom + 1));
}

// The largest plot drawn for a screen of another ratio than 1: 32768 device pixels a side and
// 2^26 in all (256 MiB). A larger canvas shows the graph paper's own picture, which the screen
// scales.
constexpr qint64 kMaxScreenPictureSide = 32768;
constexpr qint64 kMaxScreenPicturePixels = qint64(1) << 26;

// The device pixels a canvas of the given logical size covers at ratio; empty when there are
// none or too many.
QSize screenPictureSize(QSize logical, qreal ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) return {};
    // The canvas's last device pixel may be covered only in part; a product such as 170 x 1.1
    // that lands a hair above a whole number is that number.
    const auto side = [ratio](int v) { return std::ceil(double(v) * ratio - 1e-6); };
    const double w = side(logical.width()), h = side(logical.height());
    if (!(w >= 1 && h >= 1) || w > kMaxScreenPictureSide || h > kMaxScreenPictureSide ||
        w * h > double(kMaxScreenPicturePixels))
        return {};
    return QSize(int(w), int(h));
}

struct ToolbarButton {
    const char* helpTag;
    const QImage* (*icon)();
    bool toggle;
};

// The graph toolbar, button 1 to 8.
const ToolbarButton kToolbar[wndGraph::kBBGraphCount] = {
    {QT_TRANSLATE_NOOP("wndGraph", "Export Graph"), res::iconexportimagemac, false},
    {QT_TRANSLATE_NOOP("wndGraph", "Print Graph"), res::iconprint, false},
    {QT_TRANSLATE_NOOP("wndGraph", "Copy Graph"), res::iconcopy, false},
    {QT_TRANSLATE_NOOP("wndGraph", "Best Fit"), res::iconbestfit, false},
    {QT_TRANSLATE_NOOP("wndGraph", "Zoom In"), res::iconzoomin, false},
    {QT_TRANSLATE_NOOP("wndGraph", "Zoom Out"), res::iconzoomout, false},
    {QT_TRANSLATE_NOOP("wndGraph", "Toggle Axes"), res::iconaxes, true},
    {QT_TRANSLATE_NOOP("wndGraph", "Toggle Grid"), res::icongrid, true},
};

} // namespace

// drawing

void wndGraph::draw(bool present) {
    if ((m_bCalcRunning || m_bDrawDeferred) && present) {
        m_bDrawPending = true;
        return;
    }
    m_bDrawPending = false;
    CQVP* qvp = qvpGet();
    // Until the graph is first shown nobody sees the plot, and the first showing renders it after
    // a best fit of its own: the opening's best fit only sets the view, and renders nothing.
    const bool unseen = present && m_bGraphFirstTime && !m_bGraphVisible;
    const bool plotted = qvp && qvp->pictureValid() && !unseen;
    if (plotted) {
        // Nothing paints while the plot is rendered, so the canvas can let go of the picture it
        // shows and the graph paper renders into it in place (one picture stays warm in the
        // cache). Off-screen passes leave it, and the canvas keeps showing the last plot.
        if (present)
            canvasPlot->pictureRelease();
        else
            canvasPlot->pictureSourceHold();
        // At another ratio than 1 the window's own pass draws the plot when the canvas paints;
        // the graph paper's picture is drawn whole by the next pass that needs it (copy, export
        // and print make their own).
        const bool atRatio = present && plotShownAtRatio(*qvp);
        m_bPlotMarksDue = atRatio;
        m_bPlotPictureDue = m_bPlotPictureDue || atRatio;
        if (atRatio) {
            qvp->redrawAllNext();
        } else {
            plotRender(*qvp);
            qvp->surfaceEnd();
        }
        if (present) plotPresent(*qvp, atRatio);
    }
    CQVPWnd::draw(present);
    if (plotted && present) plotSpokenSchedule();
    if (!plotted || !present) return;
    // The canvas painted nothing (it is not on screen): the plot's description still follows
    // this pass.
    if (m_bPlotMarksDue) {
        plotRender(*qvp);
        qvp->surfaceEnd();
    }
    canvasPlot->accessibleDescriptionChangedNotify();
    // The trace's cursor follows the curve drawn anew.
    if (m_bTracing) traceOverlayUpdate();
}

bool wndGraph::plotShownAtRatio(const CQVP& qvp) const {
    const qreal ratio = canvasPlot->devicePixelRatioF();
    return ratio != 1 && !screenPictureSize(qvp.canvasSizeGet(), ratio).isEmpty();
}

void wndGraph::plotPresent(CQVP& qvp, bool atRatio) {
    // On a screen of ratio 1 the canvas shows the graph paper's own picture, repainting only what
    // changed; the graph paper writes it straight into the window, put together there when a
    // drag or a zoom left it due. On any other, the plot is drawn through the vector route at
    // the screen's pixel density, straight into the window as well: the world-to-pixel mapping
    // stays in logical pixels, only the pixels under it are the screen's.
    // After a plot at another ratio, all of the canvas changes.
    const QRegion changed =
        atRatio || m_bPlotShownAtRatio ? QRegion(canvasPlot->rect()) : qvp.changedRegionGet();
    m_bPlotShownAtRatio = atRatio;
    m_picPlotScreen = QImage();
    CCanvas::PictureSource source;
    if (atRatio) {
        source.paint = [this](QImage& pixels, const QRegion&) { return plotPaintAtRatio(pixels); };
        source.picture = [this]() -> const QImage& { return plotPictureAtRatio(); };
    } else {
        source.paint = [this](QImage& pixels, const QRegion& region) {
            const CQVP* qvp = qvpGet();
            if (!qvp) return false;
            for (const QRect& r : region)
                if (!qvp->composeInto(pixels, QPoint(0, 0), r)) return false;
            return true;
        };
        source.picture = [this]() -> const QImage& {
            static const QImage none;
            const CQVP* qvp = qvpGet();
            return qvp ? qvp->pictureGet() : none;
        };
    }
    canvasPlot->pictureSourceSet(std::move(source), changed);
}

bool wndGraph::plotPaintAtRatio(QImage& pixels) {
    const CQVP* qvp = qvpGet();
    const QSize size = qvp ? screenPictureSize(qvp->canvasSizeGet(), pixels.devicePixelRatio()) : QSize();
    if (size.isEmpty() || pixels.size() != size) return false;
    // The route scales its painter by the device's resolution over the graph paper's: the same,
    // so only the ratio scales it.
    qvp->pictureResolutionApply(pixels);
    // A fraction of a device pixel right of and below the canvas is never drawn.
    const qreal ratio = pixels.devicePixelRatio();
    const QSize canvas = qvp->canvasSizeGet();
    const QRgb white = 0xFFFFFFFF;
    if (double(canvas.width()) * ratio < size.width())
        for (int y = 0; y < size.height(); ++y)
            reinterpret_cast<QRgb*>(pixels.scanLine(y))[size.width() - 1] = white;
    if (double(canvas.height()) * ratio < size.height())
        std::fill_n(reinterpret_cast<QRgb*>(pixels.scanLine(size.height() - 1)), size.width(), white);
    QPainter g(&pixels);
    drawOnto(g);
    return true;
}

const QImage& wndGraph::plotPictureAtRatio() {
    static const QImage none;
    CQVP* qvp = qvpGet();
    if (!qvp) return none;
    const qreal ratio = canvasPlot->devicePixelRatioF();
    const QSize size = screenPictureSize(qvp->canvasSizeGet(), ratio);
    if (size.isEmpty()) return plotPictureLogical(*qvp);
    if (m_picPlotScreen.size() != size || m_picPlotScreen.devicePixelRatio() != ratio) {
        QImage screen(size, QImage::Format_RGB32);
        if (screen.isNull()) return plotPictureLogical(*qvp);
        screen.setDevicePixelRatio(ratio);
        m_picPlotScreen = std::move(screen);
    }
    m_picPlotScreen.fill(Qt::white);
    plotPaintAtRatio(m_picPlotScreen);
    return m_picPlotScreen;
}

const QImage& wndGraph::plotPictureLogical(CQVP& qvp) {
    // The window's pass at another ratio leaves the graph paper's picture undrawn.
    if (m_bPlotPictureDue) {
        plotRender(qvp);
        qvp.surfaceEnd();
    }
    return std::as_const(qvp).pictureGet();
}

void wndGraph::canvasPlot_ScreenChange() {
    if (m_bGraphVisible) draw(true);
}

void wndGraph::drawOnto(QPainter& g) {
    CQVP* qvp = qvpGet();
    if (!qvp || !qvp->pictureValid()) return;
    const CQVP::OntoPass onto(*qvp, g);
    plotRender(*qvp);
}

void wndGraph::plotRender(CQVP& qvp) {
    m_bPlotMarksDue = false;
    if (!qvp.drawingOntoGet()) m_bPlotPictureDue = false;
    qvp.drawPre();
    dotTargetOpen(qvp);
    m_ptMarked.clear();
    curveSamplesReset(qvp);
    m_bPlotPass = true;
    if (CEquation* equ = equationCurrentGet()) equ->calc(false);
    m_bPlotPass = false;
    m_dotTarget = DotTarget();
    qvp.drawPost();
}

void wndGraph::curveSamplesReset(const CQVP& qvp) {
    const qint32 width = std::max(qvp.canvasSizeGet().width(), 0);
    const CEquation* equ = equationCurrentGet();
    m_curveSamples.roots = equ ? equ->curveRootsGet() : 0;
    m_curveSamples.columns.resize(size_t(width));
    const double none = std::numeric_limits<double>::quiet_NaN();
    for (qint32 i = 0; i < width; ++i)
        m_curveSamples.columns[size_t(i)] = {qvp.mapWndXToUniX(i), {none, none}};
}

void wndGraph::curveSampleAdd(qint32 column, double x, double y, bool plus) {
    if (!m_bPlotPass || column < 0 || size_t(column) >= m_curveSamples.columns.size()) return;
    CurveSample& s = m_curveSamples.columns[size_t(column)];
    s.x = x;
    s.y[plus ? 0 : 1] = y;
}

void wndGraph::dotTargetOpen(CQVP& qvp) {
    m_dotTarget = DotTarget();
    QPainter* g = qvp.surfaceGet();
    if (!g) return;
    // The surface drawPre leaves open is plain, and the concept only sets its pen and brush, so
    // this is decided once for the whole curve. Drawn onto another device, every dot is a filled
    // rectangle through its painter, or the pixels it would fill when they are plain.
    QImage* picture = nullptr;
    if (qvp.drawingOnto(*g)) {
        const CQVP::OntoPixels onto = qvp.ontoPixelsOf(*g);
        picture = onto.picture;
        m_dotTarget.onto = true;
        m_dotTarget.scaleX = onto.scaleX;
        m_dotTarget.scaleY = onto.scaleY;
        m_dotTarget.clip = onto.clip;
    } else {
        picture = plainPictureOf(*g, Qt::black);
    }
    if (!picture) {
        m_dotTarget = DotTarget();
        return;
    }
    m_dotTarget.painter = g;
    m_dotTarget.qvp = &qvp;
    m_dotTarget.bits = reinterpret_cast<quint32*>(picture->bits());
    m_dotTarget.stride = picture->bytesPerLine() / 4;
    m_dotTarget.width = picture->width();
    m_dotTarget.height = picture->height();
}

void wndGraph::fillOval(QPainter& g, qint32 x, qint32 y) {
    curveFill(g, x, y, y);
}

void wndGraph::fillSpan(QPainter& g, qint32 x, qint32 yFrom, qint32 yTo) {
    curveFill(g, x, yFrom, yTo);
}

void wndGraph::curveFill(QPainter& g, qint32 x, qint32 y0, qint32 y1) {
    // Rows far off the picture are brought to just outside it: what is drawn stays the same and
    // no pixel arithmetic can overflow.
    const QPaintDevice* device = g.device();
    if (!device || x < -1 || x > device->width() + 1) return;
    const qint32 h = device->height();
    const auto near = [h](qint32 y) { return std::clamp(y, -2, h + 1); };
    const QRect r(QPoint(x - 1, std::min(near(y0), near(y1)) - 1), QPoint(x, std::max(near(y0), near(y1))));
    if (&g != m_dotTarget.painter) {
        // Drawing outside a pass of the plot: the target is made for this fill alone.
        if (CQVP* qvp = qvpGet()) qvp->damageAdd(r);
        const QColor clr = g.brush().color();
        QImage* picture = plainPictureOf(g, clr);
        if (!picture) {
            g.fillRect(r, clr);
            return;
        }
        DotTarget one;
        one.painter = &g;
        one.bits = reinterpret_cast<quint32*>(picture->bits());
        one.stride = picture->bytesPerLine() / 4;
        one.width = picture->width();
        one.height = picture->height();
        rectWrite(one, r, clr);
        return;
    }
    // A curve is a dot per pixel column, joined to the last: written straight into the
    // picture's pixels.
    const QColor& clr = g.brush().color();
    if (clr.alpha() != 255) {
        m_dotTarget.qvp->damageAdd(r);
        g.fillRect(r, clr);
        return;
    }
    if (rectWrite(m_dotTarget, r, clr)) m_dotTarget.qvp->damageAdd(r);
}

bool wndGraph::rectWrite(const DotTarget& t, const QRect& r, const QColor& clr) {
    const QRect cut = t.onto ? CQVP::ontoRectOf({nullptr, t.scaleX, t.scaleY, t.clip}, r.left(), r.top(),
                                                qint64(r.right()) + 1, qint64(r.bottom()) + 1)
                             : r & QRect(0, 0, t.width, t.height);
    if (cut.isEmpty()) return false;
    const quint32 pixel = 0xFF000000u | (clr.rgb() & 0xFFFFFFu);
    for (int row = cut.top(); row <= cut.bottom(); ++row)
        std::fill_n(t.bits + row * t.stride + cut.left(), cut.width(), pixel);
    return true;
}

void wndGraph::labelPositionCalc(const CQVRealPoint& point, double nextY, bool& labelRight,
                                 bool& labelAbove) {
    if (point.m_fX < 0) {
        labelRight = false;
        labelAbove = nextY > point.m_fY;
    } else {
        labelRight = true;
        labelAbove = nextY <= point.m_fY;
    }
}

void wndGraph::drawPoint(QPainter& g, const CQVRealPoint& point, bool lineToVertical, bool lineToHorizontal,
                         QRgb colour, bool showLabel, bool labelRight, bool labelAbove) {
    CQVP* qvp = qvpGet();
    if (!qvp) return;
    if (m_bPlotPass) m_ptMarked.push_back(point);
    const qint32 x = qvp->mapUniXToWndX(point.m_fX);
    const qint32 y = qvp->mapUniYToWndY(point.m_fY);
    const QColor clr = QColor::fromRgb(colour);
    g.setPen(QPen(clr, 1));
    g.setBrush(clr);
    if (qvp->axesVisibleGet()) {
        // The picture's one-pixel lines cover the pixels right of and below their mathematical
        // line; drawn onto another device, the same line runs through those pixels' middles.
        const bool onto = qvp->drawingOnto(g);
        if (onto) g.translate(0.5, 0.5);
        const qint32 x0 = qvp->mapUniXToWndX(0), y0 = qvp->mapUniYToWndY(0);
        if (lineToVertical) {
            QVUtils::DrawLine(g, x0, y, x, y, 1, 5);
            qvp->damageAdd(lineBounds(x0, y, x, y));
        }
        if (lineToHorizontal) {
            QVUtils::DrawLine(g, x, y0, x, y, 1, 5);
            qvp->damageAdd(lineBounds(x, y0, x, y));
        }
        if (onto) g.translate(-0.5, -0.5);
    }
    const qint32 half = qint32(7.0 / 2);
    if (nearPicture(g, x, y, 8)) {
        qvp->damageAdd(QRect(x - half - 1, y - half - 1, 9, 9));
        g.setPen(Qt::NoPen);
        g.drawEllipse(x - half, y - half, 7, 7);
        g.setPen(QPen(clr, 1));
    }
    if (showLabel && !(point.m_fX == 0 && point.m_fY == 0))
        qvp->drawRealPoint(g, point, labelRight, labelAbove, 4);
}

void wndGraph::uniRectUpdate() {
    CQVP* qvp = qvpGet();
    if (!qvp) return;
    // A new size makes a new picture: the canvas keeps the last plot until it is drawn anew.
    if (qvp->canvasSizeGet() != canvasPlot->size()) canvasPlot->pictureSourceHold();
    qvp->uniRectUpdate(CQVIntRect(0, 0, canvasPlot->width(), canvasPlot->height()));
}

void wndGraph::bestFitCalc() {
    if (CEquation* equ = equationCurrentGet()) equ->bestFitCalc();
}

// showing and hiding the graph

QString wndGraph::graphMemoryMessageGet() {
    return tr("Not enough memory to display graph.");
}

void wndGraph::graphMemoryMessageShow() {
    messageShow(graphMemoryMessageGet());
}

void wndGraph::messageShow(const QString& text) {
    QMessageBox::warning(this, windowTitle(), text);
}

void wndGraph::graphToggle() {
    graphCtrlsVisibleUpdate(false);
    if (!m_bGraphVisible) {
        if (!qvpGet()) {
            graphMemoryMessageShow();
            bbShowGraph->setChecked(false);
            return;
        }
        m_bGraphVisible = true;
        wndHeightSet(m_nHeightWithGraphLast);
    } else {
        m_bGraphVisible = false;
        // Listening and tracing go with the graph.
        hearingStop();
        // The dialog goes with the graph it edits.
        if (m_bGraphPaperPropertiesVisible) dlgGraphPropertiesClose();
        // The window cannot be made lower than its minimum: lower the minimum first.
        wndMinSizeUpdate();
        wndHeightSet(m_nHeightMin);
    }
    bbShowGraph->setChecked(m_bGraphVisible);
    wndMinSizeUpdate();
    wndEventResized();
    if (m_bGraphVisible && m_bGraphFirstTime) {
        CQVPWnd::bestFit();
        m_bGraphFirstTime = false;
    }
    graphCtrlsVisibleUpdate(m_bGraphVisible);
}

void wndGraph::graphAxesLabelHorizontalUpdate(const QString& text, bool redraw) {
    CQVP* qvp = qvpGet();
    if (!qvp) return;
    qvp->axesLabelHorizontalDefaultSet(text);
    qvp->axesLabelHorizontalSet(qvp->axesLabelHorizontalDefaultGet());
    if (m_bGraphVisible && redraw) draw(true);
    if (m_bGraphPaperPropertiesVisible) wndGraphPaperProperties::axesLabelsUpdate();
}

void wndGraph::graphAxesLabelVerticalUpdate(const QString& text, bool redraw) {
    CQVP* qvp = qvpGet();
    if (!qvp) return;
    qvp->axesLabelVerticalDefaultSet(strRBToPM(text));
    qvp->axesLabelVerticalSet(qvp->axesLabelVerticalDefaultGet());
    if (m_bGraphVisible && redraw) draw(true);
    if (m_bGraphPaperPropertiesVisible) wndGraphPaperProperties::axesLabelsUpdate();
}

// the Graph Properties dialog

void wndGraph::dlgGraphPropertiesShow() {
    wndGraphPaperProperties::showInstance(this);
}
void wndGraph::dlgGraphPropertiesClose() {
    wndGraphPaperProperties::closeIfOpen();
}
void wndGraph::dlgGraphPropertiesAxesUpdate(bool visible) {
    wndGraphPaperProperties::axesVisibleUpdate(visible);
}
void wndGraph::dlgGraphPropertiesGridUpdate(bool visible) {
    wndGraphPaperProperties::gridVisibleUpdate(visible);
}

// toolbar

void wndGraph::ctrlsUpdate() {
    bbShowGraph->setChecked(m_bGraphVisible);
    if (CQVP* qvp = qvpGet()) {
        bbGraph(7)->setChecked(qvp->axesVisibleGet());
        bbGraph(8)->setChecked(qvp->gridVisibleGet());
    }
}

void wndGraph::axesToggle() {
    CQVPWnd::axesToggle();
    if (CQVP* qvp = qvpGet()) bbGraph(7)->setChecked(qvp->axesVisibleGet());
}

void wndGraph::gridToggle() {
    CQVPWnd::gridToggle();
    if (CQVP* qvp = qvpGet()) bbGraph(8)->setChecked(qvp->gridVisibleGet());
}

void wndGraph::bbShowGraph_Action() {
    if (bbShowGraph->isChecked() != m_bGraphVisible) graphToggle();
}

void wndGraph::bbGraph_Open(int index) {
    const ToolbarButton& b = kToolbar[index - 1];
    QToolButton* bb = bbGraph(index);
    bb->setToolTip(tr(b.helpTag));
    bb->setAccessibleName(tr(b.helpTag));
    bb->setIcon(QIcon());
    if (const QImage* icon = b.icon()) bb->setIcon(kw::artworkIconGet(*icon));
    bb->setCheckable(b.toggle);
}

void wndGraph::bbGraph_Action(int index) {
    bbGraph(index)->setToolTip(tr(kToolbar[index - 1].helpTag));
    CQVP* qvp = qvpGet();
    switch (index) {
    case 1:
        windowExport();
        break;
    case 2:
        dlgPrint();
        break;
    case 3:
        windowCopy();
        break;
    case 4:
        bestFit();
        break;
    case 5:
        zoomIn();
        break;
    case 6:
        zoomOut();
        break;
    case 7:
        if (qvp && bbGraph(7)->isChecked() != qvp->axesVisibleGet()) axesToggle();
        break;
    case 8:
        if (qvp && bbGraph(8)->isChecked() != qvp->gridVisibleGet()) gridToggle();
        break;
    default:
        break;
    }
}
