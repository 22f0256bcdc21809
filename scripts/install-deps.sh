#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whichever Debian packages a task needs and the machine lacks.
# Usage: scripts/install-deps.sh run|test|bench|package|measure|fuzz|bitexact|valgrind
set -euo pipefail

run=(make cmake g++ qt6-base-dev libxcb1-dev qt6-qpa-plugins fonts-liberation2 libqt6svg6)
# qt6-gtk-platformtheme, which Debian's Qt recommends, lets the start-up test
# check that the program loads no GTK theme as on GNOME.
test=("${run[@]}" libgtest-dev locales-all
      xvfb xauth xdotool python3-pyatspi at-spi2-core dbus dbus-x11 imagemagick
      desktop-file-utils appstream qt6-gtk-platformtheme)
# The benchmarks, and scripts/measure-startup.sh, which `make bench` runs: the
# probe is built with gcc against Xlib; the programs start under a session bus
# with the accessibility bus a desktop has, and as on GNOME, with Qt's GTK
# theme plugin that libqt6gui6 recommends.
bench=("${run[@]}" libbenchmark-dev gcc libx11-dev libxdamage-dev xvfb dbus at-spi2-core
       qt6-gtk-platformtheme)
# Building the .deb (dpkg-shlibdeps, and file to find what it must read) and
# checking it installed.
package=("${run[@]}" dpkg-dev file desktop-file-utils appstream xvfb xauth xdotool)
measure=("${bench[@]}")
fuzz=("${run[@]}" clang libclang-rt-14-dev)
bitexact=("${test[@]}" clang)
valgrind=("${test[@]}" valgrind)

case "${1:-}" in
  run) wanted=("${run[@]}") ;;
  test) wanted=("${test[@]}") ;;
  bench) wanted=("${bench[@]}") ;;
  package) wanted=("${package[@]}") ;;
  measure) wanted=("${measure[@]}") ;;
  fuzz) wanted=("${fuzz[@]}") ;;
  bitexact) wanted=("${bitexact[@]}") ;;
  valgrind) wanted=("${valgrind[@]}") ;;
  *) echo "usage: $0 run|test|bench|package|measure|fuzz|bitexact|valgrind" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
