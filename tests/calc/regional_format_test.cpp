// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/regional_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;

// A row names a locale, a value to format in it and the whole text that must come out. The text is
// compared byte for byte, so an escape such as U+202F stands for its UTF-8 bytes.
struct LocaleCase {
  const char* tag;
  const char* locale;
  double value;
  std::string expected;
};

// Real glibc locales (the locales-all package).
const LocaleCase kLocaleCases[] = {
    {"American", "en_US.UTF-8", -1234567.891, "-1,234,567.891"},
    {"Bulgarian", "bg_BG.UTF-8", 1234567.891,
     "1234567,891"},  // no grouping symbol in glibc's bg_BG
    {"German", "de_DE.UTF-8", 1234567.891, "1.234.567,891"},
    {"French", "fr_FR.UTF-8", 1234567.891, "1\u202F234\u202F567,891"},
    {"Russian", "ru_RU.UTF-8", 1234.5, "1\u202F234,500"},
    {"Swiss", "de_CH.UTF-8", 1234567.891, "1\u2019234\u2019567.891"},
    {"Indian", "en_IN.UTF-8", 123456789, "12,34,56,789.000"},
    {"FrenchLatin1", "fr_FR.ISO-8859-1", 1234.5, "1\u202F234,500"},  // separators come out as UTF-8
    // Between -1 and 1 every one of them writes the leading zero.
    {"AmericanBelowOne", "en_US.UTF-8", 0.5, "0.500"},
    {"BulgarianBelowOne", "bg_BG.UTF-8", -0.25, "-0,250"},
    {"GermanBelowOne", "de_DE.UTF-8", 0.125, "0,125"},
};

class RealLocale : public testing::TestWithParam<LocaleCase> {};

// The looked-up format goes straight into FormatResult, so a row checks the lookup and the writing
// together. The Indian row shows sizes that change: 789 is split off at the right, then pairs,
// giving 12,34,56,789.
TEST_P(RealLocale, ReadsRealLocales) {
  const LocaleCase& c = GetParam();
  const auto format = NumberFormatOfLocale(c.locale);
  // Stops here when the locale is absent, because the next line dereferences the optional.
  ASSERT_TRUE(format.has_value()) << c.locale << " is not installed";
  EXPECT_EQ(FormatResult(c.value, *format), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, RealLocale, testing::ValuesIn(kLocaleCases), test::ByTag());

struct NoLocaleCase {
  const char* tag;
  const char* name;
};

class NoRegionalFormat : public testing::TestWithParam<NoLocaleCase> {};

// The answer for these names is an empty optional and not a default format. Choosing the fallback
// is left to UserNumberFormat, whose rows below expect it for "C" and for a missing locale.
TEST_P(NoRegionalFormat, GivesNothingForPortableOrMissingLocales) {
  EXPECT_FALSE(NumberFormatOfLocale(GetParam().name).has_value());
}

// Portable or missing locales, and a name that is a path.
INSTANTIATE_TEST_SUITE_P(Names, NoRegionalFormat,
                         testing::Values(NoLocaleCase{"Empty", ""}, NoLocaleCase{"C", "C"},
                                         NoLocaleCase{"Posix", "POSIX"},
                                         NoLocaleCase{"CUtf8", "C.UTF-8"},
                                         NoLocaleCase{"Missing", "xx_YY.UTF-8"},
                                         NoLocaleCase{"Path", "../../etc/passwd"}),
                         test::ByTag());

// Two values are needed: -1234.5 shows the sign, the group and the padding to three decimals,
// while 0.5 shows the leading zero.
TEST(FallbackNumberFormat, IsPeriodCommaThreesLeadingZeroAndMinus) {
  const NumberFormat f = FallbackNumberFormat();
  EXPECT_EQ(FormatResult(-1234.5, f), "-1,234.500");
  EXPECT_EQ(FormatResult(0.5, f), "0.500");
}

// The locale variables as a row sets them; a null pointer leaves one unset.
struct UserLocaleCase {
  const char* tag;
  const char* lcAll;
  const char* lcNumeric;
  const char* lang;
  const char* reads;  // the locale whose format comes out; null: the fallback
};

// After the tag come LC_ALL, LC_NUMERIC and LANG, strongest first, and then the locale expected to
// win.
const UserLocaleCase kUserLocaleCases[] = {
    {"nothing set falls back", nullptr, nullptr, nullptr, nullptr},
    {"C locale falls back", nullptr, nullptr, "C", nullptr},
    {"missing locale falls back", nullptr, nullptr, "xx_YY.UTF-8", nullptr},
    {"LANG is used", nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
    {"numeric overrides LANG", nullptr, "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
    {"all overrides numeric", "en_US.UTF-8", "de_DE.UTF-8", nullptr, "en_US.UTF-8"},
    {"empty variable is skipped", "", nullptr, "de_CH.UTF-8", "de_CH.UTF-8"},
};

// Sets the locale variables for one row and restores them afterwards.
class UserLocale : public testing::TestWithParam<UserLocaleCase> {
 protected:
  // Removes the three variables as well as saving them, so that a null in a row really means
  // unset, whatever environment the tests run in.
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // The value is copied into a string because a later setenv or unsetenv may invalidate the
      // pointer from getenv. The optional keeps an unset variable apart from one set to an empty
      // value.
      m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  // googletest calls this after a failed assertion too, so a failing row does not leave its
  // variables to the next one.
  void TearDown() override {
    for (const auto& [name, value] : m_saved) {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  }
  // A null does nothing, which amounts to unset because SetUp has already removed the variable.
  static void Set(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_P(UserLocale, ReadsTheFirstVariableSetAndNotEmpty) {
  const UserLocaleCase& c = GetParam();
  Set("LC_ALL", c.lcAll);
  Set("LC_NUMERIC", c.lcNumeric);
  Set("LANG", c.lang);
  // The fallback is wrapped in an optional here and so has a value; a null c.reads therefore never
  // reaches the failure message below.
  const auto expected = c.reads ? NumberFormatOfLocale(c.reads) : FallbackNumberFormat();
  ASSERT_TRUE(expected.has_value()) << c.reads << " is not installed";
  EXPECT_EQ(UserNumberFormat(), *expected);
}

INSTANTIATE_TEST_SUITE_P(Variables, UserLocale, testing::ValuesIn(kUserLocaleCases), test::ByTag());

}  // namespace
}  // namespace velmira
