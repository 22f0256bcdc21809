// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/regional_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/number_text.h"
#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;

// The formats as glibc's locales give them (see regional_format_test.cpp),
// written out so that the table does not depend on installed locales.
NumberFormat Format(std::string decimal, std::string group, std::vector<int> sizes,
                    NegativePattern negative = NegativePattern::LeadingMinus) {
  // The strings and the sizes are taken by value and moved on. The fourth member is true for all
  // the formats built here.
  return {std::move(decimal), std::move(group), std::move(sizes), true, negative};
}
const NumberFormat kBulgarian = Format(",", "", {});  // no grouping sign at all
const NumberFormat kGerman = Format(",", ".", {3});
const NumberFormat kAmerican = Format(".", ",", {3});
// Sizes count from the decimal sign leftwards and the last one repeats: three digits, then twos,
// as in 1,23,45,67,890.
const NumberFormat kIndian = Format(".", ",", {3, 2});
// The group sign is the narrow no-break space, but the rows below also accept an ordinary blank
// and U+00A0 in its place.
const NumberFormat kFrench = Format(",", "\u202F", {3});
const NumberFormat kSwiss = Format(".", "\u2019", {3});
const NumberFormat kParentheses = Format(".", ",", {3}, NegativePattern::Parentheses);
// A format that groups with the Arabic decimal sign keeps its own meaning.
const NumberFormat kArabicSignGroups = Format(".", "\u066B", {3});

struct ReadingCase {
  const char* tag;
  // Points at one of the constants above, which live as long as the program, so copying a row is
  // cheap and leaves nothing dangling.
  const NumberFormat* format;
  const char* text;
  std::optional<double> expected;  // nothing: not a number of the format
};

class RegionalReading : public testing::TestWithParam<ReadingCase> {};

