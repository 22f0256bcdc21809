# SPDX-License-Identifier: GPL-3.0-or-later
# Runs CheckDebian.cmake on small debian/ folders: the Homepage field and
# VELMIRA_HOMEPAGE_URL agree, or both are absent; anything else fails.
# Usage: cmake -DWORK=<scratch dir> -P TestCheckDebian.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")

# setting | Homepage line of the control file ("-" for none) | should pass
set(cases
  "|-|YES"
  "|Homepage: https://velmira.bg|NO"
  "https://velmira.bg|-|NO"
  "https://velmira.bg|Homepage: https://velmira.bg|YES"
  "https://velmira.bg|Homepage: https://velmira.bg/|NO"
  "https://velmira.bg|Homepage: https://velmira.bg\nHomepage: https://velmira.bg|NO")
set(n 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 setting)
  list(GET case 1 field)
  list(GET case 2 pass)
  math(EXPR n "${n} + 1")
  set(dir "${WORK}/${n}")
  file(WRITE "${dir}/changelog" "velmira (1.0.0-1) unstable; urgency=medium\n")
  if(field STREQUAL "-")
    set(field "")
  else()
    set(field "${field}\n")
  endif()
  file(WRITE "${dir}/control" "Source: velmira\nSection: math\n${field}Rules-Requires-Root: no\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DVERSION=1.0.0 "-DHOMEPAGE=${setting}"
      "-DDEBIAN=${dir}" -P "${CMAKE_CURRENT_LIST_DIR}/CheckDebian.cmake"
    RESULT_VARIABLE status ERROR_VARIABLE message)
  if(pass AND NOT status EQUAL 0)
    message(SEND_ERROR "case ${n}: \"${setting}\" refused: ${message}")
  elseif(NOT pass AND status EQUAL 0)
    message(SEND_ERROR "case ${n}: \"${setting}\" passed against ${dir}/control")
  endif()
endforeach()
