#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures of the README and the user's guide: starts Велмира in a
# private X server (Xvfb), types the typical example (Вариант 2, R = 1,
# V = 10), calculates, and writes the window, without any frame, as a PNG;
# then the same for the window "Решение" (F1), as solution.png beside it,
# and for "Задача с цилиндър" (F2) with d = 10, H = d + 15, as task.png.
# Usage: scripts/screenshot.sh [path/to/velmira [out.png]]
# Without a program it builds the release one, as `make run` does.
# Needs the packages of `scripts/install-deps.sh test`.
. "$(dirname "$0")/lib.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
out=${2:-$root/docs/screenshot.png}

if [ -z "$program" ]; then
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release -j "$(nproc)")
  program=$root/build/release/app/velmira
fi
# The title carries the build's home page, where it sets one.
url=$(sed -n 's/^VELMIRA_HOMEPAGE_URL:[A-Z]*=//p' \
  "$(dirname "$(dirname "$(realpath "$program")")")/CMakeCache.txt" 2>/dev/null || true)

mkdir -p "$(dirname "$out")"
"$root/tests/e2e/run_e2e.sh" "$program" readme_example \
  --publisher-url="$url" --save-screenshot="$out"
echo "wrote $out"
"$root/tests/e2e/run_e2e.sh" "$program" solution_picture \
  --publisher-url="$url" --save-screenshot="$(dirname "$out")/solution.png"
echo "wrote $(dirname "$out")/solution.png"
"$root/tests/e2e/run_e2e.sh" "$program" task_picture \
  --publisher-url="$url" --save-screenshot="$(dirname "$out")/task.png"
echo "wrote $(dirname "$out")/task.png"
