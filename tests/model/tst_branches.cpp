// Every solve branch of every concept as a user drives it: choose the calculated variable, type
// the others, read the calculated field and the numeric equation. Then the round trip: solving
// for each variable from one consistent set of values gives that set back.

#include "conceptwindowstub.h"

#include "model/cvariable.h"
#include "platform/strval.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <cmath>

namespace {

// Lookup keys for conceptFind. Several concepts share a name and differ only in the bracketed
// list, so the whole string matters. The letters in brackets are not necessarily field symbols:
// the rows for the second law, for power from P and v, and for the impulse-momentum theorem type
// into Fnet although their titles say F.
const char* const kDisp = "Displacement (d, xi, xf)";
const char* const kAV = "Average Velocity (t, v, xi, xf)";
const char* const kAA = "Average Acceleration (a, t, vi, vf)";
const char* const kUA1 = "Uniform Acceleration (d, vi, vf, t)";
const char* const kUA2 = "Uniform Acceleration (a, d, t, vi)";
const char* const kUA3 = "Uniform Acceleration (a, d, t, vf)";
const char* const kUA4 = "Uniform Acceleration (a, d, vi, vf)";
const char* const kN2 = "Newton's Second Law of Motion (a, F, m)";
const char* const kUG = "Newton's Law of Universal Gravitation (F, G, m1, m2, r)";
const char* const kW = "Weight (g, m, w)";
const char* const kAW = "Apparent Weight (a, g, m, w)";
const char* const kUCM = "Uniform Circular Motion (r, T, v)";
const char* const kCA = "Centripetal Acceleration (a, r, v)";
const char* const kCF = "Centripetal Force (F, m, r, v)";
const char* const kWork = "Work (d, F, W)";
const char* const kWT = "Work (d, F, theta, W)";
const char* const kKE = "Kinetic Energy (KE, m, v)";
const char* const kWET = "Work-Energy Theorem (KEf, KEi, W)";
const char* const kGPE = "Gravitational Potential Energy (g, h, m, PE)";
const char* const kAPW = "Average Power (P, t, W)";
const char* const kAPE = "Average Power (E, P, t)";
const char* const kAPV = "Average Power (F, P, v)";
const char* const kImp = "Impulse (F, I, t)";
const char* const kLM = "Linear Momentum (m, p, v)";
const char* const kIMT = "Impulse-Momentum Theorem (F, m, t, vi, vf)";

// Adds one data row for branch(). The strings are read as UTF-8 because the expected equations
// contain characters such as ² and •.
void row(const char* title, const char* calculated, const char* inputs, const char* text,
         const char* equation) {
    // The inputs belong in the tag because a normal row and its failing partner often share title
    // and calculated variable, as the two rows for t in Average Velocity do with v=3 and v=0.
    QTest::newRow(qPrintable(QStringLiteral("%1 / %2 / %3").arg(title, calculated, inputs)))
        << QString::fromUtf8(title) << QString::fromUtf8(calculated) << QString::fromUtf8(inputs)
        << QString::fromUtf8(text) << QString::fromUtf8(equation);
}

} // namespace

// All tests share one window, so radio choices and field texts carry over from row to row. solve()
// therefore sets every entered field again before it applies a row's own inputs.
class TestBranches : public QObject {
    Q_OBJECT
    std::unique_ptr<CConceptWindowStub> m_wnd;

    // Makes `symbol` the calculated variable of `eq` and types `inputs` ("xf=25 d=15") into the
    // other fields; fields not named read "0".
    CEquation& solve(const QString& title, const QString& symbol, const QString& inputs) {
        // A title that matches no concept stops here in builds with assertions, before the pointer
        // is used.
        CEquation* eq = m_wnd->conceptFind(title);
        Q_ASSERT(eq);
        // A symbol the concept does not have gives a negative index, which must not reach
        // m_variable.
        const qint32 calculated = CConceptWindowStub::varIdx(*eq, symbol);
        Q_ASSERT(calculated >= 0);
        // The concept is shown before anything is switched or typed, so that the reactions which
        // follow work on this one.
        m_wnd->conceptShow(*eq);
        // The choice comes before the typing, so the fields filled below are the entered ones. A
        // button that is already checked emits no toggled signal, and then the typing alone brings
        // the new solve.
        eq->m_variable[calculated]->m_rb->setChecked(true);
        // Constants go back to their built-in value and other entered fields to "0", which wipes
        // what an earlier row left. Weight has a row with g=0, and the next Weight row counts on
        // 9.8 again. The calculated field is left to the solver.
        for (const auto& v : eq->m_variable) {
            if (v->m_bIsConstant)
                m_wnd->fieldType(*eq, v->m_strSymbol, kw::Str(v->m_fConstant));
            else if (v->m_strSymbol != symbol)
                m_wnd->fieldType(*eq, v->m_strSymbol, "0");
        }
        // Each assignment solves anew, so a row passes through states where some fields are still
        // 0 and an error word may show for a while. Only the state after the last assignment is
        // checked. Skipping empty parts allows an empty input string and the trailing blank that
        // roundTrip() leaves.
        for (const QString& item : inputs.split(u' ', Qt::SkipEmptyParts)) {
            // "xf=25" splits into "xf" and "25". Each item needs its equals sign, because kv[1] is
            // read without a check, and a value may hold no blank.
            const QStringList kv = item.split(u'=');
            m_wnd->fieldType(*eq, kv[0], kv[1]);
        }
        return *eq;
    }

private slots:
    void initTestCase();
    void branch_data();
    void branch();
    void roundTrip_data();
    void roundTrip();
    void errorWordLeavesWithItsVariable();
    void strangeFieldTexts_data();
    void strangeFieldTexts();
};

