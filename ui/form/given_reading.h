// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the text of a given cell is read as, the way the user means it, and
// what to tell them about it. The window hands over plain text: white space
// trimmed, invisible marks dropped, digits, signs and spaces of every script
// and width made ASCII.
//
// A trailing unit ("2,5 см", "70 cm²", "1,5 л") is taken apart from the
// number; one of the wrong kind for the quantity (an area after R) is set
// aside. The number before it is read by the reading grammar (ReadNumber);
// where that stops short and the whole text is a number in the user's
// regional format ("2,5" under a decimal comma, "1.234,5" under period
// grouping), it is that number. Where the grammar takes it all, the grammar
// stands. A number as the book writes it, a multiple of π ("70π", "π/4",
// "25π/2") or a fraction ("1/2", "2,5/3", "½", "1½"), is read exactly, its
// decimals as above.

#include <string>
#include <string_view>

#include "calc/fault.h"
#include "calc/number_text.h"
#include "calc/variants.h"
#include "ui/form/exact_given.h"
#include "ui/form/length_unit.h"

namespace velmira {

struct GivenReading {
  Outcome<double> value = 0.0;
  // The same exactly, in the unit typed; its double is `value`.
  ExactGiven exact;
  // How the book writes it ("70π", "½"); empty for a plain decimal.
  std::string written;
  // The unit typed after it; none where there was none, or it was set aside.
  TypedUnit unit;
  // In Bulgarian, what was read and what to type instead; empty where the
  // text was read as it stands and there is nothing to say.
  std::string note;
};

GivenReading ReadGiven(std::string_view text, Quantity quantity, const NumberFormat& format);

// What a given is about, for a window with quantities of its own: the letter
// and the name with its article that the notes say, and the power of the
// unit of length it is measured in.
struct GivenSubject {
  std::string_view letter;
  std::string_view articled;
  int unitPower = 1;
};

GivenReading ReadGiven(std::string_view text, const GivenSubject& subject,
                       const NumberFormat& format);

// How a number is typed in the format, for a cell's tooltip: "2,5 или 2.5"
// under a decimal comma, "2.5" under a period.
std::string TypingExample(const NumberFormat& format);

// Joins one more note to a cell's notes.
void AddNote(std::string& notes, std::string_view note);
// Said first of a given whose text the cell cut to what it takes.
void NoteCut(GivenReading& reading, Quantity quantity);
// Of a cell's written text, where it shows more digits than a double holds;
// empty where it shows none.
std::string DigitsNote(std::string_view shown, Quantity quantity);

}  // namespace velmira
