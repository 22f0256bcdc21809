// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many controls each of the window's arrays holds beside the grid's
// cells (ui/form/grid.h): the form logic and the texts are indexed by them,
// the window lays them out.

namespace velmira {

inline constexpr int kLabelCount = 5;    // Label1: the title and the four column heads
inline constexpr int kCommandCount = 2;  // Command1: "Изчисли" and "Изчисти"

}  // namespace velmira
