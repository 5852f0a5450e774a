// Graph mode against the stand-in window: one dot per pixel column, skipped and non-finite
// samples, the two roots in red and green, marked points with their label sides, and best fit.

#include "conceptwindowstub.h"

#include "model/cvariable.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x00FF00;

} // namespace

Q_DECLARE_METATYPE(CQVRealPoint)

class TestGraph : public QObject {
    Q_OBJECT
    std::unique_ptr<CConceptWindowStub> m_wnd;

    // Shows the concept with `calculated` calculated, types the inputs, picks the horizontal axis
    // (a position of its list) and draws the graph once.
    CEquation& plot(const QString& title, const QString& calculated, const QStringList& inputs,
                    qint32 horIdx) {
        CEquation* eq = m_wnd->conceptFind(title);
        Q_ASSERT(eq);
        m_wnd->conceptShow(*eq);
        eq->m_variable[CConceptWindowStub::varIdx(*eq, calculated)]->m_rb->setChecked(true);
        for (const auto& v : eq->m_variable)
            if (!v->m_bIsConstant && !v->m_rb->isChecked()) m_wnd->fieldType(*eq, v->m_strSymbol, "0");
        for (const QString& item : inputs)
            m_wnd->fieldType(*eq, item.section(u'=', 0, 0), item.section(u'=', 1));
        m_wnd->m_nHorIdx = horIdx;
        m_wnd->draw(true);
        return *eq;
    }

    // The row a finite sample of value y lands on.
    qint32 rowOf(double y) const {
        return std::clamp(m_wnd->m_qvp->mapUniYToWndY(y), -2, m_wnd->m_nCanvasH + 1);
    }

    // Dots by column and colour.
    std::map<std::pair<qint32, QRgb>, qint32> dotsByColumn() const {
        std::map<std::pair<qint32, QRgb>, qint32> rows;
        for (const auto& d : m_wnd->m_dots)
            rows[{d.x, d.clr}] = d.y;
        return rows;
    }

    // Every column's dot follows f(world x); columns where `drawn` is false have none.
    void curveCheck(const std::function<double(double)>& f, const std::function<bool(double)>& drawn,
                    QRgb clr = kRed) {
        const auto rows = dotsByColumn();
        for (qint32 i = 0; i < m_wnd->m_nCanvasW; ++i) {
            const double x = m_wnd->m_qvp->mapWndXToUniX(i);
            const auto it = rows.find({i, clr});
            if (!drawn(x)) {
                QVERIFY2(it == rows.end(), qPrintable(QString::number(i)));
                continue;
            }
            QVERIFY2(it != rows.end(), qPrintable(QString::number(i)));
            QCOMPARE(it->second, rowOf(f(x)));
        }
    }

private slots:
    void init();
    void oneDotPerColumn();
    void divisorColumnSkipped();
    void nonFiniteSamplesNotDrawn();
    void errorMarksNothing();
    void squareRootBranch();
    void twoRoots();
    void twoRootsWithoutRealRoots();
    void labelSides_data();
    void labelSides();
    void horizontalAxisMapping();
    void numericPassRedrawsShownGraph();
    void bestFit_data();
    void bestFit();
    void twoRootsBestFitUsesMidpoint();
    void curveIsJoined_data();
    void curveIsJoined();
};

void TestGraph::init() {
    m_wnd = std::make_unique<CConceptWindowStub>();
    m_wnd->catalogueBuild();
    for (const auto& topic : m_wnd->m_topic)
        for (const auto& eq : topic->m_equation)
            eq->init();
}

void TestGraph::oneDotPerColumn() {
    // d = xf - xi against xf (list xi, xf: position 1).
    CEquation& eq = plot("Displacement (d, xi, xf)", "d", {"xf=25", "xi=10"}, 1);
    QCOMPARE(qint32(m_wnd->m_dots.size()), m_wnd->m_nCanvasW);
    curveCheck([](double x) { return x - 10; }, [](double) { return true; });
    QCOMPARE(eq.m_nWidth, m_wnd->m_nCanvasW - 1);
    QCOMPARE(m_wnd->m_marks.size(), size_t(1));
    QCOMPARE(m_wnd->m_marks[0].pt, CQVRealPoint(25, 15));
    QCOMPARE(m_wnd->m_marks[0].clr, kRed);
    QCOMPARE(eq.m_nNumSolutions, 1);
    QCOMPARE(eq.m_pt1, CQVRealPoint(25, 15));
    // The label test looks one world unit to the right of the point.
    QCOMPARE(m_wnd->m_labelNextY, std::vector<double>{16});
}

