#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Waits for the window of process PID (found by its class, velmira) to show
# CAPTION, then compares a screenshot of it with REFERENCE_PNG pixel by pixel:
# a missing font or a clipped caption changes thousands of pixels, the same
# program with the same fonts none. Writes the screenshot to SHOT_PNG.
# Usage: window-check.sh PID CAPTION REFERENCE_PNG SHOT_PNG [--no-compare]
#   --no-compare only takes the screenshot (to make the reference).
. "$(dirname "$0")/lib.sh"
pid=$1 caption=$2 reference=$3 shot=$4 compare=${5:-}

wait_for_window "$pid" velmira 30 || exit 1
# The title as the desktop shows it (_NET_WM_NAME, UTF-8).
shown=$(xdotool getwindowname "$window")
if [ "$shown" != "$caption" ]; then
  echo "FAIL: the window's title is \"$shown\", expected \"$caption\"" >&2
  exit 1
fi
echo "The window \"$caption\" appeared."

# Two equal screenshots in a row: the first frame is painted.
previous=
for ((tick = 0; tick < 50; tick++)); do
  sleep 0.2
  import -window "$window" -depth 8 "png:$shot.new"
  if [ -n "$previous" ] && cmp -s <(convert "$shot.new" rgb:-) <(convert "$previous" rgb:-); then
    break
  fi
  mv "$shot.new" "$shot"
  previous=$shot
done
mv "$shot.new" "$shot"
if [ "$compare" = --no-compare ]; then
  echo "Took $shot."
  exit 0
fi
size=$(identify -format '%wx%h' "$shot")
expected=$(identify -format '%wx%h' "$reference")
if [ "$size" != "$expected" ]; then
  echo "FAIL: the window is $size pixels, the reference $expected" >&2
  exit 1
fi
differing=$(compare -metric AE "$reference" "$shot" null: 2>&1 || true)
if [ "$differing" != 0 ]; then
  echo "FAIL: $differing of the window's pixels differ from the reference; see $shot" >&2
  exit 1
fi
echo "The window is $size pixels and matches the reference in every pixel."
