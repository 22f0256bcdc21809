// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/solution/spoken_form.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "calc/readable_number.h"
#include "ui/form/length_unit.h"
#include "ui/form/solution/solution_texts.h"
#include "ui/form/task/task_quantity_texts.h"

namespace velmira {
namespace {

bool IsCyrillicLead(char c) {
  // Cyrillic letters are U+0400 to U+04FF: lead bytes 0xD0 to 0xD3.
  const auto b = static_cast<unsigned char>(c);
  return b >= 0xD0 && b <= 0xD3;
}

bool HasCyrillic(std::string_view word) {
  return std::any_of(word.begin(), word.end(), IsCyrillicLead);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
// no-break and thin; a voice takes each for the end of a number.
bool IsGroupSpace(std::string_view c) { return c == "\u00A0" || c == "\u202F" || c == "\u2009"; }

void Append(std::string& out, std::string_view text) {
  if (!out.empty() && out.back() != ' ') out += ' ';
  out += text;
}

// A pause after what is said so far; a full stop outweighs a comma.
void Pause(std::string& out, char mark) {
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.empty()) return;
  if (out.back() == ',' || out.back() == '.') {
    if (mark == '.') out.back() = '.';
    return;
  }
  out += mark;
}

// A number written in `format` at `at`: its bytes, and how it is said, or
// nothing where no number starts there.
struct SaidNumber {
  std::size_t length = 0;
  std::string spoken;
};

std::optional<SaidNumber> NumberAt(std::string_view word, std::size_t at,
                                   const NumberFormat& format) {
  const std::string_view rest = word.substr(at);
  const std::string_view point = format.decimalSeparator;
  const auto digitsAt = [&](std::size_t i) {
    std::size_t n = 0;
    while (i + n < rest.size() && IsDigit(rest[i + n])) ++n;
    return n;
  };
  std::size_t i = digitsAt(0);
  const bool bare = i == 0;
  if (bare && !(rest.substr(0).starts_with(point) && digitsAt(point.size()) > 0)) return {};
  std::string integer(rest.substr(0, i));
  // A group separator counts only between digits, before a group of three.
  while (!bare) {
    std::size_t separator = 0;
    if (!format.groupSeparator.empty() && rest.substr(i).starts_with(format.groupSeparator)) {
      separator = format.groupSeparator.size();
    } else if (i < rest.size() && IsGroupSpace(rest.substr(i, CharacterLength(rest, i)))) {
      separator = CharacterLength(rest, i);
    }
    if (separator == 0 || digitsAt(i + separator) != 3) break;
    integer.append(rest.substr(i + separator, 3));
    i += separator + 3;
  }
  std::string fraction;
  if (rest.substr(i).starts_with(point) && digitsAt(i + point.size()) > 0) {
    const std::size_t n = digitsAt(i + point.size());
    fraction = rest.substr(i + point.size(), n);
    i += point.size() + n;
  }
  if (integer.empty()) integer = "0";
  SaidNumber said;
  said.spoken = fraction.empty() ? integer : integer + "," + fraction;
  // "1e-170", as a cell may hold it: a power of ten.
  if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
    std::size_t j = i + 1;
    const bool minus = j < rest.size() && rest[j] == '-';
    if (j < rest.size() && (rest[j] == '-' || rest[j] == '+')) ++j;
    if (const std::size_t n = digitsAt(j); n > 0) {
      std::string power =
          std::string(kSpokenTenToThe) + (minus ? " минус " : " ") + std::string(rest.substr(j, n));
      said.spoken = said.spoken == "1" ? power : said.spoken + " " + kSpokenTimes + " " + power;
      i = j + n;
    }
  }
  said.length = i;
  return said;
}

// The quantity whose letter begins `rest`, the longest (S₁ rather than S).
const TaskQuantityTexts* LetterAt(std::string_view rest) {
  const TaskQuantityTexts* found = nullptr;
  for (const TaskQuantityTexts& q : kTaskQuantities) {
    const std::string_view letter = q.letter;
    if (rest.starts_with(letter) &&
        (!found || letter.size() > std::string_view(found->letter).size())) {
      found = &q;
    }
  }
  return found;
}

// A run of symbols, digits and operators: every symbol in words.
void SpeakMath(std::string& out, std::string_view word, const NumberFormat& format) {
  bool lastFactor = false;
  bool inExponent = false;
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
      i += kSuperscriptDigits[d].size();
      matched = true;
    }
    if (matched) continue;
    if (const auto number = NumberAt(word, i, format)) {
      Append(out, number->spoken);
      i += number->length;
      inExponent = false;
      lastFactor = false;
      continue;
    }
    // A letter as a pupil says it ("голямо D"); side by side, letters multiply.
    if (const TaskQuantityTexts* letter = LetterAt(word.substr(i))) {
      if (lastFactor) Append(out, kSpokenTimes);
      Append(out, letter->spokenLetter);
      lastFactor = true;
      inExponent = false;
      i += std::string_view(letter->letter).size();
      continue;
    }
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
      i += w.symbol.size();
      matched = true;
      break;
    }
    if (matched) continue;
    // Anything else stays as it is, a character of several bytes whole.
    const std::string_view c = word.substr(i, CharacterLength(word, i));
    i += c.size();
    // "2.5" in a note on how to type a number stays whole.
    const bool glued = (c == "." || c == ",") && !out.empty() && IsDigit(out.back()) &&
                       i < word.size() && IsDigit(word[i]);
    if (glued) {
      std::size_t end = i;
      while (end < word.size() && IsDigit(word[end])) ++end;
      out += c;
      out += word.substr(i, end - i);
      i = end;
    } else {
      Append(out, c);
    }
    inExponent = false;
    lastFactor = false;
  }
}

