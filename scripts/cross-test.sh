#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds calc/, the form logic and their tests (the bit-exact table among
# them) with Debian's cross compiler for one target and runs them under
# qemu-user, once per optimisation level: the presets cross-TRIPLET-LEVEL,
# in build/cross-TRIPLET-LEVEL; GoogleTest and the locales built for the
# target are in build/cross-deps/TRIPLET, where the presets look for them.
# Without Qt the build leaves GMP out too (VELMIRA_WITH_GMP follows
# VELMIRA_WITH_QT): the exact answers' tests skip.
# Usage: scripts/cross-test.sh TRIPLET [JOBS] [LEVELS...]   (levels -O0, -O2)
#   e.g. scripts/cross-test.sh s390x-linux-gnu 6 -O0 -O2
. "$(dirname "$0")/lib.sh"
cd "$(dirname "$0")/.."

[ $# -ge 1 ] || die 2 "usage: $0 TRIPLET [JOBS] [LEVELS...]"
triplet=$1
jobs=${2:-$(nproc)}
shift $(($# < 2 ? $# : 2))
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(-O0 -O2)

toolchain=$PWD/cmake/toolchains/$triplet.cmake
[ -f "$toolchain" ] || die 2 "no toolchain file $toolchain"
presets=$(cmake --list-presets)
for level in "${levels[@]}"; do
  grep -q "\"cross-$triplet$level\"" <<<"$presets" || die 2 "no preset cross-$triplet$level"
done
base=$PWD/build/cross-deps/$triplet
mkdir -p "$base"

# GoogleTest from the source libgtest-dev installs, built once for the target
# and again only when that source or the cross compiler changes (CI keeps
# build/cross-deps from run to run).
gtest=$base/googletest
built_from="$(dpkg-query -W -f='googletest ${Version}' googletest) $("$triplet-g++" -dumpfullversion)"
if [ "$(cat "$gtest/.built" 2>/dev/null)" != "$built_from" ]; then
  rm -rf "$gtest" "$base/googletest-build"
  cmake -S /usr/src/googletest -B "$base/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
  cmake --build "$base/googletest-build" -j "$jobs" >/dev/null
  cmake --install "$base/googletest-build" >/dev/null
  echo "$built_from" >"$gtest/.built"
fi

# glibc's compiled locales are in the byte order of the machine that compiled
# them: the host's (little-endian) ones do not load on s390x. The host's
# localedef is the same glibc release as the cross libc, so it compiles the
# locales the tests name in the target's byte order, and LOCPATH points the
# target's glibc at them alone.
locales=$base/locales
# Names such as de_CH.UTF-8 in the tests; the ones glibc has no source for
# (xx_YY) stay missing, as the tests want.
wanted=$(grep -rhoE '\b[a-z]{2,3}_[A-Z]{2}\.[A-Za-z0-9-]+' tests/calc tests/form tests/soak | sort -u |
  while read -r name; do
    language=${name%%.*} charset=${name#*.}
    [ -f "/usr/share/i18n/locales/$language" ] && [ -f "/usr/share/i18n/charmaps/$charset.gz" ] &&
      echo "$language $charset $name"
  done || true)
# Compiled again for another list or another glibc, whose format may differ.
built_from="$(dpkg-query -W -f='locales ${Version}' locales)
$wanted"
if [ "$(cat "$locales/.built" 2>/dev/null)" != "$built_from" ]; then
  if "$triplet-g++" -dM -E -x c++ /dev/null | grep -q '__BYTE_ORDER__ __ORDER_BIG_ENDIAN__'; then
    order=--big-endian
  else
    order=--little-endian
  fi
  rm -rf "$locales" && mkdir -p "$locales"
  echo "$wanted" | ORDER=$order LOCALES=$locales xargs -r -P "$jobs" -L 1 \
    sh -c 'localedef "$ORDER" -i "$1" -f "$2" "$LOCALES/$3"' sh
  echo "$built_from" >"$locales/.built"
fi

# The presets point LOCPATH at the locales and leave out the death
# tests: they fork and abort, which qemu-i386 turns into a child that spins
# forever; they check the assertions, not the bits, and run natively.
for level in "${levels[@]}"; do
  preset=cross-$triplet$level
  log "$triplet $level"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
