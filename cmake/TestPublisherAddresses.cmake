# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the metainfo and the manual page once without addresses and once with
# them, whatever this build sets, and checks what each names: nothing at all
# without, and with them the addresses, XML-escaped, and the screenshot under
# the home page; appstreamcli must accept both.
# Usage: cmake -DAPPSTREAMCLI=<appstreamcli> -DVALIDATE=<scripts/validate-metainfo.sh>
#   -DDATA=<data dir> -DWORK=<scratch dir>
#   -P TestPublisherAddresses.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/PublisherAddresses.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/MetainfoDeveloper.cmake")
set(VELMIRA_APP_ID "org.example.velmira")
velmira_metainfo_developer(VELMIRA_METAINFO_DEVELOPER "${APPSTREAMCLI}")
set(PROJECT_VERSION "1.0.0")
set(VELMIRA_RELEASE_DATE "2026-12-18")
file(REMOVE_RECURSE "${WORK}")

function(check case)
  velmira_address_texts()
  configure_file("${DATA}/velmira.metainfo.xml.in" "${WORK}/${case}/metainfo.xml" @ONLY)
  configure_file("${DATA}/velmira.1.in" "${WORK}/${case}/velmira.1" @ONLY)
  execute_process(COMMAND "${VALIDATE}" validate "${WORK}/${case}/metainfo.xml" --pedantic
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${case}: appstreamcli rejects the metainfo")
  endif()
  file(READ "${WORK}/${case}/metainfo.xml" metainfo)
  file(READ "${WORK}/${case}/velmira.1" man)
  set(metainfo "${metainfo}" PARENT_SCOPE)
  set(man "${man}" PARENT_SCOPE)
  if(metainfo MATCHES "\n[ \t]*\n" OR man MATCHES "\n[ \t]*\n")
    message(SEND_ERROR "${case}: an empty line in the metainfo or the manual page")
  endif()
endfunction()

# A fragment in each file that must (or must not) be there.
function(expect case file text wanted)
  string(FIND "${${file}}" "${text}" at)
  if(wanted AND at EQUAL -1)
    message(SEND_ERROR "${case}: the ${file} lacks ${text}")
  elseif(NOT wanted AND NOT at EQUAL -1)
    message(SEND_ERROR "${case}: the ${file} holds ${text}")
  endif()
endfunction()

set(VELMIRA_HOMEPAGE_URL "")
set(VELMIRA_BUGTRACKER_URL "")
check(none)
foreach(text "<url" "<screenshots>" "http")
  expect(none metainfo "${text}" NO)
endforeach()
foreach(text ".UR" ".SH BUGS" ".SH SEE ALSO" "http")
  expect(none man "${text}" NO)
endforeach()

set(VELMIRA_HOMEPAGE_URL "https://velmira.bg/")
set(VELMIRA_BUGTRACKER_URL "https://velmira.bg/issues?state=open&lang=bg")
check(both)
expect(both metainfo "\n  <url type=\"homepage\">https://velmira.bg/</url>\n" YES)
expect(both metainfo
  "\n  <url type=\"bugtracker\">https://velmira.bg/issues?state=open&amp;lang=bg</url>\n" YES)
expect(both metainfo "<image>https://velmira.bg/screenshots/main-window.png</image>" YES)
expect(both man "\n.SH BUGS\nReport faults at\n.UR https://velmira.bg/issues?state=open&lang=bg\n.UE .\n" YES)
expect(both man "\n.SH SEE ALSO\n.UR https://velmira.bg/\n.UE\n" YES)

# A tracker without a home page: no screenshot, nothing to see also.
set(VELMIRA_HOMEPAGE_URL "")
check(tracker)
expect(tracker metainfo "<url type=\"bugtracker\">" YES)
foreach(text "<url type=\"homepage\">" "<screenshots>")
  expect(tracker metainfo "${text}" NO)
endforeach()
expect(tracker man ".SH SEE ALSO" NO)
