<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>App</name>
    <message>
        <source>An Interactive Graphing Calculator</source>
        <translation>Ein interaktiver Grafikrechner</translation>
    </message>
    <message>
        <source>22-May-2006</source>
        <extracomment>The release date as the About credits write it, in the language&apos;s own way</extracomment>
        <translation>22. Mai 2006</translation>
    </message>
</context>
<context>
    <name>CCurveTable</name>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>marked solution</source>
        <translation>markierte Lösung</translation>
    </message>
</context>
<context>
    <name>CMenuBarMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Graph as &amp;Picture...</source>
        <translation>Graph als &amp;Bild...</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Seite ein&amp;richten...</translation>
    </message>
    <message>
        <source>&amp;Print Graph...</source>
        <translation>Graph &amp;drucken...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Copy &amp;Graph</source>
        <translation>&amp;Graph kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Best Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>&amp;Scroll</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>&amp;Up 10%</source>
        <translation>10% nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down 10%</source>
        <translation>10% nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Left 10%</source>
        <translation>10% nach &amp;links</translation>
    </message>
    <message>
        <source>&amp;Right 10%</source>
        <translation>10% nach &amp;rechts</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Graph</translation>
    </message>
    <message>
        <source>Show Grap&amp;h</source>
        <translation>Grap&amp;h anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Axes</source>
        <translation>&amp;Achsen anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Gitternetz anzeigen</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation>&amp;E-Mail an</translation>
    </message>
    <message>
        <source>&amp;Visit</source>
        <translation>Be&amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Produkte</translation>
    </message>
    <message>
        <source>&amp;What Is Plotweave?</source>
        <translation>&amp;Was ist Plotweave?</translation>
    </message>
    <message>
        <source>&amp;Check For Updates</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>&amp;About Kwintrel</source>
        <translation>Ü&amp;ber Kwintrel</translation>
    </message>
    <message>
        <source>&amp;E-mail %1</source>
        <translation>&amp;E-Mail an %1</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <translation>%1 be&amp;suchen</translation>
    </message>
    <message>
        <source>Graph as &amp;Table...</source>
        <translation>Graph als &amp;Tabelle...</translation>
    </message>
    <message>
        <source>Copy &amp;Solution</source>
        <translation>&amp;Lösung kopieren</translation>
    </message>
    <message>
        <source>Copy Solution as &amp;LaTeX</source>
        <translation>Lösung als La&amp;TeX kopieren</translation>
    </message>
    <message>
        <source>Copy Graph as Ta&amp;ble</source>
        <translation>Graph als Ta&amp;belle kopieren</translation>
    </message>
    <message>
        <source>&amp;Listen to Graph</source>
        <translation>Graph a&amp;nhören</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Spur verfolgen</translation>
    </message>
</context>
<context>
    <name>CQVPApp</name>
    <message>
        <source>%1 %2 by %3 (%4)</source>
        <extracomment>The main window&apos;s title: product, version, maker, web site</extracomment>
        <translation>%1 %2 von %3 (%4)</translation>
    </message>
</context>
<context>
    <name>CQVPWnd</name>
    <message>
        <source>Graph</source>
        <extracomment>The file name the export of the graph suggests</extracomment>
        <translation>Graph</translation>
    </message>
</context>
<context>
    <name>CResultUnits</name>
    <message>
        <source>Result Unit</source>
        <translation>Einheit des Ergebnisses</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>dark %1</source>
        <extracomment>%1 is a colour&apos;s name (&quot;dark blue&quot;)</extracomment>
        <translation>dunkel%1</translation>
    </message>
    <message>
        <source>light %1</source>
        <extracomment>%1 is a colour&apos;s name (&quot;light blue&quot;)</extracomment>
        <translation>hell%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>QPA plugin (xcb, wayland, offscreen, ...) and its options.</source>
        <translation>QPA-Plugin (xcb, wayland, offscreen, ...) und seine Optionen.</translation>
    </message>
    <message>
        <source>Path to the platform plugins.</source>
        <translation>Pfad zu den Plattform-Plugins.</translation>
    </message>
    <message>
        <source>Platform theme.</source>
        <translation>Plattform-Design.</translation>
    </message>
    <message>
        <source>Additional plugins to load, can be specified multiple times.</source>
        <translation>Zusätzlich zu ladende Plugins, kann mehrfach angegeben werden.</translation>
    </message>
    <message>
        <source>Window geometry for the main window, using the X11 syntax, like 100x100+50+50.</source>
        <translation>Geometrie des Hauptfensters in X11-Syntax, z. B. 100x100+50+50.</translation>
    </message>
    <message>
        <source>Default window icon.</source>
        <translation>Standard-Fenstersymbol.</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <translation>Titel des ersten Fensters.</translation>
    </message>
    <message>
        <source>Sets the application&apos;s layout direction to right to left.</source>
        <translation>Setzt die Layoutrichtung der Anwendung auf rechts nach links.</translation>
    </message>
    <message>
        <source>Restores the application from an earlier session.</source>
        <translation>Stellt die Anwendung aus einer früheren Sitzung wieder her.</translation>
    </message>
    <message>
        <source>Widget style (Fusion, Windows, ...).</source>
        <translation>Widget-Stil (Fusion, Windows, ...).</translation>
    </message>
    <message>
        <source>Style sheet file to apply.</source>
        <translation>Anzuwendende Stylesheet-Datei.</translation>
    </message>
    <message>
        <source>Prints the number of widgets left at exit.</source>
        <translation>Gibt beim Beenden die Anzahl der verbliebenen Widgets aus.</translation>
    </message>
    <message>
        <source>X11 display name, overrides $DISPLAY.</source>
        <translation>X11-Displayname, hat Vorrang vor $DISPLAY.</translation>
    </message>
    <message>
        <source>X11 instance name according to ICCCM 4.1.2.5.</source>
        <translation>X11-Instanzname gemäß ICCCM 4.1.2.5.</translation>
    </message>
    <message>
        <source>ID of the X11 visual to use.</source>
        <translation>ID des zu verwendenden X11-Visuals.</translation>
    </message>
    <message>
        <source>Alias for --qwindowgeometry.</source>
        <translation>Alias für --qwindowgeometry.</translation>
    </message>
    <message>
        <source>Alias for --qwindowicon.</source>
        <translation>Alias für --qwindowicon.</translation>
    </message>
    <message>
        <source>Alias for --qwindowtitle.</source>
        <translation>Alias für --qwindowtitle.</translation>
    </message>
    <message>
        <source>Disable mouse grabbing (useful in debuggers).</source>
        <translation>Mausfang deaktivieren (nützlich in Debuggern).</translation>
    </message>
    <message>
        <source>Force mouse grabbing (even when running in a debugger).</source>
        <translation>Mausfang erzwingen (auch bei Ausführung in einem Debugger).</translation>
    </message>
    <message>
        <source>%1 - an interactive formula sheet and graphing calculator for introductory mechanics.</source>
        <translation>%1 - eine interaktive Formelsammlung und ein Grafikrechner für die Einführung in die Mechanik.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: %2 opens no files.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;: %2 öffnet keine Dateien.</translation>
    </message>