void TestGraph::divisorColumnSkipped() {
    // v = (xf - xi) / t against t: world x is exactly 0 on column 200 of the 401-pixel canvas.
    QCOMPARE(m_wnd->m_qvp->mapWndXToUniX(200), 0.0);
    CEquation& eq = plot("Average Velocity (t, v, xi, xf)", "v", {"xf=20", "xi=8", "t=4"}, 2);
    QCOMPARE(qint32(m_wnd->m_dots.size()), m_wnd->m_nCanvasW - 1);
    curveCheck([](double x) { return 12 / x; }, [](double x) { return x != 0; });
    QCOMPARE(eq.m_pt1, CQVRealPoint(4, 3));

    // Against another variable the same column is drawn.
    plot("Average Velocity (t, v, xi, xf)", "v", {"xf=20", "xi=8", "t=4"}, 0);
    QCOMPARE(qint32(m_wnd->m_dots.size()), m_wnd->m_nCanvasW);
}

void TestGraph::nonFiniteSamplesNotDrawn() {
    // t = 2d / (vi + vf) against vi has no skip rule: the column where vi + vf = 0 gives an
    // infinite sample, which is left out.
    CEquation& eq = plot("Uniform Acceleration (d, vi, vf, t)", "t", {"d=20", "vi=4", "vf=0"}, 0);
    QCOMPARE(qint32(m_wnd->m_dots.size()), m_wnd->m_nCanvasW - 1);
    curveCheck([](double x) { return 40 / x; }, [](double x) { return x != 0; });
    QCOMPARE(eq.m_pt1, CQVRealPoint(4, 10));

    // Arc cosine outside -1 to 1 is not a number: only |W| <= |F d| is drawn.
    plot("Work (d, F, theta, W)", "theta", {"F=10", "d=2", "W=10"}, 2);
    curveCheck([](double x) { return std::acos(x / 20); }, [](double x) { return std::fabs(x) <= 20; });
    QVERIFY(m_wnd->m_dots.size() > 10 && m_wnd->m_dots.size() < 100);
}

void TestGraph::errorMarksNothing() {
    // v = (xf - xi) / t with t = 0 against xi: every sample divides by zero.
    CEquation& eq = plot("Average Velocity (t, v, xi, xf)", "v", {"xf=20", "xi=8", "t=0"}, 0);
    QVERIFY(m_wnd->m_dots.empty());
    QVERIFY(m_wnd->m_marks.empty());
    QCOMPARE(eq.m_nNumSolutions, 0);
    QCOMPARE(eq.m_pt1, CQVRealPoint(8, 0));
    eq.bestFitCalc();
    QCOMPARE(m_wnd->m_qvp->uniCenterGet(), CQVRealPoint(0, 0));
    QCOMPARE(m_wnd->m_qvp->uniPixelSizeGet(), 100.0 / m_wnd->m_nCanvasH);

    // With the curve computable but the solution not: dots, and still no mark.
    plot("Average Velocity (t, v, xi, xf)", "v", {"xf=20", "xi=8", "t=0"}, 2);
    QCOMPARE(qint32(m_wnd->m_dots.size()), m_wnd->m_nCanvasW - 1);
    QVERIFY(m_wnd->m_marks.empty());
    QCOMPARE(eq.m_pt1, CQVRealPoint(0, 0));
}

void TestGraph::squareRootBranch() {
    // vi = sqrt(vf² - 2 a d) against a: drawn where 25 - 8a >= 0, marked at (2, 3).
    CEquation& eq = plot("Uniform Acceleration (a, d, vi, vf)", "vi", {"vf=5", "a=2", "d=4"}, 0);
    curveCheck([](double x) { return std::sqrt(25 - 8 * x); }, [](double x) { return 25 - 8 * x >= 0; });
    QCOMPARE(m_wnd->m_marks.size(), size_t(1));
    QCOMPARE(eq.m_pt1, CQVRealPoint(2, 3));
    QCOMPARE(m_wnd->m_labelNextY, std::vector<double>{1}); // sqrt(25 - 8 * 3)

    // Negative under the root at the solution: the curve's other columns, no mark.
    plot("Uniform Acceleration (a, d, vi, vf)", "vi", {"vf=5", "a=4", "d=4"}, 0);
    QVERIFY(!m_wnd->m_dots.empty());
    QVERIFY(m_wnd->m_marks.empty());
    QCOMPARE(eq.m_nNumSolutions, 0);
}