// Runs once before the other tests. The catalogue is built through the window, so the window has
// to exist first, and init() then runs on each equation before any of them is shown.
void TestBranches::initTestCase() {
    m_wnd = std::make_unique<CConceptWindowStub>();
    m_wnd->catalogueBuild();
    for (const auto& topic : m_wnd->m_topic)
        for (const auto& eq : topic->m_equation)
            eq->init();
}

// Both expected texts are compared exactly, so they also fix number formatting, spacing, brackets
// and units. Inputs are chosen to give short results, and failing rows sit beside the working row
// whose divisor or root they spoil.
void TestBranches::branch_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("calculated");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("equation");

    row(kDisp, "xi", "xf=25 d=15", "10", "10m = 25m - 15m");
    row(kDisp, "xf", "d=15 xi=10", "25", "25m = 15m + 10m");
    row(kDisp, "d", "xf=25 xi=10", "15", "15m = 25m - 10m");

    row(kAV, "xi", "xf=20 v=3 t=4", "8", "8m = 20m - 3m/s * 4s");
    row(kAV, "xf", "xi=8 v=3 t=4", "20", "20m = 8m + 3m/s * 4s");
    row(kAV, "t", "xf=20 xi=8 v=3", "4", "4s = (20m - 8m) / 3m/s");
    // Here the divisor v is zero. The error word takes the place of both number and unit on the
    // left, while the entered values on the right keep their units.
    row(kAV, "t", "xf=20 xi=8 v=0", "div by zero", "div by zero = (20m - 8m) / 0m/s");
    row(kAV, "v", "xf=20 xi=8 t=4", "3", "3m/s = (20m - 8m) / 4s");
    row(kAV, "v", "xf=20 xi=8 t=0", "div by zero", "div by zero = (20m - 8m) / 0s");

    row(kAA, "vi", "vf=20 a=3 t=4", "8", "8m/s = 20m/s - 3m/s² * 4s");
    row(kAA, "vf", "vi=8 a=3 t=4", "20", "20m/s = 8m/s + 3m/s² * 4s");
    row(kAA, "t", "vf=20 vi=8 a=3", "4", "4s = (20m/s - 8m/s) / 3m/s²");
    row(kAA, "t", "vf=20 vi=8 a=0", "div by zero", "div by zero = (20m/s - 8m/s) / 0m/s²");
    row(kAA, "a", "vf=20 vi=8 t=4", "3", "3m/s² = (20m/s - 8m/s) / 4s");
    row(kAA, "a", "vf=20 vi=8 t=0", "div by zero", "div by zero = (20m/s - 8m/s) / 0s");

    row(kUA1, "vi", "d=20 t=4 vf=6", "4", "4m/s = 2 * 20m / 4s - 6m/s");
    row(kUA1, "vi", "d=20 t=0 vf=6", "div by zero", "div by zero = 2 * 20m / 0s - 6m/s");
    row(kUA1, "vf", "d=20 t=4 vi=4", "6", "6m/s = 2 * 20m / 4s - 4m/s");
    row(kUA1, "vf", "d=20 t=0 vi=4", "div by zero", "div by zero = 2 * 20m / 0s - 4m/s");
    row(kUA1, "t", "d=20 vi=4 vf=6", "4", "4s = 2 * 20m / (4m/s + 6m/s)");
    // The divisor is a sum, so it can vanish with no field at zero: 4 + -4 = 0. A negative entry
    // is written with its sign and no extra brackets.
    row(kUA1, "t", "d=20 vi=4 vf=-4", "div by zero", "div by zero = 2 * 20m / (4m/s + -4m/s)");
    row(kUA1, "d", "vi=4 vf=6 t=4", "20", "20m = (4m/s + 6m/s) * 4s / 2");

    // Worked through: 0.5 * 2 * 4² = 16, 20 - 16 = 4, and 4 / 4 = 1.
    row(kUA2, "vi", "d=20 a=2 t=4", "1", "1m/s = (20m - 0.5 * 2m/s² * (4s)²) / 4s");
    row(kUA2, "vi", "d=20 a=2 t=0", "div by zero", "div by zero = (20m - 0.5 * 2m/s² * (0s)²) / 0s");
    row(kUA2, "a", "d=20 vi=1 t=4", "2", "2m/s² = 2 * (20m - 1m/s * 4s) / (4s)²");
    row(kUA2, "a", "d=20 vi=1 t=0", "div by zero", "div by zero = 2 * (20m - 1m/s * 0s) / (0s)²");
    // A quadratic has two results. The root is Sqrt(0 + 2 * 2 * 9) = 6, giving 6 / 2 = 3 and -6 /
    // 2 = -3. The field shows the plus root, and the equation text lists both, joined by a comma
    // and a blank.
    row(kUA2, "t", "vi=0 a=2 d=9", "3",
        "3s = (-0m/s + Sqrt((0m/s)² + 2 * 2m/s² * 9m)) / 2m/s², "
        "-3s = (-0m/s - Sqrt((0m/s)² + 2 * 2m/s² * 9m)) / 2m/s²");
    // With a = 0 the radicand is 0, which is no negative number, so the division is what fails,
    // and it fails for both roots.
    row(kUA2, "t", "vi=0 a=0 d=9", "div by zero",
        "div by zero = (-0m/s + Sqrt((0m/s)² + 2 * 0m/s² * 9m)) / 0m/s², "
        "div by zero = (-0m/s - Sqrt((0m/s)² + 2 * 0m/s² * 9m)) / 0m/s²");
    // The radicand is 1 + 2 * 2 * -1 = -3. Both halves of the text carry the same word.
    row(kUA2, "t", "vi=1 a=2 d=-1", "sqrt of neg",
        "sqrt of neg = (-1m/s + Sqrt((1m/s)² + 2 * 2m/s² * -1m)) / 2m/s², "
        "sqrt of neg = (-1m/s - Sqrt((1m/s)² + 2 * 2m/s² * -1m)) / 2m/s²");
    row(kUA2, "d", "vi=1 a=2 t=4", "20", "20m = 1m/s * 4s + 0.5 * 2m/s² * (4s)²");

    row(kUA3, "vf", "d=20 a=2 t=4", "9", "9m/s = (20m + 0.5 * 2m/s² * (4s)²) / 4s");
    row(kUA3, "vf", "d=20 a=2 t=0", "div by zero", "div by zero = (20m + 0.5 * 2m/s² * (0s)²) / 0s");
    // The leading factor is -2 because this form starts from the final velocity: 20 - 9 * 4 = -16,
    // and -2 * -16 / 16 = 2.
    row(kUA3, "a", "d=20 vf=9 t=4", "2", "2m/s² = -2 * (20m - 9m/s * 4s) / (4s)²");
    row(kUA3, "a", "d=20 vf=9 t=0", "div by zero", "div by zero = -2 * (20m - 9m/s * 0s) / (0s)²");
    // Both roots are positive here: Sqrt(81 - 80) = 1, so (9 + 1) / 2 = 5 and (9 - 1) / 2 = 4. The
    // field shows 5, the plus root, although 4 is the earlier time.
    row(kUA3, "t", "vf=9 a=2 d=20", "5",
        "5s = (9m/s + Sqrt((9m/s)² - 2 * 2m/s² * 20m)) / 2m/s², "
        "4s = (9m/s - Sqrt((9m/s)² - 2 * 2m/s² * 20m)) / 2m/s²");
    row(kUA3, "t", "vf=9 a=0 d=20", "div by zero",
        "div by zero = (9m/s + Sqrt((9m/s)² - 2 * 0m/s² * 20m)) / 0m/s², "
        "div by zero = (9m/s - Sqrt((9m/s)² - 2 * 0m/s² * 20m)) / 0m/s²");
    row(kUA3, "t", "vf=1 a=1 d=1", "sqrt of neg",
        "sqrt of neg = (1m/s + Sqrt((1m/s)² - 2 * 1m/s² * 1m)) / 1m/s², "
        "sqrt of neg = (1m/s - Sqrt((1m/s)² - 2 * 1m/s² * 1m)) / 1m/s²");
    row(kUA3, "d", "vf=9 a=2 t=4", "20", "20m = 9m/s * 4s - 0.5 * 2m/s² * (4s)²");

    // The squared velocity stays on the left, with the root written inside the brackets: 25 - 16 =
    // 9, so 3. The negative root is not listed, and the row counts as one solution.
    row(kUA4, "vi", "vf=5 a=2 d=4", "3", "(3m/s)² = (5m/s)² - 2 * 2m/s² * 4m");
    // 1 - 16 = -15 has no real root, and the word stands inside the brackets where the number
    // would be.
    row(kUA4, "vi", "vf=1 a=2 d=4", "sqrt of neg", "(sqrt of neg)² = (1m/s)² - 2 * 2m/s² * 4m");
    row(kUA4, "a", "vf=5 vi=3 d=4", "2", "2m/s² = ((5m/s)² - (3m/s)²) / (2 * 4m)");
    row(kUA4, "a", "vf=5 vi=3 d=0", "div by zero", "div by zero = ((5m/s)² - (3m/s)²) / (2 * 0m)");
    row(kUA4, "d", "vf=5 vi=3 a=2", "4", "4m = ((5m/s)² - (3m/s)²) / (2 * 2m/s²)");
    row(kUA4, "d", "vf=5 vi=3 a=0", "div by zero", "div by zero = ((5m/s)² - (3m/s)²) / (2 * 0m/s²)");
    row(kUA4, "vf", "vi=3 a=2 d=4", "5", "(5m/s)² = (3m/s)² + 2 * 2m/s² * 4m");
    row(kUA4, "vf", "vi=1 a=-2 d=4", "sqrt of neg", "(sqrt of neg)² = (1m/s)² + 2 * -2m/s² * 4m");

    row(kN2, "m", "Fnet=12 a=3", "4", "4kg = 12N / 3m/s²");
    row(kN2, "m", "Fnet=12 a=0", "div by zero", "div by zero = 12N / 0m/s²");
    row(kN2, "a", "Fnet=12 m=4", "3", "3m/s² = 12N / 4kg");
    row(kN2, "a", "Fnet=12 m=0", "div by zero", "div by zero = 12N / 0kg");
    row(kN2, "Fnet", "m=4 a=3", "12", "12N = 4kg * 3m/s²");

    // G is not among the inputs because solve() types the constant itself. The force is 6.6742e-11
    // * 2 * 3 = 4.00452e-10, so all four variables come out at round values for r = 1.
    row(kUG, "m1", "F=4.00452e-10 r=1 m2=3", "2",
        "2kg = (4.00452e-10N * (1m)²) / (6.6742e-11N•m²/kg² * 3kg)");
    row(kUG, "m1", "F=4.00452e-10 r=1 m2=0", "div by zero",
        "div by zero = (4.00452e-10N * (1m)²) / (6.6742e-11N•m²/kg² * 0kg)");
    row(kUG, "m2", "F=4.00452e-10 r=1 m1=2", "3",
        "3kg = (4.00452e-10N * (1m)²) / (6.6742e-11N•m²/kg² * 2kg)");
    row(kUG, "m2", "F=4.00452e-10 r=1 m1=0", "div by zero",
        "div by zero = (4.00452e-10N * (1m)²) / (6.6742e-11N•m²/kg² * 0kg)");
    row(kUG, "r", "m1=2 m2=3 F=4.00452e-10", "1", "1m = Sqrt(6.6742e-11N•m²/kg² * 2kg * 3kg / 4.00452e-10N)");
    row(kUG, "r", "m1=2 m2=3 F=0", "div by zero", "div by zero = Sqrt(6.6742e-11N•m²/kg² * 2kg * 3kg / 0N)");
    // A negative mass is the way to a negative radicand here: the product of G and the masses is
    // -4.00452e-10, and dividing by F gives -1.
    row(kUG, "r", "m1=-2 m2=3 F=4.00452e-10", "sqrt of neg",
        "sqrt of neg = Sqrt(6.6742e-11N•m²/kg² * -2kg * 3kg / 4.00452e-10N)");
    row(kUG, "F", "m1=2 m2=3 r=1", "4.00452e-10", "4.00452e-10N = 6.6742e-11N•m²/kg² * 2kg * 3kg / (1m)²");
    row(kUG, "F", "m1=2 m2=3 r=0", "div by zero", "div by zero = 6.6742e-11N•m²/kg² * 2kg * 3kg / (0m)²");

    row(kW, "m", "w=19.6", "2", "2kg = 19.6N / 9.8m/s²");
    // An input may override a constant, and g=0 is what makes this divisor vanish. The unit stays
    // attached to the error word here, unlike in most other concepts.
    row(kW, "m", "w=19.6 g=0", "div by zero", "div by zerokg = 19.6N / 0m/s²"); // unit-always
    row(kW, "w", "m=2", "19.6", "19.6N = 2kg * 9.8m/s²");

    row(kAW, "m", "w=20 a=0.2", "2", "2kg = 20N / (9.8m/s² + 0.2m/s²)");
    // The divisor is g + a, which is zero only when a cancels the constant: 9.8 + -9.8. The
    // kilogram unit again follows the word.
    row(kAW, "m", "w=20 a=-9.8", "div by zero", "div by zerokg = 20N / (9.8m/s² + -9.8m/s²)");
    row(kAW, "a", "w=29.6 m=2", "5", "5m/s² = (29.6N - (2kg * 9.8m/s²)) / 2kg");
    row(kAW, "a", "w=29.6 m=0", "div by zero", "div by zerom/s² = (29.6N - (0kg * 9.8m/s²)) / 0kg");
    row(kAW, "w", "m=2 a=0.2", "20", "20N = 2kg * 9.8m/s² + 2kg * 0.2m/s²");

    // The speed repeats the factor the formula itself uses, so it cancels: 3.1415926 * 2 / (2 *
    // 3.1415926) = 1. A more precise value would not give a plain 1 in the field.
    row(kUCM, "r", "v=3.1415926 T=2", "1", "1m = (3.1415926m/s * 2s) / (2 * 3.1415926)");
    row(kUCM, "T", "r=1 v=3.1415926", "2", "2s = 2.0 * 3.1415926 * 1m / 3.1415926m/s");
    row(kUCM, "T", "r=1 v=0", "div by zero", "div by zero = 2.0 * 3.1415926 * 1m / 0m/s");
    row(kUCM, "v", "r=1 T=2", "3.1415926", "3.1415926m/s = 2.0 * 3.1415926 * 1m / 2s");
    row(kUCM, "v", "r=1 T=0", "div by zero", "div by zero = 2.0 * 3.1415926 * 1m / 0s");

    row(kCA, "v", "a=9 r=4", "6", "(6m/s)² = 9m/s² * 4m");
    row(kCA, "v", "a=-9 r=4", "sqrt of neg", "(sqrt of neg)² = -9m/s² * 4m");
    row(kCA, "r", "v=6 a=9", "4", "4m = (6m/s)² / 9m/s²");
    row(kCA, "r", "v=6 a=0", "div by zero", "div by zero = (6m/s)² / 0m/s²");
    row(kCA, "a", "v=6 r=4", "9", "9m/s² = (6m/s)² / 4m");
    row(kCA, "a", "v=6 r=0", "div by zero", "div by zero = (6m/s)² / 0m");

    row(kCF, "m", "F=18 r=4 v=6", "2", "2kg = 18N * 4m / (6m/s)²");
    row(kCF, "m", "F=18 r=4 v=0", "div by zero", "div by zero = 18N * 4m / (0m/s)²");
    row(kCF, "v", "F=18 r=4 m=2", "6", "(6m/s)² = 18N * 4m / 2kg");
    // The zero mass is reported as a division error although a square root is taken afterwards,
    // and the word keeps the squared brackets.
    row(kCF, "v", "F=18 r=4 m=0", "div by zero", "(div by zero)² = 18N * 4m / 0kg");
    row(kCF, "v", "F=-18 r=4 m=2", "sqrt of neg", "(sqrt of neg)² = -18N * 4m / 2kg");
    row(kCF, "r", "m=2 v=6 F=18", "4", "4m = 2kg * (6m/s)² / 18N");
    row(kCF, "r", "m=2 v=6 F=0", "div by zero", "div by zero = 2kg * (6m/s)² / 0N");
    row(kCF, "F", "m=2 v=6 r=4", "18", "18N = 2kg * (6m/s)² / 4m");
    row(kCF, "F", "m=2 v=6 r=0", "div by zero", "div by zero = 2kg * (6m/s)² / 0m");

    row(kWork, "F", "W=12 d=3", "4", "4N = 12J / 3m");
    row(kWork, "F", "W=12 d=0", "div by zero", "div by zero = 12J / 0m");
    row(kWork, "d", "W=12 F=4", "3", "3m = 12J / 4N");
    row(kWork, "d", "W=12 F=0", "div by zero", "div by zero = 12J / 0N");
    row(kWork, "W", "F=4 d=3", "12", "12J = 4N * 3m");

    row(kWT, "F", "W=20 d=2 theta=0", "10", "10N = 20J / (2m * cos(0rad))");
    row(kWT, "F", "W=20 d=0 theta=0", "div by zero", "div by zero = 20J / (0m * cos(0rad))");
    row(kWT, "d", "W=20 F=10 theta=0", "2", "2m = 20J / (10N * cos(0rad))");
    row(kWT, "d", "W=20 F=0 theta=0", "div by zero", "div by zero = 20J / (0N * cos(0rad))");
    // 10 / 20 = 0.5, whose arc cosine is shown with 15 significant digits, its final zero dropped.
    row(kWT, "theta", "F=10 d=2 W=10", "1.0471975511966", "1.0471975511966rad = acos(10J / (10N * 2m))");
    row(kWT, "theta", "F=0 d=2 W=10", "div by zero", "div by zero = acos(10J / (0N * 2m))");
    // 30 / 20 = 1.5 lies outside the range -1 to 1 in which an arc cosine exists, which has an
    // error word of its own.
    row(kWT, "theta", "F=10 d=2 W=30", "no angle", "no angle = acos(30J / (10N * 2m))");
    // The ratio is exactly -1, the edge of the allowed range, and must still give an angle.
    row(kWT, "theta", "F=10 d=2 W=-20", "3.14159265358979", "3.14159265358979rad = acos(-20J / (10N * 2m))");
    row(kWT, "W", "F=10 d=2 theta=0", "20", "20J = 10N * 2m * cos(0rad)");

    row(kKE, "m", "KE=36 v=3", "8", "8kg = 2 * 36J / (3m/s)²");
    row(kKE, "m", "KE=36 v=0", "div by zero", "div by zero = 2 * 36J / (0m/s)²");
    // 2 * 36 / 8 = 9, so the speed is 3, written as the root inside the squared brackets.
    row(kKE, "v", "KE=36 m=8", "3", "(3m/s)² = 2 * 36J / 8kg");
    row(kKE, "v", "KE=36 m=0", "div by zero", "(div by zero)² = 2 * 36J / 0kg");
    row(kKE, "v", "KE=-36 m=8", "sqrt of neg", "(sqrt of neg)² = 2 * -36J / 8kg");
    row(kKE, "KE", "m=8 v=3", "36", "36J = 0.5 * 8kg * (3m/s)²");

    row(kWET, "KEi", "KEf=30 W=12", "18", "18J = 30J - 12J");
    row(kWET, "KEf", "W=12 KEi=18", "30", "30J = 12J + 18J");
    row(kWET, "W", "KEf=30 KEi=18", "12", "12J = 30J - 18J");

    row(kGPE, "m", "PE=98 h=5", "2", "2kg = 98J / (9.8m/s² * 5m)");
    row(kGPE, "m", "PE=98 h=0", "div by zero", "div by zero = 98J / (9.8m/s² * 0m)");
    row(kGPE, "h", "PE=98 m=2", "5", "5m = 98J / (2kg * 9.8m/s²)");
    row(kGPE, "h", "PE=98 m=0", "div by zero", "div by zero = 98J / (0kg * 9.8m/s²)");
    row(kGPE, "PE", "m=2 h=5", "98", "98J = 2kg * 9.8m/s² * 5m");

    // W is both the symbol for work in the inputs and the unit of power in the text: "5W" is the
    // value of P.
    row(kAPW, "W", "P=5 t=4", "20", "20J = 5W * 4s");
    row(kAPW, "t", "W=20 P=5", "4", "4s = 20J / 5W");
    row(kAPW, "t", "W=20 P=0", "div by zero", "div by zero = 20J / 0W");
    row(kAPW, "P", "W=20 t=4", "5", "5W = 20J / 4s");
    row(kAPW, "P", "W=20 t=0", "div by zero", "div by zero = 20J / 0s");

    row(kAPE, "E", "P=5 t=4", "20", "20J = 5W * 4s");
    row(kAPE, "t", "E=20 P=5", "4", "4s = 20J / 5W");
    row(kAPE, "t", "E=20 P=0", "div by zero", "div by zero = 20J / 0W");
    row(kAPE, "P", "E=20 t=4", "5", "5W = 20J / 4s");
    row(kAPE, "P", "E=20 t=0", "div by zero", "div by zero = 20J / 0s");

    row(kAPV, "Fnet", "P=20 v=4", "5", "5N = 20W / 4m/s");
    row(kAPV, "Fnet", "P=20 v=0", "div by zero", "div by zero = 20W / 0m/s");
    row(kAPV, "v", "P=20 Fnet=5", "4", "4m/s = 20W / 5N");
    row(kAPV, "v", "P=20 Fnet=0", "div by zero", "div by zero = 20W / 0N");
    row(kAPV, "P", "Fnet=5 v=4", "20", "20W = 5N * 4m/s");

    row(kImp, "F", "I=20 t=4", "5", "5N = 20N•s / 4s");
    row(kImp, "F", "I=20 t=0", "div by zero", "div by zero = 20N•s / 0s");
    row(kImp, "t", "I=20 F=5", "4", "4s = 20N•s / 5N");
    row(kImp, "t", "I=20 F=0", "div by zero", "div by zero = 20N•s / 0N");
    row(kImp, "I", "F=5 t=4", "20", "20N•s = 5N * 4s");

    row(kLM, "m", "p=20 v=4", "5", "5kg = 20kg•m/s / 4m/s");
    row(kLM, "m", "p=20 v=0", "div by zero", "div by zero = 20kg•m/s / 0m/s");
    row(kLM, "v", "p=20 m=5", "4", "4m/s = 20kg•m/s / 5kg");
    row(kLM, "v", "p=20 m=0", "div by zero", "div by zero = 20kg•m/s / 0kg");
    row(kLM, "p", "m=5 v=4", "20", "20kg•m/s = 5kg * 4m/s");

    row(kIMT, "m", "Fnet=3 t=4 vf=9 vi=3", "2", "2kg = (3N * 4s) / (9m/s - 3m/s)");
    // Equal velocities make the divisor zero, 3 - 3, though neither is zero itself.
    row(kIMT, "m", "Fnet=3 t=4 vf=3 vi=3", "div by zero", "div by zero = (3N * 4s) / (3m/s - 3m/s)");
    // 3 * 4 / 2 = 6 is the change of velocity, and 9 - 6 = 3.
    row(kIMT, "vi", "vf=9 Fnet=3 t=4 m=2", "3", "3m/s = 9m/s - (3N * 4s / 2kg)");
    row(kIMT, "vi", "vf=9 Fnet=3 t=4 m=0", "div by zero", "div by zero = 9m/s - (3N * 4s / 0kg)");
    row(kIMT, "vf", "vi=3 Fnet=3 t=4 m=2", "9", "9m/s = 3m/s + (3N * 4s / 2kg)");
    row(kIMT, "vf", "vi=3 Fnet=3 t=4 m=0", "div by zero", "div by zero = 3m/s + (3N * 4s / 0kg)");
    // The momentum change is 2 * 9 - 2 * 3 = 12, and 12 / 3 = 4.
    row(kIMT, "t", "m=2 vi=3 vf=9 Fnet=3", "4", "4s = (2kg * 9m/s - 2kg * 3m/s) / 3N");
    row(kIMT, "t", "m=2 vi=3 vf=9 Fnet=0", "div by zero", "div by zero = (2kg * 9m/s - 2kg * 3m/s) / 0N");
    row(kIMT, "Fnet", "m=2 vi=3 vf=9 t=4", "3", "3N = (2kg * 9m/s - 2kg * 3m/s) / 4s");
    row(kIMT, "Fnet", "m=2 vi=3 vf=9 t=0", "div by zero", "div by zero = (2kg * 9m/s - 2kg * 3m/s) / 0s");
}

