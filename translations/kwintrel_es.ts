<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>App</name>
    <message>
        <source>An Interactive Graphing Calculator</source>
        <translation>Una calculadora gráfica interactiva</translation>
    </message>
    <message>
        <source>22-May-2006</source>
        <extracomment>The release date as the About credits write it, in the language&apos;s own way</extracomment>
        <translation>22 de mayo de 2006</translation>
    </message>
</context>
<context>
    <name>CCurveTable</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>marked solution</source>
        <translation>solución marcada</translation>
    </message>
</context>
<context>
    <name>CMenuBarMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Graph as &amp;Picture...</source>
        <translation>Gráfica como &amp;imagen...</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Config&amp;urar página...</translation>
    </message>
    <message>
        <source>&amp;Print Graph...</source>
        <translation>&amp;Imprimir gráfica...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>Copy &amp;Graph</source>
        <translation>Copiar &amp;gráfica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Best Fit</source>
        <translation>&amp;Mejor ajuste</translation>
    </message>
    <message>
        <source>&amp;Scroll</source>
        <translation>&amp;Desplazar</translation>
    </message>
    <message>
        <source>&amp;Up 10%</source>
        <translation>&amp;Arriba 10%</translation>
    </message>
    <message>
        <source>&amp;Down 10%</source>
        <translation>A&amp;bajo 10%</translation>
    </message>
    <message>
        <source>&amp;Left 10%</source>
        <translation>&amp;Izquierda 10%</translation>
    </message>
    <message>
        <source>&amp;Right 10%</source>
        <translation>&amp;Derecha 10%</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Graph</source>
        <translation>&amp;Gráfica</translation>
    </message>
    <message>
        <source>Show Grap&amp;h</source>
        <translation>Mostrar &amp;gráfica</translation>
    </message>
    <message>
        <source>Show &amp;Axes</source>
        <translation>Mostrar &amp;ejes</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Mostrar &amp;cuadrícula</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;E-mail</source>
        <translation>&amp;Escribir a</translation>
    </message>
    <message>
        <source>&amp;Visit</source>
        <translation>&amp;Visitar</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Productos</translation>
    </message>
    <message>
        <source>&amp;What Is Plotweave?</source>
        <translation>¿&amp;Qué es Plotweave?</translation>
    </message>
    <message>
        <source>&amp;Check For Updates</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Kwintrel</source>
        <translation>&amp;Acerca de Kwintrel</translation>
    </message>
    <message>
        <source>&amp;E-mail %1</source>
        <translation>&amp;Escribir a %1</translation>
    </message>
    <message>
        <source>&amp;Visit %1</source>
        <translation>&amp;Visitar %1</translation>
    </message>
    <message>
        <source>Graph as &amp;Table...</source>
        <translation>Gráfica como &amp;tabla...</translation>
    </message>
    <message>
        <source>Copy &amp;Solution</source>
        <translation>Copiar &amp;solución</translation>
    </message>
    <message>
        <source>Copy Solution as &amp;LaTeX</source>
        <translation>Copiar solución como &amp;LaTeX</translation>
    </message>
    <message>
        <source>Copy Graph as Ta&amp;ble</source>
        <translation>Copiar gráfica como ta&amp;bla</translation>
    </message>
    <message>
        <source>&amp;Listen to Graph</source>
        <translation>Esc&amp;uchar gráfica</translation>
    </message>
    <message>
        <source>&amp;Trace</source>
        <translation>&amp;Rastrear</translation>
    </message>
</context>
<context>
    <name>CQVPApp</name>
    <message>
        <source>%1 %2 by %3 (%4)</source>
        <extracomment>The main window&apos;s title: product, version, maker, web site</extracomment>
        <translation>%1 %2 de %3 (%4)</translation>
    </message>
</context>
<context>
    <name>CQVPWnd</name>
    <message>
        <source>Graph</source>
        <extracomment>The file name the export of the graph suggests</extracomment>
        <translation>Gráfica</translation>
    </message>
</context>
<context>
    <name>CResultUnits</name>
    <message>
        <source>Result Unit</source>
        <translation>Unidad del resultado</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>dark %1</source>
        <extracomment>%1 is a colour&apos;s name (&quot;dark blue&quot;)</extracomment>
        <translation>%1 oscuro</translation>
    </message>
    <message>
        <source>light %1</source>
        <extracomment>%1 is a colour&apos;s name (&quot;light blue&quot;)</extracomment>
        <translation>%1 claro</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>QPA plugin (xcb, wayland, offscreen, ...) and its options.</source>
        <translation>Plugin QPA (xcb, wayland, offscreen, ...) y sus opciones.</translation>
    </message>
    <message>
        <source>Path to the platform plugins.</source>
        <translation>Ruta de los plugins de plataforma.</translation>
    </message>
    <message>
        <source>Platform theme.</source>
        <translation>Tema de la plataforma.</translation>
    </message>
    <message>
        <source>Additional plugins to load, can be specified multiple times.</source>
        <translation>Plugins adicionales que cargar; puede indicarse varias veces.</translation>
    </message>
    <message>
        <source>Window geometry for the main window, using the X11 syntax, like 100x100+50+50.</source>
        <translation>Geometría de la ventana principal, con la sintaxis de X11, por ejemplo 100x100+50+50.</translation>
    </message>
    <message>
        <source>Default window icon.</source>
        <translation>Icono de ventana predeterminado.</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <translation>Título de la primera ventana.</translation>
    </message>
    <message>
        <source>Sets the application&apos;s layout direction to right to left.</source>
        <translation>Establece la dirección de diseño de la aplicación de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Restores the application from an earlier session.</source>
        <translation>Restaura la aplicación desde una sesión anterior.</translation>
    </message>
    <message>
        <source>Widget style (Fusion, Windows, ...).</source>
        <translation>Estilo de los widgets (Fusion, Windows, ...).</translation>
    </message>
    <message>
        <source>Style sheet file to apply.</source>
        <translation>Archivo de hoja de estilo que aplicar.</translation>
    </message>
    <message>
        <source>Prints the number of widgets left at exit.</source>
        <translation>Muestra al salir el número de widgets que quedan.</translation>
    </message>
    <message>
        <source>X11 display name, overrides $DISPLAY.</source>
        <translation>Nombre de la pantalla X11; tiene prioridad sobre $DISPLAY.</translation>
    </message>
    <message>
        <source>X11 instance name according to ICCCM 4.1.2.5.</source>
        <translation>Nombre de instancia X11 según ICCCM 4.1.2.5.</translation>
    </message>
    <message>
        <source>ID of the X11 visual to use.</source>
        <translation>ID del visual X11 que se usará.</translation>
    </message>
    <message>
        <source>Alias for --qwindowgeometry.</source>
        <translation>Alias de --qwindowgeometry.</translation>
    </message>
    <message>
        <source>Alias for --qwindowicon.</source>
        <translation>Alias de --qwindowicon.</translation>
    </message>
    <message>
        <source>Alias for --qwindowtitle.</source>
        <translation>Alias de --qwindowtitle.</translation>
    </message>
    <message>
        <source>Disable mouse grabbing (useful in debuggers).</source>
        <translation>Desactiva la captura del ratón (útil en depuradores).</translation>
    </message>
    <message>
        <source>Force mouse grabbing (even when running in a debugger).</source>
        <translation>Fuerza la captura del ratón (incluso al ejecutarse en un depurador).</translation>
    </message>
    <message>
        <source>%1 - an interactive formula sheet and graphing calculator for introductory mechanics.</source>
        <translation>%1 - un formulario interactivo y calculadora gráfica para la introducción a la mecánica.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: %2 opens no files.</source>
        <translation>Argumento inesperado &apos;%1&apos;: %2 no abre archivos.</translation>
    </message>
