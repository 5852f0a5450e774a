/*
 * Checks the coordinate mapping and view state of CQVP on a 400 x 300 canvas: world to pixel and
 * back, zoom, scroll, limits, picture size and the reset of appearance settings. Most tests start
 * from example(), whose world rectangle already fits the canvas, then change the view and compare
 * exact values worked out by hand. Tables in the _data slots feed the test of the same name, one
 * run per row. The later tests push infinities, NaN, overflowing ranges and empty canvases through
 * the same calls, where the point is that results stay finite or at least defined.
 */
#include "graphpaper/cqvp.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

// QTest::addColumn and QFETCH carry values in a QVariant, so these types must be declared as
// metatypes before the tables below use them.
Q_DECLARE_METATYPE(CQVRealPoint)
Q_DECLARE_METATYPE(CQVRealRect)
Q_DECLARE_METATYPE(CQVIntRect)

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The largest finite double; the lowest is written as -kMax, since numeric_limits::min() would be
// the smallest positive normal value.
constexpr double kMax = std::numeric_limits<double>::max();

// The example canvas: 400 x 300 pixels, pixel size 0.5, centre (0, 0).
std::unique_ptr<CQVP> example() {
    auto qvp = std::make_unique<CQVP>(400, 300);
    // Needed after construction: until this call the world rectangle is the initial square -100
    // ... 100, which does not have the canvas's proportions.
    qvp->uniRectUpdate(CQVIntRect(0, 0, 400, 300));
    return qvp;
}

} // namespace

// Each test builds its own CQVP, so no test depends on the order or the outcome of another.
class TestCQVP : public QObject {
    Q_OBJECT
private slots:
    void construction() {
        CQVP qvp(400, 300);
        QCOMPARE(qvp.uniPixelSizeGet(), 0.5);
        QCOMPARE(qvp.uniRectGet(), CQVRealRect(-100, -100, 100, 100)); // kept until uniRectUpdate
        QCOMPARE(qvp.uniCenterGet(), CQVRealPoint(0, 0));
        QCOMPARE(qvp.wndRectGet(), CQVIntRect(0, 0, 400, 300));
        QCOMPARE(qvp.pictureGet().size(), QSize(400, 300));
        QVERIFY(!qvp.canvasHasFocusGet());
        // The update derives the rectangle from centre, pixel size and canvas: half of 400 * 0.5
        // is 100 to each side, half of 300 * 0.5 is 75 up and down.
        qvp.uniRectUpdate(CQVIntRect(0, 0, 400, 300));
        QCOMPARE(qvp.uniRectGet(), CQVRealRect(-100, -75, 100, 75));
    }

    void exampleMapping_data() {
        QTest::addColumn<char>("axis");
        QTest::addColumn<double>("world");
        QTest::addColumn<int>("pixel");
        // The world's 200 units span 399 steps, from column 0 to column 399. So x = 0 falls on
        // 199.5, half-way between two columns, and goes to the larger one, 200.
        QTest::newRow("x centre") << 'x' << 0.0 << 200;
        QTest::newRow("x left") << 'x' << -100.0 << 0;
        QTest::newRow("x right") << 'x' << 100.0 << 399;
        QTest::newRow("y centre") << 'y' << 0.0 << 150;
        // Upwards in the world is a smaller row. The y mapping runs from -1 at the top edge to 300
        // at the bottom edge, 301 steps, unlike x, whose edges land on the first and last column.
        QTest::newRow("y top is one row above") << 'y' << 75.0 << -1;
        QTest::newRow("y bottom is one row below") << 'y' << -75.0 << 300;
    }
    void exampleMapping() {
        QFETCH(char, axis);
        QFETCH(double, world);
        QFETCH(int, pixel);
        const auto qvp = example();
        QCOMPARE(axis == 'x' ? qvp->mapUniXToWndX(world) : qvp->mapUniYToWndY(world), pixel);
    }