</context>
<context>
    <name>Concept</name>
    <message>
        <source>No Specific Equation</source>
        <translation>Keine bestimmte Gleichung</translation>
    </message>
    <message>
        <source>Calculated Variable</source>
        <translation>Berechnete Größe</translation>
    </message>
    <message>
        <source>Entered Variable</source>
        <translation>Eingegebene Größe</translation>
    </message>
    <message>
        <source>div by zero</source>
        <translation>Div. durch 0</translation>
    </message>
    <message>
        <source>sqrt of neg</source>
        <translation>Radikand&lt;0</translation>
    </message>
    <message>
        <source>no angle</source>
        <translation>kein Winkel</translation>
    </message>
    <message>
        <source>Uniform Circular Motion (r, T, v)</source>
        <translation>Gleichförmige Kreisbewegung (r, T, v)</translation>
    </message>
    <message>
        <source>Uniform circular motion is the motion of an object travelling at a constant speed on a circular path.

In one revolution the object travels the circumference of the circle, 2πr, where r is the radius in metres (m). The period T is the time of one revolution, in seconds (s).

Speed is the distance travelled divided by the time it takes; here it is the circumference divided by the period, in metres per second (m/s).

Although the speed stays the same, the direction of the velocity changes all the time. Any change of velocity is an acceleration, so an object in uniform circular motion is always accelerating.</source>
        <translation>Die gleichförmige Kreisbewegung ist die Bewegung eines Körpers, der sich mit konstanter Bahngeschwindigkeit auf einer Kreisbahn bewegt.

Bei einem Umlauf legt der Körper den Kreisumfang 2πr zurück, wobei r der Radius in Metern (m) ist. Die Umlaufdauer T ist die Zeit für einen Umlauf, in Sekunden (s).

Die Bahngeschwindigkeit, der Betrag der Geschwindigkeit, ist der zurückgelegte Weg geteilt durch die dafür benötigte Zeit; hier also der Kreisumfang geteilt durch die Umlaufdauer, in Metern pro Sekunde (m/s).

Obwohl die Bahngeschwindigkeit gleich bleibt, ändert sich die Richtung der Geschwindigkeit ständig. Jede Änderung der Geschwindigkeit ist eine Beschleunigung, ein Körper in gleichförmiger Kreisbewegung wird also ständig beschleunigt.</translation>
    </message>
    <message>
        <source>Radi&amp;us (r)</source>
        <translation>Radi&amp;us (r)</translation>
    </message>
    <message>
        <source>&amp;Period (T):</source>
        <translation>Um&amp;laufdauer (T):</translation>
    </message>
    <message>
        <source>Spee&amp;d (v):</source>
        <translation>Bahngeschw&amp;indigkeit (v):</translation>
    </message>
    <message>
        <source>Centripetal Acceleration (a, r, v)</source>
        <translation>Zentripetalbeschleunigung (a, r, v)</translation>
    </message>
    <message>
        <source>The magnitude of the centripetal acceleration of an object in uniform circular motion is its speed squared divided by the radius of the circle.

Its direction always points toward the centre of the circle, so it turns as the object moves around.

Like every acceleration, it is measured in metres per second squared (m/s²).</source>
        <translation>Der Betrag der Zentripetalbeschleunigung eines Körpers in gleichförmiger Kreisbewegung ist das Quadrat seiner Bahngeschwindigkeit geteilt durch den Kreisradius.

Sie zeigt stets zum Kreismittelpunkt und dreht sich daher mit, während sich der Körper auf der Kreisbahn bewegt.

Wie jede Beschleunigung wird sie in Metern pro Quadratsekunde (m/s²) gemessen.</translation>
    </message>
    <message>
        <source>Centripetal &amp;acceleration (a):</source>
        <translation>Zentri&amp;petalbeschl. (a):</translation>
    </message>
    <message>
        <source>Centripetal Force (F, m, r, v)</source>
        <translation>Zentripetalkraft (F, m, r, v)</translation>
    </message>
    <message>
        <source>The magnitude of the centripetal force on an object in uniform circular motion is its mass times its speed squared, divided by the radius of the circle.

The centripetal force always points toward the centre of the circle, so it turns as the object moves around.

Like every force, it is measured in newtons (N).</source>
        <translation>Der Betrag der Zentripetalkraft auf einen Körper in gleichförmiger Kreisbewegung ist seine Masse mal dem Quadrat seiner Bahngeschwindigkeit, geteilt durch den Kreisradius.

Die Zentripetalkraft zeigt stets zum Kreismittelpunkt und dreht sich daher mit, während sich der Körper auf der Kreisbahn bewegt.

Wie jede Kraft wird sie in Newton (N) gemessen.</translation>
    </message>
    <message>
        <source>&amp;Mass (m):</source>
        <translation>&amp;Masse (m):</translation>
    </message>
    <message>
        <source>Centripetal fo&amp;rce (F):</source>
        <translation>Zentri&amp;petalkraft (F):</translation>
    </message>
    <message>
        <source>Dynamics of Uniform Circular Motion</source>
        <translation>Dynamik der gleichförmigen Kreisbewegung</translation>
    </message>
    <message>
        <source>Newton&apos;s First Law of Motion</source>
        <translation>Erstes newtonsches Gesetz</translation>
    </message>
    <message>
        <source>An object at rest stays at rest, and an object in motion keeps moving at a constant velocity in a straight line, unless a net force acts on it.

The net force is the vector sum of all the forces acting on the object at the same time.

Being at rest and moving at a constant velocity are equivalent: both mean zero acceleration. A net force is needed to change an object&apos;s velocity, not to keep it moving.</source>
        <translation>Ein ruhender Körper bleibt in Ruhe, und ein bewegter Körper bewegt sich mit konstanter Geschwindigkeit geradlinig weiter, solange keine resultierende Kraft auf ihn wirkt.

Die resultierende Kraft ist die Vektorsumme aller Kräfte, die gleichzeitig auf den Körper wirken.

Ruhe und Bewegung mit konstanter Geschwindigkeit sind gleichwertig: Beide bedeuten, dass die Beschleunigung null ist. Eine resultierende Kraft ist nötig, um die Geschwindigkeit eines Körpers zu ändern, nicht, um ihn in Bewegung zu halten.</translation>
    </message>
    <message>
        <source>Inertia and Mass</source>
        <translation>Trägheit und Masse</translation>
    </message>
    <message>
        <source>Inertia is the tendency of an object to keep its state of rest or of uniform motion in a straight line. Mass is the measure of inertia; its unit is the kilogram (kg).

Because it describes this tendency, Newton&apos;s first law of motion is also called the law of inertia.

An inertial reference frame is one in which Newton&apos;s first law holds: an object on which no net force acts has no acceleration when seen from it.</source>
        <translation>Trägheit ist das Bestreben eines Körpers, seinen Zustand der Ruhe oder der gleichförmigen geradlinigen Bewegung beizubehalten. Die Masse ist das Maß der Trägheit; ihre Einheit ist das Kilogramm (kg).

Weil es dieses Bestreben beschreibt, heißt das erste newtonsche Gesetz auch Trägheitsgesetz.

Ein Inertialsystem ist ein Bezugssystem, in dem das erste newtonsche Gesetz gilt: Ein Körper, auf den keine resultierende Kraft wirkt, hat von dort aus gesehen keine Beschleunigung.</translation>
    </message>
    <message>
        <source>Newton&apos;s Second Law of Motion (a, F, m)</source>
        <translation>Zweites newtonsches Gesetz (a, F, m)</translation>
    </message>
    <message>
        <source>When a net force acts on an object, the object&apos;s acceleration is directly proportional to the net force and inversely proportional to its mass. The acceleration points in the same direction as the net force.

