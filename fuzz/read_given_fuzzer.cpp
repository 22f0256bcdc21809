// SPDX-License-Identifier: GPL-3.0-or-later
// ReadGiven, and through it ReadRegionalNumber, under the regional formats
// people use. Whatever a text is read as, the grid's text of that value
// (FormatResult, as the form writes a row back) and its full digits in the
// format (as the notes tell the user to type) read back as the value they
// show, with no note but the one on a negative value.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/number_text.h"
#include "calc/readable_number.h"
#include "calc/variants.h"
#include "ui/form/given_reading.h"

namespace {

using velmira::NegativePattern;
using velmira::NumberFormat;
using velmira::Quantity;

struct NamedFormat {
  const char* name;
  NumberFormat format;
};

// As glibc's locales give them, and one that writes negatives in parentheses.
const std::array<NamedFormat, 6> kFormats = {{
    {"bg_BG", {",", "", {}, true, NegativePattern::LeadingMinus}},
    {"en_US", {".", ",", {3}, true, NegativePattern::LeadingMinus}},
    {"de_DE", {",", ".", {3}, true, NegativePattern::LeadingMinus}},
    {"fr_FR", {",", "\u202F", {3}, true, NegativePattern::LeadingMinus}},
    {"en_IN", {".", ",", {3, 2}, true, NegativePattern::LeadingMinus}},
    {"parentheses", {".", ",", {3}, true, NegativePattern::Parentheses}},
}};

[[noreturn]] void Mismatch(const char* what, const NamedFormat& format, Quantity quantity,
                           std::string_view input, std::string_view shown,
                           const velmira::GivenReading& back) {
  std::fprintf(stderr,
               "ReadGiven mismatch (%s) under %s, quantity %d: input \"%.*s\", shown \"%.*s\", "
               "read back %a, note \"%s\"\n",
               what, format.name, static_cast<int>(quantity), static_cast<int>(input.size()),
               input.data(), static_cast<int>(shown.size()), shown.data(),
               back.value ? back.value.value() : 0.0, back.note.c_str());
  std::abort();
}

// `shown` must read as `expected` exactly, with no unit and no note but the
// one every negative value of the quantity gets.
void ExpectReadBack(const char* what, std::string_view shown, double expected,
                    const NamedFormat& format, Quantity quantity, std::string_view input) {
  const velmira::GivenReading back = velmira::ReadGiven(shown, quantity, format.format);
  if (!back.value || back.value.value() != expected) {
    Mismatch(what, format, quantity, input, shown, back);
  }
  if (back.unit != velmira::TypedUnit{}) Mismatch(what, format, quantity, input, shown, back);
  const std::string negativeNote =
      expected < 0 ? velmira::ReadGiven("-1", quantity, format.format).note : std::string();
  if (back.note != negativeNote) Mismatch(what, format, quantity, input, shown, back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const auto quantity = static_cast<Quantity>(in.ConsumeIntegralInRange(0, 3));
  const std::string text = in.ConsumeRemainingBytesAsString();

  for (const NamedFormat& format : kFormats) {
    const velmira::GivenReading reading = velmira::ReadGiven(text, quantity, format.format);
    // A reading's faults (a number beyond the doubles, a fraction over
    // zero) say nothing more.
    if (!reading.value) continue;
    const double value = reading.value.value();
    if (!std::isfinite(value)) Mismatch("not finite", format, quantity, text, {}, reading);

    const std::string grid = velmira::FormatResult(value, format.format);
    ExpectReadBack("grid text", grid, velmira::RoundedToThreeDecimals(value), format, quantity,
                   text);

    // The full digits, ungrouped as one types them, where they are written
    // out without a power of ten.
    NumberFormat ungrouped = format.format;
    ungrouped.groupSeparator.clear();
    ungrouped.groupSizes.clear();
    const std::string typed = velmira::FullNumber(value, ungrouped);
    if (typed.find(velmira::kTimesTenTo) == std::string::npos) {
      ExpectReadBack("full digits", typed, value == 0.0 ? 0.0 : value, format, quantity, text);
    }
  }
  return 0;
}
