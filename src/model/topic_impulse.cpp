// Impulse and Momentum: impulse, linear momentum, the impulse-momentum theorem and conservation
// of linear momentum.

#include "model/concepts.h"
#include "model/resources.h"

namespace {

using V = const CValues&;
// The unnamed namespace gives this constant internal linkage, so other source files can define the
// same name without a clash.
constexpr CError kDiv = CError::DivByZero;

// clang-format off
namespace impulse {
enum : qint32 { F, t, I };
// For I = 12 and t = 3 the average force is 4. The other two functions turn the same relation
// round: 12 / 4 = 3 and 4 * 3 = 12.
double calcAF(V v) { return v[I] / v[t]; }
double calcET(V v) { return v[I] / v[F]; }
double calcI(V v) { return v[F] * v[t]; }
} // namespace impulse

namespace linearmomentum {
// The velocity is called vel because the functions name their parameter v, which would hide an
// enumerator v and make v[v] meaningless.
enum : qint32 { m, vel, p };
double calcM(V v) { return v[p] / v[vel]; }
double calcV(V v) { return v[p] / v[m]; }
double calcP(V v) { return v[m] * v[vel]; }
} // namespace linearmomentum

namespace impulsemomentum {
// Five quantities share one relation, Fnet * t = m * vf - m * vi, and each has its own function
// below. The order is that of the rows in CEquImpulseMomentumTheorem.
enum : qint32 { m, vi, vf, t, Fnet };
// Divides the impulse by the change in velocity. With Fnet = 2, t = 5, vi = 3 and vf = 8 this is
// 10 / 5 = 2.
double calcM(V v) { return v[Fnet] * v[t] / (v[vf] - v[vi]); }
// Fnet * t / m is the change in velocity. It is taken off the final velocity here and added to the
// initial one in calcVf: with the values above it is 5, so 8 - 5 = 3 and 3 + 5 = 8.
double calcVi(V v) { return v[vf] - v[Fnet] * v[t] / v[m]; }
double calcVf(V v) { return v[vi] + v[Fnet] * v[t] / v[m]; }
// The numerator is the change in momentum, 16 - 6 = 10 in the same example. Dividing it by the
// force 2 gives the time 5, and calcNF divides it by the time to get the force.
double calcET(V v) { return (v[m] * v[vf] - v[m] * v[vi]) / v[Fnet]; }
double calcNF(V v) { return (v[m] * v[vf] - v[m] * v[vi]) / v[t]; }
} // namespace impulsemomentum
// clang-format on

} // namespace

