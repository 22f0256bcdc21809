// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the soak tests share: a model of the grid that says what every event
// must leave in it, the text a person might type or paste, and the seed.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "calc/cylinder.h"
#include "calc/number_text.h"
#include "tests/support/variant_table.h"
#include "ui/form/given_reading.h"
#include "ui/form/grid.h"

namespace velmira::soak {

// What the grid must look like. A calculation writes the row from the
// solver's values. A given that the user has not changed since the program
// wrote it counts as the value behind it; once changed, even back to the same
// text, it is read as typed (ReadGiven, tested on its own). `plain` is what
// the view makes of a cell's text before the form logic reads it.
using PlainText = std::string (*)(const std::string&);
inline std::string AsTyped(const std::string& text) { return text; }

struct GridModel {
  struct Written {
    std::string text;
    double value = 0.0;
  };

  int variant = 0;
  std::array<std::string, kCellCount> cells;
  std::array<bool, kCellCount> locked{};
  std::array<std::optional<Written>, kCellCount> written;

  bool Editable(int cell) const { return !IsResultCell(cell) && !locked[cell]; }

  void Load() {
    for (int cell = 0; cell < kCellCount; ++cell) locked[cell] = cell >= kQuantityCount;
  }
  void Option(int k) {
    if (k < 0 || k >= kVariantCount) return;
    variant = k;
    for (int cell = 0; cell < kCellCount; ++cell) {
      cells[cell].clear();
      written[cell].reset();
      locked[cell] = cell / kQuantityCount != k;
    }
  }
  // An edit that leaves `text` in the cell; false if the cell refuses edits.
  // `changed` is false for keys that changed nothing on the way.
  bool Edit(int cell, const std::string& text, bool changed = true) {
    if (!Editable(cell)) return false;
    cells[cell] = text;
    if (changed) written[cell].reset();
    return true;
  }
  void Clear() {
    for (int cell = 0; cell < kCellCount; ++cell) {
      cells[cell].clear();
      written[cell].reset();
    }
  }
  // The fault to expect, if any.
  std::optional<CalculationFault> Calculate(const NumberFormat& format, PlainText plain = AsTyped) {
    const auto& given = test::RowOf(variant).given;
    double values[2] = {};
    std::optional<CalculationFault> fault;
    for (int i = 0; i < 2; ++i) {
      const int cell = test::GivenCellOf(variant, i);
      const std::string text = plain(cells[cell]);
      if (written[cell] && written[cell]->text == text) {
        values[i] = written[cell]->value;
        continue;
      }
      const auto read = ReadGiven(text, given[i], format).value;
      if (!read) {
        fault = fault.value_or(read.fault());
        continue;
      }
      values[i] = read.value();
    }
    if (fault) return fault;
    const auto solved = SolveCylinder(variant, values[0], values[1]);
    if (!solved) return solved.fault();
    for (int q = 0; q < kQuantityCount; ++q) {
      const int cell = test::RowStart(variant) + q;
      const double value = solved.value()[static_cast<Quantity>(q)];
      cells[cell] = FormatResult(value, format);
      written[cell] = Written{plain(cells[cell]), value};
    }
    return std::nullopt;
  }
};

// Text a person might type or paste: numbers of every shape, with blanks,
// signs and exponents in odd places, letters, Cyrillic, other cells' text,
// and now and then a paste of the largest size a cell takes. Only the form
// logic's own soak gets bytes that no clipboard would carry (NUL, bad UTF-8).
class SoakText {
 public:
  explicit SoakText(std::uint64_t seed) : m_rng(seed) {}

  std::uint64_t Below(std::uint64_t n) { return m_rng() % n; }

  // Half the time a given cell of the selected row, where a user types;
  // otherwise any cell, most of which refuse typing.
  int Cell(int variant) {
    if (Below(2) == 0) return static_cast<int>(Below(kCellCount));
    return test::GivenCellOf(variant, static_cast<int>(Below(2)));
  }

