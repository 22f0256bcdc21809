#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian on what `make package` built: the source and every binary package.
# Pedantic and informational tags are shown; errors and warnings fail.
# Usage: scripts/lint-package.sh [OUT_DIR]   (default: build/package)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
out=$(realpath "${1:-$here/../build/package}")

"$here/install-deps.sh" lint
changes=("$out"/*.changes)
[ ${#changes[@]} -eq 1 ] && [ -f "${changes[0]}" ] || die 2 "expected one .changes in $out; run make package"
log "lintian $(lintian --version | sed 's/^Lintian v//') on $(basename "${changes[0]}")"
lintian --pedantic --display-info --fail-on error,warning "${changes[0]}"
