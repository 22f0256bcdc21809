// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of length a pupil may work in. Lengths take the unit, the lateral
// surface its square and the volume its cube.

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

}  // namespace velmira