void TestGraph::twoRoots() {
    // t from d = vi t + a t² / 2 with vi = 0, a = 2 against d: t = ±sqrt(d).
    CEquation& eq = plot("Uniform Acceleration (a, d, t, vi)", "t", {"vi=0", "a=2", "d=9"}, 2);
    curveCheck([](double x) { return std::sqrt(x); }, [](double x) { return x >= 0; }, kRed);
    curveCheck([](double x) { return -std::sqrt(x); }, [](double x) { return x >= 0; }, kGreen);
    // Each column draws its red dot, then its green one; the colour is red again for the next.
    for (size_t i = 0; i + 1 < m_wnd->m_dots.size(); i += 2) {
        QCOMPARE(m_wnd->m_dots[i].clr, kRed);
        QCOMPARE(m_wnd->m_dots[i + 1].clr, kGreen);
        QCOMPARE(m_wnd->m_dots[i + 1].x, m_wnd->m_dots[i].x);
    }
    QCOMPARE(eq.m_nNumSolutions, 2);
    QCOMPARE(eq.m_pt1, CQVRealPoint(9, 3));
    QCOMPARE(eq.m_pt2, CQVRealPoint(9, -3));
    QCOMPARE(m_wnd->m_marks.size(), size_t(2));
    QCOMPARE(m_wnd->m_marks[0].clr, kRed);
    QCOMPARE(m_wnd->m_marks[1].clr, kGreen);
    QCOMPARE(m_wnd->m_labelNextY, (std::vector<double>{std::sqrt(10.0), -std::sqrt(10.0)}));
    QVERIFY(m_wnd->m_marks[0].labelRight && !m_wnd->m_marks[0].labelAbove);
    QVERIFY(m_wnd->m_marks[1].labelRight && m_wnd->m_marks[1].labelAbove);

    // With a = 0 nothing is marked, and both points rest on the axis.
    plot("Uniform Acceleration (a, d, t, vi)", "t", {"vi=0", "a=0", "d=9"}, 2);
    QVERIFY(m_wnd->m_marks.empty());
    QCOMPARE(eq.m_pt1, CQVRealPoint(9, 0));
    QCOMPARE(eq.m_pt2, CQVRealPoint(9, 0));
}

void TestGraph::twoRootsWithoutRealRoots() {
    // vf = 1, a = 1, d = 1: no real time; against a, the columns with a negative discriminant
    // have no dots, and there is no mark.
    CEquation& eq = plot("Uniform Acceleration (a, d, t, vf)", "t", {"vf=1", "a=1", "d=1"}, 1);
    QVERIFY(m_wnd->m_marks.empty());
    QCOMPARE(eq.m_nNumSolutions, 0);
    for (const auto& d : m_wnd->m_dots)
        QVERIFY(1 - 2 * m_wnd->m_qvp->mapWndXToUniX(d.x) >= 0);
    QVERIFY(!m_wnd->m_dots.empty());
}

void TestGraph::labelSides_data() {
    QTest::addColumn<QString>("xf");
    QTest::addColumn<QString>("xi");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("above");
    // d = xf - xi rises to the right: right of the axis the label goes below, left of it above.
    QTest::newRow("positive x") << "25"
                                << "10" << true << false;
    QTest::newRow("negative x") << "-25"
                                << "10" << false << true;
    QTest::newRow("zero x counts as right") << "0"
                                            << "10" << true << false;
}

void TestGraph::labelSides() {
    QFETCH(QString, xf);
    QFETCH(QString, xi);
    QFETCH(bool, right);
    QFETCH(bool, above);
    CEquation& eq = plot("Displacement (d, xi, xf)", "d", {"xf=" + xf, "xi=" + xi}, 1);
    QCOMPARE(m_wnd->m_marks.size(), size_t(1));
    QCOMPARE(m_wnd->m_marks[0].labelRight, right);
    QCOMPARE(m_wnd->m_marks[0].labelAbove, above);
    QCOMPARE(eq.m_bLabelRight, right);
    QCOMPARE(eq.m_bLabelAbove, above);
}