CEquImpulse::CEquImpulse(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace impulse;
    m_strTitle = QCoreApplication::translate("Concept", "Impulse (F, I, t)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "The impulse of a force is the average force times the time interval during which it acts. Impulse "
        "is a vector that points in the same direction as the average force.\n\n"
        "Its unit, the newton second (N•s), is a derived unit.");
    // The bullet in the unit N•s and the other non-ASCII unit signs are plain characters in the
    // source, so the file has to stay in UTF-8 for them to appear correctly.
    variablesDefine({
        {"F", QT_TRANSLATE_NOOP("Concept", "Average fo&rce (F):"), "N", res::equ_impulse_f, 0},
        {"t", QT_TRANSLATE_NOOP("Concept", "Elapsed &time (t):"), "s", res::equ_impulse_t, 1},
        {"I", QT_TRANSLATE_NOOP("Concept", "&Impulse (I):"), "N•s", res::equ_impulse_i, 1},
    });
    branchesDefine({
        {.var = F,
         .calc = calcAF,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{F} = {I} / {t}"},
        {.var = t,
         .calc = calcET,
         .tests = {{kDiv, [](V v) { return v[F] == 0; }}},
         .skip = F,
         .numEqu = "{t} = {I} / {F}"},
        {.var = I, .calc = calcI, .numEqu = "{I} = {F} * {t}"},
    });
}

CEquLinearMomentum::CEquLinearMomentum(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace linearmomentum;
    m_strTitle = QCoreApplication::translate("Concept", "Linear Momentum (m, p, v)");
    m_strNotes = QCoreApplication::translate(
        "Concept", "The linear momentum of an object is its mass times its velocity. Momentum "
                   "is a vector that points in the same direction as the velocity.\n\n"
                   "Its unit, the kilogram metre per second (kg•m/s), is a derived unit.");
    // The symbol shown to the user is v although the index is vel; rows are matched to the enum by
    // position, not by name.
    variablesDefine({
        {"m", QT_TRANSLATE_NOOP("Concept", "&Mass (m):"), "kg", res::equ_linear_momentum_m, 1},
        {"v", QT_TRANSLATE_NOOP("Concept", "Vel&ocity (v):"), "m/s", res::equ_linear_momentum_v, 1},
        {"p", QT_TRANSLATE_NOOP("Concept", "Moment&um (p):"), "kg•m/s", res::equ_linear_momentum_p, 0},
    });
    // The braces in numEqu take the symbol from the row, so the velocity is written {v} here while
    // the C++ code beside it says vel.
    branchesDefine({
        {.var = m,
         .calc = calcM,
         .tests = {{kDiv, [](V v) { return v[vel] == 0; }}},
         .skip = vel,
         .numEqu = "{m} = {p} / {v}"},
        {.var = vel,
         .calc = calcV,
         .tests = {{kDiv, [](V v) { return v[m] == 0; }}},
         .skip = m,
         .numEqu = "{v} = {p} / {m}"},
        {.var = p, .calc = calcP, .numEqu = "{p} = {m} * {v}"},
    });
}

CEquImpulseMomentumTheorem::CEquImpulseMomentumTheorem(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace impulsemomentum;
    m_strTitle = QCoreApplication::translate("Concept", "Impulse-Momentum Theorem (F, m, t, vi, vf)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "The impulse of the net force acting on an object equals the change of its momentum: the final "
        "momentum minus the initial momentum.\n\n"
        "Compare it with the work-energy theorem, in which the work of the net force equals the change of "
        "the kinetic energy.\n\n"
        "Just as the work-energy theorem leads to the conservation of mechanical energy, the "
        "impulse-momentum theorem leads to the conservation of linear momentum.");
    // Positions count: vi and vf have the same unit and similar labels, so swapping their rows
    // without the enum would turn the sign of the velocity change without any compile error.
    variablesDefine({
        {"m", QT_TRANSLATE_NOOP("Concept", "&Mass (m):"), "kg", res::equ_impulse_momentum_m, 2},
        {"vi", QT_TRANSLATE_NOOP("Concept", "&Initial velocity (vi):"), "m/s", res::equ_impulse_momentum_vi,
         2},
        {"vf", QT_TRANSLATE_NOOP("Concept", "Fina&l velocity (vf):"), "m/s", res::equ_impulse_momentum_vf, 2},
        {"t", QT_TRANSLATE_NOOP("Concept", "Elapsed &time (t):"), "s", res::equ_impulse_momentum_t, 3},
        {"Fnet", QT_TRANSLATE_NOOP("Concept", "Net fo&rce (Fnet):"), "N", res::equ_impulse_momentum_f, 3},
    });
    // For m the divisor is vf - vi, so equal velocities fail the test even when both are nonzero:
    // without a change in velocity the mass cannot be found. The other four divide by a single
    // variable, which their skip names.
    branchesDefine({
        {.var = m,
         .calc = calcM,
         .tests = {{kDiv, [](V v) { return v[vf] - v[vi] == 0; }}},
         .numEqu = "{m} = ({Fnet} * {t}) / ({vf} - {vi})"},
        {.var = vi,
         .calc = calcVi,
         .tests = {{kDiv, [](V v) { return v[m] == 0; }}},
         .skip = m,
         .numEqu = "{vi} = {vf} - ({Fnet} * {t} / {m})"},
        {.var = vf,
         .calc = calcVf,
         .tests = {{kDiv, [](V v) { return v[m] == 0; }}},
         .skip = m,
         .numEqu = "{vf} = {vi} + ({Fnet} * {t} / {m})"},
        {.var = t,
         .calc = calcET,
         .tests = {{kDiv, [](V v) { return v[Fnet] == 0; }}},
         .skip = Fnet,
         .numEqu = "{t} = ({m} * {vf} - {m} * {vi}) / {Fnet}"},
        {.var = Fnet,
         .calc = calcNF,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{Fnet} = ({m} * {vf} - {m} * {vi}) / {t}"},
    });
}

// A statement without variables, so the picture belongs to the concept as a whole. The solvable
// concepts in this file leave m_picEquation alone and name a picture in each row.
CEquConservationOfLinearMomentum::CEquConservationOfLinearMomentum(IConceptWindow& wnd) : CEquation(wnd) {
    m_strTitle = QCoreApplication::translate("Concept", "Conservation of Linear Momentum");
    m_picEquation = res::equ_conservation_linear_momentum;
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "The total linear momentum of an isolated system stays constant. An isolated system is one on which "
        "the net external force is zero; the forces between its own parts do not change its total "
        "momentum.\n\n"
        "Momentum can be conserved even when kinetic energy is not: in a collision in which the objects "
        "stick together, the total momentum stays the same while some kinetic energy turns into heat and "
        "deformation.");
    numEquFixedSet({{CRunKind::Val, QStringLiteral("pf")},
                    {CRunKind::Op, QStringLiteral(" = ")},
                    {CRunKind::Val, QStringLiteral("p")},
                    {CRunKind::Unit, QStringLiteral("i")}});
}

CTopImpulseAndMomentum::CTopImpulseAndMomentum(IConceptWindow& wnd) {
    // The template list decides which concepts make up the topic, and it keeps the order of the
    // constructors above.
    topicBuild<CEquImpulse, CEquLinearMomentum, CEquImpulseMomentumTheorem, CEquConservationOfLinearMomentum>(
        wnd, QCoreApplication::translate("Concept", "Impulse and Momentum"));
}
