#!/usr/bin/python3
"""Drives Kwintrel by keys, with Orca running, and checks what Orca says at each step.

Run by scripts/check-orca.sh, which makes the private D-Bus session, the display and the window
manager; by hand (inside such a session): check-orca.py PROGRAM OUT_DIR.

Orca writes every text it speaks to its debug log as a "SPEECH OUTPUT: '...'" line. Each step
sends its keys with xdotool at a person's pace, waits until Orca has been quiet for a moment,
prints what it said and checks it: every pattern of `says` must match some line of the step's
speech, no pattern of `not_says` may match any line, and `once` patterns match exactly one line.
Exits 1 when a step fails (after running the rest, so one run shows every fault).
"""

import datetime
import http.server
import os
import re
import subprocess
import sys
import threading
import time

PROGRAM, OUT = sys.argv[1], sys.argv[2]
LOG = os.path.join(OUT, "orca.log")
START_SECONDS = 3.0
LATE_SECONDS = 2.5
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'(?:\[?\{.*\}\]?| .*)?$")

# Orca writes its debug log through a buffered file; the wrapper opens that file line-buffered so
# each spoken line is in the log when it is spoken.
ORCA_WRAPPER = r"""
import builtins, runpy, sys
log = sys.argv[1]
_open = builtins.open
def _line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return _open(file, mode, 1)
    return _open(file, mode, *args, **kwargs)
builtins.open = _line_buffered
sys.argv = ["orca", "--replace", "--debug-file", log, "--user-prefs", sys.argv[2]]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Speech:
    def __init__(self, path):
        self.path = path
        self.pos = 0

    def lines(self):
        """The spoken lines written since the last call."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.pos)
                text = f.read()
        except FileNotFoundError:
            return []
        # Only whole lines: a line still being written is read next time.
        cut = text.rfind("\n") + 1
        self.pos += len(text[:cut].encode("utf-8", errors="replace"))
        out = []
        for line in text[:cut].splitlines():
            m = SPEECH.search(line)
            if m:
                out.append(m.group(1))
        return out

    def settle(self, quiet=1.5, longest=12.0, first=0.0):
        """Everything spoken until `quiet` seconds pass without speech (at least `first` s)."""
        said = []
        start = last = time.time()
        while True:
            time.sleep(0.1)
            new = self.lines()
            now = time.time()
            if new:
                said += new
                last = now
            if now - start >= first and now - last >= quiet:
                break
            if now - start >= longest:
                break
        return said


def keys(*names):
    """Each key at a person's pace: a chord ("alt+h") is held, pressed and let go 100 ms apart."""
    for name in names:
        parts = name.split("+")
        if len(parts) == 1:
            subprocess.run(["xdotool", "key", "--delay", "100", name], check=True)
            continue
        for mod in parts[:-1]:
            subprocess.run(["xdotool", "keydown", mod], check=True)
            time.sleep(0.1)
        subprocess.run(["xdotool", "keydown", parts[-1]], check=True)
        time.sleep(0.1)
        subprocess.run(["xdotool", "keyup", parts[-1]], check=True)
        for mod in reversed(parts[:-1]):
            time.sleep(0.1)
            subprocess.run(["xdotool", "keyup", mod], check=True)
        time.sleep(0.1)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)


# The session: (what the student does, keys, patterns Orca must say, patterns it must not say).
# Keys are xdotool key names, "fast:KEY" for a key sent at a tool's pace, or "type:TEXT" to type;
# `tab_to` presses Tab until a spoken line matches, then the keys of `then`, whose speech is checked;
# a step with `known` (the reason) is a known fault: it must fail, and fails the run once it passes.
# Patterns are regular expressions matched against each spoken line; a pattern of `once` must
# match exactly one line.
# Mnemonics at a tool's pace (each key pressed and let go a few milliseconds apart), from the
# Topic pop-up where the session starts: CHECK_ORCA_FAST_TRIES times, once by default.
FAST_MENUS = []
for menu_key, first_item in (("g", "Show Graph"), ("h", "E-mail"), ("f", "Export")):
    FAST_MENUS += [
        dict(name="fast Alt+%s: its menu opens" % menu_key.upper(), keys=["fast:alt+" + menu_key],
             says=[r"^" + first_item]),
        dict(name="fast Escape: back to where the focus was", keys=["fast:Escape"],
             says=[r"^Topic: combo box|^Kinematics"], not_says=[r"^" + first_item]),
    ]

