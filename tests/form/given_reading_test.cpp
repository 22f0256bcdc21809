// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/given_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/cylinder.h"
#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;

// Builds a format from the three parts that differ between regions and fixes the rest, so these
// formats all write a negative number with a leading minus. The members are filled by position, so
// the order here must match the field order of NumberFormat.
NumberFormat Format(std::string decimal, std::string group, std::vector<int> sizes) {
  return {std::move(decimal), std::move(group), std::move(sizes), true,
          NegativePattern::LeadingMinus};
}
// As glibc's bg_BG, de_DE, en_US and fr_FR give them.
const NumberFormat kBulgarian = Format(",", "", {});
const NumberFormat kGerman = Format(",", ".", {3});
// The comma only groups here, and ",5" is no group of three, so "2,5" must stop at 2 and report
// the rest, while "1,234.5" is read whole.
const NumberFormat kAmerican = Format(".", ",", {3});
const NumberFormat kFrench = Format(",", "\u202F", {3});
// Same separators as kAmerican, so only the negative pattern can make the difference:
// "(1,234.500)" is -1234.5. A unit stands outside the brackets, as in "(2.5) см".
const NumberFormat kParentheses = {".", ",", {3}, true, NegativePattern::Parentheses};

// "0." or "0," with 9,998 zeros and a 1: far below the smallest double.
const std::string kLongFraction = "0." + std::string(9998, '0') + "1";
// The value is 1e-9999 written out in full, here with the regional comma, so the underflow note is
// tested without an exponent in the text. It is kept as a string at file scope because a row holds
// only a pointer to its characters.
const std::string kLongCommaFraction = "0," + std::string(9998, '0') + "1";

// One row of the table: the first four members are the input, the others what the reading must
// hold. Rows fill them by position, so a row that checks the written text but not the power has to
// pass 0 for the power first.
struct GivenCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores, as GoogleTest demands.
  const char* tag;
  // Dereferenced without a check, so it may not be null, and it has to outlive the tests; the rows
  // point at the constants above.
  const NumberFormat* format;
  const char* text;
  // Decides which units fit: "см²" is taken on S, but on R it is set aside with a note that names
  // both kinds of measure.
  Quantity quantity;
  // Compared exactly, so write it as the same arithmetic the text asks for, such as 2.5 / 3 for
  // "2,5/3", and not as a rounded decimal.
  double value;
  // None is expected both where no unit was typed and where one was typed that does not fit the
  // quantity; in the second case only the note tells them apart.
  LengthUnit unit;
  // The whole note, or "" for none; "*" plus a part of it where the rest is
  // another row's.
  std::string note;
  // The unit's power, and the text the book writes; unchecked where 0 or null.
  int power = 0;
  // An empty string is not the same as null: it is checked, and demands that nothing was written.
  // "1/2/3" uses it to make sure that the leftover bars do not pass for a fraction.
  const char* written = nullptr;
};

class ReadGivenTest : public testing::TestWithParam<GivenCase> {};

// Runs once for each row. Texts that give a fault and no value cannot be rows, because the first
// assertion asks for a value; they have their own tests below the table.
TEST_P(ReadGivenTest, ReadsTheNumberTheUserMeansAndSaysWhatItRead) {
  const GivenCase& c = GetParam();
  const GivenReading reading = ReadGiven(c.text, c.quantity, *c.format);
  // Ends the row on a fault, so that the next line does not ask a failed reading for its value.
  ASSERT_TRUE(reading.value.ok());
  // Equality treats -0.0 and 0.0 as the same, so the row for "-1e-400" does not pin down the sign
  // of the zero.
  EXPECT_EQ(reading.value.value(), c.value);
  EXPECT_EQ(reading.unit.length, c.unit);
  if (c.power != 0) {
    // Litres show why the power is kept beside the length: "1,5 л" is expected as decimetres to
    // the power 3, since a litre is a cubic decimetre, and "250 мл" as cubic centimetres.
    EXPECT_EQ(reading.unit.power, c.power);
  }
  if (c.written != nullptr) {
    // The written text is a normal form and not the typed one: "70 · π" and "70pi" both give
    // "70π", and "2.5π" gives "2,5π" in the Bulgarian format.
    EXPECT_EQ(reading.written, c.written);
  }
  if (c.note.starts_with('*')) {
    // The star is cut off before the search. The whole note is printed on failure, since the
    // compared positions alone would not show what was said.
    EXPECT_NE(reading.note.find(c.note.substr(1)), std::string::npos) << reading.note;
  } else {
    // Here an empty expectation is a real check: the reading must have nothing to remark on.
    EXPECT_EQ(reading.note, c.note);
  }
}

