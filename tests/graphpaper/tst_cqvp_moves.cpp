#include "graphpaper/cqvp.h"

#include <QtTest>

#include <cmath>
#include <memory>
#include <utility>

// Panning: a pass after the view moved (a drag, an arrow key, a scroll-bar step) redraws only
// where its description differs from the last, yet must leave the picture exactly as a graph
// paper that never saw the earlier views draws it, byte for byte, with the caller's curve, its marked point
// and label, the grid, the axes, their numbers and labels, the corner coordinates and the frame all in place.

namespace {

// A move of the view as the main window makes it.
struct Move {
    enum Kind { Drag, Scroll };
    Kind kind;
    double a; // Drag: pixels right; Scroll: fraction right (negative: left)
    double b; // Drag: pixels down; Scroll: fraction down (negative: up)
};

Move drag(int dx, int dy) {
    return {Move::Drag, double(dx), double(dy)};
}
Move scroll(double right, double down) {
    return {Move::Scroll, right, down};
}

// The mouse dragged by (dx, dy) from the canvas centre in one event: the world point grabbed
// comes under the mouse again.
void moveApply(CQVP& qvp, const Move& m) {
    if (m.kind == Move::Scroll) {
        if (m.a > 0) qvp.scrollRight(m.a);
        if (m.a < 0) qvp.scrollLeft(-m.a);
        if (m.b > 0) qvp.scrollDown(m.b);
        if (m.b < 0) qvp.scrollUp(-m.b);
        return;
    }
    const QSize size = qvp.canvasSizeGet();
    const int x = size.width() / 2, y = size.height() / 2;
    const CQVRealPoint start(qvp.mapWndXToUniX(x), qvp.mapWndYToUniY(y));
    const CQVRealPoint p(qvp.mapWndXToUniX(x + int(m.a)), qvp.mapWndYToUniY(y + int(m.b)));
    const CQVRealPoint& c = qvp.uniCenterGet();
    qvp.uniCenterSet(CQVRealPoint(c.m_fX - (p.m_fX - start.m_fX), c.m_fY - (p.m_fY - start.m_fY)));
    qvp.uniRectUpdate(qvp.wndRectGet());
}

// One pass as the main window makes it: a curve of 2 x 2 dots joined column to column, and a
// marked point with its coordinate label.
QImage pass(CQVP& qvp) {
    qvp.drawPre();
    CPlotScene& scene = *qvp.sceneGet();
    const int w = qvp.canvasSizeGet().width(), h = qvp.canvasSizeGet().height();
    const QRgb red = 0xFF0000;
    int last = 0;
    for (int x = 0; x < w; ++x) {
        const double u = qvp.mapWndXToUniX(x);
        const int y = std::clamp(qvp.mapUniYToWndY(40 * std::sin(u / 25) + u / 3), -2, h + 1);
        const int y0 = x > 0 && std::abs(y - last) > 2 ? std::min(y, last) : y;
        const int y1 = x > 0 && std::abs(y - last) > 2 ? std::max(y, last) : y;
        scene.fill(x - 1, y0 - 1, x + 1, y1 + 1, red);
        last = y;
    }
    const CQVRealPoint marked(30, 40 * std::sin(30.0 / 25) + 10);
    const int px = qvp.mapUniXToWndX(marked.m_fX), py = qvp.mapUniYToWndY(marked.m_fY);
    scene.dot(QRect(px - 3, py - 3, 7, 7), red);
    qvp.drawRealPoint(scene, marked, true, false, 4);
    qvp.drawPost();
    return qvp.pictureGet();
}

// A graph paper of the given canvas, centre, scale and grid thickness.
std::unique_ptr<CQVP> paperAt(QSize size, const CQVRealPoint& centre, double pixelSize,
                              int gridThickness = 1) {
    auto qvp = std::make_unique<CQVP>(size.width(), size.height());
    qvp->gridThicknessSet(gridThickness);
    qvp->uniCenterSet(centre);
    qvp->uniPixelSizeUpdate(pixelSize);
    qvp->uniRectUpdate(CQVIntRect(0, 0, size.width(), size.height()));
    return qvp;
}

// Where two pictures first differ, for the failure message.
QString differenceGet(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return QString();
}

// The first pixel that differs between two pictures outside a region.
QString differenceOutside(const QImage& a, const QImage& b, const QRegion& region) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !region.contains(QPoint(x, y)))
                return QStringLiteral("(%1, %2) changed unreported").arg(x).arg(y);
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(CQVRealPoint)