The unit of force, the newton (N), is a derived unit: 1 N = 1 kg • m/s².

Newton&apos;s first law is the special case of the second law in which the net force, and therefore the acceleration, is zero.

The newton is named after the English physicist and mathematician Sir Isaac Newton (1642-1727).</source>
        <translation>Wirkt eine resultierende Kraft auf einen Körper, so ist seine Beschleunigung direkt proportional zur resultierenden Kraft und umgekehrt proportional zu seiner Masse. Die Beschleunigung zeigt in dieselbe Richtung wie die resultierende Kraft.

Die Einheit der Kraft, das Newton (N), ist eine abgeleitete Einheit: 1 N = 1 kg • m/s².

Das erste newtonsche Gesetz ist der Sonderfall des zweiten, bei dem die resultierende Kraft und damit auch die Beschleunigung null ist.

Das Newton ist nach dem englischen Physiker und Mathematiker Sir Isaac Newton (1642-1727) benannt.</translation>
    </message>
    <message>
        <source>&amp;Acceleration (a):</source>
        <translation>Beschleu&amp;nigung (a):</translation>
    </message>
    <message>
        <source>Net fo&amp;rce (Fnet):</source>
        <translation>&amp;Resultierende Kraft (Fnet):</translation>
    </message>
    <message>
        <source>Newton&apos;s Third Law of Motion</source>
        <translation>Drittes newtonsches Gesetz</translation>
    </message>
    <message>
        <source>Whenever one object exerts a force on a second object, the second object exerts a force of equal magnitude and opposite direction on the first.

This is often called the law of action and reaction: forces always come in pairs, and the two forces of a pair act on different objects.</source>
        <translation>Übt ein Körper eine Kraft auf einen zweiten Körper aus, so übt der zweite Körper auf den ersten eine Kraft mit gleichem Betrag und entgegengesetzter Richtung aus.

Man nennt dies oft das Wechselwirkungsprinzip (actio = reactio): Kräfte treten immer paarweise auf, und die beiden Kräfte eines Paares wirken auf verschiedene Körper.</translation>
    </message>
    <message>
        <source>Newton&apos;s Law of Universal Gravitation (F, G, m1, m2, r)</source>
        <translation>Newtonsches Gravitationsgesetz (F, G, m1, m2, r)</translation>
    </message>
    <message>
        <source>Every particle in the universe attracts every other particle. A particle is a piece of matter small enough to be treated as a point.

The force of attraction is directly proportional to the product of the two masses and inversely proportional to the square of the distance between their centres.

The gravitational constant G has been found by experiment. It has the same value for every pair of particles, anywhere in the universe.

The unit of force is the newton (N), named after Sir Isaac Newton (1642-1727).</source>
        <translation>Jedes Teilchen im Universum zieht jedes andere Teilchen an. Ein Teilchen ist ein Stück Materie, das klein genug ist, um als Punkt betrachtet zu werden.

Die Anziehungskraft ist direkt proportional zum Produkt der beiden Massen und umgekehrt proportional zum Quadrat des Abstands ihrer Mittelpunkte.

Die Gravitationskonstante G wurde experimentell bestimmt. Sie hat für jedes Teilchenpaar überall im Universum denselben Wert.

Die Einheit der Kraft ist das Newton (N), benannt nach Sir Isaac Newton (1642-1727).</translation>
    </message>
    <message>
        <source>Gravitational constant (G):</source>
        <translation>Gravitationskonstante (G):</translation>
    </message>
    <message>
        <source>Mass &amp;1 (m1):</source>
        <translation>Masse &amp;1 (m1):</translation>
    </message>
    <message>
        <source>Mass &amp;2 (m2):</source>
        <translation>Masse &amp;2 (m2):</translation>
    </message>
    <message>
        <source>&amp;Distance (r):</source>
        <translation>Ab&amp;stand (r):</translation>
    </message>
    <message>
        <source>Fo&amp;rce (F):</source>
        <translation>&amp;Kraft (F):</translation>
    </message>
    <message>
        <source>Weight (g, m, w)</source>
        <translation>Gewichtskraft (g, m, w)</translation>
    </message>
    <message>
        <source>The weight of an object on or above the earth is the gravitational force that the earth exerts on it. It always points toward the centre of the earth. On or above another astronomical body, the weight is the gravitational force that body exerts.

This equation assumes that the object is at a distance from the earth&apos;s centre close to the earth&apos;s radius, that is, on or near the earth&apos;s surface.

It follows from Newton&apos;s law of universal gravitation and his second law of motion: the gravitational force gives a falling object the acceleration due to gravity, g.

Like every force, weight is measured in newtons (N).</source>
        <translation>Die Gewichtskraft eines Körpers auf oder über der Erde ist die Gravitationskraft, die die Erde auf ihn ausübt. Sie zeigt stets zum Erdmittelpunkt. Auf oder über einem anderen Himmelskörper ist die Gewichtskraft die Gravitationskraft, die dieser Himmelskörper ausübt.

Diese Gleichung setzt voraus, dass der Abstand des Körpers vom Erdmittelpunkt ungefähr dem Erdradius entspricht, der Körper sich also auf oder nahe der Erdoberfläche befindet.

Sie folgt aus dem newtonschen Gravitationsgesetz und dem zweiten newtonschen Gesetz: Die Gravitationskraft erteilt einem fallenden Körper die Fallbeschleunigung g.

Wie jede Kraft wird die Gewichtskraft in Newton (N) gemessen.</translation>
    </message>
    <message>
        <source>Acceleration due to gravity (g):</source>
        <translation>Fallbeschleunigung (g):</translation>
    </message>
    <message>
        <source>&amp;Weight (w):</source>
        <translation>Gewichts&amp;kraft (w):</translation>
    </message>
    <message>
        <source>Normal Force</source>
        <translation>Normalkraft</translation>
    </message>
    <message>
        <source>The normal force is the component of the force that a surface exerts on an object in contact with it that is perpendicular to the surface.

It is not a fundamental force of nature: it comes from the electric forces between the particles of the object and those of the surface, which resist being pushed closer together.

By Newton&apos;s third law, the surface pushes on the object with a force of the same magnitude as the object pushes on the surface. The magnitude of the normal force therefore tells how hard the two press against each other.</source>
        <translation>Die Normalkraft ist die senkrecht zur Fläche stehende Komponente der Kraft, die eine Fläche auf einen sie berührenden Körper ausübt.

Sie ist keine Grundkraft der Natur: Sie entsteht aus den elektrischen Kräften zwischen den Teilchen des Körpers und denen der Fläche, die sich dagegen wehren, enger zusammengedrückt zu werden.

Nach dem dritten newtonschen Gesetz drückt die Fläche mit einer Kraft auf den Körper, die betragsgleich mit der Kraft ist, mit der der Körper auf die Fläche drückt. Der Betrag der Normalkraft gibt daher an, wie stark die beiden gegeneinander drücken.</translation>
    </message>
    <message>
        <source>Apparent Weight (a, g, m, w)</source>
        <translation>Scheinbares Gewicht (a, g, m, w)</translation>
    </message>
    <message>
        <source>The true weight of an object is the gravitational force that the earth exerts on it (see Weight).

The apparent weight is the force the object feels from whatever supports it. It differs from the true weight while the object and its support accelerate.

A bathroom scale in an elevator shows the apparent weight: more than the true weight while the elevator speeds up going up or slows down going down, less in the opposite cases, and the true weight while the elevator stands still or moves at a constant velocity.

