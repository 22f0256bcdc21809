# SPDX-License-Identifier: GPL-3.0-or-later
# Debian arm64: 64-bit Arm (Raspberry Pi 3 and later).
set(VELMIRA_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VELMIRA_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
