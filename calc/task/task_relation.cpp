// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/task/task_relation.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/regional_reading.h"

namespace velmira {
namespace {

// Turns a typed line into a linear relation between two quantities, or names why it cannot.
// Tokenize cuts the text into tokens and stops at the first piece it cannot read. ReadRelation
// then finds the one equals sign and hands the tokens to ReadRatio or, side by side, to ReadSide.
// Both gather their terms in a shared Combination, and ReadRelation accepts it when exactly two
// letters were seen and their factors are finite and not zero.
enum class Kind { Number, Letter, Plus, Minus, Times, Equals, Ratio };

// `number` has a meaning for Kind::Number and `letter` for Kind::Letter; in other tokens they just
// hold defaults.
struct Token {
  Kind kind;
  double number = 0.0;
  TaskQuantity letter = TaskQuantity::R;
};

struct Spelling {
  std::string_view text;
  Kind kind;
  TaskQuantity letter = TaskQuantity::R;
};

// Longer spellings first, so that "S₁" is not read as S and a stray byte.
constexpr auto kSpellings = std::to_array<Spelling>({
    {"S\u2081", Kind::Letter, TaskQuantity::S1},
    {"S_1", Kind::Letter, TaskQuantity::S1},
    {"S1", Kind::Letter, TaskQuantity::S1},
    {"S", Kind::Letter, TaskQuantity::S},
    {"R", Kind::Letter, TaskQuantity::R},
    {"r", Kind::Letter, TaskQuantity::R},
    {"d", Kind::Letter, TaskQuantity::d},
    {"C", Kind::Letter, TaskQuantity::C},
    {"\u0421", Kind::Letter, TaskQuantity::C},  // Cyrillic Es
    {"B", Kind::Letter, TaskQuantity::B},
    {"\u0412", Kind::Letter, TaskQuantity::B},  // Cyrillic Ve
    {"H", Kind::Letter, TaskQuantity::H},
    {"h", Kind::Letter, TaskQuantity::H},
    {"\u041D", Kind::Letter, TaskQuantity::H},  // Cyrillic En
    {"V", Kind::Letter, TaskQuantity::V},
    {"Q", Kind::Letter, TaskQuantity::Q},
    {"D", Kind::Letter, TaskQuantity::D},
    {"+", Kind::Plus},
    {"-", Kind::Minus},
    {"\u2212", Kind::Minus},  // minus sign
    {"\u2013", Kind::Minus},  // en dash, which word processors put for a minus
    {"*", Kind::Times},
    {"\u00B7", Kind::Times},  // middle dot
    {"\u22C5", Kind::Times},  // dot operator
    {"\u00D7", Kind::Times},
    {"=", Kind::Equals},
    {":", Kind::Ratio},
    {"/", Kind::Ratio},
});

// Three of these take several bytes in UTF-8, so a blank is compared as a string, not as a char. A
// blank also ends a number: "1 000" becomes two numbers, which ReadSide refuses as BadTerm.
constexpr auto kBlanks = std::to_array<std::string_view>({" ", "\t", "\u00A0", "\u2009", "\u202F"});

// Point and comma both count, whatever the format, so "1,5" stays in one piece for ReadNumberToken
// to judge. Exponents do not: in "2e3" the e is an unknown character.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == ','; }

struct Scan {
  std::vector<Token> tokens;
  std::optional<RelationFault> fault;
};

// A regional reading that is present but not ok ends the matter as NumberTooLarge; the plain
// grammar gets its turn when there is no regional reading at all. `out` is written on success
// alone.
std::optional<RelationFault> ReadNumberToken(std::string_view text, const NumberFormat& format,
                                             double& out) {
  if (const auto regional = ReadRegionalNumber(text, format)) {
    if (!regional->ok()) return RelationFault::NumberTooLarge;
    out = regional->value();
    return std::nullopt;
  }
  // The plain grammar must take the whole run, or the characters behind the number would be
  // dropped unnoticed.
  if (ReadNumberEnd(text) != text.size()) return RelationFault::BadNumber;
  const Outcome<double> plain = ReadNumber(text);
  if (!plain.ok()) return RelationFault::NumberTooLarge;
  out = plain.value();
  return std::nullopt;
}

Scan Tokenize(std::string_view text, const NumberFormat& format) {
  Scan scan;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    bool blank = false;
    for (const std::string_view b : kBlanks) {
      if (rest.substr(0, b.size()) == b) {
        i += b.size();
        blank = true;
        break;
      }
    }
    if (blank) continue;
    if (IsNumberChar(rest[0])) {
      std::size_t end = 0;
      while (end < rest.size() && IsNumberChar(rest[end])) ++end;
      Token token{Kind::Number};
      if (const auto fault = ReadNumberToken(rest.substr(0, end), format, token.number)) {
        scan.fault = fault;
        return scan;
      }
      scan.tokens.push_back(token);
      i += end;
      continue;
    }
    bool known = false;
    for (const Spelling& spelling : kSpellings) {
      if (rest.substr(0, spelling.text.size()) == spelling.text) {
        scan.tokens.push_back({spelling.kind, 0.0, spelling.letter});
        i += spelling.text.size();
        known = true;
        break;
      }
    }
    if (!known) {
      scan.fault = RelationFault::UnknownCharacter;
      return scan;
    }
  }
  return scan;
}

// Both sides gathered on the left: Σ factor·quantity + constant = 0.
struct Combination {
  std::array<double, kTaskQuantityCount> factors{};
  // Needed because a factor of zero cannot tell a letter that cancelled from one that was not
  // typed: "H + R = R + 5" leaves R here with factor 0, and ReadRelation reports QuantityDropsOut.
  std::vector<TaskQuantity> order;  // each letter once, as it first appears
  double constant = 0.0;

