#!/usr/bin/env bash
# Runs COMMAND in a clean clone of the current commit inside a fresh Debian 12 minimal root, as a
# newcomer's machine would be: nothing installed but what debootstrap's minbase variant brings.
#   scripts/fresh-root.sh [COMMAND...]        (default: ./build.sh test)
#
# The minimal root is cached as a pristine tarball taken straight after debootstrap; every run
# unpacks a new copy of it, so nothing an earlier run installed is there. /proc and /dev are
# mounted for the command and always unmounted again, also when the run fails or is stopped.
#
# If the fresh root cannot be made at all (no package server, no permission to mount), the
# script says so on one line and runs COMMAND in place instead, so that a network fault does not
# block work. A failure inside the fresh root is a failure.
#
# Inside the root the command sees ZV_IN_FRESH_ROOT=1, and ZV_FRESH_ROOT_OUT=/out where a host
# folder was shared with it (see below): what it leaves there outlives the root.
#
# Where ZV_FRESH_ROOT_CCACHE names a host folder, it is shared with the command at /ccache as its
# compiler cache (CCACHE_DIR), so that a later run compiles only what changed; where
# ZV_FRESH_ROOT_APT_CACHE does, it holds the packages apt downloads (/var/cache/apt/archives), so
# that a later run downloads only what is new. Nothing installed outlives the root.
#
# Settings (environment): ZV_FRESH_ROOT_OUT    host folder shared with the command at /out
#                         ZV_FRESH_ROOT_CCACHE host folder kept as the command's compiler cache
#                         ZV_FRESH_ROOT_APT_CACHE host folder kept for the packages apt downloads
#                         ZV_FRESH_ROOT_CACHE  folder of the pristine tarball
#                         ZV_FRESH_ROOT_WORK   folder the fresh root is unpacked into
#                         ZV_DEBIAN_MIRROR     mirror for debootstrap (default: Debian's own)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"

