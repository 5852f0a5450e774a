/*
 * Base window for the graph paper. Commands change the application's one CQVP object, fetched
 * through qvpGet, and then call draw so that the change shows. Copy and export switch the export
 * outline on, take the picture and switch it off again, while vector formats are painted on
 * request through graphExportPaint. Minimizing, restoring and closing handle the Graph Properties
 * dialog through hooks and a few flags. Sizes are those of the content widget, so a hidden window
 * is laid out before it is measured.
 */
#include "graphpaper/cqvpwnd.h"

#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "graphpaper/plotpainter.h"
#include "graphpaper/qvutils.h"
#include "platform/pictureexport.h"
#include "platform/sound.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMimeData>
#include <QPainter>
#include <QWindowStateChangeEvent>

#include <cmath>
#include <utility>

// The content area: every resize of it is the window's Resized event.
class CQVPWndContent : public QWidget {
public:
    explicit CQVPWndContent(CQVPWnd* owner) : QWidget(owner), m_owner(owner) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        m_owner->contentResized();
    }

private:
    CQVPWnd* m_owner;
};

CQVPWnd::CQVPWnd(QWidget* parent) : QMainWindow(parent) {
    m_bGraphPaperPropertiesVisiblePreMin = false;
    m_content = new CQVPWndContent(this);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
}

CQVPWnd::~CQVPWnd() = default;

// Looks the object up through the running application at each call. The result is null when there
// is no CQVPApp or it has no graph paper yet, so callers check it.
CQVP* CQVPWnd::qvpGet() {
    CQVPApp* app = CQVPApp::instance();
    return app ? app->m_qvp.get() : nullptr;
}

double CQVPWnd::zoomInStepGet() {
    return std::pow(0.75, 0.2);
}
// The reciprocal of the zoom-in step, about 1.059. Six steps make about 1.412, so the factors of a
// zoom in and a zoom out cancel up to rounding.
double CQVPWnd::zoomOutStepGet() {
    return std::pow(4.0 / 3.0, 0.2);
}

// hooks

void CQVPWnd::draw(bool /*present*/) {
    // Widgets post their repaint requests to the top-level window; deliver them now so that a
    // redraw is on screen before the next step of a command (the zoom animation relies on it).
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void CQVPWnd::drawOnto(QPainter& g) {
    CQVP* qvp = qvpGet();
    if (!qvp || !qvp->pictureValid()) return;
    CPlotScene scene;
    {
        // The pass object lives in this inner block only, so the pass is over before the scene is
        // painted below.
        const CQVP::ScenePass pass(*qvp, scene);
        plotPass(*qvp);
    }
    plotScenePaint(scene, g);
}

void CQVPWnd::plotPass(CQVP& qvp) {
    qvp.drawPre();
    qvp.drawPost();
}

void CQVPWnd::prefsUseDefaults() {
    m_bGraphPaperPropertiesFirstTime = true;
    m_bGraphPaperPropertiesVisible = false;
}

// commands

void CQVPWnd::bestFit() {
    bestFitCalc();
    draw(true);
}

void CQVPWnd::reset() {
    bestFit();
    ctrlsUpdate();
}

void CQVPWnd::zoomAnimate(double step) {
    for (int i = 0; i < kZoomSteps; ++i) {
        // draw delivers pending events between steps, so the pointer is fetched anew each time and
        // the animation ends if it has become null.
        CQVP* qvp = qvpGet();
        if (!qvp) return;
        qvp->zoom(step);
        draw(true);
    }
}

void CQVPWnd::zoomIn() {
    zoomAnimate(zoomInStepGet());
}
void CQVPWnd::zoomOut() {
    zoomAnimate(zoomOutStepGet());
}

void CQVPWnd::scrollUp10() {
    if (CQVP* qvp = qvpGet()) qvp->scrollUp(0.1);
    draw(true);
}

void CQVPWnd::scrollDown10() {
    if (CQVP* qvp = qvpGet()) qvp->scrollDown(0.1);
    draw(true);
}

void CQVPWnd::scrollLeft10() {
    if (CQVP* qvp = qvpGet()) qvp->scrollLeft(0.1);
    draw(true);
}

void CQVPWnd::scrollRight10() {
    if (CQVP* qvp = qvpGet()) qvp->scrollRight(0.1);
    draw(true);
}

void CQVPWnd::axesToggle() {
    CQVP* qvp = qvpGet();
    if (!qvp) return;
    qvp->axesVisibleSet(!qvp->axesVisibleGet());
    if (m_bGraphPaperPropertiesVisible) dlgGraphPropertiesAxesUpdate(qvp->axesVisibleGet());
    draw(true);
}

void CQVPWnd::gridToggle() {
    CQVP* qvp = qvpGet();
    if (!qvp) return;
    qvp->gridVisibleSet(!qvp->gridVisibleGet());
    if (m_bGraphPaperPropertiesVisible) dlgGraphPropertiesGridUpdate(qvp->gridVisibleGet());
    draw(true);
}

// Redraws with the outline on, so that the picture taken next contains it. graphPostExport must
// follow, or the outline stays on the graph.
void CQVPWnd::graphPreExport() {
    if (CQVP* qvp = qvpGet()) qvp->exportBorderVisibleSet(true);
    draw(false);
}

void CQVPWnd::graphPostExport() {
    if (CQVP* qvp = qvpGet()) qvp->exportBorderVisibleSet(false);
    draw(true);
}

void CQVPWnd::windowCopy() {
    CQVP* qvp = qvpGet();
    if (!qvp || !qvp->pictureValid()) return;
    graphPreExport();
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        if (kw::Sound* sound = soundCopyGet()) sound->play();
        const QImage picture = qvp->pictureGet();
        // Programs that take SVG get the graph as a drawing, the others the picture.
        auto* data = new QMimeData;
        data->setImageData(picture);
        const QByteArray svg = kw::pictureEncode(pictureSourceGet(picture), QStringLiteral("svg"));
        // When the drawing cannot be encoded, the clipboard carries the picture alone.
        if (!svg.isEmpty()) data->setData(QStringLiteral("image/svg+xml"), svg);
        clipboard->setMimeData(data);
    }
    graphPostExport();
}