// Any of a cylinder's quantities, the grid's four and the task's others.
const TaskQuantityTexts* Letter(std::string_view word) {
  for (const TaskQuantityTexts& q : kTaskQuantities) {
    if (word == q.letter) return &q;
  }
  return nullptr;
}

// A unit written after a number, "cm²", "см²" or "ml"; nothing where it is none.
const SpokenUnit* UnitWords(std::string_view word, const SpokenUnit*& power) {
  power = nullptr;
  if (word.ends_with(kSquared)) power = &kSpokenSquare;
  if (word.ends_with(kCubed)) power = &kSpokenCubic;
  if (power) word.remove_suffix(std::string_view(kSquared).size());
  if (!power) {
    for (const VolumeUnitSymbol& symbol : kVolumeUnitSymbols) {
      if (word != symbol.cyrillic && word != symbol.latin) continue;
      for (const SpokenUnit& words : kSpokenVolumeUnits) {
        if (words.unit == symbol.cube) return &words;
      }
    }
  }
  // The lines write units in Latin letters; a text typed in Cyrillic is said too.
  for (const LengthUnitSymbol& symbol : kLengthUnitSymbols) {
    if (word != symbol.cyrillic && word != symbol.latin) continue;
    for (const SpokenUnit& words : kSpokenUnits) {
      if (words.unit == symbol.unit) return &words;
    }
  }
  return nullptr;
}

bool IsOpeningQuote(std::string_view c) {
  return c == "„" || c == "“" || c == "\"" || c == "«" || c == "‘" || c == "‚";
}
bool IsClosingQuote(std::string_view c) {
  return c == "“" || c == "”" || c == "\"" || c == "»" || c == "’" || c == "‘";
}
bool IsDash(std::string_view word) { return word == "–" || word == "—" || word == "-"; }

// A word with what stands around it: quotes and prose brackets dropped, the
// pauses after it kept.
struct Word {
  std::string_view core;
  bool pauseBefore = false;  // an opening prose bracket
  char pauseAfter = 0;       // ',', '.' or ':'
  char lastMark = 0;         // the mark that ends the word: "ед.;" ends in ','
  bool quoted = false;       // opens a quote: what the pupil typed, as typed
};

