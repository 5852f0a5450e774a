// Kinematics in One Dimension: displacement, average velocity and acceleration, the four
// equations of uniform acceleration, and free fall.

#include "model/concepts.h"
#include "model/resources.h"
#include "platform/strval.h"

#include <cmath>

namespace {

using V = const CValues&;
constexpr CError kDiv = CError::DivByZero;
// Used where a formula takes a square root itself, which is the case for the elapsed time in the
// second and third equations of uniform acceleration.
constexpr CError kSqrt = CError::SqrtOfNeg;

// Builds the notes shared by the four uniform acceleration concepts, which differ only in the
// variable that the equation does without. The argument is the English source text, used as a
// lookup key, so callers wrap it in QT_TRANSLATE_NOOP with the context "Concept". Translation
// tools cannot find a text that reaches translate only through a variable.
QString uniformAccelerationNotes(const char* eliminated) {
    // The paragraph is translated first and %1 is filled in afterwards, so that translators can
    // place the variable where their grammar needs it. A translation has to keep the %1, or the
    // name of the variable is lost.
    return QCoreApplication::translate(
               "Concept",
               "This equation holds only while the acceleration is uniform, that is, constant. It takes the "
               "object's initial position as the origin (x = 0) at the time t = 0.\n\n"
               "Motion with uniform acceleration involves five kinematic variables: the displacement "
               "(d), the initial velocity (vi), the final velocity (vf), the average acceleration (a) and "
               "the elapsed time (t). Knowing any three of them, you can find the other two.\n\n"
               "This equation comes from the others by algebraic substitution that eliminates the %1, so it "
               "is the one to use when that variable is neither known nor wanted.")
        .arg(QCoreApplication::translate("Concept", eliminated));
}

// clang-format off
namespace displacement {
// No formula here divides, so this equation needs no error tests.
enum : qint32 { xi, xf, d };
double calcXi(V v) { return v[xf] - v[d]; }
double calcXf(V v) { return v[d] + v[xi]; }
// Final minus initial, so the sign gives the direction: from xi = 5 to xf = 2 the displacement is
// -3.
double calcD(V v) { return v[xf] - v[xi]; }
} // namespace displacement

namespace averagevelocity {
// vel stands for the velocity because v is already the parameter name in the functions.
enum : qint32 { xi, xf, t, vel };
double calcXi(V v) { return v[xf] - v[vel] * v[t]; }
double calcXf(V v) { return v[xi] + v[vel] * v[t]; }
// With xi = 2, xf = 12 and a velocity of 2 the time is 10 / 2 = 5. A velocity of zero has to be
// caught by the branch test, even when xi equals xf and the quotient would be 0 / 0.
double calcET(V v) { return (v[xf] - v[xi]) / v[vel]; }
double calcAV(V v) { return (v[xf] - v[xi]) / v[t]; }
} // namespace averagevelocity

namespace averageacceleration {
// Has the same form as averagevelocity, with velocities in place of positions and the acceleration
// as the rate.
enum : qint32 { vi, vf, t, a };
double calcVi(V v) { return v[vf] - v[a] * v[t]; }
double calcVf(V v) { return v[vi] + v[a] * v[t]; }
// From vi = 4 to vf = 10 at a = 2 takes 6 / 2 = 3 seconds, and calcAA gets the 2 back from 6 / 3.
// Swapped velocities turn the sign of the result.
double calcET(V v) { return (v[vf] - v[vi]) / v[a]; }
double calcAA(V v) { return (v[vf] - v[vi]) / v[t]; }
} // namespace averageacceleration

namespace uniformacceleration1 {
// The equation without a: displacement is the mean of the two velocities times the time. With vi =
// 3, vf = 7 and t = 2 it gives d = 10, and those numbers also fit the three equations that follow,
// with a = 2.
enum : qint32 { vi, vf, t, d };
// 2 * d / t is the sum of both velocities, so taking one off leaves the other: 20 / 2 - 7 = 3.
double calcVi(V v) { return 2 * v[d] / v[t] - v[vf]; }
double calcVf(V v) { return 2 * v[d] / v[t] - v[vi]; }
double calcET(V v) { return 2 * v[d] / (v[vi] + v[vf]); }
double calcD(V v) { return (v[vi] + v[vf]) * v[t] / 2; }
} // namespace uniformacceleration1

namespace uniformacceleration2 {
// The equation without vf, d = vi * t + 0.5 * a * t². It is linear in vi, a and d but quadratic in
// t, which is why only the time needs two functions.
enum : qint32 { vi, a, t, d };
// Removes the part of the displacement due to acceleration, then divides by the time: (10 - 4) / 2
// = 3.
double calcVi(V v) { return (v[d] - 0.5 * v[a] * v[t] * v[t]) / v[t]; }
// What is left after the motion at constant vi is 0.5 * a * t², so it is doubled and divided by
// t²: 2 * (10 - 6) / 4 = 2.
double calcAA(V v) { return 2 * (v[d] - v[vi] * v[t]) / (v[t] * v[t]); }
// d = vi·t + ½·a·t² solved for t: the discriminant, then either root.
double calcETRoot(V v) { return v[vi] * v[vi] - 4 * (0.5 * v[a]) * (-v[d]); }
// Gives one root for each value of plus. With vi = 3, a = 2 and d = 10 the discriminant is 49, so
// the roots are (-3 + 7) / 2 = 2 and (-3 - 7) / 2 = -5. The negative one lies before the start of
// the motion and is returned like any other.
double calcET(bool plus, V v) {
    // A negative discriminant would make std::sqrt return NaN, so the branch tests the same
    // calcETRoot for values below zero.
    const double root = std::sqrt(calcETRoot(v));
    // 2 * (0.5 * a) is just a. It is spelled out to follow the quadratic formula, with 0.5 * a as
    // the leading coefficient.
    return (-v[vi] + (plus ? root : -root)) / (2 * (0.5 * v[a]));
}
double calcD(V v) { return v[vi] * v[t] + 0.5 * v[a] * v[t] * v[t]; }
} // namespace uniformacceleration2

namespace uniformacceleration3 {
// The equation without vi. It mirrors the previous one seen from the end of the motion, so the
// acceleration term changes its sign.
enum : qint32 { vf, a, t, d };
double calcVf(V v) { return (v[d] + 0.5 * v[a] * v[t] * v[t]) / v[t]; }
// The minus sign comes from that changed term: with vf = 7, t = 2 and d = 10 it is -2 * (10 - 14)
// / 4 = 2.
double calcAA(V v) { return -2 * (v[d] - v[vf] * v[t]) / (v[t] * v[t]); }
// d = vf·t − ½·a·t² solved for t.
double calcETRoot(V v) { return v[vf] * v[vf] - 4 * (0.5 * v[a]) * v[d]; }
// Here vf = 7, a = 2 and d = 10 give the discriminant 9 and the roots (7 + 3) / 2 = 5 and (7 - 3)
// / 2 = 2. Both are positive and both fit: the first belongs to a motion that starts with -3, the
// second to one that starts with 3.
double calcET(bool plus, V v) {
    const double root = std::sqrt(calcETRoot(v));
    return (v[vf] + (plus ? root : -root)) / (2 * (0.5 * v[a]));
}
double calcD(V v) { return v[vf] * v[t] - 0.5 * v[a] * v[t] * v[t]; }
} // namespace uniformacceleration3

namespace uniformacceleration4 {
// The equation without t, vf² = vi² + 2 * a * d. Both velocities appear squared, so their
// functions return squares.
enum : qint32 { vi, a, d, vf };
// Returns vi², and the branch sets squareRoot to mark it. For vf = 7, a = 2 and d = 10 this is 49
// - 40 = 9. The square fits both 3 and -3, as the equation cannot tell the direction.
double calcVi(V v) { return v[vf] * v[vf] - 2 * v[a] * v[d]; } // under the root
// The difference of the squares is 2 * a * d: (49 - 9) / 20 = 2 here, and (49 - 9) / 4 = 10 for
// the displacement in calcD.
double calcAA(V v) { return (v[vf] * v[vf] - v[vi] * v[vi]) / (2 * v[d]); }
double calcD(V v) { return (v[vf] * v[vf] - v[vi] * v[vi]) / (2 * v[a]); }
double calcVf(V v) { return v[vi] * v[vi] + 2 * v[a] * v[d]; } // under the root
} // namespace uniformacceleration4
// clang-format on

} // namespace

