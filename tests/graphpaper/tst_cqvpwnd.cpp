/*
 * These tests drive a graph window subclass whose hooks write their names into a string log, then
 * compare that log and the state of the graph paper with expected values. The paper lives in the
 * application object: init() builds a new one before each test and cleanup() drops it. Tests that
 * need no paper therefore reset it before they construct their window. Comparing whole logs checks
 * the order of the hooks and also that no further logged hook ran.
 */
#include "graphpaper/cqvp.h"
#include "graphpaper/cqvpapp.h"
#include "graphpaper/cqvpwnd.h"
#include "platform/sound.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QWindowStateChangeEvent>

#include <cmath>
#include <memory>

namespace {

// Counts its paints, so a test can see whether a redraw reached the screen at once.
class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    // Counts paint events that were delivered, not requests: Qt may merge several update() calls
    // into one paint event.
    int m_nPaints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++m_nPaints;
        QPainter g(this);
        g.fillRect(rect(), Qt::white);
    }
};

// A graph window that records which hooks ran, in order, and draws the real graph paper.
class LoggingWnd : public CQVPWnd {
public:
    // The canvas is a child of the content widget, so Qt's parent link owns it and m_canvas is
    // only a borrowed pointer.
    LoggingWnd() {
        m_canvas = new PaintCounter(contentGet());
        m_canvas->setGeometry(10, 10, 100, 80);
    }

    // Drawing runs the paper's own pre and post steps, so copy and export tests have real pixels
    // to look at. A null paper is skipped because some tests remove it. update() only queues a
    // repaint; reading the count right after the base class's draw shows whether that call already
    // carried the repaint out.
    void draw(bool present) override {
        m_log << QStringLiteral("draw(%1)").arg(present ? "true" : "false");
        if (CQVP* qvp = qvpGet()) {
            qvp->drawPre();
            qvp->drawPost();
        }
        if (present) m_canvas->update();
        CQVPWnd::draw(present);
        m_nPaintsAfterDraw = m_canvas->m_nPaints;
    }
    void bestFitCalc() override { m_log << QStringLiteral("bestFitCalc"); }
    void ctrlsUpdate() override { m_log << QStringLiteral("ctrlsUpdate"); }
    // Resizes are counted apart from the log, so resize events sent by the platform when a window
    // is shown cannot upset the exact log comparisons.
    void wndEventResized() override { ++m_nResized; }
    void wndEventActivate() override { m_log << QStringLiteral("activate"); }
    void wndEventDeactivate() override { m_log << QStringLiteral("deactivate"); }
    void prefsWrite() override { m_log << QStringLiteral("prefsWrite"); }
    void closePost() override { m_log << QStringLiteral("closePost"); }
    // The show and close overrides must keep the visible flag up to date themselves, since no real
    // dialog stands behind them and the minimise tests read the flag after each step.
    void dlgGraphPropertiesShow() override {
        m_log << QStringLiteral("dlgShow");
        m_bGraphPaperPropertiesVisible = true;
    }
    void dlgGraphPropertiesClose() override {
        m_log << QStringLiteral("dlgClose");
        m_bGraphPaperPropertiesVisible = false;
    }
    void dlgGraphPropertiesAxesUpdate(bool visible) override {
        m_log << QStringLiteral("dlgAxes(%1)").arg(visible ? "true" : "false");
    }
    void dlgGraphPropertiesGridUpdate(bool visible) override {
        m_log << QStringLiteral("dlgGrid(%1)").arg(visible ? "true" : "false");
    }
    void wndAboutClose() override { m_log << QStringLiteral("aboutClose"); }
    kw::Sound* soundCopyGet() override { return &m_sound; }
    // Keeps its own QImage, so the test can look at the pixels after the export call has returned.
    void pictureExportRun(const QImage& picture) override {
        m_log << QStringLiteral("export");
        m_exported = picture;
    }

    QStringList m_log;
    PaintCounter* m_canvas = nullptr;
    // The paint count as it stood at the end of the latest draw, before control returned to the
    // caller.
    int m_nPaintsAfterDraw = 0;
    int m_nResized = 0;
    kw::Sound m_sound{QStringLiteral("/nonexistent/copy.wav")};
    QImage m_exported;
};

// The two sides differ, so swapping width and height anywhere would fail the size checks.
constexpr int kCanvasW = 300;
constexpr int kCanvasH = 200;

} // namespace