constexpr auto R = Quantity::R;
constexpr auto H = Quantity::H;
constexpr auto S = Quantity::S;
constexpr auto V = Quantity::V;
constexpr auto kNone = LengthUnit::None;
// Held as a double so that products such as 70 * kPi round once, as a double multiplication does.
// Dividing by 2 or 4 adds no rounding, so those rows hold whether the division comes before or
// after the multiplication.
const double kPi = PiLiteral;

// Many rows work in pairs that mark a border, so change one with its partner in view. In the
// Bulgarian format "1 234,5" is 1234.5, though its group sizes are empty, but "12 34,5" stops at
// 1234 and leaves ",5" out. "1e-400" is 0 with a note, "0e-400" is 0 without one. "1/2" is a
// fraction, while "1/" is 1 with the bar left over.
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
                  LengthUnit::Centimetre, ""},
        GivenCase{"BulgarianBlankOutOfGroups", &kBulgarian, "12 34,5", R, 1234.0, kNone,
                  "*„,5“ не е част от числото"},
        GivenCase{"ArabicDecimalSign", &kBulgarian, "3\u066B5", R, 3.5, kNone, ""},
        GivenCase{"ArabicSignsBulgarian", &kBulgarian, "1\u066C234\u066B5", V, 1234.5, kNone, ""},
        GivenCase{"ArabicSignsAmerican", &kAmerican, "1\u066C234\u066B5", V, 1234.5, kNone, ""},
        GivenCase{"ArabicSignsGerman", &kGerman, "1\u066C234\u066B5", V, 1234.5, kNone, ""},
        GivenCase{"ArabicSignsFrench", &kFrench, "1\u066C234\u066B5", V, 1234.5, kNone, ""},
        GivenCase{"ArabicDecimalWithAUnit", &kAmerican, "2\u066B5 см", H, 2.5,
                  LengthUnit::Centimetre, ""},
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
                  LengthUnit::Centimetre,
                  "R е отрицателно, а радиусът трябва да е положително число."},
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
        // A unit is taken apart from the number; the row's unit is the
        // calculation's to say.
        GivenCase{"UnitTaken", &kBulgarian, "2,5 см", R, 2.5, LengthUnit::Centimetre, "", 1},
        GivenCase{"UnitWithoutABlank", &kBulgarian, "2,5см", R, 2.5, LengthUnit::Centimetre, ""},
        GivenCase{"AreaUnit", &kBulgarian, "94,2 см²", S, 94.2, LengthUnit::Centimetre, "", 2},
        GivenCase{"AreaUnitWithATwo", &kBulgarian, "70 cm2", S, 70.0, LengthUnit::Centimetre, "",
                  2},
        GivenCase{"AreaUnitInWords", &kBulgarian, "5 кв. см", S, 5.0, LengthUnit::Centimetre, "",
                  2},
        GivenCase{"AreaUnitInWordsWithoutABlank", &kBulgarian, "5 кв.м", S, 5.0, LengthUnit::Metre,
                  "", 2},
        GivenCase{"VolumeUnitInLatin", &kBulgarian, "141,3 cm³", V, 141.3, LengthUnit::Centimetre,
                  "", 3},
        GivenCase{"VolumeUnitWithAThree", &kBulgarian, "3 дм3", V, 3.0, LengthUnit::Decimetre, "",
                  3},
        GivenCase{"Litres", &kBulgarian, "1,5 л", V, 1.5, LengthUnit::Decimetre, "", 3},
        GivenCase{"LitresInLatin", &kAmerican, "2l", V, 2.0, LengthUnit::Decimetre, "", 3},
        GivenCase{"Millilitres", &kBulgarian, "250 мл", V, 250.0, LengthUnit::Centimetre, "", 3},
        GivenCase{"MillilitresInLatin", &kBulgarian, "250 ml", V, 250.0, LengthUnit::Centimetre, "",
                  3},
        GivenCase{"Metres", &kBulgarian, "3 м", H, 3.0, LengthUnit::Metre, "", 1},
        GivenCase{"Millimetres", &kBulgarian, "3 mm", H, 3.0, LengthUnit::Millimetre, "", 1},
        GivenCase{"Decimetres", &kAmerican, "0.5dm", R, 0.5, LengthUnit::Decimetre, ""},
        GivenCase{"AreaUnitOnALength", &kBulgarian, "2 см²", R, 2.0, kNone,
                  "R: „см²“ е мерна единица за лице, а не за дължина, и е оставена настрана; "
                  "числото е взето без нея."},
        GivenCase{"LengthUnitOnAVolume", &kBulgarian, "141,3 см", V, 141.3, kNone,
                  "*„см“ е мерна единица за дължина, а не за обем"},
        GivenCase{"LitreOnAnArea", &kBulgarian, "2 л", S, 2.0, kNone,
                  "*„л“ е мерна единица за обем, а не за лице"},
        GivenCase{"NegativeWithAUnit", &kBulgarian, "-2 см", H, -2.0, LengthUnit::Centimetre,
                  "H е отрицателно, а височината трябва да е положително число."},
        // As the book writes it: a multiple of π, a fraction, a vulgar
        // fraction, each read exactly and said what it was read as.
        GivenCase{"MultipleOfPi", &kBulgarian, "70π", S, 70 * kPi, kNone,
                  "S: прочетено е 70π ≈ 219,911.", 0, "70π"},
        GivenCase{"PiAfterABlank", &kBulgarian, "70 π", S, 70 * kPi, kNone, "*70π ≈", 0, "70π"},
        GivenCase{"PiAfterADot", &kBulgarian, "70·π", S, 70 * kPi, kNone, "*70π ≈", 0, "70π"},
        GivenCase{"PiAfterADotAndBlanks", &kBulgarian, "70 · π", S, 70 * kPi, kNone, "*70π ≈", 0,
                  "70π"},
        GivenCase{"PiInLatin", &kBulgarian, "70pi", S, 70 * kPi, kNone, "*70π ≈", 0, "70π"},
        GivenCase{"DecimalCommaTimesPi", &kBulgarian, "2,5π", S, 2.5 * kPi, kNone,
                  "S: прочетено е 2,5π ≈ 7,854.", 0, "2,5π"},
        GivenCase{"DecimalPeriodTimesPi", &kBulgarian, "2.5π", S, 2.5 * kPi, kNone, "*2,5π ≈", 0,
                  "2,5π"},
        GivenCase{"PiAlone", &kBulgarian, "π", R, kPi, kNone, "R: прочетено е π ≈ 3,142.", 0, "π"},
        GivenCase{"PiOverAWhole", &kBulgarian, "π/4", R, kPi / 4, kNone, "*π/4 ≈ 0,785", 0, "π/4"},
        GivenCase{"MultipleOfPiOverAWhole", &kBulgarian, "25π/2", S, 25 * kPi / 2, kNone,
                  "*25π/2 ≈ 39,27", 0, "25π/2"},
        GivenCase{"MultipleOfPiWithAUnit", &kBulgarian, "70π cm²", S, 70 * kPi,
                  LengthUnit::Centimetre, "*70π ≈", 2, "70π"},
        GivenCase{"NegativeMultipleOfPi", &kBulgarian, "-π", R, -kPi, kNone,
                  "R: прочетено е -π ≈ -3,142. R е отрицателно, а радиусът трябва да е "
                  "положително число.",
                  0, "-π"},
        GivenCase{"Fraction", &kBulgarian, "1/2", R, 0.5, kNone, "R: прочетено е 1/2 = 0,5.", 0,
                  "1/2"},
        GivenCase{"FractionWithBlanks", &kBulgarian, "3 / 4", R, 0.75, kNone, "*3/4 = 0,75", 0,
                  "3/4"},
        GivenCase{"FractionOfADecimal", &kBulgarian, "2,5/3", H, 2.5 / 3, kNone,
                  "H: прочетено е 2,5/3 ≈ 0,833.", 0, "2,5/3"},
        GivenCase{"FractionOfAGroupedNumber", &kAmerican, "1,234/2", H, 617.0, kNone,
                  "*1,234/2 = 617", 0, "1,234/2"},
        GivenCase{"VulgarHalf", &kBulgarian, "½", R, 0.5, kNone, "R: прочетено е ½ = 0,5.", 0, "½"},
        GivenCase{"VulgarQuarter", &kBulgarian, "¼", R, 0.25, kNone, "*¼ = 0,25", 0, "¼"},
        GivenCase{"VulgarThreeQuarters", &kBulgarian, "¾", R, 0.75, kNone, "*¾ = 0,75", 0, "¾"},
        GivenCase{"VulgarThird", &kBulgarian, "⅓", R, 1.0 / 3, kNone, "*⅓ ≈ 0,333", 0, "⅓"},
        GivenCase{"VulgarSevenEighths", &kBulgarian, "⅞", R, 0.875, kNone, "*⅞ = 0,875", 0, "⅞"},
        GivenCase{"MixedNumber", &kBulgarian, "1½", H, 1.5, kNone, "*1½ = 1,5", 0, "1½"},
        GivenCase{"VulgarWithAUnit", &kBulgarian, "½ m", R, 0.5, LengthUnit::Metre, "*½ = 0,5", 1,
                  "½"},
        // None of these: the grammar reads what it can, and the note says
        // what was left.
        GivenCase{"DigitsAfterPi", &kBulgarian, "70π2", S, 70.0, kNone,
                  "S: прочетено е 70, а „π2“ не е част от числото. Въведете число, например 2,5 "
                  "или 2.5.",
                  0, ""},
        GivenCase{"TwoFractionBars", &kBulgarian, "1/2/3", R, 1.0, kNone, "*„/2/3“ не е част", 0,
                  ""},
        GivenCase{"NothingOverTheBar", &kBulgarian, "1/", R, 1.0, kNone, "*„/“ не е част", 0, ""},
        GivenCase{"PiOverPi", &kBulgarian, "π/π", R, 0.0, kNone, "*„π/π“ не е число", 0, ""},
        // Shown as "2.5" and "150", read otherwise: not read at all.
        GivenCase{"OverrideShowsTheDigitsReversed", &kBulgarian, "\u202E5.2", R, 0.0, kNone,
                  "R: текстът съдържа знаци, които обръщат посоката на писане, и се вижда "
                  "различно от това, което би се прочело, затова се чете като 0. Въведете "
                  "число, например 2,5 или 2.5."},
        GivenCase{"OverrideInsideTheNumber", &kAmerican, "1\u202E0\u202C5", H, 0.0, kNone,
                  "*се вижда различно"},
        GivenCase{"EmbeddingLeftToRight", &kBulgarian, "\u202A2,5", R, 0.0, kNone,
                  "*се вижда различно"},
        GivenCase{"IsolateFirstStrong", &kBulgarian, "2,5\u2068", R, 0.0, kNone,
                  "*се вижда различно"},
        GivenCase{"IsolateLeftToRight", &kBulgarian, "\u20662,5", R, 0.0, kNone,
                  "*се вижда различно"},
        GivenCase{"IsolatePop", &kBulgarian, "2,5\u2069", R, 0.0, kNone, "*се вижда различно"},
        // Each blank is a space by now, whatever the user typed or pasted.
        GivenCase{"BlankBetweenDigits", &kBulgarian, "2 5", R, 25.0, kNone,
                  "R: интервалите в числото не разделят хилядите и са пропуснати; прочетено е "
                  "25."},
        GivenCase{"BlanksBetweenEachDigit", &kAmerican, "1 2 3", H, 123.0, kNone,
                  "H: интервалите в числото не разделят хилядите и са пропуснати; прочетено е "
                  "123."},
        GivenCase{"BlanksOutOfTheGroups", &kFrench, "12 34", V, 1234.0, kNone,
                  "*не разделят хилядите и са пропуснати; прочетено е 1\u202F234."},
        GivenCase{"BlankAfterTheSign", &kBulgarian, "- 2.5", R, -2.5, kNone,
                  "R е отрицателно, а радиусът трябва да е положително число."},
        GivenCase{"BlankBeforeTheUnit", &kBulgarian, "2 5 см", R, 25.0, LengthUnit::Centimetre,
                  "R: интервалите в числото не разделят хилядите и са пропуснати; прочетено е "
                  "25."},
        GivenCase{"UnderflowToZero", &kBulgarian, "1e-400", R, 0.0, kNone,
                  "R: числото е по-близо до нула от най-малкото число, с което програмата "
                  "смята, и се чете като 0."},
        GivenCase{"NegativeUnderflowToZero", &kBulgarian, "-1e-400", V, -0.0, kNone,
                  "V: числото е по-близо до нула от най-малкото число, с което програмата "
                  "смята, и се чете като 0."},
        GivenCase{"ZeroWithAnExponentIsZero", &kBulgarian, "0e-400", R, 0.0, kNone, ""},
        GivenCase{"LongFractionUnderflows", &kAmerican, kLongFraction.c_str(), S, 0.0, kNone,
                  "*се чете като 0."},
        GivenCase{"LongRegionalFractionUnderflows", &kBulgarian, kLongCommaFraction.c_str(), S, 0.0,
                  kNone, "*се чете като 0."},
        GivenCase{"ZeroThenTextIsNoUnderflow", &kAmerican, "0 x 1", R, 0.0, kNone,
                  "R: прочетено е 0, а „ x 1“ не е част от числото. Въведете число, например "
                  "2.5."}),
    [](const testing::TestParamInfo<GivenCase>& info) { return std::string(info.param.tag); });

