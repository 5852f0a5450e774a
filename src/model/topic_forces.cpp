// Forces and Newton's Laws of Motion: the three laws, inertia and mass, universal gravitation,
// weight, the normal force and apparent weight.

#include "model/concepts.h"
#include "model/resources.h"

#include <cmath>

namespace {

using V = const CValues&;
// Short name that keeps the test rows below readable. The calc functions divide without checking,
// and in floating point a zero divisor would give infinity or NaN instead of stopping, so each
// divisor in this file has a matching zero test in its branch table.
constexpr CError kDiv = CError::DivByZero;

// clang-format off
namespace newton2 {
// These indices into CValues stand in the same order as the rows given to variablesDefine in
// CEquNewton2. Reorder both together, or a formula reads the wrong quantity. The namespace keeps
// the short names apart from those of the other equations, where calcM, for one, is defined again.
enum : qint32 { m, a, Fnet };
// With Fnet = 6 and a = 3 this gives m = 2. The next two functions rearrange the same relation: 6
// / 2 = 3 and 2 * 3 = 6.
double calcM(V v) { return v[Fnet] / v[a]; }
double calcA(V v) { return v[Fnet] / v[m]; }
double calcNF(V v) { return v[m] * v[a]; }
} // namespace newton2

namespace universalgravitation {
// G has an index like the other quantities, so the formulas read it as v[G], but no function here
// solves for it.
enum : qint32 { G, m1, m2, r, F };
// Solving for one mass moves r² above the line and leaves G times the other mass below, so twice
// the distance at the same force needs four times the mass.
double calcM1(V v) { return v[F] * v[r] * v[r] / (v[G] * v[m2]); }
double calcM2(V v) { return v[F] * v[r] * v[r] / (v[G] * v[m1]); }
// Returns r², not r. The branch for r sets squareRoot to say so; taking the root here as well
// would apply it twice. If G * m1 * m2 came to 36 and F to 4, the result would be 9, for r = 3.
double calcR(V v) { return v[G] * v[m1] * v[m2] / v[F]; } // under the root
double calcF(V v) { return v[G] * v[m1] * v[m2] / (v[r] * v[r]); }
} // namespace universalgravitation

namespace weight {
// Here index 0 is g, while in newton2 it is m. Enumerators of one namespace must not be used with
// the values of another equation.
enum : qint32 { g, m, w };
double calcM(V v) { return v[w] / v[g]; }
double calcW(V v) { return v[m] * v[g]; }
} // namespace weight

namespace apparentweight {
// The quantities of weight plus a, the acceleration of the support, which shifts the position of
// w.
enum : qint32 { g, m, a, w };
// The mass is factored out of w = m * g + m * a. With g = 9.8, a = 2 and w = 118 it gives 118 /
// 11.8 = 10.
double calcM(V v) { return v[w] / (v[g] + v[a]); }
// Takes the true weight off the apparent one and divides the rest by the mass. For w = 118, m = 10
// and g = 9.8 that is (118 - 98) / 10 = 2. A reading below the true weight gives a negative a.
double calcA(V v) { return (v[w] - v[m] * v[g]) / v[m]; }
// A positive a adds to the true weight and a negative one reduces it. With a = -g the two terms
// cancel and w is 0, as in free fall.
double calcW(V v) { return v[m] * v[g] + v[m] * v[a]; }
} // namespace apparentweight
// clang-format on

} // namespace

// There is nothing to solve for here, so the constructor defines no variables or branches and sets
// one picture and one fixed equation instead.
CEquNewton1::CEquNewton1(IConceptWindow& wnd) : CEquation(wnd) {
    // translate looks the text up when the constructor runs, so a translator installed later does
    // not change a title already stored. The same holds for the notes.
    m_strTitle = QCoreApplication::translate("Concept", "Newton's First Law of Motion");
    m_picEquation = res::equ_newton1_f;
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "An object at rest stays at rest, and an object in motion keeps moving at a constant velocity in a "
        "straight line, unless a net force acts on it.\n\n"
        "The net force is the vector sum of all the forces acting on the object at the same time.\n\n"
        "Being at rest and moving at a constant velocity are equivalent: both mean zero acceleration. A net "
        "force is needed to change an object's velocity, not to keep it moving.");
    // The equation is put together from typed runs in reading order, giving Fnet = 0 N. The
    // operator run carries its own spaces.
    numEquFixedSet({{CRunKind::Val, QStringLiteral("Fnet")},
                    {CRunKind::Op, QStringLiteral(" = ")},
                    {CRunKind::Val, QStringLiteral("0")},
                    {CRunKind::Unit, QStringLiteral("N")}});
}

