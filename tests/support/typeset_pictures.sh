#!/bin/bash
# Typesets the documents a sample generator writes with pdflatex, twice so
# that the labels resolve, and checks that each gives its number of pages
# without errors or undefined references; exits 77 (skipped) without pdflatex
# (or without the poppler tools, when a check needs them).
# Usage: typeset_pictures.sh GENERATOR [CHECK ...] DOCUMENT=PAGES[:MAIN_MEMORY] ...
# DOCUMENT is the file name without .tex; MAIN_MEMORY, when given, is the
# extra main memory (extra_mem_bot) a picture of many points needs.
# The checks, made once every document is typeset:
#   --text DOCUMENT PHRASE     the text of DOCUMENT.pdf holds PHRASE;
#   --colours DOCUMENT CHECKER its pages rendered at 150 dpi (DOCUMENT-page-1.ppm,
#                              ...) and its words' boxes (DOCUMENT.html) are
#                              handed to CHECKER: CHECKER 150 DOCUMENT.html PAGES...
# With TYPESET_DIR set the documents are written and kept there.
set -u
command -v pdflatex >/dev/null 2>&1 || { echo "pdflatex not installed: skipped"; exit 77; }
generator=$(readlink -f "$1")
shift
texts=()
colours=()
while [ $# -gt 0 ]; do
  case "$1" in
    --text) texts+=("$2" "$3"); shift 3 ;;
    --colours) colours+=("$2" "$(readlink -f "$3")"); shift 3 ;;
    *) break ;;
  esac
done
if [ ${#texts[@]} -gt 0 ] || [ ${#colours[@]} -gt 0 ]; then
  for tool in pdftoppm pdftotext; do
    command -v $tool >/dev/null 2>&1 || { echo "$tool not installed: skipped"; exit 77; }
  done
fi
dir=${TYPESET_DIR:-}
if [ -z "$dir" ]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
fi
mkdir -p "$dir"
"$generator" "$dir" || { echo "the generator failed"; exit 1; }
cd "$dir" || exit 1

for spec in "$@"; do
  doc=${spec%%=*}
  rest=${spec#*=}
  pages=${rest%%:*}
  memory=
  [ "$rest" != "$pages" ] && memory=${rest#*:}
  for pass in 1 2; do
    if ! env ${memory:+extra_mem_bot=$memory} pdflatex -interaction=nonstopmode -halt-on-error "$doc.tex" \
        </dev/null >"$doc.out" 2>&1; then
      tail -40 "$doc.out"
      exit 1
    fi
  done
  if grep -q '^! ' "$doc.log"; then grep -A3 '^! ' "$doc.log"; exit 1; fi
  if grep -q 'undefined' "$doc.log"; then grep 'undefined' "$doc.log"; exit 1; fi
  written=$(grep -o "Output written on $doc.pdf ([0-9]* page" "$doc.log" | grep -o '([0-9]*' | tr -d '(')
  echo "$doc.pdf: $written pages"
  [ "$written" = "$pages" ] || { echo "$doc.pdf: expected $pages pages"; exit 1; }
done

for ((i = 0; i < ${#texts[@]}; i += 2)); do
  doc=${texts[i]}
  phrase=${texts[i + 1]}
  pdftotext "$doc.pdf" - | grep -qF "$phrase" || { echo "$doc.pdf does not say \"$phrase\""; exit 1; }
done
for ((i = 0; i < ${#colours[@]}; i += 2)); do
  doc=${colours[i]}
  checker=${colours[i + 1]}
  pdftoppm -r 150 "$doc.pdf" "$doc-page" || exit 1
  pdftotext -bbox "$doc.pdf" "$doc.html" || exit 1
  "$checker" 150 "$doc.html" $(ls "$doc"-page-*.ppm | sort -V) || exit 1
done
