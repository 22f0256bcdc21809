#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed Велмира: the program, its desktop entry, metainfo and
# icons are where a Linux desktop looks for them and name each other right.
# Usage: check-install.sh [--install BUILD_DIR] ROOT APP_ID
#   ROOT is where /usr lies: / for the installed package, or a scratch
#   directory that --install first fills with `cmake --install BUILD_DIR`.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

build_dir=
if [ "${1:-}" = --install ]; then
  build_dir=$2
  shift 2
fi
[ $# -eq 2 ] || die 2 "usage: $0 [--install BUILD_DIR] ROOT APP_ID"
root=${1%/}
id=$2
usr=$root/usr

if [ -n "$build_dir" ]; then
  rm -rf "$root"
  cmake --install "$build_dir" --prefix "$usr" >/dev/null
fi

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The value of KEY in the [Desktop Entry] group.
desktop_value() {
  sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$desktop"
}

# Width and height of a PNG, from its IHDR chunk.
png_size() {
  local bytes
  read -r -a bytes <<<"$(od -An -tu1 -N24 -w24 "$1")"
  [ "${#bytes[@]}" -eq 24 ] && [ "${bytes[1]}${bytes[2]}${bytes[3]}" = 807871 ] || return 1
  echo "$(( (bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19] ))x$((
    (bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23] ))"
}

if [ ! -f "$usr/bin/velmira" ] || [ ! -x "$usr/bin/velmira" ]; then
  fail "no executable $usr/bin/velmira"
fi

# The modules loaded on first use: without them a package would quietly lose
# the exact answers and printing.
for module in velmira_exact.so velmira_print.so; do
  present=
  for path in "$usr"/lib/*/velmira/"$module" "$usr"/lib/velmira/"$module"; do
    [ -f "$path" ] && present=$path
  done
  [ -n "$present" ] || fail "no module $module under $usr/lib"
done

desktop=$usr/share/applications/$id.desktop
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  exec_line=$(desktop_value Exec)
  [ "${exec_line%% *}" = velmira ] || fail "Exec=$exec_line does not start the velmira program"
  [ "$(desktop_value Icon)" = "$id" ] || fail "Icon=$(desktop_value Icon), expected $id"
else
  fail "no desktop entry $desktop"
fi

metainfo=$usr/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
  grep -q "<id>$id</id>" "$metainfo" || fail "$metainfo does not carry the id $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$metainfo does not launch $id.desktop"
  grep -q '<binary>velmira</binary>' "$metainfo" || fail "$metainfo does not provide velmira"
  # A tree of its own is validated as a whole, which also finds the desktop
  # entry that the metainfo launches; the live system only our file.
  if [ "$root" = "" ]; then
    "$here/validate-metainfo.sh" validate "$metainfo" || fail "appstreamcli rejects $metainfo"
  else
    "$here/validate-metainfo.sh" validate-tree "$root" || fail "appstreamcli rejects $root"
  fi
else
  fail "no metainfo $metainfo"
fi

for size in 16 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ -f "$icon" ]; then
    actual=$(png_size "$icon") || actual="not a PNG"
    [ "$actual" = "${size}x${size}" ] || fail "$icon is $actual, expected ${size}x${size}"
  else
    fail "no icon $icon"
  fi
done
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$id.svg" 2>/dev/null ||
  fail "no scalable icon $usr/share/icons/hicolor/scalable/apps/$id.svg"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the installation under ${root:-/} failed" >&2
  exit 1
fi
echo "The installation under ${root:-/} is complete."