</context>
<context>
    <name>Concept</name>
    <message>
        <source>No Specific Equation</source>
        <translation>Sin ecuación específica</translation>
    </message>
    <message>
        <source>Calculated Variable</source>
        <translation>Variable calculada</translation>
    </message>
    <message>
        <source>Entered Variable</source>
        <translation>Variable introducida</translation>
    </message>
    <message>
        <source>div by zero</source>
        <translation>div. entre 0</translation>
    </message>
    <message>
        <source>sqrt of neg</source>
        <translation>raíz de neg.</translation>
    </message>
    <message>
        <source>no angle</source>
        <translation>sin ángulo</translation>
    </message>
    <message>
        <source>Uniform Circular Motion (r, T, v)</source>
        <translation>Movimiento circular uniforme (r, T, v)</translation>
    </message>
    <message>
        <source>Uniform circular motion is the motion of an object travelling at a constant speed on a circular path.

In one revolution the object travels the circumference of the circle, 2πr, where r is the radius in metres (m). The period T is the time of one revolution, in seconds (s).

Speed is the distance travelled divided by the time it takes; here it is the circumference divided by the period, in metres per second (m/s).

Although the speed stays the same, the direction of the velocity changes all the time. Any change of velocity is an acceleration, so an object in uniform circular motion is always accelerating.</source>
        <translation>El movimiento circular uniforme es el movimiento de un objeto que recorre una trayectoria circular con rapidez constante.

En una vuelta, el objeto recorre la longitud de la circunferencia, 2πr, donde r es el radio en metros (m). El periodo T es el tiempo de una vuelta, en segundos (s).

La rapidez es la distancia recorrida dividida entre el tiempo empleado; aquí es la longitud de la circunferencia dividida entre el periodo, en metros por segundo (m/s).

Aunque la rapidez no cambia, la dirección de la velocidad cambia continuamente. Todo cambio de velocidad es una aceleración, así que un objeto con movimiento circular uniforme está siempre acelerado.</translation>
    </message>
    <message>
        <source>Radi&amp;us (r)</source>
        <translation>Ra&amp;dio (r)</translation>
    </message>
    <message>
        <source>&amp;Period (T):</source>
        <translation>&amp;Periodo (T):</translation>
    </message>
    <message>
        <source>Spee&amp;d (v):</source>
        <translation>Rap&amp;idez (v):</translation>
    </message>
    <message>
        <source>Centripetal Acceleration (a, r, v)</source>
        <translation>Aceleración centrípeta (a, r, v)</translation>
    </message>
    <message>
        <source>The magnitude of the centripetal acceleration of an object in uniform circular motion is its speed squared divided by the radius of the circle.

Its direction always points toward the centre of the circle, so it turns as the object moves around.

Like every acceleration, it is measured in metres per second squared (m/s²).</source>
        <translation>El módulo de la aceleración centrípeta de un objeto con movimiento circular uniforme es su rapidez al cuadrado dividida entre el radio de la circunferencia.

Su dirección apunta siempre hacia el centro de la circunferencia, de modo que va girando a medida que el objeto se mueve.

Como toda aceleración, se mide en metros por segundo al cuadrado (m/s²).</translation>
    </message>
    <message>
        <source>Centripetal &amp;acceleration (a):</source>
        <translation>Aceleración centrí&amp;peta (a):</translation>
    </message>
    <message>
        <source>Centripetal Force (F, m, r, v)</source>
        <translation>Fuerza centrípeta (F, m, r, v)</translation>
    </message>
    <message>
        <source>The magnitude of the centripetal force on an object in uniform circular motion is its mass times its speed squared, divided by the radius of the circle.

The centripetal force always points toward the centre of the circle, so it turns as the object moves around.

Like every force, it is measured in newtons (N).</source>
        <translation>El módulo de la fuerza centrípeta sobre un objeto con movimiento circular uniforme es su masa por su rapidez al cuadrado, dividido entre el radio de la circunferencia.

La fuerza centrípeta apunta siempre hacia el centro de la circunferencia, de modo que va girando a medida que el objeto se mueve.

Como toda fuerza, se mide en newtons (N).</translation>
    </message>
    <message>
        <source>&amp;Mass (m):</source>
        <translation>&amp;Masa (m):</translation>
    </message>
    <message>
        <source>Centripetal fo&amp;rce (F):</source>
        <translation>Fuerza centrí&amp;peta (F):</translation>
    </message>
    <message>
        <source>Dynamics of Uniform Circular Motion</source>
        <translation>Dinámica del movimiento circular uniforme</translation>
    </message>
    <message>
        <source>Newton&apos;s First Law of Motion</source>
        <translation>Primera ley de Newton</translation>
    </message>
    <message>
        <source>An object at rest stays at rest, and an object in motion keeps moving at a constant velocity in a straight line, unless a net force acts on it.

The net force is the vector sum of all the forces acting on the object at the same time.

Being at rest and moving at a constant velocity are equivalent: both mean zero acceleration. A net force is needed to change an object&apos;s velocity, not to keep it moving.</source>
        <translation>Un objeto en reposo permanece en reposo, y un objeto en movimiento sigue moviéndose con velocidad constante en línea recta, a menos que actúe sobre él una fuerza neta.

La fuerza neta es la suma vectorial de todas las fuerzas que actúan sobre el objeto al mismo tiempo.

Estar en reposo y moverse con velocidad constante son equivalentes: ambos significan aceleración nula. Se necesita una fuerza neta para cambiar la velocidad de un objeto, no para mantenerlo en movimiento.</translation>
    </message>
    <message>
        <source>Inertia and Mass</source>
        <translation>Inercia y masa</translation>
    </message>
    <message>
        <source>Inertia is the tendency of an object to keep its state of rest or of uniform motion in a straight line. Mass is the measure of inertia; its unit is the kilogram (kg).

Because it describes this tendency, Newton&apos;s first law of motion is also called the law of inertia.

An inertial reference frame is one in which Newton&apos;s first law holds: an object on which no net force acts has no acceleration when seen from it.</source>
        <translation>La inercia es la tendencia de un objeto a mantener su estado de reposo o de movimiento uniforme en línea recta. La masa es la medida de la inercia; su unidad es el kilogramo (kg).

Como describe esta tendencia, la primera ley de Newton también se llama ley de la inercia.

