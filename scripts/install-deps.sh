#!/usr/bin/env bash
# Installs every build and test dependency from Debian's packages.
# Does nothing (and touches no package list) when all of them are present.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libbdd-dev
  bison flex libfl-dev
  libfltk1.3-dev
  xvfb xauth xdotool x11-apps strace btrfs-progs
  clang clang-format libclang-rt-14-dev
  mono-mcs ghdl libsystemc-dev texlive-latex-base poppler-utils gcc-avr avr-libc
  texlive-latex-recommended texlive-fonts-recommended texlive-lang-french
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
