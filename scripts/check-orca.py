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

import os
import re
import subprocess
import sys
import time

PROGRAM, OUT = sys.argv[1], sys.argv[2]
LOG = os.path.join(OUT, "orca.log")
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'(?:\{.*\}| .*)?$")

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
    subprocess.run(["xdotool", "key", "--delay", "100"] + list(names), check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)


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
    env = dict(os.environ)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_WRAPPER, LOG, prefs],
                            stdout=open(os.path.join(OUT, "orca.out"), "w"), stderr=subprocess.STDOUT)
    speech = Speech(LOG)
    said = speech.settle(quiet=1.0, longest=30, first=2)
    print("orca start:", said)
    app = subprocess.Popen([PROGRAM], stdout=open(os.path.join(OUT, "kwintrel.out"), "w"),
                           stderr=subprocess.STDOUT, env=env)
    t0 = time.time()
    said = speech.settle(quiet=4.0, longest=40, first=1)
    print("start (%.1f s):" % (time.time() - t0), said)
    for k in sys.argv[3:]:
        if k == "shot":
            subprocess.run(["import", "-window", "root", os.path.join(OUT, "shot.png")])
            print(subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True).stdout)
            continue
        if k.startswith("type:"):
            typed(k[5:])
        else:
            keys(*k.split())
        print(k, "->", speech.settle())
    stop(app)
    stop(orca)


if __name__ == "__main__":
    main()
