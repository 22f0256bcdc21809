# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts share, sourced first thing: . "$(dirname "$0")/lib.sh"
# Strict mode; log, warn and die; clean-up at exit (scratch directories and
# functions of the script's own); waiting for a socket or a window; a private
# Xvfb.
set -euo pipefail

# A heading of the script's progress, on standard output.
log() { echo "== $*"; }

warn() { echo "$(basename "$0"): $*" >&2; }

# die [STATUS] MESSAGE: the message on standard error, then exit with STATUS
# (1 unless given; the scripts use 2 for a wrong call).
die() {
  local status=1
  if [ $# -gt 1 ] && [[ $1 =~ ^[0-9]+$ ]]; then
    status=$1
    shift
  fi
  warn "$*"
  exit "$status"
}

# Clean-up functions, run at exit in the reverse order of registration, so
# that what was set up last is taken down first. The exit status stays the
# script's; bash runs them on an interrupt or a termination too.
lib_at_exit=()
at_exit() { lib_at_exit+=("$1"); }
lib_run_at_exit() {
  local status=$? i
  for ((i = ${#lib_at_exit[@]} - 1; i >= 0; i--)); do "${lib_at_exit[i]}" || true; done
  exit "$status"
}
trap lib_run_at_exit EXIT

# temp_dir VARIABLE [PARENT]: a new directory (in PARENT, else TMPDIR or
# /tmp) named in VARIABLE, removed at exit.
lib_temp_dirs=()
lib_remove_temp_dirs() {
  local dir
  for dir in "${lib_temp_dirs[@]}"; do rm -rf --one-file-system "$dir"; done
}
temp_dir() {
  local dir
  dir=$(mktemp -d "${2:-${TMPDIR:-/tmp}}/$(basename "$0" .sh).XXXXXX")
  [ ${#lib_temp_dirs[@]} -gt 0 ] || at_exit lib_remove_temp_dirs
  lib_temp_dirs+=("$dir")
  printf -v "$1" %s "$dir"
}

# kill_at_exit PID: ends that process at exit, if it still runs.
lib_pids=()
lib_kill_pids() {
  local pid
  for pid in "${lib_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
kill_at_exit() {
  [ ${#lib_pids[@]} -gt 0 ] || at_exit lib_kill_pids
  lib_pids+=("$1")
}

# wait_for_socket PATH [SECONDS]: until PATH is a socket (default 10 s).
wait_for_socket() {
  local tick ticks=$((${2:-10} * 20))
  for ((tick = 0; tick < ticks; tick++)); do
    [ -S "$1" ] && return 0
    sleep 0.05
  done
  die "no socket $1 within ${2:-10} s"
}

# wait_for_window PID CLASS [SECONDS]: waits until there is a visible window
# of class CLASS (default 30 s) and keeps the id of the last one in $window;
# fails as soon as process PID ends (with its status, if a child of ours).
wait_for_window() {
  local pid=$1 class=$2 tick ticks=$((${3:-30} * 5)) candidate status
  for ((tick = 0; ; tick++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" 2>/dev/null || status=$?
      echo "FAIL: the program ended (status $status) before its window appeared" >&2
      return 1
    fi
    window=
    for candidate in $(xdotool search --onlyvisible --class "$class" 2>/dev/null); do
      window=$candidate
    done
    [ -z "$window" ] || return 0
    if [ "$tick" -ge "$ticks" ]; then
      echo "FAIL: no window within ${3:-30} seconds" >&2
      return 1
    fi
    sleep 0.2
  done
}

# start_xvfb DIR: an X server of its own, ended at exit, with DISPLAY pointed
# at it and the desktop's settings unset. Xvfb picks a free number and writes
# it to fd 5 (kept in DIR/display); -noreset keeps it from resetting, and
# refusing the next client, each time the last program leaves.
start_xvfb() {
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$1/display" 2>/dev/null &
  kill_at_exit $!
  local tick
  for ((tick = 0; tick < 200; tick++)); do
    [ -s "$1/display" ] && break
    sleep 0.05
  done
  [ -s "$1/display" ] || die "Xvfb gave no display number within 10 s"
  wait_for_socket "/tmp/.X11-unix/X$(head -n1 "$1/display")"
  export DISPLAY=":$(head -n1 "$1/display")"
  unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION
}
