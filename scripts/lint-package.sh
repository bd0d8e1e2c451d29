#!/usr/bin/env bash
# Lints the Debian package as Debian would: lintian with every tag shown (-I -E --pedantic) must
# report no error and no warning, and hardening-check must pass on the program and its module:
# PIE (the program), stack protector, fortified functions, read-only relocations, immediate
# binding. Control-flow protection is not asked for: Debian 12's start files carry no CET marks,
# so no program linked there has it (dpkg's own fails that check alike). The module's only
# buffer function is memcpy with sizes known at run time (Qt's containers, inline), which
# _FORTIFY_SOURCE cannot check: it is built with it, but has no protected function to show.
# The menu entry and metainfo as installed pass the desktop's validators. The source package is
# held to the same lintian rule.
#   scripts/lint-package.sh PACKAGE.deb SOURCE.dsc  (needs lintian, devscripts, desktop-file-utils, appstream)
set -euo pipefail
deb=$(realpath "$1")
dsc=$(realpath "$2")
fail() { echo "lint-package: $*" >&2; exit 1; }

echo "lint-package: dpkg-deb -I $(basename "$deb"):"
dpkg-deb -I "$deb"
for package in "$dsc" "$deb"; do
  echo "lint-package: lintian -I -E --pedantic $(basename "$package"):"
  lint=$(lintian -I -E --pedantic --tag-display-limit 0 "$package" 2>&1) || { echo "$lint"; fail "lintian failed"; }
  echo "${lint:-(nothing reported)}"
  if grep -qE '^[EW]: ' <<<"$lint"; then fail "lintian reports errors or warnings on $(basename "$package")"; fi
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
check() {
  echo "lint-package: hardening-check --nocfprotection ${*:2} ${1#"$unpacked"}:"
  hardening-check --nocfprotection "${@:2}" "$1" || fail "hardening-check fails on ${1#"$unpacked"}"
}
check "$unpacked"/usr/bin/zalvetta
modules=("$unpacked"/usr/lib/zalvetta/modules/*.so)
[ -e "${modules[0]}" ] || fail "the package holds no module under /usr/lib/zalvetta/modules"
for f in "${modules[@]}"; do check "$f" --nofortify; done
desktop=$unpacked/usr/share/applications/org.zalvetta.Zalvetta.desktop
metainfo=$unpacked/usr/share/metainfo/org.zalvetta.Zalvetta.metainfo.xml
echo "lint-package: desktop-file-validate and appstreamcli validate --no-net on the installed entry and metainfo:"
out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out"; fail "the installed menu entry is not valid"; }
# It ends well on warnings and hints too: any line is a fault.
[ -z "$out" ] || { echo "$out"; fail "the installed menu entry has warnings"; }
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the installed metainfo is not valid"
echo "lint-package: lintian, hardening-check and the validators pass"
