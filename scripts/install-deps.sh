#!/usr/bin/env bash
# Installs, without questions and only when missing, every Debian package that the build,
# the program, the tests and the benchmarks use. Safe to run again and again.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  freeglut3-dev libglew-dev libglu1-mesa-dev libgl1-mesa-dri
  libcairo2-dev libfreetype-dev libfreeimage-dev libpoco-dev libgtk-3-dev
  fonts-dejavu-core fonts-dejavu-extra libgtest-dev libgmock-dev
  # tests: virtual X server, real input, screenshots, PDF checks
  xvfb xauth xdotool x11-utils imagemagick poppler-utils qpdf
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
