// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/typed_text.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>

#include "tests/support/row_name.h"
#include "ui/form/given_reading.h"
#include "ui/window/main_form.h"

namespace velmira {
namespace {

using test::PrintTo;

// A row of the first table, which compares texts only: `typed` is UTF-16 as a Qt field holds it,
// `plain` the UTF-8 that the form logic gets. The second table sends pasted text on through
// `ReadGiven` to a number, and the last test takes the same path through a cell of the main form.
struct PlainCase {
  const char* tag;
  const char16_t* typed;
  const char* plain;  // UTF-8
};

class PlainTypedTextTest : public testing::TestWithParam<PlainCase> {};

// `fromUtf16` is given no length and stops at the first zero unit, so a row cannot contain a zero
// character.
TEST_P(PlainTypedTextTest, IsWhatTheFormLogicReads) {
  const PlainCase& c = GetParam();
  EXPECT_EQ(PlainTypedText(QString::fromUtf16(c.typed)).toStdString(), c.plain);
}

// White space goes at the ends but becomes a plain blank within. Digits of any script shown here
// turn into ASCII, while the Arabic separators stay for the reading to interpret. The superscript
// stays too: turned into a digit, 10² would read as 102. The bold 3 takes two UTF-16 units, so
// digits have to be recognised by code point.
INSTANTIATE_TEST_SUITE_P(
    Pasted, PlainTypedTextTest,
    testing::Values(PlainCase{"Ascii", u"2.5", "2.5"},
                    PlainCase{"WhiteSpaceOfEveryKindTrimmed", u"\u00A0\t2,5\u202F\u3000\n", "2,5"},
                    PlainCase{"NoBreakSpacesWithinBecomeBlanks", u"1\u202F234\u00A0500",
                              "1 234 500"},
                    PlainCase{"MinusSign", u"\u22122,5", "-2,5"},
                    PlainCase{"EnDash", u"\u2013 4", "- 4"},
                    PlainCase{"FullWidthDigitsAndSign", u"\uFF0B\uFF11\uFF12", "+12"},
                    PlainCase{"FullWidthMinus", u"\uFF0D3", "-3"},
                    PlainCase{"FullWidthComma", u"\uFF13\uFF0C\uFF15", "3,5"},
                    PlainCase{"FullWidthPeriod", u"\uFF13\uFF0E\uFF15", "3.5"},
                    PlainCase{"SmallFullStop", u"3\uFE525", "3.5"},
                    PlainCase{"IdeographicCommaStays", u"3\u30015", "3\u30015"},
                    PlainCase{"ArabicSignsStay", u"\u0661\u066C\u0662\u0663\u0664\u066B\u0665",
                              "1\u066C234\u066B5"},
                    PlainCase{"ArabicIndicDigits", u"\u0663.\u0661\u0664", "3.14"},
                    PlainCase{"DevanagariDigits", u"\u0967\u0968", "12"},
                    PlainCase{"RightToLeftMark", u"\u200F2.5", "2.5"},
                    // They show a text otherwise than it reads: kept for the
                    // reading to refuse.
                    PlainCase{"OverrideKept", u"\u202E5.2", "\u202E5.2"},
                    PlainCase{"EmbeddingAndPopKept", u"1\u202A0\u202C5", "1\u202A0\u202C5"},
                    PlainCase{"IsolatesKept", u"\u20662\u2069", "\u20662\u2069"},
                    PlainCase{"ZeroWidthSpaces", u"1\u200B2\u200B", "12"},
                    PlainCase{"ByteOrderMarkAndSoftHyphen", u"\uFEFF7\u00AD", "7"},
                    PlainCase{"SuperscriptStays", u"10\u00B2", "10\u00B2"},
                    PlainCase{"CyrillicStays", u"2,5 \u0441\u043C", "2,5 \u0441\u043C"},
                    PlainCase{"OutsideTheBasicPlane", u"\U0001D7D1", "3"},  // mathematical bold 3
                    PlainCase{"Empty", u"", ""}),
    [](const testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.tag); });

// What is pasted from elsewhere, made plain and read as a given, is the
// number it shows, with nothing to say about it.
struct PastedCase {
  const char* tag;
  const char16_t* pasted;
  // The format the text is read under, since the same separators mean different things in
  // different formats.
  NumberFormat format;
  double value;
};

class PastedGivenTest : public testing::TestWithParam<PastedCase> {};

TEST_P(PastedGivenTest, ReadsAsItShows) {
  const PastedCase& c = GetParam();
  const std::string plain = PlainTypedText(QString::fromUtf16(c.pasted)).toStdString();
  const GivenReading reading = ReadGiven(plain, Quantity::R, c.format);
  // The value may be taken only when the reading succeeded, so a refusal ends the test here.
  ASSERT_TRUE(reading.value.ok());
  // Exact comparison of doubles works because 3.5, 1234.5 and 1234567.25 have exact binary forms.
  // A new row with a value such as 0.1 would depend on rounding.
  EXPECT_EQ(reading.value.value(), c.value) << plain;
  EXPECT_EQ(reading.note, "") << plain;
}

// This format has no group sign at all, yet the rows below expect 1234.5 from "1 234,5", so blanks
// between groups must be accepted without one.
const NumberFormat kBulgarian{",", "", {}, true, NegativePattern::LeadingMinus};
const NumberFormat kAmerican{".", ",", {3}, true, NegativePattern::LeadingMinus};
// Point and comma have the opposite roles to the American format.
const NumberFormat kGerman{",", ".", {3}, true, NegativePattern::LeadingMinus};

// One Arabic text gives 1234.5 under all three formats. Its separators have fixed meanings, U+066C
// for groups and U+066B for decimals, whatever the format uses.
INSTANTIATE_TEST_SUITE_P(
    Pasted, PastedGivenTest,
    testing::Values(PastedCase{"FullWidthCommaBulgarian", u"\uFF13\uFF0C\uFF15", kBulgarian, 3.5},
                    PastedCase{"FullWidthPeriodAmerican", u"\uFF13\uFF0E\uFF15", kAmerican, 3.5},
                    PastedCase{"ArabicBulgarian", u"\u0661\u066C\u0662\u0663\u0664\u066B\u0665",
                               kBulgarian, 1234.5},
                    PastedCase{"ArabicAmerican", u"\u0661\u066C\u0662\u0663\u0664\u066B\u0665",
                               kAmerican, 1234.5},
                    PastedCase{"ArabicGerman", u"\u0661\u066C\u0662\u0663\u0664\u066B\u0665",
                               kGerman, 1234.5},
                    PastedCase{"ArabicDecimalOnly", u"\u0663\u066B\u0665", kGerman, 3.5},
                    PastedCase{"NoBreakSpaceGroupsBulgarian", u"1\u00A0234,5", kBulgarian, 1234.5},
                    PastedCase{"NarrowSpaceGroupsBulgarian", u"1\u202F234\u202F567,25", kBulgarian,
                               1234567.25}),
    [](const testing::TestParamInfo<PastedCase>& info) { return std::string(info.param.tag); });

TEST(MainFormCells, HandTheFormLogicPlainText) {
  MainForm form;
  form.OnLoad();
  // A direction mark, a true minus sign and a closing no-break space: the first and last have to
  // vanish and the minus has to become a hyphen.
  form.text2(0)->setText(QString::fromUtf16(u"\u200F\u22122,5\u00A0"));
  EXPECT_EQ(form.GetCellText(0), "-2,5");
  // What the window shows stays as typed.
  EXPECT_EQ(form.text2(0)->text(), QString::fromUtf16(u"\u200F\u22122,5\u00A0"));
}

}  // namespace
}  // namespace velmira
