<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>App</name>
    <message>
        <source>An Interactive Graphing Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22-May-2006</source>
        <extracomment>The release date as the About credits write it, in the language&apos;s own way</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMenuBarMain</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph as &amp;Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Graph...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Best Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grap&amp;h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;What Is Plotweave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check For Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Kwintrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;E-mail %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQVPApp</name>
    <message>
        <source>%1 %2 by %3 (%4)</source>
        <extracomment>The main window&apos;s title: product, version, maker, web site</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQVPWnd</name>
    <message>
        <source>Graph</source>
        <extracomment>The file name the export of the graph suggests</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Concept</name>
    <message>
        <source>No Specific Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>div by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sqrt of neg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniform Circular Motion (r, T, v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniform circular motion is the motion of an object travelling at a constant speed on a circular path.

In one revolution the object travels the circumference of the circle, 2πr, where r is the radius in metres (m). The period T is the time of one revolution, in seconds (s).

Speed is the distance travelled divided by the time it takes; here it is the circumference divided by the period, in metres per second (m/s).

Although the speed stays the same, the direction of the velocity changes all the time. Any change of velocity is an acceleration, so an object in uniform circular motion is always accelerating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radi&amp;us (r)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Period (T):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spee&amp;d (v):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centripetal Acceleration (a, r, v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The magnitude of the centripetal acceleration of an object in uniform circular motion is its speed squared divided by the radius of the circle.

Its direction always points toward the centre of the circle, so it turns as the object moves around.

Like every acceleration, it is measured in metres per second squared (m/s²).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centripetal &amp;acceleration (a):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centripetal Force (F, m, r, v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The magnitude of the centripetal force on an object in uniform circular motion is its mass times its speed squared, divided by the radius of the circle.

The centripetal force always points toward the centre of the circle, so it turns as the object moves around.

Like every force, it is measured in newtons (N).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mass (m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centripetal fo&amp;rce (F):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamics of Uniform Circular Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton&apos;s First Law of Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An object at rest stays at rest, and an object in motion keeps moving at a constant velocity in a straight line, unless a net force acts on it.

The net force is the vector sum of all the forces acting on the object at the same time.

Being at rest and moving at a constant velocity are equivalent: both mean zero acceleration. A net force is needed to change an object&apos;s velocity, not to keep it moving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inertia and Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inertia is the tendency of an object to keep its state of rest or of uniform motion in a straight line. Mass is the measure of inertia; its unit is the kilogram (kg).

Because it describes this tendency, Newton&apos;s first law of motion is also called the law of inertia.

An inertial reference frame is one in which Newton&apos;s first law holds: an object on which no net force acts has no acceleration when seen from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton&apos;s Second Law of Motion (a, F, m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a net force acts on an object, the object&apos;s acceleration is directly proportional to the net force and inversely proportional to its mass. The acceleration points in the same direction as the net force.

The unit of force, the newton (N), is a derived unit: 1 N = 1 kg • m/s².

Newton&apos;s first law is the special case of the second law in which the net force, and therefore the acceleration, is zero.

The newton is named after the English physicist and mathematician Sir Isaac Newton (1642-1727).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Acceleration (a):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net fo&amp;rce (Fnet):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton&apos;s Third Law of Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whenever one object exerts a force on a second object, the second object exerts a force of equal magnitude and opposite direction on the first.

This is often called the law of action and reaction: forces always come in pairs, and the two forces of a pair act on different objects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newton&apos;s Law of Universal Gravitation (F, G, m1, m2, r)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every particle in the universe attracts every other particle. A particle is a piece of matter small enough to be treated as a point.

The force of attraction is directly proportional to the product of the two masses and inversely proportional to the square of the distance between their centres.

The gravitational constant G has been found by experiment. It has the same value for every pair of particles, anywhere in the universe.

The unit of force is the newton (N), named after Sir Isaac Newton (1642-1727).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravitational constant (G):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass &amp;1 (m1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass &amp;2 (m2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Distance (r):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fo&amp;rce (F):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight (g, m, w)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weight of an object on or above the earth is the gravitational force that the earth exerts on it. It always points toward the centre of the earth. On or above another astronomical body, the weight is the gravitational force that body exerts.

This equation assumes that the object is at a distance from the earth&apos;s centre close to the earth&apos;s radius, that is, on or near the earth&apos;s surface.

It follows from Newton&apos;s law of universal gravitation and his second law of motion: the gravitational force gives a falling object the acceleration due to gravity, g.

Like every force, weight is measured in newtons (N).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration due to gravity (g):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weight (w):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The normal force is the component of the force that a surface exerts on an object in contact with it that is perpendicular to the surface.

It is not a fundamental force of nature: it comes from the electric forces between the particles of the object and those of the surface, which resist being pushed closer together.

By Newton&apos;s third law, the surface pushes on the object with a force of the same magnitude as the object pushes on the surface. The magnitude of the normal force therefore tells how hard the two press against each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apparent Weight (a, g, m, w)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The true weight of an object is the gravitational force that the earth exerts on it (see Weight).

The apparent weight is the force the object feels from whatever supports it. It differs from the true weight while the object and its support accelerate.

A bathroom scale in an elevator shows the apparent weight: more than the true weight while the elevator speeds up going up or slows down going down, less in the opposite cases, and the true weight while the elevator stands still or moves at a constant velocity.

Like the true weight, the apparent weight is measured in newtons (N).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apparent &amp;weight (w):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forces and Newton&apos;s Laws of Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulse (F, I, t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The impulse of a force is the average force times the time interval during which it acts. Impulse is a vector that points in the same direction as the average force.

Its unit, the newton second (N•s), is a derived unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average fo&amp;rce (F):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed &amp;time (t):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Impulse (I):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Momentum (m, p, v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The linear momentum of an object is its mass times its velocity. Momentum is a vector that points in the same direction as the velocity.

Its unit, the kilogram metre per second (kg•m/s), is a derived unit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vel&amp;ocity (v):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moment&amp;um (p):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulse-Momentum Theorem (F, m, t, vi, vf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The impulse of the net force acting on an object equals the change of its momentum: the final momentum minus the initial momentum.

Compare it with the work-energy theorem, in which the work of the net force equals the change of the kinetic energy.

Just as the work-energy theorem leads to the conservation of mechanical energy, the impulse-momentum theorem leads to the conservation of linear momentum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Initial velocity (vi):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fina&amp;l velocity (vf):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conservation of Linear Momentum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total linear momentum of an isolated system stays constant. An isolated system is one on which the net external force is zero; the forces between its own parts do not change its total momentum.

Momentum can be conserved even when kinetic energy is not: in a collision in which the objects stick together, the total momentum stays the same while some kinetic energy turns into heat and deformation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulse and Momentum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This equation holds only while the acceleration is uniform, that is, constant. It takes the object&apos;s initial position as the origin (x = 0) at the time t = 0.

Motion with uniform acceleration involves five kinematic variables: the displacement (d), the initial velocity (vi), the final velocity (vf), the average acceleration (a) and the elapsed time (t). Knowing any three of them, you can find the other two.

This equation comes from the others by algebraic substitution that eliminates the %1, so it is the one to use when that variable is neither known nor wanted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement (d, xi, xf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement is a vector that points from an object&apos;s initial position to its final position. In one dimension its sign gives its direction along the line: positive when the object ends up on the positive side of where it started, negative when it ends up on the negative side.

The magnitude of the displacement is the shortest distance between the initial and the final position, whatever path the object actually travelled between them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Initial position (xi):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fina&amp;l position (xf):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Displacement (d):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Velocity (t, v, xi, xf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average velocity is the displacement of an object divided by the elapsed time in which that displacement happens.

Average velocity is a vector that points in the same direction as the displacement. In one dimension its sign gives that direction along the line.

The magnitude of the velocity is called speed: it tells how fast an object moves, whatever its direction. The speedometer of a car shows its speed.

When the elapsed time becomes infinitesimally small, the average velocity becomes the instantaneous velocity: the velocity of the object at one instant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average vel&amp;ocity (v):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Acceleration (a, t, vi, vf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average acceleration is the change in velocity, the final velocity minus the initial velocity, divided by the elapsed time in which that change happens.

Average acceleration is a vector that points in the same direction as the change in velocity. In one dimension its sign gives that direction along the line.

When the elapsed time becomes infinitesimally small, the average acceleration becomes the instantaneous acceleration: the acceleration of the object at one instant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average &amp;acceleration (a):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniform Acceleration (d, vi, vf, t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average acceleration (a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniform Acceleration (a, d, t, vi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final velocity (vf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniform Acceleration (a, d, t, vf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>initial velocity (vi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniform Acceleration (a, d, vi, vf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elapsed time (t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free-Fall Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An object in free fall moves under the influence of gravity alone: air resistance is negligible, and the acceleration due to gravity is constant and the same for all objects at one place, whatever their mass or shape.

The acceleration due to gravity points toward the centre of the earth. Its magnitude is written g and is about %1 m/s² near the earth&apos;s surface.

Because this acceleration is nearly constant near the earth&apos;s surface, free-fall motion is described by the equations of kinematics in one dimension, with the acceleration taken as g pointing downward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinematics in One Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equations of Kinematics in Two Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion in two dimensions is described by the x and y components of the displacement, the acceleration and the initial and final velocities. The two directions are treated separately, and each component carries a sign: positive along the positive axis, negative against it.

When the acceleration is constant, the x components and the y components each obey the equations of kinematics in one dimension, linked only by the elapsed time, which is the same for both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectile Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectile motion, the flight of an object thrown or launched through the air, is a kind of two-dimensional motion. When air resistance can be neglected, the only acceleration acting on the projectile is the acceleration due to gravity (g, about %1 m/s² near earth&apos;s surface).  The horizontal (x) component of the velocity therefore stays constant during the flight, while the vertical (y) component changes at the constant rate g, pointing downward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinematics in Two Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work is measured in newton metres (N•m). This unit is called the joule (J), after the English physicist James Prescott Joule (1818-1889).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unit of power, the joule per second (J/s), is called the watt (W), after the Scottish engineer James Watt (1736-1819).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power is also measured in horsepower: 1 horsepower = 746 watts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work (d, F, W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The work done by a constant force that points along the motion is the magnitude of the force times the magnitude of the displacement. Work is a scalar: it has no direction.

If the object does not move, the force does no work, however large it is.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Work is the energy that a force transfers to or from an object as the object moves through a displacement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Work (W):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work (d, F, theta, W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the force points at an angle theta to the motion, the work it does is the magnitude of the force times the magnitude of the displacement times the cosine of the angle, in radians. Work is a scalar: it has no direction.

The work is positive when the component of the force along the displacement points the same way as the displacement, negative when it points the opposite way, and zero when the object does not move.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Angle (theta):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinetic Energy (KE, m, v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kinetic energy of an object is one half of its mass times the square of its velocity. Kinetic energy is a scalar: it has no direction.

Like work, kinetic energy is measured in joules (J).

Work and kinetic energy are linked by the work-energy theorem: the work done by the net force on an object equals the change of its kinetic energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kinetic energy (KE):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work-Energy Theorem (KEf, KEi, W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The work done by the net force on an object equals the change of its kinetic energy: the final kinetic energy minus the initial kinetic energy.

Strictly, the theorem applies to a single particle, or to an object that moves like one.

When several forces act on an object, the theorem concerns the work of the net force, the vector sum of all of them, not the work of any single force.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Initial kinetic energy (KEi):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fina&amp;l kinetic energy (KEf):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravitational Potential Energy (g, h, m, PE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravitational potential energy is the energy an object of mass m has because of its height h above a zero level, which can be chosen freely, near the earth&apos;s surface.

Like work and kinetic energy, gravitational potential energy is a scalar, measured in joules (J).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He&amp;ight (h):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Potential energy (PE):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Power (P, t, W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average power is the work done divided by the time needed to do it.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Like work and energy, power is a scalar: it has a magnitude but no direction.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average &amp;power (P):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Power (E, P, t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since work transfers energy, power can equally be expressed with energy instead of work.

Average power is then the change of energy divided by the elapsed time in which it happens.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ene&amp;rgy (E):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Power (F, P, v)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average power can also be found as the net force times the velocity of the object it acts on.

This follows from the work equation: dividing the work, force times displacement, by the elapsed time turns the displacement into the average velocity.

Power is measured in watts (W) and is a scalar: it has no direction.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work and Energy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QVUtils</name>
    <message>
        <source>Select Axes Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wndAbout</name>
    <message>
        <source>lowercase</source>
        <extracomment>&quot;lowercase&quot; lowers every letter of the subtitle in the About credits; &quot;first&quot; only its first letter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 English (U.S.)</source>
        <extracomment>The language of this translation takes the place of &quot;English (U.S.)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Released %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a trademark of</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wndGraph</name>
    <message>
        <source>Symbolic Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concept Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Name and Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions at %1 and %2.</source>
        <extracomment>%1 is a list of points parted by &quot;, &quot;, %2 the last point</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2. Horizontal %3 to %4, vertical %5 to %6. %7</source>
        <extracomment>The plot as a screen reader says it: vertical against horizontal axis label, the ranges, the solutions</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topi&amp;c:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;ncept:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hori&amp;zontal axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to display graph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wndGraphPaperProperties</name>
    <message>
        <source>Very Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Thick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a&amp;xes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show la&amp;bels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;orizontal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V&amp;ertical:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;igits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show gri&amp;d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;hickness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spa&amp;cing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wndSplash</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 artwork</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wndUpdates</name>
    <message>
        <source>Checking for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving data from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error downloading from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error accessing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of %1 is available.  E-mail %2 for upgrade details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the latest version of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