// The result has two layers. The outer optional says whether the whole text is a number of the
// format; inside it, ok() says whether that number could be held. A row with an expected value
// needs both.
TEST_P(RegionalReading, ReadsTheWholeTextOrNothing) {
  const ReadingCase& c = GetParam();
  const auto read = ReadRegionalNumber(c.text, *c.format);
  if (!c.expected) {
    // The message is built when the expectation has failed, which is when the optional does hold
    // something to print.
    EXPECT_FALSE(read.has_value()) << "read as " << read->value();
    return;
  }
  ASSERT_TRUE(read.has_value());
  ASSERT_TRUE(read->ok());
  // Compared exactly, without a tolerance: reading "3141,593" must give the same double as the
  // literal 3141.593.
  EXPECT_EQ(read->value(), *c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AcrossLocales, RegionalReading,
    testing::Values(
        ReadingCase{"BulgarianComma", &kBulgarian, "2,5", 2.5},
        ReadingCase{"BulgarianUngrouped", &kBulgarian, "3141,593", 3141.593},
        ReadingCase{"BulgarianSigned", &kBulgarian, "-2,750", -2.75},
        ReadingCase{"BulgarianPlus", &kBulgarian, "+2,5", 2.5},
        ReadingCase{"BulgarianNoIntegerDigits", &kBulgarian, ",5", 0.5},
        ReadingCase{"BulgarianTrailingSeparator", &kBulgarian, "2,", 2.0},
        ReadingCase{"BulgarianPeriodIsNotItsOwn", &kBulgarian, "2.5", std::nullopt},
        // Bulgarian writes thousands apart with a space of some width,
        // though its locale names no group sign.
        ReadingCase{"BulgarianBlankGroups", &kBulgarian, "1 234,5", 1234.5},
        ReadingCase{"BulgarianNoBreakSpaceGroups", &kBulgarian, "1\u00A0234,5", 1234.5},
        ReadingCase{"BulgarianNarrowSpaceGroups", &kBulgarian, "12\u202F345\u202F678,25",
                    12345678.25},
        ReadingCase{"BulgarianGroupedInteger", &kBulgarian, "1 234", 1234.0},
        ReadingCase{"BulgarianShortGroup", &kBulgarian, "12 34,5", std::nullopt},
        ReadingCase{"BulgarianLongGroup", &kBulgarian, "1 2345,5", std::nullopt},
        ReadingCase{"BulgarianLongLeftmost", &kBulgarian, "1234 567", std::nullopt},
        ReadingCase{"BulgarianTwoBlanks", &kBulgarian, "1  234", std::nullopt},
        ReadingCase{"BulgarianBlankInFraction", &kBulgarian, "1,234 5", std::nullopt},
        ReadingCase{"BulgarianThinSpaceIsNoGroup", &kBulgarian, "1\u2009234,5", std::nullopt},
        ReadingCase{"BulgarianTwoSeparators", &kBulgarian, "2,5,1", std::nullopt},
        ReadingCase{"GermanGroupedDecimal", &kGerman, "1.234,5", 1234.5},
        ReadingCase{"GermanGroupedInteger", &kGerman, "1.234", 1234.0},
        ReadingCase{"GermanTwoGroups", &kGerman, "1.234.567,891", 1234567.891},
        ReadingCase{"GermanUngrouped", &kGerman, "1234,5", 1234.5},
        ReadingCase{"GermanShortGroup", &kGerman, "12.34,5", std::nullopt},
        ReadingCase{"GermanLongGroup", &kGerman, "1.2345,6", std::nullopt},
        ReadingCase{"GermanLongLeftmost", &kGerman, "1234.567,8", std::nullopt},
        ReadingCase{"GermanEmptyLeftmost", &kGerman, ".234,5", std::nullopt},
        ReadingCase{"GermanGroupInFraction", &kGerman, "1,234.5", std::nullopt},
        ReadingCase{"AmericanGrouped", &kAmerican, "1,234.5", 1234.5},
        ReadingCase{"AmericanResult", &kAmerican, "1,234,567.500", 1234567.5},
        ReadingCase{"AmericanCommaIsNoDecimal", &kAmerican, "2,5", std::nullopt},
        ReadingCase{"AmericanLongLeftmost", &kAmerican, "1234,567", std::nullopt},
        ReadingCase{"IndianLakh", &kIndian, "12,34,567.5", 1234567.5},
        ReadingCase{"IndianCrore", &kIndian, "1,23,45,67,890.000", 1234567890.0},
        ReadingCase{"IndianNotInThrees", &kIndian, "1,234,567.5", std::nullopt},
        ReadingCase{"FrenchTypedBlank", &kFrench, "1 234,500", 1234.5},
        ReadingCase{"FrenchNarrowSpace", &kFrench, "1\u202F234,500", 1234.5},
        ReadingCase{"FrenchBlankMisplaced", &kFrench, "12 34,5", std::nullopt},
        ReadingCase{"FrenchNoBreakSpace", &kFrench, "1\u00A0234,5", 1234.5},
        ReadingCase{"AmericanBlankIsNoGroup", &kAmerican, "1 234.5", std::nullopt},
        ReadingCase{"GermanBlankIsNoGroup", &kGerman, "1 234,5", std::nullopt},
        // The Arabic signs mean the same under every format.
        ReadingCase{"ArabicDecimalBulgarian", &kBulgarian, "3\u066B5", 3.5},
        ReadingCase{"ArabicDecimalAmerican", &kAmerican, "3\u066B5", 3.5},
        ReadingCase{"ArabicDecimalGerman", &kGerman, "3\u066B5", 3.5},
        ReadingCase{"ArabicSignsBulgarian", &kBulgarian, "1\u066C234\u066B5", 1234.5},
        ReadingCase{"ArabicSignsGerman", &kGerman, "1\u066C234\u066B5", 1234.5},
        ReadingCase{"ArabicSignsAmerican", &kAmerican, "1\u066C234\u066B5", 1234.5},
        ReadingCase{"ArabicSignsFrench", &kFrench, "1\u066C234\u066B5", 1234.5},
        ReadingCase{"ArabicSignsIndian", &kIndian, "12\u066C34\u066C567", 1234567.0},
        ReadingCase{"ArabicGroupMisplaced", &kBulgarian, "12\u066C34", std::nullopt},
        ReadingCase{"ArabicAndOwnDecimal", &kGerman, "1\u066B2,5", std::nullopt},
        ReadingCase{"ArabicGroupInFraction", &kAmerican, "1\u066B234\u066C5", std::nullopt},
        ReadingCase{"SwissApostrophe", &kSwiss, "1\u2019234.5", 1234.5},
        ReadingCase{"SwissBlankIsNoApostrophe", &kSwiss, "1 234.5", std::nullopt},
        ReadingCase{"Parentheses", &kParentheses, "(1,500.250)", -1500.25},
        ReadingCase{"ParenthesesUnclosed", &kParentheses, "(1.5", std::nullopt},
        ReadingCase{"ParenthesesOnlyWhereWritten", &kAmerican, "(1.5)", std::nullopt},
        ReadingCase{"OwnArabicSignStandsAsTheFormatHasIt", &kArabicSignGroups, "1\u066B234.5",
                    1234.5},
        ReadingCase{"NoDigits", &kAmerican, ".", std::nullopt},
        ReadingCase{"SignAlone", &kBulgarian, "-", std::nullopt},
        ReadingCase{"Empty", &kBulgarian, "", std::nullopt},
        ReadingCase{"Letters", &kBulgarian, "абв", std::nullopt},
        ReadingCase{"NoExponent", &kBulgarian, "2,5e3", std::nullopt},
        ReadingCase{"NoBlanksAtTheEnds", &kBulgarian, "2,5 ", std::nullopt}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.tag); });

