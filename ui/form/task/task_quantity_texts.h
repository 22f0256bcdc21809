// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text about one of a task's ten quantities, one row each: its letter,
// its name, how a screen reader says the letter, and the kind of unit it
// takes.

#include <array>
#include <cstddef>

#include "calc/task/task_quantity.h"

namespace velmira {

// Which power of the unit of length a quantity is measured in.
enum class QuantityKind { Length, Area, Volume };

struct TaskQuantityTexts {
  // As the task and the solution write it.
  const char* letter;
  // The Bulgarian name; a field's accessible name begins with it and the letter.
  const char* name;
  // The letter as a voice says it: D must not sound like d.
  const char* spokenLetter;
  QuantityKind kind;
};

inline constexpr auto kTaskQuantities = std::to_array<TaskQuantityTexts>({
    {"R", "радиус", "R", QuantityKind::Length},
    {"d", "диаметър", "d", QuantityKind::Length},
    {"C", "обиколка на основата", "C", QuantityKind::Length},
    {"B", "лице на основата", "B", QuantityKind::Area},
    {"H", "височина", "H", QuantityKind::Length},
    {"S", "околна повърхнина", "S", QuantityKind::Area},
    {"S₁", "пълна повърхнина", "S едно", QuantityKind::Area},
    {"V", "обем", "V", QuantityKind::Volume},
    {"Q", "лице на осното сечение", "Q", QuantityKind::Area},
    {"D", "диагонал на осното сечение", "голямо D", QuantityKind::Length},
});
static_assert(kTaskQuantities.size() == kTaskQuantityCount);

constexpr const TaskQuantityTexts& TextsOf(TaskQuantity q) {
  return kTaskQuantities.at(IndexOf(q));
}

}  // namespace velmira
