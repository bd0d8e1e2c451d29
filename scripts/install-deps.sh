#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing: apt is not asked
# at all (nor its lock taken) when everything is already there, and then the script is quiet.
#   scripts/install-deps.sh [package]   (package: also what building the Debian package needs)
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  fonts-dejavu-core fonts-liberation
  xvfb xauth poppler-utils
  desktop-file-utils appstream dpkg-dev file ccache
)
if [ "${1:-}" = package ]; then packages+=(debhelper); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
# Another apt or dpkg at work holds the lock: wait for it rather than fail.
"${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}" >/dev/null
