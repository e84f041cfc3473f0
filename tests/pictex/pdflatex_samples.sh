#!/bin/bash
# Typesets the sample pictures of every stress window with pdflatex, checks
# that the label made from an awkward file name resolves, and checks the
# colours of the coloured pictures on the rendered pages.
# Usage: pdflatex_samples.sh GENERATOR PAGE_COLOURS [KEEP_FOLDER]; exits 77
# (skipped) when pdflatex or the poppler tools are not installed.
set -u
for tool in pdflatex pdftoppm pdftotext; do
  command -v $tool >/dev/null 2>&1 || { echo "$tool not installed: skipped"; exit 77; }
done
generator=$(readlink -f "$1")
checker=$(readlink -f "$2")
dir=${3:-}
if [ -z "$dir" ]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
fi
mkdir -p "$dir"
"$generator" "$dir" || { echo "the generator failed"; exit 1; }
cd "$dir" || exit 1

typeset() {  # typeset DOCUMENT (without .tex)
  if ! pdflatex -interaction=nonstopmode -halt-on-error "$1.tex" </dev/null >"$1.out" 2>&1; then
    tail -40 "$1.out"
    exit 1
  fi
  if grep -q '^! ' "$1.log"; then grep -A3 '^! ' "$1.log"; exit 1; fi
}
pages_of() { grep -o "Output written on $1.pdf ([0-9]* pages" "$1.log" | grep -o '([0-9]*' | tr -d '('; }

# Twice, so that the reference to the odd label is resolved.
typeset samples
typeset samples
pages=$(pages_of samples)
echo "samples.pdf: $pages pages"
[ "$pages" = "11" ] || { echo "expected 11 pages"; exit 1; }
if grep -q 'undefined' samples.log; then grep 'undefined' samples.log; exit 1; fi
pdftotext samples.pdf - | grep -q 'refers to figure 11\.' ||
  { echo "the reference to the odd label does not give figure 11"; exit 1; }

typeset colour
[ "$(pages_of colour)" = "2" ] || { echo "colour.pdf: expected 2 pages"; exit 1; }
pdftoppm -r 150 colour.pdf page || exit 1
pdftotext -bbox colour.pdf colour.html || exit 1
"$checker" 150 colour.html page-1.ppm page-2.ppm
