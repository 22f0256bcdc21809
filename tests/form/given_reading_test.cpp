// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/given_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;

NumberFormat Format(std::string decimal, std::string group, std::vector<int> sizes) {
  return {std::move(decimal), std::move(group), std::move(sizes), true,
          NegativePattern::LeadingMinus};
}
// As glibc's bg_BG, de_DE, en_US and fr_FR give them.
const NumberFormat kBulgarian = Format(",", "", {});
const NumberFormat kGerman = Format(",", ".", {3});
const NumberFormat kAmerican = Format(".", ",", {3});
const NumberFormat kFrench = Format(",", "\u202F", {3});
const NumberFormat kParentheses = {".", ",", {3}, true, NegativePattern::Parentheses};

struct GivenCase {
  const char* tag;
  const NumberFormat* format;
  const char* text;
  Quantity quantity;
  double value;
  LengthUnit unit;
  // The whole note, or "" for none; "*" plus a part of it where the rest is
  // another row's.
  std::string note;
};

class ReadGivenTest : public testing::TestWithParam<GivenCase> {};

TEST_P(ReadGivenTest, ReadsTheNumberTheUserMeansAndSaysWhatItRead) {
  const GivenCase& c = GetParam();
  const GivenReading reading = ReadGiven(c.text, c.quantity, *c.format);
  ASSERT_TRUE(reading.value.ok());
  EXPECT_EQ(reading.value.value(), c.value);
  EXPECT_EQ(reading.unit, c.unit);
  if (c.note.starts_with('*')) {
    EXPECT_NE(reading.note.find(c.note.substr(1)), std::string::npos) << reading.note;
  } else {
    EXPECT_EQ(reading.note, c.note);
  }
}

