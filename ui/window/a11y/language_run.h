// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text attributes of a text in one language: one run over the whole
// text, whatever the offset asked about, carrying the language, so that a
// screen reader reads the text to its end and can pick a voice for it. For
// any QAccessibleTextInterface::attributes of ours.

#include <QString>

namespace velmira {

QString WholeTextAttributes(int characterCount, int* startOffset, int* endOffset);

}  // namespace velmira
