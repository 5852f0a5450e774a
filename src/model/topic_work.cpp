// Work and Energy: work along the motion and at an angle, kinetic energy, the work-energy
// theorem, gravitational potential energy and three forms of average power.

#include "model/concepts.h"
#include "model/resources.h"

#include <cmath>

namespace {

using V = const CValues&;
// Short name for the error that the zero-divisor tests in the branch tables below report.
constexpr CError kDiv = CError::DivByZero;

// Only marked for translation here: static strings are set up before a translator can be in place,
// so the constructors translate them when they run. Both work concepts append this note, and they
// must look it up under the same context, "Concept".
const char* const kJouleNote = QT_TRANSLATE_NOOP(
    "Concept", "Work is measured in newton metres (N•m). This unit is called the joule (J), "
               "after the English physicist James Prescott Joule (1818-1889).");
// Shared by the work and energy forms of average power; the velocity form leaves it out and names
// the watt in its own text.
const char* const kWattNote = QT_TRANSLATE_NOOP(
    "Concept", "The unit of power, the joule per second (J/s), is called the watt (W), after "
               "the Scottish engineer James Watt (1736-1819).");
// Ends the notes of all three power concepts. The blank line before it belongs to the text in
// front, so this string carries no line breaks of its own.
const char* const kHorsepowerNote =
    QT_TRANSLATE_NOOP("Concept", "Power is also measured in horsepower: 1 horsepower = 746 watts.");

// clang-format off
namespace work {
// These indices are row numbers: they must follow the order of the rows given to variablesDefine,
// because the formulas read v[F], v[d] and v[W] by position. Swapping two rows without swapping
// the names here would feed the wrong values into the formulas. Each equation has its own
// namespace because the same name differs in value: W is 2 here, 3 in worktheta and 0 in
// averagepower.
enum : qint32 { F, d, W };
// Divides without checking; the branch that uses it carries the test for d == 0. With W = 20 and d
// = 4 the force is 5.
double calcF(V v) { return v[W] / v[d]; }
double calcD(V v) { return v[W] / v[F]; }
// A product needs no test, and the sign carries through: F = -5 and d = 2 give W = -10.
double calcW(V v) { return v[F] * v[d]; }
} // namespace work

namespace worktheta {
// theta sits between d and W, which moves W to row 3.
enum : qint32 { F, d, theta, W };
// std::cos takes radians, matching the "rad" unit of the theta row. For W = 10, d = 2 and theta =
// 0 the cosine is 1 and F is 5.
double calcF(V v) { return v[W] / (v[d] * std::cos(v[theta])); }
double calcD(V v) { return v[W] / (v[F] * std::cos(v[theta])); }
// acos is defined only from -1 to 1, so the branch tests both the divisor and the size of W first.
// The result lies between 0 and pi: F = 10, d = 2 and W = 10 give acos(0.5), about 1.047 rad,
// while W = -20 gives pi.
double calcTheta(V v) { return std::acos(v[W] / (v[F] * v[d])); }
double calcW(V v) { return v[F] * v[d] * std::cos(v[theta]); }
} // namespace worktheta

namespace kineticenergy {
// The velocity is called vel because the parameter v of the formulas would hide an enumerator of
// that name. The row and the equation texts still use the symbol "v".
enum : qint32 { m, vel, KE };
// Velocity enters as a square, so its sign does not matter: KE = 100 with a velocity of 10 or -10
// gives m = 2.
double calcM(V v) { return 2 * v[KE] / (v[vel] * v[vel]); }
// Returns the square of the velocity, not the velocity. It is usable only together with squareRoot
// = true in its branch: KE = 100 and m = 2 give 100 here, whose root is 10.
double calcV(V v) { return 2 * v[KE] / v[m]; } // under the root
double calcKE(V v) { return 0.5 * v[m] * v[vel] * v[vel]; }
} // namespace kineticenergy

namespace workenergytheorem {
// Initial energy comes first, as in the rows, although the title lists KEf before KEi.
enum : qint32 { KEi, KEf, W };
// The three formulas are one sum rearranged, with W signed. KEi = 50 and W = -20 give KEf = 30,
// and 30 - (-20) leads back to 50.
double calcKEi(V v) { return v[KEf] - v[W]; }
double calcKEf(V v) { return v[W] + v[KEi]; }
double calcW(V v) { return v[KEf] - v[KEi]; }
} // namespace workenergytheorem

namespace potentialenergy {
// g takes row 0 as an input to all three formulas; there is no formula that solves for it.
enum : qint32 { g, m, h, PE };
double calcM(V v) { return v[PE] / (v[g] * v[h]); }
double calcH(V v) { return v[PE] / (v[m] * v[g]); }
// With g rounded to 10 for easy numbers, m = 2 and h = 5 give PE = 100, and calcM turns that back
// into 100 / (10 * 5) = 2.
double calcPE(V v) { return v[m] * v[g] * v[h]; }
} // namespace potentialenergy

// Average power from work (W) or from energy (E): the same equation over different rows.
namespace averagepower {
// Two concepts share these indices, so both of their tables must keep the order: work or energy,
// time, power.
enum : qint32 { W, t, P };
// An alias for row 0, which lets the shared formulas read v[W] whether the row holds work or
// energy.
constexpr qint32 E = W;
double calcW(V v) { return v[P] * v[t]; }
// The same product as calcW, since E and W are the same row; the separate name serves the energy
// branch.
double calcE(V v) { return v[P] * v[t]; }
// Serves both concepts: in the energy table v[W] reads the E row. An energy of 600 at a power of
// 200 gives t = 3.
double calcET(V v) { return v[W] / v[P]; }
double calcAP(V v) { return v[W] / v[t]; }
} // namespace averagepower

namespace averagepowervelocity {
// P is row 2 here as in averagepower, but rows 0 and 1 hold force and velocity, so the formulas of
// the two namespaces cannot be exchanged.
enum : qint32 { Fnet, vel, P };
double calcNF(V v) { return v[P] / v[vel]; }
double calcV(V v) { return v[P] / v[Fnet]; }
// Signs multiply: a net force against the velocity, such as -10 with 3, gives a power of -30.
double calcAP(V v) { return v[Fnet] * v[vel]; }
} // namespace averagepowervelocity
// clang-format on

} // namespace

