# SPDX-License-Identifier: GPL-3.0-or-later
# Debian armhf: 32-bit Arm with hardware floating point.
set(VELMIRA_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(VELMIRA_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
