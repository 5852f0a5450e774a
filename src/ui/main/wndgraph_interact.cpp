#include "ui/main/wndgraph.h"

#include "graphpaper/cqvp.h"
#include "model/resources.h"
#include "ui/main/ccanvas.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

// Panning the plot: with the mouse, the arrow keys and the two scroll bars. Every move changes
// the graph paper's centre and ends with one full redraw.

void wndGraph::canvasPlot_Open() {
    // Reached with Tab as well as by a click, so the arrow keys are there for keyboard users.
    canvasPlot->setFocusPolicy(Qt::StrongFocus);
    canvasPlot->setAttribute(Qt::WA_OpaquePaintEvent);
    canvasPlot->focusRingSet(true);
    plotCursorSet(false);
    connect(canvasPlot, &CCanvas::gotFocus, this, &wndGraph::canvasPlot_GotFocus);
    connect(canvasPlot, &CCanvas::lostFocus, this, &wndGraph::canvasPlot_LostFocus);
    connect(canvasPlot, &CCanvas::keyDown, this, &wndGraph::canvasPlot_KeyDown);
    connect(canvasPlot, &CCanvas::keyOverride, this, &wndGraph::canvasPlot_KeyOverride);
    connect(canvasPlot, &CCanvas::mouseDown, this, &wndGraph::canvasPlot_MouseDown);
    connect(canvasPlot, &CCanvas::mouseDrag, this, &wndGraph::canvasPlot_MouseDrag);
    connect(canvasPlot, &CCanvas::mouseUp, this, &wndGraph::canvasPlot_MouseUp);
    connect(canvasPlot, &CCanvas::mouseEnter, this, &wndGraph::canvasPlot_MouseEnter);
}

void wndGraph::plotCursorSet(bool grab) {
    const std::optional<QCursor> cursor = grab ? res::handgrab() : res::handopen();
    canvasPlot->setCursor(cursor ? *cursor : QCursor(grab ? Qt::ClosedHandCursor : Qt::OpenHandCursor));
}

// focus

void wndGraph::canvasPlot_GotFocus() {
    if (CQVP* qvp = qvpGet()) qvp->canvasHasFocusSet(true);
    draw(true);
}

void wndGraph::canvasPlot_LostFocus() {
    // Erase the focus ring round the canvas.
    canvasPlot->update();
    sbHor->update();
    sbVer->update();
    if (CQVP* qvp = qvpGet()) qvp->canvasHasFocusSet(false);
    draw(true);
}

// keys

void wndGraph::canvasPlot_KeyDown(QKeyEvent* event) {
    // While tracing, the arrows and the page keys move the trace's cursor.
    if (traceKeyDown(event)) return;
    if (const Command command = plotKeyCommandGet(*event)) {
        (this->*command)();
        event->accept();
        return;
    }
    // Arrows with Ctrl, Alt or Meta may be someone else's shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    CQVP* qvp = qvpGet();
    if (!qvp) return;
    switch (event->key()) {
    case Qt::Key_Left:
        qvp->scrollLeft(0.01);
        break;
    case Qt::Key_Right:
        qvp->scrollRight(0.01);
        break;
    case Qt::Key_Up:
        qvp->scrollUp(0.01);
        break;
    case Qt::Key_Down:
        qvp->scrollDown(0.01);
        break;
    default:
        return;
    }
    draw(true);
    event->accept();
}

// mouse

void wndGraph::canvasPlot_MouseDown(QPoint pos) {
    canvasPlot->setFocus(Qt::MouseFocusReason);
    plotCursorSet(true);
    if (CQVP* qvp = qvpGet())
        m_ptUniStart = CQVRealPoint(qvp->mapWndXToUniX(pos.x()), qvp->mapWndYToUniY(pos.y()));
}

void wndGraph::canvasPlot_MouseDrag(QPoint pos) {
    CQVP* qvp = qvpGet();
    if (!qvp || !m_ptUniStart) return;
    // Move the world so that the point grabbed at mouse-down comes under the mouse again.
    const CQVRealPoint p(qvp->mapWndXToUniX(pos.x()), qvp->mapWndYToUniY(pos.y()));
    const CQVRealPoint& c = qvp->uniCenterGet();
    qvp->uniCenterSet(
        CQVRealPoint(c.m_fX - (p.m_fX - m_ptUniStart->m_fX), c.m_fY - (p.m_fY - m_ptUniStart->m_fY)));
    uniRectUpdate();
    m_ptUniStart = CQVRealPoint(qvp->mapWndXToUniX(pos.x()), qvp->mapWndYToUniY(pos.y()));
    draw(true);
}

void wndGraph::canvasPlot_MouseUp(QPoint) {
    m_ptUniStart.reset();
    plotCursorSet(false);
}

void wndGraph::canvasPlot_MouseEnter() {
    if (m_bWndActive)
        plotCursorSet(false);
    else
        canvasPlot->unsetCursor();
}

// scroll bars

void wndGraph::sbHor_Open() {
    sbHor->setRange(0, 100);
    sbHor->setSingleStep(1);
    sbHor->setPageStep(10);
    sbHor->setValue(sbHor->maximum() / 2);
    connect(sbHor, &QScrollBar::valueChanged, this, &wndGraph::sbHor_ValueChanged);
}

void wndGraph::sbVer_Open() {
    sbVer->setRange(0, 100);
    sbVer->setSingleStep(1);
    sbVer->setPageStep(10);
    sbVer->setValue(sbVer->maximum() / 2);
    connect(sbVer, &QScrollBar::valueChanged, this, &wndGraph::sbVer_ValueChanged);
}

void wndGraph::sbHor_ValueChanged(int value) {
    sbScroll(sbHor, true, value);
}

void wndGraph::sbVer_ValueChanged(int value) {
    sbScroll(sbVer, false, value);
}

// A bar carries no position: it rests in the middle, and a move is a step from there. One line
// step scrolls 1 % of the visible width or height, one page step 10 %, a thumb dragged further
// than a page 50 %; a move in between (a thumb dragged a little) does nothing.
void wndGraph::sbScroll(QScrollBar* sb, bool horizontal, int value) {
    const int middle = sb->maximum() / 2;
    const int d = value - middle;
    const int line = sb->singleStep();
    const int page = sb->pageStep();
    double fraction = 0;
    if (d == line || d == -line)
        fraction = 0.01;
    else if (d == page || d == -page)
        fraction = 0.1;
    else if (d > page || d < -page)
        fraction = 0.5;
    CQVP* qvp = qvpGet();
    if (qvp && fraction > 0 && d != 0) {
        if (horizontal)
            d < 0 ? qvp->scrollLeft(fraction) : qvp->scrollRight(fraction);
        else
            d < 0 ? qvp->scrollUp(fraction) : qvp->scrollDown(fraction);
        draw(true);
    }
    const QSignalBlocker block(sb);
    sb->setValue(middle);
}
