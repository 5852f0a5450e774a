#!/usr/bin/env bash
# Runs Kwintrel on a virtual display with a D-Bus session and the accessibility bus, and drives it
# as a screen reader does (scripts/check-accessibility.py). Not part of the test suite: it needs
# a desktop's accessibility stack. Debian packages: xvfb at-spi2-core python3-pyatspi dbus
# imagemagick.
#
#   scripts/check-accessibility.sh [path/to/kwintrel] [folder for the screenshots]
#   LC_ALL=de_DE.UTF-8 scripts/check-accessibility.sh     (the same in German; es_ES for Spanish)
set -euo pipefail
cd "$(dirname "$0")/.."
bin="$(realpath "${1:-build/src/kwintrel}")"
out="$(realpath -m "${2:-$(mktemp -d)}")"
mkdir -p "$out"

run() {
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
  xvfb=$!
  app=""
  trap 'kill $app $xvfb 2>/dev/null || true' EXIT
  export DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  sleep 1
  "$bin" &
  app=$!
  # Debian's own interpreter: python3-pyatspi is installed for it.
  /usr/bin/python3 scripts/check-accessibility.py "$out"
}

export -f run
export bin out
dbus-run-session -- bash -c run
echo "screenshots in $out"
