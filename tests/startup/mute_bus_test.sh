#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window appears within a second whatever the buses do: with the
# accessibility bus at a socket that takes connections and never answers,
# named by AT_SPI_BUS_ADDRESS or by the X root window's AT_SPI_BUS; with the
# accessibility bus's own dbus-daemon stopped; with a mute session bus. Then
# the program says on standard error that it starts without that bus. With
# every bus answering it says nothing. Each case in an Xvfb and a D-Bus
# session of its own (run under dbus-run-session).
# Usage: dbus-run-session -- mute_bus_test.sh path/to/velmira CASE
#   CASE: variable, root-window, stopped-daemon, session or answering
. "$(dirname "$0")/../../scripts/lib.sh"
binary=$1 case=$2
temp_dir work
start_xvfb "$work"
# Qt's accessibility bridge connects only where someone asks for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR=$work
unset AT_SPI_BUS_ADDRESS

# A socket that takes connections into its queue and never reads them.
mute_socket() {
  python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
time.sleep(3600)' "$1" &
  kill_at_exit $!
  wait_for_socket "$1"
}

# The accessibility bus as a desktop runs it, ended at exit with its
# dbus-daemon (SIGKILL, which a stopped process does not hold back).
launcher=
end_launcher() {
  local daemon
  for daemon in $(pgrep -P "$launcher" 2>/dev/null || true); do kill -KILL "$daemon" || true; done
  kill "$launcher" 2>/dev/null || true
}
start_launcher() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  at_exit end_launcher
  local tick
  for ((tick = 0; tick < 200; tick++)); do
    if [ -n "$(pgrep -P "$launcher" dbus-daemon)" ] &&
       dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
         org.a11y.Bus.GetAddress >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.05
  done
  die "the accessibility bus did not start within 10 s"
}

expect_note=yes
case $case in
  variable)
    mute_socket "$work/mute"
    export AT_SPI_BUS_ADDRESS="unix:path=$work/mute" ;;
  root-window)
    mute_socket "$work/mute"
    xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "unix:path=$work/mute" ;;
  stopped-daemon)
    start_launcher
    kill -STOP "$(pgrep -P "$launcher" dbus-daemon)" ;;
  session)
    mute_socket "$work/mute"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/mute" ;;
  answering)
    start_launcher
    expect_note=no ;;
  *) die 2 "unknown case $case" ;;
esac

started=$(date +%s%N)
"$binary" >"$work/out" 2>&1 &
pid=$!
kill_at_exit "$pid"
shown=
while :; do
  elapsed=$((($(date +%s%N) - started) / 1000000))
  if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then shown=$elapsed; break; fi
  [ "$elapsed" -lt 5000 ] || break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.02
done
if [ -z "$shown" ]; then
  echo "FAIL ($case): no window within 5 s"; cat "$work/out"; exit 1
fi
status=0
if [ "$shown" -gt 1000 ]; then
  echo "FAIL ($case): the window took $shown ms"; status=1
fi
if [ $expect_note = yes ] && ! grep -q 'does not answer' "$work/out"; then
  echo "FAIL ($case): no word on standard error that a bus does not answer"; status=1
fi
if [ $expect_note = no ] && grep -q 'does not answer' "$work/out"; then
  echo "FAIL ($case): said a bus does not answer where every bus answers"; status=1
fi
cat "$work/out"
[ $status -ne 0 ] || echo "ok ($case): the window within $shown ms"
exit $status
