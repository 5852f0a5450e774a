#!/usr/bin/python3
"""Sets up the metainfo screenshot's window through the accessibility bus, as a screen reader
finds controls: by their names, not by where they sit or how many Tabs away they are.

Run by scripts/screenshot.sh (which starts the display, the D-Bus session and the program); by
hand: screenshot.py WINDOW_ID, with the program running on $DISPLAY.

Each pop-up is focused and moved by typing its item's first letter; each field is focused,
emptied and typed into with xdotool. Before anything is captured, the pop-ups and fields are read
back: when a typed value or chosen item did not arrive, or the solution is not the one the values
give, it exits 1 and nothing is captured.
"""

import subprocess
import sys
import time

import pyatspi

WINDOW = sys.argv[1]

# (pop-up, the item to choose); (field, the value to type); the calculated field and its value.
POPUPS = [("Topic", "Work and Energy"), ("Concept", "Kinetic Energy (KE, m, v)")]
AXIS = ("Horizontal axis", "Velocity (v)")
FIELDS = [("Mass (m)", "2"), ("Velocity (v)", "3")]
SOLVED = ("Kinetic energy (KE)", "9")


def fail(message):
    print("screenshot: FAIL:", message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, predicate, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "kwintrel" in (app.name or "").lower():
            return app
    return None


def find(root, name, role):
    """The shown control of that role and name (a label's colon aside)."""
    return pyatspi.findDescendant(
        root, lambda o: o is not None and (o.name or "").strip().rstrip(":") == name and
        o.getRole() == role and o.getState().contains(pyatspi.STATE_SHOWING))


def labelled(root, name):
    """The control the shown label of that name stands for (a pop-up is named by its item)."""
    label = find(root, name, pyatspi.ROLE_LABEL)
    for relation in label.getRelationSet() if label else []:
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR and relation.getNTargets() > 0:
            return relation.getTarget(0)
    return None


def text_of(obj):
    t = obj.queryText()
    return t.getText(0, t.characterCount)


def keys(*names):
    subprocess.run(["xdotool", "key", "--window", WINDOW, "--delay", "100"] + list(names), check=True)
    time.sleep(0.4)


def focus(obj):
    obj.queryComponent().grabFocus()
    wait_for("the focus on " + obj.name, lambda: obj.getState().contains(pyatspi.STATE_FOCUSED), 5)


def popup_choose(frame, name, item):
    popup = wait_for("the pop-up " + name, lambda: labelled(frame, name))
    focus(popup)
    # A closed pop-up moves to the next item starting with the letter typed.
    for _ in range(10):
        if text_of(popup) == item:
            return
        keys(item[0].lower())
    fail("the pop-up %s shows %r, not %r" % (name, text_of(popup), item))


def field_type(frame, name, value):
    field = wait_for("the field " + name, lambda: find(frame, name, pyatspi.ROLE_TEXT))
    focus(field)
    keys("ctrl+a", "BackSpace")
    subprocess.run(["xdotool", "type", "--window", WINDOW, "--delay", "80", value], check=True)
    time.sleep(0.4)


def main():
    app = wait_for("Kwintrel on the accessibility bus", application, 30)
    frame = wait_for("the main window", lambda: pyatspi.findDescendant(
        app, lambda o: o is not None and o.getRole() == pyatspi.ROLE_FRAME and
        (o.name or "").startswith("Kwintrel ")))
    for name, item in POPUPS:
        popup_choose(frame, name, item)
    for name, value in FIELDS:
        field_type(frame, name, value)
    popup_choose(frame, *AXIS)

    # What arrived, read back as a screen reader reads it.
    wrong = []
    for name, item in POPUPS + [AXIS]:
        shown = text_of(labelled(frame, name))
        if shown != item:
            wrong.append("%s shows %r, not %r" % (name, shown, item))
    for name, value in FIELDS + [SOLVED]:
        field = find(frame, name, pyatspi.ROLE_TEXT)
        shown = text_of(field) if field else None
        if shown != value:
            wrong.append("%s holds %r, not %r" % (name, shown, value))
    if wrong:
        fail("; ".join(wrong))
    print("screenshot: %s; %s" % (", ".join(i for _, i in POPUPS + [AXIS]),
                                  ", ".join("%s = %s" % f for f in FIELDS + [SOLVED])))


if __name__ == "__main__":
    main()