CEquInertiaAndMass::CEquInertiaAndMass(IConceptWindow& wnd) : CEquation(wnd) {
    m_strTitle = QCoreApplication::translate("Concept", "Inertia and Mass");
    // This concept is text only: it sets no picture, no fixed equation and no variables, and makes
    // this call in their place.
    noSpecificEquationSet();
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "Inertia is the tendency of an object to keep its state of rest or of uniform motion in a straight "
        "line. Mass is the measure of inertia; its unit is the kilogram (kg).\n\n"
        "Because it describes this tendency, Newton's first law of motion is also called the law of "
        "inertia.\n\n"
        "An inertial reference frame is one in which Newton's first law holds: an object on which no net "
        "force acts has no acceleration when seen from it.");
}

// Shows the pattern of the solvable concepts: title and notes, then one row for each quantity,
// then one branch for each quantity that can be calculated. The using directive brings in the
// indices and functions of this equation only.
CEquNewton2::CEquNewton2(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace newton2;
    m_strTitle = QCoreApplication::translate("Concept", "Newton's Second Law of Motion (a, F, m)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "When a net force acts on an object, the object's acceleration is directly proportional to the net "
        "force and inversely proportional to its mass. The acceleration points in the same direction as the "
        "net force.\n\n"
        "The unit of force, the newton (N), is a derived unit: 1 N = 1 kg • m/s².\n\n"
        "Newton's first law is the special case of the second law in which the net force, and therefore the "
        "acceleration, is zero.\n\n"
        "The newton is named after the English physicist and mathematician Sir Isaac Newton (1642-1727).");
    // The first string of a row is the symbol that the numEqu templates put in braces.
    // QT_TRANSLATE_NOOP only marks the label for extraction and leaves it untranslated here. Qt
    // reads the ampersand as a keyboard mnemonic, so the marked letters should differ within one
    // equation.
    variablesDefine({
        {"m", QT_TRANSLATE_NOOP("Concept", "&Mass (m):"), "kg", res::equ_newton2_m, 1},
        {"a", QT_TRANSLATE_NOOP("Concept", "&Acceleration (a):"), "m/s²", res::equ_newton2_a, 1},
        {"Fnet", QT_TRANSLATE_NOOP("Concept", "Net fo&rce (Fnet):"), "N", res::equ_newton2_f, 0},
    });
    // Each branch ties the quantity solved for to its function, its failure tests and its equation
    // text. Designated initializers must follow the order in which the members are declared, and
    // those left out keep their defaults. Where skip is set, it names the single variable whose
    // zero value fails the test.
    branchesDefine({
        {.var = m,
         .calc = calcM,
         .tests = {{kDiv, [](V v) { return v[a] == 0; }}},
         .skip = a,
         .numEqu = "{m} = {Fnet} / {a}"},
        {.var = a,
         .calc = calcA,
         .tests = {{kDiv, [](V v) { return v[m] == 0; }}},
         .skip = m,
         .numEqu = "{a} = {Fnet} / {m}"},
        {.var = Fnet, .calc = calcNF, .numEqu = "{Fnet} = {m} * {a}"},
    });
}

CEquNewton3::CEquNewton3(IConceptWindow& wnd) : CEquation(wnd) {
    m_strTitle = QCoreApplication::translate("Concept", "Newton's Third Law of Motion");
    m_picEquation = res::equ_newton3_f;
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "Whenever one object exerts a force on a second object, the second object exerts a force of equal "
        "magnitude and opposite direction on the first.\n\n"
        "This is often called the law of action and reaction: forces always come in pairs, and the two "
        "forces of a pair act on different objects.");
    // The minus sign is part of the last value run, not a separate operator run.
    numEquFixedSet({{CRunKind::Val, QStringLiteral("FAB")},
                    {CRunKind::Op, QStringLiteral(" = ")},
                    {CRunKind::Val, QStringLiteral("-FBA")}});
}

