#!/usr/bin/env bash
# Builds the Debian package twice, each in a fresh root (scripts/fresh-root.sh) and in a folder
# of its own random name, without the compiler cache, at two different times, and compares the
# .debs: byte for byte, and with diffoscope where they differ (its report is left in the output
# folder). This is what Debian's reproducibility checks vary most often: the build path and the
# time. The package's tests are left out (nocheck): they change nothing in what is built.
#   scripts/check-reproducible.sh [OUTPUT-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/reproducible}")
rm -rf "$out"
mkdir -p "$out"
# Each build copies the clean clone to a folder named at random and builds there.
# shellcheck disable=SC2016 # expanded inside the root
build='folder=/build/$(head -c 6 /dev/urandom | od -An -tx1 | tr -d " \n")/zalvetta
mkdir -p "$folder" && cp -a . "$folder" && cd "$folder" &&
CCACHE_DISABLE=1 DEB_BUILD_OPTIONS=nocheck ./build.sh package &&
cp build/package/zalvetta_*.deb build/package/zalvetta-dbgsym_*.deb "$ZV_FRESH_ROOT_OUT"/ &&
echo "check-reproducible: built in $folder"'
for run in a b; do
  mkdir -p "$out/$run"
  ZV_FRESH_ROOT_OUT=$out/$run ZV_FRESH_ROOT_WORK=/var/tmp/zalvetta-reproducible-$run \
    scripts/fresh-root.sh bash -c "$build"
  # The second build starts at another minute.
  [ "$run" = b ] || sleep 61
done
status=0
for a in "$out"/a/*.deb; do
  b=$out/b/$(basename "$a")
  if cmp -s "$a" "$b"; then
    echo "check-reproducible: $(basename "$a") is the same in both builds ($(sha256sum <"$a" | cut -c1-16))"
  else
    status=1
    echo "check-reproducible: $(basename "$a") differs between the builds"
    if command -v diffoscope >/dev/null; then
      diffoscope --text "$out/$(basename "$a").diffoscope.txt" "$a" "$b" >/dev/null || true
      echo "check-reproducible: see $out/$(basename "$a").diffoscope.txt"
    fi
  fi
done
exit $status
