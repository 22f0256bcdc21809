# SPDX-License-Identifier: GPL-3.0-or-later
# Debian s390x: IBM Z, big-endian.
set(VELMIRA_CROSS_TRIPLET s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(VELMIRA_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
