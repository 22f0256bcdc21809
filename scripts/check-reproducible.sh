#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the packages a second time, in another directory with a path of
# another length, with another number of jobs and another umask, and checks
# that every .deb is bit for bit the one that `make package` built.
# Usage: scripts/check-reproducible.sh [OUT_DIR]   (default: build/package)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
first=$(realpath "${1:-$here/../build/package}")
second=$first-second-build

debs=("$first"/*.deb)
[ -f "${debs[0]}" ] || die 2 "no .deb in $first; run make package"

start=$(date +%s)
(umask 077 && "$here/build-package.sh" "$second" 2) >"$first.second-build.log" 2>&1 ||
  { tail -40 "$first.second-build.log"; exit 1; }
echo "Second build in $second: $(($(date +%s) - start)) s"

differ=0
for deb in "${debs[@]}"; do
  name=$(basename "$deb")
  if ! cmp -s "$deb" "$second/$name"; then
    echo "FAIL: $name differs between $first and $second (diffoscope shows where)" >&2
    differ=1
  else
    echo "$name: identical ($(sha256sum <"$deb" | cut -c1-16)…)"
  fi
done
[ "$differ" -eq 0 ] || exit 1
rm -rf "$second" "$first.second-build.log"
echo "Both builds gave the same ${#debs[@]} .deb files."
