#!/usr/bin/env bash
# Runs Kwintrel with the desktop's screen reader (Orca) on a virtual display, drives it by keys at
# a person's pace and checks what Orca says at each step (scripts/check-orca.py holds the steps).
# It installs nothing: scripts/setup.sh installs what it needs (orca, speech-dispatcher,
# speech-dispatcher-espeak-ng, xvfb, xdotool, openbox, at-spi2-core, dbus).
#
#   scripts/check-orca.sh [path/to/kwintrel] [folder for the logs]
#   CHECK_ORCA_ONLY=PATTERN scripts/check-orca.sh ...   runs only the steps whose names match
#   CHECK_ORCA_FAST_TRIES=20 ...      opens the menus by their mnemonics at a tool's pace 20 times
#                                     (once by default) before the session's own steps
#   CHECK_ORCA_SERVER_DELAY=1 ...     the update check's server answers a second late
#
# Orca runs with settings of its own in a private home folder, in a private D-Bus session with its
# own accessibility bus; its debug log (orca.log in the log folder) holds every event it read and
# every text it spoke ("SPEECH OUTPUT:" lines).
set -euo pipefail
self="$(realpath "$0")"
cd "$(dirname "$self")/.."

# Inside the private D-Bus session: the display, the window manager, then the steps.
if [ "${1:-}" = "--inside" ]; then
  display=":$((110 + RANDOM % 80))"
  while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$((110 + RANDOM % 80))"; done
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$2/xvfb.log" 2>&1 &
  pids+=($!)
  export DISPLAY="$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >"$2/openbox.log" 2>&1 &
  pids+=($!)
  # The speech server, on the session's own socket; Orca connects to it.
  speech-dispatcher --run-single --timeout 0 >"$2/speech-dispatcher.log" 2>&1 &
  pids+=($!)
  # The desktop's switch that tells programs to offer their accessibility tree.
  gsettings set org.gnome.desktop.interface toolkit-accessibility true
  /usr/bin/python3 scripts/check-orca.py "$3" "$2"
  exit $?
fi

bin="$(realpath "${1:-build/src/kwintrel}")"
out="$(realpath -m "${2:-$(mktemp -d)}")"
mkdir -p "$out"

for tool in orca Xvfb xdotool openbox dbus-run-session speech-dispatcher /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "check-orca: $tool is missing; scripts/setup.sh installs it" >&2
    exit 2
  fi
done
[ -x "$bin" ] || { echo "check-orca: no program at $bin" >&2; exit 2; }

home="$out/home"
rm -rf "$home"
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/runtime"
chmod 700 "$home/runtime"
# Speech goes to ALSA's null device: the machine may have no sound card and no sound server, and a
# speech server that waits for one holds Orca up with it.
mkdir -p "$home/.config/speech-dispatcher"
sed 's/^#* *AudioOutputMethod .*/AudioOutputMethod "alsa"/' /etc/speech-dispatcher/speechd.conf \
  >"$home/.config/speech-dispatcher/speechd.conf"
cat >"$home/.asoundrc" <<'ALSA'
pcm.!default { type null }
ctl.!default { type hw card 0 }
ALSA

env -i PATH="/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin" LANG=C.UTF-8 \
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime" \
  CHECK_ORCA_ONLY="${CHECK_ORCA_ONLY:-}" CHECK_ORCA_FAST_TRIES="${CHECK_ORCA_FAST_TRIES:-1}" \
  CHECK_ORCA_SERVER_DELAY="${CHECK_ORCA_SERVER_DELAY:-0}" \
  dbus-run-session -- "$self" --inside "$out" "$bin"
