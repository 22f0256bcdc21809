// SPDX-License-Identifier: GPL-3.0-or-later
// A connection to a bus that never waits past its deadline: a non-blocking
// socket, and poll() for every step.
#ifndef VELMIRA_APP_BUS_SOCKET_H
#define VELMIRA_APP_BUS_SOCKET_H

#include <chrono>
#include <string>
#include <string_view>

#include "app/bus_address.h"

namespace velmira {

using BusDeadline = std::chrono::steady_clock::time_point;

class BusSocket {
 public:
  enum class Opened {
    kConnected,  // taken, or waiting to be taken, by a listener
    kRefused,    // nothing listens there: libdbus would give up at once
    kSilent      // the connection did not complete by the deadline
  };

  BusSocket() = default;
  BusSocket(const BusSocket&) = delete;
  BusSocket& operator=(const BusSocket&) = delete;
  ~BusSocket();

  Opened Open(const BusPlace& place, BusDeadline deadline);
  // False if not all was sent by the deadline.
  bool Send(std::string_view bytes, BusDeadline deadline);
  // Appends what arrives, once something has; false on the deadline, the
  // end of the connection or an error.
  bool Receive(std::string& into, BusDeadline deadline);

 private:
  bool Wait(short events, BusDeadline deadline);

  int m_fd = -1;
};

}  // namespace velmira

#endif
