// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/regional_reading.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

namespace velmira {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// The Arabic decimal and thousands signs: they mean one thing only, so they
// are read so under every format whose own signs are not made of them.
constexpr std::string_view kArabicDecimal = "\u066B";
constexpr std::string_view kArabicGroup = "\u066C";

// The spaces that people put between groups of digits; the window hands
// every kind over as a blank, a paste from elsewhere may keep them.
constexpr std::string_view kGroupSpaces[] = {" ", "\u00A0", "\u202F"};

bool IsSpaceSeparator(std::string_view separator) {
  return separator == " " || separator == "\u00A0" || separator == "\u2007" ||
         separator == "\u2009" || separator == "\u202F";
}

bool HoldsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [text](std::string_view part) { return text.find(part) != text.npos; });
}

// What a format's numbers may be written with: its own signs, the Arabic
// ones, and spaces between groups where the format groups with a space or
// has no group sign at all (Bulgarian writes thousands apart so, though its
// locale names no sign).
struct Signs {
  std::vector<std::string_view> decimals;
  std::vector<std::string_view> groups;
  std::vector<int> groupSizes;
};

Signs SignsOf(const NumberFormat& format) {
  Signs signs;
  const std::string_view decimal = format.decimalSeparator;
  const std::string_view group = format.groupSeparator;
  if (!decimal.empty()) signs.decimals.push_back(decimal);
  if (!group.empty()) signs.groups.push_back(group);
  signs.groupSizes = format.groupSizes;
  if (group.empty() || IsSpaceSeparator(group)) {
    if (group.empty()) signs.groupSizes = {3};
    for (const std::string_view space : kGroupSpaces) {
      if (space != group && !HoldsAny(decimal, {space})) signs.groups.push_back(space);
    }
  }
  if (!HoldsAny(decimal, {kArabicDecimal, kArabicGroup}) &&
      !HoldsAny(group, {kArabicDecimal, kArabicGroup})) {
    signs.decimals.push_back(kArabicDecimal);
    signs.groups.push_back(kArabicGroup);
  }
  return signs;
}

struct Found {
  std::size_t at = std::string_view::npos;
  std::size_t width = 0;
};

// The first (or, with `last`, the last) place where any of `signs` stands.
Found Find(std::string_view text, const std::vector<std::string_view>& signs, bool last) {
  Found found;
  for (const std::string_view sign : signs) {
    const std::size_t at = last ? text.rfind(sign) : text.find(sign);
    if (at == text.npos) continue;
    const bool better = found.at == text.npos || (last ? at > found.at : at < found.at) ||
                        (at == found.at && sign.size() > found.width);
    if (better) found = {at, sign.size()};
  }
  return found;
}

// The size of the group `index` places left of the decimal separator, or 0
// where grouping has ended there.
int GroupSize(const std::vector<int>& sizes, std::size_t index) {
  if (sizes.empty()) return 0;
  const int size = sizes[std::min(index, sizes.size() - 1)];
  return size <= 0 || size >= CHAR_MAX ? 0 : size;
}

// The integer digits of `integer` without their separators, where every
// separator stands where the group sizes put one; nothing otherwise.
std::optional<std::string> UngroupedDigits(std::string_view integer, const Signs& signs) {
  if (AllDigits(integer)) return std::string(integer);
  if (signs.groups.empty()) return std::nullopt;

  // The groups between separators, from the right.
  std::vector<std::string_view> groups;
  std::string_view rest = integer;
  for (Found found = Find(rest, signs.groups, true); found.at != rest.npos;
       found = Find(rest, signs.groups, true)) {
    groups.push_back(rest.substr(found.at + found.width));
    rest = rest.substr(0, found.at);
  }
  groups.push_back(rest);  // the leftmost

  std::string digits;
  for (std::size_t index = 0; index < groups.size(); ++index) {
    const std::string_view group = groups[index];
    const int size = GroupSize(signs.groupSizes, index);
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

  const Signs signs = SignsOf(format);
  std::string_view integer = text;
  std::string_view fraction;
  if (const Found decimal = Find(text, signs.decimals, false); decimal.at != text.npos) {
    integer = text.substr(0, decimal.at);
    fraction = text.substr(decimal.at + decimal.width);
    if (!AllDigits(fraction)) return std::nullopt;
  }
  const std::optional<std::string> digits = UngroupedDigits(integer, signs);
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
