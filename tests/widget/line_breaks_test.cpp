// SPDX-License-Identifier: GPL-3.0-or-later
// Where a line of "Решение" breaks, as a textbook sets a long formula.
#include "ui/window/solution/line_breaks.h"

#include <gtest/gtest.h>

#include "tests/support/row_name.h"

namespace velmira {
namespace {

// | is a break outside brackets, ¦ one inside them.
struct PlacesCase {
  const char* tag;
  const char* line;
  // The same text as `line`, with the blank at each break replaced by its mark; a blank that may
  // not break stays a blank.
  const char* places;
};
const PlacesCase kPlaces[] = {
    {"before each operator but the first", "S = 2π · 3 · 5 = 30π см²", "S = 2π|· 3|· 5|= 30π см²"},
    {"inside a root, a level deeper", "R = √(141,3 : (π · 5)) ≈ 2,999",
     "R = √(141,3¦: (π¦· 5))|≈ 2,999"},
    {"never between digit groups", "S ≈ 1 234 567 + 2", "S ≈ 1 234 567|+ 2"},
    {"a power of ten stays with its mantissa and a fraction whole",
     "V = π · (5 · 10¹⁶/π)² · (1 · 10⁻⁵) = 2,5 · 10²⁸/π см³ ≈ 7,958 · 10²⁷ см³",
     "V = π|· (5 · 10¹⁶/π)²|· (1 · 10⁻⁵)|= 2,5 · 10²⁸/π см³|≈ 7,958 · 10²⁷ см³"},
    {"a root of a fraction whole, the unit with its number",
     "R = √(1 · 10¹⁷/π) см ≈ 178 412 411,615 см", "R = √(1 · 10¹⁷/π) см|≈ 178 412 411,615 см"},
    {"a step starts with its operator", "= 3,14159265358979 · 1,591549430918955 · 10¹⁶ · 1 · 10⁻⁵",
     "= 3,14159265358979|· 1,591549430918955 · 10¹⁶|· 1 · 10⁻⁵"},
    {"a derivation before its words, each clause after its name",
     "От V = πR²H следва R² = V : (πH) и R = √(V : (πH)).",
     "От V = πR²H|следва R² = V|: (πH)|и R = √(V¦: (πH))."},
    {"givens after a semicolon", "Дадено: H = 12,5 см; V = 1 570 см³",
     "Дадено: H = 12,5 см;|V = 1 570 см³"},
    {"a conversion before its sign", "Дадено: H = 20 cm = 2 dm; R = 3 dm",
     "Дадено: H = 20 cm|= 2 dm;|R = 3 dm"},
    {"a sentence between its words",
     "Програмата смята с π = 3,14159265358979 и 2π = 6,28318530717958.",
     "Програмата|смята|с π = 3,14159265358979|и 2π = 6,28318530717958."},
    {"square units in words", "S = 94,2 кв. ед.", "S = 94,2 кв. ед."},
    {"a no-break space is none", "V = 12\u00A0345,5 см³ + 1", "V = 12\u00A0345,5 см³|+ 1"},
};

class LineBreakPlaces : public testing::TestWithParam<PlacesCase> {};

TEST_P(LineBreakPlaces, AreBeforeAnOperatorOrAWord) {
  QString marked = QString::fromUtf8(GetParam().line);
  // Each mark replaces exactly one character, so the positions found beforehand stay right while
  // the text changes. Every depth above 0 gets the same mark: the root's two breaks, one bracket
  // deeper than the other, both show as ¦.
  for (const BreakPlace& place : BreakPlaces(marked)) {
    marked[place.blank] = place.depth == 0 ? u'|' : u'¦';
  }
  // Comparing the whole text catches a missing break as well as one too many.
  EXPECT_EQ(marked.toStdString(), GetParam().places);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineBreakPlaces, testing::ValuesIn(kPlaces), test::ByTag());

// Measured a character a unit, lines after the first two narrower.
struct SetCase {
  const char* tag;
  const char* line;
  qreal width;
  // The expected lines joined by newlines, without the indent of the continuations.
  const char* set;
};
// Several rows share a line and differ in width only. The long root takes 43 units up to its
// closing brackets, so it fits 44 whole; at 40 it must break inside, and the second line then
// fills its 38 units exactly. In the last row the forced pieces take 16, 14 and 7 units, and the
// rest starts a line of its own although 7 + 1 + 5 would fit in 14.
const SetCase kSets[] = {
    {"a line that fits stays one", "R = √(141,3 : (π · 5)) ≈ 2,999", 40,
     "R = √(141,3 : (π · 5)) ≈ 2,999"},
    {"outside the brackets first", "R = √(141,3 : (π · 5)) ≈ 2,999", 24,
     "R = √(141,3 : (π · 5))\n≈ 2,999"},
    {"inside them, where outside leaves a line mostly empty", "R = √(141,3 : (π · 5)) ≈ 2,999", 15,
     "R = √(141,3\n: (π · 5))\n≈ 2,999"},
    {"as far as each line holds",
     "R = √(1 000 000 000 000 : (π · (1 · 10⁻⁵))) = √(1 · 10¹⁷/π) см ≈ 178 412 411,615 см", 44,
     "R = √(1 000 000 000 000 : (π · (1 · 10⁻⁵)))\n= √(1 · 10¹⁷/π) см ≈ 178 412 411,615 см"},
    {"the room of a continuation is less by its indent",
     "R = √(1 000 000 000 000 : (π · (1 · 10⁻⁵))) = √(1 · 10¹⁷/π) см ≈ 178 412 411,615 см", 40,
     "R = √(1 000 000 000 000\n: (π · (1 · 10⁻⁵))) = √(1 · 10¹⁷/π) см\n≈ 178 412 411,615 см"},
    {"a piece no rule breaks is broken, not cut", "R = 439822971502571/(28000000000000π)", 16,
     "R = 439822971502\n571/(280000000\n00000π)"},
    {"and then goes on at its next break", "R = 439822971502571/(28000000000000π) ≈ 0,5", 16,
     "R = 439822971502\n571/(280000000\n00000π)\n≈ 0,5"},
};

class LineSetAtWidth : public testing::TestWithParam<SetCase> {};

TEST_P(LineSetAtWidth, KeepsEveryCharacter) {
  // The 2 is the indent of each line after the first, in the units of the measuring function,
  // which counts one for each character.
  const QStringList lines =
      SetAtWidth(QString::fromUtf8(GetParam().line), GetParam().width, 2,
                 [](const QString& text) { return static_cast<qreal>(text.size()); });
  // At an ordinary break the newline stands in for the blank; inside an unbreakable piece it is
  // added between two characters, so nothing of the number is lost.
  EXPECT_EQ(lines.join(u'\n').toStdString(), GetParam().set);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Checked apart from the expected text, so a row that itself asks for too wide a line fails
    // too. At width 16 the first line may take 16 characters and the later ones 14.
    EXPECT_LE(lines[i].size(), GetParam().width - (i == 0 ? 0 : 2)) << lines[i].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineSetAtWidth, testing::ValuesIn(kSets), test::ByTag());

}  // namespace
}  // namespace velmira