Like the true weight, the apparent weight is measured in newtons (N).</source>
        <translation>Die tatsächliche Gewichtskraft eines Körpers ist die Gravitationskraft, die die Erde auf ihn ausübt (siehe Gewichtskraft).

Das scheinbare Gewicht ist die Kraft, die der Körper von seiner Unterlage oder Aufhängung erfährt. Es weicht von der tatsächlichen Gewichtskraft ab, solange der Körper und seine Unterlage beschleunigt werden.

Eine Personenwaage im Aufzug zeigt das scheinbare Gewicht an: mehr als die tatsächliche Gewichtskraft, während der Aufzug aufwärts anfährt oder abwärts abbremst, weniger in den umgekehrten Fällen, und die tatsächliche Gewichtskraft, während der Aufzug steht oder sich mit konstanter Geschwindigkeit bewegt.

Wie die tatsächliche Gewichtskraft wird das scheinbare Gewicht in Newton (N) gemessen.</translation>
    </message>
    <message>
        <source>Apparent &amp;weight (w):</source>
        <translation>&amp;Scheinbares Gewicht (w):</translation>
    </message>
    <message>
        <source>Forces and Newton&apos;s Laws of Motion</source>
        <translation>Kräfte und newtonsche Gesetze</translation>
    </message>
    <message>
        <source>Impulse (F, I, t)</source>
        <translation>Kraftstoß (F, I, t)</translation>
    </message>
    <message>
        <source>The impulse of a force is the average force times the time interval during which it acts. Impulse is a vector that points in the same direction as the average force.

Its unit, the newton second (N•s), is a derived unit.</source>
        <translation>Der Kraftstoß einer Kraft ist die mittlere Kraft mal der Zeitdauer, während der sie wirkt. Der Kraftstoß ist ein Vektor, der in dieselbe Richtung zeigt wie die mittlere Kraft.

Seine Einheit, die Newtonsekunde (N•s), ist eine abgeleitete Einheit.</translation>
    </message>
    <message>
        <source>Average fo&amp;rce (F):</source>
        <translation>&amp;Mittlere Kraft (F):</translation>
    </message>
    <message>
        <source>Elapsed &amp;time (t):</source>
        <translation>Ze&amp;itdauer (t):</translation>
    </message>
    <message>
        <source>&amp;Impulse (I):</source>
        <translation>&amp;Kraftstoß (I):</translation>
    </message>
    <message>
        <source>Linear Momentum (m, p, v)</source>
        <translation>Impuls (m, p, v)</translation>
    </message>
    <message>
        <source>The linear momentum of an object is its mass times its velocity. Momentum is a vector that points in the same direction as the velocity.

Its unit, the kilogram metre per second (kg•m/s), is a derived unit.</source>
        <translation>Der Impuls eines Körpers ist seine Masse mal seiner Geschwindigkeit. Der Impuls ist ein Vektor, der in dieselbe Richtung zeigt wie die Geschwindigkeit.

Seine Einheit, Kilogramm mal Meter pro Sekunde (kg•m/s), ist eine abgeleitete Einheit.</translation>
    </message>
    <message>
        <source>Vel&amp;ocity (v):</source>
        <translation>Geschwi&amp;ndigkeit (v):</translation>
    </message>
    <message>
        <source>Moment&amp;um (p):</source>
        <translation>&amp;Impuls (p):</translation>
    </message>
    <message>
        <source>Impulse-Momentum Theorem (F, m, t, vi, vf)</source>
        <translation>Kraftstoß-Impuls-Satz (F, m, t, vi, vf)</translation>
    </message>
    <message>
        <source>The impulse of the net force acting on an object equals the change of its momentum: the final momentum minus the initial momentum.

Compare it with the work-energy theorem, in which the work of the net force equals the change of the kinetic energy.

Just as the work-energy theorem leads to the conservation of mechanical energy, the impulse-momentum theorem leads to the conservation of linear momentum.</source>
        <translation>Der Kraftstoß der resultierenden Kraft auf einen Körper ist gleich der Änderung seines Impulses: Endimpuls minus Anfangsimpuls.

Vergleichen Sie diesen Satz mit dem Arbeit-Energie-Satz, nach dem die Arbeit der resultierenden Kraft gleich der Änderung der kinetischen Energie ist.

So wie der Arbeit-Energie-Satz zur Erhaltung der mechanischen Energie führt, führt der Kraftstoß-Impuls-Satz zur Impulserhaltung.</translation>
    </message>
    <message>
        <source>&amp;Initial velocity (vi):</source>
        <translation>Anfang&amp;sgeschw. (vi):</translation>
    </message>
    <message>
        <source>Fina&amp;l velocity (vf):</source>
        <translation>&amp;Endgeschwindigkeit (vf):</translation>
    </message>
    <message>
        <source>Conservation of Linear Momentum</source>
        <translation>Impulserhaltung</translation>
    </message>
    <message>
        <source>The total linear momentum of an isolated system stays constant. An isolated system is one on which the net external force is zero; the forces between its own parts do not change its total momentum.

Momentum can be conserved even when kinetic energy is not: in a collision in which the objects stick together, the total momentum stays the same while some kinetic energy turns into heat and deformation.</source>
        <translation>Der Gesamtimpuls eines abgeschlossenen Systems bleibt konstant. Ein abgeschlossenes System ist ein System, auf das keine resultierende äußere Kraft wirkt; die Kräfte zwischen seinen eigenen Teilen ändern seinen Gesamtimpuls nicht.

Der Impuls kann auch dann erhalten bleiben, wenn die kinetische Energie nicht erhalten bleibt: Bei einem Stoß, bei dem die Körper aneinander haften bleiben, bleibt der Gesamtimpuls gleich, während ein Teil der kinetischen Energie in Wärme und Verformung umgewandelt wird.</translation>
    </message>
    <message>
        <source>Impulse and Momentum</source>
        <translation>Kraftstoß und Impuls</translation>
    </message>
    <message>
        <source>This equation holds only while the acceleration is uniform, that is, constant. It takes the object&apos;s initial position as the origin (x = 0) at the time t = 0.

Motion with uniform acceleration involves five kinematic variables: the displacement (d), the initial velocity (vi), the final velocity (vf), the average acceleration (a) and the elapsed time (t). Knowing any three of them, you can find the other two.

This equation comes from the others by algebraic substitution that eliminates the %1, so it is the one to use when that variable is neither known nor wanted.</source>
        <translation>Diese Gleichung gilt nur, solange die Beschleunigung gleichmäßig, also konstant ist. Sie legt den Anfangsort des Körpers zum Zeitpunkt t = 0 als Ursprung (x = 0) fest.

Bei einer gleichmäßig beschleunigten Bewegung treten fünf kinematische Größen auf: die Verschiebung (d), die Anfangsgeschwindigkeit (vi), die Endgeschwindigkeit (vf), die mittlere Beschleunigung (a) und die Zeitdauer (t). Sind drei davon bekannt, lassen sich die beiden anderen berechnen.

Diese Gleichung folgt aus den anderen durch algebraisches Einsetzen, bei dem %1 eliminiert wird; sie ist daher die richtige Wahl, wenn diese Größe weder bekannt ist noch gesucht wird.</translation>
    </message>
    <message>
        <source>Displacement (d, xi, xf)</source>
        <translation>Verschiebung (d, xi, xf)</translation>
    </message>
    <message>
        <source>Displacement is a vector that points from an object&apos;s initial position to its final position. In one dimension its sign gives its direction along the line: positive when the object ends up on the positive side of where it started, negative when it ends up on the negative side.

