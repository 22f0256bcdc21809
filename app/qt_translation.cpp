// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_translation.h"

#include <QString>

#include "ui/window/embedded_translation.h"

namespace velmira {

// Passes on the result of InstallEmbeddedTranslation, which gets the Bulgarian translation's
// resource path.
bool InstallQtTranslation() {
  return InstallEmbeddedTranslation(QStringLiteral(":/i18n/qt_bg.qm"));
}

}  // namespace velmira
