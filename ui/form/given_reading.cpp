// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/given_reading.h"

#include <initializer_list>
#include <optional>

#include "calc/regional_reading.h"
#include "ui/form/solution/solution_text.h"
#include "ui/form/texts.h"

namespace velmira {
namespace {

// Puts the arguments in place of %1, %2, ... in a text of ui/form/texts.h.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < arguments.size()) out.append(*(arguments.begin() + index));
      ++i;
    } else {
      out.push_back(pattern[i]);
    }
  }
  return out;
}

void AddNote(std::string& notes, const std::string& note) {
  if (!notes.empty()) notes.push_back(' ');
  notes.append(note);
}

struct TypedUnit {
  LengthUnit unit = LengthUnit::None;
  std::string_view text;    // as typed, "см²"
  std::string_view number;  // what stands before it, blanks trimmed
};

// A unit of length at the end of the text: the bare unit for any quantity,
// and with ² for an area or ³ for a volume. "мм" ends in "м" too, so the
// table lists the longer names first.
TypedUnit SplitUnit(std::string_view text, Quantity quantity) {
  const char* power = quantity == Quantity::S ? kSquared : quantity == Quantity::V ? kCubed : "";
  for (const std::string_view suffix : {std::string_view(power), std::string_view()}) {
    if (!text.ends_with(suffix)) continue;
    const std::string_view beforeSuffix = text.substr(0, text.size() - suffix.size());
    for (const LengthUnitSymbol& symbol : kLengthUnitSymbols) {
      for (const std::string_view name : {symbol.cyrillic, symbol.latin}) {
        if (!beforeSuffix.ends_with(name)) continue;
        const std::size_t spelled = name.size() + suffix.size();
        std::string_view number = text.substr(0, text.size() - spelled);
        while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
        // A unit alone is no number with a unit.
        if (number.empty()) continue;
        return {symbol.unit, text.substr(text.size() - spelled), number};
      }
    }
  }
  return {LengthUnit::None, {}, text};
}

std::string Shown(double value, const NumberFormat& format) { return FullNumber(value, format); }

// As a number is typed in the format: no group separators.
std::string Typed(double value, const NumberFormat& format) {
  NumberFormat ungrouped = format;
  ungrouped.groupSeparator.clear();
  ungrouped.groupSizes.clear();
  return FullNumber(value, ungrouped);
}

}  // namespace

std::string TypingExample(const NumberFormat& format) {
  if (format.decimalSeparator == ".") return "2.5";
  return "2" + format.decimalSeparator + "5" + kTypingOr + "2.5";
}

GivenReading ReadGiven(std::string_view text, Quantity quantity, const NumberFormat& format) {
  const std::string_view letter = TextsOf(quantity).letter;
  const auto typeANumber = [&format] { return Fill(kTypeANumber, {TypingExample(format)}); };
  GivenReading reading;
  if (text.empty()) {
    reading.note = Fill(kNoteEmpty, {letter}) + " " + typeANumber();
    return reading;
  }

  const TypedUnit unit = SplitUnit(text, quantity);
  reading.unit = unit.unit;
  const std::string_view number = unit.number;
  const std::size_t end = ReadNumberEnd(number);
  // "(2.5)" begins with no number of the grammar, yet is one of a format
  // that writes negatives in parentheses.
  const std::optional<Outcome<double>> regional = ReadRegionalNumber(number, format);
  if (end == 0 && !regional) {
    // Not even a unit is set aside from what holds no number.
    reading.unit = LengthUnit::None;
    reading.note = Fill(kNoteNoNumber, {letter, text}) + " " + typeANumber();
    return reading;
  }

  reading.value = ReadNumber(number);
  if (end < number.size()) {
    if (regional) {
      reading.value = *regional;
    } else if (reading.value) {
      reading.note =
          Fill(kNoteUnread, {letter, Shown(reading.value.value(), format), number.substr(end)}) +
          " " + typeANumber();
    }
  } else if (regional && regional->ok() && reading.value &&
             regional->value() != reading.value.value()) {
    reading.note = Fill(kNoteOtherReading, {letter, number, Shown(reading.value.value(), format),
                                            Typed(regional->value(), format)});
  }

  if (reading.unit != LengthUnit::None) AddNote(reading.note, Fill(kNoteUnit, {letter, unit.text}));
  if (reading.value && reading.value.value() < 0) {
    AddNote(reading.note, Fill(kNoteNegative, {letter, TextsOf(quantity).articled}));
  }
  return reading;
}

}  // namespace velmira
