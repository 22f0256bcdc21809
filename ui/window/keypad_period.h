// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed numbers take a period as the decimal separator. Many keyboard layouts
// give the keypad's decimal key a comma, which would end the number there, so
// in the cells it types a period under every layout.

#include <QObject>

namespace velmira {

class KeypadPeriod : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace velmira
