/*
 * Computes where the window's controls sit, in pixels, with and without the plot. wndMinSizesCalc
 * has to run first, as the other methods read its sizes; wndLayoutFixedControls then stacks the
 * controls from top to bottom. wndEventResized keeps most of those vertical positions and adapts
 * widths, right-aligned controls and the canvas to the window, then updates the graph paper's
 * view. m_bGraphVisible picks the minimum height, and m_nHeightWithGraphLast carries the taller
 * height over a time without the graph.
 */
#include "ui/main/wndgraph.h"

#include "graphpaper/cqvp.h"
#include "graphpaper/qvutils.h"
#include "model/cequation.h"
#include "model/ctopic.h"
#include "model/cvariable.h"
#include "ui/main/ccanvas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

namespace {

// The literals 28 and 42 in the widths below are two and three of these margins and have to change
// with it.
constexpr qint32 kMargin = 14;
// Height of the variable value field's template; the group box has room for five rows of it.
constexpr qint32 kEditVariableHeight = 22;
constexpr qint32 kEditEquationHeight = 22;
constexpr qint32 kRowSpacing = 7;
constexpr qint32 kHiddenCanvasHeight = 192;

} // namespace

void wndGraph::wndMinSizesCalc() {
    m_nGBLeft = 14;
    m_nGBWidth = 412;
    m_nWidthMin = 710;
    m_nGBTop = 92;
    // The 49 is one margin above the rows and a row spacing after each of the five: 14 + 5 * (22 +
    // 7) = 159.
    m_nGBHeight = qint32(double(kEditVariableHeight) * 5 + 49);
    // From the top: 64 for the equation canvas, the group box, the equation field and four
    // margins, 159 + 64 + 22 + 56 = 301.
    m_nHeightMin = m_nGBHeight + 64 + kEditEquationHeight + 56;
    m_nHeightWithGraphMin = qint32(double(m_nHeightMin) + 192 + 16 + 21);
}

// Only ever enlarges the window. A caller that wants it lower, as graphToggle does when hiding the
// graph, sets the height itself after the minimum has dropped.
void wndGraph::wndMinSizeUpdate() {
    const qint32 minHeight = m_bGraphVisible ? m_nHeightWithGraphMin : m_nHeightMin;
    wndMinSizeSet(m_nWidthMin, minHeight);
    if (wndWidthGet() < m_nWidthMin) wndSizeSet(m_nWidthMin, wndHeightGet());
    if (wndHeightGet() < minHeight) wndHeightSet(minHeight);
}

void wndGraph::wndLayoutFixedControls() {
    lblPMList(1)->setText(tr("Topi&c:"));
    lblPMList(2)->setText(tr("Co&ncept:"));
    lblPMList(3)->setText(tr("Hori&zontal axis:"));

    const qint32 lblWidth = QVUtils::lblWidthCalc(nullptr, lblPMList(2));
    for (int i = 1; i <= 2; ++i) {
        lblPMList(i)->resize(lblWidth, lblPMList(i)->height());
        pmList(i)->resize(m_nGBWidth - 2 - lblWidth, pmList(i)->height());
    }
    // Centres the two lists, one margin apart, in the 64 pixels beside the equation canvas: lists
    // 22 high leave 6 over, so the first starts at 14 + 3 = 17.
    const qint32 pmTop = kMargin + qint32((64.0 - (pmList(1)->height() + kMargin + pmList(2)->height())) / 2);
    pmList(1)->move(kMargin + lblWidth + 2, pmTop);
    lblPMList(1)->move(kMargin, pmTop + 2);
    pmList(2)->move(pmList(1)->x(), pmTop + pmList(1)->height() + kMargin);
    lblPMList(2)->move(kMargin, pmList(2)->y() + 2);

    // Rows are children of their group box, so their positions are relative to it.
    for (const auto& topic : m_topic)
        for (const auto& equ : topic->m_equation) {
            equ->m_gb->setGeometry(m_nGBLeft, m_nGBTop, m_nGBWidth, m_nGBHeight);
            qint32 y = kMargin;
            for (const auto& v : equ->m_variable) {
                v->m_rb->setGeometry(kMargin, y, 20, v->m_rb->height());
                v->m_lblName->setGeometry(v->m_rb->geometry().right() + 1, y, 196, v->m_lblName->height());
                v->m_lbl->setGeometry(m_nGBWidth - 72, y, 72, v->m_lbl->height());
                // 316 is everything else in the row: margin 14, button 20, name 196, unit label 72
                // and a gap of 14. In a box 412 wide the field gets 96.
                v->m_edit->setGeometry(v->m_lblName->geometry().right() + 1, y, m_nGBWidth - 316,
                                       v->m_edit->height());
                y += v->m_edit->height() + kRowSpacing;
            }
        }

    canvasEquation->setGeometry(m_nGBWidth + 28, kMargin, 256, 64);
    editNotes->setGeometry(canvasEquation->x(), m_nGBTop, editNotes->width(), m_nGBHeight);
    bbShowGraph->move(bbShowGraph->x(), editNotes->geometry().bottom() + 1 + kMargin);
    editEquation->setGeometry(kMargin, bbShowGraph->y(), editEquation->width(), kEditEquationHeight);

    // Toolbar groups {1, 2}, {3}, {4, 5, 6}, {7, 8}: neighbours share a border, groups keep 6 px apart.
    const qint32 toolbarTop = editEquation->geometry().bottom() + 1 + kMargin;
    qint32 left = kMargin;
    for (int i = 1; i <= kBBGraphCount; ++i) {
        // QRect's right() is the last pixel inside, hence the + 1; the further -1 lays one
        // button's border over the next.
        if (i > 1) left = bbGraph(i - 1)->geometry().right() + 1 + ((i == 3 || i == 4 || i == 7) ? 6 : -1);
        bbGraph(i)->move(left, toolbarTop);
    }

    pmList(3)->setGeometry(wndWidthGet() - kMargin - 192, toolbarTop, 192, pmList(3)->height());
    const qint32 lbl3Width = QVUtils::lblWidthCalc(nullptr, lblPMList(3));
    lblPMList(3)->setGeometry(pmList(3)->x() - 2 - lbl3Width, toolbarTop + 2, lbl3Width,
                              lblPMList(3)->height());

    sbHor->resize(sbHor->width(), 16);
    sbVer->resize(16, sbVer->height());
    const qint32 canvasTop = bbGraph(4)->geometry().bottom() + 1 + kRowSpacing;
    canvasPlot->setGeometry(kMargin, canvasTop, wndWidthGet() - 28 - sbVer->width(),
                            std::max(wndHeightGet() - canvasTop - kMargin - sbHor->height(), 1));
    sbHor->setGeometry(kMargin, canvasPlot->geometry().bottom() + 1, canvasPlot->width(), 16);
    sbVer->setGeometry(canvasPlot->geometry().right() + 1, canvasPlot->y(), 16, canvasPlot->height());
}

