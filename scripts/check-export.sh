#!/usr/bin/env bash
# Checks the lab-report copies in a real X11 session, with the programs a student pastes into.
# On a virtual X server Kwintrel solves a displacement (xi = 15 m, xf = 25 m); Copy Solution and
# Copy Solution as LaTeX are run by their keys and every clipboard target is read back with
# xclip; the graph is shown and its table copied and exported (File > Export > Graph as
# Table...). Then LibreOffice Writer turns a document made from the pasted HTML into a PDF whose
# text must hold the equation, pdflatex compiles the pasted LaTeX, and LibreOffice Calc imports
# the exported CSV, whose values must arrive as numbers, not texts.
#
#   ./scripts/check-export.sh [build directory]      (default: ./build, built by scripts/setup.sh)
#
# Installs what it lacks with apt (LibreOffice Writer and Calc without their GUI: about 400 MB);
# takes about a minute, most of it LibreOffice starting twice.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-${KW_BUILD_DIR:-build}}"
program="$build/src/kwintrel"
[ -x "$program" ] || { echo "check-export: no $program; build first (scripts/setup.sh)" >&2; exit 1; }

packages=(xvfb xauth xdotool xclip poppler-utils python3 texlive-latex-base
          libreoffice-writer-nogui libreoffice-calc-nogui)
scripts/packages-install.sh "${packages[@]}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check-export: FAIL: $*" >&2; exit 1; }
step() { echo "== $* ($(( $(date +%s) - start )) s)"; }
start=$(date +%s)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# LibreOffice keeps its profile under HOME: a fresh one, left behind with the rest.
export HOME="$work/home"
mkdir -p "$HOME"

step "session on a virtual X server"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  program="$1"; out="$2"
  source scripts/xsession.sh
  kw_start "$program"
  # The window is laid out in fixed pixels: Displacement calculated, then xi and xf typed.
  xdotool mousemove --window "$win" 34 192 click 1
  xdotool mousemove --window "$win" 292 135 click --repeat 3 1
  xdotool type --delay 40 15
  xdotool mousemove --window "$win" 292 164 click --repeat 3 1
  xdotool type --delay 40 25
  sleep 0.3
  clip() { xclip -o -selection clipboard -t "$1"; }

  xdotool key ctrl+shift+m
  sleep 0.5
  clip TARGETS > "$out/targets-solution"
  clip text/plain > "$out/solution.txt"
  clip application/mathml+xml > "$out/solution.mml"
  clip text/html > "$out/solution.html"

  xdotool key ctrl+shift+l
  sleep 0.5
  clip TARGETS > "$out/targets-latex"
  clip text/x-tex > "$out/solution.tex"
  clip text/plain > "$out/solution-latex.txt"

  # Show Graph, then Edit > Copy Graph as Table and File > Export > Graph as Table...
  xdotool mousemove --window "$win" 649 294 click 1
  sleep 1
  xdotool key alt+e
  sleep 0.5
  xdotool key b
  sleep 0.5
  clip TARGETS > "$out/targets-table"
  clip text/csv > "$out/clipboard.csv"
  clip text/plain > "$out/clipboard.tsv"
  xdotool key alt+f
  sleep 0.5
  xdotool key e
  sleep 0.5
  xdotool key t
  sleep 1.5
  xdotool key ctrl+a
  xdotool type --delay 20 "$out/table.csv"
  xdotool key Return
  for _ in $(seq 50); do [ -s "$out/table.csv" ] && break; sleep 0.1; done
  import -window root "$out/screen.png" 2>/dev/null || true
' _ "$program" "$work"

step "clipboard targets"
for t in text/plain application/mathml+xml text/html; do
  grep -qx "$t" "$work/targets-solution" || fail "Copy Solution offers no $t"