// Compares the calculated field, the numeric equation and the solution count after one solve().
void TestBranches::branch() {
    QFETCH(QString, title);
    QFETCH(QString, calculated);
    QFETCH(QString, inputs);
    QFETCH(QString, text);
    QFETCH(QString, equation);

    CEquation& eq = solve(title, calculated, inputs);
    const CVariable& x = *eq.m_variable[CConceptWindowStub::varIdx(eq, calculated)];
    QCOMPARE(x.m_edit->text(), text);
    QCOMPARE(m_wnd->m_editEquation->toPlainText(), equation);
    // These three words are the failures the rows expect, and each must leave no solutions.
    const bool failed = text == "div by zero" || text == "sqrt of neg" || text == "no angle";
    // The separator appears only between two results, so it tells one solution from two. The
    // quadratic row for t with 5 and 4 expects 2.
    QCOMPARE(eq.m_nNumSolutions, failed ? 0 : (equation.contains(", ") ? 2 : 1));
    QVERIFY(!m_wnd->m_bRunaway);
    // One solve inside another is accepted, a third level is not.
    QVERIFY(m_wnd->m_nCalcDepthMax <= 2);
}

// Uses a window of its own because Qt Test can call a data function without initTestCase(), for
// instance when listing data tags, and m_wnd is null then. Equations without variables are left
// out, since there is nothing to solve.
void TestBranches::roundTrip_data() {
    QTest::addColumn<QString>("title");
    CConceptWindowStub wnd;
    wnd.catalogueBuild();
    for (const auto& topic : wnd.m_topic)
        for (const auto& eq : topic->m_equation)
            if (!eq->m_variable.empty()) QTest::newRow(qPrintable(eq->m_strTitle)) << eq->m_strTitle;
}