class TestCqvpMoves : public QObject {
    Q_OBJECT
private slots:
    void movedViewsMatchFullPasses_data();
    void movedViewsMatchFullPasses();
    void aSettingChangedWithAMoveRedrawsAll();
};

void TestCqvpMoves::movedViewsMatchFullPasses_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<CQVRealPoint>("centre");
    QTest::addColumn<double>("pixelSize");
    QTest::addColumn<QList<Move>>("moves");
    QTest::addColumn<int>("gridThickness");
    const QSize small(400, 300), fullHd(1920, 1080);
    const CQVRealPoint origin(0, 0);
    // Every row starts from a full pass and then moves step by step.
    QTest::newRow("1 px each way") << small << origin << 0.5
                                   << QList<Move>{drag(1, 0), drag(-1, 0), drag(0, 1), drag(0, -1),
                                                  drag(1, 1)}
                                   << 1;
    QTest::newRow("1 % each way, full HD") << fullHd << origin << 0.2
                                           << QList<Move>{scroll(0.01, 0), scroll(-0.01, 0), scroll(0, 0.01),
                                                          scroll(0, -0.01), scroll(0.01, 0.01)}
                                           << 1;
    QTest::newRow("10 % each way") << small << origin << 0.5
                                   << QList<Move>{scroll(0.1, 0), scroll(0.1, 0), scroll(0, -0.1),
                                                  scroll(0, 0.1), scroll(-0.1, 0)}
                                   << 1;
    QTest::newRow("50 % each way") << small << origin << 0.5
                                   << QList<Move>{scroll(0.5, 0), scroll(0, 0.5), scroll(-0.5, 0),
                                                  scroll(0, -0.5)}
                                   << 1;
    QTest::newRow("drags of a few pixels, full HD")
        << fullHd << CQVRealPoint(3, -2) << 0.2
        << QList<Move>{drag(3, 2), drag(-3, -2), drag(7, 0), drag(0, -5), drag(-13, 11)} << 1;
    // A window large enough that its rows showing the paper alone are filled, not copied.
    QTest::newRow("drags and a scroll, 4K") << QSize(3840, 2160) << CQVRealPoint(3, -2) << 0.2
                                            << QList<Move>{drag(3, 2), drag(-13, 11), scroll(0.01, 0)} << 1;
    // The vertical axis starts near the left edge and is dragged across the canvas and out of
    // it on the right; the horizontal axis likewise downwards.
    QTest::newRow("a drag across the origin")
        << small << CQVRealPoint(90, 0) << 0.5
        << QList<Move>{drag(60, 0), drag(60, 0),  drag(60, 0),  drag(60, 0),
                       drag(60, 0), drag(0, 100), drag(0, 100), drag(-150, -150)}
        << 1;
    // No axis in view: the corner coordinates, which change with every move; then the vertical
    // axis and its numbers come into view and go again.
    QTest::newRow("an axis comes into view and goes")
        << small << CQVRealPoint(-110, 120) << 0.5
        << QList<Move>{drag(3, 0),   scroll(0.01, 0), drag(5, 0), scroll(0.1, 0),
                       drag(-20, 0), scroll(-0.1, 0), drag(0, 40)}
        << 1;
    // The horizontal axis just below the canvas, its numbers out of view: moving up brings the
    // numbers in row by row, and out again.
    QTest::newRow("axis numbers come into view and go")
        << small << CQVRealPoint(0, 80) << 0.5
        << QList<Move>{drag(0, -3),      drag(0, -3), scroll(0, 0.01), drag(0, -5),
                       scroll(0, -0.01), drag(0, 9),  drag(0, 2)}
        << 1;
    // Far from the origin the world coordinates are large and their sums inexact.
    QTest::newRow("far from the origin")
        << small << CQVRealPoint(1e9 + 0.3, -2e8) << 0.5
        << QList<Move>{drag(1, 0), scroll(0.01, 0), scroll(0, 0.01), drag(-4, 3)} << 1;
    // Thick grid lines: the vertical axis crosses them, and the ticks cover only its middle rows.
    QTest::newRow("thick grid lines")
        << small << CQVRealPoint(2, 1) << 0.5
        << QList<Move>{drag(2, 0), scroll(0.01, 0), drag(0, 3), scroll(0, -0.1)} << 3;
    // Zoomed far in: the grid step is divided until lines are in view.
    QTest::newRow("zoomed in far") << small << CQVRealPoint(0.001, 0.002) << 1e-5
                                   << QList<Move>{drag(2, 0), scroll(0.01, 0), drag(0, 2), scroll(0, 0.1)}
                                   << 1;
}