class TestCQVPWnd : public QObject {
    Q_OBJECT

private slots:
    // The centre lies off the origin with a different value on each axis, so a zoom or scroll that
    // loses the centre or mixes up x and y changes a checked number. The rectangle is updated
    // last, after the centre and pixel size have been set.
    void init() {
        CQVPApp::instance()->m_qvp = std::make_unique<CQVP>(kCanvasW, kCanvasH);
        qvp()->uniCenterSet(CQVRealPoint(3, -4));
        qvp()->uniPixelSizeUpdate(0.5);
        qvp()->uniRectUpdate(CQVIntRect(0, 0, kCanvasW, kCanvasH));
    }
    // Qt Test runs this after each test, so a changed view never reaches the next one. Resetting a
    // paper that the test already removed does no harm.
    void cleanup() { CQVPApp::instance()->m_qvp.reset(); }

    void zoomInOutRestoresView();
    void zoomAnimatesInSixImmediateFrames();
    void scrollTenPercent_data();
    void scrollTenPercent();
    void bestFitAndReset();
    void toggle_data();
    void toggle();
    void copyPutsFramedGraphOnClipboard();
    void copyWithoutPictureDoesNothing();
    void exportHandsOverFramedCanvasPicture();
    void minimiseWithDialogClosedLeavesItClosed();
    void minimiseWithDialogOpenReopensIt_data();
    void minimiseWithDialogOpenReopensIt();
    void closeSequence_data();
    void closeSequence();
    void activationIsTracked();
    void contentSizeExcludesMenuBar();
    void prefsUseDefaults();

private:
    // Looks the paper up on each call because init() replaces it; the result is null after a test
    // has reset it.
    static CQVP* qvp() { return CQVPApp::instance()->m_qvp.get(); }
};

void TestCQVPWnd::zoomInOutRestoresView() {
    LoggingWnd wnd;
    const double size = qvp()->uniPixelSizeGet();
    const CQVRealRect rect = qvp()->uniRectGet();

    wnd.zoomIn();
    // 0.75 to the power 1.2 is about 0.708, so a pixel size of 0.5 becomes about 0.354. The
    // exponent is six times 0.2, which fits the six frames counted in the next test.
    QVERIFY(std::fabs(qvp()->uniPixelSizeGet() / size - std::pow(0.75, 1.2)) < 1e-12);
    QCOMPARE(qvp()->uniCenterGet(), CQVRealPoint(3, -4));

    // Zooming out has to undo zooming in up to rounding: the size ratio returns to 1 and all four
    // edges return to where they were.
    wnd.zoomOut();
    QVERIFY(std::fabs(qvp()->uniPixelSizeGet() / size - 1) < 1e-12);
    const CQVRealRect back = qvp()->uniRectGet();
    QVERIFY(std::fabs(back.m_fLeft - rect.m_fLeft) < 1e-9);
    QVERIFY(std::fabs(back.m_fRight - rect.m_fRight) < 1e-9);
    QVERIFY(std::fabs(back.m_fTop - rect.m_fTop) < 1e-9);
    QVERIFY(std::fabs(back.m_fBottom - rect.m_fBottom) < 1e-9);
}

void TestCQVPWnd::zoomAnimatesInSixImmediateFrames() {
    LoggingWnd wnd;
    wnd.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wnd));
    // Lets paints left over from showing the window finish first. One arriving later would be
    // counted as an animation frame.
    QTest::qWait(20);
    const int paintsBefore = wnd.m_canvas->m_nPaints;
    wnd.m_log.clear();
    wnd.zoomOut();
    QCOMPARE(wnd.m_log, QStringList(6, QStringLiteral("draw(true)")));
    // Each frame is on screen before the next step, without returning to the event loop.
    QCOMPARE(wnd.m_nPaintsAfterDraw, paintsBefore + 6);
}

// dx and dy are fractions of the view's width and height after four scrolls of a tenth each, so 4
// * 0.1 = 0.4. Up raises y, as on graph paper and unlike pixel rows.
void TestCQVPWnd::scrollTenPercent_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::newRow("right") << "right" << 0.4 << 0.0;
    QTest::newRow("left") << "left" << -0.4 << 0.0;
    QTest::newRow("up") << "up" << 0.0 << 0.4;
    QTest::newRow("down") << "down" << 0.0 << -0.4;
}

