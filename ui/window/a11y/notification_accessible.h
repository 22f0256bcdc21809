// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label as assistive technology should see a note that appears: a
// notification, whose text a screen reader speaks once each time it is shown.
// Qt 6.4 has no announcement event and no live regions; Orca speaks a
// notification when it starts showing.

#include <QAccessibleWidget>

class QLabel;

namespace velmira {

class NotificationAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit NotificationAccessible(QLabel* label);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;

  // QAccessibleTextInterface: the label's text, read only.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QString Text() const;
};

// Tells assistive technology that the widget, already showing, shows
// something new, as if it had just appeared.
void AnnounceShowing(QWidget* widget);

}  // namespace velmira
