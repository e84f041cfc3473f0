#!/bin/bash
# Typesets the column pictures with pdflatex and checks that every picture
# gives a page and that the labels resolve.
# Usage: pdflatex_column_pictures.sh GENERATOR [KEEP_FOLDER]; exits 77
# (skipped) when pdflatex is not installed.
set -u
command -v pdflatex >/dev/null 2>&1 || { echo "pdflatex not installed: skipped"; exit 77; }
generator=$(readlink -f "$1")
dir=${2:-}
if [ -z "$dir" ]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
fi
mkdir -p "$dir"
"$generator" "$dir" || { echo "the generator failed"; exit 1; }
cd "$dir" || exit 1
for pass in 1 2; do
  if ! pdflatex -interaction=nonstopmode -halt-on-error columns.tex </dev/null >columns.out 2>&1; then
    tail -40 columns.out
    exit 1
  fi
done
if grep -q '^! ' columns.log; then grep -A3 '^! ' columns.log; exit 1; fi
if grep -q 'undefined' columns.log; then grep 'undefined' columns.log; exit 1; fi
pages=$(grep -o 'Output written on columns.pdf ([0-9]* pages' columns.log | grep -o '([0-9]*' | tr -d '(')
echo "columns.pdf: $pages pages"
[ "$pages" = "7" ] || { echo "expected 7 pages"; exit 1; }
