// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a bus that takes connections and never answers from holding the
// start for ever. Qt connects to the session bus and to the accessibility
// bus on the main thread, with no time limit, on the first accessibility
// call; so each bus Qt would use is tried here first, with a short limit,
// and one that stays mute is replaced by an address libdbus gives up on at
// once: the program then starts without it, and says so on standard error.
#ifndef VELMIRA_APP_BUS_GUARD_H
#define VELMIRA_APP_BUS_GUARD_H

#include <optional>
#include <string_view>

namespace velmira {

// Before the application exists: the session bus, AT_SPI_BUS_ADDRESS and
// the address the session bus gives for the accessibility bus.
void GuardBuses();

// Whether Qt will also read the X root window's AT_SPI_BUS: only when the
// variable names no address and the session bus is usable.
bool AccessibilityBusFromXMatters();

// With that property's value, before the first accessibility call.
void GuardXAccessibilityBus(std::string_view address);

}  // namespace velmira

#endif