STEPS = [
    dict(name="Down in Topic: the new topic", keys=["Down"],
         says=[r"^Kinematics in Two Dimensions"], not_says=[r"combo box"]),
    dict(name="Up in Topic: back", keys=["Up"], says=[r"^Kinematics in One Dimension"]),
    dict(name="Tab to Concept: label and value", keys=["Tab"],
         says=[r"^Concept: combo box", r"^Displacement \(d, xi, xf\)"]),
    dict(name="Down in Concept: Average Velocity", keys=["Down"],
         says=[r"^Average Velocity \(t, v, xi, xf\)"]),
    # Flat review (the keypad, Num Lock off): the line with the focus, then the lines below it.
    # The concept stays where it is: the keypad's arrows are the reader's, not the pop-up's.
    dict(name="flat review after the topic and concept changes: the rows shown",
         keys=["KP_Up", "KP_Page_Up", "KP_Page_Up", "KP_Page_Up", "KP_Page_Up"],
         says=[r"^Concept: Average Velocity", r"Initial position \(xi\): 0 m"],
         not_says=[r"Displacement \(d, xi, xf\)", r"^Topic"]),
    dict(name="Tab to the first radio button: its name once", keys=["Tab"],
         once=[r"Initial position \(xi\)"], says=[r"not selected radio button"]),
    dict(name="Tab: its field", keys=["Tab"], says=[r"Initial position \(xi\): text"]),
    dict(name="Tab: the next row's radio button", keys=["Tab"],
         once=[r"Final position \(xf\)"], says=[r"radio button"]),
    dict(name="Tab: its field", keys=["Tab"], says=[r"Final position \(xf\): text"]),
    dict(name="type 1: the result once typing pauses", keys=["type:1"],
         once=[r"^Average velocity \(v\) div by zero"]),
    dict(name="Tab, Tab: elapsed time's field", keys=["Tab", "Tab"], says=[r"Elapsed time \(t\): text"]),
    dict(name="type 6: the result", keys=["type:6"], once=[r"^Average velocity \(v\) 0\.1667 m/s"]),
    dict(name="type ' min': the conversion, then the result", keys=["type: min"],
         once=[r"^= 360 s\. Average velocity \(v\) 0\.002778 m/s"]),
    dict(name="BackSpace x4: the bare number's result", keys=["BackSpace"] * 4,
         once=[r"^Average velocity \(v\) 0\.1667 m/s"]),
    dict(name="type abc: an unknown unit, its reason and the error word", keys=["type:abc"],
         once=[r"^Unknown unit .abc.; this field takes a time in s\. Average velocity \(v\) wrong unit"]),
    dict(name="BackSpace x3: the result again", keys=["BackSpace"] * 3,
         once=[r"^Average velocity \(v\) 0\.1667 m/s"]),
    dict(name="Shift+Tab: solve for elapsed time", keys=["shift+Tab", "space"],
         says=[r"Elapsed time \(t\)"]),
    dict(name="Alt+S: Show Graph pressed, then the plot", keys=["alt+s"],
         once=[r"^Show Graph, pressed"],
         says=[r" against .*Horizontal .* to .*, vertical ", r"Solution at \(0\.1667, 6\)\.$"]),
    dict(name="Tab to Zoom In", tab_to=r"^Zoom In", says=[r"^Zoom In"]),
    dict(name="Space on Zoom In: the new ranges once", keys=["space"],
         once=[r"Horizontal .* to .*, vertical .* to "]),
    dict(name="Tab to Best Fit", tab_to=r"^Best Fit", says=[r"^Best Fit"]),
    dict(name="Space on Best Fit: the new ranges once", keys=["space"],
         once=[r"Horizontal .* to .*, vertical .* to "]),
    dict(name="Tab to the plot", tab_to=r"^Graph", says=[r"^Graph"]),
    dict(name="+ on the plot: the new ranges once, after the zoom", keys=["plus"],
         once=[r"Horizontal .* to .*, vertical .* to "], not_says=[r"bad content", r"\[image"]),
    dict(name="- on the plot: the new ranges once", keys=["minus"],
         once=[r"Horizontal .* to .*, vertical .* to "]),
    dict(name="Left on the plot: the new ranges once", keys=["Left"],
         once=[r"Horizontal .* to .*, vertical .* to "]),
    dict(name="Tab to the symbolic equation: its plain text", tab_to=r"^Symbolic Equation",
         says=[r"t = "]),
    dict(name="Alt+G, R: Graph Properties opens", keys=["alt+g", "r"], says=[r"Graph Properties"]),
    dict(name="Tab to the axes' colour: a colour name, then its code", tab_to=r"^Axes color",
         says=[r"^Axes color, blue, #4080FF"]),
    dict(name="Down on the grid's thickness: its new item", tab_to=r"^Thickness: combo box", then=["Down"],
         says=[r"^(Thin|Medium|Thick|Very Thick)\.?$"], not_says=[r"combo box"]),
    dict(name="Escape: Graph Properties closes, focus back in the main window", keys=["Escape"],
         says=[r"Kwintrel 1\.0"]),
    dict(name="Alt+S again: Show Graph not pressed", keys=["alt+s"],
         once=[r"^Show Graph, not pressed"]),
    dict(name="Alt+H, Escape: the Help menu and back to the symbolic equation", keys=["alt+h", "Escape"],
         says=[r"E-mail", r"^Symbolic Equation"]),
    dict(name="Alt+F, Escape: the File menu and back", keys=["alt+f", "Escape"],
         says=[r"^Symbolic Equation"]),
    dict(name="Alt+G, Escape: the Graph menu and back", keys=["alt+g", "Escape"],
         says=[r"Show Graph", r"^Symbolic Equation"]),
    dict(name="Alt+H, A: About, its credits read as text", keys=["alt+h", "a"],
         says=[r"About Kwintrel", r"^Credits", r"^Kwintrel"], not_says=[r"Credits image"]),
    dict(name="Down, Down in the credits: each line as the caret comes to it", keys=["Down", "Down"],
         says=[r"^an interactive graphing calculator", r"^Version "]),
    dict(name="End, Up: the line above", keys=["End", "Up"], says=[r"^an interactive graphing calculator"]),
    dict(name="Home, Right: a character", keys=["Home", "Right"], says=[r"^n$"]),
    dict(name="Escape: About closes", keys=["Escape"], says=[r"Kwintrel 1\.0"]),
    dict(name="Alt+H, C: the update check, its title, message and button", keys=["alt+h", "c"],
         says=[r"^Kwintrel dialog", r"^Close push button"], once=[r"A new version of Kwintrel is available"]),
    dict(name="Escape: the update window closes, focus back where it was", keys=["Escape"],
         says=[r"Kwintrel 1\.0", r"^Symbolic Equation"]),
    # The server answers this second check only after the window has been read.
    dict(name="Alt+H, C with a late answer: the result told once", keys=["alt+h", "c"], quiet=LATE_SECONDS + 2,
         says=[r"^Kwintrel dialog"], once=[r"A new version of Kwintrel is available"],
         known="Orca speaks the announcement with its dialog as a new ancestor, whose text is the "
               "message itself, then the announcement"),
    dict(name="Escape: the update window closes again", keys=["Escape"], says=[r"^Symbolic Equation"]),
    dict(name="Alt+S: the graph again", keys=["alt+s"], once=[r"^Show Graph, pressed"]),
    dict(name="Tab to the plot", tab_to=r"^Graph", says=[r"^Graph"]),
    dict(name="Ctrl+T, Right: the trace reads the point", keys=["ctrl+t", "Right"],
         says=[r"^\w+ (-?[0-9][0-9.e+-]* \S+|no value), \w+ (-?[0-9][0-9.e+-]*|no value)"]),
    dict(name="Escape: the trace ends, Left pans again", keys=["Escape", "Left"],
         once=[r"Horizontal .* to .*, vertical .* to "]),
    dict(name="Alt+G, R after the trace: Graph Properties opens and is announced", keys=["alt+g", "r"],
         says=[r"^Graph Properties dialog"]),
    dict(name="Escape: Graph Properties closes, back on the plot", keys=["Escape"], says=[r"^Graph"]),
]