void CQVPWnd::windowExport() {
    CQVP* qvp = qvpGet();
    if (!qvp || !qvp->pictureValid()) return;
    graphPreExport();
    const QImage picture = qvp->pictureGet();
    // The picture already holds the outline, so it comes off the screen before the save dialog is
    // run.
    graphPostExport();
    if (!picture.isNull()) pictureExportRun(picture);
}

void CQVPWnd::pictureExportRun(const QImage& picture) {
    //: The file name the export of the graph suggests
    kw::pictureExport(this, pictureSourceGet(picture), tr("Graph"));
}

void CQVPWnd::graphExportPaint(QPainter& g) {
    CQVP* qvp = qvpGet();
    if (!qvp) return;
    // Put back rather than cleared: during windowCopy the outline is already on and has to stay on
    // until graphPostExport, while after windowExport it is off and returns to off.
    const bool border = qvp->exportBorderVisibleGet();
    qvp->exportBorderVisibleSet(true);
    drawOnto(g);
    qvp->exportBorderVisibleSet(border);
}

// The callback holds this window's pointer and paints the graph as it stands when called, so the
// source must not be used after the window is destroyed.
kw::PictureSource CQVPWnd::pictureSourceGet(const QImage& picture) {
    return kw::PictureSource(picture, [this](QPainter& g) { graphExportPaint(g); });
}

// window events

void CQVPWnd::contentResized() {
    wndEventResized();
}

void CQVPWnd::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        const bool active = isActiveWindow();
        // Comparing with the last known state lets a hook run once per change, even if the event
        // arrives again without one.
        if (active == m_bWndActive) return;
        m_bWndActive = active;
        if (active)
            wndEventActivate();
        else
            wndEventDeactivate();
    } else if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const Qt::WindowStates now = windowState();
        // The order matters for a window that goes straight from minimized to maximized: it takes
        // the second branch, and wndEventMaximize passes on to the restore code. If the maximized
        // bit is set both before and after, coming back from minimized takes the third branch.
        if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
            wndEventMinimize();
        else if ((now & Qt::WindowMaximized) && !(before & Qt::WindowMaximized))
            wndEventMaximize();
        else if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
            wndEventRestore();
    } else if (event->type() == QEvent::PaletteChange && qvpGet()) {
        // A new desktop palette: the plot's frame is drawn in its bevel colours.
        draw(true);
    }
}

