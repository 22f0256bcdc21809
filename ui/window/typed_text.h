// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cell's text made plain before the form logic reads it: what a pupil
// pastes from a document or types with another keyboard layout looks like a
// number but is not one in ASCII.

#include <QString>

namespace velmira {

// Drops invisible format characters (right-to-left marks, zero-width spaces,
// soft hyphens) but the direction controls (U+202A to U+202E, U+2066 to
// U+2069), which the reading refuses; makes every space a blank, the minus sign and the dashes a
// hyphen-minus, digits of every script ASCII digits, and each character whose
// compatibility form is a sign, a space, a period or a comma (full-width "＋",
// "，") that character; then trims the blanks at both ends. Other
// compatibility forms stay as they are: a superscript "²" is not a 2. The
// Arabic decimal and thousands signs stay too: the reading knows them.
QString PlainTypedText(const QString& text);

}  // namespace velmira
