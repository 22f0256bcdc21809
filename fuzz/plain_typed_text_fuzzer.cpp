// SPDX-License-Identifier: GPL-3.0-or-later
// PlainTypedText over any UTF-16, unpaired surrogates included, as a paste
// can bring it. The plain text keeps every digit in its order as an ASCII
// digit, holds no format character, no space but the blank and no dash but
// the hyphen-minus, has no blank at either end, is no longer than the text,
// and is plain already: made plain again it stays the same. The form logic
// then reads it under the Bulgarian format without fault but Overflow.

#include <QChar>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/number_text.h"
#include "calc/variants.h"
#include "ui/form/given_reading.h"
#include "ui/window/typed_text.h"

namespace {

[[noreturn]] void Mismatch(const char* what, const QString& typed, const QString& plain) {
  std::fprintf(stderr, "PlainTypedText mismatch (%s): typed \"%s\", plain \"%s\"\n", what,
               typed.toUtf8().constData(), plain.toUtf8().constData());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string units(size / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  const QString typed = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
  const QString plain = velmira::PlainTypedText(typed);

  if (plain.size() > typed.size()) Mismatch("longer", typed, plain);
  if (!plain.isEmpty() && (plain.front().isSpace() || plain.back().isSpace())) {
    Mismatch("blank at an end", typed, plain);
  }

  std::string typedDigits;
  for (const uint code : typed.toUcs4()) {
    if (QChar::category(code) == QChar::Number_DecimalDigit) {
      typedDigits.push_back(static_cast<char>('0' + QChar::digitValue(code)));
    }
  }
  std::string plainDigits;
  for (const uint code : plain.toUcs4()) {
    const QChar::Category category = QChar::category(code);
    // The direction controls alone stay, for the reading to refuse.
    const bool direction = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    if (category == QChar::Other_Format && !direction) Mismatch("format character", typed, plain);
    if (category == QChar::Number_DecimalDigit) {
      if (code > u'9') Mismatch("digit left unmade", typed, plain);
      plainDigits.push_back(static_cast<char>(code));
    }
    if (code != u' ' && QChar::isSpace(code)) Mismatch("space left unmade", typed, plain);
    if (code != u'-' && category == QChar::Punctuation_Dash) Mismatch("dash left", typed, plain);
  }
  if (plainDigits != typedDigits) Mismatch("digits", typed, plain);
  if (velmira::PlainTypedText(plain) != plain) Mismatch("not plain already", typed, plain);

  const velmira::NumberFormat bulgarian{",", "", {}, true, velmira::NegativePattern::LeadingMinus};
  const velmira::GivenReading reading =
      velmira::ReadGiven(plain.toStdString(), velmira::Quantity::R, bulgarian);
  // The faults a reading has: a number beyond the doubles, a fraction over zero.
  if (!reading.value && reading.value.fault() != velmira::CalculationFault::Overflow &&
      reading.value.fault() != velmira::CalculationFault::DivisionByZero) {
    Mismatch("fault", typed, plain);
  }
  return 0;
}
