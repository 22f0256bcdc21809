// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A typed number read in the user's regional format, beside ReadNumber's
// grammar: "2,5" under a decimal comma, "1.234,5" under period grouping,
// "12,34,567.5" under Indian grouping, and whatever FormatResult writes.

#include <optional>
#include <string_view>

#include "calc/fault.h"
#include "calc/number_text.h"

namespace velmira {

// The number that all of `text` writes in `format`, or nothing where it is no
// such number: an optional sign ("+" or "-", or parentheses around it where
// the format writes negatives so), digits, at most one decimal separator,
// and either no group separators at all or every one of them where the
// format's group sizes put them. No exponent, no blanks at the ends. A group
// separator that is a space of any width is typed as a blank. Fails only with
// Overflow, as ReadNumber does.
std::optional<Outcome<double>> ReadRegionalNumber(std::string_view text,
                                                  const NumberFormat& format);

}  // namespace velmira