CEquUniversalGravitation::CEquUniversalGravitation(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace universalgravitation;
    m_strTitle =
        QCoreApplication::translate("Concept", "Newton's Law of Universal Gravitation (F, G, m1, m2, r)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "Every particle in the universe attracts every other particle. A particle is a piece of matter small "
        "enough to be treated as a point.\n\n"
        "The force of attraction is directly proportional to the product of the two masses and inversely "
        "proportional to the square of the distance between their centres.\n\n"
        "The gravitational constant G has been found by experiment. It has the same value for every pair of "
        "particles, anywhere in the universe.\n\n"
        "The unit of force is the newton (N), named after Sir Isaac Newton (1642-1727).");
    // G is the one row that brings its own value, from kGravitationalConstant, and it has no
    // picture.
    variablesDefine({
        {"G", QT_TRANSLATE_NOOP("Concept", "Gravitational constant (G):"), "N•m²/kg²", nullptr, -1, true,
         kGravitationalConstant},
        {"m1", QT_TRANSLATE_NOOP("Concept", "Mass &1 (m1):"), "kg", res::equ_universal_gravitation_m1, 3},
        {"m2", QT_TRANSLATE_NOOP("Concept", "Mass &2 (m2):"), "kg", res::equ_universal_gravitation_m2, 3},
        {"r", QT_TRANSLATE_NOOP("Concept", "&Distance (r):"), "m", res::equ_universal_gravitation_r, 3},
        {"F", QT_TRANSLATE_NOOP("Concept", "Fo&rce (F):"), "N", res::equ_universal_gravitation_f, 3},
    });
    // The tests repeat the whole divisor, not its factors one by one. For F that means r * r: a
    // nonzero r such as 1e-200 has a square that underflows to 0, which a test of r alone would
    // miss. The mass branches set no skip, since their divisor is a product of two variables.
    branchesDefine({
        {.var = m1,
         .calc = calcM1,
         .tests = {{kDiv, [](V v) { return v[G] * v[m2] == 0; }}},
         .numEqu = "{m1} = ({F} * ({r})²) / ({G} * {m2})"},
        {.var = m2,
         .calc = calcM2,
         .tests = {{kDiv, [](V v) { return v[G] * v[m1] == 0; }}},
         .numEqu = "{m2} = ({F} * ({r})²) / ({G} * {m1})"},
        {.var = r,
         .calc = calcR,
         .squareRoot = true,
         .tests = {{kDiv, [](V v) { return v[F] == 0; }}},
         .skip = F,
         .numEqu = "{r} = Sqrt({G} * {m1} * {m2} / {F})"},
        {.var = F,
         .calc = calcF,
         .tests = {{kDiv, [](V v) { return v[r] * v[r] == 0; }}},
         .skip = r,
         .numEqu = "{F} = {G} * {m1} * {m2} / ({r})²"},
    });
}

CEquWeight::CEquWeight(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace weight;
    m_strTitle = QCoreApplication::translate("Concept", "Weight (g, m, w)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "The weight of an object on or above the earth is the gravitational force that the earth exerts on "
        "it. It always points toward the centre of the earth. On or above another astronomical body, the "
        "weight is the gravitational force that body exerts.\n\n"
        "This equation assumes that the object is at a distance from the earth's centre close to the "
        "earth's radius, that is, on or near the earth's surface.\n\n"
        "It follows from Newton's law of universal gravitation and his second law of motion: the "
        "gravitational force gives a falling object the acceleration due to gravity, g.\n\n"
        "Like every force, weight is measured in newtons (N).");
    // g is supplied from kAccelerationDueToGravity, the constant that apparent weight uses too, so
    // both concepts calculate with the same value.
    variablesDefine({
        {"g", QT_TRANSLATE_NOOP("Concept", "Acceleration due to gravity (g):"), "m/s²", nullptr, -1, true,
         kAccelerationDueToGravity},
        {"m", QT_TRANSLATE_NOOP("Concept", "&Mass (m):"), "kg", res::equ_weight_m, 1},
        {"w", QT_TRANSLATE_NOOP("Concept", "&Weight (w):"), "N", res::equ_weight_w, 1},
    });
    // Only m and w have branches, as g is given. The one for w multiplies and therefore needs no
    // test.
    branchesDefine({
        {.var = m,
         .calc = calcM,
         .tests = {{kDiv, [](V v) { return v[g] == 0; }}},
         .unitRule = CUnitRule::Always,
         .skip = g,
         .numEqu = "{m} = {w} / {g}"},
        {.var = w, .calc = calcW, .numEqu = "{w} = {m} * {g}"},
    });
}

