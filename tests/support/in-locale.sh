#!/bin/sh
# in-locale.sh LOCALE COMMAND...: runs COMMAND with LC_ALL and LANG set to LOCALE, and fails with
# a clear message where the locale is missing (the C library would quietly fall back to C, and
# a test of a comma locale would then pass without having run in it).
set -eu
want=$1
shift
normal=$(printf '%s' "$want" | tr 'A-Z' 'a-z' | sed 's/utf-8$/utf8/')
if ! locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$normal"; then
  echo "the locale $want is missing: scripts/install-deps.sh generates it" >&2
  exit 1
fi
LC_ALL=$want LANG=$want exec "$@"
