// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's floor for a window like ours: the same controls in the same
// places, with Qt's defaults for everything else (no colours, fonts, icon or
// logic, and the desktop's theme as Qt picks it).

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <memory>

#include "ui/window/layout.h"

namespace velmira {

// The floor: the controls of the window with the toolkit's defaults.
inline std::unique_ptr<QWidget> BareWindow() {
  auto window = std::make_unique<QWidget>();
  window->setFixedSize(461, 344);
  window->setWindowTitle(QStringLiteral("Геометрия - прав, кръгов цилиндър"));
  for (int k = 0; k < kVariantCount; ++k) {
    auto* option = new QRadioButton(QStringLiteral("Вариант %1").arg(k + 1), window.get());
    option->setGeometry(8, 56 + 24 * k, 97, 25);
    for (int q = 0; q < kQuantityCount; ++q) {
      auto* cell = new QLineEdit(window.get());
      cell->setGeometry(104 + 64 * q, 56 + 24 * k, 65, 27);
    }
  }
  (new QPushButton(QStringLiteral("Изчисли"), window.get()))->setGeometry(376, 64, 81, 25);
  (new QPushButton(QStringLiteral("Изчисти"), window.get()))->setGeometry(376, 128, 81, 25);
  const char* captions[kLabelCount] = {"Велмира", "R", "H", "Sок", "V"};
  for (int i = 0; i < kLabelCount; ++i) {
    auto* label = new QLabel(QString::fromUtf8(captions[i]), window.get());
    label->setGeometry(i == 0 ? 56 : 104 + 64 * (i - 1), i == 0 ? 0 : 32, i == 0 ? 329 : 65, 25);
  }
  auto* description = new QPlainTextEdit(window.get());
  description->setGeometry(8, 216, 449, 121);
  description->setPlainText(QStringLiteral("Да се реализира проект"));
  return window;
}

}  // namespace velmira
