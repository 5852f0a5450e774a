#!/usr/bin/env bash
# Checks what a user gets from the build: installs it into a staging directory and builds the
# Debian package, then looks at both as a user and a package manager would. Every installed file
# is in place and valid, the staged program answers --version without a display and opens its
# window with the desktop entry's window class, the package holds the same files and depends on
# Debian's Qt 6 packages, and lintian finds no error. CI runs it after the tests.
#   ./scripts/check-package.sh [build directory]      (default: ./build, built by scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-${KW_BUILD_DIR:-build}}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
id=com.quorvane.Kwintrel

# What must be installed under the prefix: the program, its desktop entry and metainfo, every
# icon packaging/ holds, the manual page and Debian's copyright and changelog.
expected=(bin/kwintrel "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
          share/man/man1/kwintrel.1.gz share/doc/kwintrel/copyright share/doc/kwintrel/changelog.gz)
while IFS= read -r icon; do expected+=("share/icons/${icon#packaging/icons/}"); done \
  < <(find packaging/icons/hicolor -type f | sort)

echo "== staged install"
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
for f in "${expected[@]}"; do [ -f "$work/stage/usr/$f" ] || fail "not installed: /usr/$f"; done
echo "${#expected[@]} files in place"
desktop-file-validate "$work/stage/usr/share/applications/$id.desktop"
appstreamcli validate-tree --no-net --strict "$work/stage"

# Without a display: --version must not need the window system.
version="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$work/stage/usr/bin/kwintrel" --version)"
[[ "$version" =~ ^Kwintrel\ [0-9]+\.[0-9]+\.[0-9]+ ]] || fail "staged --version printed '$version'"
echo "staged kwintrel --version: $version"

# On a virtual X server: the main window's title and class as the desktop sees them.
echo "== staged program on X11"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1/usr/bin/kwintrel" -platform xcb & app=$!
  for _ in $(seq 150); do
    win="$(xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"Kwintrel [^\"]* by .*/\1/p" | head -1)"
    [ -n "$win" ] && break
    sleep 0.2
  done
  [ -n "$win" ] && xprop -id "$win" WM_CLASS _NET_WM_NAME > "$2/xprop"
  # Still running when it is asked to end, and ending as asked (0, or 143 for the signal); a
  # program that quit or crashed by itself is a fault, whatever it showed before.
  status=0
  if kill "$app" 2>/dev/null; then
    wait "$app" || status=$?
    [ "$status" -eq 143 ] && status=0
  else
    wait "$app" || status=$?
    [ "$status" -eq 0 ] && status=1
  fi
  echo "$status" > "$2/status"' _ "$work/stage" "$work"
[ -s "$work/xprop" ] || fail "the staged program showed no main window"
[ "$(cat "$work/status")" = 0 ] || fail "the staged program ended by itself or not as asked (status $(cat "$work/status"))"
cat "$work/xprop"
wmclass="$(sed -n 's/^StartupWMClass=//p' "$work/stage/usr/share/applications/$id.desktop")"
grep -q "^WM_CLASS(STRING) = \"kwintrel\", \"$wmclass\"$" "$work/xprop" ||
  fail "window class does not match the desktop entry's StartupWMClass=$wmclass"
grep -q '^_NET_WM_NAME(UTF8_STRING) = "Kwintrel [^"]* by [^"]*)"$' "$work/xprop" ||
  fail "the window title is not the program's own"

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb="$(ls "$work"/deb/kwintrel_*.deb)"
echo "$(basename "$deb")"
dpkg-deb -c "$deb" > "$work/contents"
for f in "${expected[@]}"; do grep -q " \./usr/$f$" "$work/contents" || fail "not in the package: /usr/$f"; done
if awk '{print $2}' "$work/contents" | grep -qv '^root/root$'; then fail "files not owned by root"; fi
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6network6 libqt6printsupport6 libudunits2-0; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "no dependency on $lib"
done
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "check-package: all good"
