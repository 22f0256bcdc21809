# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the publisher header for an address full of C++'s special characters
# and compiles a check that the program would read it back unchanged.
# Usage: cmake -DCXX=<compiler> -DWORK=<scratch dir> -P TestPublisherHeader.cmake
include("${CMAKE_CURRENT_LIST_DIR}/CppString.cmake")

set(url [==[https://example.net/a"b\c\\d\"e?f=1&g='h'??=)"x]==])
velmira_cpp_string(VELMIRA_HOMEPAGE_CPP "${url}")
file(REMOVE_RECURSE "${WORK}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/publisher.h.in" "${WORK}/velmira/publisher.h" @ONLY)
file(WRITE "${WORK}/check.cpp" "#include <string_view>
#include \"velmira/publisher.h\"
static_assert(std::string_view(velmira::kHomepageUrl) == R\"==(${url})==\");
")
execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I "${WORK}" "${WORK}/check.cpp"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the header for ${url} does not compile or reads back differently")
endif()
