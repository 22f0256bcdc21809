# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's cross compiler for VELMIRA_CROSS_TRIPLET, with the target's
# programs run under qemu-user against the cross libraries in /usr/<triplet>.
# Included by the per-target files beside this one, which set the triplet,
# CMAKE_SYSTEM_PROCESSOR and VELMIRA_CROSS_QEMU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${VELMIRA_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${VELMIRA_CROSS_TRIPLET}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMIRA_CROSS_QEMU} -L /usr/${VELMIRA_CROSS_TRIPLET})

# Libraries and headers of the target only; GoogleTest is built for it into a
# prefix of its own, given in CMAKE_PREFIX_PATH.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${VELMIRA_CROSS_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
