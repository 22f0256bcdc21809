// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/embedded_translation.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QTranslator>

namespace velmira {

bool InstallEmbeddedTranslation(const QString& path) {
  static QSet<QString> installed;
  if (installed.contains(path)) return true;
  // Installing takes no ownership; as the application's child the translator lives as long as it
  // does.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(path) || !QCoreApplication::installTranslator(translator)) {
    // A failed path is not recorded, so the next call tries it again.
    delete translator;
    return false;
  }
  installed.insert(path);
  return true;
}

}  // namespace velmira
