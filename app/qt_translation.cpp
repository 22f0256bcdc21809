// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace velmira {

bool InstallQtTranslation() {
  static QTranslator* installed = nullptr;
  if (installed) return true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral(":/i18n/qt_bg.qm")) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  installed = translator;
  return true;
}

}  // namespace velmira
