#!/usr/bin/env bash
# Hears Listen to Graph as a user's speakers would: the program built in ./build runs on a
# virtual X server with a private PulseAudio server whose only output is a null sink; parec
# records that sink's monitor while Listen plays Kinematics in One Dimension > Displacement
# against Final Position (xf = 20 m, best fit), and check-audio.py measures the recording: the
# pitch rises through the sweep and the solution's earcon falls where the tone has the solution's
# height. Needs xvfb, xdotool, pulseaudio and pulseaudio-utils (scripts/setup.sh installs them).
#   ./scripts/check-audio.sh [build directory] [recording.wav]
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-${KW_BUILD_DIR:-build}}/src/kwintrel")"
wav="${2:-}"
work="$(mktemp -d)"
chmod 700 "$work"
pulse_pid=""
rec_pid=""
cleanup() {
  [ -n "$rec_pid" ] && kill "$rec_pid" 2>/dev/null || true
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A sound server of our own, in a runtime folder of our own: nothing of the desktop's is touched.
export XDG_RUNTIME_DIR="$work"
export PULSE_SERVER="unix:$work/pulse/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  --load="module-native-protocol-unix" --load="module-null-sink sink_name=kwnull rate=44100 channels=2" \
  >"$work/pulse.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { cat "$work/pulse.log" >&2; echo "check-audio: no sound server" >&2; exit 1; }
pactl set-default-sink kwnull

parec -d kwnull.monitor --format=s16le --rate=44100 --channels=2 --raw >"$work/rec.raw" &
rec_pid=$!

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  source scripts/xsession.sh
  kw_start "$1"
  key alt+s                                  # Show Graph
  key alt+c; key Tab Tab Tab Tab             # Displacement: the final position field
  type 20                                    # xf = 20 m, so d = 20 m
  key alt+v; key b                           # View > Best Fit: the solution in the middle
  sleep 0.5
  key ctrl+l                                 # Graph > Listen to Graph
  sleep 4.5
  [ -n "${2:-}" ] && import -window "$win" "$2"
  true
' _ "$program" "${KW_AUDIO_SHOT:-}"

kill "$rec_pid" 2>/dev/null || true
wait "$rec_pid" 2>/dev/null || true
rec_pid=""
if [ -n "$wav" ]; then
  sox -t raw -r 44100 -e signed -b 16 -c 2 -L "$work/rec.raw" "$wav"
  echo "wrote $wav"
fi
# The solution sits in the middle of the view after a best fit: halfway up the pitch range.
python3 scripts/check-audio.py "$work/rec.raw" "$(python3 -c 'print(200 * 10 ** 0.5)')"
