#!/usr/bin/env bash
# Installs the Debian package with apt as a school would, checks what it pulled in (Qt's Wayland
# platform among the recommended packages), starts the installed program (its version, then
# headless to its first frame), removes it and checks that none of its files is left. Then
# unpacks the source package and builds it again with dpkg-source, and lints both as Debian
# would: lintian (no error, no warning) and hardening-check on the program and its module.
#   scripts/check-package.sh PACKAGE.deb SOURCE.dsc
# It changes the machine it runs on, so it runs only inside a fresh root (scripts/fresh-root.sh
# says so to the command); elsewhere it says why and does nothing.
set -euo pipefail
deb=$(realpath "$1")
dsc=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
if [ "${ZV_IN_FRESH_ROOT:-}" != 1 ]; then
  echo "check-package: not inside a fresh root (scripts/fresh-root.sh); the package is not installed here"
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
fail() { echo "check-package: $*" >&2; exit 1; }

# On a Wayland desktop the program runs natively only with Qt's Wayland platform, a package of
# its own that Debian's Qt 6 does not bring: apt installs it with the program.
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ ", $recommends," == *", qt6-wayland,"* ]] || fail "the package does not recommend qt6-wayland: $recommends"
apt-get update -qq
apt-get install -y -qq "$deb" >/tmp/apt-install.log 2>&1 || { cat /tmp/apt-install.log; fail "apt-get install failed"; }
echo "check-package: installed $(dpkg-query -W -f='${Package} ${Version}' zalvetta) with $(grep -c '^Unpacking' /tmp/apt-install.log) packages"
# The package needs no compiler, build tool or test library.
dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q "install ok installed" ||
  fail "qt6-wayland was not installed with the package"
for p in g++ gcc cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fail "installing the package pulled in $p"
  fi
done
files=$(dpkg-query -L zalvetta)

cd /
version=$(zalvetta --version)
echo "check-package: zalvetta --version: ${version%%$'\n'*}"
[[ $version == "Zalvetta "* ]] || fail "unexpected version line"
# Headless, to the first frame with the contents tree painted; the report goes to standard error.
shown=$(ZV_EXIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=offscreen timeout 120 zalvetta 2>&1) || fail "the installed program did not start: $shown"
echo "check-package: headless start: $shown"
[[ $shown == *"shown after"* ]] || fail "the installed program showed no first frame"

apt-get remove -y -qq zalvetta >/dev/null
if dpkg-query -W -f='${Status}' zalvetta 2>/dev/null | grep -q "installed\|config-files"; then
  fail "the package is still listed after apt-get remove"
fi
left=0
while read -r f; do
  # Folders the package shares with others (/usr/share/applications, ...) stay.
  if [ -e "$f" ] && [ ! -d "$f" ]; then echo "left behind: $f" >&2; left=1; fi
  if [ -d "$f" ] && [[ $f == */zalvetta ]]; then echo "left behind: $f/" >&2; left=1; fi
done <<<"$files"
[ "$left" = 0 ] || fail "apt-get remove left files behind"
echo "check-package: removed; nothing of the package is left"

# The checkers come last, so that what the package pulls in is judged without them.
apt-get install -y -qq --no-install-recommends lintian devscripts desktop-file-utils appstream >/tmp/apt-lint.log 2>&1 ||
  { cat /tmp/apt-lint.log; fail "the checkers could not be installed"; }
# The source package as a sponsor gets it: it unpacks, and dpkg-source builds it again.
unpacked=$(mktemp -d)
(cd "$unpacked" && dpkg-source -x "$dsc" source >/dev/null && dpkg-source -b source >/dev/null) ||
  fail "dpkg-source could not unpack and build $(basename "$dsc") again"
rm -rf "$unpacked"
echo "check-package: dpkg-source -x and -b on $(basename "$dsc"): the source package unpacks and builds"
"$here"/lint-package.sh "$deb" "$dsc"