void TestBranches::roundTrip() {
    QFETCH(QString, title);
    CEquation& eq = *m_wnd->conceptFind(title);
    // The last variable is calculated first, from chosen values for the others, which makes the
    // whole set consistent.
    const qint32 last = qint32(eq.m_variable.size()) - 1;
    // Positive values keep every root on the branch the formulas take, and 0.5 rad is an angle
    // arc cosine gives back.
    const double base[] = {2.5, 1.5, 0.5, 3.0, 2.0};
    QString inputs;
    std::vector<double> values(eq.m_variable.size());
    // Values are handed out by position, so in Average Velocity t, at index 2, gets 0.5. Constants
    // are kept out of the inputs because solve() types them. The table has five entries, which
    // limits a concept to six variables unless the table grows.
    for (qint32 i = 0; i < last; ++i) {
        const CVariable& v = *eq.m_variable[i];
        values[i] = v.m_bIsConstant ? kw::Val(v.m_edit->text()) : base[i];
        if (!v.m_bIsConstant) inputs += v.m_strSymbol + u'=' + kw::Str(values[i]) + u' ';
    }
    solve(title, eq.m_variable[last]->m_strSymbol, inputs);
    const QString lastText = eq.m_variable[last]->m_edit->text();
    // The value is read back from the field, not computed here, so the later solves start from
    // what the program displayed, rounding included.
    values[last] = kw::Val(lastText);
    // A zero is refused because the comparison below is relative and would then allow no deviation
    // at all.
    QVERIFY2(std::isfinite(values[last]) && lastText != "0", qPrintable(lastText));

    // Each remaining variable that is no constant is now solved from all the others, the last one
    // included, and has to return to its starting value.
    for (qint32 c = 0; c < last; ++c) {
        const CVariable& x = *eq.m_variable[c];
        if (x.m_bIsConstant) continue;
        QString others;
        for (qint32 i = 0; i <= last; ++i)
            if (i != c && !eq.m_variable[i]->m_bIsConstant)
                others += eq.m_variable[i]->m_strSymbol + u'=' + kw::Str(values[i]) + u' ';
        solve(title, x.m_strSymbol, others);
        // A time with two roots shows the second one after the separator.
        std::vector<double> solutions{kw::Val(x.m_edit->text())};
        // For a text like "5s = ..., 4s = ..." the field gives 5, and the part after the separator
        // starts with "4s", from which Val takes 4, as it reads leading digits and ignores what
        // follows.
        const QString equation = m_wnd->m_editEquation->toPlainText();
        if (equation.contains(", ")) solutions.push_back(kw::Val(equation.section(", ", 1)));
        // Either root may match, since the starting value can be the minus root. The tolerance is
        // relative: for 2.5 it is 2.5e-9, enough for the rounding of displayed numbers.
        bool found = false;
        for (double s : solutions)
            found = found || std::fabs(s - values[c]) <= 1e-9 * std::fabs(values[c]);
        QVERIFY2(found, qPrintable(x.m_strSymbol + ": " + equation));
    }
}

