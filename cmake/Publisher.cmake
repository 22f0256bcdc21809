# SPDX-License-Identifier: GPL-3.0-or-later
# Who publishes this build: the application's id and the addresses that the
# window caption, the metainfo and the package show. Each is set once here;
# the code reads the home page from a generated header, never from a -D.
# Velmira has no public address yet, so by default a build names none: an
# invented one would be shown to users as if it were real.

# Names the desktop entry, the metainfo and the icon. A publisher sets it once,
# from a domain of their own, and never changes it afterwards.
set(VELMIRA_APP_ID "org.example.velmira" CACHE STRING "Reverse-DNS id of the application")
set(VELMIRA_HOMEPAGE_URL "" CACHE STRING
  "Web address of Велмира's home page, or empty: it heads the window caption, and screenshots are looked up under it")
set(VELMIRA_BUGTRACKER_URL "" CACHE STRING
  "Web address where users report faults, or empty")

# The id goes into file names and a compile definition: reverse-DNS only.
if(NOT VELMIRA_APP_ID MATCHES "^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+$")
  message(FATAL_ERROR "VELMIRA_APP_ID \"${VELMIRA_APP_ID}\" is not a reverse-DNS id such as org.example.velmira")
endif()
# An address is http(s) or empty; empty leaves it out everywhere.
foreach(setting VELMIRA_HOMEPAGE_URL VELMIRA_BUGTRACKER_URL)
  if(NOT ${setting} STREQUAL "" AND NOT ${setting} MATCHES "^https?://[^ \t\r\n]+$")
    message(FATAL_ERROR "${setting} \"${${setting}}\" is neither empty nor an http(s) address")
  endif()
endforeach()

# Documentation domains (RFC 2606) are placeholders that must not be published,
# written forwards in an address or reversed in an application's id.
function(velmira_warn_if_placeholder what value)
  if(value MATCHES "(^|[./@])example\\.(org|com|net)([/:>]|$)|\\.example([/:>]|$)"
     OR value MATCHES "^(org|com|net)\\.example(\\.|$)")
    message(WARNING "${what} is the placeholder \"${value}\": set it to one of your own "
      "before publishing a build")
  endif()
endfunction()
velmira_warn_if_placeholder(VELMIRA_APP_ID "${VELMIRA_APP_ID}")
velmira_warn_if_placeholder(VELMIRA_HOMEPAGE_URL "${VELMIRA_HOMEPAGE_URL}")
velmira_warn_if_placeholder(VELMIRA_BUGTRACKER_URL "${VELMIRA_BUGTRACKER_URL}")
# The package's maintainer is Debian's field, not a CMake setting.
if(EXISTS "${PROJECT_SOURCE_DIR}/debian/control")
  file(STRINGS "${PROJECT_SOURCE_DIR}/debian/control" maintainer REGEX "^Maintainer:")
  string(REGEX REPLACE "^Maintainer:[ \t]*" "" maintainer "${maintainer}")
  velmira_warn_if_placeholder("Maintainer in debian/control" "${maintainer}")
endif()

# The home page as a C++ string literal, whatever characters it holds.
include("${CMAKE_CURRENT_LIST_DIR}/CppString.cmake")
velmira_cpp_string(VELMIRA_HOMEPAGE_CPP "${VELMIRA_HOMEPAGE_URL}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/publisher.h.in"
  "${PROJECT_BINARY_DIR}/generated/velmira/publisher.h" @ONLY)
add_library(velmira_publisher INTERFACE)
add_library(velmira::publisher ALIAS velmira_publisher)
target_include_directories(velmira_publisher INTERFACE "${PROJECT_BINARY_DIR}/generated")