Un sistema de referencia inercial es aquel en el que se cumple la primera ley de Newton: un objeto sobre el que no actúa ninguna fuerza neta no tiene aceleración vista desde él.</translation>
    </message>
    <message>
        <source>Newton&apos;s Second Law of Motion (a, F, m)</source>
        <translation>Segunda ley de Newton (a, F, m)</translation>
    </message>
    <message>
        <source>When a net force acts on an object, the object&apos;s acceleration is directly proportional to the net force and inversely proportional to its mass. The acceleration points in the same direction as the net force.

The unit of force, the newton (N), is a derived unit: 1 N = 1 kg • m/s².

Newton&apos;s first law is the special case of the second law in which the net force, and therefore the acceleration, is zero.

The newton is named after the English physicist and mathematician Sir Isaac Newton (1642-1727).</source>
        <translation>Cuando una fuerza neta actúa sobre un objeto, la aceleración del objeto es directamente proporcional a la fuerza neta e inversamente proporcional a su masa. La aceleración tiene la misma dirección y sentido que la fuerza neta.

La unidad de fuerza, el newton (N), es una unidad derivada: 1 N = 1 kg • m/s².

La primera ley de Newton es el caso particular de la segunda en el que la fuerza neta, y por tanto la aceleración, es nula.

El newton debe su nombre al físico y matemático inglés sir Isaac Newton (1642-1727).</translation>
    </message>
    <message>
        <source>&amp;Acceleration (a):</source>
        <translation>Ace&amp;leración (a):</translation>
    </message>
    <message>
        <source>Net fo&amp;rce (Fnet):</source>
        <translation>Fuerza &amp;neta (Fnet):</translation>
    </message>
    <message>
        <source>Newton&apos;s Third Law of Motion</source>
        <translation>Tercera ley de Newton</translation>
    </message>
    <message>
        <source>Whenever one object exerts a force on a second object, the second object exerts a force of equal magnitude and opposite direction on the first.

This is often called the law of action and reaction: forces always come in pairs, and the two forces of a pair act on different objects.</source>
        <translation>Siempre que un objeto ejerce una fuerza sobre un segundo objeto, el segundo ejerce sobre el primero una fuerza de igual módulo y sentido opuesto.

A menudo se la llama ley de acción y reacción: las fuerzas siempre aparecen en pares, y las dos fuerzas de un par actúan sobre objetos distintos.</translation>
    </message>
    <message>
        <source>Newton&apos;s Law of Universal Gravitation (F, G, m1, m2, r)</source>
        <translation>Ley de la gravitación universal (F, G, m1, m2, r)</translation>
    </message>
    <message>
        <source>Every particle in the universe attracts every other particle. A particle is a piece of matter small enough to be treated as a point.

The force of attraction is directly proportional to the product of the two masses and inversely proportional to the square of the distance between their centres.

The gravitational constant G has been found by experiment. It has the same value for every pair of particles, anywhere in the universe.

The unit of force is the newton (N), named after Sir Isaac Newton (1642-1727).</source>
        <translation>Toda partícula del universo atrae a todas las demás partículas. Una partícula es un trozo de materia lo bastante pequeño como para tratarlo como un punto.

La fuerza de atracción es directamente proporcional al producto de las dos masas e inversamente proporcional al cuadrado de la distancia entre sus centros.

La constante gravitacional G se ha determinado experimentalmente. Tiene el mismo valor para cualquier par de partículas, en cualquier lugar del universo.

La unidad de fuerza es el newton (N), llamado así en honor a sir Isaac Newton (1642-1727).</translation>
    </message>
    <message>
        <source>Gravitational constant (G):</source>
        <translation>Constante gravitacional (G):</translation>
    </message>
    <message>
        <source>Mass &amp;1 (m1):</source>
        <translation>Masa &amp;1 (m1):</translation>
    </message>
    <message>
        <source>Mass &amp;2 (m2):</source>
        <translation>Masa &amp;2 (m2):</translation>
    </message>
    <message>
        <source>&amp;Distance (r):</source>
        <translation>&amp;Distancia (r):</translation>
    </message>
    <message>
        <source>Fo&amp;rce (F):</source>
        <translation>&amp;Fuerza (F):</translation>
    </message>
    <message>
        <source>Weight (g, m, w)</source>
        <translation>Peso (g, m, w)</translation>
    </message>
    <message>
        <source>The weight of an object on or above the earth is the gravitational force that the earth exerts on it. It always points toward the centre of the earth. On or above another astronomical body, the weight is the gravitational force that body exerts.

This equation assumes that the object is at a distance from the earth&apos;s centre close to the earth&apos;s radius, that is, on or near the earth&apos;s surface.

It follows from Newton&apos;s law of universal gravitation and his second law of motion: the gravitational force gives a falling object the acceleration due to gravity, g.

Like every force, weight is measured in newtons (N).</source>
        <translation>El peso de un objeto sobre la Tierra o por encima de ella es la fuerza gravitatoria que la Tierra ejerce sobre él. Siempre apunta hacia el centro de la Tierra. Sobre otro cuerpo celeste o por encima de él, el peso es la fuerza gravitatoria que ejerce ese cuerpo.

Esta ecuación supone que el objeto está a una distancia del centro de la Tierra cercana al radio terrestre, es decir, sobre la superficie terrestre o cerca de ella.

Se deduce de la ley de la gravitación universal de Newton y de su segunda ley: la fuerza gravitatoria comunica a un objeto que cae la aceleración de la gravedad, g.

Como toda fuerza, el peso se mide en newtons (N).</translation>
    </message>
    <message>
        <source>Acceleration due to gravity (g):</source>
        <translation>Acel. de la gravedad (g):</translation>
    </message>
    <message>
        <source>&amp;Weight (w):</source>
        <translation>&amp;Peso (w):</translation>
    </message>
    <message>
        <source>Normal Force</source>
        <translation>Fuerza normal</translation>
    </message>
    <message>
        <source>The normal force is the component of the force that a surface exerts on an object in contact with it that is perpendicular to the surface.

It is not a fundamental force of nature: it comes from the electric forces between the particles of the object and those of the surface, which resist being pushed closer together.

By Newton&apos;s third law, the surface pushes on the object with a force of the same magnitude as the object pushes on the surface. The magnitude of the normal force therefore tells how hard the two press against each other.</source>
        <translation>La fuerza normal es la componente, perpendicular a la superficie, de la fuerza que una superficie ejerce sobre un objeto en contacto con ella.

No es una fuerza fundamental de la naturaleza: procede de las fuerzas eléctricas entre las partículas del objeto y las de la superficie, que se resisten a acercarse más.

Por la tercera ley de Newton, la superficie empuja al objeto con una fuerza del mismo módulo que aquella con la que el objeto empuja a la superficie. Por tanto, el módulo de la fuerza normal indica con cuánta fuerza se presionan ambos entre sí.</translation>
    </message>
    <message>
        <source>Apparent Weight (a, g, m, w)</source>
        <translation>Peso aparente (a, g, m, w)</translation>
    </message>
    <message>
        <source>The true weight of an object is the gravitational force that the earth exerts on it (see Weight).

