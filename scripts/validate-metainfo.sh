#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# appstreamcli validate --no-net --strict on a metainfo file (or validate-tree
# on an installed tree), as strict on AppStream 0.16 as on 1.x.
# Usage: validate-metainfo.sh validate|validate-tree PATH [appstreamcli options...]
. "$(dirname "$0")/lib.sh"
[ $# -ge 2 ] || die 2 "usage: $0 validate|validate-tree PATH [options...]"
command=$1 path=$2
shift 2
case $command in
  validate) files=("$path") ;;
  validate-tree) files=("$path"/usr/share/metainfo/*.xml) ;;
  *) die 2 "validate or validate-tree, not $command" ;;
esac

# A build names no home page unless its publisher sets one, and an invented
# one would mislead users. AppStream 1.0 warns where it is missing, which
# --strict makes a failure; 0.16 has no such check (and no such tag to
# override). Where the metainfo names none, the warning becomes a pedantic
# hint, still shown with --pedantic.
overrides=()
version=$(appstreamcli --version | grep -oE '[0-9]+\.[0-9]+' | head -n 1)
if [ "${version%%.*}" -ge 1 ] && ! grep -qs '<url type="homepage">' "${files[@]}"; then
  overrides+=(--override=url-homepage-missing=pedantic)
fi
exec appstreamcli "$command" --no-net --strict "${overrides[@]}" "$@" "$path"
