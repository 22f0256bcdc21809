// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/given_reading.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include "calc/regional_reading.h"
#include "ui/form/solution/solution_text.h"
#include "ui/form/solution/solution_texts.h"
#include "ui/form/texts.h"

namespace velmira {
namespace {

struct UnitSplit {
  TypedUnit unit;
  std::string_view text;    // as typed, "см²"
  std::string_view number;  // what stands before it, blanks trimmed
};

std::string_view TrimmedRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return TrimmedRight(text);
}

// The unit at the end of the text, of any kind: a unit of length, its square
// or cube in any of their spellings, or a litre. "мм" ends in "м" too, so the
// tables list the longer names first.
UnitSplit SplitUnit(std::string_view text) {
  const auto split = [&text](std::size_t spelled, TypedUnit unit) -> std::optional<UnitSplit> {
    const std::string_view number = TrimmedRight(text.substr(0, text.size() - spelled));
    // A unit alone is no number with a unit.
    if (number.empty()) return std::nullopt;
    return UnitSplit{unit, text.substr(text.size() - spelled), number};
  };
  for (const VolumeUnitSymbol& symbol : kVolumeUnitSymbols) {
    for (const char* name : {symbol.cyrillic, symbol.latin}) {
      if (!text.ends_with(name)) continue;
      if (auto found = split(std::string_view(name).size(), {symbol.cube, 3, symbol.cyrillic}))
        return *found;
    }
  }
  for (const PowerSpelling& spelling : kPowerSpellings) {
    if (!text.ends_with(spelling.after)) continue;
    const std::string_view beforeAfter = text.substr(0, text.size() - spelling.after.size());
    for (const LengthUnitSymbol& symbol : kLengthUnitSymbols) {
      for (const std::string_view name : {symbol.cyrillic, symbol.latin}) {
        if (!beforeAfter.ends_with(name)) continue;
        const std::string_view beforeName = beforeAfter.substr(0, beforeAfter.size() - name.size());
        if (!beforeName.ends_with(spelling.before)) continue;
        const std::size_t spelled = spelling.before.size() + name.size() + spelling.after.size();
        if (auto found = split(spelled, {symbol.unit, spelling.power, nullptr})) return *found;
      }
    }
  }
  return {{}, {}, text};
}

// The numbers a font writes as one character, for the fractions a book uses.
struct VulgarFraction {
  std::string_view glyph;
  int numerator;
  int denominator;
};
constexpr VulgarFraction kVulgarFractions[] = {
    {"¼", 1, 4}, {"½", 1, 2}, {"¾", 3, 4}, {"⅐", 1, 7}, {"⅑", 1, 9}, {"⅒", 1, 10},
    {"⅓", 1, 3}, {"⅔", 2, 3}, {"⅕", 1, 5}, {"⅖", 2, 5}, {"⅗", 3, 5}, {"⅘", 4, 5},
    {"⅙", 1, 6}, {"⅚", 5, 6}, {"⅛", 1, 8}, {"⅜", 3, 8}, {"⅝", 5, 8}, {"⅞", 7, 8},
};
// π as typed without the Greek letter.
constexpr std::string_view kPiLatin = "pi";
constexpr std::string_view kFractionBars[] = {"/", "⁄", "∕"};
// What may stand between a number and π: "2,5 · π".
constexpr std::string_view kTimesSigns[] = {"·", "⋅", "*", "×"};
// The most whole units before a vulgar fraction: "12½".
constexpr std::size_t kMostWholeDigits = 6;

// Whether the text may hold π, a fraction bar or a vulgar fraction: the
// bytes they begin with. Most texts are plain decimals and go no further.
bool MayBeBookNumber(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == 'p' || byte == 0xCF || byte == 0xC2 || byte == 0xE2) return true;
  }
  return false;
}

// A decimal without a sign, in the grammar or whole in the regional format.
std::optional<Outcome<double>> UnsignedDecimal(std::string_view text, const NumberFormat& format) {
  if (text.empty() || text.front() == '-' || text.front() == '+' || text.front() == '(')
    return std::nullopt;
  if (ReadNumberEnd(text) == text.size()) return ReadNumber(text);
  return ReadRegionalNumber(text, format);
}

struct BookNumber {
  ExactGiven exact;
  std::string written;
};

