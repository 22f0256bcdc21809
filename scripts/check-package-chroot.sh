#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package into a clean Debian (a debootstrap minbase chroot) of
# the release this machine runs, or of RELEASE, with apt-get, so that a
# missing Depends shows; starts the installed program on the X display of the
# caller, checks its caption and compares its window with REFERENCE_PNG;
# purges it and checks that no file of it is left.
# Usage: check-package-chroot.sh [--release RELEASE] [--install-recommends|--no-install-recommends]
#          DEB REFERENCE_PNG
# Run as root, on a display (check-package.sh runs it under Xvfb). The
# minimal system's packages are cached as scripts/debian-chroot.sh says.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/debian-chroot.sh"

recommends=(--install-recommends)
release=
while [ $# -gt 0 ]; do
  case $1 in
    --release) release=$2; shift 2 ;;
    --install-recommends) shift ;;
    --no-install-recommends) recommends=(--no-install-recommends); shift ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || die 2 "usage: $0 [--release RELEASE] [--[no-]install-recommends] DEB REFERENCE_PNG"
deb=$(realpath "$1")
reference=$(realpath "$2")
package=$(dpkg-deb --field "$deb" Package)
[ "$(id -u)" -eq 0 ] || die 2 "run as root (debootstrap, chroot)"
[ -n "${DISPLAY:-}" ] || die 2 "no DISPLAY to show the window on"
[ -n "$release" ] || release=$(running_release)

seconds() { date +%s%N; }
took() {
  local tenths=$((($(seconds) - $2) / 100000000))
  echo "$1: $((tenths / 10)).$((tenths % 10)) s"
}

start=$(seconds)
chroot_fresh root "$release"
took "a clean $release" "$start"

in_root() { in_chroot "$root" "$@"; }

log "apt-get install ${recommends[*]} ./$(basename "$deb") into a clean $release"
start=$(seconds)
in_root apt-get update -q >/dev/null 2>&1 || in_root apt-get update
cp "$deb" "$root/tmp/"
in_root apt-get install -y -q "${recommends[@]}" "./tmp/$(basename "$deb")" \
  >"$root/tmp/install.log" 2>&1 ||
  { cat "$root/tmp/install.log"; exit 1; }
took "installing with its dependencies" "$start"
in_root dpkg-query -W -f='${binary:Package} ${Version}\n' | wc -l | sed 's/$/ packages installed/'
state=$(in_root dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null || true)
echo "  qt6-wayland (recommended): ${state:-not installed}"
in_root dpkg -L "$package" | grep -v '^/\.$' >"$root/tmp/files"

# The files, checked from outside, so the checkers need not be installed.
id=$(sed -n 's,^/usr/share/applications/\(.*\)\.desktop$,\1,p' "$root/tmp/files")
[ -n "$id" ] || { echo "FAIL: $package installs no desktop entry" >&2; exit 1; }
"$here/check-install.sh" "$root" "$id"

# The caption is the metainfo's home page, two blanks and the title, or the
# title alone where the metainfo names none.
homepage=$(sed -n 's,.*<url type="homepage">\(.*\)</url>.*,\1,p' \
  "$root/usr/share/metainfo/$id.metainfo.xml" |
  sed 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g; s/&amp;/\&/g')
caption="${homepage:+$homepage  }Геометрия - прав, кръгов цилиндър"

log "Starting the installed program as its desktop entry says"
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/{s/^Exec=//p}' \
  "$root/usr/share/applications/$id.desktop")
if [ -n "${XAUTHORITY:-}" ]; then
  cp "$XAUTHORITY" "$root/tmp/xauthority"
fi
# The display is reached through its abstract socket, which a chroot shares.
read -r -a command <<<"$exec_line"
chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 \
  DISPLAY="$DISPLAY" XAUTHORITY=/tmp/xauthority "${command[@]}" &
app_pid=$!
kill_at_exit "$app_pid"
"$here/window-check.sh" "$app_pid" "$caption" "$reference" "$(dirname "$deb")/shot-$release-${recommends[0]#--}.png"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

log "apt-get purge $package"
start=$(seconds)
in_root apt-get purge -y -q "$package" >"$root/tmp/purge.log" ||
  { cat "$root/tmp/purge.log"; exit 1; }
took "purging it" "$start"
if in_root dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q installed; then
  echo "FAIL: dpkg still knows $package after the purge" >&2
  exit 1
fi
# Every file must be gone; a directory may stay only while another package
# owns it.
left=0
while read -r path; do
  if [ -d "$root$path" ] && [ ! -L "$root$path" ]; then
    in_root dpkg-query -S "$path" >/dev/null 2>&1 && continue
  elif [ ! -e "$root$path" ] && [ ! -L "$root$path" ]; then
    continue
  fi
  echo "FAIL: left behind: $path" >&2
  left=$((left + 1))
done <"$root/tmp/files"
[ "$left" -eq 0 ] || exit 1
echo "The package installed $(wc -l <"$root/tmp/files") paths; the purge left none of them behind."
