// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the value cell's accessible interface needs of a cell beyond its line
// edit; a line edit that implements it is seen as a value cell. The interface
// works through this, so that it need not know the widget.

#include <QRect>
#include <QString>

namespace velmira {

class AccessibleCell {
 public:
  // Said beside the cell's name and text, in place of its tooltip.
  virtual const QString& spokenDescription() const = 0;
  // Named by kEmptyLockedCellName rather than by its own name.
  virtual bool namedBriefly() const = 0;
  // A text written by an assistive tool on the user's behalf: as if typed.
  virtual void WriteAsTyped(const QString& text) = 0;
  // Where the character at `offset` is drawn, in the cell's coordinates.
  virtual QRect CharacterRect(int offset) const = 0;

 protected:
  ~AccessibleCell() = default;
};

}  // namespace velmira