// Holds only while the graph is visible, since a hidden canvas has a fixed height. With a bar 16
// wide, a canvas width of 600 asks for a window of 644.
void wndGraph::plotCanvasSizeSet(qint32 w, qint32 h) {
    // The inverse of the canvas's place in wndEventResized.
    wndSizeSet(w + 28 + sbVer->width(), canvasPlot->y() + h + kMargin + sbHor->height());
}

void wndGraph::wndEventResized() {
    if (!canvasPlot) return; // resize events before the controls exist
    const qint32 w = wndWidthGet();
    const qint32 h = wndHeightGet();
    // The low window left by hiding the graph does not overwrite the height to return to.
    if (h >= m_nHeightWithGraphMin) m_nHeightWithGraphLast = h;
    editNotesResize();
    bbShowGraph->move(w - kMargin - bbShowGraph->width(), bbShowGraph->y());
    editEquation->resize(w - bbShowGraph->width() - 42, editEquation->height());
    pmList(3)->move(w - kMargin - pmList(3)->width(), pmList(3)->y());
    lblPMList(3)->move(pmList(3)->x() - 2 - lblPMList(3)->width(), lblPMList(3)->y());

    // A hidden canvas has no room in the window, so its height is not derived from it; the visible
    // one stays at least a pixel high.
    const qint32 canvasHeight =
        m_bGraphVisible ? std::max(h - canvasPlot->y() - kMargin - sbHor->height(), 1) : kHiddenCanvasHeight;
    canvasPlot->resize(w - 28 - sbVer->width(), canvasHeight);
    sbHor->setGeometry(kMargin, canvasPlot->geometry().bottom() + 1, canvasPlot->width(), sbHor->height());
    sbVer->setGeometry(canvasPlot->geometry().right() + 1, canvasPlot->y(), sbVer->width(),
                       canvasPlot->height());

    // Comes after the canvas has its new size, which uniRectUpdate reads. The view is kept current
    // even while the graph is hidden; only the redraw is skipped.
    if (qvpGet()) {
        uniRectUpdate();
        if (m_bGraphVisible) draw(true);
    }
}

void wndGraph::wndEventRestore() {
    wndHeightSet(m_bGraphVisible ? m_nHeightWithGraphLast : wndMinHeightGet());
    wndMinSizeUpdate();
    // Called directly, so the layout is right even if setting the height changed nothing.
    wndEventResized();
    CQVPWnd::wndEventRestore();
}

void wndGraph::graphCtrlsVisibleUpdate(bool visible) {
    for (int i = 1; i <= kBBGraphCount; ++i)
        bbGraph(i)->setVisible(visible);
    for (QWidget* w : std::initializer_list<QWidget*>{pmList(3), lblPMList(3), canvasPlot, sbHor, sbVer})
        w->setVisible(visible);
}

// Beside a group box the notes start at 440 and end a margin short of the window's edge, 256 wide
// at the minimum width of 710. Without an equation or variables they take the full width.
void wndGraph::editNotesResize() {
    const CEquation* equ = equationCurrentGet();
    const qint32 w = wndWidthGet();
    if (equ && !equ->m_variable.empty())
        editNotes->setGeometry(m_nGBWidth + 28, editNotes->y(), w - m_nGBWidth - 42, editNotes->height());
    else
        editNotes->setGeometry(kMargin, editNotes->y(), w - 28, editNotes->height());
}
