#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages with dpkg-buildpackage, unsigned,
# from an exported copy of the tree, so that everything it writes stays in
# OUT_DIR: the upstream tarball (the tree without debian/), the .dsc and the
# Debian tarball, the .deb files, .buildinfo and .changes.
# Usage: scripts/build-package.sh [OUT_DIR [JOBS]]   (default: build/package)
# Files not yet known to git (and not ignored) are taken too.
. "$(dirname "$0")/lib.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/package}")
jobs=${2:-$(nproc)}

cd "$root"
source=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
# Every date in the tarballs is the changelog's, as dpkg-buildpackage does for
# the build itself.
epoch=$(dpkg-parsechangelog -S Timestamp)

rm -rf "$out"
mkdir -p "$out"
tree=$out/$source-$upstream
orig=$out/${source}_$upstream.orig.tar.xz

# The files as they are in the working tree, deleted ones left out.
git -C "$root" ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    [ -e "$file" ] || [ -L "$file" ] || continue
    case $file in debian/*) continue ;; esac
    printf '%s\0' "$file"
  done | sort -z -u >"$out/files"
tar --create --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
  --mode='u+rw,go=rX' --transform="s,^,$source-$upstream/," \
  --no-recursion --null --files-from="$out/files" --file=- |
  xz -9 --threads=1 >"$orig"
rm "$out/files"
tar --extract --file="$orig" --directory="$out"
cp -a debian "$tree/debian"

cd "$tree"
# -us -uc: nothing is signed. The tests run under `make test`, not here.
dpkg-buildpackage -us -uc -J"$jobs"
echo "Built in $out:"
ls -1 "$out" | grep -v "^$source-$upstream\$"
