// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the form logic needs of a window: the 24 value cells, the option group
// and ways to tell the user of a failed calculation and of a given not read
// as it stands. The Qt window implements it; tests implement it in memory.

#include <string>
#include <string_view>

#include "calc/fault.h"

namespace velmira {

class FormView {
 public:
  virtual ~FormView() = default;

  // Cell texts are UTF-8. What the view hands back is plain: white space
  // trimmed, invisible marks dropped, digits, signs and spaces in ASCII. The
  // direction controls (U+202A to U+202E, U+2066 to U+2069) stay: they make
  // a text show otherwise than it reads.
  virtual std::string GetCellText(int cell) const = 0;
  virtual void SetCellText(int cell, std::string_view text) = 0;
  // What the user did to a cell since the program last wrote it.
  struct CellEdits {
    // Typed, pasted, deleted, undone or written by an assistive tool, even
    // where the text came back to what the program wrote.
    bool edited = false;
    // The user's last change did not fit: the cell kept the beginning of
    // what they put in and dropped the rest.
    bool cut = false;
  };
  virtual CellEdits GetCellEdits(int cell) const = 0;
  // A locked cell shows its text and takes the focus but refuses edits.
  virtual void SetCellLocked(int cell, bool locked) = 0;
  virtual void SelectOption(int option) = 0;
  virtual void ReportFault(CalculationFault fault) = 0;
  // After a calculation, for a given whose text was not simply a number
  // (empty, no number, text left unread, a unit, a negative length, blanks,
  // a number too small, a cut text), and for a cell whose new text has more
  // digits than a number holds: tells the user at the cell's row, without
  // stopping them, what was read and what to type instead. The note stays
  // until that cell changes.
  virtual void NoteGiven(int cell, std::string_view note) = 0;
};

}  // namespace velmira