The apparent weight is the force the object feels from whatever supports it. It differs from the true weight while the object and its support accelerate.

A bathroom scale in an elevator shows the apparent weight: more than the true weight while the elevator speeds up going up or slows down going down, less in the opposite cases, and the true weight while the elevator stands still or moves at a constant velocity.

Like the true weight, the apparent weight is measured in newtons (N).</source>
        <translation>El peso real de un objeto es la fuerza gravitatoria que la Tierra ejerce sobre él (véase Peso).

El peso aparente es la fuerza que el objeto recibe de aquello que lo sostiene. Difiere del peso real mientras el objeto y su soporte están acelerados.

Una báscula de baño en un ascensor muestra el peso aparente: más que el peso real mientras el ascensor acelera al subir o frena al bajar, menos en los casos contrarios, y el peso real mientras el ascensor está parado o se mueve con velocidad constante.

Como el peso real, el peso aparente se mide en newtons (N).</translation>
    </message>
    <message>
        <source>Apparent &amp;weight (w):</source>
        <translation>Peso a&amp;parente (w):</translation>
    </message>
    <message>
        <source>Forces and Newton&apos;s Laws of Motion</source>
        <translation>Fuerzas y leyes de Newton del movimiento</translation>
    </message>
    <message>
        <source>Impulse (F, I, t)</source>
        <translation>Impulso (F, I, t)</translation>
    </message>
    <message>
        <source>The impulse of a force is the average force times the time interval during which it acts. Impulse is a vector that points in the same direction as the average force.

Its unit, the newton second (N•s), is a derived unit.</source>
        <translation>El impulso de una fuerza es la fuerza media por el intervalo de tiempo durante el que actúa. El impulso es un vector que tiene la misma dirección y sentido que la fuerza media.

Su unidad, el newton segundo (N•s), es una unidad derivada.</translation>
    </message>
    <message>
        <source>Average fo&amp;rce (F):</source>
        <translation>&amp;Fuerza media (F):</translation>
    </message>
    <message>
        <source>Elapsed &amp;time (t):</source>
        <translation>Tiempo tran&amp;scurrido (t):</translation>
    </message>
    <message>
        <source>&amp;Impulse (I):</source>
        <translation>&amp;Impulso (I):</translation>
    </message>
    <message>
        <source>Linear Momentum (m, p, v)</source>
        <translation>Cantidad de movimiento (m, p, v)</translation>
    </message>
    <message>
        <source>The linear momentum of an object is its mass times its velocity. Momentum is a vector that points in the same direction as the velocity.

Its unit, the kilogram metre per second (kg•m/s), is a derived unit.</source>
        <translation>La cantidad de movimiento (momento lineal) de un objeto es su masa por su velocidad. La cantidad de movimiento es un vector que tiene la misma dirección y sentido que la velocidad.

Su unidad, el kilogramo metro por segundo (kg•m/s), es una unidad derivada.</translation>
    </message>
    <message>
        <source>Vel&amp;ocity (v):</source>
        <translation>Ve&amp;locidad (v):</translation>
    </message>
    <message>
        <source>Moment&amp;um (p):</source>
        <translation>Cantidad de mov&amp;imiento (p):</translation>
    </message>
    <message>
        <source>Impulse-Momentum Theorem (F, m, t, vi, vf)</source>
        <translation>Teorema del impulso (F, m, t, vi, vf)</translation>
    </message>
    <message>
        <source>The impulse of the net force acting on an object equals the change of its momentum: the final momentum minus the initial momentum.

Compare it with the work-energy theorem, in which the work of the net force equals the change of the kinetic energy.

Just as the work-energy theorem leads to the conservation of mechanical energy, the impulse-momentum theorem leads to the conservation of linear momentum.</source>
        <translation>El impulso de la fuerza neta que actúa sobre un objeto es igual a la variación de su cantidad de movimiento: la cantidad de movimiento final menos la inicial.

Compárese con el teorema del trabajo y la energía, en el que el trabajo de la fuerza neta es igual a la variación de la energía cinética.

Así como el teorema del trabajo y la energía conduce a la conservación de la energía mecánica, el teorema del impulso conduce a la conservación de la cantidad de movimiento.</translation>
    </message>
    <message>
        <source>&amp;Initial velocity (vi):</source>
        <translation>Velocidad &amp;inicial (vi):</translation>
    </message>
    <message>
        <source>Fina&amp;l velocity (vf):</source>
        <translation>Velocidad &amp;final (vf):</translation>
    </message>
    <message>
        <source>Conservation of Linear Momentum</source>
        <translation>Conservación de la cantidad de movimiento</translation>
    </message>
    <message>
        <source>The total linear momentum of an isolated system stays constant. An isolated system is one on which the net external force is zero; the forces between its own parts do not change its total momentum.

Momentum can be conserved even when kinetic energy is not: in a collision in which the objects stick together, the total momentum stays the same while some kinetic energy turns into heat and deformation.</source>
        <translation>La cantidad de movimiento total de un sistema aislado se mantiene constante. Un sistema aislado es aquel sobre el que la fuerza externa neta es nula; las fuerzas entre sus propias partes no cambian su cantidad de movimiento total.

La cantidad de movimiento puede conservarse aunque la energía cinética no se conserve: en un choque en el que los objetos quedan unidos, la cantidad de movimiento total no cambia, mientras que parte de la energía cinética se transforma en calor y deformación.</translation>
    </message>
    <message>
        <source>Impulse and Momentum</source>
        <translation>Impulso y cantidad de movimiento</translation>
    </message>
    <message>
        <source>This equation holds only while the acceleration is uniform, that is, constant. It takes the object&apos;s initial position as the origin (x = 0) at the time t = 0.

Motion with uniform acceleration involves five kinematic variables: the displacement (d), the initial velocity (vi), the final velocity (vf), the average acceleration (a) and the elapsed time (t). Knowing any three of them, you can find the other two.

This equation comes from the others by algebraic substitution that eliminates the %1, so it is the one to use when that variable is neither known nor wanted.</source>
        <translation>Esta ecuación solo es válida mientras la aceleración es uniforme, es decir, constante. Toma la posición inicial del objeto como origen (x = 0) en el instante t = 0.

El movimiento con aceleración uniforme relaciona cinco variables cinemáticas: el desplazamiento (d), la velocidad inicial (vi), la velocidad final (vf), la aceleración media (a) y el tiempo transcurrido (t). Conociendo tres cualesquiera de ellas, se pueden calcular las otras dos.

Esta ecuación se obtiene de las demás mediante una sustitución algebraica que elimina %1, por lo que es la que conviene usar cuando esa variable no se conoce ni se busca.</translation>
    </message>
    <message>
        <source>Displacement (d, xi, xf)</source>
        <translation>Desplazamiento (d, xi, xf)</translation>
    </message>
    <message>
        <source>Displacement is a vector that points from an object&apos;s initial position to its final position. In one dimension its sign gives its direction along the line: positive when the object ends up on the positive side of where it started, negative when it ends up on the negative side.