if [ $# -eq 0 ]; then set -- ./build.sh test; fi
command_text=$(printf '%q ' "$@")

cache=${ZV_FRESH_ROOT_CACHE:-/var/cache/zalvetta-fresh-root}
work=${ZV_FRESH_ROOT_WORK:-/var/tmp/zalvetta-fresh-root}
mirror=${ZV_DEBIAN_MIRROR:-http://deb.debian.org/debian}
pristine=$cache/bookworm-minbase.tar
root=$work/root

stage_start=$SECONDS
stage() {
  local now=$SECONDS
  echo "fresh-root: $1 took $((now - stage_start)) s"
  stage_start=$now
}

# Unmounts everything under the root (deepest first) and removes it; never crosses into a
# mount that is still there, so a host's /dev or /proc can never be deleted.
clean_root() {
  [ -d "$work" ] || return 0
  local m
  while read -r m; do
    umount -l "$m" 2>/dev/null || true
  done < <(awk -v w="$work/" 'index($2, w) == 1 { print $2 }' /proc/self/mounts | sort -r)
  if awk -v w="$work/" 'index($2, w) == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
    echo "fresh-root: a mount under $work could not be removed; leaving the folder alone" >&2
    return 1
  fi
  rm -rf --one-file-system "$work"
}

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-root: cannot make a fresh Debian root (needs root to run debootstrap, chroot and mount); running the command in place instead"
  exec "$@"
fi

# Two runs never share a folder: the second would remove the first's root under it (its apt then
# fails half-way). A run holds the folder's lock to its end and the next one waits for it; the
# command in the root does not inherit the lock, so nothing it leaves running keeps it.
mkdir -p "$(dirname "$work")"
exec {folder_lock}>"$work.lock"
if ! flock -n "$folder_lock"; then
  echo "fresh-root: another run is using $work; waiting for it to end"
  flock "$folder_lock"
fi

# A run stopped half-way may have left its root behind: start clean.
clean_root
trap 'clean_root' EXIT
trap 'exit 130' INT TERM

if [ ! -f "$pristine" ]; then
  if ! command -v debootstrap >/dev/null; then
    if ! { DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null 2>&1 ||
           { apt-get update -qq >/dev/null 2>&1 &&
             DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null 2>&1; }; }; then
      trap - EXIT; clean_root
      echo "fresh-root: cannot make a fresh Debian root (debootstrap could not be installed); running the command in place instead"
      exec "$@"
    fi
  fi
  mkdir -p "$cache" "$work"
  fresh=$work/debootstrap
  if ! debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$work/debootstrap.log" 2>&1; then
    reason=$(tail -n 1 "$work/debootstrap.log" 2>/dev/null || true)
    trap - EXIT; clean_root
    echo "fresh-root: cannot make a fresh Debian root (debootstrap failed: ${reason:-no output}); running the command in place instead"
    exec "$@"
  fi
  tar -C "$fresh" -cf "$pristine.part" . && mv "$pristine.part" "$pristine"
  rm -rf --one-file-system "$fresh"
  stage "debootstrap of a minimal bookworm root"
fi

mkdir -p "$root"
tar -C "$root" -xf "$pristine"
# The root is removed after the run: dpkg need not wait for every file it unpacks to reach the disk.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/zalvetta-unsafe-io"
stage "unpacking a new copy of the pristine root"

head=$(git rev-parse HEAD)
git clone -q --no-local "$repo" "$root/src/zalvetta"
git -C "$root/src/zalvetta" checkout -q --detach "$head"
rm -rf "$root/src/zalvetta/.git"
stage "clean clone of $(git rev-parse --short HEAD)"

cp /etc/resolv.conf "$root/etc/resolv.conf"
if ! mount -t proc proc "$root/proc" || ! mount --rbind /dev "$root/dev"; then
  trap - EXIT; clean_root
  echo "fresh-root: cannot make a fresh Debian root (no permission to mount /proc and /dev); running the command in place instead"
  exec "$@"
fi
mount --make-rslave "$root/dev"
out_env=()
if [ -n "${ZV_FRESH_ROOT_OUT:-}" ]; then
  mkdir -p "$ZV_FRESH_ROOT_OUT" "$root/out"
  mount --bind "$ZV_FRESH_ROOT_OUT" "$root/out"
  out_env=(ZV_FRESH_ROOT_OUT=/out)
fi
if [ -n "${ZV_FRESH_ROOT_CCACHE:-}" ]; then
  mkdir -p "$ZV_FRESH_ROOT_CCACHE" "$root/ccache"
  mount --bind "$ZV_FRESH_ROOT_CCACHE" "$root/ccache"
  out_env+=(CCACHE_DIR=/ccache "CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}")
fi
if [ -n "${ZV_FRESH_ROOT_APT_CACHE:-}" ]; then
  mkdir -p "$ZV_FRESH_ROOT_APT_CACHE/partial" "$root/var/cache/apt/archives"
  mount --bind "$ZV_FRESH_ROOT_APT_CACHE" "$root/var/cache/apt/archives"
fi

# The command runs in a UTF-8 locale, as on a learner's machine (Debian gives a user one), so a
# fault that shows only there fails here too; C.UTF-8 is the one a minimal root has.
# The job count goes into the root only as a number.
if [ -n "${ZV_JOBS:-}" ]; then
  [[ $ZV_JOBS =~ ^[0-9]+$ ]] || { echo "fresh-root: ZV_JOBS is not a number: $ZV_JOBS" >&2; exit 2; }
  out_env+=("ZV_JOBS=$ZV_JOBS")
fi
status=0
chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  ZV_IN_FRESH_ROOT=1 "${out_env[@]}" \
  /bin/bash -c "cd /src/zalvetta && $command_text" {folder_lock}>&- || status=$?
stage "$command_text in the fresh root"
exit "$status"
