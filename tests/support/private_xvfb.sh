# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: starts an Xvfb of its own in the directory $work, keeps its pid in
# $xvfb and points DISPLAY at it. Xvfb picks a free number and writes it to
# fd 5; -noreset keeps it from resetting each time the last program leaves.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 200); do
  [ -S "/tmp/.X11-unix/X$(head -n1 "$work/display" 2>/dev/null)" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION
