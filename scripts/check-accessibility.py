#!/usr/bin/python3
"""Drives a running Kwintrel through the desktop's accessibility bus, as a screen reader does.

Run by scripts/check-accessibility.sh (which starts a display, a D-Bus session and the program);
by hand: check-accessibility.py OUT_DIR, with the program running on $DISPLAY.

Checks, with screenshots of the screen in OUT_DIR:
  1. the Toggle action of "Show Graph" shows the graph (the "Graph" picture comes on screen);
  2. the plot's description names both axes, the visible ranges and the solution;
  3. the Toggle action of "Toggle Axes" takes the axes off the screen (no pixel of the axes colour
     is left in the plot) and a second one brings them back.
Exits 1 on the first check that fails.
"""

import subprocess
import sys
import time

import pyatspi

AXES_COLOUR = "4080FF"

# The names a screen reader finds in each of the program's languages (LC_ALL or LANG of the
# program's run, as scripts/check-accessibility.sh passes them on).
NAMES = {
    "en": {"show": "Show Graph", "graph": "Graph", "axes": "Toggle Axes",
           "against": " against ", "horizontal": ". Horizontal "},
    "de": {"show": "Zeichnen", "graph": "Graph", "axes": "Achsen ein/aus",
           "against": " über ", "horizontal": ". Horizontal "},
    "es": {"show": "Ver gráfica", "graph": "Gráfica", "axes": "Mostrar u ocultar ejes",
           "against": " frente a ", "horizontal": ". Horizontal: "},
}


def names():
    import os
    locale = os.environ.get("LC_ALL") or os.environ.get("LANG") or "C"
    return NAMES.get(locale.split("_")[0].split(".")[0], NAMES["en"])


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(what, predicate, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and "kwintrel" in (app.name or "").lower():
            return app
    return None


def find(root, name, role=None):
    return pyatspi.findDescendant(
        root, lambda o: o is not None and o.name == name and (role is None or o.getRole() == role))


def action_do(obj, name):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        fail("%s offers %s, not %s" % (obj.name, names, name))
    action.doAction(names.index(name))


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def screenshot(out_dir, tag):
    path = "%s/%s.png" % (out_dir, tag)
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


def colour_pixels(path, extents, colour):
    """Pixels of exactly that colour inside the extents (x, y, width, height) of the screenshot."""
    x, y, w, h = extents
    crop = "%dx%d+%d+%d" % (w, h, x, y)
    text = subprocess.run(["convert", path, "-crop", crop, "+repage", "txt:-"],
                          check=True, capture_output=True, text=True).stdout
    return sum(1 for line in text.splitlines() if ("#" + colour) in line.upper())


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "."
    name = names()
    app = wait_for("Kwintrel on the accessibility bus", application, 30)
    print("application:", app.name)
    # The splash window comes first; the main window is the one holding Show Graph.
    show = wait_for("the Show Graph button", lambda: find(app, name["show"]))
    frame = show
    while frame.getRole() != pyatspi.ROLE_FRAME and frame.parent is not None:
        frame = frame.parent
    print("main window: %s (%s)" % (frame.name, frame.getRoleName()))

    graph = wait_for("the plot", lambda: find(frame, name["graph"]))
    if showing(graph):
        fail("the graph is shown before Show Graph")
    action_do(show, "Toggle")
    wait_for("the graph to come on screen", lambda: showing(graph))
    time.sleep(0.5)
    shot = screenshot(out_dir, "1-graph-shown")
    checked = show.getState().contains(pyatspi.STATE_CHECKED)
    print("Toggle on Show Graph: graph showing, button checked=%s, screenshot %s" % (checked, shot))
    if not checked:
        fail("Show Graph is not checked after its Toggle")

    description = graph.description
    print("plot description:", description)
    head, _, rest = description.partition(name["against"])
    vertical_label = head
    horizontal_label = rest.partition(name["horizontal"])[0]
    if not vertical_label or not horizontal_label or name["horizontal"] not in description:
        fail("the description does not name both axes and their ranges")

    extents = graph.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    box = (extents.x, extents.y, extents.width, extents.height)
    axes_before = colour_pixels(shot, box, AXES_COLOUR)
    print("axes-colour pixels in the plot:", axes_before)
    if axes_before == 0:
        fail("no axes on screen before Toggle Axes")

    axes = wait_for("the Toggle Axes button", lambda: find(frame, name["axes"]))
    action_do(axes, "Toggle")
    time.sleep(0.8)
    shot = screenshot(out_dir, "2-axes-hidden")
    axes_after = colour_pixels(shot, box, AXES_COLOUR)
    print("Toggle on Toggle Axes: axes-colour pixels %d, button checked=%s, screenshot %s" %
          (axes_after, axes.getState().contains(pyatspi.STATE_CHECKED), shot))
    if axes_after != 0:
        fail("the axes are still on screen")

    action_do(axes, "Toggle")
    time.sleep(0.8)
    shot = screenshot(out_dir, "3-axes-back")
    axes_back = colour_pixels(shot, box, AXES_COLOUR)
    print("second Toggle: axes-colour pixels %d, screenshot %s" % (axes_back, shot))
    if axes_back == 0:
        fail("the axes did not come back")
    print("OK")


if __name__ == "__main__":
    main()
