// The curve in view as a table: one row per pixel column with the value the plot's dot stands
// for (checked against the formula and against the dots graph mode draws), empty cells where no
// dot is drawn, the header, the marked solution last, and the CSV and tab-separated texts.

#include "conceptwindowstub.h"

#include "model/ccurvetable.h"
#include "model/cvariable.h"
#include "platform/strval.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kGreen = 0x00FF00;

} // namespace

class TestCurveTable : public QObject {
    Q_OBJECT
    std::unique_ptr<CConceptWindowStub> m_wnd;

    // Shows the concept with `calculated` calculated, types the inputs, picks the horizontal
    // axis (a position of its list), draws the graph and returns its table.
    CCurveTable plot(const QString& title, const QString& calculated, const QStringList& inputs,
                     qint32 horIdx) {
        CEquation* eq = m_wnd->conceptFind(title);
        Q_ASSERT(eq);
        m_wnd->conceptShow(*eq);
        if (!calculated.isEmpty())
            eq->m_variable[CConceptWindowStub::varIdx(*eq, calculated)]->m_rb->setChecked(true);
        for (const auto& v : eq->m_variable)
            if (!v->m_bIsConstant && !v->m_rb->isChecked()) m_wnd->fieldType(*eq, v->m_strSymbol, "0");
        for (const QString& item : inputs)
            m_wnd->fieldType(*eq, item.section(u'=', 0, 0), item.section(u'=', 1));
        m_wnd->m_nHorIdx = horIdx;
        m_wnd->draw(true);
        return eq->curveTableGet();
    }

    // Every column holds the world x of its pixel column and, for each root, either the value
    // `f` gives there with a dot of the root's colour on that value's row, or nothing and no dot.
    void columnsCheck(const CCurveTable& t, qint32 root,
                      const std::function<std::optional<double>(double)>& f) {
        std::map<qint32, qint32> dots; // column -> row, of the root's colour
        for (const auto& d : m_wnd->m_dots)
            if (d.clr == (root == 0 ? kRed : kGreen)) dots[d.x] = d.y;
        QCOMPARE(qint32(t.x.size()), m_wnd->m_nCanvasW);
        QCOMPARE(t.y.size(), t.x.size());
        qint32 empty = 0;
        for (qint32 i = 0; i < qint32(t.x.size()); ++i) {
            QCOMPARE(t.x[i], m_wnd->m_qvp->mapWndXToUniX(i));
            const std::optional<double> want = f(t.x[i]);
            const std::optional<double> got = t.y[i][root];
            QVERIFY2(want.has_value() == got.has_value(), qPrintable(QStringLiteral("column %1").arg(i)));
            QCOMPARE(dots.count(i), size_t(got ? 1 : 0));
            if (!got) {
                ++empty;
                continue;
            }
            QCOMPARE(*got, *want);
            QCOMPARE(dots[i], std::clamp(m_wnd->m_qvp->mapUniYToWndY(*got), -2, m_wnd->m_nCanvasH + 1));
        }
        m_empty = empty;
    }
    qint32 m_empty = 0;

private slots:
    void initTestCase() {
        m_wnd = std::make_unique<CConceptWindowStub>();
        m_wnd->catalogueBuild();
        for (const auto& topic : m_wnd->m_topic)
            for (const auto& eq : topic->m_equation)
                eq->init();
        m_wnd->m_bGraphVisible = true;
    }

    // d = xf - xi against xf: a line with a value in every column.
    void knownLine() {
        const CCurveTable t = plot("Displacement (d, xi, xf)", "d", {"xi=10", "xf=25"}, 1);
        QCOMPARE(t.roots, 1);
        columnsCheck(t, 0, [](double x) { return std::optional<double>(x - 10); });
        QCOMPARE(m_empty, 0);
        const auto rows = curveTableRowsGet(t);
        QCOMPARE(rows.front(), (std::vector<QString>{"xf (m)", "d (m)", "Note"}));
        QCOMPARE(rows.size(), t.x.size() + 2);
        QCOMPARE(rows[1], (std::vector<QString>{kw::Str(t.x[0]), kw::Str(t.x[0] - 10), QString()}));
        QCOMPARE(rows.back(), (std::vector<QString>{"25", "15", "marked solution"}));
    }

    // v = (xf - xi) / t against t: a pole at t = 0, whose column is empty.
    void pole() {
        const CCurveTable t = plot("Average Velocity (t, v, xi, xf)", "v", {"xf=20", "xi=8", "t=4"}, 2);
        QCOMPARE(t.horName + t.calcName, QStringLiteral("tv"));
        columnsCheck(t, 0, [](double x) { return x == 0 ? std::nullopt : std::optional<double>(12 / x); });
        QCOMPARE(m_empty, 1); // the stand-in's canvas puts x = 0 on one column exactly
        const auto rows = curveTableRowsGet(t);
        QCOMPARE(rows.front(), (std::vector<QString>{"t (s)", "v (m/s)", "Note"}));
        QCOMPARE(rows[1 + 200], (std::vector<QString>{"0", QString(), QString()}));
        QCOMPARE(rows.back(), (std::vector<QString>{"4", "3", "marked solution"}));
        const QString csv = curveTableCsvGet(t, u',');
        QVERIFY(csv.startsWith(QStringLiteral("t (s),v (m/s),Note\r\n")));
        QVERIFY(csv.contains(QStringLiteral("\r\n0,,\r\n")));
        QVERIFY(csv.endsWith(QStringLiteral("\r\n4,3,marked solution\r\n")));
    }