Word Peel(std::string_view word, int& proseBrackets) {
  Word w;
  for (bool again = true; again && !word.empty();) {
    again = false;
    const std::string_view first = word.substr(0, CharacterLength(word, 0));
    if (IsOpeningQuote(first)) {
      word.remove_prefix(first.size());
      w.quoted = true;
      again = true;
    } else if (first == "(" && word.size() > 1 && IsCyrillicLead(word[1])) {
      // "(като 1e-160)": an aside in prose, said after a pause.
      word.remove_prefix(1);
      w.pauseBefore = true;
      ++proseBrackets;
      again = true;
    }
  }
  const auto mark = [&w](char m) {
    if (w.lastMark == 0) w.lastMark = m;
    if (w.pauseAfter == 0 || m == '.') w.pauseAfter = m;
  };
  for (bool again = true; again && !word.empty();) {
    again = false;
    std::size_t start = word.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(word[start]) & 0xC0) == 0x80) --start;
    const std::string_view last = word.substr(start);
    const auto opens = std::count(word.begin(), word.end(), '(');
    const auto closes = std::count(word.begin(), word.end(), ')');
    if (IsClosingQuote(last) || last == "…") {
      // dropped
    } else if (last == ")" && proseBrackets > 0 && closes > opens) {
      --proseBrackets;
      mark(',');
    } else if (last == "," || last == ";") {
      mark(',');
    } else if (last == "." || last == "!" || last == "?") {
      mark('.');
    } else if (last == ":" && word.size() > 1) {
      mark(w.pauseAfter == 0 ? ':' : w.pauseAfter);
    } else {
      break;
    }
    word.remove_suffix(last.size());
    again = true;
  }
  w.core = word;
  return w;
}

// A word that is a number alone, said: "1", "2,5".
std::optional<std::string> PlainNumber(std::string_view word, const NumberFormat& format) {
  if (const auto number = NumberAt(word, 0, format); number && number->length == word.size()) {
    return number->spoken;
  }
  return {};
}

