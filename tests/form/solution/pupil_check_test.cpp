// SPDX-License-Identifier: GPL-3.0-or-later
// The working with π = 3,14 checked as a pupil checks it with a calculator:
// every line is read back, its numbers as shown, and recomputed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/readable_number.h"
#include "tests/support/row_name.h"
#include "ui/form/quantity_texts.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/solution/school_solution.h"

namespace velmira {
namespace {

using test::PrintTo;

// Grouped by a no-break space, so that a blank always ends a number.
const NumberFormat kBulgarian{",", "\u00A0", {3}};
constexpr std::string_view kGroup = "\u00A0";
constexpr std::string_view kMiddleDot = "·";
constexpr std::string_view kRootSign = "√";
constexpr std::string_view kMinusSign = "⁻";
constexpr std::string_view kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// A number as shown, and its value.
struct Shown {
  std::string text;
  double value = 0.0;
  double unit = 1.0;  // its last digit's place: 0,01 for 6,32
};

// A small evaluator of what the lines write: "a · b", "a : b", "√a", "a²",
// "(…)", "1,57 · 10²⁰¹", over decimal-comma numbers.
class Reader {
 public:
  explicit Reader(std::string_view text) : m_text(text) {}

  double Expression() {
    double value = Term();
    for (;;) {
      Blanks();
      if (Take(kMiddleDot)) {
        value *= Term();
      } else if (Take(":")) {
        value /= Term();
      } else {
        return value;
      }
    }
  }

  bool AtEnd() {
    Blanks();
    return m_at == m_text.size();
  }
  const std::vector<Shown>& Numbers() const { return m_numbers; }
  bool failed = false;

 private:
  double Term() {
    Blanks();
    double value = 0.0;
    if (Take(kRootSign)) {
      value = std::sqrt(Term());
    } else if (Take("(")) {
      value = Expression();
      Blanks();
      if (!Take(")")) failed = true;
    } else {
      value = Number();
    }
    if (const auto power = Superscript()) value = std::pow(value, *power);
    return value;
  }

  double Number() {
    std::string digits;
    int decimals = -1;
    while (m_at < m_text.size()) {
      const char c = m_text[m_at];
      if (c >= '0' && c <= '9') {
        digits += c;
        if (decimals >= 0) ++decimals;
        ++m_at;
      } else if (c == ',' && decimals < 0) {
        decimals = 0;
        ++m_at;
      } else if (m_text.substr(m_at).starts_with(kGroup)) {
        m_at += kGroup.size();
      } else {
        break;
      }
    }
    if (digits.empty()) {
      failed = true;
      m_at = m_text.size();
      return 0.0;
    }
    const double value = std::stod(digits) / std::pow(10.0, std::max(decimals, 0));
    // "10" before a power is the base of a power of ten, no number shown.
    if (!(digits == "10" && decimals < 0 && NextIsSuperscript())) {
      m_numbers.push_back({Text(digits, decimals), value, std::pow(10.0, -std::max(decimals, 0))});
    }
    return value;
  }

  static std::string Text(const std::string& digits, int decimals) {
    if (decimals <= 0) return digits;
    return digits.substr(0, digits.size() - decimals) + "," +
           digits.substr(digits.size() - decimals);
  }

  bool NextIsSuperscript() const {
    const std::string_view rest = m_text.substr(m_at);
    if (rest.starts_with(kMinusSign)) return true;
    for (const std::string_view s : kSuperscripts)
      if (rest.starts_with(s)) return true;
    return false;
  }

  std::optional<int> Superscript() {
    const bool negative = Take(kMinusSign);
    int value = 0;
    bool any = false;
    for (bool found = true; found;) {
      found = false;
      for (int d = 0; d < 10; ++d) {
        if (Take(kSuperscripts[d])) {
          value = value * 10 + d;
          any = found = true;
          break;
        }
      }
    }
    if (!any) return std::nullopt;
    return negative ? -value : value;
  }

  void Blanks() {
    while (m_at < m_text.size() && m_text[m_at] == ' ') ++m_at;
  }
  bool Take(std::string_view what) {
    if (!m_text.substr(m_at).starts_with(what)) return false;
    m_at += what.size();
    return true;
  }

