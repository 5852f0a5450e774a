#pragma once

#include "graphpaper/qvtypes.h"

#include <QImage>
#include <QMainWindow>
#include <QString>

#include <optional>

class CQVP;
class QCloseEvent;
class QPainter;

namespace kw {
class Sound;
struct PictureSource;
} // namespace kw

// The base of a window that shows the graph paper. It owns the graph commands that act on the
// application's one graph paper object and end with a redraw (zoom, scroll, best fit, reset, axes
// and grid toggles, copy, export), the window-event bookkeeping, and the hooks a subclass fills in.
//
// The window's size, in the sense of every layout rule, is the size of its content widget: a menu
// bar (where the platform puts it inside the window) comes on top of it. Subclasses place their
// controls on contentGet() and use the wnd...Get/Set size operations below.
//
// The library knows no dialog: the Graph Properties and About windows are reached through the
// virtual dlg... and wndAbout... hooks, which the program's window implements.
class CQVPWnd : public QMainWindow {
    Q_OBJECT
public:
    explicit CQVPWnd(QWidget* parent = nullptr);
    ~CQVPWnd() override;

    // The application's graph paper object, null until the program has made it.
    static CQVP* qvpGet();

    // hooks the subclass fills in
    virtual void bestFitCalc() {}
    // Renders the plot; the base makes the window repaint what is pending at once.
    virtual void draw(bool present);
    // Draws the plot through g onto any device, at any resolution, as vector primitives in the
    // canvas's logical pixels: a pass (plotPass) described apart from the screen's, drawn by the
    // painter backend. The same graph draw() renders for the screen.
    void drawOnto(QPainter& g);
    // One pass of the plot: the graph paper's drawPre() and drawPost(), and what a subclass
    // draws between them.
    virtual void plotPass(CQVP& qvp);
    virtual void ctrlsUpdate() {}
    virtual void wndEventResized() {}
    virtual void wndEventActivate() {}
    virtual void wndEventDeactivate() {}
    virtual void closePost() {}
    virtual void timersPause() {}
    virtual void timersResume() {}
    virtual void prefsRead() {}
    virtual void prefsWrite() {}
    virtual void prefsUseDefaults();

    // commands (menus and toolbar)
    virtual void bestFit();
    virtual void reset();
    virtual void zoomIn();
    virtual void zoomOut();
    virtual void scrollUp10();
    virtual void scrollDown10();
    virtual void scrollLeft10();
    virtual void scrollRight10();
    virtual void axesToggle();
    virtual void gridToggle();
    virtual void windowCopy();
    virtual void windowExport();
    virtual void graphPreExport();
    virtual void graphPostExport();

    // window events
    virtual void wndEventRestore();
    virtual void wndEventMaximize();
    virtual void wndEventMinimize();

    // The Graph Properties dialog: show it (opening it afresh), close it if open, and set its
    // "Show axes" / "Show grid" check box and control availability. Called only while the
    // bookkeeping below says the dialog is open (or is to be reopened).
    virtual void dlgGraphPropertiesShow() {}
    virtual void dlgGraphPropertiesClose() {}
    virtual void dlgGraphPropertiesAxesUpdate(bool /*visible*/) {}
    virtual void dlgGraphPropertiesGridUpdate(bool /*visible*/) {}
    // Closes the About window if it is open.
    virtual void wndAboutClose() {}

    // The sound played when the graph is copied (null: none).
    virtual kw::Sound* soundCopyGet() { return nullptr; }
    // Hands an exported picture to the platform's save dialog; tests replace it.
    virtual void pictureExportRun(const QImage& picture);
    // The graph as copy, export and printing give it: drawn through g by drawOnto with the black
    // export outline, at the top-left corner, at the size it has on screen.
    void graphExportPaint(QPainter& g);
    // What export and copy hand over: the exported picture, and the same graph drawn by
    // graphExportPaint for the vector formats.
    kw::PictureSource pictureSourceGet(const QImage& picture);

    // window size (the content area)
    QWidget* contentGet() const { return m_content; }
    qint32 wndWidthGet() const;
    qint32 wndHeightGet() const;
    void wndSizeSet(qint32 w, qint32 h);
    void wndHeightSet(qint32 h) { wndSizeSet(wndWidthGet(), h); }
    void wndMinSizeSet(qint32 w, qint32 h);
    qint32 wndMinWidthGet() const;
    qint32 wndMinHeightGet() const;
    void wndMaxSizeSet(qint32 w, qint32 h);

    qint32 m_nWndHeight = 0;
    qint32 m_nWndLeft = 0;
    qint32 m_nWndState = 0;
    qint32 m_nWndTop = 0;
    qint32 m_nWndWidth = 0;
    // World point under the mouse while a drag of the plot is in progress.
    std::optional<CQVRealPoint> m_ptUniStart;
    CQVIntPoint m_ptPropGraphLT;
    bool m_bGraphPaperPropertiesVisiblePreMin = false;
    bool m_bGraphPaperPropertiesVisible = false;
    bool m_bGraphPaperPropertiesFirstTime = false;
    bool m_bWndActive = false;
    QString m_strPageSetup;

    // Zoom factors of one animation step; six steps make one command.
    static constexpr int kZoomSteps = 6;
    static double zoomInStepGet();
    static double zoomOutStepGet();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class CQVPWndContent;
    void contentResized();
    // Lays the window out now, so the content size is known even before the window is shown.
    void wndGeometrySync() const;
    void wndLayoutActivate() const;
    // What the window adds around its content (a menu bar inside the window).
    QSize wndChromeGet() const;
    void zoomAnimate(double step);

    QWidget* m_content = nullptr;
};
