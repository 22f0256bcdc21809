// SPDX-License-Identifier: GPL-3.0-or-later
// The few D-Bus messages the start-up check needs, in the wire format: a
// method call without arguments, and the string that answers one.
#ifndef VELMIRA_APP_BUS_MESSAGE_H
#define VELMIRA_APP_BUS_MESSAGE_H

#include <cstdint>
#include <string>
#include <string_view>

namespace velmira {

struct BusCall {
  std::uint32_t serial = 1;
  std::string_view destination, path, interface, member;
  bool autoStart = true;  // false: no service is started to answer it
};

// Little-endian, with no body.
std::string EncodeBusCall(const BusCall& call);

enum class BusReplyState {
  kWaiting,   // no reply to the call among the whole messages yet
  kString,    // a reply of one string
  kOther,     // an error, or a reply of another kind
  kMalformed  // the bytes are not D-Bus messages
};

// Looks through the messages at the start of received for the reply to
// serial; on kString, text holds the string.
BusReplyState FindBusReply(std::string_view received, std::uint32_t serial, std::string* text);

}  // namespace velmira

#endif
