# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an include points up or across the layers, when a room inside
# a layer includes the rest of its layer, when a layer below the window
# includes Qt, or when a source file sits directly in ui/.
# Usage: cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
#
# Each layer may include its own headers and those of the layers below it:
#   app/ -> ui/window/ -> ui/form/ -> calc/
# velmira/ is the generated publisher header, window_icon_pixels.inc the
# generated icon; both belong to the layer that builds them.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake")
endif()

set(layers calc ui/form ui/window app)
set(allowed_calc calc/)
set(allowed_ui/form calc/ ui/form/)
set(allowed_ui/window calc/ ui/form/ ui/window/ velmira/)
set(allowed_app calc/ ui/form/ ui/window/ app/ window_icon_pixels.inc)
# Standard C++ only below the window.
set(no_qt calc ui/form)
# A room that stands below the rest of its layer includes only itself and
# the layers below: the accessible interfaces serve the window's widgets and
# know none of them.
set(rooms ui/window/a11y)
set(allowed_ui/window/a11y calc/ ui/form/ ui/window/a11y/)

set(faults "")
file(GLOB stray LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/ui/*.cpp" "${SOURCE_DIR}/ui/*.h")
foreach(file IN LISTS stray)
  string(APPEND faults "\n  ${file}: ui/ holds only its layers, ui/form/ and ui/window/")
endforeach()

foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.h")
  foreach(source IN LISTS sources)
    set(place ${layer})
    foreach(room IN LISTS rooms)
      string(FIND "${source}" "${room}/" at)
      if(at EQUAL 0)
        set(place ${room})
      endif()
    endforeach()
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header "${CMAKE_MATCH_1}")
        set(fine FALSE)
        foreach(prefix IN LISTS allowed_${place})
          string(FIND "${header}" "${prefix}" at)
          if(at EQUAL 0)
            set(fine TRUE)
          endif()
        endforeach()
        if(NOT fine)
          string(REPLACE ";" ", " list "${allowed_${place}}")
          string(APPEND faults "\n  ${source}: \"${header}\": ${place}/ may not include it, only ${list}")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[^>]*)>" AND layer IN_LIST no_qt)
        string(APPEND faults "\n  ${source}: <${CMAKE_MATCH_1}>: ${layer}/ may not include Qt")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layers:${faults}")
endif()
message(STATUS "Every include follows the layers")