The magnitude of the displacement is the shortest distance between the initial and the final position, whatever path the object actually travelled between them.</source>
        <translation>Die Verschiebung ist ein Vektor, der vom Anfangsort eines Körpers zu seinem Endort zeigt. In einer Dimension gibt ihr Vorzeichen die Richtung entlang der Geraden an: positiv, wenn der Körper auf der positiven Seite seines Startpunkts ankommt, negativ, wenn er auf der negativen Seite ankommt.

Der Betrag der Verschiebung ist der kürzeste Abstand zwischen Anfangs- und Endort, unabhängig davon, auf welchem Weg sich der Körper tatsächlich dazwischen bewegt hat.</translation>
    </message>
    <message>
        <source>&amp;Initial position (xi):</source>
        <translation>Anfang&amp;sort (xi):</translation>
    </message>
    <message>
        <source>Fina&amp;l position (xf):</source>
        <translation>&amp;Endort (xf):</translation>
    </message>
    <message>
        <source>&amp;Displacement (d):</source>
        <translation>&amp;Verschiebung (d):</translation>
    </message>
    <message>
        <source>Average Velocity (t, v, xi, xf)</source>
        <translation>Mittlere Geschwindigkeit (t, v, xi, xf)</translation>
    </message>
    <message>
        <source>Average velocity is the displacement of an object divided by the elapsed time in which that displacement happens.

Average velocity is a vector that points in the same direction as the displacement. In one dimension its sign gives that direction along the line.

The magnitude of the velocity is called speed: it tells how fast an object moves, whatever its direction. The speedometer of a car shows its speed.

When the elapsed time becomes infinitesimally small, the average velocity becomes the instantaneous velocity: the velocity of the object at one instant.</source>
        <translation>Die mittlere Geschwindigkeit (Durchschnittsgeschwindigkeit) ist die Verschiebung eines Körpers geteilt durch die Zeitdauer, in der diese Verschiebung erfolgt.

Die mittlere Geschwindigkeit ist ein Vektor, der in dieselbe Richtung zeigt wie die Verschiebung. In einer Dimension gibt ihr Vorzeichen diese Richtung entlang der Geraden an.

Der Betrag der Geschwindigkeit, umgangssprachlich das Tempo, gibt an, wie schnell sich ein Körper bewegt, unabhängig von seiner Richtung. Der Tachometer eines Autos zeigt diesen Betrag an.

Wird die Zeitdauer unendlich klein, geht die mittlere Geschwindigkeit in die Momentangeschwindigkeit über: die Geschwindigkeit des Körpers in einem einzigen Augenblick.</translation>
    </message>
    <message>
        <source>Average vel&amp;ocity (v):</source>
        <translation>&amp;Mittl. Geschwindigkeit (v):</translation>
    </message>
    <message>
        <source>Average Acceleration (a, t, vi, vf)</source>
        <translation>Mittlere Beschleunigung (a, t, vi, vf)</translation>
    </message>
    <message>
        <source>Average acceleration is the change in velocity, the final velocity minus the initial velocity, divided by the elapsed time in which that change happens.

Average acceleration is a vector that points in the same direction as the change in velocity. In one dimension its sign gives that direction along the line.

When the elapsed time becomes infinitesimally small, the average acceleration becomes the instantaneous acceleration: the acceleration of the object at one instant.</source>
        <translation>Die mittlere Beschleunigung ist die Geschwindigkeitsänderung, also die Endgeschwindigkeit minus die Anfangsgeschwindigkeit, geteilt durch die Zeitdauer, in der diese Änderung erfolgt.

Die mittlere Beschleunigung ist ein Vektor, der in dieselbe Richtung zeigt wie die Geschwindigkeitsänderung. In einer Dimension gibt ihr Vorzeichen diese Richtung entlang der Geraden an.

Wird die Zeitdauer unendlich klein, geht die mittlere Beschleunigung in die Momentanbeschleunigung über: die Beschleunigung des Körpers in einem einzigen Augenblick.</translation>
    </message>
    <message>
        <source>Average &amp;acceleration (a):</source>
        <translation>&amp;Mittlere Beschleunigung (a):</translation>
    </message>
    <message>
        <source>Uniform Acceleration (d, vi, vf, t)</source>
        <translation>Gleichmäßige Beschleunigung (d, vi, vf, t)</translation>
    </message>
    <message>
        <source>average acceleration (a)</source>
        <translation>die mittlere Beschleunigung (a)</translation>
    </message>
    <message>
        <source>Uniform Acceleration (a, d, t, vi)</source>
        <translation>Gleichmäßige Beschleunigung (a, d, t, vi)</translation>
    </message>
    <message>
        <source>final velocity (vf)</source>
        <translation>die Endgeschwindigkeit (vf)</translation>
    </message>
    <message>
        <source>Uniform Acceleration (a, d, t, vf)</source>
        <translation>Gleichmäßige Beschleunigung (a, d, t, vf)</translation>
    </message>
    <message>
        <source>initial velocity (vi)</source>
        <translation>die Anfangsgeschwindigkeit (vi)</translation>
    </message>
    <message>
        <source>Uniform Acceleration (a, d, vi, vf)</source>
        <translation>Gleichmäßige Beschleunigung (a, d, vi, vf)</translation>
    </message>
    <message>
        <source>elapsed time (t)</source>
        <translation>die Zeitdauer (t)</translation>
    </message>
    <message>
        <source>Free-Fall Motion</source>
        <translation>Freier Fall</translation>
    </message>
    <message>
        <source>An object in free fall moves under the influence of gravity alone: air resistance is negligible, and the acceleration due to gravity is constant and the same for all objects at one place, whatever their mass or shape.

The acceleration due to gravity points toward the centre of the earth. Its magnitude is written g and is about %1 m/s² near the earth&apos;s surface.

Because this acceleration is nearly constant near the earth&apos;s surface, free-fall motion is described by the equations of kinematics in one dimension, with the acceleration taken as g pointing downward.</source>
        <translation>Ein Körper im freien Fall bewegt sich allein unter dem Einfluss der Schwerkraft: Der Luftwiderstand ist vernachlässigbar, und die Fallbeschleunigung ist konstant und an einem Ort für alle Körper gleich, unabhängig von ihrer Masse oder Form.

Die Fallbeschleunigung zeigt zum Erdmittelpunkt. Ihr Betrag wird mit g bezeichnet und beträgt etwa %1 m/s² nahe der Erdoberfläche.

Da diese Beschleunigung nahe der Erdoberfläche nahezu konstant ist, lässt sich der freie Fall mit den Gleichungen der Kinematik in einer Dimension beschreiben; als Beschleunigung setzt man g nach unten gerichtet an.</translation>
    </message>
    <message>
        <source>Kinematics in One Dimension</source>
        <translation>Kinematik in einer Dimension</translation>
    </message>
    <message>
        <source>Equations of Kinematics in Two Dimensions</source>
        <translation>Kinematische Gleichungen in zwei Dimensionen</translation>
    </message>
    <message>
        <source>Motion in two dimensions is described by the x and y components of the displacement, the acceleration and the initial and final velocities. The two directions are treated separately, and each component carries a sign: positive along the positive axis, negative against it.

