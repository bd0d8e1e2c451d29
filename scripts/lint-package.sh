#!/usr/bin/env bash
# Lints the Debian package as Debian would: lintian with every tag shown (-I -E --pedantic) must
# report no error and no warning, and hardening-check must pass on the program and its module.
#   scripts/lint-package.sh PACKAGE.deb      (needs lintian and devscripts)
set -euo pipefail
deb=$(realpath "$1")
fail() { echo "lint-package: $*" >&2; exit 1; }

echo "lint-package: lintian -I -E --pedantic $(basename "$deb"):"
lint=$(lintian -I -E --pedantic --tag-display-limit 0 "$deb" 2>&1) || { echo "$lint"; fail "lintian failed"; }
echo "${lint:-(nothing reported)}"
if grep -qE '^[EW]: ' <<<"$lint"; then fail "lintian reports errors or warnings"; fi

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for f in "$unpacked"/usr/bin/zalvetta "$unpacked"/usr/lib/zalvetta/modules/*.so; do
  echo "lint-package: hardening-check ${f#"$unpacked"}:"
  hardening-check "$f" || fail "hardening-check fails on ${f#"$unpacked"}"
done
echo "lint-package: lintian and hardening-check pass"