void TestGraph::horizontalAxisMapping() {
    CEquation& w = *m_wnd->conceptFind("Apparent Weight (a, g, m, w)");
    QCOMPARE(w.graphHorListGet(3), (std::vector<qint32>{0, 1, 2}));
    QCOMPARE(w.graphHorListGet(1), (std::vector<qint32>{0, 2, 3}));
    QCOMPARE(w.gphToVar(1, 1), 2);
    QCOMPARE(w.gphToVar(1, 2), 3);
    QCOMPARE(w.gphToVar(1, 3), 0);
    QCOMPARE(w.gphToVar(1, -1), 0);

    // w against the constant g (position 0, selected at first): w = m g + m a.
    plot("Apparent Weight (a, g, m, w)", "w", {"m=2", "a=1"}, 0);
    curveCheck([](double x) { return 2 * x + 2; }, [](double) { return true; });
    QCOMPARE(m_wnd->m_marks[0].pt, CQVRealPoint(9.8, 21.6));
    // Against m (position 1).
    plot("Apparent Weight (a, g, m, w)", "w", {"m=2", "a=1"}, 1);
    curveCheck([](double x) { return x * 9.8 + x; }, [](double) { return true; });
    // No selection (-1) plots against the first row.
    plot("Apparent Weight (a, g, m, w)", "w", {"m=2", "a=1"}, -1);
    QCOMPARE(m_wnd->m_marks[0].pt, CQVRealPoint(9.8, 21.6));
}

void TestGraph::numericPassRedrawsShownGraph() {
    CEquation& eq = *m_wnd->conceptFind("Newton's Second Law of Motion (a, F, m)");
    m_wnd->conceptShow(eq);
    m_wnd->m_bGraphVisible = false;
    const qint32 draws = m_wnd->m_nDraws;
    m_wnd->fieldType(eq, "m", "2");
    QCOMPARE(m_wnd->m_nDraws, draws);
    m_wnd->m_bGraphVisible = true;
    m_wnd->fieldType(eq, "a", "3");
    QVERIFY(m_wnd->m_nDraws > draws);
    QCOMPARE(qint32(m_wnd->m_dots.size()), m_wnd->m_nCanvasW);
    QCOMPARE(m_wnd->m_marks.size(), size_t(1));
    QCOMPARE(m_wnd->m_marks[0].pt, CQVRealPoint(2, 6)); // Fnet against m, position 0 at first
}

void TestGraph::bestFit_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<CQVRealPoint>("centre");
    QTest::addColumn<double>("side");
    // d = xf - xi, plotted against xf.
    QTest::newRow("(3, 4): a 16 x 16 square") << QStringList{"xf=3", "xi=-1"} << CQVRealPoint(3, 4) << 16.0;
    QTest::newRow("(-20, 5): an 80 x 80 square")
        << QStringList{"xf=-20", "xi=-25"} << CQVRealPoint(-20, 5) << 80.0;
    QTest::newRow("the origin: 100 x 100") << QStringList{"xf=0", "xi=0"} << CQVRealPoint(0, 0) << 100.0;
}

void TestGraph::bestFit() {
    QFETCH(QStringList, inputs);
    QFETCH(CQVRealPoint, centre);
    QFETCH(double, side);
    CEquation& eq = plot("Displacement (d, xi, xf)", "d", inputs, 1);
    const qint32 updates = m_wnd->m_nUniRectUpdates;
    eq.bestFitCalc();
    QCOMPARE(m_wnd->m_nUniRectUpdates, updates + 1);
    QCOMPARE(m_wnd->m_qvp->uniCenterGet(), centre);
    // The square fits the canvas: its side spans the canvas's shorter extent.
    const CQVRealRect& rt = m_wnd->m_qvp->uniRectGet();
    QCOMPARE(qMin(rt.widthGet(), rt.heightGet()), side);
    QCOMPARE((rt.m_fLeft + rt.m_fRight) / 2, centre.m_fX);
}

void TestGraph::twoRootsBestFitUsesMidpoint() {
    // Roots (9, 3) and (9, -3): centred on their midpoint (9, 0) with b = 9.
    CEquation& eq = plot("Uniform Acceleration (a, d, t, vi)", "t", {"vi=0", "a=2", "d=9"}, 2);
    eq.bestFitCalc();
    QCOMPARE(m_wnd->m_qvp->uniCenterGet(), CQVRealPoint(9, 0));
    const CQVRealRect& rt = m_wnd->m_qvp->uniRectGet();
    QCOMPARE(qMin(rt.widthGet(), rt.heightGet()), 36.0);
}

