#!/bin/bash
# Typesets the cavity sample pictures with pdflatex and checks that every
# page and label comes out; exits 77 (skipped) without pdflatex.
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
  if ! pdflatex -interaction=nonstopmode -halt-on-error cavity.tex </dev/null >cavity.out 2>&1; then
    tail -40 cavity.out
    exit 1
  fi
done
if grep -q '^! ' cavity.log; then grep -A3 '^! ' cavity.log; exit 1; fi
if grep -q 'undefined' cavity.log; then grep 'undefined' cavity.log; exit 1; fi
pages=$(grep -o 'Output written on cavity.pdf ([0-9]* pages' cavity.log | grep -o '([0-9]*' | tr -d '(')
echo "cavity.pdf: $pages pages"
[ "$pages" = "5" ] || { echo "expected 5 pages"; exit 1; }
