#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing: apt is not asked
# at all (nor its lock taken) when everything is already there, and then the script is quiet.
#   scripts/install-deps.sh [package]   (package: also what building the Debian package needs)
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  fonts-dejavu-core fonts-liberation
  xvfb xauth poppler-utils librsvg2-bin
  dbus-daemon at-spi2-core python3-pyatspi xdotool
  desktop-file-utils appstream dpkg-dev file ccache
  locales qt6-translations-l10n
)
if [ "${1:-}" = package ]; then packages+=(build-essential debhelper); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
  # Another apt or dpkg at work holds the lock: wait for it rather than fail.
  "${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}" >/dev/null
fi

# The tests run number conversions in a comma locale (the test command requires it).
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the locale de_DE.UTF-8"
  "${sudo_cmd[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
