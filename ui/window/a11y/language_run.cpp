// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/language_run.h"

#include "ui/form/texts.h"

namespace velmira {

QString WholeTextAttributes(int characterCount, int* startOffset, int* endOffset) {
  *startOffset = 0;
  *endOffset = characterCount;
  // Qt's bridge reads "name:value;" pairs.
  return QStringLiteral("language:") + QString::fromUtf8(kTextLanguage) + QLatin1Char(';');
}

}  // namespace velmira