void TestBranches::errorWordLeavesWithItsVariable() {
    // Average Velocity: v over t = 0 fails; choosing t as calculated makes v's field editable
    // again, starting from "0", and the next solve fails on v = 0 instead.
    CEquation& eq = solve(kAV, "v", "xf=20 xi=8 t=0");
    // In this concept index 2 is t and index 3 is v.
    CVariable& v = *eq.m_variable[3];
    QCOMPARE(v.m_edit->text(), QStringLiteral("div by zero"));
    eq.m_variable[2]->m_rb->setChecked(true);
    // The error word must not remain as an entry, so it is replaced by "0" as soon as the field
    // becomes an entered one.
    QCOMPARE(v.m_edit->text(), QStringLiteral("0"));
    QVERIFY(!v.m_edit->isReadOnly());
    QCOMPARE(v.m_rb->toolTip(), QStringLiteral("Entered Variable"));
    // Choosing t has already solved again: 20 - 8 over the fresh v = 0 fails in its turn.
    QCOMPARE(eq.m_variable[2]->m_edit->text(), QStringLiteral("div by zero"));
    QCOMPARE(m_wnd->m_editEquation->toPlainText(), QStringLiteral("div by zero = (20m - 8m) / 0m/s"));
    // Values typed meanwhile stay when the choice moves back.
    m_wnd->fieldType(eq, "v", "3");
    // (20 - 8) / 3 = 4.
    QCOMPARE(eq.m_variable[2]->m_edit->text(), QStringLiteral("4"));
    eq.m_variable[3]->m_rb->setChecked(true);
    // Only an error word is reset. The number 4 calculated for t stays and becomes an entry, from
    // which v follows as 12 / 4 = 3.
    QCOMPARE(eq.m_variable[2]->m_edit->text(), QStringLiteral("4"));
    QCOMPARE(v.m_edit->text(), QStringLiteral("3"));
}