  void Add(TaskQuantity q, double factor) {
    factors[IndexOf(q)] += factor;
    bool seen = false;
    for (const TaskQuantity o : order) seen = seen || o == q;
    if (!seen) order.push_back(q);
  }
};

using Tokens = std::vector<Token>;

bool Is(const Tokens& t, std::size_t i, std::size_t end, Kind kind) {
  return i < end && t[i].kind == kind;
}

// One side, tokens [begin, end), added with `side` (1 left, −1 right).
std::optional<RelationFault> ReadSide(const Tokens& t, std::size_t begin, std::size_t end,
                                      double side, Combination& sum) {
  if (begin == end) return RelationFault::MissingTerm;
  std::size_t i = begin;
  while (true) {
    double sign = 1.0;
    // The sign between two terms is left unread at the bottom of the loop and taken here as the
    // sign of the next term. A second sign is not skipped: "R + -5" is a MissingTerm.
    if (Is(t, i, end, Kind::Plus) || Is(t, i, end, Kind::Minus)) {
      sign = t[i].kind == Kind::Minus ? -1.0 : 1.0;
      ++i;
    }
    if (i == end) return RelationFault::MissingTerm;
    double factor = 1.0;
    std::optional<TaskQuantity> letter;
    if (Is(t, i, end, Kind::Number)) {
      factor = t[i++].number;
      if (Is(t, i, end, Kind::Times)) {
        ++i;
        if (!Is(t, i, end, Kind::Letter)) return RelationFault::MissingTerm;
      }
      if (Is(t, i, end, Kind::Letter)) letter = t[i++].letter;
    } else if (Is(t, i, end, Kind::Letter)) {
      letter = t[i++].letter;
    } else {
      return RelationFault::MissingTerm;
    }
    if (letter && Is(t, i, end, Kind::Letter)) return RelationFault::ProductOfQuantities;
    // A term takes one divisor, after its letter: "3R/2" has the factor 1.5, and "R : 2 : 3" ends
    // as BadTerm.
    if (Is(t, i, end, Kind::Ratio)) {
      ++i;
      if (Is(t, i, end, Kind::Letter)) return RelationFault::BadRatio;
      if (!Is(t, i, end, Kind::Number)) return RelationFault::MissingTerm;
      const double divisor = t[i++].number;
      if (divisor == 0.0) return RelationFault::DivisionByZero;
      factor = factor / divisor;
    }
    if (letter) {
      sum.Add(*letter, side * sign * factor);
    } else {
      sum.constant += side * sign * factor;
    }
    if (i == end) return std::nullopt;
    if (!Is(t, i, end, Kind::Plus) && !Is(t, i, end, Kind::Minus)) return RelationFault::BadTerm;
  }
}

// "X : Y = m : n" or "X : Y = k", where the left side is a ratio of letters.
std::optional<RelationFault> ReadRatio(const Tokens& t, std::size_t equals, Combination& sum) {
  const TaskQuantity x = t[0].letter;
  const TaskQuantity y = t[2].letter;
  const std::size_t end = t.size();
  std::size_t i = equals + 1;
  if (!Is(t, i, end, Kind::Number)) return RelationFault::BadRatio;
  const double m = t[i++].number;
  double n = 1.0;
  if (Is(t, i, end, Kind::Ratio)) {
    ++i;
    if (!Is(t, i, end, Kind::Number)) return RelationFault::BadRatio;
    n = t[i++].number;
  }
  if (i != end) return RelationFault::BadRatio;
  // x : y = m : n is n·x = m·y.
  sum.Add(x, n);
  // "R : H = 2 : 5" gives 5·R − 2·H = 0. A zero m or n is not refused here; it leaves a zero
  // factor that ReadRelation reports.
  sum.Add(y, -m);
  return std::nullopt;
}

RelationReading Refused(RelationFault fault) { return {std::nullopt, fault}; }

}  // namespace