// The largest double is about 1.8e308, so "1e400" has no value to give. The two ends of the range
// differ: too small still reads as 0 with a note, too large is a fault.
TEST(ReadGiven, BeyondTheDoubleRangeIsAFaultWithoutANote) {
  const GivenReading reading = ReadGiven("1e400", Quantity::R, kBulgarian);
  // Stops here if a value did come back, so that the fault is only asked of a reading that has
  // one.
  ASSERT_FALSE(reading.value.ok());
  EXPECT_EQ(reading.value.fault(), CalculationFault::Overflow);
  EXPECT_EQ(reading.note, "");
}

// Both sides of the bar are readable numbers, unlike in "1/", so the text counts as a fraction and
// fails only when it is worked out.
TEST(ReadGiven, AZeroDenominatorIsADivisionByZero) {
  const GivenReading reading = ReadGiven("1/0", Quantity::R, kBulgarian);
  ASSERT_FALSE(reading.value.ok());
  // Plain double division would give infinity here, so this also makes sure that the case is not
  // reported as an overflow.
  EXPECT_EQ(reading.value.fault(), CalculationFault::DivisionByZero);
}

// 1e308 still fits a double, but 1e308 · π is about 3.14e308 and does not. A range check on the
// typed digits alone would miss it; the product has to be checked too.
TEST(ReadGiven, APiMultipleBeyondTheDoubleRangeIsAnOverflow) {
  const GivenReading reading = ReadGiven("1e308π", Quantity::S, kBulgarian);
  ASSERT_FALSE(reading.value.ok());
  EXPECT_EQ(reading.value.fault(), CalculationFault::Overflow);
}

// The expected notes in the table end with these same examples, so a change of wording has to be
// made in both places.
TEST(TypingExample, ShowsTheRegionalDecimalAndThePeriod) {
  EXPECT_EQ(TypingExample(kBulgarian), "2,5 или 2.5");
  // Same text as for Bulgarian although the grouping differs: only the decimal sign matters to the
  // example.
  EXPECT_EQ(TypingExample(kFrench), "2,5 или 2.5");
  // Where the region's decimal sign is already the period, both forms would be the same, so just
  // one is shown.
  EXPECT_EQ(TypingExample(kAmerican), "2.5");
}

}  // namespace
}  // namespace velmira
