#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds calc/, the form logic and their tests (the bit-exact table among
# them) with Debian's cross compiler for one target and runs them under
# qemu-user, once per optimisation level.
# Usage: scripts/cross-test.sh TRIPLET [BUILD_ROOT] [JOBS] [LEVELS...]
#   e.g. scripts/cross-test.sh s390x-linux-gnu build-cross 6 -O0 -O2
set -euo pipefail
cd "$(dirname "$0")/.."

triplet=${1:?usage: $0 TRIPLET [BUILD_ROOT] [JOBS] [LEVELS...]}
root=${2:-build-cross}
jobs=${3:-$(nproc)}
shift $(($# < 3 ? $# : 3))
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(-O0 -O2)

toolchain=$PWD/cmake/toolchains/$triplet.cmake
[ -f "$toolchain" ] || { echo "no toolchain file $toolchain" >&2; exit 2; }
mkdir -p "$root/$triplet"
base=$(cd "$root/$triplet" && pwd)

# GoogleTest from the source libgtest-dev installs, built once for the target.
gtest=$base/googletest
if [ ! -f "$gtest/.built" ]; then
  cmake -S /usr/src/googletest -B "$base/googletest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
  cmake --build "$base/googletest-build" -j "$jobs" >/dev/null
  cmake --install "$base/googletest-build" >/dev/null
  touch "$gtest/.built"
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
if [ "$(cat "$locales/.built" 2>/dev/null)" != "$wanted" ]; then
  if "$triplet-g++" -dM -E -x c++ /dev/null | grep -q '__BYTE_ORDER__ __ORDER_BIG_ENDIAN__'; then
    order=--big-endian
  else
    order=--little-endian
  fi
  rm -rf "$locales" && mkdir -p "$locales"
  echo "$wanted" | ORDER=$order LOCALES=$locales xargs -r -P "$jobs" -L 1 \
    sh -c 'localedef "$ORDER" -i "$1" -f "$2" "$LOCALES/$3"' sh
  echo "$wanted" > "$locales/.built"
fi

for level in "${levels[@]}"; do
  build=$base$level
  echo "== $triplet $level"
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$gtest" \
    -DVELMIRA_WITH_QT=OFF -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$level" -DVELMIRA_WERROR=ON >/dev/null
  cmake --build "$build" -j "$jobs"
  # Death tests fork and abort, which qemu-i386 turns into a child that spins
  # forever; they check the assertions, not the bits, and run natively.
  LOCPATH=$locales ctest --test-dir "$build" --output-on-failure -j "$jobs" -E 'DeathTest'

done
