// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;

// Comparing bits is stricter than comparing doubles: 0.0 == -0.0 holds, yet their bits differ, so
// a lost sign on "-0" or "-1e-400" shows up. A result one unit in the last place off fails as
// well.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The expected value is compared bit for bit, so a row that should keep a minus sign on zero has
// to say -0.0. Text that holds a NUL needs a std::string with an explicit length, as a plain
// literal would end at it.
struct ReadCase {
  const char* tag;
  std::string text;
  double expected;
};

// Each rule of the grammar twice: as a bare number, which from_chars reads
// in place, and with a blank in it, which only the scan reads.
const ReadCase kReadCases[] = {
    {"empty", "", 0},
    {"blanks only", "   ", 0},
    {"letters", "abc", 0},
    {"number then letters", "12abc", 12},
    {"number then letters, scanned", "1 2abc", 12},
    {"blank inside digits", "1 2", 12},
    {"tab inside digits", "1\t2", 12},
    {"line feed inside digits", "1\n2", 12},
    {"blanks around the sign", " - 3", -3},
    {"tab and line feed dropped", "\t1\n2\t.\n5", 12.5},
    {"carriage return ends the number", "1\r2", 1},
    {"period decimal", "2.5", 2.5},
    {"period decimal, scanned", "2 . 5", 2.5},
    {"comma ends the number", "2,5", 2},
    {"comma ends the number, scanned", "2 ,5", 2},
    {"grouped display text", "1,234.500", 1},
    {"no integer digits", ".5", 0.5},
    {"no integer digits, scanned", ". 5", 0.5},
    {"no fraction digits", "5.", 5},
    {"no fraction digits, scanned", "5 .", 5},
    {"second period ends the number", "1.2.3", 1.2},
    {"second period ends the number, scanned", "1 .2.3", 1.2},
    {"period alone", ".", 0},
    {"period alone, scanned", " . ", 0},
    {"sign alone", "-", 0},
    {"sign and period", "-.", 0},
    {"sign and period, scanned", "- .", 0},
    {"minus sign", "-2.5", -2.5},
    {"minus sign, scanned", "- 2.5", -2.5},
    {"minus before a bare fraction", "-.5", -0.5},
    {"minus before a bare fraction, scanned", "- .5", -0.5},
    {"exponent", "1e3", 1000},
    {"exponent, scanned", "1 e3", 1000},
    {"exponent digits, scanned", "1e 3", 1000},
    {"exponent of several digits, scanned", "1e1 2", 1e12},
    {"capital exponent with sign", "25E-1", 2.5},
    {"capital exponent with sign, scanned", "25 E-1", 2.5},
    {"small exponent with sign", "25e-1", 2.5},
    {"small exponent with sign, scanned", "25 e-1", 2.5},
    {"exponent minus, scanned", "25e - 1", 2.5},
    {"exponent plus", "1e+3", 1000},
    {"exponent plus, scanned", "1 e+3", 1000},
    {"capital exponent plus, scanned", "1 E + 3", 1000},
    {"exponent after bare period", "5.e1", 50},
    {"exponent after bare period, scanned", "5. e1", 50},
    {"exponent after a bare fraction, scanned", ". 5e1", 5},
    {"exponent without digits", "1e", 1},
    {"exponent without digits, scanned", "1 e", 1},
    {"exponent sign without digits", "1e+", 1},
    {"exponent sign without digits, scanned", "1 e-", 1},
    {"exponent then letters, scanned", "1 e-x5", 1},
    {"exponent without mantissa", "e5", 0},
    {"exponent without mantissa, scanned", " e5", 0},
    {"exponent after a bare period", ".e5", 0},
    {"exponent after a bare period, scanned", ". e5", 0},
    {"second exponent ends the number, scanned", "1 e2e3", 100},
    {"plus sign", "+4", 4},
    {"plus sign, scanned", "+ 4", 4},
    {"negative zero", "-0", -0.0},
    {"negative zero, scanned", "- 0", -0.0},
    {"two signs", "--1", 0},
    {"two signs, scanned", "- -1", 0},
    {"plus and minus, scanned", "+ -1", 0},
    {"inf is not a number", "inf", 0},
    {"inf is not a number, scanned", " inf", 0},
    {"signed inf is not a number", "-inf", 0},
    {"nan is not a number", "nan", 0},
    {"nan is not a number, scanned", "n an", 0},
    {"hex prefix reads its zero", "0x10", 0},
    {"hex prefix reads its zero, scanned", "0 x10", 0},
    {"ampersand hex", "&H10", 0},
    {"ampersand octal", "&O17", 0},
    {"NUL ends the number",
     std::string("7\0"
                 "8",
                 3),
     7},
    {"Arabic-Indic digits", "\u0661\u0662", 0},
    {"full-width digits", "\uFF11\uFF12", 0},
    {"ASCII then full-width", "3\uFF11", 3},
    {"non-breaking space is not dropped", "1\u00A02", 1},
    {"nearest double", "0.1", 0.1},
    {"largest double", "1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"subnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    {"underflow reads as zero", "1e-400", 0},
    {"underflow reads as zero, scanned", "1 e-400", 0},
    {"negative underflow keeps its sign", "-1e-400", -0.0},
    {"zero with a huge exponent", "0e99999999999999999999", 0},
    {"tiny with leading zeros", "0.000000000000000000000000001e-300", 0},
    {"long fraction", "0." + std::string(32000, '0') + "1", 0},
    // Beyond the range of from_chars either way: the scanner must count the
    // fraction's leading zeros, and not the integer part's, to tell which.
    {"fraction zeros outweigh the exponent", "0." + std::string(2000, '0') + "1e1000", 0},
    {"fraction zeros, with blanks", "0. " + std::string(2000, '0') + "1 e1000", 0},
    {"fraction zeros, negative", "-0." + std::string(2000, '0') + "1e1000", -0.0},
    {"integer zeros do not count", std::string(2000, '0') + "1e-400", 0},
    {"integer zeros, with blanks", "0 " + std::string(2000, '0') + "1e-400", 0},
    {"long integer part", "1" + std::string(300, '0'), 1e300},
    {"long text of blanks and digits", std::string(16000, ' ') + "42" + std::string(16000, ' '),
     42},
};

class ReadNumberGrammar : public testing::TestWithParam<ReadCase> {};

// Reading takes the longest number at the start of the text and ignores the rest, so "12abc" gives
// 12, and text with no number gives 0 and not a fault. Blanks, tabs and line feeds are dropped
// wherever they stand, so "1 2abc" is also 12, but a carriage return ends the number. An exponent
// counts only if digits follow it: "1 e-x5" stays 1. A comma ends the number too, so the display
// text "1,234.500" reads back as 1.
TEST_P(ReadNumberGrammar, FollowsTheReadingGrammar) {
  const ReadCase& c = GetParam();
  const auto result = ReadNumber(c.text);
  // Stops here on a fault, because the next line needs a value to read.
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(Bits(result.value()), Bits(c.expected)) << result.value();
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberGrammar, testing::ValuesIn(kReadCases), test::ByTag());

// There is no expected value, since a number that is too large gives a fault in place of a result,
// whatever its sign.
struct OverflowCase {
  const char* tag;
  std::string text;
};

// What counts is the size of the whole number, not its exponent alone. "0.0001e313" is 1e309 and
// too large, though its digits begin after the point. With 2000 zeros after the point, "1e2310"
// comes to 10 to the power 2310 - 2001 = 309. A 1 with 2000 zeros and "e-1600" is 1e400 despite
// the negative exponent. "1.7976931348623159e308" lies just above the largest double and rounds
// out of the range, while the same number ending in 57 is accepted among the reading cases.
const OverflowCase kOverflowCases[] = {
    {"just past the range", "1e309"},
    {"just past the range, negative", "-1e309"},
    {"just past the range, scanned", "1 e309"},
    {"just past the range, negative, scanned", "- 1e309"},
    {"capital exponent past the range, scanned", "1 E+309"},
    {"rounds up past the largest double", "1.7976931348623159e308"},
    {"huge exponent", "1e99999999999999999999"},
    {"longest paste of nines", std::string(32767, '9')},
    {"fraction with an exponent past the range", "0.0001e313"},
    {"fraction zeros outweighed by the exponent", "0." + std::string(2000, '0') + "1e2310"},
    {"integer digits outweigh the exponent", "1" + std::string(2000, '0') + "e-1600"},
    {"long integer after zeros", std::string(2000, '0') + "1" + std::string(400, '0')},
};

class ReadNumberOverflow : public testing::TestWithParam<OverflowCase> {};

// The fault must be Overflow in particular. An infinite value returned as a success would fail at
// the first check.
TEST_P(ReadNumberOverflow, ReportsOverflowBeyondTheDoubleRange) {
  const auto result = ReadNumber(GetParam().text);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.fault(), CalculationFault::Overflow);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberOverflow, testing::ValuesIn(kOverflowCases),
                         test::ByTag());

