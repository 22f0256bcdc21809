// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list box whose current choice a screen reader says: its text through a
// text interface, where Orca looks for a closed list box's value. Qt 6.4
// offers none, and no selection either, so that Orca 43 hears only the
// label and the role.

#include <QComboBox>

#include "ui/window/a11y/accessible_text.h"

namespace velmira {

class ChoiceBox : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;
};

class ChoiceAccessible : public AccessibleTextWidget {
 public:
  explicit ChoiceAccessible(ChoiceBox* box);

  // As Qt's own: named by the current choice; the label names the list.
  QString text(QAccessible::Text t) const override;
  using AccessibleText::text;
  // The list that opens, as Qt's own has it.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 protected:
  QString AllText() const override;

 private:
  QComboBox* box() const;
};

void RegisterChoiceAccessible();

}  // namespace velmira
