#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing a test started outlives the suite: no bus daemon, accessibility
# process, display server or program of this run still runs. The run's
# processes carry VELMIRA_TEST_RUN in their environment (ctest gives it to
# each test that starts the program, and the processes those start inherit
# it); those older than the suite's start are left from earlier runs.
# Usage: no_process_left.sh start   (the fixture's setup: notes the time)
#        no_process_left.sh check   (at the end: counts what is left)
# with VELMIRA_TEST_RUN set, and the note in VELMIRA_TEST_RUN_NOTE.
. "$(dirname "$0")/../scripts/lib.sh"
: "${VELMIRA_TEST_RUN:?}" "${VELMIRA_TEST_RUN_NOTE:?}"
ticks=$(getconf CLK_TCK)
# The boot-relative start of a process, in clock ticks (field 22 of stat,
# counted after the parenthesised name, which may hold blanks).
started() { local stat; stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1; set -- ${stat##*) }; echo "${20}"; }
now_ticks() { awk -v t="$ticks" '{ printf "%d\n", $1 * t }' /proc/uptime; }

case ${1:-} in
  start) now_ticks >"$VELMIRA_TEST_RUN_NOTE"; exit 0 ;;
  check) ;;
  *) die 2 "usage: no_process_left.sh start|check" ;;
esac
since=$(cat "$VELMIRA_TEST_RUN_NOTE")
left=()
for dir in /proc/[0-9]*; do
  pid=${dir#/proc/}
  [ "$pid" != $$ ] || continue
  tr '\0' '\n' <"$dir/environ" 2>/dev/null | grep -qxF "VELMIRA_TEST_RUN=$VELMIRA_TEST_RUN" || continue
  start=$(started "$pid") || continue
  [ "$start" -ge "$since" ] || continue
  name=$(cat "$dir/comm" 2>/dev/null) || continue
  case $name in
    dbus-daemon | dbus-launch | at-spi* | velmira | Xvfb | weston | openbox | orca | speech-dispatch*)
      left+=("$pid $name $(tr '\0' ' ' <"$dir/cmdline" 2>/dev/null | cut -c1-120)") ;;
  esac
done
if [ ${#left[@]} -gt 0 ]; then
  echo "FAIL: ${#left[@]} processes of this run outlived their tests:"
  printf '  %s\n' "${left[@]}"
  exit 1
fi
echo "ok: no process of this run left"