CEquNormalForce::CEquNormalForce(IConceptWindow& wnd) : CEquation(wnd) {
    m_strTitle = QCoreApplication::translate("Concept", "Normal Force");
    // Like inertia and mass, this concept has notes but no equation.
    noSpecificEquationSet();
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "The normal force is the component of the force that a surface exerts on an object in contact with "
        "it that is perpendicular to the surface.\n\n"
        "It is not a fundamental force of nature: it comes from the electric forces between the particles "
        "of the object and those of the surface, which resist being pushed closer together.\n\n"
        "By Newton's third law, the surface pushes on the object with a force of the same magnitude as the "
        "object pushes on the surface. The magnitude of the normal force therefore tells how hard the two "
        "press against each other.");
}

CEquApparentWeight::CEquApparentWeight(IConceptWindow& wnd) : CEquation(wnd) {
    using namespace apparentweight;
    m_strTitle = QCoreApplication::translate("Concept", "Apparent Weight (a, g, m, w)");
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "The true weight of an object is the gravitational force that the earth exerts on it (see "
        "Weight).\n\n"
        "The apparent weight is the force the object feels from whatever supports it. It differs from the "
        "true weight while the object and its support accelerate.\n\n"
        "A bathroom scale in an elevator shows the apparent weight: more than the true weight while the "
        "elevator speeds up going up or slows down going down, less in the opposite cases, and the true "
        "weight while the elevator stands still or moves at a constant velocity.\n\n"
        "Like the true weight, the apparent weight is measured in newtons (N).");
    // The symbols and their order match the enum in apparentweight. Inserting a row here means
    // inserting an enumerator at the same place.
    variablesDefine({
        {"g", QT_TRANSLATE_NOOP("Concept", "Acceleration due to gravity (g):"), "m/s²", nullptr, -1, true,
         kAccelerationDueToGravity},
        {"m", QT_TRANSLATE_NOOP("Concept", "&Mass (m):"), "kg", res::equ_apparent_weight_m, 2},
        {"a", QT_TRANSLATE_NOOP("Concept", "&Acceleration (a):"), "m/s²", res::equ_apparent_weight_a, 2},
        {"w", QT_TRANSLATE_NOOP("Concept", "Apparent &weight (w):"), "N", res::equ_apparent_weight_w, 0},
    });
    // For m the divisor is the sum g + a, so the test has to add them too: a = -g gives zero
    // although neither term is zero. In that state w is 0 for every mass, and m cannot be found
    // from it.
    branchesDefine({
        {.var = m,
         .calc = calcM,
         .tests = {{kDiv, [](V v) { return v[g] + v[a] == 0; }}},
         .unitRule = CUnitRule::Always,
         .numEqu = "{m} = {w} / ({g} + {a})"},
        {.var = a,
         .calc = calcA,
         .tests = {{kDiv, [](V v) { return v[m] == 0; }}},
         .unitRule = CUnitRule::Always,
         .skip = m,
         .numEqu = "{a} = ({w} - ({m} * {g})) / {m}"},
        {.var = w, .calc = calcW, .numEqu = "{w} = {m} * {g} + {m} * {a}"},
    });
}

CTopForcesAndNewtonsLawsOfMotion::CTopForcesAndNewtonsLawsOfMotion(IConceptWindow& wnd) {
    // A concept belongs to this topic by having its type in the template list, which follows the
    // order of the constructors above. A new concept class has to be added here as well.
    topicBuild<CEquNewton1, CEquInertiaAndMass, CEquNewton2, CEquNewton3, CEquUniversalGravitation,
               CEquWeight, CEquNormalForce, CEquApparentWeight>(
        wnd, QCoreApplication::translate("Concept", "Forces and Newton's Laws of Motion"));
}