void CQVPWnd::wndEventMinimize() {
    if (m_bGraphPaperPropertiesVisible) {
        // Remembered for wndEventRestore. The else branch clears it, so that an earlier minimize
        // cannot bring back a dialog that was closed since.
        m_bGraphPaperPropertiesVisiblePreMin = true;
        dlgGraphPropertiesClose();
    } else {
        m_bGraphPaperPropertiesVisiblePreMin = false;
    }
}

void CQVPWnd::wndEventRestore() {
    if (!m_bGraphPaperPropertiesVisiblePreMin) return;
    show();
    dlgGraphPropertiesShow();
    m_bGraphPaperPropertiesFirstTime = false;
    // Bring this window back in front of the dialog.
    show();
    raise();
    activateWindow();
    m_bGraphPaperPropertiesVisiblePreMin = false;
}

void CQVPWnd::wndEventMaximize() {
    // The qualified call runs this class's restore code even when a subclass overrides
    // wndEventRestore. After a plain maximize the flag is false and nothing happens.
    CQVPWnd::wndEventRestore();
}

void CQVPWnd::closeEvent(QCloseEvent* event) {
    CQVP* qvp = qvpGet();
    if (qvp) qvp->prefsWrite();
    // The state code is noted before the window is put into state 0, so the code kept is the one
    // found on closing. For codes -1 to 1 position and size are read after that; for other codes
    // the geometry fields keep their earlier values.
    m_nWndState = QVUtils::windowStateGet(this);
    if (m_nWndState == 1 || m_nWndState == -1) QVUtils::windowStateSet(this, 0);
    if (m_nWndState >= -1 && m_nWndState <= 1) {
        m_nWndLeft = x();
        m_nWndTop = y();
        m_nWndWidth = wndWidthGet();
        m_nWndHeight = wndHeightGet();
    }
    // Runs once the geometry fields are set and before the dialog is closed, so a subclass can
    // store both the geometry and whether the dialog was open.
    prefsWrite();
    if (qvp && m_bGraphPaperPropertiesVisible) dlgGraphPropertiesClose();
    wndAboutClose();
    closePost();
    event->accept();
}

// window size

void CQVPWnd::wndGeometrySync() const {
    // A shown window lays out its content synchronously on every resize; a hidden one only
    // when asked.
    if (isVisible()) return;
    wndLayoutActivate();
}

void CQVPWnd::wndLayoutActivate() const {
    if (QLayout* l = layout()) {
        // Invalidated first, because activate does nothing on a layout that counts as up to date.
        l->invalidate();
        l->activate();
    }
}

qint32 CQVPWnd::wndWidthGet() const {
    wndGeometrySync();
    return m_content->width();
}

qint32 CQVPWnd::wndHeightGet() const {
    wndGeometrySync();
    return m_content->height();
}

QSize CQVPWnd::wndChromeGet() const {
    wndGeometrySync();
    return size() - m_content->size();
}

void CQVPWnd::wndSizeSet(qint32 w, qint32 h) {
    // The chrome is added to the content size asked for: 800 x 600 with a menu bar 22 high makes a
    // window of 800 x 622. The sync afterwards gives a hidden window's content its new size at
    // once.
    resize(QSize(w, h) + wndChromeGet());
    wndGeometrySync();
}

void CQVPWnd::wndMinSizeSet(qint32 w, qint32 h) {
    m_content->setMinimumSize(w, h);
    // Pass the new minimum on to the window now (growing it when it is smaller), not at the
    // next layout request.
    wndLayoutActivate();
}

qint32 CQVPWnd::wndMinWidthGet() const {
    return m_content->minimumWidth();
}
qint32 CQVPWnd::wndMinHeightGet() const {
    return m_content->minimumHeight();
}

void CQVPWnd::wndMaxSizeSet(qint32 w, qint32 h) {
    m_content->setMaximumSize(w, h);
    setMaximumSize(QSize(w, h) + wndChromeGet());
}