TEST(ReadNumber, IgnoresTheCLocale) {
  // The toolkit sets the C locale from the environment; reading must not care.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // A null result means that the locale isn't installed and that nothing was changed, so skipping
  // here needs no restoring. The old name was copied into a string beforehand, since a later
  // setlocale call may overwrite the text it returned.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 missing";
  EXPECT_EQ(ReadNumber("2.5").value(), 2.5);
  // In this locale strtod would read 2.5 here. The expected 2 shows that the comma still ends the
  // number.
  EXPECT_EQ(ReadNumber("2,5").value(), 2);
  // The separators come from the NumberFormat passed in, not from the locale, which would swap the
  // comma and the period.
  EXPECT_EQ(FormatResult(1234.5, NumberFormat{}), "1,234.500");
  // The locale belongs to the whole process, so it is put back for the tests that run after this
  // one. The checks above are EXPECTs, which carry on after a failure and so still reach this
  // line.
  std::setlocale(LC_ALL, saved.c_str());
}

// The group sizes count from the decimal separator leftwards, and the last one repeats: {3, 2}
// turns 123456789 into "12,34,56,789". A size of -1 or 127 ends the grouping, so {3, -1} gives
// "123456,789".
NumberFormat Format(std::string decimal, std::string group, std::vector<int> sizes,
                    bool leadingZero = true,
                    NegativePattern negative = NegativePattern::LeadingMinus) {
  return {std::move(decimal), std::move(group), std::move(sizes), leadingZero, negative};
}