void TestGraph::curveIsJoined_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("calculated");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("horIdx");
    QTest::addColumn<double>("centreX"); // of the view, which otherwise puts x = 0 on column 200
    QTest::addColumn<double>("pole");    // world x of a pole between two columns; NaN for none
    QTest::addColumn<QRgb>("poleRoot");  // the colour of the root that has it
    const double none = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("steep line: w = 9.8 m") << "Weight (g, m, w)"
                                           << "w" << QStringList{"m=5"} << 0 << 0.0 << none << kRed;
    QTest::newRow("1/x, pole on a skipped column")
        << "Average Velocity (t, v, xi, xf)"
        << "t" << QStringList{"xf=20", "xi=8", "v=4"} << 2 << 0.0 << none << kRed;
    QTest::newRow("1/x, pole between columns")
        << "Average Velocity (t, v, xi, xf)"
        << "t" << QStringList{"xf=20", "xi=8", "v=4"} << 2 << 0.2 << 0.0 << kRed;
    QTest::newRow("pole where vi + vf = 0")
        << "Uniform Acceleration (d, vi, vf, t)"
        << "t" << QStringList{"d=20", "vi=0.3", "vf=1"} << 1 << 0.0 << -0.3 << kRed;
    QTest::newRow("1/x beside a line, no change of sign")
        << "Uniform Acceleration (a, d, t, vi)"
        << "vi" << QStringList{"d=20", "a=3", "t=1"} << 1 << 0.2 << 0.0 << kRed;
    QTest::newRow("two roots meeting, one with a pole")
        << "Uniform Acceleration (a, d, t, vi)"
        << "t" << QStringList{"vi=3", "d=9", "a=1"} << 1 << 0.2 << 0.0 << kGreen;
    QTest::newRow("curve under a root")
        << "Uniform Acceleration (a, d, vi, vf)"
        << "vi" << QStringList{"vf=20", "a=2", "d=40"} << 0 << 0.0 << none << kRed;
}

// A steep curve is joined from column to column: every two neighbouring samples of one root
// that are more than a dot apart get a span between them, except across a pole; a span joins
// nothing else (no other root, no column without a sample).
void TestGraph::curveIsJoined() {
    QFETCH(QString, title);
    QFETCH(QString, calculated);
    QFETCH(QStringList, inputs);
    QFETCH(int, horIdx);
    QFETCH(double, centreX);
    QFETCH(double, pole);
    QFETCH(QRgb, poleRoot);
    m_wnd->m_qvp->uniCenterSet(CQVRealPoint(centreX, 0));
    m_wnd->m_qvp->uniRectUpdate(CQVIntRect(0, 0, m_wnd->m_nCanvasW, m_wnd->m_nCanvasH));
    plot(title, calculated, inputs, horIdx);
    const auto dots = dotsByColumn();
    const auto worldX = [this](qint32 column) { return m_wnd->m_qvp->mapWndXToUniX(column); };
    const auto across = [&](qint32 column, QRgb clr) {
        return clr == poleRoot && worldX(column - 1) < pole && pole < worldX(column);
    };
    std::map<std::pair<qint32, QRgb>, const CConceptWindowStub::Span*> spans;
    for (const auto& s : m_wnd->m_spans) {
        const auto from = dots.find({s.x - 1, s.clr}), to = dots.find({s.x, s.clr});
        QVERIFY2(from != dots.end() && to != dots.end(), qPrintable(QString::number(s.x)));
        QCOMPARE(s.yFrom, from->second);
        QCOMPARE(s.yTo, to->second);
        QVERIFY2(!across(s.x, s.clr), qPrintable(QString::number(s.x)));
        spans[{s.x, s.clr}] = &s;
    }
    int joined = 0, crossings = 0;
    for (const auto& [key, row] : dots) {
        const auto prev = dots.find({key.first - 1, key.second});
        if (prev == dots.end() || std::abs(row - prev->second) <= 2) continue;
        const bool pass = across(key.first, key.second);
        crossings += pass;
        QVERIFY2(spans.count(key) == (pass ? 0u : 1u), qPrintable(QString::number(key.first)));
        joined += !pass;
    }
    QVERIFY(joined > 0);
    // A pole between two columns is met by samples on both sides, far apart.
    QCOMPARE(crossings > 0, !std::isnan(pole));
}

QTEST_MAIN(TestGraph)
#include "tst_graph.moc"
