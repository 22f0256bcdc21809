# SPDX-License-Identifier: GPL-3.0-or-later
# The publisher's addresses as the metainfo and the manual page write them.
# Each names an address only where the build sets one, and the screenshot
# lives under the home page, so it goes with it.

# velmira_xml_text(OUT TEXT): TEXT with XML's five special characters
# escaped, & first.
function(velmira_xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\"" "&quot;" text "${text}")
  string(REPLACE "'" "&apos;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# velmira_address_texts(): sets VELMIRA_METAINFO_ADDRESSES and
# VELMIRA_MAN_ADDRESSES from VELMIRA_HOMEPAGE_URL and VELMIRA_BUGTRACKER_URL.
# Each line starts with its line break, so the templates put them at the end
# of a line, and no address leaves no empty line behind.
function(velmira_address_texts)
  set(metainfo "")
  set(man "")
  if(NOT VELMIRA_HOMEPAGE_URL STREQUAL "")
    velmira_xml_text(url "${VELMIRA_HOMEPAGE_URL}")
    string(APPEND metainfo "\n  <url type=\"homepage\">${url}</url>")
  endif()
  if(NOT VELMIRA_BUGTRACKER_URL STREQUAL "")
    velmira_xml_text(url "${VELMIRA_BUGTRACKER_URL}")
    string(APPEND metainfo "\n  <url type=\"bugtracker\">${url}</url>")
    string(APPEND man "\n.SH BUGS\nReport faults at\n.UR ${VELMIRA_BUGTRACKER_URL}\n.UE .")
  endif()
  if(NOT VELMIRA_HOMEPAGE_URL STREQUAL "")
    string(REGEX REPLACE "/+$" "" homepage "${VELMIRA_HOMEPAGE_URL}")
    velmira_xml_text(url "${homepage}/screenshots/main-window.png")
    string(APPEND metainfo
      "\n  <screenshots>"
      "\n    <screenshot type=\"default\">"
      "\n      <caption>The main window with a solved variant</caption>"
      "\n      <caption xml:lang=\"bg\">Главният прозорец с изчислен вариант</caption>"
      "\n      <image>${url}</image>"
      "\n    </screenshot>"
      "\n  </screenshots>")
    string(APPEND man "\n.SH SEE ALSO\n.UR ${VELMIRA_HOMEPAGE_URL}\n.UE")
  endif()
  set(VELMIRA_METAINFO_ADDRESSES "${metainfo}" PARENT_SCOPE)
  set(VELMIRA_MAN_ADDRESSES "${man}" PARENT_SCOPE)
endfunction()
