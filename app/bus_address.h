// SPDX-License-Identifier: GPL-3.0-or-later
// The places a D-Bus address names, in the order libdbus tries them. The
// address comes from outside (a variable, a window property, another
// process), so anything this does not know to try, or that is malformed or
// too long, is left to libdbus as a place this cannot judge.
#ifndef VELMIRA_APP_BUS_ADDRESS_H
#define VELMIRA_APP_BUS_ADDRESS_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmira {

struct BusPlace {
  enum class Kind { kUnixPath, kUnixAbstract, kTcp };
  Kind kind = Kind::kUnixPath;
  std::string name;  // the path, the abstract name or the numeric host
  std::string port;  // tcp only, digits
  // tcp only: "ipv4", "ipv6" or empty for either.
  std::string family;

  bool operator==(const BusPlace&) const = default;
};

// One entry per address of the list; an empty optional where this cannot
// tell what libdbus would do with it (another transport, an unknown key, a
// bad escape, a path longer than a socket address holds).
using BusPlaces = std::vector<std::optional<BusPlace>>;

// Addresses longer than this are not read.
inline constexpr std::size_t kMaxBusAddressLength = 4096;

// runtimeDir stands for $XDG_RUNTIME_DIR in "unix:runtime=yes".
BusPlaces ReadBusAddress(std::string_view address, std::string_view runtimeDir);

}  // namespace velmira

#endif
