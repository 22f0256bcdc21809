#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package into this system, checks what it installed,
# starts the installed program under Xvfb until its window shows, removes the
# package again and checks that nothing of it is left.
# Run it as root on a machine kept for tests, as CI does.
# Usage: scripts/check-package.sh [DEB]    (default: the .deb in build-package/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
caption='Геометрия - прав, кръгов цилиндър'

# Run by xvfb-run below: start the program as the desktop entry says, and wait
# for its window.
if [ "${1:-}" = --wait-for-window ]; then
  read -r -a command <<<"$2"
  env -u QT_QPA_PLATFORM "${command[@]}" &
  pid=$!
  for ((tick = 0; tick < 150; tick++)); do
    # Found by class, then its title compared as the desktop shows it
    # (_NET_WM_NAME): with no locale set, as on CI, Qt writes the older
    # WM_NAME as Latin-1 and xdotool's --name cannot match it.
    shown=no
    for window in $(xdotool search --onlyvisible --class velmira 2>/dev/null); do
      [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$caption" ] && shown=yes
    done
    if [ "$shown" = yes ]; then
      kill "$pid"
      wait "$pid" || true
      echo "The window \"$caption\" appeared."
      exit 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" || status=$?
      echo "FAIL: $2 ended with status $status before its window appeared" >&2
      exit 1
    fi
    sleep 0.2
  done
  kill "$pid"
  echo "FAIL: no window \"$caption\" within 30 seconds of starting $2" >&2
  exit 1
fi

deb=${1:-}
if [ -z "$deb" ]; then
  debs=("$here"/../build-package/velmira_*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "$0: expected one .deb in build-package/; run make package, or name the .deb" >&2
    exit 2
  fi
  deb=${debs[0]}
fi
deb=$(realpath "$deb")
package=$(dpkg-deb --field "$deb" Package)

if [ "$(id -u)" -ne 0 ]; then
  echo "$0: run as root; this installs and removes $package" >&2
  exit 2
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
  echo "$0: $package is installed already; remove it first so this check cannot" \
    "remove yours" >&2
  exit 2
fi

export DEBIAN_FRONTEND=noninteractive
work=$(mktemp -d)
purged=no
cleanup() {
  [ "$purged" = yes ] || apt-get purge -y -q "$package" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "== Installing $deb"
apt-get install -y -q "$deb"
dpkg-query -W -f='Depends: ${Depends}\n' "$package"
dpkg -L "$package" | grep -v '^/\.$' >"$work/files"
desktop=$(grep '^/usr/share/applications/[^/]*\.desktop$' "$work/files") || {
  echo "FAIL: $package installs no desktop entry" >&2
  exit 1
}
id=$(basename "$desktop" .desktop)
"$here/check-install.sh" / "$id"

echo "== Starting the installed program under Xvfb"
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Exec=//p}' "$desktop")
xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' \
  "$here/check-package.sh" --wait-for-window "$exec_line"

echo "== Removing $package"
apt-get purge -y -q "$package"
purged=yes
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed'; then
  echo "FAIL: $package is still known to dpkg after purge" >&2
  exit 1
fi
# Every file must be gone; a directory may stay only if another package owns it.
left=0
while read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    dpkg-query -S "$path" >/dev/null 2>&1 && continue
  elif [ ! -e "$path" ] && [ ! -L "$path" ]; then
    continue
  fi
  echo "FAIL: left behind: $path" >&2
  left=$((left + 1))
done <"$work/files"
[ "$left" -eq 0 ] || exit 1
echo "The package installed $(wc -l <"$work/files") paths and left none of them behind."
