// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a bus answers: the first place of its address that takes the
// connection, as libdbus would pick it, must answer the greeting of the
// D-Bus protocol by the deadline. A bus that takes connections and never
// answers would otherwise hold libdbus, and with it the window, for ever.
#ifndef VELMIRA_APP_BUS_PROBE_H
#define VELMIRA_APP_BUS_PROBE_H

#include <string>
#include <string_view>

#include "app/bus_socket.h"

namespace velmira {

enum class BusAnswer {
  kAnswers,  // the greeting was answered
  kMute,     // taken, or being connected, but not answered by the deadline
  kRefuses,  // no place takes the connection: libdbus gives up at once
  kUnknown   // the address holds a place this cannot try
};

struct BusProbe {
  BusAnswer answer = BusAnswer::kUnknown;
  // With askAccessibility, on an answering bus: what org.a11y.Bus says is
  // the accessibility bus's address, empty where it says nothing.
  std::string accessibilityAddress;
  // ... and whether the bus had not given that answer by the deadline.
  bool accessibilityMute = false;
};

BusProbe ProbeBus(std::string_view address, std::string_view runtimeDir, BusDeadline deadline,
                  bool askAccessibility = false);

}  // namespace velmira

#endif
