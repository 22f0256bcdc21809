// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A typed number read in the user's regional format, beside ReadNumber's
// grammar: "2,5" under a decimal comma, "1.234,5" under period grouping,
// "12,34,567.5" under Indian grouping, "1 234,5" as Bulgarian writes
// thousands, and whatever FormatResult writes.

#include <optional>
#include <string_view>

#include "calc/fault.h"
#include "calc/number_text.h"

namespace velmira {

// The number that all of `text` writes in `format`, or nothing where it is no
// such number: an optional sign ("+" or "-", or parentheses around it where
// the format writes negatives so), digits, at most one decimal separator,
// and either no group separators at all or every one of them where the
// format's group sizes put them. No exponent, no blanks at the ends.
//
// Beside the format's own signs: where its group separator is a space of
// any width, or it has none, a blank, a no-break or a narrow no-break space
// between groups (of three where it has none); and, where its own signs are
// not made of them, the Arabic decimal sign U+066B and thousands sign U+066C.
// Fails only with Overflow, as ReadNumber does.
std::optional<Outcome<double>> ReadRegionalNumber(std::string_view text,
                                                  const NumberFormat& format);

}  // namespace velmira
