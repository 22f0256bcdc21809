// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_screen.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace velmira {

int DisplayScreen() {
  const char* display = std::getenv("DISPLAY");
  if (!display) return 0;
  const std::string_view name(display);
  const auto colon = name.rfind(':');
  // Searching from the last colon passes over dots in a host name: "pc.lan:0" has no screen part
  // and gives 0.
  const auto dot = name.find('.', colon == std::string_view::npos ? 0 : colon);
  if (dot == std::string_view::npos) return 0;
  int screen = 0;
  // Without digits after the dot, from_chars leaves screen at 0.
  std::from_chars(name.data() + dot + 1, name.data() + name.size(), screen);
  return screen;
}

}  // namespace velmira
