// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The units of length a pupil may work in. Lengths take the unit, the lateral
// surface its square and the volume its cube.

namespace velmira {

enum class LengthUnit { None, Millimetre, Centimetre, Decimetre, Metre };

inline constexpr int kLengthUnitCount = 5;

}  // namespace velmira