// Each text is typed into the entered fields of every concept. The second column gives the number
// the program is expected to make of it.
void TestBranches::strangeFieldTexts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // how the numeric equation writes the entered value
    // A double ends near 1.8e308, so this reads as infinity, which is kept and displayed.
    QTest::newRow("overflow") << "1e309"
                              << "inf";
    QTest::newRow("negative overflow") << "-1e309"
                                       << "-inf";
    // Smaller than the smallest positive double, about 4.9e-324, so it becomes zero.
    QTest::newRow("underflow") << "1e-400"
                               << "0";
    // The word is taken as plain letters, so no NaN enters through a field.
    QTest::newRow("nan") << "nan"
                         << "0";
    // The sign of a zero is dropped, so the equation shows no "-0" for it.
    QTest::newRow("negative zero") << "-0"
                                   << "0";
    QTest::newRow("letters") << "abc"
                             << "0";
    // Reading stops at the first character that does not belong to the number.
    QTest::newRow("number then letters") << "12abc"
                                         << "12";
    QTest::newRow("empty") << ""
                           << "0";
    // Very long texts follow the same rules: this many nines overflow, and letters alone give
    // zero.
    QTest::newRow("10000 digits") << QString(10000, u'9') << "inf";
    QTest::newRow("10000 letters") << QString(10000, u'x') << "0";
}

