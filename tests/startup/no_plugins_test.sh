#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts without the desktop's theme plugin and without any image
# or icon plugin, plainly and as on GNOME, where Qt would load its GTK theme
# plugin: each would cost start-up time and memory. Reads what the running
# program has mapped, once its window shows, in an Xvfb of its own.
# Usage: no_plugins_test.sh path/to/velmira
. "$(dirname "$0")/../../scripts/lib.sh"
binary=$1
temp_dir work
start_xvfb "$work"

status=0
for desktop in "" GNOME; do
  XDG_CURRENT_DESKTOP=$desktop "$binary" >"$work/out" 2>&1 &
  pid=$!
  kill_at_exit "$pid"
  if ! timeout 30 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null; then
    echo "FAIL: no window within 30 s (XDG_CURRENT_DESKTOP=$desktop)"; cat "$work/out"; exit 1
  fi
  maps=$(cat "/proc/$pid/maps")
  kill "$pid"
  # Seeing the platform plugin shows that the maps tell plugins at all.
  if ! grep -q '/plugins/platforms/libqxcb' <<<"$maps"; then
    echo "FAIL: the xcb platform plugin is not among the mapped files"; exit 1
  fi
  loaded=$(grep -oE '/plugins/(imageformats|iconengines|platformthemes)/[^ ]+|libgtk-3[^ ]*' \
    <<<"$maps" | sort -u || true)
  if [ -n "$loaded" ]; then
    echo "FAIL (XDG_CURRENT_DESKTOP=$desktop): loaded" $loaded
    status=1
  else
    echo "ok (XDG_CURRENT_DESKTOP=$desktop): no theme, image or icon plugin"
  fi
done
exit $status
