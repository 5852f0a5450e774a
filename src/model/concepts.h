/*
 * Gives every topic and concept a type of its own so that the catalogue can be put together from
 * type lists. A concept type adds only a constructor to CEquation, and a topic type only a
 * constructor to CTopic, so the finished objects are held and used through those two bases.
 * catalogueCreate makes the topics with the window, and CTopic::topicBuild makes a topic's
 * concepts with that same window. The order of the declarations here has no effect on the menus.
 */
#pragma once

// The catalogue's topic and concept classes. Each concept declares its rows and branches in its
// constructor; the topic files define them, one file per topic.

#include "model/cequation.h"
#include "model/ctopic.h"

#include <QCoreApplication>

class IConceptWindow;

// Physical constants of the catalogue.
inline constexpr double kGravitationalConstant = 6.6742e-11; // N•m²/kg²
// A positive magnitude without direction, in SI units: a mass of 10 kg times this gives 98 N. A
// "g" typed as a unit in an acceleration field does not use it; that goes through the units
// database's standard_free_fall, 9.80665 m/s², so the two differ slightly.
inline constexpr double kAccelerationDueToGravity = 9.8;     // m/s²

// Kinematics in One Dimension
class CEquDisplacement : public CEquation {
public:
    // topicBuild calls std::make_unique<Concept>(wnd) for each type it is given, so a concept must
    // be constructible from the window reference alone. Anything else it needs has to be set
    // inside the constructor.
    explicit CEquDisplacement(IConceptWindow& wnd);
};
class CEquAverageVelocity : public CEquation {
public:
    explicit CEquAverageVelocity(IConceptWindow& wnd);
};
class CEquAverageAcceleration : public CEquation {
public:
    explicit CEquAverageAcceleration(IConceptWindow& wnd);
};
class CEquUniformAcceleration1 : public CEquation {
public:
    explicit CEquUniformAcceleration1(IConceptWindow& wnd);
};
class CEquUniformAcceleration2 : public CEquation {
public:
    explicit CEquUniformAcceleration2(IConceptWindow& wnd);
};
class CEquUniformAcceleration3 : public CEquation {
public:
    explicit CEquUniformAcceleration3(IConceptWindow& wnd);
};
class CEquUniformAcceleration4 : public CEquation {
public:
    explicit CEquUniformAcceleration4(IConceptWindow& wnd);
};
class CEquFreeFallMotion : public CEquation {
public:
    explicit CEquFreeFallMotion(IConceptWindow& wnd);
};

// Kinematics in Two Dimensions
class CEquEquationsOfKinematicsInTwoDimensions : public CEquation {
public:
    explicit CEquEquationsOfKinematicsInTwoDimensions(IConceptWindow& wnd);
};
class CEquProjectileMotion : public CEquation {
public:
    explicit CEquProjectileMotion(IConceptWindow& wnd);
};

// Forces and Newton's Laws of Motion
class CEquNewton1 : public CEquation {
public:
    explicit CEquNewton1(IConceptWindow& wnd);
};
class CEquInertiaAndMass : public CEquation {
public:
    explicit CEquInertiaAndMass(IConceptWindow& wnd);
};
class CEquNewton2 : public CEquation {
public:
    explicit CEquNewton2(IConceptWindow& wnd);
};
class CEquNewton3 : public CEquation {
public:
    explicit CEquNewton3(IConceptWindow& wnd);
};
class CEquUniversalGravitation : public CEquation {
public:
    explicit CEquUniversalGravitation(IConceptWindow& wnd);
};
class CEquWeight : public CEquation {
public:
    explicit CEquWeight(IConceptWindow& wnd);
};
class CEquNormalForce : public CEquation {
public:
    explicit CEquNormalForce(IConceptWindow& wnd);
};
class CEquApparentWeight : public CEquation {
public:
    explicit CEquApparentWeight(IConceptWindow& wnd);
};

// Dynamics of Uniform Circular Motion
class CEquUniformCircularMotion : public CEquation {
public:
    explicit CEquUniformCircularMotion(IConceptWindow& wnd);
};
class CEquCentripetalAcceleration : public CEquation {
public:
    explicit CEquCentripetalAcceleration(IConceptWindow& wnd);
};
class CEquCentripetalForce : public CEquation {
public:
    explicit CEquCentripetalForce(IConceptWindow& wnd);
};

// Work and Energy
class CEquWork : public CEquation {
public:
    explicit CEquWork(IConceptWindow& wnd);
};
class CEquWorkTheta : public CEquation {
public:
    explicit CEquWorkTheta(IConceptWindow& wnd);
};
class CEquKineticEnergy : public CEquation {
public:
    explicit CEquKineticEnergy(IConceptWindow& wnd);
};
class CEquWorkEnergyTheorem : public CEquation {
public:
    explicit CEquWorkEnergyTheorem(IConceptWindow& wnd);
};
class CEquGravitationalPotentialEnergy : public CEquation {
public:
    explicit CEquGravitationalPotentialEnergy(IConceptWindow& wnd);
};
class CEquAveragePowerWork : public CEquation {
public:
    explicit CEquAveragePowerWork(IConceptWindow& wnd);
};
class CEquAveragePowerEnergy : public CEquation {
public:
    explicit CEquAveragePowerEnergy(IConceptWindow& wnd);
};
class CEquAveragePowerVelocity : public CEquation {
public:
    explicit CEquAveragePowerVelocity(IConceptWindow& wnd);
};

// Impulse and Momentum
class CEquImpulse : public CEquation {
public:
    explicit CEquImpulse(IConceptWindow& wnd);
};
class CEquLinearMomentum : public CEquation {
public:
    explicit CEquLinearMomentum(IConceptWindow& wnd);
};
class CEquImpulseMomentumTheorem : public CEquation {
public:
    explicit CEquImpulseMomentumTheorem(IConceptWindow& wnd);
};
class CEquConservationOfLinearMomentum : public CEquation {
public:
    explicit CEquConservationOfLinearMomentum(IConceptWindow& wnd);
};

// Topics
class CTopKinematicsInOneDimension : public CTopic {
public:
    // The CTopic constructor runs first and leaves the index at -1. topicBuild, which is protected
    // and so called from a topic's own code, then sets the title, appends the concepts from left
    // to right in its type list and selects index 0. It does so even for an empty list, so a topic
    // needs at least one concept for that index to be valid.
    explicit CTopKinematicsInOneDimension(IConceptWindow& wnd);
};
// CTopic deletes its copy operations, so topics cannot be copied either and are passed on by
// moving their unique_ptr.
class CTopKinematicsInTwoDimensions : public CTopic {
public:
    explicit CTopKinematicsInTwoDimensions(IConceptWindow& wnd);
};
class CTopForcesAndNewtonsLawsOfMotion : public CTopic {
public:
    explicit CTopForcesAndNewtonsLawsOfMotion(IConceptWindow& wnd);
};
class CTopDynamicsOfUniformCircularMotion : public CTopic {
public:
    explicit CTopDynamicsOfUniformCircularMotion(IConceptWindow& wnd);
};
class CTopWorkAndEnergy : public CTopic {
public:
    explicit CTopWorkAndEnergy(IConceptWindow& wnd);
};
// A new topic must also be added to catalogueCreate; declaring and defining it alone compiles but
// leaves it out of the catalogue.
class CTopImpulseAndMomentum : public CTopic {
public:
    explicit CTopImpulseAndMomentum(IConceptWindow& wnd);
};