class Speaker {
 public:
  Speaker(std::string_view text, const NumberFormat& format) : m_format(format) {
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find(' ', start);
      if (end == std::string_view::npos) end = text.size();
      if (end > start) m_words.push_back(Peel(text.substr(start, end - start), m_proseBrackets));
      start = end + 1;
    }
  }

  std::string Said() {
    for (m_at = 0; m_at < m_words.size(); ++m_at) Say(m_words[m_at]);
    while (!m_out.empty() && (m_out.back() == ' ' || m_out.back() == ',')) m_out.pop_back();
    return m_out;
  }

 private:
  const Word* Next(std::size_t ahead = 1) const {
    return m_at + ahead < m_words.size() ? &m_words[m_at + ahead] : nullptr;
  }
  // "кв. ед." and "куб. ед.", two words said together.
  static bool IsUnitsAbbreviation(const Word& w, const Word* next) {
    return (w.core == "кв" || w.core == "куб") && w.pauseAfter == '.' && next && next->core == "ед";
  }
  static bool IsRelation(const Word* w) {
    return w && w->pauseBefore == false && (w->core == "=" || w->core == "≈");
  }

  void Say(const Word& w) {
    if (w.pauseBefore) Pause(m_out, ',');
    const bool clauseStart = m_clauseStart;
    m_clauseStart = false;
    const bool afterProse = std::exchange(m_afterProse, false);
    std::optional<std::string> number;
    const SpokenUnit* power = nullptr;
    const TaskQuantityTexts* letter = Letter(w.core);
    const Word* next = Next();
    if (w.core.empty()) {
      // Punctuation alone.
    } else if (IsDash(w.core)) {
      Pause(m_out, ',');
    } else if (w.core == ":" && w.pauseAfter == 0) {
      Append(m_out, kSpokenDividedBy);
    } else if (w.core == "=" || w.core == "≈") {
      SayRelation(w.core == "≈");
    } else if (const SpokenUnit* unit = UnitWords(w.core, power)) {
      // A unit that names itself, "… на реда е см", is said as one.
      SayUnit(power, *unit, afterProse);
    } else if (IsUnitsAbbreviation(w, next)) {
      SayUnit(nullptr, w.core == "кв" ? kSpokenSquareUnits : kSpokenCubicUnits);
      ++m_at;
      // The abbreviation's full stop ends no sentence; a semicolon or a
      // comma after it still does its part: "кв. ед.; V = …".
      Word after = *next;
      if (after.pauseAfter == '.') after.pauseAfter = after.lastMark == '.' ? 0 : after.lastMark;
      Finish(after);
      m_lastNumber.reset();
      return;
    } else if (HasCyrillic(w.core)) {
      Append(m_out, w.core);
      // "От V = πR²H следва H = …": a word starts another relation.
      m_relations = 0;
      m_afterProse = true;
    } else if (letter && clauseStart && !w.quoted &&
               (IsRelation(next) || w.pauseAfter != 0 || !next)) {
      // "R = 1 см", "Търси се: H, S": the quantity by its name too.
      Append(m_out, letter->articled);
      Append(m_out, letter->spokenLetter);
      if (IsRelation(next)) m_subject = letter;
    } else if ((number = PlainNumber(w.core, m_format))) {
      Append(m_out, *number);
      m_lastNumber = *number;
      Finish(w);
      return;
    } else {
      SpeakMath(m_out, w.core, m_format);
    }
    m_lastNumber.reset();
    Finish(w);
  }

  void Finish(const Word& w) {
    if (w.pauseAfter == 0) return;
    // A colon that ends the text, "Отговор:", is a full stop; inside, a comma.
    const bool last = m_at + 1 >= m_words.size();
    Pause(m_out, w.pauseAfter == ':' ? (last ? '.' : ',') : w.pauseAfter);
    m_clauseStart = w.pauseAfter == ':' || w.pauseAfter == ',' || w.pauseAfter == '.';
    if (m_clauseStart) m_relations = 0;
    m_subject = nullptr;
    m_lastNumber.reset();
  }

  void SayRelation(bool about) {
    m_lastNumber.reset();
    if (m_subject) {
      // "… R е 1 сантиметър" for a number alone, else "… R е равен на …".
      const Word* value = Next();
      const Word* after = Next(2);
      const SpokenUnit* power = nullptr;
      const bool alone = value && PlainNumber(value->core, m_format) &&
                         (value->pauseAfter != 0 || !after || IsRelation(after) ||
                          UnitWords(after->core, power) || IsUnitsAbbreviation(*after, Next(3)));
      Append(m_out, about ? kSpokenIsAbout : kSpokenIs);
      if (!alone) {
        Append(m_out, m_subject->equalTo);
        Append(m_out, kSpokenEqualTo);
      }
      m_subject = nullptr;
    } else {
      if (m_relations > 0) Pause(m_out, ',');
      Append(m_out, about ? kSpokenThenAbout : kSpokenThenEquals);
    }
    ++m_relations;
  }

  void SayUnit(const SpokenUnit* power, const SpokenUnit& unit, bool named = false) {
    const bool one = named || m_lastNumber == "1";
    std::string said = power ? (one ? power->one : power->many) : "";
    said += one ? unit.one : unit.many;
    Append(m_out, said);
  }

  const NumberFormat& m_format;
  std::vector<Word> m_words;
  int m_proseBrackets = 0;
  bool m_afterProse = false;  // the word before was one of prose
  std::size_t m_at = 0;
  std::string m_out;
  bool m_clauseStart = true;
  int m_relations = 0;
  const TaskQuantityTexts* m_subject = nullptr;
  std::optional<std::string> m_lastNumber;
};

}  // namespace

NumberFormat SpokenNumberFormat() {
  NumberFormat format;
  format.decimalSeparator = ",";
  format.groupSeparator.clear();
  format.groupSizes.clear();
  return format;
}

std::string SpokenForm(std::string_view text, const NumberFormat& format) {
  return Speaker(text, format).Said();
}

}  // namespace velmira
