// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bus_message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace velmira {
namespace {

// Builds the bytes by shifting, so the result doesn't depend on the byte order of the machine. For
// 0x0102 the little-endian bytes are 2, 1, 0, 0 and the big-endian ones 0, 0, 1, 2.
void Put(std::string& out, std::uint32_t value, bool big) {
  for (int i = 0; i < 4; ++i) {
    out += static_cast<char>((value >> (8 * (big ? 3 - i : i))) & 0xff);
  }
}

// Counts from the start of the string, so the string must itself begin at a multiple of 8 within
// the message. The fields do, as they follow 16 bytes of fixed header.
void Pad(std::string& out) {
  while (out.size() % 8 != 0) out += '\0';
}

// A reply as a bus sends it: type 2 (a return) or 3 (an error), with a
// reply serial and, for a non-empty text, a signature "s" and that string.
std::string Reply(std::uint8_t type, std::uint32_t replySerial, std::string_view text,
                  bool big = false) {
  // Field 5 is the reply serial, of type "u". Its four bytes of code and signature put the number
  // at offset 4, aligned as D-Bus wants it.
  std::string fields;
  fields += "\5\1u";
  fields += '\0';
  Put(fields, replySerial, big);
  std::string body;
  if (!text.empty()) {
    Pad(fields);
    // The escape is octal: this is field 8, the signature, itself of type "g".
    fields += "\10\1g";
    fields += '\0';
    fields += "\1s";
    fields += '\0';
    // The length leaves out the closing NUL, so a text of 12 bytes takes 4 + 12 + 1 = 17 bytes of
    // body.
    Put(body, static_cast<std::uint32_t>(text.size()), big);
    body += text;
    body += '\0';
  }
  std::string out(1, big ? 'B' : 'l');
  out += static_cast<char>(type);
  out += '\0';
  out += '\1';
  Put(out, static_cast<std::uint32_t>(body.size()), big);
  Put(out, 99, big);
  // The length is taken before padding: 15 with a text, 8 without. The body then starts at the
  // next multiple of 8, so 16 + 15 = 31 is padded to 32.
  Put(out, static_cast<std::uint32_t>(fields.size()), big);
  out += fields;
  Pad(out);
  return out + body;
}

// The first message is 32 + 9 = 41 bytes long, so the second starts at an odd offset and its
// alignment has to be counted from its own start.
TEST(FindBusReply, ReadsTheStringAnsweringTheCallPastOtherMessages) {
  const std::string received = Reply(2, 1, ":1.5") + Reply(2, 2, "unix:path=/a11y");
  std::string text;
  EXPECT_EQ(FindBusReply(received, 2, &text), BusReplyState::kString);
  EXPECT_EQ(text, "unix:path=/a11y");
}

TEST(FindBusReply, ReadsBigEndianMessages) {
  std::string text;
  EXPECT_EQ(FindBusReply(Reply(2, 2, "unix:path=/b", true), 2, &text), BusReplyState::kString);
  EXPECT_EQ(text, "unix:path=/b");
}

// Each proper prefix, the empty one included, must ask for more data and not count as malformed. A
// complete reply to another serial also leaves the search waiting.
TEST(FindBusReply, WaitsForTheWholeMessage) {
  const std::string whole = Reply(2, 2, "unix:path=/a11y");
  std::string text;
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    EXPECT_EQ(FindBusReply(whole.substr(0, cut), 2, &text), BusReplyState::kWaiting) << cut;
  }
  EXPECT_EQ(FindBusReply(Reply(2, 1, "x"), 2, &text), BusReplyState::kWaiting);
}

// The text of an error must not pass for an address, and neither may a return without a string.
TEST(FindBusReply, AnErrorIsNoAddress) {
  std::string text;
  EXPECT_EQ(FindBusReply(Reply(3, 2, "org.freedesktop.DBus.Error.ServiceUnknown"), 2, &text),
            BusReplyState::kOther);
  EXPECT_EQ(FindBusReply(Reply(2, 2, ""), 2, &text), BusReplyState::kOther);
}

TEST(FindBusReply, RefusesWhatIsNoMessage) {
  std::string text;
  EXPECT_EQ(FindBusReply(std::string(16, 'x'), 2, &text), BusReplyState::kMalformed);
  // A header field's length past the end of the fields.
  std::string broken = Reply(2, 2, "unix:path=/a");
  // Byte 12 is the low byte of the field length. Lowering it from 15 to 3 ends the fields inside
  // the first one.
  broken[12] = 3;
  EXPECT_EQ(FindBusReply(broken, 2, &text), BusReplyState::kMalformed);
  // A string that claims more than the body holds.
  std::string longer = Reply(2, 2, "unix:path=/a");
  // The body is the last 17 bytes, so this is the low byte of the string's length, which grows
  // from 12 to 127.
  longer[longer.size() - 17] = 0x7f;
  EXPECT_EQ(FindBusReply(longer, 2, &text), BusReplyState::kMalformed);
}

TEST(EncodeBusCall, IsAWholeMessageOfItsSerial) {
  const std::string call = EncodeBusCall({.serial = 7,
                                          .destination = "org.a11y.Bus",
                                          .path = "/org/a11y/bus",
                                          .interface = "org.a11y.Bus",
                                          .member = "GetAddress",
                                          .autoStart = false});
  ASSERT_EQ(call.size() % 8, 0u);
  // Little-endian, a method call, flag 2 (no auto-start, from autoStart = false) and protocol
  // version 1.
  EXPECT_EQ(call.substr(0, 4), std::string("l\1\2\1", 4));
  EXPECT_EQ(call[8], 7);
  // Its declared field length covers the fields exactly, up to the padding.
  const auto fields = static_cast<std::uint8_t>(call[12]);
  // The subtraction is unsigned, so a declared length larger than the message wraps to a huge
  // number and fails too.
  EXPECT_LE(call.size() - 16 - fields, 7u);
  EXPECT_NE(call.find(std::string("GetAddress\0", 11)), std::string::npos);
}

}  // namespace
}  // namespace velmira
