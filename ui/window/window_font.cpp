// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/window_font.h"

#include <QFontDatabase>

#include "ui/window/layout.h"

namespace velmira {

QString WindowFontFamily(const QStringList& installed) {
  static constexpr const char* kMetricTwins[] = {"Liberation Serif", "Tinos", "Thorndale",
                                                 "Thorndale AMT"};
  const QString design = QString::fromUtf8(kFontFamily);
  if (installed.contains(design, Qt::CaseInsensitive)) return design;
  for (const char* twin : kMetricTwins) {
    const QString family = QString::fromLatin1(twin);
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  return design;
}

QString WindowFontFamily() {
  // Fonts installed after the first call go unnoticed until the program restarts.
  static const QString family = WindowFontFamily(QFontDatabase::families());
  return family;
}

QFont WindowFont() { return QFont(WindowFontFamily(), kFontPoints); }

}  // namespace velmira