The magnitude of the displacement is the shortest distance between the initial and the final position, whatever path the object actually travelled between them.</source>
        <translation>El desplazamiento es un vector que va de la posición inicial de un objeto a su posición final. En una dimensión, su signo indica su sentido a lo largo de la recta: positivo cuando el objeto termina en el lado positivo del punto de partida, negativo cuando termina en el lado negativo.

El módulo del desplazamiento es la distancia más corta entre la posición inicial y la final, sea cual sea la trayectoria que el objeto haya recorrido realmente entre ellas.</translation>
    </message>
    <message>
        <source>&amp;Initial position (xi):</source>
        <translation>&amp;Posición inicial (xi):</translation>
    </message>
    <message>
        <source>Fina&amp;l position (xf):</source>
        <translation>Posición &amp;final (xf):</translation>
    </message>
    <message>
        <source>&amp;Displacement (d):</source>
        <translation>&amp;Desplazamiento (d):</translation>
    </message>
    <message>
        <source>Average Velocity (t, v, xi, xf)</source>
        <translation>Velocidad media (t, v, xi, xf)</translation>
    </message>
    <message>
        <source>Average velocity is the displacement of an object divided by the elapsed time in which that displacement happens.

Average velocity is a vector that points in the same direction as the displacement. In one dimension its sign gives that direction along the line.

The magnitude of the velocity is called speed: it tells how fast an object moves, whatever its direction. The speedometer of a car shows its speed.

When the elapsed time becomes infinitesimally small, the average velocity becomes the instantaneous velocity: the velocity of the object at one instant.</source>
        <translation>La velocidad media es el desplazamiento de un objeto dividido entre el tiempo transcurrido en el que se produce ese desplazamiento.

La velocidad media es un vector que tiene la misma dirección y sentido que el desplazamiento. En una dimensión, su signo indica ese sentido a lo largo de la recta.

El módulo de la velocidad se llama rapidez: indica lo deprisa que se mueve un objeto, sea cual sea su dirección. El velocímetro de un coche muestra su rapidez.

Cuando el tiempo transcurrido se hace infinitesimalmente pequeño, la velocidad media se convierte en la velocidad instantánea: la velocidad del objeto en un instante dado.</translation>
    </message>
    <message>
        <source>Average vel&amp;ocity (v):</source>
        <translation>Velocidad &amp;media (v):</translation>
    </message>
    <message>
        <source>Average Acceleration (a, t, vi, vf)</source>
        <translation>Aceleración media (a, t, vi, vf)</translation>
    </message>
    <message>
        <source>Average acceleration is the change in velocity, the final velocity minus the initial velocity, divided by the elapsed time in which that change happens.

Average acceleration is a vector that points in the same direction as the change in velocity. In one dimension its sign gives that direction along the line.

When the elapsed time becomes infinitesimally small, the average acceleration becomes the instantaneous acceleration: the acceleration of the object at one instant.</source>
        <translation>La aceleración media es la variación de la velocidad, la velocidad final menos la velocidad inicial, dividida entre el tiempo transcurrido en el que se produce esa variación.

La aceleración media es un vector que tiene la misma dirección y sentido que la variación de la velocidad. En una dimensión, su signo indica ese sentido a lo largo de la recta.

Cuando el tiempo transcurrido se hace infinitesimalmente pequeño, la aceleración media se convierte en la aceleración instantánea: la aceleración del objeto en un instante dado.</translation>
    </message>
    <message>
        <source>Average &amp;acceleration (a):</source>
        <translation>Aceleración &amp;media (a):</translation>
    </message>
    <message>
        <source>Uniform Acceleration (d, vi, vf, t)</source>
        <translation>Aceleración uniforme (d, vi, vf, t)</translation>
    </message>
    <message>
        <source>average acceleration (a)</source>
        <translation>la aceleración media (a)</translation>
    </message>
    <message>
        <source>Uniform Acceleration (a, d, t, vi)</source>
        <translation>Aceleración uniforme (a, d, t, vi)</translation>
    </message>
    <message>
        <source>final velocity (vf)</source>
        <translation>la velocidad final (vf)</translation>
    </message>
    <message>
        <source>Uniform Acceleration (a, d, t, vf)</source>
        <translation>Aceleración uniforme (a, d, t, vf)</translation>
    </message>
    <message>
        <source>initial velocity (vi)</source>
        <translation>la velocidad inicial (vi)</translation>
    </message>
    <message>
        <source>Uniform Acceleration (a, d, vi, vf)</source>
        <translation>Aceleración uniforme (a, d, vi, vf)</translation>
    </message>
    <message>
        <source>elapsed time (t)</source>
        <translation>el tiempo transcurrido (t)</translation>
    </message>
    <message>
        <source>Free-Fall Motion</source>
        <translation>Caída libre</translation>
    </message>
    <message>
        <source>An object in free fall moves under the influence of gravity alone: air resistance is negligible, and the acceleration due to gravity is constant and the same for all objects at one place, whatever their mass or shape.

The acceleration due to gravity points toward the centre of the earth. Its magnitude is written g and is about %1 m/s² near the earth&apos;s surface.

Because this acceleration is nearly constant near the earth&apos;s surface, free-fall motion is described by the equations of kinematics in one dimension, with the acceleration taken as g pointing downward.</source>
        <translation>Un objeto en caída libre se mueve solo bajo la influencia de la gravedad: la resistencia del aire es despreciable, y la aceleración de la gravedad es constante e igual para todos los objetos en un mismo lugar, sea cual sea su masa o su forma.

La aceleración de la gravedad apunta hacia el centro de la Tierra. Su módulo se escribe g y vale aproximadamente %1 m/s² cerca de la superficie terrestre.

Como esta aceleración es casi constante cerca de la superficie terrestre, el movimiento de caída libre se describe con las ecuaciones de la cinemática en una dimensión, tomando como aceleración g dirigida hacia abajo.</translation>
    </message>
    <message>
        <source>Kinematics in One Dimension</source>
        <translation>Cinemática en una dimensión</translation>
    </message>
    <message>
        <source>Equations of Kinematics in Two Dimensions</source>
        <translation>Ecuaciones de la cinemática en dos dimensiones</translation>
    </message>
    <message>
        <source>Motion in two dimensions is described by the x and y components of the displacement, the acceleration and the initial and final velocities. The two directions are treated separately, and each component carries a sign: positive along the positive axis, negative against it.

When the acceleration is constant, the x components and the y components each obey the equations of kinematics in one dimension, linked only by the elapsed time, which is the same for both.</source>
        <translation>El movimiento en dos dimensiones se describe mediante las componentes x e y del desplazamiento, de la aceleración y de las velocidades inicial y final. Las dos direcciones se tratan por separado, y cada componente lleva un signo: positivo en el sentido positivo del eje, negativo en el contrario.

