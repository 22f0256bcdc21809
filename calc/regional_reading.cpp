// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/regional_reading.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace velmira {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// The window hands every kind of space over as a blank, so a format that
// groups with a no-break, narrow or thin space is typed with blanks.
bool IsSpaceSeparator(std::string_view separator) {
  return separator == " " || separator == "\u00A0" || separator == "\u2007" ||
         separator == "\u2009" || separator == "\u202F";
}

// The size of the group `index` places left of the decimal separator, or 0
// where grouping has ended there.
int GroupSize(const NumberFormat& format, std::size_t index) {
  if (format.groupSizes.empty()) return 0;
  const int size = format.groupSizes[std::min(index, format.groupSizes.size() - 1)];
  return size <= 0 || size >= CHAR_MAX ? 0 : size;
}

// The integer digits of `integer` without their separators, where every
// separator stands where the format puts one; nothing otherwise.
std::optional<std::string> UngroupedDigits(std::string_view integer, const NumberFormat& format) {
  if (AllDigits(integer)) return std::string(integer);
  const std::string_view own = format.groupSeparator;
  if (own.empty()) return std::nullopt;
  const bool blank = IsSpaceSeparator(own);

  // The groups between separators, from the right.
  std::vector<std::string_view> groups;
  std::string_view rest = integer;
  while (true) {
    std::size_t at = rest.rfind(own);
    std::size_t width = own.size();
    if (blank) {
      const std::size_t space = rest.rfind(' ');
      if (space != std::string_view::npos && (at == std::string_view::npos || space > at)) {
        at = space;
        width = 1;
      }
    }
    if (at == std::string_view::npos) break;
    groups.push_back(rest.substr(at + width));
    rest = rest.substr(0, at);
  }
  groups.push_back(rest);  // the leftmost

  std::string digits;
  for (std::size_t index = 0; index < groups.size(); ++index) {
    const std::string_view group = groups[index];
    const int size = GroupSize(format, index);
    const bool leftmost = index + 1 == groups.size();
    if (group.empty() || !AllDigits(group)) return std::nullopt;
    if (!leftmost && static_cast<int>(group.size()) != size) return std::nullopt;
    // A longer leftmost group would have been cut by another separator.
    if (leftmost && size > 0 && static_cast<int>(group.size()) > size) return std::nullopt;
  }
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) digits.append(*group);
  return digits;
}

}  // namespace

std::optional<Outcome<double>> ReadRegionalNumber(std::string_view text,
                                                  const NumberFormat& format) {
  bool negative = false;
  if (format.negativePattern == NegativePattern::Parentheses && text.size() >= 2 &&
      text.front() == '(' && text.back() == ')') {
    negative = true;
    text = text.substr(1, text.size() - 2);
  } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  std::string_view integer = text;
  std::string_view fraction;
  const std::string_view separator = format.decimalSeparator;
  if (const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
      at != std::string_view::npos) {
    integer = text.substr(0, at);
    fraction = text.substr(at + separator.size());
    if (!AllDigits(fraction)) return std::nullopt;
  }
  const std::optional<std::string> digits = UngroupedDigits(integer, format);
  if (!digits || (digits->empty() && fraction.empty())) return std::nullopt;

  // The same number in the reading grammar, converted by ReadNumber itself.
  std::string plain;
  plain.reserve(digits->size() + fraction.size() + 3);
  if (negative) plain.push_back('-');
  plain.append(digits->empty() ? "0" : *digits);
  if (!fraction.empty()) plain.append(".").append(fraction);
  return ReadNumber(plain);
}

}  // namespace velmira