CEquDisplacement::CEquDisplacement(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace displacement;
    m_strTitle = QCoreApplication::translate("Concept", "Displacement (d, xi, xf)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "Displacement is a vector that points from an object's initial position to its final position. In "
        "one dimension its sign gives its direction along the line: positive when the object ends up on the "
        "positive side of where it started, negative when it ends up on the negative side.\n\n"
        "The magnitude of the displacement is the shortest distance between the initial and the final "
        "position, whatever path the object actually travelled between them.");
    variablesDefine({
        {"xi", QT_TRANSLATE_NOOP("Concept", "&Initial position (xi):"), "m", res::equ_displacement_xi, 1},
        {"xf", QT_TRANSLATE_NOOP("Concept", "Fina&l position (xf):"), "m", res::equ_displacement_xf, 1},
        {"d", QT_TRANSLATE_NOOP("Concept", "&Displacement (d):"), "m", res::equ_displacement_d, 1},
    });
    // Sums and differences cannot fail, so the rows hold nothing but the function and its text.
    branchesDefine({
        {.var = xi, .calc = calcXi, .numEqu = "{xi} = {xf} - {d}"},
        {.var = xf, .calc = calcXf, .numEqu = "{xf} = {d} + {xi}"},
        {.var = d, .calc = calcD, .numEqu = "{d} = {xf} - {xi}"},
    });
}

