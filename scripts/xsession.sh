# The program on a virtual X server, as the scripts that use it by keys need it (check-audio.sh,
# screenshot.sh): sourced by the shell that xvfb-run starts.
#   kw_start PROGRAM   starts the program, waits for its main window and focuses it: $app, $win
#   key KEYS...        keys to the main window, at a person's pace
#   type TEXT          text typed into the focused control
# The program is ended when that shell ends.

kw_start() {
  "$1" -platform xcb &
  app=$!
  trap 'kill $app 2>/dev/null || true' EXIT
  win=""
  for _ in $(seq 150); do
    # The main window's title is "Kwintrel <version> by <maker>" in every language.
    win="$(xdotool search --name "^Kwintrel [0-9]" 2>/dev/null | head -1 || true)"
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] || { echo "no main window of $1" >&2; exit 1; }
  sleep 1
  xdotool windowfocus --sync "$win"
}

key() {
  xdotool key --window "$win" "$@"
  sleep 0.3
}

type() {
  xdotool type --window "$win" --delay 50 -- "$1"
  sleep 0.3
}
