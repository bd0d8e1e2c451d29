#!/usr/bin/env bash
# Builds the binary packages from the source package (.dsc) as Debian's builders do, with the
# package's tests, COUNT times, each in a fresh root (scripts/fresh-root.sh) that has nothing but
# the build dependencies the .dsc names, and says how many builds passed.
#   scripts/check-package-builds.sh [COUNT] [OUTPUT-FOLDER]
# ZV_JOBS sets the jobs of each build; run it under taskset to give it fewer processors.
# ZV_CI_CCACHE names a compiler cache kept between the builds (as .ci/run does), so that only the
# first compiles everything; each build's tests run in full.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-10}
out=$(realpath -m "${2:-build/package-builds}")
rm -rf "$out"
mkdir -p "$out/source"

# The source package, made from the tree as ./build.sh package makes it.
version=$(dpkg-parsechangelog -SVersion)
upstream=${version%-*}
scripts/upstream-tarball.sh "$out/source/zalvetta_$upstream.orig.tar.xz"
tar -C "$out/source" -xf "$out/source/zalvetta_$upstream.orig.tar.xz"
cp -a debian "$out/source/zalvetta-$upstream"/
(cd "$out/source" && dpkg-source -b "zalvetta-$upstream" >/dev/null)
rm -rf "$out/source/zalvetta-$upstream"
echo "check-package-builds: $(basename "$out"/source/*.dsc) made"

# Inside the root: unpack the .dsc, install what it names as build dependencies, build with tests.
# shellcheck disable=SC2016 # expanded inside the root
build='set -e
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq && apt-get install -y -qq --no-install-recommends dpkg-dev ccache >/dev/null
cd /tmp && dpkg-source -x /out/source/zalvetta_*.dsc zalvetta >/dev/null && cd zalvetta
apt-get build-dep -y -qq ./ >/dev/null
ZV_CCACHE=$([ -n "${CCACHE_DIR:-}" ] && echo 1 || echo 0) \
  DEB_BUILD_OPTIONS="parallel=${ZV_JOBS:-$(nproc)}" dpkg-buildpackage -us -uc -b'
passed=0
for i in $(seq 1 "$count"); do
  started=$SECONDS
  if ZV_FRESH_ROOT_OUT=$out ZV_FRESH_ROOT_CCACHE=${ZV_CI_CCACHE:-} \
    ZV_FRESH_ROOT_WORK=${ZV_FRESH_ROOT_WORK:-/var/tmp/zalvetta-package-builds} \
    scripts/fresh-root.sh bash -c "$build" >"$out/build-$i.log" 2>&1; then
    passed=$((passed + 1))
    result=passed
  else
    result="FAILED (see $out/build-$i.log)"
  fi
  echo "check-package-builds: build $i of $count $result in $((SECONDS - started)) s"
done
echo "check-package-builds: $passed of $count builds passed"
[ "$passed" = "$count" ]
