// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/task/task_quantity.h"

#include <cmath>

#include "calc/cylinder.h"

namespace velmira {

// Fills the whole row of ten values from a radius and a height by direct formulas; it checks
// nothing, so huge inputs give infinities that the caller has to test for.
TaskValues TaskValuesOf(double R, double H) {
  TaskValues v{};
  v[IndexOf(TaskQuantity::R)] = R;
  v[IndexOf(TaskQuantity::d)] = R + R;
  v[IndexOf(TaskQuantity::C)] = TwoPiLiteral * R;
  v[IndexOf(TaskQuantity::B)] = (PiLiteral * R) * R;
  v[IndexOf(TaskQuantity::H)] = H;
  v[IndexOf(TaskQuantity::S)] = (TwoPiLiteral * R) * H;
  v[IndexOf(TaskQuantity::S1)] = (TwoPiLiteral * R) * (R + H);
  v[IndexOf(TaskQuantity::V)] = ((PiLiteral * R) * R) * H;
  v[IndexOf(TaskQuantity::Q)] = (R + R) * H;
  const double d = R + R;
  // R = 1.5 and H = 4 give √(9 + 16) = 5.
  v[IndexOf(TaskQuantity::D)] = std::sqrt(d * d + H * H);
  return v;
}

}  // namespace velmira
