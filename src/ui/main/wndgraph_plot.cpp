#include "ui/main/wndgraph.h"

#include "graphpaper/cqvp.h"
#include "model/cequation.h"
#include "model/resources.h"
#include "platform/artworkicon.h"
#include "ui/dialogs/wndgraphprops.h"
#include "ui/main/ccanvas.h"

#include <QMessageBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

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
//
// Every redraw runs the pass here, outside any paint event: the graph paper and the concept
// describe the plot (CPlotScene), and the canvas repaints where the description changed,
// drawing it through the painter backend at the screen's own pixel density.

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
        // An off-screen pass (copy, export, print) leaves the canvas showing its own copy of the
        // last plot.
        plotRender(*qvp);
        if (present) canvasPlot->sceneShow(std::as_const(*qvp).sceneGet());
    }
    CQVPWnd::draw(present);
    if (!plotted || !present) return;
    plotSpokenSchedule();
    canvasPlot->accessibleDescriptionChangedNotify();
    // The trace's cursor follows the curve drawn anew.
    if (m_bTracing) traceOverlayUpdate();
}

void wndGraph::plotPass(CQVP& qvp) {
    plotRender(qvp);
}

void wndGraph::plotRender(CQVP& qvp) {
    qvp.drawPre();
    m_ptMarked.clear();
    m_bPlotPass = true;
    if (CEquation* equ = equationCurrentGet()) equ->calc(false);
    m_bPlotPass = false;
    qvp.drawPost();
}

const CCurveTable& wndGraph::curveSamplesGet() const {
    static const CCurveTable none;
    const CEquation* equ = equationCurrentGet();
    return equ ? equ->curveTableGet() : none;
}

void wndGraph::fillOval(CPlotScene& scene, qint32 x, qint32 y) {
    curveFill(scene, x, y, y);
}

void wndGraph::fillSpan(CPlotScene& scene, qint32 x, qint32 yFrom, qint32 yTo) {
    curveFill(scene, x, yFrom, yTo);
}

void wndGraph::curveFill(CPlotScene& scene, qint32 x, qint32 y0, qint32 y1) {
    // Rows far off the canvas are brought to just outside it: what is drawn stays the same and
    // no pixel arithmetic can overflow.
    const QSize canvas = scene.canvasGet();
    if (x < -1 || x > canvas.width() + 1) return;
    const qint32 h = canvas.height();
    const auto near = [h](qint32 y) { return std::clamp(y, -2, h + 1); };
    const qint32 top = std::min(near(y0), near(y1)) - 1, bottom = std::max(near(y0), near(y1)) + 1;
    scene.fill(x - 1, top, qint64(x) + 1, bottom, scene.fillColorGet());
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

void wndGraph::drawPoint(CPlotScene& scene, const CQVRealPoint& point, bool lineToVertical,
                         bool lineToHorizontal, QRgb colour, bool showLabel, bool labelRight,
                         bool labelAbove) {
    CQVP* qvp = qvpGet();
    if (!qvp) return;
    if (m_bPlotPass) m_ptMarked.push_back(point);
    const qint32 x = qvp->mapUniXToWndX(point.m_fX);
    const qint32 y = qvp->mapUniYToWndY(point.m_fY);
    if (qvp->axesVisibleGet()) {
        const qint32 x0 = qvp->mapUniXToWndX(0), y0 = qvp->mapUniYToWndY(0);
        if (lineToVertical) scene.dashes(QPoint(x0, y), QPoint(x, y), 1, 5, colour);
        if (lineToHorizontal) scene.dashes(QPoint(x, y0), QPoint(x, y), 1, 5, colour);
    }
    // A dot far off the canvas is left out, so no pixel arithmetic can overflow.
    const QSize canvas = scene.canvasGet();
    const qint32 half = qint32(7.0 / 2);
    if (x >= -8 && y >= -8 && x < canvas.width() + 8 && y < canvas.height() + 8)
        scene.dot(QRect(x - half, y - half, 7, 7), colour);
    if (showLabel && !(point.m_fX == 0 && point.m_fY == 0))
        qvp->drawRealPoint(scene, point, labelRight, labelAbove, 4);
}

void wndGraph::uniRectUpdate() {
    CQVP* qvp = qvpGet();
    if (!qvp) return;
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
    emit graphCommandsChanged();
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
    emit graphCommandsChanged();
}

void wndGraph::axesToggle() {
    CQVPWnd::axesToggle();
    if (CQVP* qvp = qvpGet()) bbGraph(7)->setChecked(qvp->axesVisibleGet());
    emit graphCommandsChanged();
}

void wndGraph::gridToggle() {
    CQVPWnd::gridToggle();
    if (CQVP* qvp = qvpGet()) bbGraph(8)->setChecked(qvp->gridVisibleGet());
    emit graphCommandsChanged();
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