// Too large is not the same as unreadable: the text is well formed, so the optional is filled and
// the fault sits inside it.
TEST(RegionalReading, BeyondTheDoubleRangeOverflowsAsReadNumberDoes) {
  // A one and 400 zeros, about 1e400, where a double ends near 1.8e308. The digits carry no group
  // signs, which the format allows at any length.
  const std::string huge = "1" + std::string(400, '0') + ",5";
  const auto read = ReadRegionalNumber(huge, kBulgarian);
  ASSERT_TRUE(read.has_value());
  ASSERT_FALSE(read->ok());
  EXPECT_EQ(read->fault(), CalculationFault::Overflow);
}

// Whatever the window writes is read back as the value it shows.
struct RoundTripCase {
  const char* tag;
  const NumberFormat* format;
};

// Writer and reader are tested against each other here, so the rows need no expected text. A
// change to one of them alone shows up as a text refused or a value altered.
class ResultsReadBack : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ResultsReadBack, AsTheValueTheyShow) {
  const NumberFormat& format = *GetParam().format;
  // The negative values exercise the minus and the parentheses, the long ones put several groups
  // in a row, and 6.02e23 lies far above the range where a double holds every integer.
  for (const double value : {0.0, 0.5, -0.25, 2.5, 3.18309886183791, 1234.5, -1234567.891,
                             9424777.960769379, 123456789012.0, 1e15, 6.02e23}) {
    const std::string shown = FormatResult(value, format);
    const auto read = ReadRegionalNumber(shown, format);
    ASSERT_TRUE(read.has_value()) << shown;
    // Checked apart from the line above, since value() is meaningful after ok() alone.
    ASSERT_TRUE(read->ok()) << shown;
    // The comparison is with the rounded value because the text has lost the rest:
    // 3.18309886183791 is shown as 3.183 and must come back as 3.183.
    EXPECT_EQ(read->value(), RoundedToThreeDecimals(value)) << shown;
  }
}

// The last format is the delicate one. It writes 1234.5 with U+066B between the 1 and the 234, and
// the reader has to take that sign as a group and not as the Arabic decimal sign.
INSTANTIATE_TEST_SUITE_P(
    AcrossLocales, ResultsReadBack,
    testing::Values(RoundTripCase{"Bulgarian", &kBulgarian}, RoundTripCase{"German", &kGerman},
                    RoundTripCase{"American", &kAmerican}, RoundTripCase{"Indian", &kIndian},
                    RoundTripCase{"French", &kFrench}, RoundTripCase{"Swiss", &kSwiss},
                    RoundTripCase{"Parentheses", &kParentheses},
                    RoundTripCase{"ArabicSignGroups", &kArabicSignGroups}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.tag); });

struct EndCase {
  const char* tag;
  const char* text;
  // The offset just past the last character that belongs to the number, so it is also the length
  // of the part read; zero means that no number was found.
  std::size_t end;
};

class ReadNumberEndAt : public testing::TestWithParam<EndCase> {};

// No format is passed in: the period is the decimal sign here, and a comma ends the reading, so
// "2,5" stops after one character.
TEST_P(ReadNumberEndAt, WhereTheReadingStops) {
  EXPECT_EQ(ReadNumberEnd(GetParam().text), GetParam().end);
}

// Blanks count when the number goes on after them and not otherwise: "1 2,5" ends at 3 with the
// blank inside, but "12  см" ends at 2. A period after a blank still belongs, so "5 ." ends at 3.
// An exponent needs digits: "1e5" is taken whole, while "1e" ends before the letter.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberEndAt,
    testing::Values(EndCase{"WholeNumber", "2.5", 3}, EndCase{"AtAComma", "2,5", 1},
                    EndCase{"BlanksWithin", "1 2,5", 3}, EndCase{"BlanksAfter", "12  см", 2},
                    EndCase{"SignAndBlank", " - 3", 4}, EndCase{"Exponent", "1e5", 3},
                    EndCase{"ExponentWithoutDigits", "1e", 1},
                    EndCase{"BarePeriodAfterDigits", "5.", 2},
                    EndCase{"BarePeriodAfterDigitsScanned", "5 .", 3},
                    EndCase{"NoIntegerDigitsScanned", ". 5", 3}, EndCase{"NoNumber", "абв", 0},
                    EndCase{"SignAlone", "-", 0}, EndCase{"Empty", "", 0}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace velmira
