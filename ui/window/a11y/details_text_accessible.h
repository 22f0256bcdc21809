// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology sees of the fault box's explanation, the only
// QTextEdit of the program (QMessageBox's detailed text): its whole text as
// one run in Bulgarian, read only. Qt's own interface for it tells no
// language.

#include "ui/window/a11y/accessible_text.h"

class QTextEdit;

namespace velmira {

class DetailsTextAccessible : public AccessibleTextWidget {
 public:
  explicit DetailsTextAccessible(QTextEdit* edit);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  using AccessibleText::text;

 protected:
  QString AllText() const override;
};

void RegisterDetailsTextAccessible();

}  // namespace velmira
