#!/usr/bin/env bash
# Installs whichever Debian packages a task needs and the machine lacks.
# Usage: scripts/install-deps.sh run|test|bench
set -euo pipefail

run=(make cmake g++ qt6-base-dev qt6-qpa-plugins fonts-liberation2)
test=("${run[@]}" libgtest-dev locales-all
      xvfb xauth xdotool python3-pyatspi at-spi2-core dbus dbus-x11 imagemagick)
bench=("${run[@]}" libbenchmark-dev)

case "${1:-}" in
  run) wanted=("${run[@]}") ;;
  test) wanted=("${test[@]}") ;;
  bench) wanted=("${bench[@]}") ;;
  *) echo "usage: $0 run|test|bench" >&2; exit 2 ;;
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
