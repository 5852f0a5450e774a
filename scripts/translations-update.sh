#!/usr/bin/env bash
# Refreshes translations/kwintrel_*.ts from the texts of src/: new texts come in unfinished (to
# translate in Qt Linguist, by hand, or with scripts/translations-import.py), texts gone from the
# sources go. The build compiles the .ts files into the program.
#
#   scripts/translations-update.sh           refresh the .ts files in the tree
#   scripts/translations-update.sh --check   refresh copies only, and fail on every text without
#                                            a finished translation, or whose translation lacks
#                                            a %1-style placeholder of its source (the test suite)
# New language: touch translations/kwintrel_<code>.ts, run this, translate, re-run cmake.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then lupdate="$candidate" && break; fi
  done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (apt-get install qt6-l10n-tools)" >&2; exit 1; }
# The same options as the build's update_translations target (src/CMakeLists.txt).
options=(-no-obsolete -locations none -silent)

if [ "${1:-}" != "--check" ]; then
  "$lupdate" "${options[@]}" src -ts translations/kwintrel_*.ts
  exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp translations/kwintrel_*.ts "$work/"
"$lupdate" "${options[@]}" src -ts "$work"/kwintrel_*.ts
python3 - "$work"/kwintrel_*.ts <<'PY'
import os, re, sys
import xml.etree.ElementTree as ET

def texts(path):
    return sum(1 for _ in ET.parse(path).getroot().iter("message"))

failures = empty = 0
for path in sys.argv[1:]:
    name = os.path.basename(path)
    # An extraction that found (nearly) nothing would leave nothing to check: fail instead.
    before = texts(os.path.join("translations", name))
    if texts(path) == 0 or texts(path) < before // 2:
        print(f"{name}: {texts(path)} texts extracted from src/, where the tree holds {before}")
        empty += 1
    count = 0
    for context in ET.parse(path).getroot().iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text if translation is not None else None
            if translation is None or translation.get("type") == "unfinished" or not text:
                print(f"{name}: {where}: untranslated: {source[:90]!r}")
                failures += 1
            elif sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                print(f"{name}: {where}: placeholders differ: {source[:60]!r} -> {text[:60]!r}")
                failures += 1
    print(f"{name}: {count} texts")
if failures:
    print(f"{failures} text(s) need a translation: run scripts/translations-update.sh and translate them")
if empty:
    print("lupdate found (almost) no texts in src/: nothing was checked")
sys.exit(1 if failures or empty else 0)
PY