def step_run(speech, step):
    said = []
    if "tab_to" in step:
        # Tab until the control is spoken (at most a window's worth of stops).
        step["keys"] = []
        for _ in range(25):
            keys("Tab")
            step["keys"].append("Tab")
            said += speech.settle(quiet=1.0)
            if any(re.search(step["tab_to"], line) for line in said):
                break
        said = said[-6:]
        if "then" in step:
            # Keys on the control reached: what they make it say, on its own.
            step["keys"] += step["then"]
            for k in step["then"]:
                keys(k)
            said = speech.settle()
    for k in step.get("keys", []) if "tab_to" not in step else []:
        if k.startswith("type:"):
            typed(k[5:])
        elif k.startswith("fast:"):
            # A key-sending tool's own pace: pressed and let go a few milliseconds apart.
            subprocess.run(["xdotool", "key", "--delay", "6", k[5:]], check=True)
        else:
            keys(k)
    if "tab_to" not in step:
        said = speech.settle(quiet=step.get("quiet", 1.5))
    faults = []
    for pattern in step.get("says", []):
        if not any(re.search(pattern, line) for line in said):
            faults.append("did not say /%s/" % pattern)
    for pattern in step.get("once", []):
        n = sum(1 for line in said if re.search(pattern, line))
        if n != 1:
            faults.append("said /%s/ %d times, not once" % (pattern, n))
    for pattern in step.get("not_says", []):
        if any(re.search(pattern, line) for line in said):
            faults.append("said /%s/" % pattern)
    # A known fault is expected to show; once it no longer does, the mark must go.
    known = step.get("known")
    if known and not faults:
        faults.append("passes, but is marked as the known fault: " + known)
        verdict = "FAIL"
    elif known:
        verdict = "KNOWN"
    else:
        verdict = "ok" if not faults else "FAIL"
    print("%-5s %s" % (verdict, step["name"]))
    print("       keys:", " ".join(step["keys"]))
    print("       Orca:", " | ".join(said) if said else "(nothing)")
    for f in faults:
        print("       fault:", f)
    if known and verdict == "KNOWN":
        print("       known:", known)
    return verdict != "FAIL"


