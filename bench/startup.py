#!/usr/bin/python3
"""Start-up of the real program under Xvfb, as a user meets it.

Launches the program several times on a private Xvfb display and, for every launch, reads from
the X server when the splash window and then the main window are mapped (MapNotify of the root
window's children), and the program's resident memory (VmRSS) two seconds after launch. The same
is measured, in the same run, for a floor program that only shows an empty Qt window.

    bench/startup.py [--runs 9] [--program build/src/kwintrel] [--floor build/bench/startup_floor]
    bench/startup.py --program old/kwintrel --program build/src/kwintrel    # side by side, in turns

Figures, per launch and as median, minimum and maximum:
  splash      ms from launch to the splash window's map
  main        ms from the splash's map to the main window's map
  over        main - 1000: how long after the splash's second the main window came
  rss         MiB resident two seconds after launch

Needs Xvfb and python3-xlib (Debian packages xvfb, python3-xlib).
"""

import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display as xdisplay

SPLASH_SECOND_MS = 1000.0


def xvfb_start():
    """A private Xvfb; returns (process, display name)."""
    read_fd, write_fd = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
    return proc, ":" + number.decode().strip()


def rss_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return float("nan")


def launch(program, disp, env, rss_at, timeout):
    """One launch: the map times of the first two top-level windows and the RSS at rss_at s."""
    root = disp.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    disp.sync()
    while disp.pending_events():
        disp.next_event()

    maps = []  # (seconds since launch, width, height)
    t0 = time.monotonic()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rss = None
    fd = disp.fileno()
    try:
        while True:
            now = time.monotonic() - t0
            if rss is None and now >= rss_at:
                rss = rss_mib(proc.pid)
            if rss is not None and len(maps) >= 2 or now > timeout or proc.poll() is not None:
                break
            wait = (rss_at - now) if rss is None else (timeout - now)
            select.select([fd], [], [], max(0.0, min(wait, 0.05)))
            # The moment the event reached us, before anything else is asked of the server.
            seen = time.monotonic() - t0
            while disp.pending_events():
                event = disp.next_event()
                if event.type == X.MapNotify and event.event == root:
                    try:
                        geom = event.window.get_geometry()
                        maps.append((seen, geom.width, geom.height))
                    except Exception:
                        maps.append((seen, 0, 0))
    finally:
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    root.change_attributes(event_mask=0)
    disp.sync()
    return maps, rss


def summary(values):
    values = [v for v in values if v == v]
    if not values:
        return "n/a"
    return f"median {statistics.median(values):7.1f}   min {min(values):7.1f}   max {max(values):7.1f}"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    build = os.path.join(os.path.dirname(here), os.environ.get("KW_BUILD_DIR", "build"))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--program", action="append",
                        help="program to launch (default build/src/kwintrel); given twice or more, the "
                             "programs take turns, so that they share the machine's conditions")
    parser.add_argument("--floor", default=os.path.join(build, "bench", "startup_floor"),
                        help="the empty-window program measured alongside ('' to skip)")
    parser.add_argument("--rss-at", type=float, default=2.0, help="seconds after launch")
    parser.add_argument("--timeout", type=float, default=15.0)
    parser.add_argument("--display", help="an X display to use instead of a private Xvfb")
    args = parser.parse_args()
    programs = args.program or [os.path.join(build, "src", "kwintrel")]
    floor = args.floor if args.floor and os.path.exists(args.floor) else None

    xvfb = None
    name = args.display
    if not name:
        xvfb, name = xvfb_start()
    try:
        disp = xdisplay.Display(name)
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb")
        env.pop("WAYLAND_DISPLAY", None)
        with open("/proc/loadavg") as f:
            print(f"load average at start: {' '.join(f.read().split()[:3])}")

        figures = {p: {"splash": [], "gap": [], "over": [], "rss": []} for p in programs}
        floor_rss = []
        for run in range(1, args.runs + 1):
            for program in programs:
                maps, mib = launch(program, disp, env, args.rss_at, args.timeout)
                if len(maps) < 2:
                    print(f"run {run}: {program}: only {len(maps)} window(s) mapped", file=sys.stderr)
                    continue
                (ts, ws, hs), (tm, wm, hm) = maps[0], maps[1]
                fig = figures[program]
                fig["splash"].append(ts * 1000)
                fig["gap"].append((tm - ts) * 1000)
                fig["over"].append(fig["gap"][-1] - SPLASH_SECOND_MS)
                fig["rss"].append(mib)
                label = f" {program}" if len(programs) > 1 else ""
                print(f"run {run}:{label} splash {ts * 1000:6.1f} ms ({ws}x{hs})   main +{fig['gap'][-1]:7.1f} ms "
                      f"({wm}x{hm})   over {fig['over'][-1]:6.1f} ms   rss {mib:5.1f} MiB", flush=True)
            if floor:
                _, fmib = launch(floor, disp, env, args.rss_at, args.rss_at + 1)
                floor_rss.append(fmib)
                print(f"run {run}: floor rss {fmib:5.1f} MiB", flush=True)

        with open("/proc/loadavg") as f:
            print(f"load average at end:   {' '.join(f.read().split()[:3])}")
        for program in programs:
            fig = figures[program]
            print(f"{program}:")
            print(f"  launch -> splash map (ms):      {summary(fig['splash'])}")
            print(f"  splash map -> main map (ms):    {summary(fig['gap'])}")
            print(f"  main map after the second (ms): {summary(fig['over'])}")
            print(f"  RSS at {args.rss_at:g} s (MiB):            {summary(fig['rss'])}")
        if floor_rss:
            print(f"floor, an empty Qt window: RSS at {args.rss_at:g} s (MiB): {summary(floor_rss)}")
        return 0 if all(figures[p]["splash"] for p in programs) else 1
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
