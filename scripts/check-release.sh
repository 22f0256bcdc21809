#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a newcomer does on a fresh Debian RELEASE, in a minimal chroot of it:
# from a clean clone of this checkout's HEAD, `apt-get install make`, then
# `make test` and `make package`, and lintian on the packages.
# Usage: scripts/check-release.sh RELEASE [JOBS]   e.g. trixie, sid
# Run as root. The chroot goes away afterwards, but its downloads stay in
# VELMIRA_CHROOT_CACHE for the next run: the minimal system, the .deb files
# and ccache's objects, each per release.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/debian-chroot.sh"

release=${1:?usage: $0 RELEASE [JOBS]}
jobs=${2:-$(nproc)}
[ "$(id -u)" -eq 0 ] || die 2 "run as root (debootstrap, chroot)"
command -v debootstrap >/dev/null || "$here/install-deps.sh" chroot

seconds() { date +%s; }
took() { log "$release: $1 took $(($(seconds) - $2)) s"; }

start=$(seconds)
chroot_fresh root "$release"
chroot_bind "$root" "$chroot_cache/apt-$release" /var/cache/apt/archives
chroot_bind "$root" "$chroot_cache/ccache-$release" /root/.cache/ccache
git clone --quiet "$here/.." "$root/root/velmira"
git -C "$root/root/velmira" checkout --quiet --detach "$(git -C "$here/.." rev-parse HEAD)"
took "the fresh system" "$start"

# ccache is CI's own, not the newcomer's: CMake takes the launcher from the
# environment, for the tests' build and the package's alike.
run() {
  in_chroot "$root" CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache \
    sh -euc "cd /root/velmira && $1"
}
start=$(seconds)
# apt downloads as its own user, into the kept directory too.
run 'mkdir -p /var/cache/apt/archives/partial && chown _apt:root /var/cache/apt/archives/partial'
run 'apt-get update -q && apt-get install -y -q make ccache'
took "apt-get install make" "$start"
start=$(seconds)
run "make test JOBS=$jobs"
took "make test" "$start"
start=$(seconds)
run "make package JOBS=$jobs"
took "make package" "$start"
start=$(seconds)
run 'scripts/lint-package.sh'
took lintian "$start"
# Only the .deb files the archive still has are worth keeping; another run
# of the same release may be using them, and then they wait for the next.
run 'apt-get autoclean -q >/dev/null' || warn "the kept .deb files were busy; not cleaned"
log "$release: make test, make package and lintian passed"
