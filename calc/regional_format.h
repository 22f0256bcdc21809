// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's regional number format, read from the platform.

#include <optional>
#include <string_view>

#include "calc/number_text.h"

namespace velmira {

// Period, comma grouping in threes, leading zero, leading minus: used where
// the user has chosen no regional setting or it cannot be loaded.
NumberFormat FallbackNumberFormat();

// The number format of a named platform locale ("bg_BG.UTF-8"), or nothing
// when the locale cannot be loaded or is the C/POSIX locale.
std::optional<NumberFormat> NumberFormatOfLocale(std::string_view localeName);

// The number format of the user's locale: LC_ALL, then LC_NUMERIC, then LANG,
// the first one set and not empty. Falls back to FallbackNumberFormat().
NumberFormat UserNumberFormat();

}  // namespace velmira
