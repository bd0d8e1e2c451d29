#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   ./build.sh run     install what running needs, build the program optimised and start it (on a
#                      virtual display, Xvfb, where the machine has none)
#   ./build.sh test    install what is missing, build the tests with ASan/UBSan and run them all
#   ./build.sh bench   install what is missing, build the benchmarks optimised and run them
#   ./build.sh package install what is missing and build the Debian source and binary packages as
#                      Debian builds its own (dpkg-buildpackage), in build/package
set -euo pipefail
cd "$(dirname "$0")"
# Each stage says how long it took, so that a slow run shows where its time went.
stage_start=$SECONDS
stage() {
  echo "build.sh ${cmd:-}: $1 took $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}
no_display() { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; }
if [ "${1:-run}" = run ] && no_display; then
  scripts/install-deps.sh run virtual-display
else
  scripts/install-deps.sh "${1:-run}"
fi

# ZV_JOBS limits the build and test jobs (default: one per processor).
jobs=${ZV_JOBS:-$(nproc)}
cmd=${1:-run}
stage "installing what is missing"
# Ninja where the build folder is new (an older folder keeps the generator it was made with).
generator() {
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then echo "-GNinja"; fi
}
# The compiler cache (installed with the rest): a file compiled before with the same flags is not
# compiled again, in the test build and the package's alike.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # debhelper gives the package's build a home of its own: the cache stays where it is.
  CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
  export CCACHE_DIR
fi
case "$cmd" in
  run)
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF "${launcher[@]}" >/dev/null
    cmake --build build/release -j"$jobs" --target zalvetta
    if no_display; then
      echo "No display found: the program runs on a virtual display (Xvfb); Ctrl+C ends it." >&2
      exec xvfb-run -a -s "-screen 0 1280x1024x24" build/release/src/zalvetta
    fi
    exec build/release/src/zalvetta
    ;;
  test)
    # Each test binary runs whole, all its cases in one process (ZV_TEST_CASES=OFF): starting
    # the program's libraries under the sanitizers once per case took most of the test run.
    # -g1: line tables only, enough for the sanitizers' stack traces; full debug information
    # made the objects forty times larger and the links of the test binaries slow.
    # A new build folder compiles with clang, which the test set installs: with the sanitizers it
    # compiled the same sources in less than half GCC's time. The package's build keeps GCC, as
    # Debian's does, and compiles the program and its libraries' tests with it.
    compiler=()
    if [ ! -f build/test/CMakeCache.txt ] && command -v clang++ >/dev/null; then
      compiler=(-DCMAKE_CXX_COMPILER=clang++)
    fi
    cmake -S . -B build/test $(generator build/test) "${compiler[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1" \
      -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DZV_SANITIZE=ON -DZV_TESTS=ON -DZV_TEST_CASES=OFF "${launcher[@]}" >/dev/null
    cmake --build build/test -j"$jobs"
    stage "the sanitized build"
    # The tests of a comma locale and of Qt's German catalogue fail, not skip, where those are missing.
    ZV_REQUIRE_LOCALES=1 QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j"$jobs"
    stage "the tests"
    ;;
  bench)
    cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF -DZV_BENCH=ON >/dev/null
    cmake --build build/bench -j"$jobs"
    for b in build/bench/bench/bench_*; do if [ -f "$b" ] && [ -x "$b" ]; then "$b"; fi; done
    ;;
  package)
    # The upstream tarball is made from the tree (scripts/upstream-tarball.sh, the same bytes for
    # the same files), debian/ is laid over its unpacked copy in build/package, and
    # dpkg-buildpackage builds the source package (.dsc) and the binary ones from it, which it
    # leaves beside that folder. dpkg-buildflags gives the flags, debhelper strips, splits the
    # debug symbols (zalvetta-dbgsym) and finds the libraries (debian/rules); the package's build
    # runs its tests unless DEB_BUILD_OPTIONS holds nocheck.
    version=$(dpkg-parsechangelog -SVersion)
    upstream=${version%-*}
    out=build/package
    src=$out/zalvetta-$upstream
    rm -rf "$src" "$out"/zalvetta_* "$out"/zalvetta-dbgsym_*
    mkdir -p "$out"
    scripts/upstream-tarball.sh "$out/zalvetta_$upstream.orig.tar.xz"
    tar -C "$out" -xf "$out/zalvetta_$upstream.orig.tar.xz"
    cp -a debian "$src"/
    ccache_used=$((${#launcher[@]} > 0))
    # nocheck in the options brings the nocheck profile too, as Debian's builders set both: the
    # tests' build dependencies, left uninstalled, are then not asked for.
    profiles=()
    if [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]]; then profiles=(-Pnocheck); fi
    (cd "$src" && ZV_CCACHE=$ccache_used DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
      dpkg-buildpackage -us -uc "${profiles[@]}")
    rm -rf "$src"
    stage "dpkg-buildpackage"
    ls "$out"/zalvetta_*.dsc "$out"/zalvetta_*.deb
    ;;
  *)
    echo "usage: ./build.sh run|test|bench|package" >&2
    exit 2
    ;;
esac