Cuando la aceleración es constante, las componentes x y las componentes y cumplen cada una las ecuaciones de la cinemática en una dimensión, relacionadas solo por el tiempo transcurrido, que es el mismo para ambas.</translation>
    </message>
    <message>
        <source>Projectile Motion</source>
        <translation>Movimiento de proyectiles</translation>
    </message>
    <message>
        <source>Projectile motion, the flight of an object thrown or launched through the air, is a kind of two-dimensional motion. When air resistance can be neglected, the only acceleration acting on the projectile is the acceleration due to gravity (g, about %1 m/s² near earth&apos;s surface).  The horizontal (x) component of the velocity therefore stays constant during the flight, while the vertical (y) component changes at the constant rate g, pointing downward.</source>
        <translation>El movimiento de proyectiles, el vuelo de un objeto lanzado a través del aire, es un tipo de movimiento bidimensional. Cuando se puede despreciar la resistencia del aire, la única aceleración que actúa sobre el proyectil es la aceleración de la gravedad (g, aproximadamente %1 m/s² cerca de la superficie terrestre). Por ello, la componente horizontal (x) de la velocidad se mantiene constante durante el vuelo, mientras que la componente vertical (y) cambia al ritmo constante g, dirigido hacia abajo.</translation>
    </message>
    <message>
        <source>Kinematics in Two Dimensions</source>
        <translation>Cinemática en dos dimensiones</translation>
    </message>
    <message>
        <source>Work is measured in newton metres (N•m). This unit is called the joule (J), after the English physicist James Prescott Joule (1818-1889).</source>
        <translation>El trabajo se mide en newtons metro (N•m). Esta unidad se llama julio (J), en honor al físico inglés James Prescott Joule (1818-1889).</translation>
    </message>
    <message>
        <source>The unit of power, the joule per second (J/s), is called the watt (W), after the Scottish engineer James Watt (1736-1819).</source>
        <translation>La unidad de potencia, el julio por segundo (J/s), se llama vatio (W), en honor al ingeniero escocés James Watt (1736-1819).</translation>
    </message>
    <message>
        <source>Power is also measured in horsepower: 1 horsepower = 746 watts.</source>
        <translation>La potencia también se mide en caballos de fuerza: 1 caballo de fuerza (hp) = 746 vatios.</translation>
    </message>
    <message>
        <source>Work (d, F, W)</source>
        <translation>Trabajo (d, F, W)</translation>
    </message>
    <message>
        <source>The work done by a constant force that points along the motion is the magnitude of the force times the magnitude of the displacement. Work is a scalar: it has no direction.

If the object does not move, the force does no work, however large it is.

</source>
        <translation>El trabajo que realiza una fuerza constante dirigida a lo largo del movimiento es el módulo de la fuerza por el módulo del desplazamiento. El trabajo es un escalar: no tiene dirección.

Si el objeto no se mueve, la fuerza no realiza trabajo, por grande que sea.

</translation>
    </message>
    <message>
        <source>

Work is the energy that a force transfers to or from an object as the object moves through a displacement.</source>
        <translation>

El trabajo es la energía que una fuerza transfiere a un objeto o extrae de él mientras el objeto experimenta un desplazamiento.</translation>
    </message>
    <message>
        <source>&amp;Work (W):</source>
        <translation>Tra&amp;bajo (W):</translation>
    </message>
    <message>
        <source>Work (d, F, theta, W)</source>
        <translation>Trabajo (d, F, theta, W)</translation>
    </message>
    <message>
        <source>When the force points at an angle theta to the motion, the work it does is the magnitude of the force times the magnitude of the displacement times the cosine of the angle, in radians. Work is a scalar: it has no direction.

The work is positive when the component of the force along the displacement points the same way as the displacement, negative when it points the opposite way, and zero when the object does not move.

</source>
        <translation>Cuando la fuerza forma un ángulo theta con el movimiento, el trabajo que realiza es el módulo de la fuerza por el módulo del desplazamiento por el coseno del ángulo, en radianes. El trabajo es un escalar: no tiene dirección.

El trabajo es positivo cuando la componente de la fuerza a lo largo del desplazamiento tiene el mismo sentido que el desplazamiento, negativo cuando tiene el sentido opuesto, y nulo cuando el objeto no se mueve.

</translation>
    </message>
    <message>
        <source>&amp;Angle (theta):</source>
        <translation>Ángu&amp;lo (theta):</translation>
    </message>
    <message>
        <source>Kinetic Energy (KE, m, v)</source>
        <translation>Energía cinética (KE, m, v)</translation>
    </message>
    <message>
        <source>The kinetic energy of an object is one half of its mass times the square of its velocity. Kinetic energy is a scalar: it has no direction.

Like work, kinetic energy is measured in joules (J).

Work and kinetic energy are linked by the work-energy theorem: the work done by the net force on an object equals the change of its kinetic energy.</source>
        <translation>La energía cinética de un objeto es la mitad de su masa por el cuadrado de su velocidad. La energía cinética es un escalar: no tiene dirección.

Como el trabajo, la energía cinética se mide en julios (J).

El trabajo y la energía cinética están relacionados por el teorema del trabajo y la energía: el trabajo realizado por la fuerza neta sobre un objeto es igual a la variación de su energía cinética.</translation>
    </message>
    <message>
        <source>&amp;Kinetic energy (KE):</source>
        <translation>Energía ci&amp;nética (KE):</translation>
    </message>
    <message>
        <source>Work-Energy Theorem (KEf, KEi, W)</source>
        <translation>Teorema del trabajo y la energía (KEf, KEi, W)</translation>
    </message>
    <message>
        <source>The work done by the net force on an object equals the change of its kinetic energy: the final kinetic energy minus the initial kinetic energy.

Strictly, the theorem applies to a single particle, or to an object that moves like one.

When several forces act on an object, the theorem concerns the work of the net force, the vector sum of all of them, not the work of any single force.</source>
        <translation>El trabajo realizado por la fuerza neta sobre un objeto es igual a la variación de su energía cinética: la energía cinética final menos la energía cinética inicial.

En sentido estricto, el teorema se aplica a una sola partícula, o a un objeto que se mueve como tal.

Cuando varias fuerzas actúan sobre un objeto, el teorema se refiere al trabajo de la fuerza neta, la suma vectorial de todas ellas, no al trabajo de una sola fuerza.</translation>
    </message>
    <message>
        <source>&amp;Initial kinetic energy (KEi):</source>
        <translation>Energía cin. &amp;inicial (KEi):</translation>
    </message>
    <message>
        <source>Fina&amp;l kinetic energy (KEf):</source>
        <translation>Energía cin. &amp;final (KEf):</translation>
    </message>
    <message>
        <source>Gravitational Potential Energy (g, h, m, PE)</source>
        <translation>Energía potencial gravitatoria (g, h, m, PE)</translation>
    </message>
    <message>
        <source>Gravitational potential energy is the energy an object of mass m has because of its height h above a zero level, which can be chosen freely, near the earth&apos;s surface.

