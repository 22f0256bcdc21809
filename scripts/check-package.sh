#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what `make package` built as Debian does: lintian on every package,
# hardening-check on the program, and an install into a clean system of the
# release this machine runs, once with and once without the recommended
# packages, each showing its window.
# Usage: scripts/check-package.sh [OUT_DIR]   (default: build/package)
# Run as root (debootstrap, chroot), as CI does; needs the packages of
# `scripts/install-deps.sh package-check`.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/debian-chroot.sh"
out=$(realpath "${1:-$here/../build/package}")

if [ -z "${VELMIRA_CHECK_DISPLAY:-}" ]; then
  # The windows, the installed ones and the reference, show on one private X server.
  exec env VELMIRA_CHECK_DISPLAY=1 xvfb-run --auto-servernum \
    --server-args='-screen 0 1024x768x24' "$0" "$@"
fi

changes=("$out"/*.changes)
[ ${#changes[@]} -eq 1 ] && [ -f "${changes[0]}" ] || die 2 "expected one .changes in $out; run make package"
source=$(sed -n 's/^Source: //p' "${changes[0]}")
debs=("$out/${source}"_*.deb)
[ -f "${debs[0]}" ] || die 2 "no ${source}_*.deb in $out"
deb=${debs[0]}

"$here/lint-package.sh" "$out"

temp_dir work
dpkg-deb --extract "$deb" "$work/tree"

log "hardening-check /usr/bin/velmira"
# PIE, stack protector, full RELRO and immediate binding must all be there.
# The fortify test is left out: the program's only fortifiable calls are
# memcpy with sizes unknown at compile time, which stay plain memcpy under
# _FORTIFY_SOURCE, so the test would report "only unprotected functions" for
# a program built with it. Control-flow protection is no default of Debian 12.
hardening-check --nofortify --nocfprotection "$work/tree/usr/bin/velmira"

# The reference picture: the same program, run here, where the fonts the
# package depends on are installed.
log "The reference window, from the package's program run on this machine"
id=$(basename "$(ls "$work/tree/usr/share/applications/"*.desktop)" .desktop)
homepage=$(sed -n 's,.*<url type="homepage">\(.*\)</url>.*,\1,p' \
  "$work/tree/usr/share/metainfo/$id.metainfo.xml" |
  sed 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'"'"'/g; s/&amp;/\&/g')
env -u QT_QPA_PLATFORM "$work/tree/usr/bin/velmira" &
app_pid=$!
kill_at_exit "$app_pid"
"$here/window-check.sh" "$app_pid" "${homepage:+$homepage  }Геометрия - прав, кръгов цилиндър" \
  /dev/null "$work/reference.png" --no-compare
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

for recommends in --install-recommends --no-install-recommends; do
  log "A clean $(running_release), $recommends"
  "$here/check-package-chroot.sh" "$recommends" "$deb" "$work/reference.png"
done
echo "The package passed lintian and hardening-check, and installs, shows its" \
  "window and purges cleanly with and without its recommended packages."