// A multiple of π or a fraction: [sign] [number] [·] π [/ number], [sign]
// number / number, or [sign] [whole] vulgar-fraction [·] [π]; nothing for
// any other text, a plain decimal among them.
std::optional<Outcome<BookNumber>> ReadBookNumber(std::string_view text,
                                                  const NumberFormat& format) {
  if (!MayBeBookNumber(text)) return std::nullopt;
  BookNumber out;
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (negative) out.written = "-";

  std::string_view top = Trimmed(text);
  std::string_view bottom;
  for (const std::string_view bar : kFractionBars) {
    if (const std::size_t at = top.find(bar); at != std::string_view::npos) {
      bottom = Trimmed(top.substr(at + bar.size()));
      top = Trimmed(top.substr(0, at));
      if (bottom.empty()) return std::nullopt;
      break;
    }
  }
  for (const std::string_view pi : {std::string_view(kPiSymbol), kPiLatin}) {
    if (!top.ends_with(pi)) continue;
    out.exact.piPower = 1;
    top = TrimmedRight(top.substr(0, top.size() - pi.size()));
    for (const std::string_view times : kTimesSigns) {
      if (!top.ends_with(times)) continue;
      top = TrimmedRight(top.substr(0, top.size() - times.size()));
      if (top.empty()) return std::nullopt;  // "·π"
      break;
    }
    break;
  }

  bool vulgar = false;
  if (top.empty()) {
    if (out.exact.piPower == 0) return std::nullopt;
    out.exact.numerator = 1.0;
  } else if (const auto* fraction =
                 std::find_if(std::begin(kVulgarFractions), std::end(kVulgarFractions),
                              [top](const VulgarFraction& f) { return top.ends_with(f.glyph); });
             fraction != std::end(kVulgarFractions)) {
    const std::string_view whole = TrimmedRight(top.substr(0, top.size() - fraction->glyph.size()));
    if (!bottom.empty() || whole.size() > kMostWholeDigits ||
        !std::all_of(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    int units = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), units);
    vulgar = true;
    out.exact.numerator = static_cast<double>(units * fraction->denominator + fraction->numerator);
    out.exact.denominator = fraction->denominator;
    out.written.append(whole).append(fraction->glyph);
  } else {
    const auto numerator = UnsignedDecimal(top, format);
    if (!numerator) return std::nullopt;
    if (!*numerator) return numerator->fault();
    out.exact.numerator = numerator->value();
  }
  if (!bottom.empty()) {
    const auto denominator = UnsignedDecimal(bottom, format);
    if (!denominator) return std::nullopt;
    if (!*denominator) return denominator->fault();
    out.exact.denominator = denominator->value();
  } else if (!vulgar && out.exact.piPower == 0) {
    return std::nullopt;
  }
  // As typed, in the format: not reduced, "1" before π left out.
  if (!vulgar && !(out.exact.piPower != 0 && top.empty()))
    out.written += FullNumber(out.exact.numerator, format);
  if (out.exact.piPower != 0) out.written += kPiSymbol;
  if (!vulgar && !bottom.empty())
    out.written += kFractionBar + FullNumber(out.exact.denominator, format);
  if (negative) out.exact.numerator = -out.exact.numerator;
  return out;
}

std::string Shown(double value, const NumberFormat& format) { return FullNumber(value, format); }

// The embeddings, overrides and isolates, which reorder what is shown of a
// text without changing what it reads: U+202A to U+202E and U+2066 to
// U+2069. The marks (RLM, LRM) reorder nothing within a number.
bool HasDirectionControl(std::string_view text) {
  for (std::size_t at = text.find('\xE2'); at != std::string_view::npos && at + 2 < text.size();
       at = text.find('\xE2', at + 1)) {
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const auto third = static_cast<unsigned char>(text[at + 2]);
    if (second == 0x80 && third >= 0xAA && third <= 0xAE) return true;
    if (second == 0x81 && third >= 0xA6 && third <= 0xA9) return true;
  }
  return false;
}

// Checks of the text before it is read: one that would be misread is not
// read at all, as a text with no number.
std::optional<GivenReading> RefusedText(std::string_view text, std::string_view letter,
                                        const NumberFormat& format) {
  if (!HasDirectionControl(text)) return std::nullopt;
  GivenReading refused;
  refused.note = Fill(kNoteDirection, {letter}) + " " + Fill(kTypeANumber, {TypingExample(format)});
  return refused;
}

// Whether blanks stand between two digits, which the grammar joins into one
// number: "2 5" reads 25. A blank after a sign or by a separator joins
// nothing that could be read apart.
bool JoinsDigits(std::string_view read) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t at = read.find(' '); at != std::string_view::npos; at = read.find(' ', at)) {
    const std::size_t after = read.find_first_not_of(' ', at);
    if (at > 0 && digit(read[at - 1]) && after != std::string_view::npos && digit(read[after])) {
      return true;
    }
    if (after == std::string_view::npos) break;
    at = after;
  }
  return false;
}