CEquAverageVelocity::CEquAverageVelocity(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace averagevelocity;
    m_strTitle = QCoreApplication::translate("Concept", "Average Velocity (t, v, xi, xf)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "Average velocity is the displacement of an object divided by the elapsed time in which that "
        "displacement happens.\n\n"
        "Average velocity is a vector that points in the same direction as the displacement. In one "
        "dimension its sign gives that direction along the line.\n\n"
        "The magnitude of the velocity is called speed: it tells how fast an object moves, whatever its "
        "direction. The speedometer of a car shows its speed.\n\n"
        "When the elapsed time becomes infinitesimally small, the average velocity becomes the "
        "instantaneous velocity: the velocity of the object at one instant.");
    // The last row has the symbol v at the position of the enumerator vel. The equation texts go
    // by the symbol, the C++ code by the enumerator.
    variablesDefine({
        {"xi", QT_TRANSLATE_NOOP("Concept", "&Initial position (xi):"), "m", res::equ_average_velocity_xi, 1},
        {"xf", QT_TRANSLATE_NOOP("Concept", "Fina&l position (xf):"), "m", res::equ_average_velocity_xf, 1},
        {"t", QT_TRANSLATE_NOOP("Concept", "Elapsed &time (t):"), "s", res::equ_average_velocity_t, 2},
        {"v", QT_TRANSLATE_NOOP("Concept", "Average vel&ocity (v):"), "m/s", res::equ_average_velocity_v, 2},
    });
    // Only the time and the velocity are quotients. Each is tested for the other being zero, while
    // the two positions can be calculated for any input.
    branchesDefine({
        {.var = xi, .calc = calcXi, .numEqu = "{xi} = {xf} - {v} * {t}"},
        {.var = xf, .calc = calcXf, .numEqu = "{xf} = {xi} + {v} * {t}"},
        {.var = t,
         .calc = calcET,
         .tests = {{kDiv, [](V v) { return v[vel] == 0; }}},
         .skip = vel,
         .numEqu = "{t} = ({xf} - {xi}) / {v}"},
        {.var = vel,
         .calc = calcAV,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{v} = ({xf} - {xi}) / {t}"},
    });
}

CEquAverageAcceleration::CEquAverageAcceleration(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace averageacceleration;
    m_strTitle = QCoreApplication::translate("Concept", "Average Acceleration (a, t, vi, vf)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "Average acceleration is the change in velocity, the final velocity minus the initial velocity, "
        "divided by the elapsed time in which that change happens.\n\n"
        "Average acceleration is a vector that points in the same direction as the change in velocity. In "
        "one dimension its sign gives that direction along the line.\n\n"
        "When the elapsed time becomes infinitesimally small, the average acceleration becomes the "
        "instantaneous acceleration: the acceleration of the object at one instant.");
    variablesDefine({
        {"vi", QT_TRANSLATE_NOOP("Concept", "&Initial velocity (vi):"), "m/s",
         res::equ_average_acceleration_vi, 1},
        {"vf", QT_TRANSLATE_NOOP("Concept", "Fina&l velocity (vf):"), "m/s", res::equ_average_acceleration_vf,
         1},
        {"t", QT_TRANSLATE_NOOP("Concept", "Elapsed &time (t):"), "s", res::equ_average_acceleration_t, 2},
        {"a", QT_TRANSLATE_NOOP("Concept", "Average &acceleration (a):"), "m/s²",
         res::equ_average_acceleration_a, 2},
    });
    // A zero acceleration leaves the time undetermined: the velocity does not change, so the
    // equation says nothing about how long the motion lasts.
    branchesDefine({
        {.var = vi, .calc = calcVi, .numEqu = "{vi} = {vf} - {a} * {t}"},
        {.var = vf, .calc = calcVf, .numEqu = "{vf} = {vi} + {a} * {t}"},
        {.var = t,
         .calc = calcET,
         .tests = {{kDiv, [](V v) { return v[a] == 0; }}},
         .skip = a,
         .numEqu = "{t} = ({vf} - {vi}) / {a}"},
        {.var = a,
         .calc = calcAA,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{a} = ({vf} - {vi}) / {t}"},
    });
}

CEquUniformAcceleration1::CEquUniformAcceleration1(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace uniformacceleration1;
    m_strTitle = QCoreApplication::translate("Concept", "Uniform Acceleration (d, vi, vf, t)");
    // The named variable is the one missing from the enum of this equation, here a. Keep the two
    // in agreement when copying this constructor.
    m_strNotes = uniformAccelerationNotes(QT_TRANSLATE_NOOP("Concept", "average acceleration (a)"));
    variablesDefine({
        {"vi", QT_TRANSLATE_NOOP("Concept", "&Initial velocity (vi):"), "m/s",
         res::equ_uniform_acceleration1_vi, 1},
        {"vf", QT_TRANSLATE_NOOP("Concept", "Fina&l velocity (vf):"), "m/s",
         res::equ_uniform_acceleration1_vf, 1},
        {"t", QT_TRANSLATE_NOOP("Concept", "Elapsed &time (t):"), "s", res::equ_uniform_acceleration1_t, 2},
        {"d", QT_TRANSLATE_NOOP("Concept", "&Displacement (d):"), "m", res::equ_uniform_acceleration1_d, 2},
    });
    // For t the test adds the velocities, since opposite values such as 5 and -5 give a zero
    // divisor although neither is zero. This divisor has two variables, so the branch sets no
    // skip.
    branchesDefine({
        {.var = vi,
         .calc = calcVi,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{vi} = 2 * {d} / {t} - {vf}"},
        {.var = vf,
         .calc = calcVf,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{vf} = 2 * {d} / {t} - {vi}"},
        {.var = t,
         .calc = calcET,
         .tests = {{kDiv, [](V v) { return v[vi] + v[vf] == 0; }}},
         .numEqu = "{t} = 2 * {d} / ({vi} + {vf})"},
        {.var = d, .calc = calcD, .numEqu = "{d} = ({vi} + {vf}) * {t} / 2"},
    });
}

CEquUniformAcceleration2::CEquUniformAcceleration2(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace uniformacceleration2;
    m_strTitle = QCoreApplication::translate("Concept", "Uniform Acceleration (a, d, t, vi)");
    // Here vf is the variable left out; the second equation works from the initial velocity.
    m_strNotes = uniformAccelerationNotes(QT_TRANSLATE_NOOP("Concept", "final velocity (vf)"));
    variablesDefine({
        {"vi", QT_TRANSLATE_NOOP("Concept", "&Initial velocity (vi):"), "m/s",
         res::equ_uniform_acceleration2_vi, 1},
        {"a", QT_TRANSLATE_NOOP("Concept", "Average &acceleration (a):"), "m/s²",
         res::equ_uniform_acceleration2_a, 1},
        {"t", QT_TRANSLATE_NOOP("Concept", "Elapsed &time (t):"), "s", res::equ_uniform_acceleration2_t, 2},
        {"d", QT_TRANSLATE_NOOP("Concept", "&Displacement (d):"), "m", res::equ_uniform_acceleration2_d, 2},
    });
    // The branch for t sets calcRoots in place of calc, and its text gives both solutions, {t}
    // with the plus sign and {t2} with the minus sign, as in calcET. The two tests do not overlap:
    // at a = 0 the discriminant is vi² and cannot be negative. The second catches a displacement
    // never reached, such as vi = 2, a = -2 and d = 5, where the discriminant is -16 because the
    // object turns back at d = 1.
    branchesDefine({
        {.var = vi,
         .calc = calcVi,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{vi} = ({d} - 0.5 * {a} * ({t})²) / {t}"},
        {.var = a,
         .calc = calcAA,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{a} = 2 * ({d} - {vi} * {t}) / ({t})²"},
        {.var = t,
         .calcRoots = calcET,
         .tests = {{kDiv, [](V v) { return v[a] == 0; }}, {kSqrt, [](V v) { return calcETRoot(v) < 0; }}},
         .skip = a,
         .numEqu = "{t} = (-{vi} + Sqrt(({vi})² + 2 * {a} * {d})) / {a}, "
                   "{t2} = (-{vi} - Sqrt(({vi})² + 2 * {a} * {d})) / {a}"},
        {.var = d, .calc = calcD, .numEqu = "{d} = {vi} * {t} + 0.5 * {a} * ({t})²"},
    });
}

CEquUniformAcceleration3::CEquUniformAcceleration3(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace uniformacceleration3;
    m_strTitle = QCoreApplication::translate("Concept", "Uniform Acceleration (a, d, t, vf)");
    m_strNotes = uniformAccelerationNotes(QT_TRANSLATE_NOOP("Concept", "initial velocity (vi)"));
    // The rows start with vf where the second equation has vi, and so does the enum, so index 0
    // means a different velocity in each of the two.
    variablesDefine({
        {"vf", QT_TRANSLATE_NOOP("Concept", "Fina&l velocity (vf):"), "m/s",
         res::equ_uniform_acceleration3_vf, 1},
        {"a", QT_TRANSLATE_NOOP("Concept", "Average &acceleration (a):"), "m/s²",
         res::equ_uniform_acceleration3_a, 1},
        {"t", QT_TRANSLATE_NOOP("Concept", "Elapsed &time (t):"), "s", res::equ_uniform_acceleration3_t, 2},
        {"d", QT_TRANSLATE_NOOP("Concept", "&Displacement (d):"), "m", res::equ_uniform_acceleration3_d, 2},
    });
    // Built like the second equation, but the discriminant is vf² - 2 * a * d, so a large positive
    // a * d is what makes it negative: vf = 2, a = 2 and d = 5 give -16. If it is exactly zero,
    // both roots are the same time, vf / a.
    branchesDefine({
        {.var = vf,
         .calc = calcVf,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{vf} = ({d} + 0.5 * {a} * ({t})²) / {t}"},
        {.var = a,
         .calc = calcAA,
         .tests = {{kDiv, [](V v) { return v[t] == 0; }}},
         .skip = t,
         .numEqu = "{a} = -2 * ({d} - {vf} * {t}) / ({t})²"},
        {.var = t,
         .calcRoots = calcET,
         .tests = {{kDiv, [](V v) { return v[a] == 0; }}, {kSqrt, [](V v) { return calcETRoot(v) < 0; }}},
         .skip = a,
         .numEqu = "{t} = ({vf} + Sqrt(({vf})² - 2 * {a} * {d})) / {a}, "
                   "{t2} = ({vf} - Sqrt(({vf})² - 2 * {a} * {d})) / {a}"},
        {.var = d, .calc = calcD, .numEqu = "{d} = {vf} * {t} - 0.5 * {a} * ({t})²"},
    });
}

CEquUniformAcceleration4::CEquUniformAcceleration4(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace uniformacceleration4;
    m_strTitle = QCoreApplication::translate("Concept", "Uniform Acceleration (a, d, vi, vf)");
    m_strNotes = uniformAccelerationNotes(QT_TRANSLATE_NOOP("Concept", "elapsed time (t)"));
    // The final velocity comes last here, after d, unlike in the first equation, where it follows
    // vi. The enum has the same order.
    variablesDefine({
        {"vi", QT_TRANSLATE_NOOP("Concept", "&Initial velocity (vi):"), "m/s",
         res::equ_uniform_acceleration4_vi, 0},
        {"a", QT_TRANSLATE_NOOP("Concept", "Average &acceleration (a):"), "m/s²",
         res::equ_uniform_acceleration4_a, 0},
        {"d", QT_TRANSLATE_NOOP("Concept", "&Displacement (d):"), "m", res::equ_uniform_acceleration4_d, 0},
        {"vf", QT_TRANSLATE_NOOP("Concept", "Fina&l velocity (vf):"), "m/s",
         res::equ_uniform_acceleration4_vf, 0},
    });
    // The velocity texts state the squared form, matching functions that return squares, and so
    // leave the sign of the velocity open. The branches for a and d test one variable each, as the
    // factor 2 in the divisor cannot make it zero.
    branchesDefine({
        {.var = vi, .calc = calcVi, .squareRoot = true, .numEqu = "({vi})² = ({vf})² - 2 * {a} * {d}"},
        {.var = a,
         .calc = calcAA,
         .tests = {{kDiv, [](V v) { return v[d] == 0; }}},
         .skip = d,
         .numEqu = "{a} = (({vf})² - ({vi})²) / (2 * {d})"},
        {.var = d,
         .calc = calcD,
         .tests = {{kDiv, [](V v) { return v[a] == 0; }}},
         .skip = a,
         .numEqu = "{d} = (({vf})² - ({vi})²) / (2 * {a})"},
        {.var = vf, .calc = calcVf, .squareRoot = true, .numEqu = "({vf})² = ({vi})² + 2 * {a} * {d}"},
    });
}

CEquFreeFallMotion::CEquFreeFallMotion(IConceptWindow& wnd) : CEquation(wnd) {
    m_strTitle = QCoreApplication::translate("Concept", "Free-Fall Motion");
    // Free fall has no equation of its own: its notes refer to the equations of this topic, with g
    // as the acceleration.
    noSpecificEquationSet();
    // The value of g is inserted from the constant after translation, so the text stays in step
    // with kAccelerationDueToGravity, and translations have to keep the %1.
    m_strNotes =
        QCoreApplication::translate(
            "Concept", "An object in free fall moves under the influence of gravity alone: air resistance is "
                       "negligible, and the acceleration due to gravity is constant and the same for all "
                       "objects at one place, whatever their mass or shape.\n\n"
                       "The acceleration due to gravity points toward the centre of the earth. Its magnitude "
                       "is written g and is about %1 m/s² near the earth's surface.\n\n"
                       "Because this acceleration is nearly constant near the earth's surface, free-fall "
                       "motion is described by the equations of kinematics in one dimension, with the "
                       "acceleration taken as g pointing downward.")
            .arg(kw::Str(kAccelerationDueToGravity));
}

CTopKinematicsInOneDimension::CTopKinematicsInOneDimension(IConceptWindow& wnd) {
    // Lists the concepts of the topic in the order of the constructors above. A class left out of
    // this list does not become part of the topic.
    topicBuild<CEquDisplacement, CEquAverageVelocity, CEquAverageAcceleration, CEquUniformAcceleration1,
               CEquUniformAcceleration2, CEquUniformAcceleration3, CEquUniformAcceleration4,
               CEquFreeFallMotion>(wnd,
                                   QCoreApplication::translate("Concept", "Kinematics in One Dimension"));
}