# The update check's server: the program asks the vendor's site through the desktop's web proxy
# (http_proxy), which here is this server on the loopback address, answering every request with a
# version file of a newer release.
VERSION_FILE = (b'<?xml version="1.0" encoding="UTF-8" ?>\n<XML_DIZ_INFO><Program_Info>'
                b'<Program_Version>99.0</Program_Version></Program_Info></XML_DIZ_INFO>\n')


class VersionFileServer(http.server.BaseHTTPRequestHandler):
    requests = 0

    def do_GET(self):
        # The first check is answered at once (or after CHECK_ORCA_SERVER_DELAY s), the next ones
        # late, after the window has been read.
        VersionFileServer.requests += 1
        first = VersionFileServer.requests == 1
        time.sleep(float(os.environ.get("CHECK_ORCA_SERVER_DELAY", "0")) if first else LATE_SECONDS)
        self.send_response(200)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Content-Length", str(len(VERSION_FILE)))
        self.end_headers()
        self.wfile.write(VERSION_FILE)

    def log_message(self, *args):
        pass


def log_time(line):
    """Seconds of the day of a debug log line ("HH:MM:SS.ffffff - ...")."""
    m = re.match(r"^(\d\d):(\d\d):(\d\d\.\d+) - ", line)
    return int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3)) if m else None


def stop(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def main():
    for old in ("orca.log", "orca.out", "kwintrel.out"):
        if os.path.exists(os.path.join(OUT, old)):
            os.remove(os.path.join(OUT, old))
    prefs = os.path.join(OUT, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_WRAPPER, LOG, prefs],
                            stdout=open(os.path.join(OUT, "orca.out"), "w"), stderr=subprocess.STDOUT)
    speech = Speech(LOG)
    said = speech.settle(quiet=1.0, longest=30, first=1)
    if not any("Screen reader on" in line for line in said):
        said += speech.settle(quiet=1.0, longest=30)
    print("Orca:", " | ".join(said))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), VersionFileServer)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    env = dict(os.environ, http_proxy="http://127.0.0.1:%d" % server.server_address[1])
    app = subprocess.Popen([PROGRAM], stdout=open(os.path.join(OUT, "kwintrel.out"), "w"),
                           stderr=subprocess.STDOUT, env=env)
    ok = True
    try:
        # The window and its focused control, spoken as the window appears (the splash window
        # comes first; the main window's title names the maker).
        shown = None
        end = time.time() + 40
        while shown is None and time.time() < end:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Quorvane"],
                                   capture_output=True, text=True).stdout.strip()
            if found:
                # One reading of the clock the log's times come from (seconds of the day).
                now = datetime.datetime.now()
                shown = now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6
            else:
                time.sleep(0.05)
        said = speech.settle(quiet=3.0, longest=40, first=1)
        print("     start")
        print("       Orca:", " | ".join(said) if said else "(nothing)")
        spoken = None
        with open(LOG, encoding="utf-8", errors="replace") as f:
            for line in f:
                if "SPEECH OUTPUT: 'Topic: combo box" in line:
                    spoken = log_time(line)
                    break
        if shown is None or spoken is None:
            print("FAIL the main window or its focused Topic pop-up was not spoken")
            ok = False
        else:
            # Spoken as the window comes up, not when some later event stirs the reader: within
            # START_SECONDS, a bound a loaded machine keeps (it is 0.1 to 0.4 s on a quiet one).
            late = spoken - shown
            print("%-4s the window and the Topic pop-up spoken %.2f s after the window appeared" %
                  ("ok" if late <= START_SECONDS else "FAIL", late))
            ok = ok and late <= START_SECONDS
        # CHECK_ORCA_ONLY (a pattern of step names) runs only those steps, when working on them.
        only = os.environ.get("CHECK_ORCA_ONLY")
        tries = int(os.environ.get("CHECK_ORCA_FAST_TRIES") or 1)
        for step in FAST_MENUS * tries + STEPS:
            if only and not re.search(only, step["name"]):
                continue
            ok = step_run(speech, step) and ok
    finally:
        stop(app)
        stop(orca)
        server.shutdown()
    print("OK" if ok else "FAILED")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
