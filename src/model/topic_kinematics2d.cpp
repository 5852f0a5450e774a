// Kinematics in Two Dimensions: two concepts of notes and a picture, without variables.

#include "model/concepts.h"
#include "platform/strval.h"

// Builds the two-dimensional kinematics topic from two concepts that hold only a title and notes.
// Each concept constructor hands the window to its base, then sets a translated title, calls
// noSpecificEquationSet() and fills its notes; neither defines variables or branches. The topic
// constructor at the end names both types to topicBuild, together with the window and the topic's
// own title.
CEquEquationsOfKinematicsInTwoDimensions::CEquEquationsOfKinematicsInTwoDimensions(IConceptWindow& wnd)
    : CEquation(wnd) {
    m_strTitle = QCoreApplication::translate("Concept", "Equations of Kinematics in Two Dimensions");
    noSpecificEquationSet();
    m_strNotes = QCoreApplication::translate(
        "Concept",
        "Motion in two dimensions is described by the x and y components of the displacement, the "
        "acceleration and the initial and final velocities. The two directions are treated separately, "
        "and each component carries a sign: positive along the positive axis, negative against it.\n\n"
        "When the acceleration is constant, the x components and the y components each obey the equations "
        "of kinematics in one dimension, linked only by the elapsed time, which is the same for both.");
}

CEquProjectileMotion::CEquProjectileMotion(IConceptWindow& wnd) : CEquation(wnd) {
    m_strTitle = QCoreApplication::translate("Concept", "Projectile Motion");
    noSpecificEquationSet();
    // The number goes in after translation, so the lookup key stays fixed and a translated text
    // has to keep %1. It comes from kAccelerationDueToGravity, so the notes quote that constant
    // rather than a typed copy.
    m_strNotes = QCoreApplication::translate(
                     "Concept",
                     "Projectile motion, the flight of an object thrown or launched through the air, is a "
                     "kind of two-dimensional motion. When air resistance can be neglected, the only "
                     "acceleration acting on the projectile is the acceleration due to gravity (g, about %1 "
                     "m/s² near earth's surface).  The horizontal (x) component of the velocity therefore "
                     "stays constant during the flight, while the vertical (y) component changes at the "
                     "constant rate g, pointing downward.")
                     .arg(kw::Str(kAccelerationDueToGravity));
}

CTopKinematicsInTwoDimensions::CTopKinematicsInTwoDimensions(IConceptWindow& wnd) {
    // A concept joins this topic through the type list here; defining its class alone does not add
    // it.
    topicBuild<CEquEquationsOfKinematicsInTwoDimensions, CEquProjectileMotion>(
        wnd, QCoreApplication::translate("Concept", "Kinematics in Two Dimensions"));
}
