#!/bin/bash
# Installs what building and testing the suite needs, when it is missing
# (Debian; run as root or with sudo available).
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation fonts-dejavu-core locales
          texlive-latex-base texlive-latex-recommended texlive-pictures poppler-utils
          # The measuring scripts: bench/startup_time.py and scripts/cpu_share.sh
          # (a virtual X server for the xcb platform, xvfb-run and its xauth,
          # pgrep).
          python3 xvfb xauth procps)
# The clang tree (the presets fuzz and clang) needs clang, its sanitizer and
# libFuzzer runtimes (libclang-rt-dev, which --no-install-recommends would
# leave out) and llvm-symbolizer for the sanitizers' stack traces: only for CI
# or when asked for with SOIL_FUZZ=ON, so that the plain build does without
# them.
if [ "${CI:-}" = "true" ] || [ "${SOIL_FUZZ:-}" = "ON" ]; then
  packages+=(clang libclang-rt-dev llvm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# A comma-decimal locale, so that the tests can show numbers keep their full stop.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
