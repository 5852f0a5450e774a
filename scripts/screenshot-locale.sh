#!/usr/bin/env bash
# The windows of Kwintrel under a desktop locale, as a user opens them: the main window with the
# graph shown, Graph Properties, About and the update window (its check fails on the virtual
# server, which shows its error message). Called by scripts/screenshot.sh --locale; the keys are
# each language's own access keys.
#   ./scripts/screenshot-locale.sh de_DE.UTF-8 build
set -euo pipefail
cd "$(dirname "$0")/.."
locale="$1"
build="$(realpath "$2")"
program="$build/src/kwintrel"
outdir="$build/screenshots"
mkdir -p "$outdir"

# Access keys per language: Show Graph, Topic, Horizontal axis; View menu, Best Fit; Graph menu,
# Properties; Help menu, About, Check For Updates.
case "${locale%%_*}" in
  de) keys=(z t c a e g e h b a) ;;
  es) keys=(r t z v m g p u a b) ;;
  *) keys=(s c z v b g r h a c) ;;
esac

LANG="$locale" LC_ALL="$locale" LANGUAGE="" xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  program="$1" out="$2"
  shift 2
  k=("$@")
  source scripts/xsession.sh
  kw_start "$program"
  key alt+${k[0]}                            # Show Graph
  xdotool windowsize --sync "$win" 860 720
  sleep 0.5
  key alt+${k[1]}; key Down Down Down Down   # topic: Work and Energy
  key Tab; key Down Down                     # concept: Kinetic Energy (KE, m, v)
  key Tab Tab; type 2,5; key Tab; type 3     # m = 2,5 kg, v = 3 m/s
  key alt+${k[2]}; key Down                  # horizontal axis: Velocity (v)
  key alt+${k[3]}; key ${k[4]}               # View > Best Fit
  sleep 0.5
  import -window "$win" "$out-main.png"
  key alt+${k[5]}; key ${k[6]}               # Graph > Properties
  sleep 1
  import -window root "$out-properties.png"
  xdotool windowfocus --sync "$win"
  key alt+${k[7]}; key ${k[8]}               # Help > About
  sleep 3
  import -window root "$out-about.png"
  xdotool windowfocus --sync "$win"
  key alt+${k[7]}; key ${k[9]}               # Help > Check For Updates
  sleep 4
  import -window root "$out-updates.png"
' _ "$program" "$outdir/$locale" "${keys[@]}"
ls "$outdir/$locale"-*.png