// The using directive brings in this equation's row indices and formulas for this constructor
// alone, so names such as F and calcW do not clash with those of the other concepts.
CEquWork::CEquWork(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace work;
    m_strTitle = QCoreApplication::translate("Concept", "Work (d, F, W)");
    m_strNotes =
        QCoreApplication::translate(
            "Concept",
            "The work done by a constant force that points along the motion is the magnitude of the "
            "force times the magnitude of the displacement. Work is a scalar: it has no "
            "direction.\n\n"
            "If the object does not move, the force does no work, however large it is.\n\n") +
        QCoreApplication::translate("Concept", kJouleNote) +
        QCoreApplication::translate(
            "Concept", "\n\nWork is the energy that a force transfers to or from an object as the object "
                       "moves through a displacement.");
    // Row order fixes the indices in the work namespace. The labels are marked for translation but
    // not translated here, and the letters after & (r, D, W) differ so that each can serve as a
    // separate shortcut. The first string of each row is the symbol that the equation texts put in
    // braces.
    variablesDefine({
        {"F", QT_TRANSLATE_NOOP("Concept", "Fo&rce (F):"), "N", res::equ_work_f, 1},
        {"d", QT_TRANSLATE_NOOP("Concept", "&Displacement (d):"), "m", res::equ_work_d, 1},
        {"W", QT_TRANSLATE_NOOP("Concept", "&Work (W):"), "J", res::equ_work_w, 0},
    });
    // Each branch solves for one variable: var names the unknown, calc computes it, tests pair an
    // error with the condition that raises it, and numEqu writes the same formula as text. Formula
    // and text are separate, so a change to one must be made in the other. Where the divisor is a
    // single variable, skip names the variable tested for zero. The tests match exact zero only: d
    // = 0.001 passes, and W = 6 then gives F = 6000.
    branchesDefine({
        {.var = F,
         .calc = calcF,
         .tests = {{kDiv, [](V v) { return v[d] == 0; }}},
         .skip = d,
         .numEqu = "{F} = {W} / {d}"},
        {.var = d,
         .calc = calcD,
         .tests = {{kDiv, [](V v) { return v[F] == 0; }}},
         .skip = F,
         .numEqu = "{d} = {W} / {F}"},
        {.var = W, .calc = calcW, .numEqu = "{W} = {F} * {d}"},
    });
}

