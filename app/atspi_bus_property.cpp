// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/atspi_bus_property.h"

#include <QGuiApplication>

#ifdef VELMIRA_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "app/display_screen.h"
#endif

namespace velmira {

// Finds the root window of the X screen DisplayScreen() names and returns the text of its
// AT_SPI_BUS property without trailing NULs. A step that yields nothing ends in an empty string,
// as does a build without VELMIRA_HAVE_XCB. The application object must exist first, since the
// connection is Qt's.
std::string AtspiBusProperty() {
#ifdef VELMIRA_HAVE_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return {};
  xcb_connection_t* connection = x11->connection();
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // With DisplayScreen() at 1 and a single screen, the one step brings rem to 0 and the test below
  // returns empty.
  for (int screen = DisplayScreen(); screen > 0 && screens.rem > 0; --screen) {
    xcb_screen_next(&screens);
  }
  if (screens.rem <= 0) return {};
  const xcb_window_t root = screens.data->root;

  // sizeof counts the closing NUL, which is not part of the atom's name, hence the - 1 below.
  static constexpr char kName[] = "AT_SPI_BUS";
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName),
                            nullptr),
      &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return {};
  // As much as Qt reads: 128 units of four bytes.
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_STRING, 0, 128),
          nullptr),
      &std::free);
  if (!reply || reply->format != 8) return {};
  const int length = xcb_get_property_value_length(reply.get());
  if (length <= 0) return {};
  std::string address(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      static_cast<std::size_t>(length));
  while (!address.empty() && address.back() == '\0') address.pop_back();
  return address;
#else
  return {};
#endif
}

}  // namespace velmira
