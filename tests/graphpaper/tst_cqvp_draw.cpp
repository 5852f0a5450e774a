#include "graphpaper/cqvp.h"
#include "graphpaper/plotpainter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

// The graph paper's picture: grid, axes, ticks, numbers, corner coordinates and frame, checked
// pixel by pixel on a 400 x 300 canvas.

namespace {

constexpr QRgb kBackground = kQVPDefaults.background;
constexpr QRgb kGrid = kQVPDefaults.grid;
constexpr QRgb kAxes = kQVPDefaults.axes;
constexpr int kW = 400;
constexpr int kH = 300;

// At 0.5 world units per pixel centred on the origin the world is x -100 ... 100, y -75 ... 75.
std::unique_ptr<CQVP> paper(CQVRealPoint centre = {0, 0}, double pixelSize = 0.5) {
    auto qvp = std::make_unique<CQVP>(kW, kH);
    qvp->uniCenterSet(centre);
    qvp->uniPixelSizeUpdate(pixelSize);
    qvp->uniRectUpdate(CQVIntRect(0, 0, kW, kH));
    return qvp;
}

QImage render(CQVP& qvp) {
    qvp.drawPre();
    qvp.drawPost();
    return qvp.pictureGet();
}

QRgb at(const QImage& img, int x, int y) {
    return img.pixel(x, y) & 0xFFFFFF;
}

// Text is black and antialiased: ink is any pixel that is not one of the paper's colours.
bool isInk(QRgb c) {
    return c != kBackground && c != kGrid && c != kAxes;
}

bool inkIn(const QImage& img, const QRect& r) {
    const QRect clipped = r & img.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (isInk(at(img, x, y))) return true;
    return false;
}

// Length of the run of colour c through (x, y), vertically or horizontally.
int runThrough(const QImage& img, int x, int y, bool vertical, QRgb c) {
    if (at(img, x, y) != c) return 0;
    const int dx = vertical ? 0 : 1, dy = vertical ? 1 : 0;
    int n = 1;
    for (int k = 1; img.valid(x - k * dx, y - k * dy) && at(img, x - k * dx, y - k * dy) == c; ++k)
        ++n;
    for (int k = 1; img.valid(x + k * dx, y + k * dy) && at(img, x + k * dx, y + k * dy) == c; ++k)
        ++n;
    return n;
}

QRgb paletteColor(QPalette::ColorRole role) {
    return QGuiApplication::palette().color(QPalette::Active, role).rgb() & 0xFFFFFF;
}

// Columns of the ink runs in a band of rows: each as (first, last).
QList<QPair<int, int>> inkRuns(const QImage& img, int top, int bottom, int left, int right) {
    QList<QPair<int, int>> runs;
    for (int x = left; x <= right; ++x) {
        bool ink = false;
        for (int y = top; y <= bottom && !ink; ++y)
            ink = isInk(at(img, x, y));
        if (!ink) continue;
        if (!runs.isEmpty() && runs.last().second >= x - 3) // glyphs of one number touch or nearly
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

// Every how many vertical grid lines an x number is drawn, read from the tick lengths of the
// 400 x 300 paper at its default zoom (7 pixels for a major tick); 7 when no tick within six
// lines of the origin is major.
int majorRepeat(const QImage& img, const CQVP& qvp) {
    for (int i = 1; i <= 6; ++i)
        if (runThrough(img, qvp.mapUniXToWndX(15.0 * i), qvp.mapUniYToWndY(0), true, kAxes) == 7) return i;
    return 7;
}

} // namespace

Q_DECLARE_METATYPE(CQVRealPoint)

class TestCqvpDraw : public QObject {
    Q_OBJECT
private slots:
    void gridAndAxes();
    void ticks_data();
    void ticks();
    void numbersAtMajorTicks();
    void axisLabels();
    void scrolledViewShowsCornerCoordinates_data();
    void scrolledViewShowsCornerCoordinates();
    void leftEdgeExactlyZeroCountsAsAxisInView();
    void gridStep_data();
    void gridStep();
    void frame_data();
    void frame();
    void callerDrawsBetweenThePasses();
    void changesOnlyPassesMatchFullPasses();
    void numberSpacingFollowsSettings_data();
    void numberSpacingFollowsSettings();
    void linesStayWithinAnOffsetCanvas();
    void farFromTheOriginTheGridStays();
    void extremeViewsDrawSafely_data();
    void extremeViewsDrawSafely();
    void neighbouringNumbersDiffer_data();
    void neighbouringNumbersDiffer();
    void aScaleStaysInView_data();
    void aScaleStaysInView();
};

// Step 15 at 0.5 units per pixel: vertical lines at -90 ... 90, horizontal ones at -75 ... 75
// (the two outermost fall just outside the canvas), the axes crossing at pixel (200, 150).
void TestCqvpDraw::gridAndAxes() {
    auto qvp = paper();
    const QImage img = render(*qvp);
    QCOMPARE(qvp->mapUniXToWndX(0), 200);
    QCOMPARE(qvp->mapUniYToWndY(0), 150);
    QCOMPARE(at(img, 200, 150), kAxes);

    // A row half-way between two horizontal lines, clear of ticks and numbers.
    const int row = qvp->mapUniYToWndY(22.5);
    QList<int> expectedColumns;
    for (int i = -6; i <= 6; ++i)
        if (i != 0) expectedColumns.append(qvp->mapUniXToWndX(15.0 * i));
    QCOMPARE(expectedColumns.first(), 20);
    QCOMPARE(expectedColumns.last(), 379);
    for (int x = 1; x < kW - 1; ++x) {
        const QRgb expected = x == 200 ? kAxes : expectedColumns.contains(x) ? kGrid : kBackground;
        QVERIFY2(at(img, x, row) == expected, qPrintable(QStringLiteral("column %1").arg(x)));
    }

    // A column half-way between two vertical lines, right of the numbers on the vertical axis.
    const int column = qvp->mapUniXToWndX(52.5);
    for (int j = -5; j <= 5; ++j) {
        const int y = qvp->mapUniYToWndY(15.0 * j);
        if (j == -5 || j == 5) {
            QVERIFY(y < 0 || y >= kH);
            continue;
        }
        QCOMPARE(at(img, column, y), j == 0 ? kAxes : kGrid);
        if (j > 0) QCOMPARE(at(img, column, qvp->mapUniYToWndY(15.0 * j - 7.5)), kBackground);
    }
    for (int y = 1; y < qvp->mapUniYToWndY(60); ++y)
        QCOMPARE(at(img, column, y), kBackground);

    // The axes run across the whole canvas inside the frame.
    for (int y : {1, 45, 250, kH - 2})
        QCOMPARE(at(img, 200, y), kAxes);
    for (int x : {1, 100, 300, kW - 2})
        QCOMPARE(at(img, x, 150), kAxes);
}

void TestCqvpDraw::ticks_data() {
    QTest::addColumn<int>("thickness");
    QTest::addColumn<bool>("showValues");
    QTest::addColumn<int>("minorLength");
    QTest::addColumn<int>("majorLength");
    QTest::newRow("thickness 1, no values") << 1 << false << 3 << 3;
    QTest::newRow("thickness 2, no values") << 2 << false << 6 << 6;
    QTest::newRow("thickness 3, no values") << 3 << false << 9 << 9;
    QTest::newRow("thickness 1, values") << 1 << true << 3 << 7;
    QTest::newRow("thickness 2, values") << 2 << true << 6 << 10;
    QTest::newRow("thickness 3, values") << 3 << true << 9 << 13;
}

// With the axis labels off no number is drawn, yet with values on the major ticks still reach
// 2 pixels further on each side. Ticks are as wide as the axis and 1.5 thicknesses long on each
// side of it.
void TestCqvpDraw::ticks() {
    QFETCH(int, thickness);
    QFETCH(bool, showValues);
    QFETCH(int, minorLength);
    QFETCH(int, majorLength);
    auto qvp = paper();
    qvp->axesThicknessSet(thickness);
    qvp->axesShowLabelsSet(false);
    qvp->axesShowValuesSet(showValues);
    const QImage img = render(*qvp);
    QVERIFY(!inkIn(img, img.rect().adjusted(1, 1, -1, -1)));

    const int ax = qvp->mapUniXToWndX(0), ay = qvp->mapUniYToWndY(0);
    QList<int> majors;
    for (int i = -6; i <= 6; ++i) {
        if (i == 0) continue;
        // A mark across the horizontal axis, and one across the vertical axis.
        const int x = qvp->mapUniXToWndX(15.0 * i);
        const int lengthX = runThrough(img, x, ay, true, kAxes);
        QVERIFY2(lengthX == minorLength || lengthX == majorLength, qPrintable(QString::number(lengthX)));
        if (i >= -4 && i <= 4) {
            const int y = qvp->mapUniYToWndY(15.0 * i);
            const int lengthY = runThrough(img, ax, y, false, kAxes);
            QVERIFY2(lengthY == minorLength || lengthY == majorLength, qPrintable(QString::number(lengthY)));
        }
        if (lengthX == majorLength && majorLength != minorLength) majors.append(i);
        // Width: the mark's end beyond the axis is as wide as the axis.
        const int end = ay - (3 * thickness) / 2 - (lengthX == minorLength ? 0 : 2);
        QCOMPARE(runThrough(img, x, end, false, kAxes), thickness);
    }
    if (!showValues) {
        QVERIFY(majors.isEmpty());
        return;
    }
    // The major indices are the multiples of one repeat, on both sides of the origin.
    QVERIFY(!majors.isEmpty());
    const int repeat = *std::min_element(majors.begin(), majors.end(),
                                         [](int a, int b) { return std::abs(a) < std::abs(b); });
    for (int i = -6; i <= 6; ++i)
        if (i != 0) QCOMPARE(majors.contains(i), i % repeat == 0);
}

// Every major tick carries a number centred under it (x) or ending left of it (y), and
// neighbouring numbers keep clear of each other.
void TestCqvpDraw::numbersAtMajorTicks() {
    auto qvp = paper();
    const QImage img = render(*qvp);
    const int ax = qvp->mapUniXToWndX(0), ay = qvp->mapUniYToWndY(0);

    QList<int> majorColumns;
    for (int i = -6; i <= 6; ++i) {
        const int x = qvp->mapUniXToWndX(15.0 * i);
        if (i != 0 && runThrough(img, x, ay, true, kAxes) == 7) majorColumns.append(x);
    }
    QVERIFY(majorColumns.size() >= 2);
    // The numbers hang from 5 pixels below the axis; nothing else is drawn in that band. Each is
    // centred on a major tick; one the canvas edge would cut is left out, so the outermost
    // ticks may have none.
    const QList<QPair<int, int>> runs = inkRuns(img, ay + 5, ay + 20, 1, kW - 2);
    QVERIFY(runs.size() >= majorColumns.size() - 2 && runs.size() <= majorColumns.size());
    for (int k = 0; k < runs.size(); ++k) {
        const double centre = (runs[k].first + runs[k].second) / 2.0;
        QVERIFY2(runs[k].first > 1 && runs[k].second < kW - 2, "a number cut by the edge");
        const bool onTick = std::any_of(majorColumns.begin(), majorColumns.end(),
                                        [&](int x) { return std::abs(centre - x) <= 3; });
        QVERIFY2(onTick, qPrintable(QString::number(centre)));
        if (k > 0) QVERIFY2(runs[k].first - runs[k - 1].second >= 28, "numbers keep 32 pixels apart");
    }

    // Numbers on the vertical axis end 5 pixels left of it, centred on their grid line.
    for (int j = -4; j <= 4; ++j) {
        const int y = qvp->mapUniYToWndY(15.0 * j);
        if (j == 0 || runThrough(img, ax, y, false, kAxes) != 7) continue;
        const QList<QPair<int, int>> row = inkRuns(img, y - 3, y + 3, 1, ax - 1);
        QVERIFY(!row.isEmpty());
        QVERIFY2(row.last().second >= ax - 10 && row.last().second <= ax - 5,
                 qPrintable(QString::number(row.last().second)));
        QVERIFY(!inkIn(img, QRect(1, y + 15, ax - 2, 1)));
    }
}

// The horizontal label ends 4 pixels left of the canvas edge just above the axis; the vertical
// one starts just right of the axis at the top.
void TestCqvpDraw::axisLabels() {
    auto qvp = paper();
    qvp->axesLabelHorizontalSet(QStringLiteral("time"));
    qvp->axesLabelVerticalSet(QStringLiteral("speed"));
    qvp->gridVisibleSet(false);
    const QImage img = render(*qvp);
    const QList<QPair<int, int>> hor = inkRuns(img, 130, 145, 300, kW - 2);
    QVERIFY(!hor.isEmpty());
    QVERIFY2(hor.last().second >= kW - 7 && hor.last().second <= kW - 5,
             qPrintable(QString::number(hor.last().second)));
    QVERIFY(!inkIn(img, QRect(300, 146, 100, 4)));
    const QList<QPair<int, int>> ver = inkRuns(img, 1, 25, 201, 300);
    QVERIFY(!ver.isEmpty());
    QVERIFY2(ver.first().first >= 204 && ver.first().first <= 206,
             qPrintable(QString::number(ver.first().first)));
}

void TestCqvpDraw::scrolledViewShowsCornerCoordinates_data() {
    QTest::addColumn<bool>("focus");
    QTest::newRow("canvas without focus") << false;
    QTest::newRow("canvas with focus: corners inset by 2") << true;
}

// Scrolled to x 50 ... 250, y 10 ... 160 neither axis is in view: instead of axis numbers the
// world coordinates of the top-left and bottom-right corners appear inside the canvas.
void TestCqvpDraw::scrolledViewShowsCornerCoordinates() {
    QFETCH(bool, focus);
    auto qvp = paper(CQVRealPoint(150, 85));
    QCOMPARE(qvp->uniRectGet(), CQVRealRect(50, 10, 250, 160));
    qvp->canvasHasFocusSet(focus);
    qvp->gridVisibleSet(false);
    qvp->borderVisibleSet(false);
    const QImage img = render(*qvp);

    // The expected picture: the two labels drawn as the point labels place them.
    QImage expected(kW, kH, QImage::Format_RGB32);
    expected.fill(kBackground);
    {
        QPainter g(&expected);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        g.setFont(font);
        g.setPen(Qt::black);
        const QFontMetrics fm = g.fontMetrics();
        const int inset = focus ? 2 : 0;
        struct Corner {
            int px, py;
            bool right, above;
            int offset;
        };
        for (const Corner& c :
             {Corner{inset, inset, true, false, 8}, Corner{kW - inset, kH - inset, false, true, 6}}) {
            const CQVRealPoint p(qvp->mapWndXToUniX(c.px), qvp->mapWndYToUniY(c.py));
            QString tx, rx, ty, ry;
            CQVP::realDisplayGet(p.m_fX, 2, tx, rx);
            CQVP::realDisplayGet(p.m_fY, 2, ty, ry);
            const QStringList pieces{"(" + tx, rx, ", " + ty, ry, ")"};
            int total = 0;
            for (const QString& s : pieces)
                total += fm.horizontalAdvance(s);
            const int px = qvp->mapUniXToWndX(p.m_fX), py = qvp->mapUniYToWndY(p.m_fY);
            int x = c.right ? px + c.offset : px - total - c.offset;
            const int base = py + (c.above ? -c.offset : int(fm.height() * 0.5 + c.offset));
            for (int k = 0; k < pieces.size(); ++k) {
                g.drawText(QPoint(x, k % 2 ? base - 4 : base), pieces[k]);
                x += fm.horizontalAdvance(pieces[k]);
            }
        }
    }
    QCOMPARE(img, expected);
    // The texts themselves: (5.0x10, 1.6x10^2) at the top left, (2.5x10^2, 9.5) at the bottom right.
    if (!focus) {
        QString t, r;
        CQVP::realDisplayGet(qvp->mapWndYToUniY(0), 2, t, r);
        QCOMPARE(t + "^" + r, QStringLiteral("1.6x10^2"));
        CQVP::realDisplayGet(qvp->mapWndXToUniX(kW), 2, t, r);
        QCOMPARE(t + "^" + r, QStringLiteral("2.5x10^2"));
    }
}

// A world rectangle whose left edge is exactly 0 has the vertical axis on its edge: the axis
// branch is taken (axis, labels) and no corner coordinates are drawn. A hair further right,
// no axis is in view any more and the corners appear.
void TestCqvpDraw::leftEdgeExactlyZeroCountsAsAxisInView() {
    auto qvp = paper(CQVRealPoint(100, 100));
    QCOMPARE(qvp->uniRectGet().m_fLeft, 0.0);
    qvp->borderVisibleSet(false);
    const QRect bottomRight(250, 270, 149, 29);
    QImage img = render(*qvp);
    QCOMPARE(at(img, 0, 100), kAxes);
    QVERIFY2(inkIn(img, QRect(3, 1, 15, 25)), "the vertical axis label");
    QVERIFY(!inkIn(img, bottomRight));

    qvp->uniCenterSet(CQVRealPoint(100.001, 100));
    qvp->uniRectUpdate(CQVIntRect(0, 0, kW, kH));
    img = render(*qvp);
    QVERIFY(inkIn(img, bottomRight));
}

void TestCqvpDraw::gridStep_data() {
    QTest::addColumn<double>("pixelSize");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<double>("step");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("spacing kept: 30 pixels") << 0.5 << 15.0 << 1 << 15.0;
    QTest::newRow("rounds to 1 pixel: 2 pixels") << 20.0 << 15.0 << 1 << 40.0;
    QTest::newRow("5 pixels at thickness 3: 6 pixels") << 0.5 << 2.5 << 3 << 3.0;
    QTest::newRow("6 pixels at thickness 3: kept") << 0.5 << 3.0 << 3 << 3.0;
    QTest::newRow("5.5 pixels round to 6: kept") << 0.5 << 2.75 << 3 << 2.75;
    QTest::newRow("spacing 0: minimum") << 0.5 << 0.0 << 1 << 1.0;
    QTest::newRow("negative spacing: minimum") << 0.5 << -15.0 << 2 << 2.0;
    QTest::newRow("NaN spacing: minimum") << 0.5 << nan << 1 << 1.0;
    QTest::newRow("thickness 0 counts as 1") << 0.5 << 0.0 << 0 << 1.0;
    QTest::newRow("spacing 1e308: only the line at 0") << 0.5 << 1e308 << 1 << 1e308;
}

// The grid keeps its spacing until lines would come closer than twice their thickness; from
// then on they stay that many pixels apart.
void TestCqvpDraw::gridStep() {
    QFETCH(double, pixelSize);
    QFETCH(double, spacing);
    QFETCH(int, thickness);
    QFETCH(double, step);
    auto qvp = paper(CQVRealPoint(0, 0), pixelSize);
    qvp->gridSpacingSet(spacing);
    qvp->gridThicknessSet(thickness);
    qvp->axesVisibleSet(false);
    qvp->borderVisibleSet(false);
    const QImage img = render(*qvp);
    const int t = std::max(thickness, 0);

    // A row that no horizontal line covers: the one with the most paper showing.
    int row = 0, best = -1;
    for (int y = 0; y < kH; ++y) {
        int n = 0;
        for (int x = 0; x < kW; ++x)
            n += at(img, x, y) == kBackground;
        if (n > best) best = n, row = y;
    }
    const CQVRealRect& world = qvp->uniRectGet();
    int lines = 0;
    for (double i = std::ceil(world.m_fLeft / step); i * step <= world.m_fRight; ++i, ++lines) {
        const int x = qvp->mapUniXToWndX(i * step);
        for (int k = 0; k < t; ++k)
            if (img.valid(x - t / 2 + k, row)) QCOMPARE(at(img, x - t / 2 + k, row), kGrid);
    }
    // Lines that do not overlap cover t columns each; nothing else is grid.
    int gridColumns = 0;
    for (int x = 0; x < kW; ++x)
        gridColumns += at(img, x, row) == kGrid;
    QVERIFY2(std::abs(gridColumns - lines * t) <= lines * t / 20 + 1,
             qPrintable(QStringLiteral("%1 grid columns for %2 lines").arg(gridColumns).arg(lines)));
}

void TestCqvpDraw::frame_data() {
    QTest::addColumn<bool>("border");
    QTest::addColumn<bool>("exportBorder");
    QTest::newRow("bevel") << true << false;
    QTest::newRow("export frame replaces the bevel") << true << true;
    QTest::newRow("export frame without border") << false << true;
    QTest::newRow("no frame") << false << false;
}

// The bevel is sunken: dark top and left edges, light bottom and right edges, in the system's
// colours. The export frame is a one-pixel black outline on the outermost pixels.
void TestCqvpDraw::frame() {
    QFETCH(bool, border);
    QFETCH(bool, exportBorder);
    auto qvp = paper();
    qvp->borderVisibleSet(border);
    qvp->exportBorderVisibleSet(exportBorder);
    qvp->axesVisibleSet(false);
    qvp->gridVisibleSet(false);
    const QImage img = render(*qvp);
    QRgb top, left, bottom, right;
    if (exportBorder) {
        top = left = bottom = right = 0x000000;
    } else if (border) {
        top = left = paletteColor(QPalette::Dark);
        bottom = right = paletteColor(QPalette::Light);
        QVERIFY(qGray(top) < qGray(bottom));
    } else {
        top = left = bottom = right = kBackground;
    }
    for (int x = 0; x < kW; ++x)
        QCOMPARE(at(img, x, 0), top);
    for (int y = 0; y < kH; ++y)
        QCOMPARE(at(img, 0, y), left);
    for (int x = 1; x < kW; ++x)
        QCOMPARE(at(img, x, kH - 1), bottom);
    for (int y = 1; y < kH; ++y)
        QCOMPARE(at(img, kW - 1, y), right);
    QCOMPARE(at(img, 1, 1), kBackground);
    QCOMPARE(at(img, kW - 2, kH - 2), kBackground);
}

// The caller's curve goes between the passes: above grid and axes, below labels and frame. The
// next pass starts from a fresh background.
void TestCqvpDraw::callerDrawsBetweenThePasses() {
    auto qvp = paper();
    qvp->drawPre();
    CPlotScene* scene = qvp->sceneGet();
    QVERIFY(scene);
    scene->fill(0, 0, kW, kH, 0xFF0000);
    qvp->drawPost();
    QImage img = qvp->pictureGet();
    QCOMPARE(at(img, 200, 100), QRgb(0xFF0000));             // the vertical axis is covered
    QCOMPARE(at(img, 0, 100), paletteColor(QPalette::Dark)); // the frame is not
    QVERIFY(inkIn(img, QRect(300, 125, 99, 24)));            // nor the "x" label

    img = render(*qvp);
    QCOMPARE(at(img, 200, 100), kAxes);
    QCOMPARE(at(img, 100, 100), kBackground);
}

// A canvas repaints only the tiles where the old and the new description differ: over passes of
// the same view, after a changed setting and after a move, what it then shows is exactly the
// picture of the new pass.
void TestCqvpDraw::changesOnlyPassesMatchFullPasses() {
    auto qvp = paper();
    const QRegion whole(0, 0, kW, kH);
    // A block and a point label: the block crosses the "x" axis label and the numbers below the
    // axis, so the labels must stay on top of it wherever it moves.
    const auto pass = [&](int x, int y) {
        qvp->drawPre();
        CPlotScene* scene = qvp->sceneGet();
        scene->fill(x, y, x + 40, y + 30, 0xFF0000);
        qvp->drawRealPoint(*scene, CQVRealPoint(qvp->mapWndXToUniX(x), qvp->mapWndYToUniY(y)), true, true, 4);
        qvp->drawPost();
    };
    pass(300, 120);
    QImage shown = qvp->pictureGet();
    CPlotScene before = std::as_const(*qvp).sceneGet();
    // Repaints shown where the pass changed the description, as the canvas does; the region.
    const auto repaint = [&]() {
        const CPlotScene& after = std::as_const(*qvp).sceneGet();
        const QRegion changed = after.changedRegionFrom(before);
        {
            QPainter g(&shown);
            g.setClipRegion(changed);
            plotSceneDraw(after, g, changed);
        }
        before = after;
        return changed;
    };
    struct Step {
        int x, y;
    };
    for (const Step& s : {Step{320, 140}, Step{40, 10}, Step{-20, 280}, Step{390, 140}, Step{190, 145}}) {
        pass(s.x, s.y);
        const QRegion changed = repaint();
        QVERIFY(!changed.isEmpty() && changed != whole);
        QVERIFY(whole.contains(changed.boundingRect()));
        QCOMPARE(shown, qvp->pictureGet());
    }
    // The same pass again changes nothing.
    pass(190, 145);
    QVERIFY(repaint().isEmpty());
    // A changed setting repaints where it shows.
    qvp->gridColorSet(0xC0C0C0);
    pass(100, 100);
    QVERIFY(!repaint().isEmpty());
    QCOMPARE(shown, qvp->pictureGet());
    // A move changes all of the paper.
    qvp->scrollRight(0.013);
    pass(100, 100);
    QVERIFY(!repaint().isEmpty());
    QCOMPARE(shown, qvp->pictureGet());
}

void TestCqvpDraw::numberSpacingFollowsSettings_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("more digits") << 8 << 10;
    QTest::newRow("larger font") << 2 << 20;
}

// Wider numbers need more grid steps between them, also when the view itself is unchanged
// since the last pass.
void TestCqvpDraw::numberSpacingFollowsSettings() {
    QFETCH(int, digits);
    QFETCH(int, fontSize);
    auto qvp = paper();
    const int before = majorRepeat(render(*qvp), *qvp);
    QVERIFY(before < 7);
    qvp->axesValuesDigitsSet(digits);
    CQVFont font = qvp->axesValuesFontGet();
    font.m_nSize = fontSize;
    qvp->axesValuesFontSet(font);
    QVERIFY(majorRepeat(render(*qvp), *qvp) > before);
    qvp->prefsUseDefaults();
    QCOMPARE(majorRepeat(render(*qvp), *qvp), before);
}

// A canvas rectangle that does not start at the picture's top row: the vertical lines and the
// vertical axis run from the canvas top only.
void TestCqvpDraw::linesStayWithinAnOffsetCanvas() {
    auto qvp = paper();
    qvp->uniRectUpdate(CQVIntRect(0, 10, kW, kH + 10));
    qvp->borderVisibleSet(false);
    const QImage img = render(*qvp);
    const int x = qvp->mapUniXToWndX(15);
    QCOMPARE(at(img, x, 5), kBackground);
    QCOMPARE(at(img, x, 12), kGrid);
    QCOMPARE(at(img, qvp->mapUniXToWndX(0), 5), kBackground);
    QCOMPARE(at(img, qvp->mapUniXToWndX(0), 12), kAxes);
}

// Far from the origin the grid indices outgrow int32 (here about 6.7e10), yet the lines are
// still drawn 30 pixels apart.
void TestCqvpDraw::farFromTheOriginTheGridStays() {
    auto qvp = paper(CQVRealPoint(1e12, 1e12));
    const QImage img = render(*qvp);
    const int row = qvp->mapUniYToWndY(1e12 + 7.5);
    const double first = std::ceil(qvp->uniRectGet().m_fLeft / 15) * 15;
    for (double x = first; x <= qvp->uniRectGet().m_fRight; x += 15) {
        const int col = qvp->mapUniXToWndX(x);
        if (col > 0 && col < kW - 1) QCOMPARE(at(img, col, row), kGrid);
        if (col + 15 < kW - 1) QCOMPARE(at(img, col + 15, row), kBackground);
    }
}

void TestCqvpDraw::extremeViewsDrawSafely_data() {
    QTest::addColumn<CQVRealPoint>("centre");
    QTest::addColumn<double>("pixelSize");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("gridThickness");
    QTest::addColumn<int>("axesThickness");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("fontSize");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int big = std::numeric_limits<int>::max();
    const CQVRealPoint o(0, 0);
    QTest::newRow("centre 1e300, smallest pixel")
        << CQVRealPoint(1e300, 1e300) << 1e-300 << 15.0 << 1 << 1 << 2 << 10;
    QTest::newRow("centre 1e300, largest pixel")
        << CQVRealPoint(1e300, -1e300) << 99999.99 << 15.0 << 1 << 1 << 2 << 10;
    QTest::newRow("centre 1e300, x on the axis")
        << CQVRealPoint(0, 1e300) << 99999.99 << 15.0 << 1 << 1 << 2 << 10;
    QTest::newRow("largest double centre")
        << CQVRealPoint(1.7e308, -1.7e308) << 99999.99 << 15.0 << 1 << 1 << 2 << 10;
    QTest::newRow("smallest pixel at the origin") << o << 1e-300 << 15.0 << 1 << 1 << 2 << 10;
    QTest::newRow("largest pixel at the origin") << o << 99999.99 << 15.0 << 1 << 1 << 2 << 10;
    QTest::newRow("tiny pixel, rounded height")
        << CQVRealPoint(0, 1e16 + 1) << 1e-300 << 15.0 << 1 << 1 << 2 << 10;
    QTest::newRow("index beyond 2^53") << CQVRealPoint(1e17, 1e17) << 0.5 << 15.0 << 1 << 1 << 2 << 10;
    QTest::newRow("infinite centre") << CQVRealPoint(inf, -inf) << 0.5 << 15.0 << 1 << 1 << 2 << 10;
    QTest::newRow("NaN centre") << CQVRealPoint(nan, nan) << 0.5 << 15.0 << 1 << 1 << 2 << 10;
    QTest::newRow("spacing 1e308") << o << 0.5 << 1e308 << 1 << 1 << 2 << 10;
    QTest::newRow("spacing infinite") << o << 0.5 << inf << 1 << 1 << 2 << 10;
    QTest::newRow("spacing NaN") << o << 0.5 << nan << 1 << 1 << 2 << 10;
    QTest::newRow("spacing -1e308") << o << 0.5 << -1e308 << 1 << 1 << 2 << 10;
    QTest::newRow("spacing 0, largest pixel") << o << 99999.99 << 0.0 << 1 << 1 << 2 << 10;
    QTest::newRow("spacing 1e-300") << o << 0.5 << 1e-300 << 1 << 1 << 2 << 10;
    QTest::newRow("huge thicknesses") << o << 0.5 << 15.0 << big << big << 2 << 10;
    QTest::newRow("negative thicknesses") << o << 0.5 << 0.0 << -big << -big << 2 << 10;
    QTest::newRow("digits out of range") << o << 0.5 << 15.0 << 1 << 1 << big << 10;
    QTest::newRow("negative digits") << o << 0.5 << 15.0 << 1 << 1 << -big << 10;
    QTest::newRow("font sizes out of range") << o << 0.5 << 15.0 << 1 << 1 << 2 << big;
    QTest::newRow("font size 0") << o << 0.5 << 15.0 << 1 << 1 << 2 << 0;
}

// Whatever the view and settings, a pass completes (under the sanitizers, without undefined
// behaviour) and ends with the frame.
void TestCqvpDraw::extremeViewsDrawSafely() {
    QFETCH(CQVRealPoint, centre);
    QFETCH(double, pixelSize);
    QFETCH(double, spacing);
    QFETCH(int, gridThickness);
    QFETCH(int, axesThickness);
    QFETCH(int, digits);
    QFETCH(int, fontSize);
    auto qvp = paper(centre, pixelSize);
    qvp->gridSpacingSet(spacing);
    qvp->gridThicknessSet(gridThickness);
    qvp->axesThicknessSet(axesThickness);
    qvp->axesValuesDigitsSet(digits);
    CQVFont font = qvp->axesValuesFontGet();
    font.m_nSize = fontSize;
    qvp->axesValuesFontSet(font);
    qvp->axesLabelsFontSet(font);
    for (bool focus : {false, true}) {
        qvp->canvasHasFocusSet(focus);
        const QImage img = render(*qvp);
        QCOMPARE(at(img, 0, kH / 2), paletteColor(QPalette::Dark));
        QCOMPARE(at(img, kW / 2, kH - 1), paletteColor(QPalette::Light));
    }
    qvp->zoom(0.5);
    qvp->scrollRight(0.1);
    qvp->scrollUp(0.1);
    const QImage img = render(*qvp);
    QCOMPARE(at(img, kW / 2, 0), paletteColor(QPalette::Dark));
}

void TestCqvpDraw::neighbouringNumbersDiffer_data() {
    QTest::addColumn<CQVRealPoint>("centre");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("digitsX"); // the digits the x numbers need, the y numbers'
    QTest::addColumn<int>("digitsY");
    QTest::addColumn<QString>("firstX"); // the first x number drawn; the leftmost
                                         // ticks' numbers ("-9.0x10", "1.76x10^3") lie under the left edge
    QTest::newRow("default view: as chosen") << CQVRealPoint(0, 0) << 2 << 2 << 2 << "-4.5x10";
    QTest::newRow("far right: x numbers need more") << CQVRealPoint(1850, 0) << 2 << 3 << 2 << "1.80x10^3";
    QTest::newRow("far up: y numbers need more") << CQVRealPoint(0, 5900) << 2 << 2 << 3 << "";
    QTest::newRow("enough digits chosen: as chosen") << CQVRealPoint(1850, 0) << 5 << 5 << 5 << "1.8000x10^3";
    QTest::newRow("one digit: as chosen") << CQVRealPoint(0, 0) << 1 << 1 << 1 << "-9x10";
    QTest::newRow("beyond 15 digits: 15 at most") << CQVRealPoint(1e16, 0) << 2 << 15 << 2 << "";
}

// Axis numbers are never equal to their neighbours: an axis whose numbers would repeat with
// the chosen digits gets the fewest more that tell them apart, up to 15.
void TestCqvpDraw::neighbouringNumbersDiffer() {
    QFETCH(CQVRealPoint, centre);
    QFETCH(int, digits);
    QFETCH(int, digitsX);
    QFETCH(int, digitsY);
    QFETCH(QString, firstX);
    auto qvp = paper(centre);
    qvp->axesValuesDigitsSet(digits);
    render(*qvp);
    QCOMPARE(qvp->axisDigitsGet(CQVP::Axis::Horizontal), digitsX);
    QCOMPARE(qvp->axisDigitsGet(CQVP::Axis::Vertical), digitsY);
    for (const CQVP::Axis which : {CQVP::Axis::Horizontal, CQVP::Axis::Vertical}) {
        const QStringList& numbers = qvp->axisNumbersGet(which);
        // Numbers hang beside their axis: an axis out of view shows none.
        const bool axisInView = which == CQVP::Axis::Horizontal
                                    ? qvp->mapUniYToWndY(0) >= 0 && qvp->mapUniYToWndY(0) < kH
                                    : qvp->mapUniXToWndX(0) >= 0 && qvp->mapUniXToWndX(0) < kW;
        QCOMPARE(numbers.isEmpty(), !axisInView);
        for (qsizetype k = 1; k < numbers.size() && qvp->axisDigitsGet(which) < 15; ++k)
            QVERIFY2(numbers[k] != numbers[k - 1], qPrintable(numbers.join(QLatin1String(", "))));
    }
    if (!firstX.isEmpty()) QCOMPARE(qvp->axisNumbersGet(CQVP::Axis::Horizontal).first(), firstX);
}

void TestCqvpDraw::aScaleStaysInView_data() {
    QTest::addColumn<CQVRealPoint>("centre");
    QTest::addColumn<double>("pixelSize");
    QTest::addColumn<double>("step"); // of the grid
    QTest::newRow("15 in view: kept") << CQVRealPoint(0, 0) << 0.5 << 15.0;
    QTest::newRow("one line of 15 in view: 1.5") << CQVRealPoint(0, 0) << 0.05 << 1.5;
    QTest::newRow("a twentieth of a spacing: 0.15") << CQVRealPoint(3, -2) << 0.001 << 0.15;
    QTest::newRow("fifty zoom steps in: 1.5e-7") << CQVRealPoint(0, 0) << 1.5e-9 << 1.5e-7;
    QTest::newRow("away from the origin: 0.00015") << CQVRealPoint(1234.56, -98.7) << 1e-5 << 1.5e-4;
}

// When the spacing would leave fewer than two grid lines across the canvas either way, it is
// divided by ten until two are in view, with their ticks and numbers.
void TestCqvpDraw::aScaleStaysInView() {
    QFETCH(CQVRealPoint, centre);
    QFETCH(double, pixelSize);
    QFETCH(double, step);
    auto qvp = paper(centre, pixelSize);
    const QImage img = render(*qvp);
    const auto isLine = [](QRgb c) { return c == kGrid || c == kAxes; };
    // Lines cross the whole canvas: seen near both ends.
    int vertical = 0, horizontal = 0;
    for (int x = 0; x < kW; ++x)
        vertical += isLine(at(img, x, 2)) && isLine(at(img, x, kH - 3));
    for (int y = 0; y < kH; ++y)
        horizontal += isLine(at(img, 2, y)) && isLine(at(img, kW - 3, y));
    QVERIFY2(vertical >= 2 && horizontal >= 2,
             qPrintable(QStringLiteral("%1, %2").arg(vertical).arg(horizontal)));
    // The lines sit on multiples of the step: one beside the centre, not on an axis, and none
    // half-way to the next.
    const double x =
        std::floor(centre.m_fX / step) * step == 0 ? step : std::floor(centre.m_fX / step) * step;
    QCOMPARE(at(img, qvp->mapUniXToWndX(x), 2), kGrid);
    QVERIFY(!isLine(at(img, qvp->mapUniXToWndX(x + step / 2), 2)));
    const bool axisInView = qvp->uniRectGet().m_fLeft < 0 && qvp->uniRectGet().m_fRight > 0;
    if (axisInView)
        QVERIFY(!qvp->axisNumbersGet(CQVP::Axis::Horizontal).isEmpty() ||
                !qvp->axisNumbersGet(CQVP::Axis::Vertical).isEmpty());
}

QTEST_MAIN(TestCqvpDraw)
#include "tst_cqvp_draw.moc"
