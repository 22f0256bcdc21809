// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/a11y/text_span.h"

#include <algorithm>

namespace velmira {

// Cuts a span out of a string, any negative end meaning the text's end: of "abcde", 3 to -2 gives
// "de".
QString TextSpan(const QString& all, int startOffset, int endOffset) {
  const int size = static_cast<int>(all.size());
  const int start = std::clamp(startOffset, 0, size);
  const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
  return all.mid(start, end - start);
}

}  // namespace velmira
