// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's font: Times New Roman, or where it is missing, the first
// installed font made to its metrics, in fontconfig's own order for it.
// Named directly, the stand-in costs Qt one lookup; the missing name would
// make it sort every font on the system (a twentieth of the start-up's work)
// to arrive at the same font.

#include <QFont>
#include <QString>
#include <QStringList>

namespace velmira {

// The family out of the installed ones; the design's own name when neither
// it nor a stand-in is installed, so that fontconfig still finds the nearest.
QString WindowFontFamily(const QStringList& installed);

// The same from the font database, looked up once per process.
QString WindowFontFamily();

// The window font: that family in the window's point size.
QFont WindowFont();

}  // namespace velmira