CEquWorkTheta::CEquWorkTheta(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace worktheta;
    m_strTitle = QCoreApplication::translate("Concept", "Work (d, F, theta, W)");
    m_strNotes =
        QCoreApplication::translate(
            "Concept",
            "When the force points at an angle theta to the motion, the work it does is the magnitude "
            "of the force times the magnitude of the displacement times the cosine of the angle, in "
            "radians. Work is a scalar: it has no direction.\n\n"
            "The work is positive when the component of the force along the displacement points the "
            "same way as the displacement, negative when it points the opposite way, and zero when "
            "the object does not move.\n\n") +
        QCoreApplication::translate("Concept", kJouleNote) +
        QCoreApplication::translate(
            "Concept", "\n\nWork is the energy that a force transfers to or from an object as the object "
                       "moves through a displacement.");
    // The rows follow the worktheta indices. The theta value goes into std::cos as it stands, so
    // the unit has to stay radians unless the formulas convert it.
    variablesDefine({
        {"F", QT_TRANSLATE_NOOP("Concept", "Fo&rce (F):"), "N", res::equ_worktheta_f, 2},
        {"d", QT_TRANSLATE_NOOP("Concept", "&Displacement (d):"), "m", res::equ_worktheta_d, 2},
        {"theta", QT_TRANSLATE_NOOP("Concept", "&Angle (theta):"), "rad", res::equ_worktheta_theta, 2},
        {"W", QT_TRANSLATE_NOOP("Concept", "&Work (W):"), "J", res::equ_worktheta_w, 0},
    });
    // The theta branch has two tests and both are needed. With F * d = 0 and W = 0 the size test
    // passes, as 0 > 0 is false, so only the division test stops 0 / 0. With F = 10, d = 2 and W =
    // 25 the divisor is fine, but 25 > 20 means no angle exists. The absolute values let negative
    // work through, for angles beyond a right angle. Its divisor is a product, so no single
    // variable is named in skip.
    branchesDefine({
        {.var = F,
         .calc = calcF,
         .tests = {{kDiv, [](V v) { return v[d] == 0; }}},
         .skip = d,
         .numEqu = "{F} = {W} / ({d} * cos({theta}))"},
        {.var = d,
         .calc = calcD,
         .tests = {{kDiv, [](V v) { return v[F] == 0; }}},
         .skip = F,
         .numEqu = "{d} = {W} / ({F} * cos({theta}))"},
        {.var = theta,
         .calc = calcTheta,
         .tests = {{kDiv, [](V v) { return v[F] * v[d] == 0; }},
                   {CError::NoAngle, [](V v) { return std::fabs(v[W]) > std::fabs(v[F] * v[d]); }}},
         .numEqu = "{theta} = acos({W} / ({F} * {d}))"},
        {.var = W, .calc = calcW, .numEqu = "{W} = {F} * {d} * cos({theta})"},
    });
}

