// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/behind_modal.h"

#include <QApplication>
#include <QWidget>

namespace velmira {

// Tests the active modal widget against the control's top-level window; the control must not be
// null.
bool BehindModal(const QWidget* control) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != control->window();
}

}  // namespace velmira
