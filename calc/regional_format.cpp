// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/regional_format.h"

#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

namespace velmira {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x110000) {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Utf8Of(wchar_t c) {
  std::string out;
  AppendUtf8(out, static_cast<char32_t>(c));
  return out;
}

// "C", "POSIX" and "C.UTF-8" mean that no regional setting was chosen.
bool IsPortableLocale(std::string_view name) {
  return name == "C" || name == "POSIX" || name.starts_with("C.");
}

std::string_view FirstSet(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

NumberFormat FallbackNumberFormat() { return NumberFormat{}; }

std::optional<NumberFormat> NumberFormatOfLocale(std::string_view localeName) {
  if (localeName.empty() || IsPortableLocale(localeName)) return std::nullopt;
  try {
    // The wide facet gives separators beyond ASCII (U+202F, U+2019) as one
    // character whatever the locale's own encoding.
    const std::locale locale(std::string(localeName).c_str());
    const auto& punct = std::use_facet<std::numpunct<wchar_t>>(locale);
    NumberFormat format;
    format.decimalSeparator = Utf8Of(punct.decimal_point());
    const std::string grouping = punct.grouping();
    // A locale without a grouping symbol reports an empty grouping.
    if (grouping.empty()) {
      format.groupSeparator.clear();
      format.groupSizes.clear();
    } else {
      format.groupSeparator = Utf8Of(punct.thousands_sep());
      format.groupSizes.assign(grouping.begin(), grouping.end());
    }
    // The platform's locales know no other leading-zero or negative rule.
    format.leadingZero = true;
    format.negativePattern = NegativePattern::LeadingMinus;
    return format;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

NumberFormat UserNumberFormat() {
  return NumberFormatOfLocale(FirstSet({"LC_ALL", "LC_NUMERIC", "LANG"}))
      .value_or(FallbackNumberFormat());
}

}  // namespace velmira