    void examplePixelToWorld() {
        const auto qvp = example();
        // Column 200 is -100 + 200 * 200 / 399 = 100 / 399, about 0.25: with 400 columns no column
        // lies exactly on x = 0.
        QCOMPARE(qvp->mapWndXToUniX(200), 100.0 / 399);
        QCOMPARE(qvp->mapWndXToUniX(0), -100.0);
        QCOMPARE(qvp->mapWndXToUniX(399), 100.0);
        // In this direction the top and bottom rows, 0 and 299, lie exactly on the world's edges,
        // so it is not the exact inverse of mapUniYToWndY.
        QCOMPARE(qvp->mapWndYToUniY(0), 75.0);
        QCOMPARE(qvp->mapWndYToUniY(299), -75.0);
    }

    void roundTrips() {
        const auto qvp = example();
        // Both x directions use the same 399 steps, so each column comes back unchanged.
        for (int n = 0; n < 400; ++n)
            QCOMPARE(qvp->mapUniXToWndX(qvp->mapWndXToUniX(n)), n);
        // Rows go out over 299 steps and come back over 301, which moves the ends one row
        // outwards: 0 becomes 75.0 and then -1. Near the centre the difference vanishes in
        // rounding: row 150 comes back as about 150.003.
        QCOMPARE(qvp->mapUniYToWndY(qvp->mapWndYToUniY(0)), -1);
        QCOMPARE(qvp->mapUniYToWndY(qvp->mapWndYToUniY(299)), 300);
        QCOMPARE(qvp->mapUniYToWndY(qvp->mapWndYToUniY(150)), 150);
    }

    // A value half-way between two pixels goes to the larger one.
    void halfWayRoundsUp() {
        // The upper pixel bound is exclusive: 0 ... 9 maps onto pixels 0 ... 9 of the range 0 to
        // 10, one pixel per unit, so the value is its own pixel position before rounding.
        QCOMPARE(CQVP::linearScale(0.5, 0.0, 9.0, 0, 10), 1);
        QCOMPARE(CQVP::linearScale(1.5, 0.0, 9.0, 0, 10), 2);
        // Half-way goes up for negative values too; std::round, which rounds halves away from
        // zero, would give -1 here and -2 for -1.5.
        QCOMPARE(CQVP::linearScale(-0.5, 0.0, 9.0, 0, 10), 0);
        QCOMPARE(CQVP::linearScale(-1.5, 0.0, 9.0, 0, 10), -1);
    }

    void zoom() {
        const auto qvp = example();
        // The factor multiplies the pixel size, so a factor above 1 zooms out: 0.5 becomes 1.0 and
        // the rectangle doubles around an unchanged centre.
        qvp->zoom(2);
        QCOMPARE(qvp->uniPixelSizeGet(), 1.0);
        QCOMPARE(qvp->uniRectGet(), CQVRealRect(-200, -150, 200, 150));
        qvp->zoom(0.5);
        QCOMPARE(qvp->uniPixelSizeGet(), 0.5);
        QCOMPARE(qvp->uniRectGet(), CQVRealRect(-100, -75, 100, 75));
        // The steps the toolbar takes, out and back, land on the same size within rounding.
        for (int i = 0; i < 6; ++i)
            qvp->zoom(std::pow(4.0 / 3.0, 0.2));
        // Six steps out multiply by (4/3)^1.2 and six steps in by (3/4)^1.2, whose product is 1;
        // only the rounding of twelve multiplications remains, hence the tolerance instead of
        // equality.
        for (int i = 0; i < 6; ++i)
            qvp->zoom(std::pow(0.75, 0.2));
        QVERIFY(std::fabs(qvp->uniPixelSizeGet() - 0.5) < 1e-12);
    }