done
grep -qx text/x-tex "$work/targets-latex" || fail "Copy Solution as LaTeX offers no text/x-tex"
grep -qx text/csv "$work/targets-table" || fail "Copy Graph as Table offers no text/csv"
echo "--- text/plain"; cat "$work/solution.txt"
printf 'd = xf - xi\n10 m = 25 m - 15 m\n' | cmp -s - "$work/solution.txt" || fail "text/plain is not the solution"
echo "--- application/mathml+xml"; cat "$work/solution.mml"; echo
python3 - "$work/solution.mml" <<'EOF' || fail "the MathML is not well-formed MathML holding 25"
import sys, xml.dom.minidom
doc = xml.dom.minidom.parse(sys.argv[1])
root = doc.documentElement
assert root.tagName == "math" and root.namespaceURI == "http://www.w3.org/1998/Math/MathML"
numbers = [n.firstChild.data for n in doc.getElementsByTagName("mn")]
assert numbers == ["10", "25", "15"], numbers
EOF
echo "--- text/html"; cat "$work/solution.html"
grep -q "<math " "$work/solution.html" || fail "the HTML holds no MathML"
echo "--- text/x-tex"; cat "$work/solution.tex"
cmp -s "$work/solution.tex" "$work/solution-latex.txt" || fail "LaTeX: text/plain and text/x-tex differ"
grep -qF 'd &= x_{\mathrm{f}} - x_{\mathrm{i}}' "$work/solution.tex" || fail "LaTeX lacks the symbolic equation"

step "pdflatex with amsmath alone"
{ printf '\\documentclass{article}\n\\usepackage{amsmath}\n\\begin{document}\n\\begin{align*}\n'
  cat "$work/solution.tex"
  printf '\\end{align*}\n\\end{document}\n'; } > "$work/report.tex"
(cd "$work" && pdflatex -interaction=nonstopmode -halt-on-error report.tex > pdflatex.log) ||
  { tail -20 "$work/pdflatex.log"; fail "the pasted LaTeX does not compile"; }
pdftotext "$work/report.pdf" - | tr -d ' \n' | grep -q "10m=25m" || fail "the compiled LaTeX does not show the numbers"

step "LibreOffice Writer: the pasted HTML as a PDF"
soffice --headless --infilter="HTML (StarWriter)" --convert-to pdf:writer_pdf_Export --outdir "$work/writer" \
  "$work/solution.html" > "$work/writer.log" 2>&1 || { cat "$work/writer.log"; fail "Writer did not convert"; }
pdftotext "$work/writer/solution.pdf" "$work/writer.txt"
echo "--- PDF text"; cat "$work/writer.txt"
flat="$(tr -d ' \n\302\240' < "$work/writer.txt" | sed 's/−/-/g')"
[[ "$flat" == *"d=xf-xi"* && "$flat" == *"10m=25m-15m"* ]] || fail "the PDF's text does not hold the equation"

step "the table: clipboard and file"
head -2 "$work/table.csv"
echo "... $(wc -l < "$work/table.csv") records"
tail -1 "$work/table.csv"
cmp -s "$work/table.csv" "$work/clipboard.csv" || fail "the exported file and text/csv differ"
[ "$(head -1 "$work/table.csv")" = $'xf (m),d (m),Note\r' ] || fail "wrong header"
[ "$(head -1 "$work/clipboard.tsv")" = $'xf (m)\td (m)\tNote' ] || fail "wrong tab-separated header"

step "LibreOffice Calc: the CSV imported"
soffice --headless --infilter="CSV:44,34,76,1" --convert-to xlsx --outdir "$work/calc" "$work/table.csv" \
  > "$work/calc.log" 2>&1 || { cat "$work/calc.log"; fail "Calc did not convert"; }
python3 - "$work/calc/table.xlsx" "$work/table.csv" <<'EOF' || fail "Calc did not read the values as numbers"
import csv, re, sys, zipfile
sheet = zipfile.ZipFile(sys.argv[1]).read("xl/worksheets/sheet1.xml").decode()
rows = list(csv.reader(open(sys.argv[2], newline="")))
cells = re.findall(r'<c r="([A-Z]+)(\d+)"([^>]*?)(?:/>|>(.*?)</c>)', sheet)
numbers = texts = 0
for col, row, attrs, body in cells:
    if int(row) == 1 or col not in ("A", "B"):
        continue
    if 't="s"' in attrs or 't="str"' in attrs or 't="inlineStr"' in attrs:
        texts += 1
    elif "<v>" in body:
        numbers += 1
values = sum(1 for r in rows[1:] for v in r[:2] if v)
print(f"{numbers} numbers, {texts} texts in the value columns; the CSV holds {values} values")
assert texts == 0 and numbers == values, "values imported as texts"
EOF

step "done"