When the acceleration is constant, the x components and the y components each obey the equations of kinematics in one dimension, linked only by the elapsed time, which is the same for both.</source>
        <translation>Eine Bewegung in zwei Dimensionen wird durch die x- und y-Komponenten der Verschiebung, der Beschleunigung sowie der Anfangs- und Endgeschwindigkeit beschrieben. Die beiden Richtungen werden getrennt behandelt, und jede Komponente hat ein Vorzeichen: positiv in Richtung der positiven Achse, negativ entgegen dieser Richtung.

Ist die Beschleunigung konstant, gehorchen die x-Komponenten und die y-Komponenten jeweils den Gleichungen der Kinematik in einer Dimension; verbunden sind sie nur über die Zeitdauer, die für beide dieselbe ist.</translation>
    </message>
    <message>
        <source>Projectile Motion</source>
        <translation>Wurfbewegung</translation>
    </message>
    <message>
        <source>Projectile motion, the flight of an object thrown or launched through the air, is a kind of two-dimensional motion. When air resistance can be neglected, the only acceleration acting on the projectile is the acceleration due to gravity (g, about %1 m/s² near earth&apos;s surface).  The horizontal (x) component of the velocity therefore stays constant during the flight, while the vertical (y) component changes at the constant rate g, pointing downward.</source>
        <translation>Die Wurfbewegung, der Flug eines durch die Luft geworfenen oder abgeschossenen Körpers, ist eine Bewegung in zwei Dimensionen. Kann der Luftwiderstand vernachlässigt werden, wirkt auf den Körper als einzige Beschleunigung die Fallbeschleunigung (g, etwa %1 m/s² nahe der Erdoberfläche). Die horizontale (x-)Komponente der Geschwindigkeit bleibt deshalb während des Flugs konstant, während sich die vertikale (y-)Komponente mit der konstanten Rate g nach unten ändert.</translation>
    </message>
    <message>
        <source>Kinematics in Two Dimensions</source>
        <translation>Kinematik in zwei Dimensionen</translation>
    </message>
    <message>
        <source>Work is measured in newton metres (N•m). This unit is called the joule (J), after the English physicist James Prescott Joule (1818-1889).</source>
        <translation>Die Arbeit wird in Newtonmeter (N•m) gemessen. Diese Einheit heißt Joule (J), nach dem englischen Physiker James Prescott Joule (1818-1889).</translation>
    </message>
    <message>
        <source>The unit of power, the joule per second (J/s), is called the watt (W), after the Scottish engineer James Watt (1736-1819).</source>
        <translation>Die Einheit der Leistung, Joule pro Sekunde (J/s), heißt Watt (W), nach dem schottischen Ingenieur James Watt (1736-1819).</translation>
    </message>
    <message>
        <source>Power is also measured in horsepower: 1 horsepower = 746 watts.</source>
        <translation>Leistung wird auch in der britischen Pferdestärke (horsepower, hp) angegeben: 1 hp = 746 Watt.</translation>
    </message>
    <message>
        <source>Work (d, F, W)</source>
        <translation>Arbeit (d, F, W)</translation>
    </message>
    <message>
        <source>The work done by a constant force that points along the motion is the magnitude of the force times the magnitude of the displacement. Work is a scalar: it has no direction.

If the object does not move, the force does no work, however large it is.

</source>
        <translation>Die Arbeit, die eine konstante Kraft in Bewegungsrichtung verrichtet, ist der Betrag der Kraft mal dem Betrag der Verschiebung. Die Arbeit ist ein Skalar: Sie hat keine Richtung.

Bewegt sich der Körper nicht, verrichtet die Kraft keine Arbeit, wie groß sie auch ist.

</translation>
    </message>
    <message>
        <source>

Work is the energy that a force transfers to or from an object as the object moves through a displacement.</source>
        <translation>

Arbeit ist die Energie, die eine Kraft auf einen Körper überträgt oder ihm entzieht, während der Körper eine Verschiebung erfährt.</translation>
    </message>
    <message>
        <source>&amp;Work (W):</source>
        <translation>A&amp;rbeit (W):</translation>
    </message>
    <message>
        <source>Work (d, F, theta, W)</source>
        <translation>Arbeit (d, F, theta, W)</translation>
    </message>
    <message>
        <source>When the force points at an angle theta to the motion, the work it does is the magnitude of the force times the magnitude of the displacement times the cosine of the angle, in radians. Work is a scalar: it has no direction.

The work is positive when the component of the force along the displacement points the same way as the displacement, negative when it points the opposite way, and zero when the object does not move.

</source>
        <translation>Zeigt die Kraft unter einem Winkel theta zur Bewegung, so ist die verrichtete Arbeit der Betrag der Kraft mal dem Betrag der Verschiebung mal dem Kosinus des Winkels, im Bogenmaß. Die Arbeit ist ein Skalar: Sie hat keine Richtung.

Die Arbeit ist positiv, wenn die Komponente der Kraft entlang der Verschiebung in dieselbe Richtung zeigt wie die Verschiebung, negativ, wenn sie in die entgegengesetzte Richtung zeigt, und null, wenn sich der Körper nicht bewegt.

</translation>
    </message>
    <message>
        <source>&amp;Angle (theta):</source>
        <translation>&amp;Winkel (theta):</translation>
    </message>
    <message>
        <source>Kinetic Energy (KE, m, v)</source>
        <translation>Kinetische Energie (KE, m, v)</translation>
    </message>
    <message>
        <source>The kinetic energy of an object is one half of its mass times the square of its velocity. Kinetic energy is a scalar: it has no direction.

Like work, kinetic energy is measured in joules (J).

Work and kinetic energy are linked by the work-energy theorem: the work done by the net force on an object equals the change of its kinetic energy.</source>
        <translation>Die kinetische Energie eines Körpers ist die Hälfte seiner Masse mal dem Quadrat seiner Geschwindigkeit. Die kinetische Energie ist ein Skalar: Sie hat keine Richtung.

Wie die Arbeit wird die kinetische Energie in Joule (J) gemessen.

Arbeit und kinetische Energie sind durch den Arbeit-Energie-Satz verknüpft: Die von der resultierenden Kraft an einem Körper verrichtete Arbeit ist gleich der Änderung seiner kinetischen Energie.</translation>
    </message>
    <message>
        <source>&amp;Kinetic energy (KE):</source>
        <translation>&amp;Kinetische Energie (KE):</translation>
    </message>
    <message>
        <source>Work-Energy Theorem (KEf, KEi, W)</source>
        <translation>Arbeit-Energie-Satz (KEf, KEi, W)</translation>
    </message>
    <message>
        <source>The work done by the net force on an object equals the change of its kinetic energy: the final kinetic energy minus the initial kinetic energy.

Strictly, the theorem applies to a single particle, or to an object that moves like one.

When several forces act on an object, the theorem concerns the work of the net force, the vector sum of all of them, not the work of any single force.</source>
        <translation>Die von der resultierenden Kraft an einem Körper verrichtete Arbeit ist gleich der Änderung seiner kinetischen Energie: kinetische Endenergie minus kinetische Anfangsenergie.

Streng genommen gilt der Satz für ein einzelnes Teilchen oder für einen Körper, der sich wie ein solches bewegt.

