// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A value cell of the grid: a single-line text box that never lets its edge
// cut a number silently. A text wider than the cell is drawn in a smaller
// size of the cell's font, down to a legible floor; a text too wide even
// then shows its leading characters followed by "…".

#include <QLineEdit>
#include <optional>

#include "ui/window/a11y/accessible_cell.h"

namespace velmira {

class ValueCell : public QLineEdit, public AccessibleCell {
  Q_OBJECT

 public:
  // `font` is the one the cell uses whenever its text fits in it.
  explicit ValueCell(const QFont& font, QWidget* parent = nullptr);

  const QFont& fullFont() const { return m_fullFont; }

  // The width the text may take, between the frame and the inner margins.
  int textAreaWidth() const;
  // The text as the cell draws it when it has no focus: the whole text, or
  // its leading part and "…" when it is too wide at the floor size.
  QString drawnText() const;

  // What a screen reader says of the cell beside its name and text: a result
  // cell's formula in words, or the note on a given. It is read when asked
  // for, no change is announced: Qt 6.4 sends a changed description as an
  // object, not as the text, and Orca 43 fails on it.
  const QString& spokenDescription() const override { return m_spokenDescription; }
  void setSpokenDescription(const QString& description) { m_spokenDescription = description; }
  // Empty, taking no typing and without the focus; told as a change of name
  // whenever that changes.
  bool namedBriefly() const override;

  // Refused behind a modal box, as typing is.
  void WriteAsTyped(const QString& text) override;
  QRect CharacterRect(int offset) const override;
  // The program's own text, which starts the cell's edits anew.
  void ShowWritten(const QString& text);
  // Whether the user has changed the text since ShowWritten, by any means,
  // even back to the same text; and whether their last change was longer
  // than the cell takes (maxLength), so that the cell dropped its end.
  bool edited() const { return m_edited; }
  bool cut() const { return m_cut; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QRect TextArea() const;
  bool Fits(const QFontMetricsF& metrics, const QString& text) const;
  void FitText();
  void TellNameIfChanged();

  QFont m_fullFont;
  QString m_spokenDescription;
  bool m_edited = false;
  bool m_cut = false;
  bool m_namedBriefly = false;  // as last told
  // What a cut left, until the edit that made it is told.
  std::optional<QString> m_cutText;
};

// A result cell's tooltip: its formula and the whole value. A value too
// long for one line of the screen is broken after a digit group, or anywhere
// when it has none, so that the tooltip stays on the screen.
QString ResultToolTip(const QString& formula, const QString& value);

}  // namespace velmira