  std::string Text(const std::array<std::string, kCellCount>& cells, bool anyBytes = true) {
    switch (Below(10)) {
      case 0: return {};
      case 1: return cells[Below(kCellCount)];  // copied from a cell
      case 2: return Junk(1 + Below(12), anyBytes);
      case 3:
        if (Below(50) == 0) return LongPaste();
        [[fallthrough]];
      default: return Number();
    }
  }

  std::string Digits(std::uint64_t count) {
    std::string s;
    for (std::uint64_t i = 0; i < count; ++i) s.push_back(static_cast<char>('0' + Below(10)));
    return s;
  }

  // A number of any shape; `inside` are the characters that may stand in it.
  // One draw per statement, so that a seed means the same run everywhere.
  std::string Number(std::string_view inside = " \t\n,x") {
    std::string s;
    if (Below(3) == 0) s += "--+ "[Below(4)];
    s += Digits(Below(8));
    if (Below(2) == 0) {
      s += '.';
      s += Digits(Below(5));
    }
    if (Below(5) == 0) {
      s += "eE"[Below(2)];
      if (Below(2) == 0) s += '-';
      s += Digits(1 + Below(3));
    }
    if (!s.empty() && !inside.empty() && Below(4) == 0) {
      const char c = inside[Below(inside.size())];
      s.insert(Below(s.size()), 1, c);
    }
    return s;
  }

  std::string Junk(std::uint64_t count, bool anyBytes) {
    static const std::vector<std::string> kPieces = {"a",
                                                     "Z",
                                                     "&H",
                                                     "0x",
                                                     "inf",
                                                     "nan",
                                                     "\u0412",
                                                     "\u0430\u0440",
                                                     "\u00A0",
                                                     "\r",
                                                     ";",
                                                     "(",
                                                     ")",
                                                     "1",
                                                     ".",
                                                     ",",
                                                     "e",
                                                     "-",
                                                     " ",
                                                     "\t",
                                                     "\n",
                                                     "\u0661",
                                                     std::string(1, '\0'),
                                                     "\xff"};
    const std::size_t pieces = kPieces.size() - (anyBytes ? 0 : 2);
    std::string s;
    for (std::uint64_t i = 0; i < count; ++i) s += kPieces[Below(pieces)];
    return s;
  }

  std::string LongPaste() {
    constexpr std::size_t kMaxLength = 32767;  // what a cell takes at most
    switch (Below(3)) {
      case 0: return std::string(kMaxLength, '9');  // beyond the double range
      case 1: return "0." + Digits(kMaxLength - 2);
      default: {
        std::string s(kMaxLength, ' ');
        s[Below(kMaxLength)] = static_cast<char>('1' + Below(9));
        return s;
      }
    }
  }

 private:
  std::mt19937_64 m_rng;
};

// The same run every time by default, so that a failure under ctest shows
// again on the next run. VELMIRA_SOAK_SEED=<seed> picks another run and
// VELMIRA_SOAK_SEED=random a new one each time; the seed is printed.
inline constexpr std::uint64_t kDefaultSoakSeed = 0x56656C6D697261u;

inline std::uint64_t SoakSeed() {
  std::uint64_t seed = kDefaultSoakSeed;
  if (const char* text = std::getenv("VELMIRA_SOAK_SEED"); text != nullptr && *text != '\0') {
    const std::string_view value(text);
    if (value == "random") {
      seed = (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    } else if (const auto [end, ec] =
                   std::from_chars(value.data(), value.data() + value.size(), seed);
               ec != std::errc{} || end != value.data() + value.size()) {
      ADD_FAILURE() << "VELMIRA_SOAK_SEED must be a number or \"random\", not \"" << value << '"';
    }
  }
  std::cout << "soak seed " << std::to_string(seed) << std::endl;
  return seed;
}

}  // namespace velmira::soak
