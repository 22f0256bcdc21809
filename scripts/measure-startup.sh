#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the release velmira beside the bare Qt window with the same
# controls, in a private Xvfb, the two started in alternation. Prints the
# median of the per-pair ratios for the time to the settled first frame and
# for the peak memory at that frame, then the repaint after a click on
# "Изчисли" on the same X server.
# Usage: scripts/measure-startup.sh [PAIRS]     (default 15)
# VELMIRA_TOOLS names the folder with startup-probe.c and bare-qt/
# (default ../shared/tools); RELEASE_DIR the release build (build-release).
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=${1:-15}
tools=$(realpath "${VELMIRA_TOOLS:-../shared/tools}")
release=${RELEASE_DIR:-build-release}
work=$(mktemp -d "${TMPDIR:-/tmp}/velmira-measure.XXXXXX")

scripts/install-deps.sh measure
gcc -O2 -o "$work/startup-probe" "$tools/startup-probe.c" -lX11 -lXdamage
cmake -S "$tools/bare-qt" -B "$work/bare-qt" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/bare-qt" >/dev/null
cmake -S . -B "$release" -DCMAKE_BUILD_TYPE=Release -DVELMIRA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$release" -j "$(nproc)" --target velmira startup_bench >/dev/null

# A display of its own: Xvfb picks a free number and writes it to fd 5.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

probe() { "$work/startup-probe" -- "$@"; }
bare=$work/bare-qt/bareqt
velmira=$release/app/velmira
probe "$bare" >/dev/null  # warm the file cache for both
probe "$velmira" >/dev/null

printf '%-5s %22s %22s\n' pair "bare: settled ms, KiB" "velmira: settled ms, KiB"
: >"$work/ratios"
for pair in $(seq "$pairs"); do
  read -r _ bareMs bareKb < <(probe "$bare")
  read -r _ ownMs ownKb < <(probe "$velmira")
  printf '%-5s %13s %8s %13s %8s\n' "$pair" "$bareMs" "$bareKb" "$ownMs" "$ownKb"
  echo "$ownMs $bareMs $ownKb $bareKb" >>"$work/ratios"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
timeRatio=$(awk '{ printf "%.4f\n", $1 / $2 }' "$work/ratios" | median)
memoryRatio=$(awk '{ printf "%.4f\n", $3 / $4 }' "$work/ratios" | median)
echo
printf 'median ratio, time to settled first frame: %.3f  (target <= 1.10)\n' "$timeRatio"
printf 'median ratio, peak memory at that frame:   %.3f  (target <= 1.15)\n' "$memoryRatio"

echo
echo "Click on \"Изчисли\" to repainted results, on this X server (target <= 16 ms):"
QT_QPA_PLATFORM=xcb "$release/bench/startup_bench" --benchmark_filter=CalculateClick \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -E 'median|click'