Wirken mehrere Kräfte auf einen Körper, betrifft der Satz die Arbeit der resultierenden Kraft, also der Vektorsumme aller Kräfte, nicht die Arbeit einer einzelnen Kraft.</translation>
    </message>
    <message>
        <source>&amp;Initial kinetic energy (KEi):</source>
        <translation>&amp;Kin. Anfangsenergie (KEi):</translation>
    </message>
    <message>
        <source>Fina&amp;l kinetic energy (KEf):</source>
        <translation>Kin. &amp;Endenergie (KEf):</translation>
    </message>
    <message>
        <source>Gravitational Potential Energy (g, h, m, PE)</source>
        <translation>Potenzielle Energie im Schwerefeld (g, h, m, PE)</translation>
    </message>
    <message>
        <source>Gravitational potential energy is the energy an object of mass m has because of its height h above a zero level, which can be chosen freely, near the earth&apos;s surface.

Like work and kinetic energy, gravitational potential energy is a scalar, measured in joules (J).</source>
        <translation>Die potenzielle Energie im Schwerefeld (Lageenergie) ist die Energie, die ein Körper der Masse m nahe der Erdoberfläche aufgrund seiner Höhe h über einem frei wählbaren Nullniveau besitzt.

Wie Arbeit und kinetische Energie ist die potenzielle Energie im Schwerefeld ein Skalar und wird in Joule (J) gemessen.</translation>
    </message>
    <message>
        <source>He&amp;ight (h):</source>
        <translation>Höh&amp;e (h):</translation>
    </message>
    <message>
        <source>&amp;Potential energy (PE):</source>
        <translation>&amp;Potenzielle Energie (PE):</translation>
    </message>
    <message>
        <source>Average Power (P, t, W)</source>
        <translation>Mittlere Leistung (P, t, W)</translation>
    </message>
    <message>
        <source>Average power is the work done divided by the time needed to do it.

</source>
        <translation>Die mittlere Leistung ist die verrichtete Arbeit geteilt durch die dafür benötigte Zeit.

</translation>
    </message>
    <message>
        <source>

Like work and energy, power is a scalar: it has a magnitude but no direction.

</source>
        <translation>

Wie Arbeit und Energie ist die Leistung ein Skalar: Sie hat einen Betrag, aber keine Richtung.

</translation>
    </message>
    <message>
        <source>Average &amp;power (P):</source>
        <translation>Mittlere &amp;Leistung (P):</translation>
    </message>
    <message>
        <source>Average Power (E, P, t)</source>
        <translation>Mittlere Leistung (E, P, t)</translation>
    </message>
    <message>
        <source>Since work transfers energy, power can equally be expressed with energy instead of work.

Average power is then the change of energy divided by the elapsed time in which it happens.

</source>
        <translation>Da Arbeit Energie überträgt, lässt sich die Leistung ebenso gut mit der Energie statt mit der Arbeit ausdrücken.

Die mittlere Leistung ist dann die Energieänderung geteilt durch die Zeitdauer, in der sie erfolgt.

</translation>
    </message>
    <message>
        <source>Ene&amp;rgy (E):</source>
        <translation>&amp;Energie (E):</translation>
    </message>
    <message>
        <source>Average Power (F, P, v)</source>
        <translation>Mittlere Leistung (F, P, v)</translation>
    </message>
    <message>
        <source>Average power can also be found as the net force times the velocity of the object it acts on.

This follows from the work equation: dividing the work, force times displacement, by the elapsed time turns the displacement into the average velocity.

Power is measured in watts (W) and is a scalar: it has no direction.

</source>
        <translation>Die mittlere Leistung lässt sich auch als resultierende Kraft mal der Geschwindigkeit des Körpers berechnen, auf den sie wirkt.

Das folgt aus der Gleichung für die Arbeit: Teilt man die Arbeit, Kraft mal Verschiebung, durch die Zeitdauer, wird aus der Verschiebung die mittlere Geschwindigkeit.

Leistung wird in Watt (W) gemessen und ist ein Skalar: Sie hat keine Richtung.

</translation>
    </message>
    <message>
        <source>Work and Energy</source>
        <translation>Arbeit und Energie</translation>
    </message>
    <message>
        <source>wrong unit</source>
        <translation>falsche Einh.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>The %1 could not be started.</source>
        <translation>%1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The %1 could not be made.</source>
        <translation>%1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1-Bild</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>Export Graph</source>
        <translation>Graph exportieren</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>QVUtils</name>
    <message>
        <source>Select Axes Color</source>
        <translation>Achsenfarbe wählen</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>a length</source>
        <comment>what a unit measures</comment>
        <translation>eine Länge</translation>
    </message>
    <message>
        <source>a length</source>
        <comment>what a field takes</comment>
        <translation>eine Länge</translation>
    </message>
    <message>
        <source>a time</source>
        <comment>what a unit measures</comment>
        <translation>eine Zeit</translation>
    </message>
    <message>
        <source>a time</source>
        <comment>what a field takes</comment>
        <translation>eine Zeit</translation>
    </message>
    <message>
        <source>a mass</source>
        <comment>what a unit measures</comment>
        <translation>eine Masse</translation>
    </message>
    <message>
        <source>a mass</source>
        <comment>what a field takes</comment>
        <translation>eine Masse</translation>
    </message>
    <message>
        <source>a speed</source>
        <comment>what a unit measures</comment>
        <translation>eine Geschwindigkeit</translation>
    </message>
    <message>
        <source>a speed</source>
        <comment>what a field takes</comment>
        <translation>eine Geschwindigkeit</translation>
    </message>
    <message>
        <source>an acceleration</source>
        <comment>what a unit measures</comment>
        <translation>eine Beschleunigung</translation>
    </message>
    <message>
        <source>an acceleration</source>
        <comment>what a field takes</comment>
        <translation>eine Beschleunigung</translation>
    </message>
    <message>
        <source>a force</source>
        <comment>what a unit measures</comment>
        <translation>eine Kraft</translation>
    </message>
    <message>
        <source>a force</source>
        <comment>what a field takes</comment>
        <translation>eine Kraft</translation>
    </message>
    <message>
        <source>an energy</source>
        <comment>what a unit measures</comment>
        <translation>eine Energie</translation>
    </message>
    <message>
        <source>an energy</source>
        <comment>what a field takes</comment>
        <translation>eine Energie</translation>
    </message>
    <message>
        <source>a power</source>
        <comment>what a unit measures</comment>
        <translation>eine Leistung</translation>
    </message>
    <message>
        <source>a power</source>
        <comment>what a field takes</comment>
        <translation>eine Leistung</translation>
    </message>
    <message>
        <source>an angle</source>
        <comment>what a unit measures</comment>
        <translation>ein Winkel</translation>
    </message>
    <message>
        <source>an angle</source>
        <comment>what a field takes</comment>
        <translation>ein Winkel</translation>
    </message>
    <message>
        <source>a momentum</source>
        <comment>what a unit measures</comment>
        <translation>ein Impuls</translation>
    </message>
    <message>
        <source>a momentum</source>
        <comment>what a field takes</comment>
        <translation>ein Impuls</translation>
    </message>
    <message>
        <source>an impulse</source>
        <comment>what a unit measures</comment>
        <translation>ein Kraftstoß</translation>
    </message>
    <message>
        <source>an impulse</source>
        <comment>what a field takes</comment>
        <translation>ein Kraftstoß</translation>
    </message>
    <message>
        <source>this field takes %1 in %2</source>
        <translation>in dieses Feld gehört %1 in %2</translation>
    </message>
    <message>
        <source>this field takes %1</source>
        <translation>in dieses Feld gehört ein Wert in %1</translation>
    </message>
    <message>
        <source>= %1 %2</source>
        <translation>= %1 %2</translation>
    </message>
    <message>
        <source>Unknown unit “%1”; %2</source>
        <translation>Unbekannte Einheit „%1“; %2</translation>
    </message>
    <message>
        <source>%1 is %2; %3</source>
        <translation>%1 ist %2; %3</translation>
    </message>
    <message>
        <source>%1 does not convert to %2; %3</source>
        <translation>%1 lässt sich nicht in %2 umrechnen; %3</translation>
    </message>