    // A pole where no sample is skipped: the division gives no finite value at vi = -vf.
    void poleWithoutSkip() {
        const CCurveTable t = plot("Uniform Acceleration (d, vi, vf, t)", "t", {"d=10", "vf=5"}, 0);
        QCOMPARE(t.horName, QStringLiteral("vi"));
        columnsCheck(t, 0, [](double x) {
            const double y = 2 * 10 / (x + 5);
            return std::isfinite(y) ? std::optional<double>(y) : std::nullopt;
        });
        QCOMPARE(m_empty, 1); // the column of vi = -5
        QCOMPARE(t.marked, 1);
    }

    // Two roots: two value columns, both empty where the value under the root is negative.
    void twoRoots() {
        const CCurveTable t = plot("Uniform Acceleration (a, d, t, vi)", "t", {"vi=0", "a=2", "d=9"}, 2);
        QCOMPARE(t.roots, 2);
        const auto root = [](double d, double sign) -> std::optional<double> {
            const double disc = 0 * 0 + 2 * 2 * d;
            if (disc < 0) return std::nullopt;
            return (-0.0 + sign * std::sqrt(disc)) / 2;
        };
        columnsCheck(t, 0, [&](double x) { return root(x, 1); });
        QCOMPARE(m_empty, 200); // every d < 0
        columnsCheck(t, 1, [&](double x) { return root(x, -1); });
        const auto rows = curveTableRowsGet(t);
        QCOMPARE(rows.front(), (std::vector<QString>{"d (m)", "t (s)", "t2 (s)", "Note"}));
        QCOMPARE(rows.back(), (std::vector<QString>{"9", "3", "-3", "marked solution"}));
    }

    // An error marks nothing: no solution row.
    void noMarkedSolution() {
        const CCurveTable t = plot("Average Velocity (t, v, xi, xf)", "v", {"xf=20", "xi=8", "t=0"}, 2);
        QCOMPARE(t.marked, 0);
        QCOMPARE(curveTableRowsGet(t).back()[2], QString());
    }

    // A concept without variables plots nothing.
    void nothingPlotted() {
        const CCurveTable t = plot("Inertia and Mass", QString(), {}, -1);
        QCOMPARE(t.roots, 0);
        QVERIFY(curveTableRowsGet(t).empty());
        QVERIFY(curveTableCsvGet(t, u',').isEmpty());
        QVERIFY(curveTableTsvGet(t).isEmpty());
    }

    // RFC 4180 quoting, whichever separator; the tab-separated text for pasting into cells.
    void textForms() {
        CCurveTable t;
        t.horName = QStringLiteral("a,\"b\"");
        t.horUnit = QStringLiteral("m;s");
        t.calcName = QStringLiteral("y");
        t.roots = 1;
        t.x = {0.5, 1};
        t.y = {{std::optional<double>(-2.25), std::nullopt}, {std::nullopt, std::nullopt}};
        QCOMPARE(curveTableCsvGet(t, u','),
                 QStringLiteral("\"a,\"\"b\"\" (m;s)\",y,Note\r\n0.5,-2.25,\r\n1,,\r\n"));
        QCOMPARE(curveTableCsvGet(t, u';'),
                 QStringLiteral("\"a,\"\"b\"\" (m;s)\";y;Note\r\n0.5;-2.25;\r\n1;;\r\n"));
        QCOMPARE(curveTableTsvGet(t), QStringLiteral("a,\"b\" (m;s)\ty\tNote\n0.5\t-2.25\t\n1\t\t\n"));
    }

    // Where numbers are written with a decimal comma, the fields are parted by semicolons, so a
    // spreadsheet of that desktop reads every number whole; elsewhere by commas.
    void separatorFollowsTheDecimalSeparator_data() {
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("csv");
        QTest::newRow("point") << QChar(u'.') << QChar(u',') << QStringLiteral("x,y,Note\r\n0.5,-2.25,\r\n");
        QTest::newRow("comma") << QChar(u',') << QChar(u';') << QStringLiteral("x;y;Note\r\n0,5;-2,25;\r\n");
    }
    void separatorFollowsTheDecimalSeparator() {
        QFETCH(QChar, decimal);
        QFETCH(QChar, separator);
        QFETCH(QString, csv);
        const QChar before = kw::decimalSeparator();
        const auto restore = qScopeGuard([before] { kw::decimalSeparatorSet(before); });
        kw::decimalSeparatorSet(decimal);
        CCurveTable t;
        t.horName = QStringLiteral("x");
        t.calcName = QStringLiteral("y");
        t.roots = 1;
        t.x = {0.5};
        t.y = {{std::optional<double>(-2.25), std::nullopt}};
        QCOMPARE(curveTableCsvSeparatorGet(), separator);
        QCOMPARE(curveTableCsvGet(t, curveTableCsvSeparatorGet()), csv);
    }
};

QTEST_MAIN(TestCurveTable)
#include "tst_curvetable.moc"
