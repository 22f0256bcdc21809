// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of a solution in words, as a screen reader should say it: π as
// "пи", ² as "на квадрат", R, H, S and V by their quantities' names, the
// operators and units spelled out. Words of the line stay as they are.

#include <string>
#include <string_view>

namespace velmira {

std::string SpokenForm(std::string_view line);

}  // namespace velmira