constexpr auto R = Quantity::R;
constexpr auto H = Quantity::H;
constexpr auto S = Quantity::S;
constexpr auto V = Quantity::V;
constexpr auto kNone = LengthUnit::None;
const std::string kUnitNote =
    "мерната единица „см“ е оставена настрана; двете дадени трябва да са в една и съща мерна "
    "единица.";

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadGivenTest,
    testing::Values(
        GivenCase{"BulgarianComma", &kBulgarian, "2,5", R, 2.5, kNone, ""},
        GivenCase{"BulgarianPeriod", &kBulgarian, "2.5", R, 2.5, kNone, ""},
        GivenCase{"BulgarianResultPasted", &kBulgarian, "4,997", H, 4.997, kNone, ""},
        GivenCase{"BulgarianInteger", &kBulgarian, "4", H, 4.0, kNone, ""},
        GivenCase{"BulgarianBlankGroups", &kBulgarian, "1 234,5", R, 1234.5, kNone, ""},
        GivenCase{"BulgarianNoBreakSpaceGroups", &kBulgarian, "1\u00A0234,5", H, 1234.5, kNone, ""},
        GivenCase{"BulgarianNarrowSpaceGroups", &kBulgarian, "1\u202F234\u202F567", S, 1234567.0,
                  kNone, ""},
        GivenCase{"BulgarianBlankGroupsWithAUnit", &kBulgarian, "1 234,5 см", R, 1234.5,
                  LengthUnit::Centimetre, "R: " + kUnitNote},
        GivenCase{"BulgarianBlankOutOfGroups", &kBulgarian, "12 34,5", R, 1234.0, kNone,
                  "*„,5“ не е част от числото"},
        GivenCase{"ArabicDecimalSign", &kBulgarian, "3\u066B5", R, 3.5, kNone, ""},
        GivenCase{"ArabicSignsBulgarian", &kBulgarian, "1\u066C234\u066B5", V, 1234.5, kNone, ""},
        GivenCase{"ArabicSignsAmerican", &kAmerican, "1\u066C234\u066B5", V, 1234.5, kNone, ""},
        GivenCase{"ArabicSignsGerman", &kGerman, "1\u066C234\u066B5", V, 1234.5, kNone, ""},
        GivenCase{"ArabicSignsFrench", &kFrench, "1\u066C234\u066B5", V, 1234.5, kNone, ""},
        GivenCase{"ArabicDecimalWithAUnit", &kAmerican, "2\u066B5 см", H, 2.5,
                  LengthUnit::Centimetre, "H: " + kUnitNote},
        GivenCase{"GermanGrouped", &kGerman, "1.234,5", R, 1234.5, kNone, ""},
        GivenCase{"GermanPeriodStandsAsTyped", &kGerman, "1.234", H, 1.234, kNone,
                  "H: „1.234“ се чете като 1,234, защото точката е десетичен разделител. "
                  "За 1234 въведете 1234."},
        GivenCase{"AmericanGrouped", &kAmerican, "1,234.5", R, 1234.5, kNone, ""},
        GivenCase{"AmericanCommaEndsTheNumber", &kAmerican, "2,5", R, 2.0, kNone,
                  "R: прочетено е 2, а „,5“ не е част от числото. Въведете число, например "
                  "2.5."},
        GivenCase{"FrenchTypedGroups", &kFrench, "1 234,500", V, 1234.5, kNone, ""},
        GivenCase{"FrenchNoBreakSpaceGroups", &kFrench, "1\u00A0234,5", V, 1234.5, kNone, ""},
        GivenCase{"ParenthesesAsTheGridWritesThem", &kParentheses, "(1,234.500)", H, -1234.5, kNone,
                  "H е отрицателно, а височината трябва да е положително число."},
        GivenCase{"ParenthesesWithAUnit", &kParentheses, "(2.5) см", R, -2.5,
                  LengthUnit::Centimetre, "*„см“ е оставена"},
        GivenCase{"Empty", &kBulgarian, "", R, 0.0, kNone,
                  "R е празно и се чете като 0. Въведете число, например 2,5 или 2.5."},
        GivenCase{"NoNumber", &kBulgarian, "абв", V, 0.0, kNone,
                  "V: „абв“ не е число и се чете като 0. Въведете число, например 2,5 или 2.5."},
        GivenCase{"UnitAloneIsNoNumber", &kBulgarian, "см", R, 0.0, kNone, "*„см“ не е число"},
        GivenCase{"SuperscriptStaysUnread", &kBulgarian, "10²", H, 10.0, kNone,
                  "H: прочетено е 10, а „²“ не е част от числото. Въведете число, например "
                  "2,5 или 2.5."},
        GivenCase{"Negative", &kBulgarian, "-2", R, -2.0, kNone,
                  "R е отрицателно, а радиусът трябва да е положително число."},
        GivenCase{"NegativeVolume", &kBulgarian, "-1,5", V, -1.5, kNone,
                  "*обемът трябва да е положително"},
        GivenCase{"UnitSetAside", &kBulgarian, "2,5 см", R, 2.5, LengthUnit::Centimetre,
                  "R: " + kUnitNote},
        GivenCase{"UnitWithoutABlank", &kBulgarian, "2,5см", R, 2.5, LengthUnit::Centimetre,
                  "R: " + kUnitNote},
        GivenCase{"AreaUnit", &kBulgarian, "94,2 см²", S, 94.2, LengthUnit::Centimetre,
                  "S: мерната единица „см²“ е оставена настрана; двете дадени трябва да са в "
                  "една и съща мерна единица."},
        GivenCase{"VolumeUnitInLatin", &kBulgarian, "141,3 cm³", V, 141.3, LengthUnit::Centimetre,
                  "*„cm³“"},
        GivenCase{"BareUnitForAVolume", &kBulgarian, "141,3 см", V, 141.3, LengthUnit::Centimetre,
                  "*„см“ е оставена"},
        GivenCase{"Metres", &kBulgarian, "3 м", H, 3.0, LengthUnit::Metre, "*„м“"},
        GivenCase{"Millimetres", &kBulgarian, "3 mm", H, 3.0, LengthUnit::Millimetre, "*„mm“"},
        GivenCase{"Decimetres", &kAmerican, "0.5dm", R, 0.5, LengthUnit::Decimetre, "*„dm“"},
        GivenCase{"AreaUnitOnALength", &kBulgarian, "2 см²", R, 2.0, kNone, "*„ см²“ не е част"},
        GivenCase{"NegativeWithAUnit", &kBulgarian, "-2 см", H, -2.0, LengthUnit::Centimetre,
                  "H: " + kUnitNote +
                      " H е отрицателно, а височината трябва да е положително "
                      "число."}),
    [](const testing::TestParamInfo<GivenCase>& info) { return std::string(info.param.tag); });

TEST(ReadGiven, BeyondTheDoubleRangeIsAFaultWithoutANote) {
  const GivenReading reading = ReadGiven("1e400", Quantity::R, kBulgarian);
  ASSERT_FALSE(reading.value.ok());
  EXPECT_EQ(reading.value.fault(), CalculationFault::Overflow);
  EXPECT_EQ(reading.note, "");
}

TEST(TypingExample, ShowsTheRegionalDecimalAndThePeriod) {
  EXPECT_EQ(TypingExample(kBulgarian), "2,5 или 2.5");
  EXPECT_EQ(TypingExample(kFrench), "2,5 или 2.5");
  EXPECT_EQ(TypingExample(kAmerican), "2.5");
}

}  // namespace
}  // namespace velmira