CEquKineticEnergy::CEquKineticEnergy(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace kineticenergy;
    m_strTitle = QCoreApplication::translate("Concept", "Kinetic Energy (KE, m, v)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "The kinetic energy of an object is one half of its mass times the square of its velocity. Kinetic "
        "energy is a scalar: it has no direction.\n\n"
        "Like work, kinetic energy is measured in joules (J).\n\n"
        "Work and kinetic energy are linked by the work-energy theorem: the work done by the net force on an "
        "object equals the change of its kinetic energy.");
    // Row 1 is shown as "v" but indexed as vel; the braces in the equation texts must match the
    // row's symbol, not the C++ name.
    variablesDefine({
        {"m", QT_TRANSLATE_NOOP("Concept", "&Mass (m):"), "kg", res::equ_kinetic_energy_m, 1},
        {"v", QT_TRANSLATE_NOOP("Concept", "Vel&ocity (v):"), "m/s", res::equ_kinetic_energy_v, 1},
        {"KE", QT_TRANSLATE_NOOP("Concept", "&Kinetic energy (KE):"), "J", res::equ_kinetic_energy_ke, 0},
    });
    // The velocity branch is the one that sets squareRoot, because calcV yields the square; its
    // text accordingly shows ({v})² on the left. Designated initialisers must keep the declaration
    // order of the fields, so squareRoot stays between calc and tests.
    branchesDefine({
        {.var = m,
         .calc = calcM,
         .tests = {{kDiv, [](V v) { return v[vel] == 0; }}},
         .skip = vel,
         .numEqu = "{m} = 2 * {KE} / ({v})²"},
        {.var = vel,
         .calc = calcV,
         .squareRoot = true,
         .tests = {{kDiv, [](V v) { return v[m] == 0; }}},
         .skip = m,
         .numEqu = "({v})² = 2 * {KE} / {m}"},
        {.var = KE, .calc = calcKE, .numEqu = "{KE} = 0.5 * {m} * ({v})²"},
    });
}

CEquWorkEnergyTheorem::CEquWorkEnergyTheorem(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace workenergytheorem;
    m_strTitle = QCoreApplication::translate("Concept", "Work-Energy Theorem (KEf, KEi, W)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "The work done by the net force on an object equals the change of its kinetic energy: the final "
        "kinetic energy minus the initial kinetic energy.\n\n"
        "Strictly, the theorem applies to a single particle, or to an object that moves like one.\n\n"
        "When several forces act on an object, the theorem concerns the work of the net force, the vector "
        "sum of all of them, not the work of any single force.");
    // All three rows are in joules, so swapping two of them would show no mismatch in units, only
    // wrong results; keep the order KEi, KEf, W.
    variablesDefine({
        {"KEi", QT_TRANSLATE_NOOP("Concept", "&Initial kinetic energy (KEi):"), "J", res::equ_workenergy_kei,
         1},
        {"KEf", QT_TRANSLATE_NOOP("Concept", "Fina&l kinetic energy (KEf):"), "J", res::equ_workenergy_kef,
         1},
        {"W", QT_TRANSLATE_NOOP("Concept", "&Work (W):"), "J", res::equ_workenergy_w, 1},
    });
    // Sums and differences are defined for zero and negative inputs, so no branch needs a test or
    // a skip.
    branchesDefine({
        {.var = KEi, .calc = calcKEi, .numEqu = "{KEi} = {KEf} - {W}"},
        {.var = KEf, .calc = calcKEf, .numEqu = "{KEf} = {W} + {KEi}"},
        {.var = W, .calc = calcW, .numEqu = "{W} = {KEf} - {KEi}"},
    });
}

