#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the source tree differs from what clang-format
# makes of it under .clang-format, and names the files.
# Usage: scripts/check-format.sh [source-dir]
. "$(dirname "$0")/lib.sh"
cd "${1:-$(dirname "$0")/..}"

# Other versions format some constructs differently, so the check runs only
# with the one the tree is formatted with; newer releases no longer have it.
formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  warn "SKIPPED: $formatter is not installed (Debian 12 has it; scripts/install-deps.sh" \
    "test installs it where the archive offers it); the formatting is not checked"
  exit 77
fi

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- \
    '*.cpp' '*.h' '*.hpp' '*.cc')
else
  mapfile -d '' files < <(find calc ui app tests bench fuzz -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print0 2>/dev/null)
fi
[ ${#files[@]} -gt 0 ] || die "no C++ files found in $(pwd)"

unformatted=()
for file in "${files[@]}"; do
  [ -f "$file" ] || continue  # deleted but not yet staged
  "$formatter" --style=file --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  die "these files do not follow .clang-format; run: $formatter -i ${unformatted[*]}"
fi
echo "${#files[@]} C++ files follow .clang-format ($formatter)"
