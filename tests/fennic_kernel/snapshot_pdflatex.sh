#!/bin/bash
# Typesets the vibrating-mesh snapshots with pdflatex and checks that every
# page and label comes out; exits 77 (skipped) without pdflatex.
# Usage: snapshot_pdflatex.sh GENERATOR [KEEP_FOLDER]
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
  if ! pdflatex -interaction=nonstopmode -halt-on-error snapshots.tex </dev/null >snapshots.out 2>&1; then
    tail -40 snapshots.out
    exit 1
  fi
done
if grep -q '^! ' snapshots.log; then grep -A3 '^! ' snapshots.log; exit 1; fi
if grep -q 'undefined' snapshots.log; then grep 'undefined' snapshots.log; exit 1; fi
pages=$(grep -o 'Output written on snapshots.pdf ([0-9]* pages' snapshots.log | grep -o '([0-9]*' | tr -d '(')
echo "snapshots.pdf: $pages pages"
[ "$pages" = "3" ] || { echo "expected 3 pages"; exit 1; }
