// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bus_probe.h"

#include <unistd.h>

#include <charconv>
#include <optional>

#include "app/bus_message.h"

namespace velmira {
namespace {

// No answer line of the greeting is longer.
constexpr std::size_t kMaxLine = 512;

// The NUL byte, then EXTERNAL authentication as the user, whose number is
// sent as hexadecimal ASCII digits.
std::string Greeting() {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, getuid()).ptr;
  std::string hex;
  for (const char* digit = digits; digit != end; ++digit) {
    hex += "0123456789abcdef"[(*digit >> 4) & 0xf];
    hex += "0123456789abcdef"[*digit & 0xf];
  }
  return std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n";
}

// Asks the bus, once authenticated, for the accessibility bus's address,
// without starting a service to answer: empty where there is none, nothing
// where no answer came by the deadline.
// received holds what came after the greeting's answer.
std::optional<std::string> AskAccessibilityAddress(BusSocket& socket, std::string received,
                                                   BusDeadline deadline) {
  std::string calls = "BEGIN\r\n";
  // A bus serves a connection only once it has said Hello.
  calls += EncodeBusCall({.serial = 1,
                          .destination = "org.freedesktop.DBus",
                          .path = "/org/freedesktop/DBus",
                          .interface = "org.freedesktop.DBus",
                          .member = "Hello"});
  calls += EncodeBusCall({.serial = 2,
                          .destination = "org.a11y.Bus",
                          .path = "/org/a11y/bus",
                          .interface = "org.a11y.Bus",
                          .member = "GetAddress",
                          .autoStart = false});
  if (!socket.Send(calls, deadline)) return std::nullopt;
  std::string address;
  for (;;) {
    switch (FindBusReply(received, 2, &address)) {
      case BusReplyState::kWaiting: break;
      case BusReplyState::kString:
        return address.size() <= kMaxBusAddressLength ? address : std::string();
      case BusReplyState::kOther:
      case BusReplyState::kMalformed: return std::string();
    }
    if (!socket.Receive(received, deadline)) return std::nullopt;
  }
}

}  // namespace

BusProbe ProbeBus(std::string_view address, std::string_view runtimeDir, BusDeadline deadline,
                  bool askAccessibility) {
  BusProbe probe;
  for (const auto& place : ReadBusAddress(address, runtimeDir)) {
    if (!place) return probe;
    BusSocket socket;
    switch (socket.Open(*place, deadline)) {
      case BusSocket::Opened::kRefused: continue;
      case BusSocket::Opened::kSilent: probe.answer = BusAnswer::kMute; return probe;
      case BusSocket::Opened::kConnected: break;
    }
    std::string line;
    probe.answer = BusAnswer::kMute;
    if (!socket.Send(Greeting(), deadline)) return probe;
    std::size_t end;
    while ((end = line.find("\r\n")) == std::string::npos) {
      if (line.size() > kMaxLine || !socket.Receive(line, deadline)) return probe;
    }
    // Any line is an answer, a refusal too (as over tcp, where EXTERNAL
    // has no credentials to go by).
    probe.answer = BusAnswer::kAnswers;
    if (askAccessibility && line.starts_with("OK ")) {
      const auto accessibility = AskAccessibilityAddress(socket, line.substr(end + 2), deadline);
      probe.accessibilityAddress = accessibility.value_or("");
      probe.accessibilityMute = !accessibility;
    }
    return probe;
  }
  probe.answer = BusAnswer::kRefuses;
  return probe;
}

}  // namespace velmira