void TestCQVPWnd::scrollTenPercent() {
    QFETCH(QString, command);
    QFETCH(double, dx);
    QFETCH(double, dy);
    LoggingWnd wnd;
    const CQVRealRect before = qvp()->uniRectGet();
    // Repeating the command shows that each scroll starts from the result of the one before. With
    // a view 150 units wide, four scrolls to the right would move the centre from x = 3 to 3 + 0.4
    // * 150 = 63.
    for (int i = 0; i < 4; ++i) {
        if (command == "right") wnd.scrollRight10();
        if (command == "left") wnd.scrollLeft10();
        if (command == "up") wnd.scrollUp10();
        if (command == "down") wnd.scrollDown10();
    }
    const CQVRealRect after = qvp()->uniRectGet();
    QVERIFY(std::fabs(after.widthGet() - before.widthGet()) < 1e-9);
    QVERIFY(std::fabs(after.heightGet() - before.heightGet()) < 1e-9);
    QVERIFY(std::fabs(qvp()->uniCenterGet().m_fX - (3 + dx * before.widthGet())) < 1e-9);
    QVERIFY(std::fabs(qvp()->uniCenterGet().m_fY - (-4 + dy * before.heightGet())) < 1e-9);
    // A scroll draws a single frame, unlike a zoom with its six.
    QCOMPARE(wnd.m_log, QStringList(4, QStringLiteral("draw(true)")));
}

void TestCQVPWnd::bestFitAndReset() {
    LoggingWnd wnd;
    wnd.bestFit();
    // The fit has to be calculated before the draw, or the frame would still show the old view.
    // reset() does the same and then brings the controls up to date.
    QCOMPARE(wnd.m_log, QStringList({"bestFitCalc", "draw(true)"}));
    wnd.m_log.clear();
    wnd.reset();
    QCOMPARE(wnd.m_log, QStringList({"bestFitCalc", "draw(true)", "ctrlsUpdate"}));
}

void TestCQVPWnd::toggle_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<bool>("dialogOpen");
    QTest::addColumn<QStringList>("log");
    // The log column covers the first toggle only, which goes from visible to hidden; that is why
    // the dialog rows carry "false".
    QTest::newRow("axes, dialog closed") << false << false << QStringList({"draw(true)"});
    QTest::newRow("axes, dialog open") << false << true << QStringList({"dlgAxes(false)", "draw(true)"});
    QTest::newRow("grid, dialog closed") << true << false << QStringList({"draw(true)"});
    QTest::newRow("grid, dialog open") << true << true << QStringList({"dlgGrid(false)", "draw(true)"});
}

void TestCQVPWnd::toggle() {
    QFETCH(bool, grid);
    QFETCH(bool, dialogOpen);
    QFETCH(QStringList, log);
    LoggingWnd wnd;
    // Setting the flag directly, rather than calling the show hook, keeps "dlgShow" out of the
    // compared log.
    wnd.m_bGraphPaperPropertiesVisible = dialogOpen;
    auto visible = [&] { return grid ? qvp()->gridVisibleGet() : qvp()->axesVisibleGet(); };
    QVERIFY(visible());
    grid ? wnd.gridToggle() : wnd.axesToggle();
    QVERIFY(!visible());
    // The log has to be compared here, because the second toggle adds entries of its own.
    QCOMPARE(wnd.m_log, log);
    grid ? wnd.gridToggle() : wnd.axesToggle();
    QVERIFY(visible());
    // Only the toggled setting changes.
    QVERIFY(grid ? qvp()->axesVisibleGet() : qvp()->gridVisibleGet());
}

void TestCQVPWnd::copyPutsFramedGraphOnClipboard() {
    LoggingWnd wnd;
    qvp()->borderVisibleSet(true);
    // Clearing first makes sure that an image found later was put there by this copy.
    QGuiApplication::clipboard()->clear();
    wnd.windowCopy();
    // Two renderings take place: one that is not presented and supplies the framed picture, then
    // one that is presented and leaves the ordinary picture on the paper.
    QCOMPARE(wnd.m_log, QStringList({"draw(false)", "draw(true)"}));
    QCOMPARE(wnd.m_sound.playCountGet(), 1);
    QVERIFY(!qvp()->exportBorderVisibleGet());

    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(kCanvasW, kCanvasH));
    // The export frame is a one-pixel black outline; the picture left behind is not framed so.
    QCOMPARE(copied.pixel(0, 0) & 0xFFFFFF, 0x000000u);
    // The mask drops the alpha byte, since QImage::pixel() returns opaque black as 0xFF000000. The
    // last column is 299 and the last row 199, so an outline drawn one pixel too far out would be
    // missed here and fail.
    QCOMPARE(copied.pixel(kCanvasW - 1, kCanvasH / 2) & 0xFFFFFF, 0x000000u);
    QCOMPARE(copied.pixel(kCanvasW / 2, kCanvasH - 1) & 0xFFFFFF, 0x000000u);
    QVERIFY(qvp()->pictureGet() != copied);
}

