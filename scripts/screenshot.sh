#!/usr/bin/env bash
# Remakes docs/screenshot-main-window.png, the screenshot of the metainfo: the program built in
# ./build runs on a virtual X server, is used as a user would use it (keys typed with xdotool) and
# its main window is captured. Needs xvfb, xdotool and imagemagick from apt.
#   ./scripts/screenshot.sh [build directory]
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-${KW_BUILD_DIR:-build}}/src/kwintrel")"
out="$(realpath docs)/screenshot-main-window.png"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  "$1" -platform xcb & app=$!
  trap "kill $app 2>/dev/null || true" EXIT
  win=""
  for _ in $(seq 150); do
    win="$(xdotool search --name "^Kwintrel .* by " 2>/dev/null | head -1 || true)"
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || { echo "screenshot: no main window" >&2; exit 1; }
  sleep 1
  key() { xdotool key --window "$win" "$@"; sleep 0.3; }
  type() { xdotool type --window "$win" --delay 50 -- "$1"; sleep 0.3; }
  xdotool windowfocus --sync "$win"
  key alt+s                                  # Show Graph
  xdotool windowsize --sync "$win" 860 720
  sleep 0.5
  key alt+c; key Down Down Down Down         # topic: Work and Energy
  key Tab; key Down Down                     # concept: Kinetic Energy (KE, m, v)
  key Tab Tab; type 2; key Tab; type 3       # m = 2 kg, v = 3 m/s
  key alt+z; key Down                        # horizontal axis: Velocity (v)
  key alt+v; key b                           # View > Best Fit
  sleep 0.5
  import -window "$win" "$2"
' _ "$program" "$out"
echo "wrote $out ($(identify -format "%wx%h" "$out"))"
