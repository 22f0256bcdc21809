// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bus_address.h"

#include <gtest/gtest.h>

#include <string>

namespace velmira {
namespace {

using Kind = BusPlace::Kind;

// ReadBusAddress results are compared with these values as a whole, so the port and family stay
// empty here. A Unix place that came back with either of them set would fail its row.
BusPlace Unix(std::string path) {
  return {.kind = Kind::kUnixPath, .name = path, .port = {}, .family = {}};
}
// The name is the text after "abstract=", without the leading NUL byte that a socket address puts
// before an abstract name.
BusPlace Abstract(std::string name) {
  return {.kind = Kind::kUnixAbstract, .name = name, .port = {}, .family = {}};
}
BusPlace Tcp(std::string host, std::string port, std::string family = {}) {
  return {.kind = Kind::kTcp, .name = host, .port = port, .family = family};
}

// The name becomes the suffix of the test's name, so it has to be unique in the suite and made of
// letters, digits and underscores only.
struct AddressRow {
  const char* name;
  std::string address;
  BusPlaces places;
};

class ReadBusAddressTest : public ::testing::TestWithParam<AddressRow> {};

// The runtime folder is fixed at "/run/user/7", which is why the row with "runtime=yes" expects
// "/run/user/7/bus", whatever the environment holds.
TEST_P(ReadBusAddressTest, NamesThePlacesInOrder) {
  EXPECT_EQ(ReadBusAddress(GetParam().address, "/run/user/7"), GetParam().places);
}

// A Linux socket address has 108 bytes for its path, one of them for the closing NUL. "/" and
// these 108 letters make 109 and are refused, while "/" and the 106 left by substr(2) make 107,
// the longest path accepted.
const std::string kLongPath(108, 'p');

// An entry that can't be read keeps its position as std::nullopt, so "autolaunch:;unix:path=/a"
// gives two places, but the empty entry in "/a;;tcp:" gives none. An address that is too long is
// refused as a whole: its valid first entry is not reported.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ReadBusAddressTest,
    ::testing::Values(
        AddressRow{"Path", "unix:path=/tmp/bus", {Unix("/tmp/bus")}},
        AddressRow{"PathWithGuid", "unix:path=/tmp/bus,guid=0123abcd", {Unix("/tmp/bus")}},
        AddressRow{"Abstract", "unix:abstract=/tmp/dbus-x", {Abstract("/tmp/dbus-x")}},
        AddressRow{"Runtime", "unix:runtime=yes", {Unix("/run/user/7/bus")}},
        AddressRow{"Escapes", "unix:path=/tmp/a%20b%2c", {Unix("/tmp/a b,")}},
        AddressRow{
            "List", "unix:path=/a;;tcp:host=127.0.0.1,port=4", {Unix("/a"), Tcp("127.0.0.1", "4")}},
        AddressRow{
            "TcpLocalhost", "tcp:host=localhost,port=55,family=ipv6", {Tcp("::1", "55", "ipv6")}},
        AddressRow{"TcpNoHost", "tcp:port=9", {Tcp("127.0.0.1", "9")}},
        // What might make this wait (a name to look up), or what libdbus
        // reads otherwise, is left to libdbus.
        AddressRow{"TcpNamedHost", "tcp:host=example.org,port=9", {std::nullopt}},
        AddressRow{"TcpNoPort", "tcp:host=127.0.0.1", {std::nullopt}},
        AddressRow{"TcpLongPort", "tcp:host=127.0.0.1,port=123456", {std::nullopt}},
        AddressRow{"OtherTransport", "autolaunch:;unix:path=/a", {std::nullopt, Unix("/a")}},
        AddressRow{"Disabled", "disabled:", {std::nullopt}},
        AddressRow{"NoColon", "unix", {std::nullopt}},
        AddressRow{"ListenOnly", "unix:tmpdir=/tmp", {std::nullopt}},
        AddressRow{"PathAndAbstract", "unix:path=/a,abstract=b", {std::nullopt}},
        AddressRow{"RepeatedKey", "unix:path=/a,path=/b", {std::nullopt}},
        AddressRow{"EmptyPath", "unix:path=", {std::nullopt}},
        AddressRow{"RuntimeNo", "unix:runtime=no", {std::nullopt}},
        AddressRow{"ShortEscape", "unix:path=/a%2", {std::nullopt}},
        AddressRow{"BadEscape", "unix:path=/a%zz", {std::nullopt}},
        AddressRow{"NulEscape", "unix:path=/a%00b", {std::nullopt}},
        AddressRow{"KeyWithoutValue", "unix:path", {std::nullopt}},
        AddressRow{"PathTooLong", "unix:path=/" + kLongPath, {std::nullopt}},
        AddressRow{
            "LongestPath", "unix:path=/" + kLongPath.substr(2), {Unix("/" + kLongPath.substr(2))}},
        AddressRow{"AddressTooLong", "unix:path=/a;" + std::string(5000, ';'), {std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadBusAddress, RuntimeWithoutItsFolderIsLeftToLibdbus) {
  EXPECT_EQ(ReadBusAddress("unix:runtime=yes", ""), BusPlaces{std::nullopt});
}

}  // namespace
}  // namespace velmira