// Takes each variable that is no constant in turn as the calculated one and gives all other
// entries the same text. Equal infinities can then meet in differences and quotients, and neither
// the texts nor the plot may break on the outcome.
void TestBranches::strangeFieldTexts() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    for (const auto& topic : m_wnd->m_topic) {
        for (const auto& e : topic->m_equation) {
            CEquation& eq = *e;
            for (const auto& x : eq.m_variable) {
                if (x->m_bIsConstant) continue;
                // No inputs: this only picks the variable, restores the constants and sets the
                // entries to "0", so nothing typed in the previous pass remains.
                solve(eq.m_strTitle, x->m_strSymbol, QString());
                for (const auto& v : eq.m_variable)
                    if (v.get() != x.get() && !v->m_bIsConstant) m_wnd->fieldType(eq, v->m_strSymbol, typed);
                // Draws explicitly, so that the dots and marks checked below belong to the current
                // values.
                m_wnd->draw(true);
                const QString text = x->m_edit->text();
                QVERIFY(!text.isEmpty());
                const QString equation = m_wnd->m_editEquation->toPlainText();
                // An entry can follow the equals sign, an opening bracket or a blank after an
                // operator. Its unit comes directly behind it, so only the start of the number is
                // matched, as in "(0m/s" or " 0s".
                QVERIFY2(equation.contains(" = " + shown) || equation.contains("(" + shown) ||
                             equation.contains(" " + shown),
                         qPrintable(eq.m_strTitle + ": " + equation));
                // Dots may lie slightly outside the canvas but never far off: for a height of 301
                // the rows -2 to 302 are accepted. An infinite value must therefore be clipped
                // before it becomes a pixel row.
                for (const auto& dot : m_wnd->m_dots)
                    QVERIFY(dot.y >= -2 && dot.y <= m_wnd->m_qvp->canvasSizeGet().height() + 1);
                // Labelled points are kept in world coordinates, where an infinity or NaN could
                // still survive, so both are excluded here.
                for (const auto& mark : m_wnd->m_marks)
                    QVERIFY(std::isfinite(mark.pt.m_fX) && std::isfinite(mark.pt.m_fY));
                // Fitting the view to such values must still leave a finite centre and scale. The
                // window is shared, so a broken view would carry over into the following passes.
                eq.bestFitCalc();
                QVERIFY(std::isfinite(m_wnd->m_qvp->uniCenterGet().m_fX));
                QVERIFY(std::isfinite(m_wnd->m_qvp->uniPixelSizeGet()));
            }
        }
    }
    // Checked once at the end, after all concepts have been solved with this text.
    QVERIFY(!m_wnd->m_bRunaway);
}

// The stub creates real widgets, which need the QApplication that this macro sets up in a widgets
// build.
QTEST_MAIN(TestBranches)
#include "tst_branches.moc"
