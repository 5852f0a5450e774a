// Dynamics of Uniform Circular Motion: speed on a circle, centripetal acceleration and force.

#include "model/concepts.h"
#include "model/resources.h"

namespace {

using V = const CValues&;
constexpr CError kDiv = CError::DivByZero;
// 2π as the formulas have always used it; the numeric equations show π as 3.1415926.
constexpr double kTwoPi = 6.2831852;

// clang-format off
namespace uniformcircularmotion {
// The enumerators index CValues and must keep the order of the rows in variablesDefine: r is 0, T
// is 1, vel is 2. The speed is called vel because the parameter v of the functions below would
// hide an enumerator v.
enum : qint32 { r, T, vel };
double calcR(V v) { return v[vel] * v[T] / kTwoPi; }
// Does not check its divisor; the branch for T carries the test for zero speed. With r = 5 and v =
// 10 it gives 31.415926 / 10 = 3.1415926.
double calcT(V v) { return kTwoPi * v[r] / v[vel]; }
double calcV(V v) { return kTwoPi * v[r] / v[T]; }
} // namespace uniformcircularmotion

namespace centripetalacceleration {
// The order differs from the namespace above: here the speed comes first, as it does in this
// concept's variable rows.
enum : qint32 { vel, r, a };
// Returns the square of the speed, not the speed: a = 4 and r = 9 give 36, whose root is 6. The
// branch using it therefore sets squareRoot.
double calcV(V v) { return v[a] * v[r]; } // under the root
double calcR(V v) { return v[vel] * v[vel] / v[a]; }
double calcCA(V v) { return v[vel] * v[vel] / v[r]; }
} // namespace centripetalacceleration

namespace centripetalforce {
// Same order as the four rows of the force concept: m is 0, vel is 1, r is 2, F is 3.
enum : qint32 { m, vel, r, F };
// One set of values checks all four formulas: with m = 2, v = 6, r = 9 and F = 8 this gives 72 /
// 36 = 2, calcV gives 72 / 2 = 36 (the speed squared), calcR 72 / 8 = 9 and calcCF 72 / 9 = 8.
double calcM(V v) { return v[F] * v[r] / (v[vel] * v[vel]); }
double calcV(V v) { return v[F] * v[r] / v[m]; } // under the root
double calcR(V v) { return v[m] * v[vel] * v[vel] / v[F]; }
double calcCF(V v) { return v[m] * v[vel] * v[vel] / v[r]; }
} // namespace centripetalforce
// clang-format on

} // namespace

CEquUniformCircularMotion::CEquUniformCircularMotion(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace uniformcircularmotion;
    // Title and notes are translated here, during construction, so they are in the language active
    // at that moment.
    m_strTitle = QCoreApplication::translate("Concept", "Uniform Circular Motion (r, T, v)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "Uniform circular motion is the motion of an object travelling at a constant speed on a circular "
        "path.\n\n"
        "In one revolution the object travels the circumference of the circle, 2πr, where r is the radius "
        "in metres (m). The period T is the time of one revolution, in seconds (s).\n\n"
        "Speed is the distance travelled divided by the time it takes; here it is the circumference divided "
        "by the period, in metres per second (m/s).\n\n"
        "Although the speed stays the same, the direction of the velocity changes all the time. Any change "
        "of velocity is an acceleration, so an object in uniform circular motion is always accelerating.");
    // QT_TRANSLATE_NOOP only marks a label for translation and leaves the source text in the row.
    // The letters after & (u, P, d) differ within the concept, so each keyboard shortcut stays
    // unique. The picture accessors are passed as functions, without being called here.
    variablesDefine({
        {"r", QT_TRANSLATE_NOOP("Concept", "Radi&us (r)"), "m", res::equ_uniform_circular_motion_r, 0},
        {"T", QT_TRANSLATE_NOOP("Concept", "&Period (T):"), "s", res::equ_uniform_circular_motion_t, 1},
        {"v", QT_TRANSLATE_NOOP("Concept", "Spee&d (v):"), "m/s", res::equ_uniform_circular_motion_v, 1},
    });
    // One branch for each variable that can be solved for. The names in braces in numEqu are those
    // of the variable rows, so the speed is {v} there although its enumerator is vel. The radius
    // needs no test because its divisor is the constant 2π. In the other branches, skip names the
    // same variable that the test compares with zero.
    branchesDefine({
        {.var = r, .calc = calcR, .numEqu = "{r} = ({v} * {T}) / (2 * 3.1415926)"},
        {.var = T,
         .calc = calcT,
         .tests = {{kDiv, [](V v) { return v[vel] == 0; }}},
         .skip = vel,
         .numEqu = "{T} = 2.0 * 3.1415926 * {r} / {v}"},
        {.var = vel,
         .calc = calcV,
         .tests = {{kDiv, [](V v) { return v[T] == 0; }}},
         .skip = T,
         .numEqu = "{v} = 2.0 * 3.1415926 * {r} / {T}"},
    });
}

