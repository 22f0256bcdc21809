// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bus_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/bus_probe.h"

namespace velmira {
namespace {

// A live bus answers the greeting within a millisecond; this much leaves
// room for a loaded machine and still shows the window within a second
// when two buses are mute.
constexpr std::chrono::milliseconds kLimit{250};

// libdbus knows no such transport and gives up on it at once, without
// starting a bus of its own.
constexpr const char* kNoSessionBus = "disabled:";
// A path below a device file can never be a socket.
constexpr const char* kNoAccessibilityBus = "unix:path=/dev/null/velmira-no-bus";

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

BusDeadline Deadline() { return std::chrono::steady_clock::now() + kLimit; }

// The address as it may be shown: printable ASCII, not too long.
std::string Shown(std::string_view address) {
  std::string shown;
  for (const char c : address.substr(0, 200)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (address.size() > 200) shown += "...";
  return shown;
}

void Say(const std::string& what, const char* without) {
  std::fprintf(stderr, "velmira: %s does not answer; starting without %s\n", what.c_str(), without);
}

std::string Bus(const char* bus, std::string_view address, const char* from) {
  return std::string("the ") + bus + " bus at " + Shown(address) + " (from " + from + ")";
}

// Where libdbus looks for the session bus when no variable names it: the
// user's bus in XDG_RUNTIME_DIR, if it is a socket of the user's; else it
// starts a bus of its own, which answers.
std::string SessionBusAddress() {
  if (const char* set = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return set;
  const std::string_view runtime = Variable("XDG_RUNTIME_DIR");
  if (runtime.empty()) return {};
  const std::string path = std::string(runtime) + "/bus";
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) || status.st_uid != getuid()) {
    return {};
  }
  return "unix:runtime=yes";
}

void GuardAccessibility(std::string_view address, const char* from) {
  if (ProbeBus(address, Variable("XDG_RUNTIME_DIR"), Deadline()).answer != BusAnswer::kMute) {
    return;
  }
  Say(Bus("accessibility", address, from), "accessibility this time");
  setenv("AT_SPI_BUS_ADDRESS", kNoAccessibilityBus, 1);
}

}  // namespace

void GuardBuses() {
  const std::string_view runtime = Variable("XDG_RUNTIME_DIR");
  const std::string_view accessibility = Variable("AT_SPI_BUS_ADDRESS");
  // The variable overrides every other source of the accessibility bus.
  if (!accessibility.empty()) GuardAccessibility(accessibility, "AT_SPI_BUS_ADDRESS");

  const std::string session = SessionBusAddress();
  if (session.empty()) return;
  const BusProbe probe = ProbeBus(session, runtime, Deadline(), accessibility.empty());
  if (probe.answer == BusAnswer::kMute) {
    Say(Bus("session", session, "DBUS_SESSION_BUS_ADDRESS"), "it");
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 1);
    return;
  }
  if (probe.accessibilityMute) {
    Say("org.a11y.Bus on the session bus", "accessibility this time");
    setenv("AT_SPI_BUS_ADDRESS", kNoAccessibilityBus, 1);
  } else if (!probe.accessibilityAddress.empty()) {
    GuardAccessibility(probe.accessibilityAddress, "org.a11y.Bus");
  }
}

bool AccessibilityBusFromXMatters() {
  return Variable("AT_SPI_BUS_ADDRESS").empty() &&
         Variable("DBUS_SESSION_BUS_ADDRESS") != kNoSessionBus;
}

void GuardXAccessibilityBus(std::string_view address) {
  if (!address.empty()) GuardAccessibility(address, "the X root window's AT_SPI_BUS");
}

}  // namespace velmira
