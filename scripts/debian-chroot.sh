# SPDX-License-Identifier: GPL-3.0-or-later
# Fresh minimal Debian systems (debootstrap --variant=minbase) to install or
# build in, for the scripts that source this file after lib.sh. Run as root.
#
# The downloaded packages of each release are kept as a tarball in
# VELMIRA_CHROOT_CACHE (default /var/cache/velmira-ci), made once and
# unpacked anew for every system; remove it to start from the archive again.

chroot_cache=${VELMIRA_CHROOT_CACHE:-/var/cache/velmira-ci}
chroot_mirror=${VELMIRA_DEBIAN_MIRROR:-http://deb.debian.org/debian}

# The Debian release this machine runs, by the codename of its archive
# (os-release says "forky" on unstable, whose archive says "sid").
running_release() {
  local codename
  codename=$(apt-get indextargets --format '$(CODENAME)' 'Identifier: Packages' 2>/dev/null |
    grep -v -- - | sort -u | head -n 1)
  [ -n "$codename" ] || codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || { echo "cannot tell which Debian release this is" >&2; return 1; }
  echo "$codename"
}

# chroot_create RELEASE DIR: a fresh system of RELEASE in DIR (made by the
# caller, empty), with its package lists, and /proc, /sys, /dev and a
# /dev/shm of its own mounted; chroot_remove DIR undoes it all.
chroot_create() {
  local release=$1 root=$2
  local tarball=$chroot_cache/$release-minbase.tgz
  mkdir -p "$chroot_cache"
  # Its root as a system's is, not as mktemp made it: apt's own user must
  # reach its directories.
  chmod 755 "$root"
  if [ ! -f "$tarball" ]; then
    echo "== debootstrap --variant=minbase $release (its packages kept in $tarball)"
    local scratch
    scratch=$(mktemp -d "$chroot_cache/debootstrap.XXXXXX")
    debootstrap --variant=minbase --make-tarball="$tarball.part" "$release" "$scratch" \
      "$chroot_mirror" >"$chroot_cache/debootstrap-$release.log" 2>&1 ||
      { tail -30 "$chroot_cache/debootstrap-$release.log"; rm -rf "$scratch"; return 1; }
    rm -rf "$scratch"
    mv "$tarball.part" "$tarball"
  fi
  debootstrap --variant=minbase --unpack-tarball="$tarball" "$release" "$root" \
    "$chroot_mirror" >"$root.log" 2>&1 || { tail -30 "$root.log"; return 1; }
  rm -f "$root.log"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # Unstable's Release file goes stale within days where a mirror lags
  # behind; a throw-away system checks nothing with its date.
  echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99velmira-chroot"
  # Nor need dpkg wait for each file to reach the disk.
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/velmira-chroot"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
}

# chroot_fresh VARIABLE RELEASE: chroot_create in a new directory under
# /var/tmp, named in VARIABLE, and chroot_remove at exit (by lib.sh's
# at_exit; not its temp_dir, for the mounts must go before the files).
chroot_roots=()
chroot_remove_all() {
  local root
  for root in "${chroot_roots[@]}"; do chroot_remove "$root"; done
}
chroot_fresh() {
  # Named so as not to hide the caller's variable from printf -v.
  local chroot_fresh_dir
  mkdir -p /var/tmp
  chroot_fresh_dir=$(mktemp -d "/var/tmp/velmira-$2.XXXXXX")
  [ ${#chroot_roots[@]} -gt 0 ] || at_exit chroot_remove_all
  chroot_roots+=("$chroot_fresh_dir")
  printf -v "$1" %s "$chroot_fresh_dir"
  chroot_create "$2" "$chroot_fresh_dir"
}

# chroot_bind DIR HOST_DIR PATH: HOST_DIR (made if missing) seen at PATH in
# the system in DIR, until chroot_remove.
chroot_bind() {
  mkdir -p "$2" "$1$3"
  mount --bind "$2" "$1$3"
}

chroot_remove() {
  local root=$1 mounted
  [ -d "$root" ] || return 0
  # Innermost first, so that each one is free when its turn comes.
  findmnt -rn -o TARGET | grep -F "$root/" | sort -r | while read -r mounted; do
    umount -l "$mounted" || true
  done
  # A bind mount left in place would have rm delete what it shows.
  if findmnt -rn -o TARGET | grep -qF "$root/"; then
    echo "$root: still mounted there, not removed" >&2
    return 1
  fi
  rm -rf --one-file-system "$root"
}

# in_chroot DIR COMMAND...: runs COMMAND as root in the system in DIR, with
# an environment as bare as a new login's, and with processes of its own, as
# on a machine of its own: Orca, for one, refuses to start while it sees
# another of the same user, and CI runs several systems side by side.
in_chroot() {
  local root=$1
  shift
  unshare --pid --fork --kill-child --mount-proc="$root/proc" \
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
