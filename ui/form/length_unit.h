// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of length a pupil may work in. Lengths take the unit, the lateral
// surface its square and the volume its cube.

#include <string_view>

#include "calc/variants.h"

namespace velmira {

enum class LengthUnit { None, Millimetre, Centimetre, Decimetre, Metre };

inline constexpr int kLengthUnitCount = 5;

// How each unit is written: in Cyrillic, as the window shows it, and in
// Latin letters, which a pupil may type as well.
struct LengthUnitSymbol {
  LengthUnit unit;
  const char* cyrillic;
  const char* latin;
};
inline constexpr LengthUnitSymbol kLengthUnitSymbols[] = {
    {LengthUnit::Millimetre, "мм", "mm"},
    {LengthUnit::Centimetre, "см", "cm"},
    {LengthUnit::Decimetre, "дм", "dm"},
    {LengthUnit::Metre, "м", "m"},
};
// After a unit, for an area and a volume.
inline constexpr char kSquared[] = "²";
inline constexpr char kCubed[] = "³";

// A unit as the metre times a power of ten: the factors between units are
// whole powers of ten, so conversions stay exact.
constexpr int MetreExponent(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Millimetre: return -3;
    case LengthUnit::Centimetre: return -2;
    case LengthUnit::Decimetre: return -1;
    case LengthUnit::Metre:
    case LengthUnit::None: break;
  }
  return 0;
}

// The power of the unit of length a quantity is measured in.
constexpr int UnitPower(Quantity quantity) {
  return quantity == Quantity::S ? 2 : quantity == Quantity::V ? 3 : 1;
}

// A unit typed after a given: a unit of length to the power 1, 2 or 3.
// A litre is a cubic decimetre and a millilitre a cubic centimetre, written
// with a symbol of their own.
struct TypedUnit {
  LengthUnit length = LengthUnit::None;
  int power = 1;
  const char* symbol = nullptr;  // "л", "мл"; null for the length's own

  friend bool operator==(const TypedUnit&, const TypedUnit&) = default;
};

// The other ways an area and a volume are typed: "cm2", "кв. см", "куб. см".
struct PowerSpelling {
  int power;
  std::string_view before;  // in front of the unit of length
  std::string_view after;   // behind it
};
inline constexpr PowerSpelling kPowerSpellings[] = {
    {2, "", kSquared}, {2, "", "2"},     {2, "кв. ", ""}, {2, "кв.", ""}, {3, "", kCubed},
    {3, "", "3"},      {3, "куб. ", ""}, {3, "куб.", ""}, {1, "", ""},
};

// The litres, in Cyrillic and in Latin; the millilitre first, as it ends in
// the litre's letter.
struct VolumeUnitSymbol {
  LengthUnit cube;
  const char* cyrillic;
  const char* latin;
};
inline constexpr VolumeUnitSymbol kVolumeUnitSymbols[] = {
    {LengthUnit::Centimetre, "мл", "ml"},
    {LengthUnit::Decimetre, "л", "l"},
};

}  // namespace velmira
