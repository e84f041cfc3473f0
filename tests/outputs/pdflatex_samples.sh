#!/bin/bash
# Typesets the sample pictures of every stress window with pdflatex.
# Usage: pdflatex_samples.sh GENERATOR [KEEP_FOLDER]; exits 77 (skipped) when
# pdflatex is not installed.
set -u
command -v pdflatex >/dev/null 2>&1 || { echo "pdflatex not installed: skipped"; exit 77; }
generator=$1
dir=${2:-}
if [ -z "$dir" ]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
fi
mkdir -p "$dir"
"$generator" "$dir" || { echo "the generator failed"; exit 1; }
cd "$dir" || exit 1
if ! pdflatex -interaction=nonstopmode -halt-on-error samples.tex >pdflatex.out 2>&1; then
  tail -40 pdflatex.out
  exit 1
fi
pages=$(grep -o 'Output written on samples.pdf ([0-9]* pages' samples.log | grep -o '([0-9]*' | tr -d '(')
echo "samples.pdf: $pages pages"
[ "$pages" = "10" ] || { echo "expected 10 pages"; exit 1; }
if grep -q '^! ' samples.log; then grep -A3 '^! ' samples.log; exit 1; fi
