// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/keypad_period.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace velmira {

bool KeypadPeriod::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (!key->modifiers().testFlag(Qt::KeypadModifier)) return false;
  // The key comes as a period or a comma, with either text, by layout.
  if (key->key() != Qt::Key_Period && key->key() != Qt::Key_Comma) return false;
  const QString period = QStringLiteral(".");
  if (key->key() == Qt::Key_Period && key->text() == period) return false;
  // The cell handles the period as its own key, read-only or not.
  QKeyEvent asPeriod(key->type(), Qt::Key_Period, key->modifiers(), period, key->isAutoRepeat(),
                     key->count());
  QCoreApplication::sendEvent(watched, &asPeriod);
  return true;
}

}  // namespace velmira