void TestCqvpMoves::movedViewsMatchFullPasses() {
    QFETCH(QSize, size);
    QFETCH(CQVRealPoint, centre);
    QFETCH(double, pixelSize);
    QFETCH(QList<Move>, moves);
    QFETCH(int, gridThickness);
    auto qvp = paperAt(size, centre, pixelSize, gridThickness);
    QImage before = pass(*qvp);
    CPlotScene sceneBefore = std::as_const(*qvp).sceneGet();
    int step = 0;
    for (const Move& m : moves) {
        ++step;
        moveApply(*qvp, m);
        const QImage moved = pass(*qvp);
        // The same view drawn by a graph paper that has drawn nothing before.
        auto fresh = paperAt(size, qvp->uniCenterGet(), pixelSize, gridThickness);
        const QImage full = pass(*fresh);
        QVERIFY2(moved == full,
                 qPrintable(QStringLiteral("step %1: %2").arg(step).arg(differenceGet(moved, full))));
        QCOMPARE(qvp->axisNumbersGet(CQVP::Axis::Horizontal), fresh->axisNumbersGet(CQVP::Axis::Horizontal));
        QCOMPARE(qvp->axisNumbersGet(CQVP::Axis::Vertical), fresh->axisNumbersGet(CQVP::Axis::Vertical));
        // The canvas repaints where the description changed: every pixel that differs from the
        // last picture lies there.
        const CPlotScene& sceneMoved = std::as_const(*qvp).sceneGet();
        const QString unreported =
            differenceOutside(before, moved, sceneMoved.changedRegionFrom(sceneBefore));
        QVERIFY2(unreported.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(unreported)));
        before = moved;
        sceneBefore = sceneMoved;
        // A pass over the unchanged view after the move still equals a full one.
        const QImage again = pass(*qvp);
        QVERIFY2(again == full,
                 qPrintable(QStringLiteral("step %1, again: %2").arg(step).arg(differenceGet(again, full))));
    }
}

// A move together with a setting's change (the labels' font, the grid colour) draws the new
// settings everywhere.
void TestCqvpMoves::aSettingChangedWithAMoveRedrawsAll() {
    const QSize size(400, 300);
    auto qvp = paperAt(size, CQVRealPoint(0, 0), 0.5);
    pass(*qvp);
    moveApply(*qvp, drag(4, 0));
    qvp->gridColorSet(0xC0C0C0);
    CQVFont font = qvp->axesValuesFontGet();
    font.m_nSize = 14;
    qvp->axesValuesFontSet(font);
    const QImage moved = pass(*qvp);
    auto fresh = paperAt(size, qvp->uniCenterGet(), 0.5);
    fresh->gridColorSet(0xC0C0C0);
    fresh->axesValuesFontSet(font);
    const QImage full = pass(*fresh);
    QVERIFY2(moved == full, qPrintable(differenceGet(moved, full)));
}

QTEST_MAIN(TestCqvpMoves)
#include "tst_cqvp_moves.moc"
