// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bus_address.h"

#include <sys/un.h>

#include <algorithm>

namespace velmira {
namespace {

// sun_path holds this many bytes with the path's terminating NUL, or the
// abstract name after its leading NUL.
constexpr std::size_t kMaxSocketName = sizeof(sockaddr_un::sun_path) - 1;

// The -1 for anything but a hexadecimal digit is what Unescape tests for.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes the %xx escapes of a value; no value in a socket address may hold
// a NUL byte.
std::optional<std::string> Unescape(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '%') {
      out += value[i];
      continue;
    }
    // Two characters must follow the percent sign: "%4" at the end of a value is refused here,
    // before the reads below could pass the end.
    if (i + 2 >= value.size()) return std::nullopt;
    const int high = HexDigit(value[i + 1]);
    const int low = HexDigit(value[i + 2]);
    // "%2f" gives 2 and 15, so 2 * 16 + 15 = 47, a slash; "%00" is refused because it would put a
    // NUL in the value.
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// Bounds the length, not the value: 99999 passes here and is turned down by the port check in
// SocketAddress.
bool IsDigits(std::string_view text) {
  return !text.empty() && text.size() <= 5 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A numeric host, so that trying it never waits on a name lookup.
bool IsNumericHost(std::string_view host) {
  return !host.empty() && host.size() <= 45 && std::all_of(host.begin(), host.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.' ||
           c == ':';
  });
}

// Splits one entry at the colon and then at commas, so "unix:path=/tmp/b,guid=1f" yields the path
// /tmp/b. An empty result means "cannot judge", on which ProbeBus stops with kUnknown, so whatever
// is not understood must end there rather than be skipped.
std::optional<BusPlace> ReadOne(std::string_view entry, std::string_view runtimeDir) {
  const auto colon = entry.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view transport = entry.substr(0, colon);
  std::string_view rest = entry.substr(colon + 1);
  std::optional<std::string> path, abstract, host, port, family;
  bool runtime = false;
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::string_view pair = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    const auto equals = pair.find('=');
    if (equals == std::string_view::npos || equals == 0) return std::nullopt;
    const std::string_view key = pair.substr(0, equals);
    std::optional<std::string> value = Unescape(pair.substr(equals + 1));
    if (!value) return std::nullopt;
    // Dropped only after unescaping, so a bad escape in the guid still spoils the entry.
    if (key == "guid") continue;
    std::optional<std::string>* slot = nullptr;
    if (transport == "unix" && key == "path") slot = &path;
    if (transport == "unix" && key == "abstract") slot = &abstract;
    if (transport == "unix" && key == "runtime") {
      if (*value != "yes" || runtime) return std::nullopt;
      runtime = true;
      continue;
    }
    if (transport == "tcp" && key == "host") slot = &host;
    if (transport == "tcp" && key == "port") slot = &port;
    if (transport == "tcp" && key == "family") slot = &family;
    if (transport == "tcp" && key == "bind") continue;
    if (!slot || *slot) return std::nullopt;  // unknown or repeated
    *slot = std::move(value);
  }

  BusPlace place;
  if (transport == "unix") {
    // Exactly one of the three may name the socket: path together with runtime adds up to 2, an
    // entry with only a guid to 0, and both are refused.
    if (static_cast<int>(path.has_value()) + abstract.has_value() + runtime != 1) {
      return std::nullopt;
    }
    if (runtime) {
      if (runtimeDir.empty()) return std::nullopt;
      // With runtimeDir "/run/user/1000" this gives "/run/user/1000/bus", which from here on is
      // treated like a written path, length check included.
      path = std::string(runtimeDir) + "/bus";
    }
    place.kind = path ? BusPlace::Kind::kUnixPath : BusPlace::Kind::kUnixAbstract;
    place.name = path ? *path : *abstract;
    if (place.name.empty() || place.name.size() > kMaxSocketName) return std::nullopt;
    return place;
  }
  if (transport == "tcp") {
    // libdbus takes a missing host as localhost.
    if (!host) host = "127.0.0.1";
    // Must come before IsNumericHost, which would refuse the letters of "localhost". An unset
    // family compares unequal to "ipv6" and so takes the IPv4 address.
    if (*host == "localhost") *host = family == "ipv6" ? "::1" : "127.0.0.1";
    if (!port || !IsDigits(*port) || !IsNumericHost(*host)) return std::nullopt;
    if (family && *family != "ipv4" && *family != "ipv6") return std::nullopt;
    place.kind = BusPlace::Kind::kTcp;
    place.name = *host;
    place.port = *port;
    place.family = family.value_or("");
    return place;
  }
  return std::nullopt;
}

}  // namespace

// Cuts the list at semicolons and keeps its order, on which the caller relies to try places in
// turn. Empty entries, as in "a;;b" or after a closing semicolon, add nothing.
BusPlaces ReadBusAddress(std::string_view address, std::string_view runtimeDir) {
  BusPlaces places;
  if (address.size() > kMaxBusAddressLength) {
    // Adds an empty optional, not a default place. An empty list would make ProbeBus report
    // kRefuses instead of kUnknown.
    places.emplace_back();
    return places;
  }
  while (!address.empty()) {
    const auto semicolon = address.find(';');
    const std::string_view entry = address.substr(0, semicolon);
    address =
        semicolon == std::string_view::npos ? std::string_view{} : address.substr(semicolon + 1);
    if (!entry.empty()) places.push_back(ReadOne(entry, runtimeDir));
  }
  return places;
}

}  // namespace velmira
