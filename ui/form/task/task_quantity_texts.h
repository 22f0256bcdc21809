// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text about one of a cylinder's ten quantities (the grid's four among
// them), one row each: its letter, its name, how a screen reader says the
// letter and the name, and the kind of unit it takes.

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
  // The name with its article, in a note ("… а радиусът трябва да е …") and
  // where a line is said ("радиусът R е 5").
  const char* articled;
  // Agrees with the name, as a line is said: "радиусът R е равен на …",
  // "височината H е равна на …", "лицето на основата B е равно на …".
  const char* equalTo;
};

inline constexpr auto kTaskQuantities = std::to_array<TaskQuantityTexts>({
    {"R", "радиус", "R", QuantityKind::Length, "радиусът", "равен"},
    {"d", "диаметър", "d", QuantityKind::Length, "диаметърът", "равен"},
    {"C", "обиколка на основата", "C", QuantityKind::Length, "обиколката на основата", "равна"},
    {"B", "лице на основата", "B", QuantityKind::Area, "лицето на основата", "равно"},
    {"H", "височина", "H", QuantityKind::Length, "височината", "равна"},
    {"S", "околна повърхнина", "S", QuantityKind::Area, "околната повърхнина", "равна"},
    {"S₁", "пълна повърхнина", "S едно", QuantityKind::Area, "пълната повърхнина", "равна"},
    {"V", "обем", "V", QuantityKind::Volume, "обемът", "равен"},
    {"Q", "лице на осното сечение", "Q", QuantityKind::Area, "лицето на осното сечение", "равно"},
    {"D", "диагонал на осното сечение", "голямо D", QuantityKind::Length,
     "диагоналът на осното сечение", "равен"},
});
static_assert(kTaskQuantities.size() == kTaskQuantityCount);

constexpr const TaskQuantityTexts& TextsOf(TaskQuantity q) {
  return kTaskQuantities.at(IndexOf(q));
}

}  // namespace velmira