// The separators are strings and not single characters because some, such as U+202F, take several
// bytes in UTF-8.
struct FormatCase {
  const char* tag;
  double value;
  NumberFormat format;
  std::string expected;
};

// Rounding works on the exact binary value, and a true tie goes to the even digit: 0.0625 gives
// "0.062" and 0.1875 gives "0.188". 1.0005 is no tie, as its double lies slightly below, so it
// gives "1.000". Grouping and sign are settled after rounding: 999.9996 becomes "1,000.000" with a
// new group, and -0.0004 becomes "0.000" without a minus sign or parentheses. The large tie,
// 562949953421311.9375, needs 49 bits before the point and 4 after it, which fills the 53 bits of
// a double.
const FormatCase kFormatCases[] = {
    {"pi", 3.14159265358979, NumberFormat{}, "3.142"},
    {"trailing zeros", 2, NumberFormat{}, "2.000"},
    {"grouped", 1234.5, NumberFormat{}, "1,234.500"},
    {"rounds up", 78.53981633974475, NumberFormat{}, "78.540"},
    {"no group below a thousand", 999.9994, NumberFormat{}, "999.999"},
    {"rounding carries into a new group", 999.9996, NumberFormat{}, "1,000.000"},
    {"comma decimal", 2.5, Format(",", ".", {3}), "2,500"},
    {"German", 1234567.891, Format(",", ".", {3}), "1.234.567,891"},
    {"narrow no-break space", 1234567.5, Format(",", "\u202F", {3}), "1\u202F234\u202F567,500"},
    {"Swiss apostrophe", 98765.4321, Format(".", "\u2019", {3, 3}), "98\u2019765.432"},
    {"three then two", 123456789, Format(".", ",", {3, 2}), "12,34,56,789.000"},
    {"grouping stops", 123456789, Format(".", ",", {3, -1}), "123456,789.000"},
    {"grouping stops at CHAR_MAX", 123456789, Format(".", ",", {3, 127}), "123456,789.000"},
    {"empty grouping symbol", 1234567, Format(",", "", {3}), "1234567,000"},
    {"no group sizes", 1234567, Format(".", ",", {}), "1234567.000"},
    {"several-byte decimal separator", 0.5, Format("\u066B", ",", {3}), "0\u066B500"},
    {"no leading zero", 0.25, Format(".", ",", {3}, false), ".250"},
    {"no leading zero, negative", -0.25, Format(".", ",", {3}, false), "-.250"},
    {"leading zero kept above one", 1.25, Format(".", ",", {3}, false), "1.250"},
    {"negative", -1234.5, NumberFormat{}, "-1,234.500"},
    {"parentheses", -1234.5, Format(".", ",", {3}, true, NegativePattern::Parentheses),
     "(1,234.500)"},
    {"negative zero", -0.0, NumberFormat{}, "0.000"},
    {"negative rounding to zero", -0.0004, NumberFormat{}, "0.000"},
    {"negative rounding to zero, parentheses", -0.0004,
     Format(".", ",", {3}, true, NegativePattern::Parentheses), "0.000"},
    {"negative just below a half thousandth", -0.0005001, NumberFormat{}, "-0.001"},
    // Ties at the third decimal are the odd sixteenths; half of them round
    // up, half down, so rounding down or away from zero both show.
    {"tie, even below", 0.0625, NumberFormat{}, "0.062"},
    {"tie, odd below", 0.1875, NumberFormat{}, "0.188"},
    {"tie, even below again", 0.3125, NumberFormat{}, "0.312"},
    {"tie, odd below again", 0.4375, NumberFormat{}, "0.438"},
    {"negative tie, odd below", -2.6875, NumberFormat{}, "-2.688"},
    {"negative tie, even below", -2.8125, NumberFormat{}, "-2.812"},
    {"tie with the most integer digits a tie can have", 562949953421311.9375, NumberFormat{},
     "562,949,953,421,311.938"},
    {"decimal tie stored below it rounds down", 1.0005, NumberFormat{}, "1.000"},
    {"decimal tie stored above it rounds up", 2.0005, NumberFormat{}, "2.001"},
    {"sixteen digits, no cut", 1234567890123456789.0, Format(".", "", {3}),
     "1234567890123456768.000"},
    {"subnormal", std::numeric_limits<double>::denorm_min(), NumberFormat{}, "0.000"},
};