CEquGravitationalPotentialEnergy::CEquGravitationalPotentialEnergy(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace potentialenergy;
    m_strTitle = QCoreApplication::translate("Concept", "Gravitational Potential Energy (g, h, m, PE)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "Gravitational potential energy is the energy an object of mass m has because of its height h above "
        "a zero level, which can be chosen freely, near the earth's surface.\n\n"
        "Like work and kinetic energy, gravitational potential energy is a scalar, measured in joules (J).");
    // The g row differs from the others: it takes its value from kAccelerationDueToGravity, has no
    // picture resource and its label has no shortcut letter. It must still come first, because the
    // formulas read g from row 0.
    variablesDefine({
        {"g", QT_TRANSLATE_NOOP("Concept", "Acceleration due to gravity (g):"), "m/s²", nullptr, -1, true,
         kAccelerationDueToGravity},
        {"m", QT_TRANSLATE_NOOP("Concept", "&Mass (m):"), "kg", res::equ_gravitational_potential_energy_m, 2},
        {"h", QT_TRANSLATE_NOOP("Concept", "He&ight (h):"), "m", res::equ_gravitational_potential_energy_h,
         2},
        {"PE", QT_TRANSLATE_NOOP("Concept", "&Potential energy (PE):"), "J",
         res::equ_gravitational_potential_energy_pe, 1},
    });
    // Both divisions test the whole product, which is zero as soon as either factor is. Neither
    // branch names a skip variable, and there is no branch for g.
    branchesDefine({
        {.var = m,
         .calc = calcM,
         .tests = {{kDiv, [](V v) { return v[g] * v[h] == 0; }}},
         .numEqu = "{m} = {PE} / ({g} * {h})"},
        {.var = h,
         .calc = calcH,
         .tests = {{kDiv, [](V v) { return v[m] * v[g] == 0; }}},
         .numEqu = "{h} = {PE} / ({m} * {g})"},
        {.var = PE, .calc = calcPE, .numEqu = "{PE} = {m} * {g} * {h}"},
    });
}