void TestCQVPWnd::copyWithoutPictureDoesNothing() {
    // The paper has to go before the window is built, so that the window never sees one. The
    // clipboard text acts as a marker: any write by copy or export would replace it.
    CQVPApp::instance()->m_qvp.reset();
    LoggingWnd wnd;
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    wnd.windowCopy();
    wnd.windowExport();
    QVERIFY(wnd.m_log.isEmpty());
    QCOMPARE(wnd.m_sound.playCountGet(), 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

void TestCQVPWnd::exportHandsOverFramedCanvasPicture() {
    LoggingWnd wnd;
    qvp()->borderVisibleSet(true);
    wnd.windowExport();
    // The export hook runs after the paper has been redrawn without the frame, so the picture
    // handed over must not change with that redraw.
    QCOMPARE(wnd.m_log, QStringList({"draw(false)", "draw(true)", "export"}));
    QCOMPARE(wnd.m_exported.size(), QSize(kCanvasW, kCanvasH));
    for (const QPoint p :
         {QPoint(0, 0), QPoint(kCanvasW - 1, 0), QPoint(0, kCanvasH - 1), QPoint(kCanvasW - 1, kCanvasH - 1),
          QPoint(kCanvasW / 2, 0), QPoint(0, kCanvasH / 2)})
        QCOMPARE(wnd.m_exported.pixel(p) & 0xFFFFFF, 0x000000u);
    QVERIFY(!qvp()->exportBorderVisibleGet());
    QCOMPARE(wnd.m_sound.playCountGet(), 0);
}

void TestCQVPWnd::minimiseWithDialogClosedLeavesItClosed() {
    LoggingWnd wnd;
    wnd.show();
    // QWidget::setWindowState() sends the state change event before it returns, so the effects can
    // be checked on the next line without waiting.
    wnd.setWindowState(Qt::WindowMinimized);
    QVERIFY(!wnd.m_bGraphPaperPropertiesVisiblePreMin);
    wnd.setWindowState(Qt::WindowNoState);
    QVERIFY(!wnd.m_log.contains("dlgShow"));
    QVERIFY(!wnd.m_log.contains("dlgClose"));
    QVERIFY(!wnd.m_bGraphPaperPropertiesVisible);
}

// A minimised window can come back as normal or as maximised, and the dialog must reopen in both
// cases.
void TestCQVPWnd::minimiseWithDialogOpenReopensIt_data() {
    QTest::addColumn<int>("back");
    QTest::newRow("restore") << int(Qt::WindowNoState);
    QTest::newRow("maximise") << int(Qt::WindowMaximized);
}

void TestCQVPWnd::minimiseWithDialogOpenReopensIt() {
    QFETCH(int, back);
    LoggingWnd wnd;
    wnd.show();
    // This turns the first-time flag on. The logging show hook never touches that flag, so finding
    // it off at the end proves that the window cleared it while reopening the dialog.
    wnd.prefsUseDefaults();
    wnd.dlgGraphPropertiesShow();
    wnd.m_log.clear();

    wnd.setWindowState(Qt::WindowMinimized);
    // Minimising closes the dialog but keeps the fact that it was open in the PreMin flag, which
    // is all the later restore has to go by.
    QCOMPARE(wnd.m_log, QStringList({"dlgClose"}));
    QVERIFY(wnd.m_bGraphPaperPropertiesVisiblePreMin);
    QVERIFY(!wnd.m_bGraphPaperPropertiesVisible);

    wnd.setWindowState(Qt::WindowStates(back));
    QCOMPARE(wnd.m_log, QStringList({"dlgClose", "dlgShow"}));
    QVERIFY(wnd.m_bGraphPaperPropertiesVisible);
    QVERIFY(!wnd.m_bGraphPaperPropertiesFirstTime);
    // The remembered state is used up by the restore. If it stayed set, the second round trip
    // below would reopen a dialog that had been closed in the meantime.
    QVERIFY(!wnd.m_bGraphPaperPropertiesVisiblePreMin);
    QVERIFY(wnd.isVisible());

    // A second round trip with the dialog closed in between does not bring it back.
    wnd.dlgGraphPropertiesClose();
    wnd.m_log.clear();
    wnd.setWindowState(Qt::WindowMinimized);
    wnd.setWindowState(Qt::WindowNoState);
    QVERIFY(wnd.m_log.isEmpty());
}

// prefsWrite comes before dlgClose, so the visible flag still tells whether the dialog was open
// when preferences are written. Without graph paper the dialog is not closed even though its flag
// is set.
void TestCQVPWnd::closeSequence_data() {
    QTest::addColumn<bool>("withPaper");
    QTest::addColumn<bool>("dialogOpen");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("dialog open") << true << true
                                 << QStringList({"prefsWrite", "dlgClose", "aboutClose", "closePost"});
    QTest::newRow("dialog closed") << true << false << QStringList({"prefsWrite", "aboutClose", "closePost"});
    QTest::newRow("no graph paper") << false << true
                                    << QStringList({"prefsWrite", "aboutClose", "closePost"});
}

void TestCQVPWnd::closeSequence() {
    QFETCH(bool, withPaper);
    QFETCH(bool, dialogOpen);
    QFETCH(QStringList, log);
    if (!withPaper) CQVPApp::instance()->m_qvp.reset();
    LoggingWnd wnd;
    wnd.wndSizeSet(420, 260);
    wnd.show();
    wnd.m_bGraphPaperPropertiesVisible = dialogOpen;
    wnd.m_log.clear();
    QVERIFY(wnd.close());
    QCOMPARE(wnd.m_log, log);
    // Closing stores the window's state, size and position in members. They can still be read
    // because close() hides the window and the object itself lives until the end of the test.
    QCOMPARE(wnd.m_nWndState, 0);
    QCOMPARE(wnd.m_nWndWidth, 420);
    QCOMPARE(wnd.m_nWndHeight, 260);
    QCOMPARE(wnd.m_nWndLeft, wnd.x());
    QCOMPARE(wnd.m_nWndTop, wnd.y());
}

void TestCQVPWnd::activationIsTracked() {
    LoggingWnd wnd;
    wnd.show();
    wnd.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wnd));
    // Activation comes from the window system at a time of its own choosing, so these checks poll
    // while events are processed instead of testing once.
    QTRY_VERIFY(wnd.m_bWndActive);
    QVERIFY(wnd.m_log.contains("activate"));

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(!wnd.m_bWndActive);
    QCOMPARE(wnd.m_log.last(), QStringLiteral("deactivate"));
}