    void zoomLimits_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("times");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        // Unlimited, 0.5 * 10^100 would be reached; the pixel size stops at 99999.99 instead.
        QTest::newRow("out forever") << 10.0 << 100 << 99999.99 << 99999.99;
        QTest::newRow("out by infinity") << kInf << 1 << 99999.99 << 99999.99;
        // A thousand divisions by ten would underflow to 0 and collapse the world rectangle;
        // 1e-300 is the floor.
        QTest::newRow("in forever") << 0.1 << 1000 << 1e-300 << 1e-300;
        QTest::newRow("in by zero") << 0.0 << 1 << 1e-300 << 1e-300;
        // Only the magnitude counts: 0.5 * -2 is expected as 1.0, not as a negative size or the
        // lower limit.
        QTest::newRow("negative factor") << -2.0 << 1 << 1.0 << 1.0;
        QTest::newRow("not a number changes nothing") << kNaN << 1 << 0.5 << 0.5;
    }
    void zoomLimits() {
        QFETCH(double, factor);
        QFETCH(int, times);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const auto qvp = example();
        for (int i = 0; i < times; ++i)
            qvp->zoom(factor);
        // Lowest and highest are equal in each row, so this demands the exact size. A NaN pixel
        // size would fail as well, since both comparisons are then false.
        QVERIFY(qvp->uniPixelSizeGet() >= lowest && qvp->uniPixelSizeGet() <= highest);
        // The world rectangle stays a proper rectangle and every column maps back to itself
        // as long as the doubles can tell the columns apart.
        const CQVRealRect& r = qvp->uniRectGet();
        QVERIFY(std::isfinite(r.m_fLeft) && std::isfinite(r.m_fTop));
        QVERIFY(r.m_fRight > r.m_fLeft && r.m_fTop > r.m_fBottom);
        // The centre is still 0 here. Around it doubles are fine enough to keep 400 columns apart
        // even at a pixel size of 1e-300, where the whole world is only 2e-298 wide.
        for (int n : {0, 1, 200, 399})
            QCOMPARE(qvp->mapUniXToWndX(qvp->mapWndXToUniX(n)), n);
    }

    void scroll_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<CQVRealPoint>("centre");
        QTest::addColumn<CQVRealRect>("rect");
        // The fraction is of the visible extent: 0.1 of the width 200 moves the centre by 20, and
        // 0.1 of the height 150 moves it by 15 in the rows for up and down.
        QTest::newRow("right") << "right" << CQVRealPoint(20, 0) << CQVRealRect(-80, -75, 120, 75);
        QTest::newRow("left") << "left" << CQVRealPoint(-20, 0) << CQVRealRect(-120, -75, 80, 75);
        QTest::newRow("up") << "up" << CQVRealPoint(0, 15) << CQVRealRect(-100, -60, 100, 90);
        QTest::newRow("down") << "down" << CQVRealPoint(0, -15) << CQVRealRect(-100, -90, 100, 60);
    }
    void scroll() {
        QFETCH(QString, direction);
        QFETCH(CQVRealPoint, centre);
        QFETCH(CQVRealRect, rect);
        const auto qvp = example();
        if (direction == "right") qvp->scrollRight(0.1);
        if (direction == "left") qvp->scrollLeft(0.1);
        if (direction == "up") qvp->scrollUp(0.1);
        if (direction == "down") qvp->scrollDown(0.1);
        QCOMPARE(qvp->uniCenterGet(), centre);
        // The rectangle has to follow the scroll by itself; no uniRectUpdate is called in between.
        QCOMPARE(qvp->uniRectGet(), rect);
        QCOMPARE(qvp->pictureGet().size(), QSize(400, 300));
    }

    // Any double maps to a defined pixel far outside the canvas, never beyond int32.
    void anyDoubleMapsToPixel_data() {
        QTest::addColumn<double>("world");
        QTest::addColumn<int>("xPixel");
        QTest::addColumn<int>("yPixel");
        // The pixel limit in both directions. It fits int32, whose maximum is 2147483647, with
        // room left for adding offsets to such a pixel.
        const int far = 1000000000;
        QTest::newRow("1e300") << 1e300 << far << -far;
        QTest::newRow("-1e300") << -1e300 << -far << far;
        QTest::newRow("largest") << kMax << far << -far;
        QTest::newRow("lowest") << -kMax << -far << far;
        QTest::newRow("infinity") << kInf << far << -far;
        QTest::newRow("minus infinity") << -kInf << -far << far;
        // NaN has no side, so both axes give the same -far; the other far-off rows have opposite
        // signs because y is flipped.
        QTest::newRow("not a number") << kNaN << -far << -far;
        // Not limited, just extrapolated: x is 200.6 / 200 * 399, about 400.2, and y is -1 - 25.6
        // / 150 * 301, about -52.4.
        QTest::newRow("just outside") << 100.6 << 400 << -52;
    }
    void anyDoubleMapsToPixel() {
        QFETCH(double, world);
        QFETCH(int, xPixel);
        QFETCH(int, yPixel);
        const auto qvp = example();
        QCOMPARE(qvp->mapUniXToWndX(world), xPixel);
        QCOMPARE(qvp->mapUniYToWndY(world), yPixel);
    }

    // Rectangles near the largest double: the differences overflow, the pixel still follows.
    void extremeWorldRange() {
        // kMax - -kMax is infinite, so a plain (value - low) / (high - low) would give 0 or NaN.
        // The upper end must still reach the last pixel, 99.
        QCOMPARE(CQVP::linearScale(kMax, -kMax, kMax, 0, 100), 99);
        QCOMPARE(CQVP::linearScale(-kMax, -kMax, kMax, 0, 100), 0);
        QCOMPARE(CQVP::linearScale(0.0, -kMax, kMax, 0, 101), 50);
        // With an integer first argument linearScale goes the other way, from pixel to world. The
        // last of 101 pixels is 100, which makes pixel 50 the exact middle.
        QCOMPARE(CQVP::linearScale(qint32(0), 0, 101, -kMax, kMax), -kMax);
        QCOMPARE(CQVP::linearScale(qint32(100), 0, 101, -kMax, kMax), kMax);
        QCOMPARE(CQVP::linearScale(qint32(50), 0, 101, -kMax, kMax), 0.0);
    }

    // Degenerate canvases and world ranges leave every operation defined.
    void degenerate_data() {
        QTest::addColumn<CQVIntRect>("canvas");
        QTest::newRow("zero pixels") << CQVIntRect(0, 0, 0, 0);
        QTest::newRow("one pixel") << CQVIntRect(0, 0, 1, 1);
        QTest::newRow("one column") << CQVIntRect(0, 0, 1, 300);
        // Left is beyond right, so the width and height are -10.
        QTest::newRow("negative") << CQVIntRect(10, 10, 0, 0);
        // The width, maximum minus minimum, does not fit int32.
        QTest::newRow("int32 extremes")
            << CQVIntRect(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::min(),
                          std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::max());
    }
    void degenerate() {
        QFETCH(CQVIntRect, canvas);
        CQVP qvp(canvas.widthGet(), canvas.heightGet());
        qvp.uniRectUpdate(canvas);
        qvp.zoom(0.5);
        qvp.scrollRight(0.1);
        qvp.scrollUp(0.1);
        // The canvas edges, the origin, a pixel before it and the largest int32: positions inside
        // and far outside whichever canvas the row gives.
        for (qint32 n : {canvas.m_nLeft, canvas.m_nRight, 0, -1, std::numeric_limits<qint32>::max()}) {
            const double x = qvp.mapWndXToUniX(n);
            const double y = qvp.mapWndYToUniY(n);
            // Only NaN is refused here; an infinite coordinate would pass. The mappings back and
            // those of the values below are called without comparing results, as it matters only
            // that they return.
            QVERIFY(!std::isnan(x) && !std::isnan(y));
            qvp.mapUniXToWndX(x);
            qvp.mapUniYToWndY(y);
        }
        for (double w : {0.0, 1e300, -1e300, kInf, kNaN}) {
            qvp.mapUniXToWndX(w);
            qvp.mapUniYToWndY(w);
        }
        // A picture is there for any canvas a screen can show, never of a negative size.
        if (qvp.pictureValid())
            QVERIFY(qvp.pictureGet().width() >= 1 && qvp.pictureGet().height() >= 1);
        else
            QVERIFY(canvas.widthGet() > 32768);
    }

    // With no extent to divide by, the mapping falls back to the start of the target range: the
    // left column for x, the bottom bound 300 for y, and 5.0 for any pixel mapped to this world.
    void zeroWidthWorld() {
        const CQVRealRect flat(5, 5, 5, 5);
        const CQVIntRect canvas(0, 0, 400, 300);
        QCOMPARE(CQVP::linearScaleX(7.0, flat, canvas), 0);
        QCOMPARE(CQVP::linearScaleY(7.0, flat, canvas), 300);
        QCOMPARE(CQVP::linearScaleX(qint32(123), canvas, flat), 5.0);
        // A range of one pixel has zero steps, so even pixel 3, outside it, gives the first world
        // value.
        QCOMPARE(CQVP::linearScale(qint32(3), 0, 1, 2.0, 9.0), 2.0); // one-pixel range
    }

    // A non-finite centre (a drag or best fit on values that overflowed) is kept finite: the
    // view stays where it was along a NaN and goes as far as it may along an infinity.
    void centreStaysFinite() {
        const auto qvp = example();
        qvp->uniCenterSet(CQVRealPoint(kInf, kNaN));
        qvp->uniRectUpdate(qvp->wndRectGet());
        QCOMPARE(qvp->uniCenterGet().m_fX, 1e290);
        QCOMPARE(qvp->uniCenterGet().m_fY, 0.0);
        const CQVRealRect& r = qvp->uniRectGet();
        // Equal edges are allowed: at 1e290 the 100 units to each side are lost in rounding, so
        // left and right may be the same double.
        QVERIFY(std::isfinite(r.m_fLeft) && std::isfinite(r.m_fRight) && r.m_fRight >= r.m_fLeft);
        QCOMPARE(qvp->uniRectGet().m_fTop, 75.0);
        // A negative fraction to the left pushes right, the side where the centre is already at
        // its limit; repeating it must not let the edge overflow.
        for (int i = 0; i < 50; ++i)
            qvp->scrollLeft(-1e300);
        QVERIFY(std::isfinite(qvp->uniRectGet().m_fRight));
        // A finite centre is limited too, and already by the setter: no uniRectUpdate comes before
        // the check.
        qvp->uniCenterSet(CQVRealPoint(-kMax, 0));
        QCOMPARE(qvp->uniCenterGet().m_fX, -1e290);
    }

    void pictureFollowsCanvas() {
        CQVP qvp(400, 300);
        // The picture takes the size of the rectangle, not its right and bottom coordinates: 110 -
        // 10 by 70 - 20.
        qvp.uniRectUpdate(CQVIntRect(10, 20, 110, 70));
        QCOMPARE(qvp.pictureGet().size(), QSize(100, 50));
        QVERIFY(qvp.sceneGet());
        qvp.drawPre();
        // The scene is checked after drawPre, which starts a new pass for the current canvas;
        // std::as_const picks the const overload of sceneGet.
        QCOMPARE(std::as_const(qvp).sceneGet().canvasGet(), QSize(100, 50));
        qvp.uniRectUpdate(CQVIntRect(0, 0, 40, 30));
        qvp.drawPre();
        qvp.drawPost();
        QCOMPARE(qvp.pictureGet().size(), QSize(40, 30));
        QCOMPARE(std::as_const(qvp).sceneGet().canvasGet(), QSize(40, 30));
        // An implication: if pictureRectUpdate reports success, the picture must be valid; a false
        // result is accepted.
        QVERIFY(!qvp.pictureRectUpdate() || qvp.pictureValid());
    }

    // Defaults restore every appearance setting, with the labels from the default labels the
    // window set, and leave the view alone.
    void prefsUseDefaults() {
        const auto qvp = example();
        // Every appearance setting as the table of defaults has it.
        const auto defaultsHeld = [&] {
            const CQVPDefaults& d = kQVPDefaults;
            QCOMPARE(qvp->backgroundColorGet(), d.background);
            QCOMPARE(qvp->gridColorGet(), d.grid);
            QCOMPARE(qvp->axesColorGet(), d.axes);
            QCOMPARE(qvp->axesVisibleGet(), d.axesVisible);
            QCOMPARE(qvp->gridVisibleGet(), d.gridVisible);
            QCOMPARE(qvp->axesThicknessGet(), d.axesThickness);
            QCOMPARE(qvp->gridThicknessGet(), d.gridThickness);
            QCOMPARE(qvp->gridSpacingGet(), d.gridSpacing);
            QCOMPARE(qvp->axesShowLabelsGet(), d.axesShowLabels);
            QCOMPARE(qvp->axesShowValuesGet(), d.axesShowValues);
            QCOMPARE(qvp->axesLabelsFontGet(), d.axesLabelsFont.get());
            QCOMPARE(qvp->axesValuesFontGet(), d.axesValuesFont.get());
            QCOMPARE(qvp->axesValuesDigitsGet(), d.axesValuesDigits);
            QCOMPARE(qvp->borderVisibleGet(), d.borderVisible);
            // This colour comes from the system palette instead of the defaults table. The mask
            // drops the alpha byte of the QRgb, leaving 0xRRGGBB.
            QCOMPARE(qvp->borderColorGet(),
                     QGuiApplication::palette().color(QPalette::Shadow).rgb() & 0xFFFFFF);
            QCOMPARE(qvp->exportBorderVisibleGet(), d.exportBorderVisible);
        };
        defaultsHeld();
        // A failed QCOMPARE inside the lambda only returns from the lambda, so the test has to ask
        // for the failure and leave by itself.
        if (QTest::currentTestFailed()) return;
        QCOMPARE(qvp->axesLabelHorizontalGet(), QStringLiteral("x"));
        QCOMPARE(qvp->axesLabelVerticalGet(), QStringLiteral("y"));

        // Each setting that defaultsHeld compares is overwritten here. A new setting belongs in
        // both places, or a reset that misses it would go unnoticed.
        qvp->backgroundColorSet(0x010203);
        qvp->gridColorSet(0x040506);
        qvp->axesColorSet(0x070809);
        qvp->axesVisibleSet(false);
        qvp->gridVisibleSet(false);
        qvp->axesThicknessSet(4);
        qvp->gridThicknessSet(3);
        qvp->gridSpacingSet(2.5);
        qvp->axesShowLabelsSet(false);
        qvp->axesShowValuesSet(false);
        qvp->axesLabelHorizontalSet(QStringLiteral("foo"));
        qvp->axesLabelVerticalSet(QStringLiteral("bar"));
        qvp->axesLabelsFontSet(CQVFont(QStringLiteral("Courier"), 700, true, 20, true, true, 0xFF0000));
        qvp->axesValuesFontSet(CQVFont(QStringLiteral("Courier"), 700, true, 20, true, true, 0xFF0000));
        qvp->axesValuesDigitsSet(6);
        qvp->borderVisibleSet(false);
        qvp->borderColorSet(0xABCDEF);
        qvp->exportBorderVisibleSet(true);
        // These differ from the current labels and from the initial "x" and "y", so the result
        // shows that the reset takes its labels from here.
        qvp->axesLabelHorizontalDefaultSet(QStringLiteral("t"));
        qvp->axesLabelVerticalDefaultSet(QStringLiteral("v"));
        // Moves the view off its starting state, to pixel size 1.0 and x from -160 to 240, so that
        // a reset which also touched the view would show.
        qvp->zoom(2);
        qvp->scrollRight(0.1);
        const CQVRealRect view = qvp->uniRectGet();

        qvp->prefsUseDefaults();
        defaultsHeld();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(qvp->axesLabelHorizontalGet(), QStringLiteral("t"));
        QCOMPARE(qvp->axesLabelVerticalGet(), QStringLiteral("v"));
        QCOMPARE(qvp->axesLabelHorizontalDefaultGet(), QStringLiteral("t"));
        QCOMPARE(qvp->axesLabelVerticalDefaultGet(), QStringLiteral("v"));
        QCOMPARE(qvp->uniRectGet(), view);
        QCOMPARE(qvp->uniPixelSizeGet(), 1.0);
    }
};

// A GUI application object is needed for the palette and fonts used above, so the guiless main
// would not do.
QTEST_MAIN(TestCQVP)
#include "tst_cqvp.moc"
