// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace velmira {

namespace {

constexpr bool IsDropped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Finds the number at the start of a text without copying it: where its
// characters lie in the original, whether dropped characters stand between
// them, and enough about its digits to tell overflow from underflow.
class NumberScan {
 public:
  explicit NumberScan(std::string_view text) : m_text(text) { Scan(); }

  bool found() const { return m_found; }
  bool negative() const { return m_negative; }
  std::string_view span() const { return m_text.substr(m_start, m_end - m_start); }
  bool hasGaps() const { return m_gaps; }
  // Where reading stopped: after the number, or after the sign without one.
  std::size_t end() const { return m_end; }
  // The number is 0.d1d2... x 10^decimalExponent() with d1 its first nonzero
  // digit; saturated far beyond the double range.
  std::int64_t decimalExponent() const { return m_magnitude + m_exponent; }

 private:
  static constexpr std::int64_t kSaturation = 1'000'000'000;

  std::size_t Skip(std::size_t i) const {
    while (i < m_text.size() && IsDropped(m_text[i])) ++i;
    return i;
  }
  bool DigitAt(std::size_t i) const { return i < m_text.size() && IsDigit(m_text[i]); }
  bool CharAt(std::size_t i, char c) const { return i < m_text.size() && m_text[i] == c; }

  void Accept(std::size_t i) {
    if (i != m_end) m_gaps = true;
    m_end = i + 1;
  }

  void Scan() {
    std::size_t i = Skip(0);
    if (CharAt(i, '+') || CharAt(i, '-')) {
      m_negative = m_text[i] == '-';
      i = Skip(i + 1);
    }
    m_start = m_end = i;

    bool leadingZeros = true;
    std::int64_t significantIntDigits = 0;
    while (DigitAt(i)) {
      m_found = true;
      if (m_text[i] != '0') leadingZeros = false;
      if (!leadingZeros && significantIntDigits < kSaturation) ++significantIntDigits;
      Accept(i);
      i = Skip(i + 1);
    }

    std::int64_t fractionZeros = 0;
    if (CharAt(i, '.')) {
      const std::size_t period = i;
      i = Skip(i + 1);
      if (m_found || DigitAt(i)) {
        Accept(period);
        while (DigitAt(i)) {
          m_found = true;
          if (m_text[i] != '0') leadingZeros = false;
          if (leadingZeros && fractionZeros < kSaturation) ++fractionZeros;
          Accept(i);
          i = Skip(i + 1);
        }
      }
    }
    if (!m_found) return;
    m_magnitude = significantIntDigits > 0 ? significantIntDigits : -fractionZeros;

    // The exponent belongs to the number only when it has digits.
    if (CharAt(i, 'e') || CharAt(i, 'E')) {
      const std::size_t letter = i;
      std::size_t j = Skip(i + 1);
      std::size_t sign = std::string_view::npos;
      if (CharAt(j, '+') || CharAt(j, '-')) {
        sign = j;
        j = Skip(j + 1);
      }
      if (DigitAt(j)) {
        Accept(letter);
        if (sign != std::string_view::npos) Accept(sign);
        std::int64_t exponent = 0;
        while (DigitAt(j)) {
          exponent = std::min(exponent * 10 + (m_text[j] - '0'), kSaturation);
          Accept(j);
          j = Skip(j + 1);
        }
        m_exponent = (sign != std::string_view::npos && m_text[sign] == '-') ? -exponent : exponent;
      }
    }
  }

  std::string_view m_text;
  std::size_t m_start = 0;
  std::size_t m_end = 0;
  bool m_found = false;
  bool m_negative = false;
  bool m_gaps = false;
  std::int64_t m_magnitude = 0;
  std::int64_t m_exponent = 0;
};

Outcome<double> Convert(std::string_view digits, const NumberScan& scan) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                         std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Out of range is either far above the largest double or far below the
    // smallest subnormal; the decimal exponent tells which.
    if (scan.decimalExponent() > 0) return CalculationFault::Overflow;
    value = 0.0;
  }
  return scan.negative() ? -value : value;
}

// Largest fixed text of a double with three decimals: 309 integer digits.
constexpr std::size_t kFixedBufferSize = 330;

struct FixedText {
  std::string_view integer;
  std::string_view fraction;  // three digits
};

// |value| * 1000 rounded half to even, where it fits in 64 bits. A double is
// m * 2^e exactly; below 2^53 the product m * 1000 fits and one shift with
// the remainder rounds it exactly, far faster than general fixed printing.
std::optional<std::uint64_t> ExactThousandths(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  const int e = biased == 0 ? -1074 : biased - 1075;
  if (e > 0) return std::nullopt;

  const std::uint64_t product = m * 1000;  // below 2^63
  const int shift = -e;
  if (shift == 0) return product;
  if (shift >= 64) return 0;  // below half a thousandth
  std::uint64_t quotient = product >> shift;
  const std::uint64_t remainder = product & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
  return quotient;
}

