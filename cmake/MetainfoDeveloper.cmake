# SPDX-License-Identifier: GPL-3.0-or-later
# Who develops Велмира, as the metainfo says it. AppStream 1.0 wants
# <developer id=…> with names inside and deprecates <developer_name>; 0.16
# (Debian 12) knows only <developer_name> and rejects <developer>. So the
# element follows the appstreamcli of this machine; without one, the newer.

# velmira_metainfo_developer(OUT APPSTREAMCLI): sets OUT to the lines, each
# starting with its line break, for the AppStream of APPSTREAMCLI (may be
# empty or NOTFOUND). The developer's id is the application's without its
# last part: org.example.velmira is developed by org.example.
function(velmira_metainfo_developer out appstreamcli)
  set(version "")
  if(appstreamcli)
    execute_process(COMMAND "${appstreamcli}" --version OUTPUT_VARIABLE said
      RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND said MATCHES "([0-9]+\\.[0-9]+(\\.[0-9]+)?)")
      set(version "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(name "The Velmira developers")
  set(name_bg "Разработчиците на Велмира")
  if(version AND version VERSION_LESS 1.0)
    set(text "\n  <developer_name>${name}</developer_name>"
      "\n  <developer_name xml:lang=\"bg\">${name_bg}</developer_name>")
  else()
    string(REGEX REPLACE "\\.[^.]*$" "" id "${VELMIRA_APP_ID}")
    set(text "\n  <developer id=\"${id}\">"
      "\n    <name>${name}</name>"
      "\n    <name xml:lang=\"bg\">${name_bg}</name>"
      "\n  </developer>")
  endif()
  string(JOIN "" text ${text})
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
