#!/usr/bin/env bash
# Compiles every source of the tests, the tools and the benchmarks (where Google Benchmark is
# installed) on its own, as the program's own build compiles it: no precompiled
# headers, no batches, with GCC. Only the syntax is compiled: each object and program made is an
# empty stand-in, so nothing is optimised or linked. A file that uses what it does not include
# fails here, though the test and package builds, whose precompiled headers and batches bring
# the header in, compile it.
#   scripts/check-includes.sh [BUILDDIR]   (default build/includes; ZV_JOBS limits the jobs)
set -euo pipefail
# The build's compiler and linker launchers (COMMAND... with its -o FILE): the compile checks
# the syntax, then the output is the empty object; a link makes an empty file.
output() {
  while [ $# -gt 1 ]; do
    if [ "$1" = -o ]; then echo "$2"; return; fi
    shift
  done
}
case "${1:-}" in
  --compile)
    empty=$2
    shift 2
    "$@" -fsyntax-only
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
echo | g++ -x c++ -c - -o "$dir/empty.o"
cmake -S "$src" -B "$dir" "${generator[@]}" -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release \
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
