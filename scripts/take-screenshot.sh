#!/usr/bin/env bash
# Takes the screenshot the metainfo points to: the window under Xvfb with
# "Вариант 1" solved for R = 1, H = 10 in Bulgarian number format. Publish
# data/screenshots/main-window.png at <home page>/screenshots/main-window.png.
# Needs: xvfb, xauth, xdotool, imagemagick; a build of the program.
# Usage: scripts/take-screenshot.sh [BUILD_DIR]    (default: build-release)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
caption='Геометрия - прав, кръгов цилиндър'

if [ "${1:-}" = --inside-xvfb ]; then
  program=$2 output=$3
  LC_ALL=bg_BG.UTF-8 "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "$caption" | head -n 1)
  # Pixel places of the window's fixed layout: the R and H cells of the first
  # row, then "Изчисли".
  xdotool mousemove --window "$window" 130 69 click 1 type 1
  xdotool mousemove --window "$window" 194 69 click 1 type 10
  xdotool mousemove --window "$window" 416 76 click 1
  # Away from the cells, so no hover or caret marks the picture.
  xdotool mousemove 1000 700
  sleep 1
  import -window "$window" -strip "$output"
  exit 0
fi

build_dir=${1:-$here/../build-release}
program=$(realpath "$build_dir/app/velmira")
mkdir -p "$here/../data/screenshots"
output=$(realpath "$here/../data/screenshots")/main-window.png
xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' \
  "$here/take-screenshot.sh" --inside-xvfb "$program" "$output"
echo "Wrote $output"