CEquAveragePowerWork::CEquAveragePowerWork(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace averagepower;
    m_strTitle = QCoreApplication::translate("Concept", "Average Power (P, t, W)");
    m_strNotes =
        QCoreApplication::translate(
            "Concept", "Average power is the work done divided by the time needed to do it.\n\n") +
        QCoreApplication::translate("Concept", kWattNote) +
        QCoreApplication::translate(
            "Concept",
            "\n\nLike work and energy, power is a scalar: it has a magnitude but no direction.\n\n") +
        QCoreApplication::translate("Concept", kHorsepowerNote);
    // The symbol W in the first row stands for work, while the unit "W" in the last row is the
    // watt; only the symbol is what {W} refers to.
    variablesDefine({
        {"W", QT_TRANSLATE_NOOP("Concept", "&Work (W):"), "J", res::equ_average_powerwork_w, 0},
        {"t", QT_TRANSLATE_NOOP("Concept", "Elapsed &time (t):"), "s", res::equ_average_powerwork_et, 1},
        {"P", QT_TRANSLATE_NOOP("Concept", "Average &power (P):"), "W", res::equ_average_powerwork_ap, 1},
    });
    // Time and power divide by each other, so each is the tested variable of the other's branch: P
    // = 0 rules out t, and t = 0 rules out P. For W = 600 and t = 3 the power is 200.
    branchesDefine({
        {.var = W, .calc = calcW, .numEqu = "{W} = {P} * {t}"},
        {.var = t,
         .calc = calcET,
         .tests = {{kDiv, [](V v) { return v[P] == 0; }}},
         .skip = P,
         .numEqu = "{t} = {W} / {P}"},
        {.var = P,
         .calc = calcAP,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{P} = {W} / {t}"},
    });
}

CEquAveragePowerEnergy::CEquAveragePowerEnergy(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace averagepower;
    m_strTitle = QCoreApplication::translate("Concept", "Average Power (E, P, t)");
    m_strNotes =
        QCoreApplication::translate(
            "Concept", "Since work transfers energy, power can equally be expressed with energy instead of "
                       "work.\n\n"
                       "Average power is then the change of energy divided by the elapsed time in which it "
                       "happens.\n\n") +
        QCoreApplication::translate("Concept", kWattNote) +
        QCoreApplication::translate(
            "Concept",
            "\n\nLike work and energy, power is a scalar: it has a magnitude but no direction.\n\n") +
        QCoreApplication::translate("Concept", kHorsepowerNote);
    // Its first row is E instead of W but keeps position 0, which the alias in averagepower
    // depends on.
    variablesDefine({
        {"E", QT_TRANSLATE_NOOP("Concept", "Ene&rgy (E):"), "J", res::equ_average_powerenergy_e, 0},
        {"t", QT_TRANSLATE_NOOP("Concept", "Elapsed &time (t):"), "s", res::equ_average_powerenergy_et, 1},
        {"P", QT_TRANSLATE_NOOP("Concept", "Average &power (P):"), "W", res::equ_average_powerenergy_ap, 1},
    });
    // Apart from calcE, these branches use the same functions as the work form; a change to calcET
    // or calcAP affects both concepts.
    branchesDefine({
        {.var = E, .calc = calcE, .numEqu = "{E} = {P} * {t}"},
        {.var = t,
         .calc = calcET,
         .tests = {{kDiv, [](V v) { return v[P] == 0; }}},
         .skip = P,
         .numEqu = "{t} = {E} / {P}"},
        {.var = P,
         .calc = calcAP,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{P} = {E} / {t}"},
    });
}

CEquAveragePowerVelocity::CEquAveragePowerVelocity(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace averagepowervelocity;
    m_strTitle = QCoreApplication::translate("Concept", "Average Power (F, P, v)");
    m_strNotes =
        QCoreApplication::translate(
            "Concept", "Average power can also be found as the net force times the velocity of the object it "
                       "acts on.\n\n"
                       "This follows from the work equation: dividing the work, force times displacement, by "
                       "the elapsed time turns the displacement into the average velocity.\n\n"
                       "Power is measured in watts (W) and is a scalar: it has no direction.\n\n") +
        QCoreApplication::translate("Concept", kHorsepowerNote);
    // The symbol "Fnet" equals its index name, while velocity is again "v" in the texts and vel in
    // the code.
    variablesDefine({
        {"Fnet", QT_TRANSLATE_NOOP("Concept", "Net fo&rce (Fnet):"), "N", res::equ_average_powervelocity_f,
         1},
        {"v", QT_TRANSLATE_NOOP("Concept", "Vel&ocity (v):"), "m/s", res::equ_average_powervelocity_v, 1},
        {"P", QT_TRANSLATE_NOOP("Concept", "Average &power (P):"), "W", res::equ_average_powervelocity_ap, 0},
    });
    // P = 30 with a velocity of 3 gives Fnet = 10, and dividing 30 by that force gives 3 again.
    // Either divisor may be negative; just zero is refused.
    branchesDefine({
        {.var = Fnet,
         .calc = calcNF,
         .tests = {{kDiv, [](V v) { return v[vel] == 0; }}},
         .skip = vel,
         .numEqu = "{Fnet} = {P} / {v}"},
        {.var = vel,
         .calc = calcV,
         .tests = {{kDiv, [](V v) { return v[Fnet] == 0; }}},
         .skip = Fnet,
         .numEqu = "{v} = {P} / {Fnet}"},
        {.var = P, .calc = calcAP, .numEqu = "{P} = {Fnet} * {v}"},
    });
}

CTopWorkAndEnergy::CTopWorkAndEnergy(IConceptWindow& wnd) {
    // Lists all eight concepts defined above. A new one needs its constructor and a place in this
    // list.
    topicBuild<CEquWork, CEquWorkTheta, CEquKineticEnergy, CEquWorkEnergyTheorem,
               CEquGravitationalPotentialEnergy, CEquAveragePowerWork, CEquAveragePowerEnergy,
               CEquAveragePowerVelocity>(wnd, QCoreApplication::translate("Concept", "Work and Energy"));
}