RelationReading ReadRelation(std::string_view text, const NumberFormat& format) {
  const Scan scan = Tokenize(text, format);
  if (scan.fault) return Refused(*scan.fault);
  const Tokens& t = scan.tokens;
  if (t.empty()) return Refused(RelationFault::Empty);
  // The token count stands for "no equals sign yet", as no index can reach it.
  std::size_t equals = t.size();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind != Kind::Equals) continue;
    if (equals != t.size()) return Refused(RelationFault::SeveralEquals);
    equals = i;
  }
  if (equals == t.size()) return Refused(RelationFault::NoEquals);

  Combination sum;
  // The test for position 3 comes first and guarantees that tokens 0 to 2 exist. "H : 2 = R" is no
  // ratio of letters and goes to ReadSide as 0.5·H.
  const bool ratio = equals == 3 && t[0].kind == Kind::Letter && t[1].kind == Kind::Ratio &&
                     t[2].kind == Kind::Letter;
  const auto fault = ratio ? ReadRatio(t, equals, sum) : [&]() -> std::optional<RelationFault> {
    if (const auto left = ReadSide(t, 0, equals, 1.0, sum)) return left;
    return ReadSide(t, equals + 1, t.size(), -1.0, sum);
  }();
  if (fault) return Refused(*fault);

  if (sum.order.empty()) return Refused(RelationFault::NoQuantity);
  if (sum.order.size() == 1) {
    return Refused(sum.factors[IndexOf(sum.order[0])] == 0.0 ? RelationFault::QuantityDropsOut
                                                             : RelationFault::OneQuantity);
  }
  if (sum.order.size() > 2) return Refused(RelationFault::TooManyQuantities);
  const double a = sum.factors[IndexOf(sum.order[0])];
  const double c = sum.factors[IndexOf(sum.order[1])];
  // Finite numbers can still overflow when they are added or divided.
  if (!std::isfinite(a) || !std::isfinite(c) || !std::isfinite(sum.constant)) {
    return Refused(RelationFault::NumberTooLarge);
  }
  // Keeps the promise of non-zero factors, by which the solver's EquationOf divides. "H = 2R + 3"
  // arrives with a = 1, c = −2 and the constant −3, and leaves as 1·H = 2·R + 3.
  if (a == 0.0 || c == 0.0) return Refused(RelationFault::QuantityDropsOut);
  // a·X + c·Y + k = 0 is a·X = (−c)·Y + (−k).
  return {TaskRelation{sum.order[0], a, sum.order[1], -c, -sum.constant}, RelationFault::Empty};
}

}  // namespace velmira
