# SPDX-License-Identifier: GPL-3.0-or-later
# velmira_cpp_string(OUT TEXT): TEXT as a C++ string literal, quotes included.
# Backslash first, so that the escapes added after it stay single.
function(velmira_cpp_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  # "??" followed by one of =/'()!<>- reads as a trigraph warning.
  string(REPLACE "?" "\\?" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()