class FormatResultCases : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatResultCases, WritesThreeDecimalsInTheRegionalFormat) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatResult(c.value, c.format), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatResultCases, testing::ValuesIn(kFormatCases), test::ByTag());

// The largest double has 309 digits before the point, and the point with three decimals adds 4.
// The empty group symbol keeps separators out of that count.
TEST(FormatResult, WritesEveryDigitOfTheLargestDouble) {
  const std::string text = FormatResult(std::numeric_limits<double>::max(), Format(".", "", {3}));
  EXPECT_EQ(text.size(), 309u + 4u);
  // Only the leading 17 digits are checked, enough to identify the double. The size check covers
  // the length of the rest.
  EXPECT_EQ(text.substr(0, 17), "17976931348623157");
  EXPECT_EQ(text.find('e'), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 4), ".000");
}

TEST(RoundedToThreeDecimals, IsTheValueTheDisplayShows) {
  EXPECT_EQ(RoundedToThreeDecimals(3.14159265358979), 3.142);
  EXPECT_EQ(RoundedToThreeDecimals(-1234.5), -1234.5);
  EXPECT_EQ(RoundedToThreeDecimals(2.0004), 2.0);
  EXPECT_EQ(RoundedToThreeDecimals(0.1875), 0.188);
  EXPECT_EQ(RoundedToThreeDecimals(0.3125), 0.312);
  // The largest double must come back unchanged. Rounding by multiplying with 1000 first would
  // overflow to infinity here.
  EXPECT_EQ(RoundedToThreeDecimals(std::numeric_limits<double>::max()),
            std::numeric_limits<double>::max());
}

// A non-finite value is a caller's bug: it must stop the program where
// assertions are on, not run past the digit buffers.
#ifdef NDEBUG
constexpr bool kAssertionsOn = false;
#else
// NDEBUG is read as this test is compiled, so the code under test has to be built with the same
// setting for the skip below to match what it does.
constexpr bool kAssertionsOn = true;
#endif

struct NonFinite {
  const char* tag;
  double value;
};

// The suffix DeathTest has a meaning for GoogleTest: such suites run before the others, ahead of
// tests that might start threads, which don't mix well with forking.
class FormatResultDeathTest : public testing::TestWithParam<NonFinite> {};

// Without assertions there is no stop to observe, so the test skips before it makes either call.
TEST_P(FormatResultDeathTest, StopsOnANonFiniteValue) {
  if (!kAssertionsOn) GTEST_SKIP() << "assertions are off in this build";
  // The statement runs in a child process, so the test program itself survives. It passes only if
  // the child dies and its error output contains the given text; a crash for another reason
  // doesn't count. The cast to void marks the unused result as intended.
  EXPECT_DEATH((void)FormatResult(GetParam().value, NumberFormat{}), "finite values only");
  EXPECT_DEATH((void)RoundedToThreeDecimals(GetParam().value), "finite values only");
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatResultDeathTest,
    testing::Values(NonFinite{"Infinity", std::numeric_limits<double>::infinity()},
                    NonFinite{"MinusInfinity", -std::numeric_limits<double>::infinity()},
                    NonFinite{"NotANumber", std::numeric_limits<double>::quiet_NaN()}),
    test::ByTag());

}  // namespace
}  // namespace velmira