// The decimal digits of a non-negative value rounded to three decimals.
FixedText ToFixed3(double magnitude, std::array<char, kFixedBufferSize>& buffer) {
  char* const begin = buffer.data();
  if (const auto thousandths = ExactThousandths(magnitude)) {
    char* end = std::to_chars(begin, begin + buffer.size(), *thousandths / 1000).ptr;
    const auto integerSize = static_cast<std::size_t>(end - begin);
    const auto rest = static_cast<unsigned>(*thousandths % 1000);
    end[0] = static_cast<char>('0' + rest / 100);
    end[1] = static_cast<char>('0' + rest / 10 % 10);
    end[2] = static_cast<char>('0' + rest % 10);
    return {{begin, integerSize}, {end, 3}};
  }
  const char* end =
      std::to_chars(begin, begin + buffer.size(), magnitude, std::chars_format::fixed, 3).ptr;
  const auto size = static_cast<std::size_t>(end - begin);
  return {{begin, size - 4}, {end - 3, 3}};
}

// Where the group separators go in a run of integer digits, as offsets from
// the left, found from the right; returns how many there are.
std::size_t GroupCuts(std::size_t digits, const NumberFormat& format,
                      std::array<std::size_t, kFixedBufferSize>& cuts) {
  std::size_t count = 0;
  if (format.groupSeparator.empty() || format.groupSizes.empty()) return count;
  std::size_t remaining = digits;
  for (std::size_t group = 0;; ++group) {
    // The last size repeats.
    const int size = format.groupSizes[std::min(group, format.groupSizes.size() - 1)];
    if (size <= 0 || size >= std::numeric_limits<char>::max()) break;
    if (remaining <= static_cast<std::size_t>(size)) break;
    remaining -= static_cast<std::size_t>(size);
    cuts[count++] = remaining;
  }
  return count;
}

// Appends the digits with a separator at each of the first `count` cuts.
void AppendGrouped(std::string& out, std::string_view digits, const NumberFormat& format,
                   const std::array<std::size_t, kFixedBufferSize>& cuts, std::size_t count) {
  std::size_t from = 0;
  while (count > 0) {
    const std::size_t cut = cuts[--count];
    out.append(digits.substr(from, cut - from)).append(format.groupSeparator);
    from = cut;
  }
  out.append(digits.substr(from));
}

}  // namespace

void AppendGroupedDigits(std::string& out, std::string_view digits, const NumberFormat& format) {
  // The cut buffer holds the groups of any double's integer part; longer
  // runs are no number of ours and stay as they are.
  std::array<std::size_t, kFixedBufferSize> cuts;
  const std::size_t count =
      digits.size() < kFixedBufferSize ? GroupCuts(digits.size(), format, cuts) : 0;
  AppendGrouped(out, digits, format, cuts, count);
}

Outcome<double> ReadNumber(std::string_view text) {
  // Most cells hold a bare number: from_chars reads it in place, once the
  // sign is off and what it reads beyond the grammar ("inf", "nan") is ruled
  // out. The result stands if nothing droppable follows, which could have
  // joined more characters to the number.
  {
    const std::size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start < text.size() && (IsDigit(text[start]) || text[start] == '.')) {
      double value = 0.0;
      const auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value,
                                             std::chars_format::general);
      if (ec == std::errc{} && std::none_of(end, text.data() + text.size(), IsDropped)) {
        return start == 1 && text[0] == '-' ? -value : value;
      }
    }
  }

  const NumberScan scan(text);
  if (!scan.found()) return 0.0;
  if (!scan.hasGaps()) return Convert(scan.span(), scan);

  std::string digits;
  digits.reserve(scan.span().size());
  for (const char c : scan.span()) {
    if (!IsDropped(c)) digits.push_back(c);
  }
  return Convert(digits, scan);
}

std::size_t ReadNumberEnd(std::string_view text) {
  const NumberScan scan(text);
  return scan.found() ? scan.end() : 0;
}

std::string FormatResult(double value, const NumberFormat& format) {
  // The digit buffers are sized for finite values; the solver never hands on
  // anything else, so a non-finite value is a caller's bug.
  assert(std::isfinite(value) && "FormatResult takes finite values only");
  // Without assertions, still never write past the buffer.
  if (!std::isfinite(value)) return {};
  std::array<char, kFixedBufferSize> buffer;
  const auto [integer, fraction] = ToFixed3(std::fabs(value), buffer);

  const bool isZero = integer == "0" && fraction == "000";
  const bool negative = std::signbit(value) && !isZero;
  const bool parentheses = negative && format.negativePattern == NegativePattern::Parentheses;

  const bool writeInteger = integer != "0" || format.leadingZero;
  std::array<std::size_t, kFixedBufferSize> cuts;
  std::size_t cutCount = writeInteger ? GroupCuts(integer.size(), format, cuts) : 0;

  std::string out;
  out.reserve((negative ? 1 : 0) + (parentheses ? 1 : 0) + (writeInteger ? integer.size() : 0) +
              cutCount * format.groupSeparator.size() + format.decimalSeparator.size() + 3);
  if (negative) out.push_back(parentheses ? '(' : '-');
  if (writeInteger) AppendGrouped(out, integer, format, cuts, cutCount);
  out.append(format.decimalSeparator);
  out.append(fraction);
  if (parentheses) out.push_back(')');
  return out;
}

double RoundedToThreeDecimals(double value) {
  assert(std::isfinite(value) && "RoundedToThreeDecimals takes finite values only");
  if (!std::isfinite(value)) return value;
  std::array<char, kFixedBufferSize> buffer;
  const auto [integer, fraction] = ToFixed3(std::fabs(value), buffer);
  std::string text;
  text.reserve(integer.size() + 4);
  text.append(integer).append(".").append(fraction);
  double rounded = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return std::signbit(value) ? -rounded : rounded;
}

}  // namespace velmira
