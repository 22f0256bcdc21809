#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window is drawn once at start: the X server reports its background as it
# is mapped and then one frame, not a second one that would make it settle
# later. Counted by the start-up probe over a few starts, in an Xvfb of its
# own; the fewest counts, since a busy server may split one frame's report.
# Usage: one_frame_test.sh path/to/startup_probe path/to/velmira
. "$(dirname "$0")/../../scripts/lib.sh"
probe=$1 binary=$2
temp_dir work
start_xvfb "$work"

fewest=
for _ in 1 2 3; do
  read -r _ _ _ _ damages < <("$probe" -d -t 30000 -- "$binary")
  if [ -z "$damages" ]; then echo "FAIL: no settled window"; exit 1; fi
  if [ -z "$fewest" ] || [ "$damages" -lt "$fewest" ]; then fewest=$damages; fi
done
if [ "$fewest" -gt 2 ]; then
  echo "FAIL: drawn $fewest times at start (the background and one frame expected)"
  exit 1
fi
echo "ok: the background and one frame"