// Checks of what was read. `read` is the text the value came from. Blanks
// inside it that the regional format does not take for grouping were
// dropped by the grammar; digits that are not all zeros read as zero where
// the number is below the smallest double.
void NoteReading(GivenReading& reading, std::string_view read, bool grouped,
                 std::string_view letter, const NumberFormat& format) {
  if (!reading.value) return;
  const double value = reading.value.value();
  if (!grouped && JoinsDigits(read)) {
    AddNote(reading.note, Fill(kNoteBlanks, {letter, Shown(value, format)}));
  }
  const std::string_view mantissa = read.substr(0, read.find_first_of("eE"));
  if (value == 0.0 && mantissa.find_first_of("123456789") != std::string_view::npos) {
    AddNote(reading.note, Fill(kNoteUnderflow, {letter}));
  }
}

// As a number is typed in the format: no group separators.
std::string Typed(double value, const NumberFormat& format) {
  NumberFormat ungrouped = format;
  ungrouped.groupSeparator.clear();
  ungrouped.groupSizes.clear();
  return FullNumber(value, ungrouped);
}

}  // namespace

void AddNote(std::string& notes, std::string_view note) {
  if (note.empty()) return;
  if (!notes.empty()) notes.push_back(' ');
  notes.append(note);
}

void NoteCut(GivenReading& reading, Quantity quantity) {
  std::string note = Fill(kNoteCut, {TextsOf(quantity).letter});
  AddNote(note, reading.note);
  reading.note = std::move(note);
}

std::string DigitsNote(std::string_view shown, Quantity quantity) {
  static_assert(std::numeric_limits<double>::max_digits10 == 17, "kNoteNotSignificant says 17");
  const std::size_t first = shown.find_first_of("123456789");
  if (first == std::string_view::npos) return {};
  const auto digits = std::count_if(shown.begin() + static_cast<std::ptrdiff_t>(first), shown.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
  if (digits <= std::numeric_limits<double>::max_digits10) return {};
  return Fill(kNoteNotSignificant, {TextsOf(quantity).letter});
}

std::string TypingExample(const NumberFormat& format) {
  if (format.decimalSeparator == ".") return "2.5";
  return "2" + format.decimalSeparator + "5" + kTypingOr + "2.5";
}

GivenReading ReadGiven(std::string_view text, Quantity quantity, const NumberFormat& format) {
  return ReadGiven(
      text, {TextsOf(quantity).letter, TextsOf(quantity).articled, UnitPower(quantity)}, format);
}

GivenReading ReadGiven(std::string_view text, const GivenSubject& subject,
                       const NumberFormat& format) {
  const std::string_view letter = subject.letter;
  const auto typeANumber = [&format] { return Fill(kTypeANumber, {TypingExample(format)}); };
  GivenReading reading;
  if (text.empty()) {
    reading.note = Fill(kNoteEmpty, {letter}) + " " + typeANumber();
    return reading;
  }
  if (auto refused = RefusedText(text, letter, format)) return *std::move(refused);

  const UnitSplit unit = SplitUnit(text);
  reading.unit = unit.unit;
  const std::string_view number = unit.number;
  if (auto book = ReadBookNumber(number, format)) {
    if (!*book) {
      reading.value = book->fault();
      return reading;
    }
    reading.exact = book->value().exact;
    reading.written = book->value().written;
    reading.value = ValueOf(reading.exact);
    if (!reading.value) return reading;
    const double value = reading.value.value();
    const bool whole = RoundedToThreeDecimals(value) == value;
    reading.note =
        Fill(kNoteBookNumber, {letter, reading.written, whole ? kEquals : kAbout,
                               whole ? Shown(value, format) : FormatResult(value, format)});
  } else {
    const std::size_t end = ReadNumberEnd(number);
    // "(2.5)" begins with no number of the grammar, yet is one of a format
    // that writes negatives in parentheses.
    const std::optional<Outcome<double>> regional = ReadRegionalNumber(number, format);
    if (end == 0 && !regional) {
      // Not even a unit is set aside from what holds no number.
      reading.unit = {};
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
    const bool regionalRead = end < number.size() && regional;
    NoteReading(reading, regionalRead ? number : number.substr(0, end), regional.has_value(),
                letter, format);
    if (reading.value) reading.exact.numerator = reading.value.value();
  }

  if (reading.unit.length != LengthUnit::None && reading.unit.power != subject.unitPower) {
    AddNote(reading.note,
            Fill(kNoteWrongUnit, {letter, unit.text, kUnitKinds[reading.unit.power - 1],
                                  kUnitKinds[subject.unitPower - 1]}));
    reading.unit = {};
  }
  if (reading.value && reading.value.value() < 0) {
    AddNote(reading.note, Fill(kNoteNegative, {letter, subject.articled}));
  }
  return reading;
}

}  // namespace velmira
