#!/usr/bin/env bash
# Installs the Debian packages a command of build.sh needs, and only those that are missing: apt
# is not asked at all (nor its lock taken) when everything is already there, and then the script
# is quiet.
#   scripts/install-deps.sh run|test|bench|package [virtual-display]
#     run      building and running the program
#     test     also the tests' and the checks' tools (clang, its sanitizers and the symbolizer that
#              gives their stack traces file and line, GoogleTest, Xvfb, weston, the validators, ...)
#     bench    also Google Benchmark
#     package  the package's build dependencies as debian/control lists them, with debhelper
#     virtual-display  also Xvfb, for a start on a machine without a display
set -euo pipefail
cd "$(dirname "$0")/.."

# What building and running the program needs: the compiler, Qt, the fonts its pages are laid
# out for, Qt's own translations and its Wayland platform (Debian's Qt 6 brings neither). The
# compiler cache too: a build after an update compiles only the files that changed (CI's runs
# of this command among them, which otherwise compiled the whole program every time).
run=(
  cmake g++ make ninja-build pkg-config ccache
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  fonts-dejavu-core fonts-liberation qt6-translations-l10n qt6-wayland
)
test=(
  libgtest-dev libgmock-dev clang-format lld clang libclang-rt-14-dev llvm
  xvfb xauth weston poppler-utils librsvg2-bin
  dbus-daemon at-spi2-core python3-pyatspi xdotool openbox x11-utils
  desktop-file-utils appstream dpkg-dev file locales
)
packages=()
case "${1:-run}" in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  bench) packages=("${run[@]}" libbenchmark-dev python3) ;;
  # The rest comes from debian/control below, so the two never differ.
  package) packages=(build-essential debhelper dpkg-dev) ;;
  *) echo "install-deps: unknown set: $1" >&2; exit 2 ;;
esac
if [ "${2:-}" = virtual-display ]; then packages+=(xvfb xauth); fi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
updated=0
apt_update() {
  [ "$updated" = 1 ] && return
  "${sudo_cmd[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
  updated=1
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_update
  # Another apt or dpkg at work holds the lock: wait for it rather than fail.
  "${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ "${1:-run}" = package ]; then
  # Build-Depends as debian/control has them, the tests' own left out under the nocheck profile.
  profiles=()
  if [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]] || [[ ,${DEB_BUILD_PROFILES:-}, == *,nocheck,* ]]; then
    profiles=(-P nocheck)
  fi
  if ! dpkg-checkbuilddeps "${profiles[@]}" >/dev/null 2>&1; then
    echo "Installing the package's build dependencies"
    apt_update
    "${sudo_cmd[@]}" apt-get build-dep -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends \
      "${profiles[@]}" ./ >/dev/null
  fi
fi

# The tests run number conversions in a comma locale (the test command requires it).
if [ "${1:-run}" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the locale de_DE.UTF-8"
  "${sudo_cmd[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
