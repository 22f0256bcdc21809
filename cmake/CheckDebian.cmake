# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package repeats two of CMake's settings in its own fields: the
# upstream part of the newest changelog entry must be project(VERSION), and
# the Homepage field VELMIRA_HOMEPAGE_URL, absent where that is empty.
# Usage: cmake -DVERSION=<x.y.z> -DHOMEPAGE=<url or empty> -DDEBIAN=<debian dir> -P CheckDebian.cmake
file(STRINGS "${DEBIAN}/changelog" entry LIMIT_COUNT 1)
if(NOT entry MATCHES "^velmira \\(([0-9]+:)?([^)]+)-[^-)]+\\) ")
  message(FATAL_ERROR "debian/changelog: cannot read a version from \"${entry}\"")
endif()
set(upstream "${CMAKE_MATCH_2}")
if(NOT upstream STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog is at ${upstream}, project(VERSION) at ${VERSION}: "
    "add a changelog entry (dch -v ${VERSION}-1) or correct the version")
endif()

file(STRINGS "${DEBIAN}/control" homepage REGEX "^Homepage:")
list(LENGTH homepage fields)
if(fields GREATER 1)
  message(FATAL_ERROR "debian/control has ${fields} Homepage fields: keep one")
endif()
if(HOMEPAGE STREQUAL "")
  if(fields EQUAL 1)
    message(FATAL_ERROR "debian/control has ${homepage}, VELMIRA_HOMEPAGE_URL is empty: "
      "set VELMIRA_HOMEPAGE_URL to it, or drop the field")
  endif()
  return()
endif()
string(REGEX REPLACE "^Homepage:[ \t]*" "" homepage "${homepage}")
if(fields EQUAL 0)
  message(FATAL_ERROR "debian/control has no Homepage field, VELMIRA_HOMEPAGE_URL is "
    "${HOMEPAGE}: add \"Homepage: ${HOMEPAGE}\" to its source paragraph")
elseif(NOT homepage STREQUAL HOMEPAGE)
  message(FATAL_ERROR "debian/control has Homepage: ${homepage}, "
    "VELMIRA_HOMEPAGE_URL is ${HOMEPAGE}: set both to the same address")
endif()
