#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs whichever Debian packages a task needs and the machine lacks, on
# Debian 12, 13 and unstable alike. A name may offer choices: "a|b" is the
# first of them the archive has (by apt-cache show), "a?" is a only where the
# archive has it.
# Usage: scripts/install-deps.sh run|test|bench|package|package-check|lint|chroot|measure|fuzz|bitexact|valgrind|cross
. "$(dirname "$0")/lib.sh"

# qt6-wayland: a Wayland desktop runs the window natively, not through XWayland.
# qt6-l10n-tools: lrelease compiles the window's Bulgarian texts of Qt's own;
# qt6-tools-dev: Qt's CMake function that runs it (qt_add_lrelease).
# libxcb1-dev: the window reads the desktop's XSETTINGS over Qt's X connection.
# libgmp-dev: GMP's big rationals, for the solutions' exact answers with π.
run=(make cmake g++ qt6-base-dev qt6-l10n-tools qt6-tools-dev libxcb1-dev libgmp-dev qt6-qpa-plugins
     fonts-liberation2 qt6-wayland)
# The end-to-end scenarios run under Xvfb, bare and with openbox, and under
# headless Weston with Qt's Wayland platform (xclip reads what the window
# copied); the widget tests also lay the window out with DejaVu and URW fonts
# alone; qt6-gtk-platformtheme, which Debian's Qt recommends, lets the
# start-up test check that the program loads no GTK theme as on GNOME; the
# start-up probe, built against Xlib, counts how often the window is drawn;
# the Orca scenarios listen to the screen reader through a speech-dispatcher
# of their own; the start-up test of mute buses sets the X root window's
# AT_SPI_BUS with xprop and finds the accessibility bus's daemon with pgrep.
# qt6-base-private-dev: the widget tests switch on Qt's accessibility to
# record the events a screen reader would get.
# The formatting check wants the clang-format it pins, which
# newer releases no longer have; there it says that it skips.
test=("${run[@]}" libgtest-dev locales-all libx11-dev libxdamage-dev
      xvfb xauth xdotool xclip python3-pyatspi at-spi2-core dbus dbus-x11 imagemagick
      openbox weston python3 orca speech-dispatcher x11-utils procps
      desktop-file-utils appstream clang-format-14?
      fonts-dejavu-core fonts-urw-base35 qt6-gtk-platformtheme qt6-base-private-dev)
# The benchmarks, and scripts/measure-startup.sh, which `make bench` runs: the
# probe is built with gcc against Xlib; the programs start under a session bus
# with the accessibility bus a desktop has, and as on GNOME, with Qt's GTK
# theme plugin that libqt6gui6 recommends.
bench=("${run[@]}" libbenchmark-dev gcc libx11-dev libxdamage-dev xvfb dbus at-spi2-core
       qt6-gtk-platformtheme)
# Building the Debian packages (what debian/control's Build-Depends names, and
# dpkg-buildpackage's own, and git, which lists the files of the upstream
# tarball), and checking them: lintian, hardening-check, a
# clean Debian 12 made by debootstrap, and the window seen from here.
package=(make cmake g++ qt6-base-dev qt6-l10n-tools qt6-tools-dev libxcb1-dev libgmp-dev dpkg-dev debhelper
         fakeroot xz-utils git appstream)
package_check=("${run[@]}" "${package[@]}" lintian devscripts debootstrap
               xvfb xauth xdotool imagemagick desktop-file-utils)
lint=(lintian)
# scripts/check-release.sh: a fresh system of another release to test in.
chroot=(debootstrap git)
measure=("${bench[@]}")
# libclang-rt-dev: the sanitizer and libFuzzer runtimes of the default clang.
fuzz=("${run[@]}" clang libclang-rt-dev)
bitexact=("${test[@]}" clang)
valgrind=("${test[@]}" valgrind)
# make cross-bitexact: Debian's cross compilers, qemu-user to run what they build,
# and GoogleTest's source to build it for each target (locales compiled anew
# for big-endian s390x from the locales package's sources).
cross=(make cmake g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu
       g++-powerpc64le-linux-gnu g++-s390x-linux-gnu qemu-user libgtest-dev locales
       python3)

case "${1:-}" in
  run) wanted=("${run[@]}") ;;
  test) wanted=("${test[@]}") ;;
  bench) wanted=("${bench[@]}") ;;
  package) wanted=("${package[@]}") ;;
  package-check) wanted=("${package_check[@]}") ;;
  lint) wanted=("${lint[@]}") ;;
  chroot) wanted=("${chroot[@]}") ;;
  measure) wanted=("${measure[@]}") ;;
  fuzz) wanted=("${fuzz[@]}") ;;
  bitexact) wanted=("${bitexact[@]}") ;;
  valgrind) wanted=("${valgrind[@]}") ;;
  cross) wanted=("${cross[@]}") ;;
  *) die 2 "usage: $0 run|test|bench|package|package-check|lint|chroot|measure|fuzz|bitexact|valgrind|cross" ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
offered() { [ -n "$(apt-cache show --no-all-versions "$1" 2>/dev/null)" ]; }

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
updated=no
update() {
  [ "$updated" = yes ] && return
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
  updated=yes
}

# The first choice the archive has; none if it has none.
choose() {
  local package
  for package in "$@"; do
    offered "$package" && { echo "$package"; return; }
  done
  return 0
}

missing=()
for entry in "${wanted[@]}"; do
  optional=no
  case $entry in *\?) optional=yes entry=${entry%\?} ;; esac
  IFS='|' read -r -a choices <<<"$entry"
  for package in "${choices[@]}"; do
    installed "$package" && continue 2
  done
  # A fresh system has no package lists yet; stale ones may lack a name.
  offered dpkg || update
  chosen=$(choose "${choices[@]}")
  [ -n "$chosen" ] || [ "$optional" = yes ] || { update; chosen=$(choose "${choices[@]}"); }
  if [ -n "$chosen" ]; then
    missing+=("$chosen")
  elif [ "$optional" = no ]; then
    echo "$0: the archive has none of: ${choices[*]}" >&2
    exit 1
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
update
# Another apt-get may be at work (stages of CI run side by side): wait for it.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y \
  "${missing[@]}"
