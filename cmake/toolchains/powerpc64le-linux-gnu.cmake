# SPDX-License-Identifier: GPL-3.0-or-later
# Debian ppc64el: little-endian 64-bit POWER.
set(VELMIRA_CROSS_TRIPLET powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(VELMIRA_CROSS_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
