#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the release velmira beside the bare Qt window with the same
# controls (bench/bare_window), in a private Xvfb, as desktops start them:
# under a session bus, once plainly and once as on GNOME (XDG_CURRENT_DESKTOP
# set and Qt's GTK theme plugin installed, which Qt then loads). The two
# programs start in alternation, in pairs of either order, and each pair gives
# a ratio; printed are the median ratio and its interquartile range for the
# time to the settled first frame, the CPU time of the program's threads
# (until the probe ends it, a calm 300 ms after that frame), and the peak
# memory at that frame. Then the repaint after a click on "Изчисли".
# Usage: scripts/measure-startup.sh [PAIRS]     (default 30)
# The programs are those of the preset bench (build/bench); VELMIRA_MEASURE_ENVS
# names the environments, of plain, gnome and kde (default "plain gnome").
. "$(dirname "$0")/lib.sh"
cd "$(dirname "$0")/.."

# One environment's pairs, inside its own session bus (see below).
if [ "${1:-}" = --pairs ]; then
  shift
  environment=$1 pairs=$2 out=$3 probe=$4 bare=$5 velmira=$6
  case $environment in
    plain) ;;
    gnome) export XDG_CURRENT_DESKTOP=GNOME ;;
    kde) export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 ;;
  esac
  "$probe" -- "$bare" >/dev/null  # warm the file cache and the bus's services
  "$probe" -- "$velmira" >/dev/null
  : >"$out"
  # Every other pair starts velmira first, so that whatever favours the first
  # or the second start of a pair (the previous program's teardown in the X
  # server and on the bus) falls on both alike.
  for pair in $(seq "$pairs"); do
    if [ $((pair % 2)) = 1 ]; then
      read -r _ bareMs bareKib bareCpu < <("$probe" -- "$bare")
      read -r _ ownMs ownKib ownCpu < <("$probe" -- "$velmira")
    else
      read -r _ ownMs ownKib ownCpu < <("$probe" -- "$velmira")
      read -r _ bareMs bareKib bareCpu < <("$probe" -- "$bare")
    fi
    echo "$bareMs $ownMs $bareCpu $ownCpu $bareKib $ownKib" >>"$out"
  done
  exit 0
fi

pairs=${1:-30}
release=build/bench
environments=${VELMIRA_MEASURE_ENVS:-plain gnome}
temp_dir work

scripts/install-deps.sh measure
gcc -O2 -o "$work/startup_probe" bench/startup_probe.c -lX11 -lXdamage
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" --target velmira bare_window startup_bench >/dev/null

# A display of its own, and no session bus or scale of the caller's.
start_xvfb "$work"
unset QT_SCALE_FACTOR DBUS_SESSION_BUS_ADDRESS

# The median and the quartiles of one column of ratios.
quartiles() {
  sort -g | awk '{ v[NR] = $1 }
    function at(p,  r, i) { r = 1 + p * (NR - 1); i = int(r); return v[i] + (r - i) * (v[i + 1] - v[i]) }
    END { printf "%.3f  [%.3f–%.3f]", at(0.5), at(0.25), at(0.75) }'
}
# Median of one column of plain figures.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A targets=([plain]="<= 1.05|<= 1.02" [gnome]="<= 0.60|<= 0.75" [kde]="none|none")
for environment in $environments; do
  if [ "$environment" = gnome ] &&
    ! compgen -G "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so" >/dev/null; then
    echo "gnome: Qt's GTK theme plugin is missing (qt6-gtk-platformtheme); skipped" >&2
    continue
  fi
  # The bus services' own chatter goes to a log, shown only when a run fails.
  dbus-run-session -- "$0" --pairs "$environment" "$pairs" "$work/$environment" \
    "$work/startup_probe" "$release/bench/bare_window" "$release/app/velmira" \
    >"$work/$environment.log" 2>&1 || { cat "$work/$environment.log" >&2; exit 1; }
  f=$work/$environment
  IFS="|" read -r timeTarget memoryTarget <<<"${targets[$environment]}"
  echo
  echo "$environment, session bus, $(wc -l <"$f") pairs: median ratio velmira / bare window [interquartile range]"
  printf '  time to settled first frame  %s  (target %s; bare %s ms, velmira %s ms)\n' \
    "$(awk '{ print $2 / $1 }' "$f" | quartiles)" "$timeTarget" \
    "$(cut -d' ' -f1 "$f" | median)" "$(cut -d' ' -f2 "$f" | median)"
  printf '  CPU time of its threads      %s  (bare %s ms, velmira %s ms)\n' \
    "$(awk '{ print $4 / $3 }' "$f" | quartiles)" \
    "$(cut -d' ' -f3 "$f" | median)" "$(cut -d' ' -f4 "$f" | median)"
  printf '  peak memory at that frame    %s  (target %s; bare %s KiB, velmira %s KiB)\n' \
    "$(awk '{ print $6 / $5 }' "$f" | quartiles)" "$memoryTarget" \
    "$(cut -d' ' -f5 "$f" | median)" "$(cut -d' ' -f6 "$f" | median)"
done

echo
echo "Click on \"Изчисли\" to repainted results, on this X server (target <= 16 ms):"
QT_QPA_PLATFORM=xcb "$release/bench/startup_bench" --benchmark_filter=CalculateClick \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -E 'median|click'
