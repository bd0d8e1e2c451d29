#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   ./build.sh run     install what is missing, build the program optimised and start it
#   ./build.sh test    install what is missing, build the tests with ASan/UBSan and run them all
#   ./build.sh bench   install what is missing, build the benchmarks optimised and run them
#   ./build.sh package install what is missing, build the program optimised and make its Debian
#                      package, build/package/zalvetta_<version>_<architecture>.deb
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

# ZV_JOBS limits the build and test jobs (default: one per processor).
jobs=${ZV_JOBS:-$(nproc)}
cmd=${1:-run}
# Ninja where the build folder is new (an older folder keeps the generator it was made with).
generator() {
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then echo "-GNinja"; fi
}
case "$cmd" in
  run)
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF >/dev/null
    cmake --build build/release -j"$jobs" --target zalvetta
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "No display found. Start the program under a virtual display instead:" >&2
      echo "    xvfb-run -a ./build.sh run" >&2
      exit 1
    fi
    exec build/release/src/zalvetta
    ;;
  test)
    # Each test binary runs whole, all its cases in one process (ZV_TEST_CASES=OFF): starting
    # the program's libraries under the sanitizers once per case took most of the test run.
    # -g1: line tables only, enough for the sanitizers' stack traces; full debug information
    # made the objects forty times larger and the links of the test binaries slow.
    cmake -S . -B build/test $(generator build/test) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1" \
      -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DZV_SANITIZE=ON -DZV_TESTS=ON -DZV_TEST_CASES=OFF >/dev/null
    cmake --build build/test -j"$jobs"
    # The tests of a comma locale and of Qt's German catalogue fail, not skip, where those are missing.
    ZV_REQUIRE_LOCALES=1 QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j"$jobs"
    ;;
  bench)
    cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF -DZV_BENCH=ON >/dev/null
    cmake --build build/bench -j"$jobs"
    for b in build/bench/bench/bench_*; do if [ -f "$b" ] && [ -x "$b" ]; then "$b"; fi; done
    ;;
  package)
    # Only the program and its module are built: installing builds nothing else. The common
    # headers are precompiled, as in the test build, to shorten the build on a fresh machine.
    cmake -S . -B build/package $(generator build/package) -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF \
      -DZV_PCH=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
    cmake --build build/package -j"$jobs" --target zalvetta zv_chartprint
    (cd build/package && cpack -G DEB)
    ;;
  *)
    echo "usage: ./build.sh run|test|bench|package" >&2
    exit 2
    ;;
esac
