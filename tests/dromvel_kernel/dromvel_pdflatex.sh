#!/bin/bash
# Typesets the moving-load pictures with pdflatex (twice, so the labels
# resolve). The stress picture has 40,020 points, more than pdflatex's
# default main memory holds: it is typeset with extra_mem_bot=20000000.
# Usage: dromvel_pdflatex.sh GENERATOR [KEEP_FOLDER]; exits 77 (skipped)
# when pdflatex is not installed.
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

typeset() {  # typeset DOCUMENT (without .tex)
  for pass in 1 2; do
    if ! pdflatex -interaction=nonstopmode -halt-on-error "$1.tex" </dev/null >"$1.out" 2>&1; then
      tail -40 "$1.out"
      exit 1
    fi
  done
  if grep -q '^! ' "$1.log"; then grep -A3 '^! ' "$1.log"; exit 1; fi
  if grep -q 'undefined' "$1.log"; then grep 'undefined' "$1.log"; exit 1; fi
  grep -q "Output written on $1.pdf (1 page" "$1.log" || { echo "$1.pdf: expected one page"; exit 1; }
  echo "$1.pdf typeset"
}

typeset docW
typeset docF
extra_mem_bot=20000000 typeset docS
