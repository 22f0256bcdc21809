// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of a text that QAccessibleTextInterface::text(start, end) asks
// for: offsets out of the text are taken to its nearest end, an end of -1 is
// the text's end. For every text interface of ours.

#include <QString>

namespace velmira {

QString TextSpan(const QString& all, int startOffset, int endOffset);

}  // namespace velmira