void TestCQVPWnd::contentSizeExcludesMenuBar() {
    LoggingWnd wnd;
    // The sizes set and read here are those of the content area. With a menu bar 22 pixels high
    // the window would be 322 high, while wndHeightGet() still answers 300.
    wnd.menuBar()->addMenu(QStringLiteral("&File"));
    wnd.wndMinSizeSet(400, 250);
    wnd.wndSizeSet(500, 300);
    QCOMPARE(wnd.wndWidthGet(), 500);
    QCOMPARE(wnd.wndHeightGet(), 300);
    wnd.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wnd));
    QCOMPARE(wnd.contentGet()->size(), QSize(500, 300));
    const int resized = wnd.m_nResized;

    // Resizing goes to the subclass's hook at once and never below the minimum.
    wnd.wndSizeSet(450, 280);
    QCOMPARE(wnd.contentGet()->size(), QSize(450, 280));
    QVERIFY(wnd.m_nResized > resized);
    // resize() addresses the whole window, menu bar included, yet the content stops at 400 by 250.
    // The minimum is thus also measured on the content area.
    wnd.resize(100, 100);
    QCOMPARE(wnd.contentGet()->size(), QSize(400, 250));

    // A larger minimum grows the window at once.
    wnd.wndMinSizeSet(400, 320);
    QCOMPARE(wnd.wndHeightGet(), 320);
}

void TestCQVPWnd::prefsUseDefaults() {
    LoggingWnd wnd;
    // The flag is off in a newly built window, so only prefsUseDefaults() can have switched it on
    // below.
    QVERIFY(!wnd.m_bGraphPaperPropertiesFirstTime);
    wnd.m_bGraphPaperPropertiesVisible = true;
    wnd.prefsUseDefaults();
    QVERIFY(wnd.m_bGraphPaperPropertiesFirstTime);
    QVERIFY(!wnd.m_bGraphPaperPropertiesVisible);
}

// The application object has to exist before any widget is built, and init() reaches the paper
// through it. QTEST_MAIN would create a plain QApplication instead.
int main(int argc, char** argv) {
    CQVPApp app(argc, argv);
    TestCQVPWnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cqvpwnd.moc"
