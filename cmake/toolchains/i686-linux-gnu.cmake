# SPDX-License-Identifier: GPL-3.0-or-later
# Debian i386: 32-bit x86.
set(VELMIRA_CROSS_TRIPLET i686-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VELMIRA_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
