// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names for the rows of parameterised tests, so that a failure says which
// row: gtest takes letters, digits and underscores only. Rows are tagged in
// English words, which become one CamelCase word: "radius and volume" gives
// "RadiusAndVolume". Anything else (blanks, punctuation, Cyrillic) only
// separates words; two numbers in a row keep an underscore between them.
// gtest stops at start on an empty or repeated name, so a tag that gives
// none is caught at once.

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace velmira::test {

inline std::string RowName(std::string_view words) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::string name;
  bool wordStart = true;
  for (const char c : words) {
    if (!isDigit(c) && !isLetter(c)) {
      wordStart = true;
      continue;
    }
    if (wordStart && !name.empty() && isDigit(name.back()) && isDigit(c)) name += '_';
    name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    wordStart = false;
  }
  return name;
}

template <typename Row>
concept Tagged = requires(const Row& row) {
  { row.tag } -> std::convertible_to<const char*>;
};

// A tagged row in a failure message: its tag, not its bytes. A suite takes it
// with `using test::PrintTo;` beside its rows.
template <Tagged Row>
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.tag;
}

// The name generator for a table whose rows carry a `tag`.
struct ByTag {
  template <typename Row>
  std::string operator()(const testing::TestParamInfo<Row>& info) const {
    return RowName(info.param.tag);
  }
};

}  // namespace velmira::test