Like work and kinetic energy, gravitational potential energy is a scalar, measured in joules (J).</source>
        <translation>La energía potencial gravitatoria es la energía que tiene un objeto de masa m, cerca de la superficie terrestre, debido a su altura h sobre un nivel cero que puede elegirse libremente.

Como el trabajo y la energía cinética, la energía potencial gravitatoria es un escalar y se mide en julios (J).</translation>
    </message>
    <message>
        <source>He&amp;ight (h):</source>
        <translation>A&amp;ltura (h):</translation>
    </message>
    <message>
        <source>&amp;Potential energy (PE):</source>
        <translation>Energía &amp;potencial (PE):</translation>
    </message>
    <message>
        <source>Average Power (P, t, W)</source>
        <translation>Potencia media (P, t, W)</translation>
    </message>
    <message>
        <source>Average power is the work done divided by the time needed to do it.

</source>
        <translation>La potencia media es el trabajo realizado dividido entre el tiempo necesario para realizarlo.

</translation>
    </message>
    <message>
        <source>

Like work and energy, power is a scalar: it has a magnitude but no direction.

</source>
        <translation>

Como el trabajo y la energía, la potencia es un escalar: tiene módulo pero no dirección.

</translation>
    </message>
    <message>
        <source>Average &amp;power (P):</source>
        <translation>&amp;Potencia media (P):</translation>
    </message>
    <message>
        <source>Average Power (E, P, t)</source>
        <translation>Potencia media (E, P, t)</translation>
    </message>
    <message>
        <source>Since work transfers energy, power can equally be expressed with energy instead of work.

Average power is then the change of energy divided by the elapsed time in which it happens.

</source>
        <translation>Como el trabajo transfiere energía, la potencia puede expresarse igualmente con la energía en lugar del trabajo.

La potencia media es entonces la variación de energía dividida entre el tiempo transcurrido en el que se produce.

</translation>
    </message>
    <message>
        <source>Ene&amp;rgy (E):</source>
        <translation>E&amp;nergía (E):</translation>
    </message>
    <message>
        <source>Average Power (F, P, v)</source>
        <translation>Potencia media (F, P, v)</translation>
    </message>
    <message>
        <source>Average power can also be found as the net force times the velocity of the object it acts on.

This follows from the work equation: dividing the work, force times displacement, by the elapsed time turns the displacement into the average velocity.

Power is measured in watts (W) and is a scalar: it has no direction.

</source>
        <translation>La potencia media también puede calcularse como la fuerza neta por la velocidad del objeto sobre el que actúa.

Esto se deduce de la ecuación del trabajo: al dividir el trabajo, fuerza por desplazamiento, entre el tiempo transcurrido, el desplazamiento se convierte en la velocidad media.

La potencia se mide en vatios (W) y es un escalar: no tiene dirección.

</translation>
    </message>
    <message>
        <source>Work and Energy</source>
        <translation>Trabajo y energía</translation>
    </message>
    <message>
        <source>wrong unit</source>
        <translation>unid. errada</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dibujo SVG</translation>
    </message>
    <message>
        <source>The %1 could not be started.</source>
        <translation>No se pudo iniciar el %1.</translation>
    </message>
    <message>
        <source>The %1 could not be made.</source>
        <translation>No se pudo crear el %1.</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>No hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>Export Graph</source>
        <translation>Exportar gráfica</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>No se pudo guardar la imagen en %1: %2</translation>
    </message>
</context>
<context>
    <name>QVUtils</name>
    <message>
        <source>Select Axes Color</source>
        <translation>Seleccionar el color de los ejes</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>a length</source>
        <comment>what a unit measures</comment>
        <translation>una longitud</translation>
    </message>
    <message>
        <source>a length</source>
        <comment>what a field takes</comment>
        <translation>una longitud</translation>
    </message>
    <message>
        <source>a time</source>
        <comment>what a unit measures</comment>
        <translation>un tiempo</translation>
    </message>
    <message>
        <source>a time</source>
        <comment>what a field takes</comment>
        <translation>un tiempo</translation>
    </message>
    <message>
        <source>a mass</source>
        <comment>what a unit measures</comment>
        <translation>una masa</translation>
    </message>
    <message>
        <source>a mass</source>
        <comment>what a field takes</comment>
        <translation>una masa</translation>
    </message>
    <message>
        <source>a speed</source>
        <comment>what a unit measures</comment>
        <translation>una velocidad</translation>
    </message>
    <message>
        <source>a speed</source>
        <comment>what a field takes</comment>
        <translation>una velocidad</translation>
    </message>
    <message>
        <source>an acceleration</source>
        <comment>what a unit measures</comment>
        <translation>una aceleración</translation>
    </message>
    <message>
        <source>an acceleration</source>
        <comment>what a field takes</comment>
        <translation>una aceleración</translation>
    </message>
    <message>
        <source>a force</source>
        <comment>what a unit measures</comment>
        <translation>una fuerza</translation>
    </message>
    <message>
        <source>a force</source>
        <comment>what a field takes</comment>
        <translation>una fuerza</translation>
    </message>
    <message>
        <source>an energy</source>
        <comment>what a unit measures</comment>
        <translation>una energía</translation>
    </message>
    <message>
        <source>an energy</source>
        <comment>what a field takes</comment>
        <translation>una energía</translation>
    </message>
    <message>
        <source>a power</source>
        <comment>what a unit measures</comment>
        <translation>una potencia</translation>
    </message>
    <message>
        <source>a power</source>
        <comment>what a field takes</comment>
        <translation>una potencia</translation>
    </message>
    <message>
        <source>an angle</source>
        <comment>what a unit measures</comment>
        <translation>un ángulo</translation>
    </message>
    <message>
        <source>an angle</source>
        <comment>what a field takes</comment>
        <translation>un ángulo</translation>
    </message>
    <message>
        <source>a momentum</source>
        <comment>what a unit measures</comment>
        <translation>una cantidad de movimiento</translation>
    </message>
    <message>
        <source>a momentum</source>
        <comment>what a field takes</comment>
        <translation>una cantidad de movimiento</translation>
    </message>
    <message>
        <source>an impulse</source>
        <comment>what a unit measures</comment>
        <translation>un impulso</translation>
    </message>
    <message>
        <source>an impulse</source>
        <comment>what a field takes</comment>
        <translation>un impulso</translation>
    </message>
    <message>
        <source>this field takes %1 in %2</source>
        <translation>este campo admite %1 en %2</translation>
    </message>
    <message>
        <source>this field takes %1</source>
        <translation>este campo admite un valor en %1</translation>
    </message>
    <message>
        <source>= %1 %2</source>
        <translation>= %1 %2</translation>
    </message>
    <message>
        <source>Unknown unit “%1”; %2</source>
        <translation>Unidad desconocida «%1»; %2</translation>
    </message>
    <message>
        <source>%1 is %2; %3</source>
        <translation>%1 es %2; %3</translation>
    </message>
    <message>
        <source>%1 does not convert to %2; %3</source>
        <translation>%1 no se puede convertir a %2; %3</translation>
    </message>
