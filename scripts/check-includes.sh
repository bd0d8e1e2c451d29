#!/usr/bin/env bash
# Compiles every source of the tests, the tools and the benchmarks (where Google Benchmark is
# installed) on its own, as the program's own build compiles it: no precompiled
# headers, no batches. Only the syntax is compiled: each object and program made is an
# empty stand-in, so nothing is optimised or linked. A file that uses what it does not include
# fails here, though the test and package builds, whose precompiled headers and batches bring
# the header in, compile it.
#   scripts/check-includes.sh [BUILDDIR]   (default build/includes; ZV_JOBS limits the jobs;
#   ZV_INCLUDES_PASSED names the folder of earlier passes, by default beside the compiler cache)
set -euo pipefail
# The build's compiler and linker launchers (COMMAND... with its -o FILE): the compile checks
# the syntax, then the output is the empty object; a link makes an empty file.
output() {
  while [ $# -gt 1 ]; do
    if [ "$1" = -o ]; then echo "$2"; return; fi
    shift
  done
}
# A compile that passed once passes again for the same preprocessed text and flags: where a
# folder for such passes is given (ZV_INCLUDES_PASSED), a source whose preprocessed text (a
# twentieth of the check's time) is the same as in an earlier pass is not checked again.
passed_key() {
  local args=() skip=0 a
  for a in "$@"; do
    if [ "$skip" = 1 ]; then skip=0; continue; fi
    if [ "$a" = -o ]; then skip=1; continue; fi
    args+=("$a")
  done
  {
    "${args[0]}" --version
    # The flags without their paths, which differ between build folders.
    printf '%s\n' "${args[@]}" | grep -v /
    "${args[@]}" -E -P -o - 2>/dev/null
  } | sha256sum | cut -c1-64
}
case "${1:-}" in
  --compile)
    empty=$2
    shift 2
    # The objects of the program's libraries are built only because the tests link them: the
    # README's first command compiles those sources so already, and checking them here again
    # took more than half of the check's time.
    case "$(output "$@")" in
      tests/* | tools/* | bench/*) ;;
      *)
        cp "$empty" "$(output "$@")"
        exit
        ;;
    esac
    if [ -n "${ZV_INCLUDES_PASSED:-}" ]; then
      key=$(passed_key "$@")
      if [ -e "$ZV_INCLUDES_PASSED/$key" ]; then
        touch "$ZV_INCLUDES_PASSED/$key"
      else
        "$@" -fsyntax-only
        : >"$ZV_INCLUDES_PASSED/$key"
      fi
    else
      "$@" -fsyntax-only
    fi
    cp "$empty" "$(output "$@")"
    exit
    ;;
  --link)
    shift
    : >"$(output "$@")"
    exit
    ;;
esac
self=$(realpath "$0")
src=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$src/build/includes}
mkdir -p "$dir"
dir=$(realpath "$dir")
bench=OFF
if [ -f /usr/include/benchmark/benchmark.h ]; then bench=ON; fi
generator=()
if [ ! -f "$dir/CMakeCache.txt" ]; then generator=(-GNinja); fi
# Clang where it is installed (the test set installs it): it reads a file in two thirds of GCC's
# time, and both read the same library headers, so a missing include fails with either.
cxx=g++
if command -v clang++ >/dev/null; then cxx=clang++; fi
echo | "$cxx" -x c++ -c - -o "$dir/empty.o"
# The passes are kept beside the compiler cache, which outlives a build folder (CI keeps it between
# runs); those not used for a month are dropped.
if [ -z "${ZV_INCLUDES_PASSED:-}" ] && command -v ccache >/dev/null; then
  ZV_INCLUDES_PASSED=${CCACHE_DIR:-$(ccache -k cache_dir)}/zalvetta-includes-passed
fi
if [ -n "${ZV_INCLUDES_PASSED:-}" ]; then
  mkdir -p "$ZV_INCLUDES_PASSED"
  find "$ZV_INCLUDES_PASSED" -type f -mtime +30 -delete
  export ZV_INCLUDES_PASSED
fi
cmake -S "$src" -B "$dir" "${generator[@]}" "-DCMAKE_CXX_COMPILER=$cxx" -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CXX_COMPILER_LAUNCHER=$self;--compile;$dir/empty.o" "-DCMAKE_CXX_LINKER_LAUNCHER=$self;--link" \
  -DZV_PCH=OFF -DZV_UNITY=OFF -DZV_TESTS=ON -DZV_TEST_CASES=OFF -DZV_TOOLS=ON -DZV_BENCH=$bench >/dev/null
# The program's own sources are compiled so by the README's first command (./build.sh run), which
# CI runs too: here the sources of the tests, tools and benchmarks alone, each object a target.
mapfile -t objects < <(ninja -C "$dir" -t targets all | sed -n -E 's#^((tests|tools|bench)/[^:]+[.]o):.*#\1#p')
if ! ninja -C "$dir" -j"${ZV_JOBS:-$(nproc)}" --quiet -k 0 "${objects[@]}"; then
  echo "A file above does not compile on its own: it misses an include of something it uses." >&2
  exit 1
fi
echo "every source compiles on its own"
