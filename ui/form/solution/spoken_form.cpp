// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/spoken_form.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "calc/readable_number.h"
#include "ui/form/length_unit.h"
#include "ui/form/solution/solution_texts.h"

namespace velmira {
namespace {

// "см²" and the like, with any trailing punctuation; empty if no unit.
std::string Unit(std::string_view word) {
  std::string_view punctuation;
  while (!word.empty() && (word.back() == ',' || word.back() == '.')) {
    punctuation = std::string_view(word.data() + word.size() - 1, punctuation.size() + 1);
    word.remove_suffix(1);
  }
  std::string_view power;
  if (word.ends_with(kSquared)) power = kSpokenSquareUnit;
  if (word.ends_with(kCubed)) power = kSpokenCubicUnit;
  if (!power.empty()) word.remove_suffix(std::string_view(kSquared).size());
  if (power.empty()) {
    for (const VolumeUnitSymbol& symbol : kVolumeUnitSymbols) {
      if (word != symbol.latin && word != symbol.cyrillic) continue;
      for (const SpokenUnit& words : kSpokenVolumeUnits) {
        if (words.unit == symbol.cube) return words.spoken + std::string(punctuation);
      }
    }
  }
  // The lines write units in Latin letters; a text typed in Cyrillic is said too.
  for (const LengthUnitSymbol& symbol : kLengthUnitSymbols) {
    if (word != symbol.latin && word != symbol.cyrillic) continue;
    for (const SpokenUnit& words : kSpokenUnits) {
      if (words.unit == symbol.unit) {
        return std::string(power) + words.spoken + std::string(punctuation);
      }
    }
  }
  return {};
}

bool HasCyrillic(std::string_view word) {
  // Cyrillic letters are U+0400 to U+04FF: lead bytes 0xD0 to 0xD3.
  for (const char c : word) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0xD0 && b <= 0xD3) return true;
  }
  return false;
}

// The bytes of the UTF-8 character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if ((lead & 0xE0) == 0xC0) length = 2;
  if ((lead & 0xF0) == 0xE0) length = 3;
  if ((lead & 0xF8) == 0xF0) length = 4;
  return std::min(length, text.size() - at);
}

// The spaces that regional formats group digits with: no-break, narrow
// no-break and thin.
bool IsGroupSpace(std::string_view c) { return c == "\u00A0" || c == "\u202F" || c == "\u2009"; }

void Append(std::string& out, std::string_view text) {
  if (!out.empty() && out.back() != ' ') out += ' ';
  out += text;
}

// A run of symbols, digits and operators: every symbol in words.
void SpeakMath(std::string& out, std::string_view word) {
  bool lastFactor = false;
  bool inExponent = false;
  bool inNumber = false;
  for (std::size_t i = 0; i < word.size();) {
    bool matched = false;
    for (std::size_t d = 0; d < std::size(kSuperscriptDigits) && !matched; ++d) {
      // Otherwise digits of an exponent (10⁻⁴, 10²⁰).
      if (!word.substr(i).starts_with(kSuperscriptDigits[d])) continue;
      // ² and ³ ending a term are a square and a cube.
      const bool last =
          !std::any_of(std::begin(kSuperscriptDigits), std::end(kSuperscriptDigits),
                       [&](std::string_view digit) {
                         return word.substr(i + kSuperscriptDigits[d].size()).starts_with(digit);
                       });
      if (!inExponent && last && (d == 2 || d == 3)) break;
      if (!inExponent) Append(out, kSpokenPower);
      if (!inExponent) out += ' ';
      out += static_cast<char>('0' + d);
      inExponent = true;
      inNumber = false;
      i += kSuperscriptDigits[d].size();
      matched = true;
    }
    if (matched) continue;
    for (const SpokenSymbol& w : kSpokenSymbols) {
      if (!word.substr(i).starts_with(w.symbol)) continue;
      if (w.symbol == "⁻") {
        Append(out, w.spoken);
        out += ' ';
        inExponent = true;
      } else {
        if (lastFactor && w.factor && w.symbol != "²" && w.symbol != "³" && w.symbol != ")") {
          Append(out, kSpokenTimes);
        }
        if (lastFactor && (w.symbol == "√" || w.symbol == "(")) Append(out, kSpokenTimes);
        Append(out, w.spoken);
        inExponent = false;
      }
      lastFactor = w.factor;
      inNumber = false;
      i += w.symbol.size();
      matched = true;
      break;
    }
    if (matched) continue;
    // A digit, a decimal separator or anything else stays as it is, a
    // character of several bytes whole.
    const std::string_view c = word.substr(i, CharacterLength(word, i));
    i += c.size();
    // A group separator inside a number goes, so that the number is said as one.
    if (inNumber && IsGroupSpace(c)) continue;
    const bool punctuation = c == "," || c == ".";
    const bool numeric = (c.size() == 1 && c[0] >= '0' && c[0] <= '9') || punctuation;
    if (!(numeric && inNumber) && !punctuation && !out.empty() && out.back() != ' ') out += ' ';
    out += c;
    inNumber = numeric;
    inExponent = false;
    lastFactor = false;
  }
}

}  // namespace

std::string SpokenForm(std::string_view line) {
  std::string out;
  std::size_t start = 0;
  while (start <= line.size()) {
    std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view word = line.substr(start, end - start);
    // "кв. ед." and "куб. ед." are two words said together.
    bool units = false;
    for (const auto& [written, spoken] :
         {std::pair{kSquareUnits, kSpokenSquareUnits}, std::pair{kCubicUnits, kSpokenCubicUnits}}) {
      const std::string_view phrase = written;
      if (!line.substr(start).starts_with(phrase)) continue;
      end = std::min(line.find(' ', start + phrase.size()), line.size());
      Append(out, spoken);
      out += line.substr(start + phrase.size(), end - start - phrase.size());  // "," after it
      units = true;
      break;
    }
    if (units) {
      // Said already.
    } else if (!word.empty()) {
      if (const std::string unit = Unit(word); !unit.empty()) {
        Append(out, unit);
      } else if (HasCyrillic(word)) {
        Append(out, word);
      } else if (word.size() > 1 && word.back() == ':') {
        // "R = 0: ..." ends a phrase; a colon alone divides.
        if (!out.empty()) out += ' ';
        SpeakMath(out, word.substr(0, word.size() - 1));
        out += ':';
      } else {
        if (!out.empty()) out += ' ';
        SpeakMath(out, word);
      }
    }
    start = end + 1;
  }
  return out;
}

}  // namespace velmira