</context>
<context>
    <name>wndAbout</name>
    <message>
        <source>lowercase</source>
        <extracomment>&quot;lowercase&quot; lowers every letter of the subtitle in the About credits; &quot;first&quot; only its first letter</extracomment>
        <translation>first</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 artwork</source>
        <translation>Grafik von %1</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo von %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Version %1 English (U.S.)</source>
        <extracomment>The language of this translation takes the place of &quot;English (U.S.)&quot;</extracomment>
        <translation>Version %1 Deutsch</translation>
    </message>
    <message>
        <source>Released %1</source>
        <translation>Veröffentlicht am %1</translation>
    </message>
    <message>
        <source>Developed by %1</source>
        <translation>Entwickelt von %1</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>Alle Rechte vorbehalten</translation>
    </message>
    <message>
        <source>%1 is a trademark of</source>
        <translation>%1 ist eine Marke von</translation>
    </message>
</context>
<context>
    <name>wndGraph</name>
    <message>
        <source>Symbolic Equation</source>
        <translation>Symbolische Gleichung</translation>
    </message>
    <message>
        <source>Concept Notes</source>
        <translation>Erläuterungen zum Konzept</translation>
    </message>
    <message>
        <source>Numeric Equation</source>
        <translation>Gleichung mit Zahlenwerten</translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>Variable Name and Symbol</source>
        <translation>Name und Formelzeichen der Größe</translation>
    </message>
    <message>
        <source>Variable Value</source>
        <translation>Wert der Größe</translation>
    </message>
    <message>
        <source>Variable Unit</source>
        <translation>Einheit der Größe</translation>
    </message>
    <message>
        <source>No solution marked.</source>
        <translation>Keine Lösung markiert.</translation>
    </message>
    <message>
        <source>Solution at %1.</source>
        <translation>Lösung bei %1.</translation>
    </message>
    <message>
        <source>Solutions at %1 and %2.</source>
        <extracomment>%1 is a list of points parted by &quot;, &quot;, %2 the last point</extracomment>
        <translation>Lösungen bei %1 und %2.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Scroll horizontally</source>
        <translation>Horizontal verschieben</translation>
    </message>
    <message>
        <source>Scroll vertically</source>
        <translation>Vertikal verschieben</translation>
    </message>
    <message>
        <source>Scroll notes</source>
        <translation>Erläuterungen verschieben</translation>
    </message>
    <message>
        <source>%1 against %2. Horizontal %3 to %4, vertical %5 to %6. %7</source>
        <extracomment>The plot as a screen reader says it: vertical against horizontal axis label, the ranges, the solutions</extracomment>
        <translation>%1 über %2. Horizontal %3 bis %4, vertikal %5 bis %6. %7</translation>
    </message>
    <message>
        <source>Topi&amp;c:</source>
        <translation>&amp;Thema:</translation>
    </message>
    <message>
        <source>Co&amp;ncept:</source>
        <translation>K&amp;onzept:</translation>
    </message>
    <message>
        <source>Hori&amp;zontal axis:</source>
        <translation>Horizontale A&amp;chse:</translation>
    </message>
    <message>
        <source>Export Graph</source>
        <translation>Graph exportieren</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Graph drucken</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Graph kopieren</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Toggle Axes</source>
        <translation>Achsen ein/aus</translation>
    </message>
    <message>
        <source>Toggle Grid</source>
        <translation>Gitternetz ein/aus</translation>
    </message>
    <message>
        <source>Not enough memory to display graph.</source>
        <translation>Nicht genug Speicher, um den Graphen anzuzeigen.</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>Der Graph konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>every word</source>
        <extracomment>&quot;every word&quot; capitalises each word of a variable&apos;s name in pop-ups and axis labels; &quot;first word&quot; only the first</extracomment>
        <translation>first word</translation>
    </message>
    <message>
        <source>No curve is shown.</source>
        <translation>Es wird keine Kurve angezeigt.</translation>
    </message>
    <message>
        <source>Export Graph as Table</source>
        <translation>Graph als Tabelle exportieren</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved to %1: %2</source>
        <translation>Die Tabelle konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>No sound output is available.</source>
        <translation>Es ist keine Tonausgabe verfügbar.</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1, pressed</source>
        <translation>%1, gedrückt</translation>
    </message>
    <message>
        <source>%1, not pressed</source>
        <translation>%1, nicht gedrückt</translation>
    </message>
</context>
<context>
    <name>wndGraphPaperProperties</name>
    <message>
        <source>Very Thin</source>
        <translation>Sehr dünn</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>Very Thick</source>
        <translation>Sehr dick</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Graph Properties</source>
        <translation>Graph-Eigenschaften</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <source>Show a&amp;xes</source>
        <translation>&amp;Achsen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>S&amp;tärke:</translation>
    </message>
    <message>
        <source>Axes color</source>
        <translation>Achsenfarbe</translation>
    </message>
    <message>
        <source>Show la&amp;bels</source>
        <translation>&amp;Beschriftung anzeigen</translation>
    </message>
    <message>
        <source>H&amp;orizontal:</source>
        <translation>H&amp;orizontal:</translation>
    </message>
    <message>
        <source>V&amp;ertical:</source>
        <translation>V&amp;ertikal:</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>Schri&amp;ft...</translation>
    </message>
    <message>
        <source>Show &amp;values</source>
        <translation>&amp;Werte anzeigen</translation>
    </message>
    <message>
        <source>D&amp;igits:</source>
        <translation>&amp;Stellen:</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>Sc&amp;hrift...</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitternetz</translation>
    </message>
    <message>
        <source>Show gri&amp;d</source>
        <translation>&amp;Gitternetz anzeigen</translation>
    </message>
    <message>
        <source>T&amp;hickness:</source>
        <translation>Linienstär&amp;ke:</translation>
    </message>
    <message>
        <source>Spa&amp;cing:</source>
        <translation>Abstan&amp;d:</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Gitternetzfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
</context>
<context>
    <name>wndSplash</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 artwork</source>
        <translation>Grafik von %1</translation>
    </message>
</context>
<context>
    <name>wndUpdates</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Aktualisierungen</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>Receiving data from %1</source>
        <translation>Daten werden von %1 empfangen</translation>
    </message>
    <message>
        <source>Error downloading from %1</source>
        <translation>Fehler beim Herunterladen von %1</translation>
    </message>
    <message>
        <source>Error accessing %1</source>
        <translation>Fehler beim Zugriff auf %1</translation>
    </message>
    <message>
        <source>A new version of %1 is available.  E-mail %2 for upgrade details.</source>
        <translation>Eine neue Version von %1 ist verfügbar. Einzelheiten zum Upgrade erhalten Sie unter %2.</translation>
    </message>
    <message>
        <source>This is the latest version of %1.</source>
        <translation>Dies ist die neueste Version von %1.</translation>
    </message>
</context>
</TS>
