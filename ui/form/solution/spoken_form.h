// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text of the program as a screen reader should say it, whatever the
// regional format the text was written in: numbers with the Bulgarian decimal
// comma and no group separator (a voice reads "2.500" as two thousand five
// hundred, and a no-break space splits a number in two), a minus as "минус",
// a power of ten as a pupil reads it ("10 на степен минус 170"); π, the powers,
// roots and operators in words; no sign that a voice reads aloud (quotes,
// colons, semicolons, dashes, prose brackets), only commas and full stops
// where a voice pauses. A quantity's letter is said as a pupil says it ("S
// едно", "голямо D"); one that opens a clause is said with its quantity's
// name, and its "=" agrees with it: "R = 1 см" is "радиусът R е 1
// сантиметър". A unit agrees with its number.

#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace velmira {

// How the spoken texts write a number: a decimal comma, no groups.
NumberFormat SpokenNumberFormat();

// `text` as written in `format`, said.
std::string SpokenForm(std::string_view text, const NumberFormat& format);

}  // namespace velmira
