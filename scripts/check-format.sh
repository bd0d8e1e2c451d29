#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what .clang-format makes of it, and names
# the files. Run `clang-format -i FILE` to mend one.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find src tests tools bench fuzz cmake -name '*.cpp' -o -name '*.h' | sort)
# One clang-format for all the files (one process per file took minutes); it names each file it
# would change.
status=0
out=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) || status=$?
mapfile -t bad < <(printf '%s\n' "$out" | grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: error' | cut -d: -f1 | sort -u)
if [ "$status" -ne 0 ] || [ ${#bad[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (run clang-format -i on them):"
  if [ ${#bad[@]} -gt 0 ]; then printf '  %s\n' "${bad[@]}"; else printf '%s\n' "$out"; fi
  exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"
