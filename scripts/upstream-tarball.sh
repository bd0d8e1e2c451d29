#!/usr/bin/env bash
# Makes the upstream release tarball, zalvetta-VERSION/ in a .tar.xz, from this tree: the files
# git tracks (every file but build/ and .git where the tree is no git checkout), without debian/,
# which the Debian package lays over it. The same files give the same bytes: names sorted, one
# date for every file (SOURCE_DATE_EPOCH, else debian/changelog's), owner root, modes normalised.
#   scripts/upstream-tarball.sh OUTPUT.tar.xz
set -euo pipefail
out=$(realpath -m "$1")
cd "$(dirname "$0")/.."

version=$(sed -n 's/^project(Zalvetta VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "upstream-tarball: no version in CMakeLists.txt" >&2; exit 1; }
changelog=$(dpkg-parsechangelog -SVersion)
if [ "${changelog%-*}" != "$version" ]; then
  echo "upstream-tarball: CMakeLists.txt says $version, debian/changelog ${changelog%-*}" >&2
  exit 1
fi
epoch=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -STimestamp)}

list=$(mktemp)
trap 'rm -f "$list" "$out.part"' EXIT
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached -- . ':!:debian' | LC_ALL=C sort -z >"$list"
else
  find . \( -path ./build -o -path ./.git -o -path ./debian \) -prune -o \( -type f -o -type l \) -printf '%P\0' |
    LC_ALL=C sort -z >"$list"
fi
LC_ALL=C tar --create --format=gnu --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
  --mode='u+rw,go=rX' --transform="s,^,zalvetta-$version/,S" --null --verbatim-files-from --files-from="$list" |
  xz -6 -T1 -c >"$out.part"
mv "$out.part" "$out"
