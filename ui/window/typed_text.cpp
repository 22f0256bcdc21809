// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/typed_text.h"

#include <QList>

namespace velmira {
namespace {

// Rewrites a text one code point at a time, so that signs, digits and blanks come out in ASCII and
// other visible characters stay. The minus sign needs its own constant because Unicode files it
// under mathematical symbols, not dashes.
constexpr char32_t kMinusSign = U'\u2212';

// Embeddings, overrides and isolates: they make a text show otherwise than it
// reads, so they are handed on for the reading to refuse.
bool IsDirectionControl(char32_t c) {
  return (c >= U'\u202A' && c <= U'\u202E') || (c >= U'\u2066' && c <= U'\u2069');
}

// The full-width period and comma are the period and comma a pasted number
// means; the regional reading tells which of them is the decimal sign.
bool IsSignBlankOrSeparator(QChar c) {
  return c == u'+' || c == u'-' || c == u' ' || c == u'.' || c == u',';
}

}  // namespace

QString PlainTypedText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const uint code : text.toUcs4()) {
    const auto c = static_cast<char32_t>(code);
    // Most cells hold ASCII digits and separators only.
    if (c > 0x20 && c < 0x7F) {
      out.append(QChar(static_cast<char16_t>(c)));
      continue;
    }
    const QChar::Category category = QChar::category(c);
    if (IsDirectionControl(c)) {
      out.append(QChar(static_cast<char16_t>(c)));
      continue;
    }
    if (category == QChar::Other_Format) continue;
    if (category == QChar::Number_DecimalDigit) {
      out.append(QChar(static_cast<char16_t>(u'0' + QChar::digitValue(c))));
    } else if (category == QChar::Punctuation_Dash || c == kMinusSign) {
      out.append(u'-');
    } else if (QChar::isSpace(c)) {
      out.append(u' ');
    } else if (QChar::isLetter(c)) {
      // No letter's compatibility form is a sign, and units are letters.
      out.append(QString::fromUcs4(&c, 1));
    } else {
      const QString single = QString::fromUcs4(&c, 1);
      const QString compatible = single.normalized(QString::NormalizationForm_KC);
      out.append(compatible.size() == 1 && IsSignBlankOrSeparator(compatible.front()) ? compatible
                                                                                      : single);
    }
  }
  return out.trimmed();
}

}  // namespace velmira