  std::string_view m_text;
  std::size_t m_at = 0;
  std::vector<Shown> m_numbers;
};

// A line cut at its relations: "S", "≈", "2 · 3,14 · 6,32 · 12,5", "=", "496,12".
struct Chain {
  std::vector<std::string> parts;
  std::vector<bool> about;  // before each part but the first: "≈" rather than "="
};

Chain Split(std::string line, const std::string& unit) {
  if (!unit.empty() && line.ends_with(unit)) line.resize(line.size() - unit.size());
  Chain chain;
  std::size_t start = 0;
  for (;;) {
    const std::size_t equals = line.find(" = ", start);
    const std::size_t about = line.find(" ≈ ", start);
    const std::size_t at = std::min(equals, about);
    chain.parts.push_back(line.substr(start, at - start));
    if (at == std::string::npos) break;
    chain.about.push_back(at == about);
    start = at + (at == about ? std::string_view(" ≈ ").size() : 3);
  }
  return chain;
}

// What a shown number says: "6,32" is 6,315 to 6,325; with a power of ten,
// its unit is scaled too ("1,57 · 10²⁰¹").
Shown Value(const std::string& text) {
  Reader reader(text);
  Shown out{text, reader.Expression()};
  if (reader.failed || !reader.AtEnd() || reader.Numbers().empty()) {
    ADD_FAILURE() << "cannot read \"" << text << "\"";
    return out;
  }
  const Shown& mantissa = reader.Numbers().front();
  out.unit = mantissa.unit * (out.value / mantissa.value);
  return out;
}

// The part under a root sign, without its brackets: "40" of "√40".
std::string UnderRoot(const std::string& part) {
  std::string inner = part.substr(kRootSign.size());
  if (inner.starts_with("(") && inner.ends_with(")")) inner = inner.substr(1, inner.size() - 2);
  return inner;
}

bool IsPlainNumber(const std::string& part) {
  Reader reader(part);
  reader.Expression();
  return !reader.failed && reader.AtEnd() && reader.Numbers().size() == 1 &&
         part.find(kRootSign) == std::string::npos && part.find('(') == std::string::npos;
}

// "a = b": b is a; "a ≈ b": b is a rounded to b's last digit.
void ExpectRelation(const std::string& left, bool about, const std::string& right,
                    const std::string& line) {
  SCOPED_TRACE(line);
  if (left.starts_with(kRootSign) && right.starts_with(kRootSign)) {
    ExpectRelation(UnderRoot(left), about, UnderRoot(right), line);
    return;
  }
  Reader reader(left);
  const double exact = reader.Expression();
  ASSERT_FALSE(reader.failed || !reader.AtEnd()) << "cannot read \"" << left << "\"";
  if (!IsPlainNumber(right)) {
    // A step that only rewrites: √(1570 : 39,25) = √40.
    ASSERT_FALSE(about) << right;
    Reader r(right);
    EXPECT_NEAR(r.Expression(), exact, std::fabs(exact) * 1e-12) << left << " = " << right;
    return;
  }
  const Shown shown = Value(right);
  const double off = std::fabs(exact - shown.value);
  if (about) {
    // Rounded half up, so at most half its last digit away, and not equal.
    EXPECT_LE(off, shown.unit * (0.5 + 1e-9)) << left << " ≈ " << right << ", is " << exact;
    EXPECT_GT(off, std::fabs(exact) * 1e-12) << left << " is " << right << " exactly: \"=\"";
  } else {
    EXPECT_LE(off, std::fabs(exact) * 1e-12) << left << " = " << right << ", is " << exact;
  }
}

// The lines under a heading, up to the next one; the heading after them.
struct Section {
  std::vector<std::string> lines;
  std::string next;
};

Section After(const std::vector<SolutionLine>& lines, const std::string& heading) {
  Section out;
  bool in = false;
  for (const SolutionLine& line : lines) {
    if (line.role == LineRole::Heading) {
      if (in) {
        out.next = PlainText(line);
        return out;
      }
      in = PlainText(line) == heading;
    } else if (in) {
      out.lines.push_back(PlainText(line));
    }
  }
  return out;
}

struct PupilCase {
  const char* tag;
  VariantIndex variant;
  double first, second;
};

class PupilCheck : public testing::TestWithParam<PupilCase> {};

TEST_P(PupilCheck, EveryLineWithPi314GivesWhatItShows) {
  if (!kExactForms) GTEST_SKIP() << "built without the exact answers";
  const PupilCase& c = GetParam();
  const LengthUnit unit = LengthUnit::Centimetre;
  const auto lines =
      SchoolSolutionLines(c.variant, c.first, c.second, unit, kBulgarian, SolveInRationals).lines;
  const std::string pi = "3,14";
  const Section working = After(lines, "С π ≈ " + pi + ":");
  ASSERT_FALSE(working.lines.empty());
  const Section answer = After(lines, working.next);
  ASSERT_EQ(answer.lines.size(), 2u) << working.next;

  const Variant& v = VariantOf(c.variant);
  // The numbers a line may put in: the data, π, the formula's 2 and the
  // results shown above it, each as shown.
  std::set<std::string> known = {pi, "2"};
  for (const double given : {c.first, c.second}) {
    const std::string text = FullNumber(given, kBulgarian);
    Reader reader(text);
    reader.Expression();
    for (const Shown& n : reader.Numbers()) known.insert(n.text);
  }
  std::size_t quantity = 0;
  for (const std::string& line : working.lines) {
    if (line.starts_with("От ")) continue;  // how a formula follows: no numbers
    ASSERT_LT(quantity, 2u) << line;
    const Quantity q = v.computed[quantity].quantity;
    const Chain chain = Split(line, UnitSuffix(q, unit));
    ASSERT_GE(chain.parts.size(), 3u) << line;
    EXPECT_EQ(chain.parts[0], TextsOf(q).letter) << line;
    Reader put(chain.parts[1]);
    put.Expression();
    bool rounded = false;
    for (const Shown& n : put.Numbers()) {
      EXPECT_TRUE(known.contains(n.text)) << n.text << " in \"" << line << "\" is not shown above";
    }
    for (std::size_t i = 2; i < chain.parts.size(); ++i) {
      ExpectRelation(chain.parts[i - 1], chain.about[i - 1], chain.parts[i], line);
      rounded = rounded || chain.about[i - 1];
    }
    const std::string result = chain.parts.back();
    {
      Reader r(result);
      r.Expression();
      for (const Shown& n : r.Numbers()) known.insert(n.text);
    }
    // Its answer: the same number, "≈" where anything on the way was rounded.
    const bool about = rounded || chain.about[0];
    EXPECT_EQ(answer.lines[quantity], std::string(TextsOf(q).letter) + (about ? " ≈ " : " = ") +
                                          result + UnitSuffix(q, unit));
    ++quantity;
  }
  EXPECT_EQ(quantity, 2u);
}

// Textbook data: each cylinder as a book sets it, and each variant given two
// of its numbers.
INSTANTIATE_TEST_SUITE_P(
    TextbookData, PupilCheck,
    testing::Values(
        // R = 3, H = 5 (S = 94,2, V = 141,3), all six ways.
        PupilCase{"R 3 H 5", 0, 3, 5}, PupilCase{"R 3 V 141,3", 1, 3, 141.3},
        PupilCase{"H 5 V 141,3", 2, 5, 141.3}, PupilCase{"H 5 S 94,2", 3, 5, 94.2},
        PupilCase{"R 3 S 94,2", 4, 3, 94.2}, PupilCase{"S 94,2 V 141,3", 5, 94.2, 141.3},
        // H = 12,5, V = 1570: R ≈ 6,32, S ≈ 496,12.
        PupilCase{"H 12,5 V 1570", 2, 12.5, 1570}, PupilCase{"R 6,32 H 12,5", 0, 6.32, 12.5},
        PupilCase{"R 6,32 V 1570", 1, 6.32, 1570}, PupilCase{"H 12,5 S 496,12", 3, 12.5, 496.12},
        PupilCase{"R 6,32 S 496,12", 4, 6.32, 496.12},
        PupilCase{"S 496,12 V 1570", 5, 496.12, 1570},
        // H = 7, S = 70: R ≈ 1,59, V ≈ 55,57.
        PupilCase{"H 7 S 70", 3, 7, 70}, PupilCase{"R 1,59 H 7", 0, 1.59, 7},
        PupilCase{"R 1,59 V 55,57", 1, 1.59, 55.57}, PupilCase{"H 7 V 55,57", 2, 7, 55.57},
        PupilCase{"R 1,59 S 70", 4, 1.59, 70}, PupilCase{"S 70 V 55,57", 5, 70, 55.57},
        // H = 10, S = 62,8: R = 1, V = 31,4.
        PupilCase{"H 10 S 62,8", 3, 10, 62.8}, PupilCase{"R 1 H 10", 0, 1, 10},
        PupilCase{"R 1 V 31,4", 1, 1, 31.4}, PupilCase{"H 10 V 31,4", 2, 10, 31.4},
        PupilCase{"R 1 S 62,8", 4, 1, 62.8}, PupilCase{"S 62,8 V 31,4", 5, 62.8, 31.4},
        // More decimals in the data, and small, large and huge numbers.
        PupilCase{"R 1 V 10", 1, 1, 10}, PupilCase{"S 2 V 0,0675", 5, 2, 0.0675},
        PupilCase{"H 2 S 3", 3, 2, 3}, PupilCase{"H 1 V 0,001", 2, 1, 0.001},
        PupilCase{"H 3 V 123456,7", 2, 3, 123456.7}, PupilCase{"R 1e100 H 5", 0, 1e100, 5},
        PupilCase{"R 2 S 1e-5", 4, 2, 1e-5},
        PupilCase{"H 1,2e-100 V 9,9e100", 2, 1.234567890123e-100, 9.87654321e100},
        PupilCase{"S 1,2e-100 V 9,9e-150", 5, 1.2345678901234567e-100, 9.87654321e-150},
        PupilCase{"R 0,001 H 0,002", 0, 0.001, 0.002}),
    test::ByTag());

}  // namespace
}  // namespace velmira
