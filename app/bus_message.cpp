// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bus_message.h"

#include <algorithm>
#include <optional>

namespace velmira {
namespace {

// Writes D-Bus method calls without arguments and picks one answer out of the bytes a bus sends
// back. EncodeBusCall builds the header fields apart, because their length has to stand before
// them. FindBusReply walks the whole messages from the front, has ReadFields fill a Header through
// a Reader, and steps over those that do not answer the wanted serial. It keeps nothing between
// calls, so the caller passes all bytes received so far, starting at a message boundary. The
// enumerators mix message types, a flag and field codes, so equal values are not interchangeable.
enum : std::uint8_t {
  kMethodCall = 1,
  kMethodReturn = 2,
  kNoAutoStart = 0x2,
  kFieldPath = 1,
  kFieldInterface = 2,
  kFieldMember = 3,
  kFieldDestination = 6,
  kFieldReplySerial = 5,
  kFieldSignature = 8,
};

// Longer messages are no reply this check waits for.
constexpr std::uint32_t kMaxMessage = 1 << 16;

// Pads relative to the start of out, so out must itself begin at an aligned place in the message.
void Pad(std::string& out, std::size_t to) {
  while (out.size() % to != 0) out += '\0';
}

void PutNumber(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// Writes a struct of a code and a variant: the code, a one-letter signature with its length and
// NUL, then the text. Those first four bytes after the padding leave the length on a multiple of
// 4. A 21-byte path takes 8 + 21 + 1 = 30 bytes, so the next field starts at 32.
void PutField(std::string& out, std::uint8_t code, char type, std::string_view value) {
  Pad(out, 8);
  out += static_cast<char>(code);
  out += '\1';
  out += type;
  out += '\0';
  PutNumber(out, static_cast<std::uint32_t>(value.size()));
  out += value;
  out += '\0';
}

// Reads one message's fields in either byte order, refusing to step past
// the end.
class Reader {
 public:
  Reader(std::string_view data, bool big) : m_data(data), m_big(big) {}

  bool Align(std::size_t to) {
    // From 13 with to = 8, (13 + 7) / 8 * 8 gives 16. Offsets count from the start of m_data, so a
    // Reader has to begin at a multiple of 8 within its message.
    const std::size_t next = (m_at + to - 1) / to * to;
    if (next > m_data.size()) return false;
    m_at = next;
    return true;
  }
  std::optional<std::uint8_t> Byte() {
    if (m_at >= m_data.size()) return std::nullopt;
    return static_cast<std::uint8_t>(m_data[m_at++]);
  }
  std::optional<std::uint32_t> Number() {
    if (!Align(4) || m_data.size() - m_at < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      // Takes the most significant byte first in both orders: the little-endian bytes 2c 01 00 00
      // are read from the back and give 300.
      const std::uint32_t byte = static_cast<std::uint8_t>(m_data[m_at + (m_big ? i : 3 - i)]);
      value = (value << 8) | byte;
    }
    m_at += 4;
    return value;
  }
  // A string or object path (4-byte length) or a signature (1-byte length).
  std::optional<std::string_view> Text(bool shortLength) {
    std::optional<std::uint32_t> length;
    if (shortLength) {
      if (auto byte = Byte()) length = *byte;
    } else {
      length = Number();
    }
    // The extra byte is the closing NUL. The subtraction cannot wrap, since no method moves m_at
    // past the end.
    if (!length || m_data.size() - m_at < std::size_t{*length} + 1) return std::nullopt;
    const std::string_view text = m_data.substr(m_at, *length);
    if (m_data[m_at + *length] != '\0') return std::nullopt;
    m_at += *length + 1;
    return text;
  }
  void Skip(std::size_t bytes) { m_at = std::min(m_data.size(), m_at + bytes); }
  std::size_t at() const { return m_at; }

 private:
  std::string_view m_data;
  std::size_t m_at = 0;
  bool m_big;
};

struct Header {
  std::uint8_t type = 0;
  std::optional<std::uint32_t> replySerial;
  std::string_view signature;
};

// The header fields of one whole message; false if malformed.
bool ReadFields(Reader& reader, std::size_t end, Header& header) {
  while (reader.at() < end) {
    // Padding that ends exactly at end finishes the fields; padding that would cross it, as from
    // 41 to 48 with end at 44, makes the message malformed.
    if (!reader.Align(8) || reader.at() >= end) return reader.at() == end;
    const auto code = reader.Byte();
    const auto type = reader.Text(true);
    if (!code || !type || type->size() != 1) return false;
    switch ((*type)[0]) {
      case 'u': {
        const auto value = reader.Number();
        if (!value) return false;
        if (*code == kFieldReplySerial) header.replySerial = value;
        break;
      }
      case 's':
      case 'o':
        if (!reader.Text(false)) return false;
        break;
      case 'g': {
        const auto value = reader.Text(true);
        if (!value) return false;
        if (*code == kFieldSignature) header.signature = *value;
        break;
      }
      default: return false;  // no header field has another type
    }
    // A value may fit in the message and still run out of the fields into the body.
    if (reader.at() > end) return false;
  }
  return true;
}

}  // namespace

std::string EncodeBusCall(const BusCall& call) {
  std::string fields;
  PutField(fields, kFieldPath, 'o', call.path);
  PutField(fields, kFieldInterface, 's', call.interface);
  PutField(fields, kFieldMember, 's', call.member);
  PutField(fields, kFieldDestination, 's', call.destination);
  std::string out = "l";
  out += static_cast<char>(kMethodCall);
  out += static_cast<char>(call.autoStart ? 0 : kNoAutoStart);
  out += '\1';
  PutNumber(out, 0);
  PutNumber(out, call.serial);
  // The length counts the padding between fields but not that after the last one, which Pad adds
  // below.
  PutNumber(out, static_cast<std::uint32_t>(fields.size()));
  // The fields start at 16, a multiple of 8, so their own padding holds.
  out += fields;
  Pad(out, 8);
  return out;
}

// Fewer than 16 bytes cannot hold the fixed header and count as kWaiting. text is written only on
// kString.
BusReplyState FindBusReply(std::string_view received, std::uint32_t serial, std::string* text) {
  while (received.size() >= 16) {
    const char order = received[0];
    if (order != 'l' && order != 'B') return BusReplyState::kMalformed;
    Reader fixed(received, order == 'B');
    fixed.Byte();
    const auto type = fixed.Byte();
    fixed.Byte();
    fixed.Byte();
    const auto bodyLength = fixed.Number();
    fixed.Number();
    const auto fieldsLength = fixed.Number();
    // Checked before the wait for more bytes, so that an absurd length ends the search instead of
    // keeping the caller receiving until its deadline.
    if (!type || !bodyLength || !fieldsLength || *bodyLength > kMaxMessage ||
        *fieldsLength > kMaxMessage) {
      return BusReplyState::kMalformed;
    }
    // With 61 bytes of fields and a 9-byte body, the fields end at 77, the body starts at 80 and
    // the next message at 89. No padding follows a body, so each message gets a Reader of its own
    // to align from.
    const std::size_t fieldsEnd = 16 + std::size_t{*fieldsLength};
    const std::size_t bodyStart = (fieldsEnd + 7) / 8 * 8;
    const std::size_t total = bodyStart + *bodyLength;
    if (received.size() < total) return BusReplyState::kWaiting;

    const std::string_view message = received.substr(0, total);
    Reader reader(message, order == 'B');
    reader.Skip(16);
    Header header;
    header.type = *type;
    if (!ReadFields(reader, fieldsEnd, header)) return BusReplyState::kMalformed;
    // Messages without a reply serial, such as signals, compare unequal and are passed over, as is
    // the answer to an earlier call.
    if (header.replySerial == serial) {
      if (header.type != kMethodReturn || header.signature != "s") return BusReplyState::kOther;
      Reader body(message.substr(bodyStart), order == 'B');
      const auto value = body.Text(false);
      if (!value) return BusReplyState::kMalformed;
      *text = std::string(*value);
      return BusReplyState::kString;
    }
    // Shortens only the local view; the caller's buffer stays whole and is walked again from its
    // front next time.
    received.remove_prefix(total);
  }
  return BusReplyState::kWaiting;
}

}  // namespace velmira