CEquCentripetalAcceleration::CEquCentripetalAcceleration(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace centripetalacceleration;
    m_strTitle = QCoreApplication::translate("Concept", "Centripetal Acceleration (a, r, v)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "The magnitude of the centripetal acceleration of an object in uniform circular motion is its speed "
        "squared divided by the radius of the circle.\n\n"
        "Its direction always points toward the centre of the circle, so it turns as the object moves "
        "around.\n\n"
        "Like every acceleration, it is measured in metres per second squared (m/s²).");
    variablesDefine({
        {"v", QT_TRANSLATE_NOOP("Concept", "Spee&d (v):"), "m/s", res::equ_centripetal_acceleration_v, 0},
        {"r", QT_TRANSLATE_NOOP("Concept", "Radi&us (r)"), "m", res::equ_centripetal_acceleration_r, 1},
        {"a", QT_TRANSLATE_NOOP("Concept", "Centripetal &acceleration (a):"), "m/s²",
         res::equ_centripetal_acceleration_a, 1},
    });
    // The speed is a product under a root, with no divisor, so this branch has no division test.
    // Its numeric equation shows the speed squared on the left, matching what calcV returns before
    // the root is taken.
    branchesDefine({
        {.var = vel, .calc = calcV, .squareRoot = true, .numEqu = "({v})² = {a} * {r}"},
        {.var = r,
         .calc = calcR,
         .tests = {{kDiv, [](V v) { return v[a] == 0; }}},
         .skip = a,
         .numEqu = "{r} = ({v})² / {a}"},
        {.var = a,
         .calc = calcCA,
         .tests = {{kDiv, [](V v) { return v[r] == 0; }}},
         .skip = r,
         .numEqu = "{a} = ({v})² / {r}"},
    });
}

CEquCentripetalForce::CEquCentripetalForce(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace centripetalforce;
    m_strTitle = QCoreApplication::translate("Concept", "Centripetal Force (F, m, r, v)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "The magnitude of the centripetal force on an object in uniform circular motion is its mass times "
        "its speed squared, divided by the radius of the circle.\n\n"
        "The centripetal force always points toward the centre of the circle, so it turns as the object "
        "moves around.\n\n"
        "Like every force, it is measured in newtons (N).");
    // The row order must follow the enumerators m, vel, r, F, since the formulas read their values
    // by those positions.
    variablesDefine({
        {"m", QT_TRANSLATE_NOOP("Concept", "&Mass (m):"), "kg", res::equ_centripetal_force_m, 1},
        {"v", QT_TRANSLATE_NOOP("Concept", "Spee&d (v):"), "m/s", res::equ_centripetal_force_v, 1},
        {"r", QT_TRANSLATE_NOOP("Concept", "Radi&us (r)"), "m", res::equ_centripetal_force_r, 2},
        {"F", QT_TRANSLATE_NOOP("Concept", "Centripetal fo&rce (F):"), "N", res::equ_centripetal_force_f, 2},
    });
    // Designated initializers have to follow the member order of the branch type, so squareRoot
    // stays between calc and tests. The mass branch tests the squared speed, which is its actual
    // divisor: a speed of 1e-200 is not zero, but its square underflows to zero in double
    // arithmetic.
    branchesDefine({
        {.var = m,
         .calc = calcM,
         .tests = {{kDiv, [](V v) { return v[vel] * v[vel] == 0; }}},
         .skip = vel,
         .numEqu = "{m} = {F} * {r} / ({v})²"},
        {.var = vel,
         .calc = calcV,
         .squareRoot = true,
         .tests = {{kDiv, [](V v) { return v[m] == 0; }}},
         .skip = m,
         .numEqu = "({v})² = {F} * {r} / {m}"},
        {.var = r,
         .calc = calcR,
         .tests = {{kDiv, [](V v) { return v[F] == 0; }}},
         .skip = F,
         .numEqu = "{r} = {m} * ({v})² / {F}"},
        {.var = F,
         .calc = calcCF,
         .tests = {{kDiv, [](V v) { return v[r] == 0; }}},
         .skip = r,
         .numEqu = "{F} = {m} * ({v})² / {r}"},
    });
}

CTopDynamicsOfUniformCircularMotion::CTopDynamicsOfUniformCircularMotion(IConceptWindow& wnd) {
    // The template arguments name the equation classes that make up the topic; a class defined
    // above belongs to it only by being listed here.
    topicBuild<CEquUniformCircularMotion, CEquCentripetalAcceleration, CEquCentripetalForce>(
        wnd, QCoreApplication::translate("Concept", "Dynamics of Uniform Circular Motion"));
}