</context>
<context>
    <name>wndAbout</name>
    <message>
        <source>lowercase</source>
        <extracomment>&quot;lowercase&quot; lowers every letter of the subtitle in the About credits; &quot;first&quot; only its first letter</extracomment>
        <translation>lowercase</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1 artwork</source>
        <translation>Ilustración de %1</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Version %1 English (U.S.)</source>
        <extracomment>The language of this translation takes the place of &quot;English (U.S.)&quot;</extracomment>
        <translation>Versión %1 en español</translation>
    </message>
    <message>
        <source>Released %1</source>
        <translation>Publicado el %1</translation>
    </message>
    <message>
        <source>Developed by %1</source>
        <translation>Desarrollado por %1</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>Todos los derechos reservados</translation>
    </message>
    <message>
        <source>%1 is a trademark of</source>
        <translation>%1 es una marca comercial de</translation>
    </message>
</context>
<context>
    <name>wndGraph</name>
    <message>
        <source>Symbolic Equation</source>
        <translation>Ecuación simbólica</translation>
    </message>
    <message>
        <source>Concept Notes</source>
        <translation>Notas del concepto</translation>
    </message>
    <message>
        <source>Numeric Equation</source>
        <translation>Ecuación numérica</translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation>Ve&amp;r gráfica</translation>
    </message>
    <message>
        <source>Variable Name and Symbol</source>
        <translation>Nombre y símbolo de la variable</translation>
    </message>
    <message>
        <source>Variable Value</source>
        <translation>Valor de la variable</translation>
    </message>
    <message>
        <source>Variable Unit</source>
        <translation>Unidad de la variable</translation>
    </message>
    <message>
        <source>No solution marked.</source>
        <translation>No hay ninguna solución marcada.</translation>
    </message>
    <message>
        <source>Solution at %1.</source>
        <translation>Solución en %1.</translation>
    </message>
    <message>
        <source>Solutions at %1 and %2.</source>
        <extracomment>%1 is a list of points parted by &quot;, &quot;, %2 the last point</extracomment>
        <translation>Soluciones en %1 y %2.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Scroll horizontally</source>
        <translation>Desplazar horizontalmente</translation>
    </message>
    <message>
        <source>Scroll vertically</source>
        <translation>Desplazar verticalmente</translation>
    </message>
    <message>
        <source>Scroll notes</source>
        <translation>Desplazar las notas</translation>
    </message>
    <message>
        <source>%1 against %2. Horizontal %3 to %4, vertical %5 to %6. %7</source>
        <extracomment>The plot as a screen reader says it: vertical against horizontal axis label, the ranges, the solutions</extracomment>
        <translation>%1 frente a %2. Horizontal: de %3 a %4, vertical: de %5 a %6. %7</translation>
    </message>
    <message>
        <source>Topi&amp;c:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>Co&amp;ncept:</source>
        <translation>&amp;Concepto:</translation>
    </message>
    <message>
        <source>Hori&amp;zontal axis:</source>
        <translation>Eje hori&amp;zontal:</translation>
    </message>
    <message>
        <source>Export Graph</source>
        <translation>Exportar gráfica</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Imprimir gráfica</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Copiar gráfica</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Mejor ajuste</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Toggle Axes</source>
        <translation>Mostrar u ocultar ejes</translation>
    </message>
    <message>
        <source>Toggle Grid</source>
        <translation>Mostrar u ocultar cuadrícula</translation>
    </message>
    <message>
        <source>Not enough memory to display graph.</source>
        <translation>No hay memoria suficiente para mostrar la gráfica.</translation>
    </message>
    <message>
        <source>The graph could not be printed.</source>
        <translation>No se pudo imprimir la gráfica.</translation>
    </message>
    <message>
        <source>every word</source>
        <extracomment>&quot;every word&quot; capitalises each word of a variable&apos;s name in pop-ups and axis labels; &quot;first word&quot; only the first</extracomment>
        <translation>first word</translation>
    </message>
    <message>
        <source>No curve is shown.</source>
        <translation>No se muestra ninguna curva.</translation>
    </message>
    <message>
        <source>Export Graph as Table</source>
        <translation>Exportar gráfica como tabla</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be saved to %1: %2</source>
        <translation>No se pudo guardar la tabla en %1: %2</translation>
    </message>
    <message>
        <source>No sound output is available.</source>
        <translation>No hay ninguna salida de sonido disponible.</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>%1, pressed</source>
        <translation>%1, pulsado</translation>
    </message>
    <message>
        <source>%1, not pressed</source>
        <translation>%1, no pulsado</translation>
    </message>
</context>
<context>
    <name>wndGraphPaperProperties</name>
    <message>
        <source>Very Thin</source>
        <translation>Muy fino</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Very Thick</source>
        <translation>Muy grueso</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Graph Properties</source>
        <translation>Propiedades de la gráfica</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Ejes</translation>
    </message>
    <message>
        <source>Show a&amp;xes</source>
        <translation>Mostrar &amp;ejes</translation>
    </message>
    <message>
        <source>&amp;Thickness:</source>
        <translation>&amp;Grosor:</translation>
    </message>
    <message>
        <source>Axes color</source>
        <translation>Color de los ejes</translation>
    </message>
    <message>
        <source>Show la&amp;bels</source>
        <translation>Mostrar e&amp;tiquetas</translation>
    </message>
    <message>
        <source>H&amp;orizontal:</source>
        <translation>H&amp;orizontal:</translation>
    </message>
    <message>
        <source>V&amp;ertical:</source>
        <translation>&amp;Vertical:</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <source>Show &amp;values</source>
        <translation>Mostrar valo&amp;res</translation>
    </message>
    <message>
        <source>D&amp;igits:</source>
        <translation>Díg&amp;itos:</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>F&amp;uente...</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Show gri&amp;d</source>
        <translation>Mostrar &amp;cuadrícula</translation>
    </message>
    <message>
        <source>T&amp;hickness:</source>
        <translation>Gro&amp;sor:</translation>
    </message>
    <message>
        <source>Spa&amp;cing:</source>
        <translation>&amp;Paso:</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Color de la cuadrícula</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
</context>
<context>
    <name>wndSplash</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>%1 artwork</source>
        <translation>Ilustración de %1</translation>
    </message>
</context>
<context>
    <name>wndUpdates</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>Receiving data from %1</source>
        <translation>Recibiendo datos de %1</translation>
    </message>
    <message>
        <source>Error downloading from %1</source>
        <translation>Error al descargar de %1</translation>
    </message>
    <message>
        <source>Error accessing %1</source>
        <translation>Error al acceder a %1</translation>
    </message>
    <message>
        <source>A new version of %1 is available.  E-mail %2 for upgrade details.</source>
        <translation>Hay una nueva versión de %1 disponible. Escriba a %2 para obtener detalles de la actualización.</translation>
    </message>
    <message>
        <source>This is the latest version of %1.</source>
        <translation>Esta es la versión más reciente de %1.</translation>
    </message>
</context>
</TS>
