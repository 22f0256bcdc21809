// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of a task's school solution that is not a formula's symbols.

#include <array>
#include <cstddef>

#include "calc/task/task_quantity.h"

namespace velmira {

// Each quantity's formula in R and H, as the solution states it before use.
inline constexpr auto kTaskFormulas = std::to_array<const char*>({
    "",                          // R
    "d = 2R",                    // d
    "C = 2πR",                   // C
    "B = πR²",                   // B
    "",                          // H
    "S = 2πRH",                  // S
    "S₁ = 2πR(R + H) = 2B + S",  // S1
    "V = πR²H",                  // V
    "Q = 2RH",                   // Q
    "D² = (2R)² + H²",           // D
});
static_assert(kTaskFormulas.size() == kTaskQuantityCount);

inline constexpr char kTaskFirstCylinder[] = "Първи цилиндър:";
inline constexpr char kTaskSecondCylinder[] = "Втори цилиндър:";
inline constexpr char kTaskTwoCylinders[] = "Задачата има две решения: два цилиндъра.";
// Q with D: the sides of the axial section are 2R and H, either way round.
inline constexpr char kTaskSidesSwapped[] =
    "Страните на осното сечение са %1 и %2: 2R е едната, H е другата, затова има два "
    "цилиндъра, с разменени 2R и H.";
inline constexpr char kTaskSidesEqual[] = "Страните на осното сечение са равни: 2R = H = %1.";
// The numeric case, in words.
inline constexpr char kTaskNumeric[] =
    "Това уравнение не се решава с формула; решаваме го числено.";
inline constexpr char kTaskSolved[] = "Решаваме уравнението:";
inline constexpr char kTaskRootsAre[] = "Положителните му корени са ";
inline constexpr char kTaskRootIs[] = "Положителният му корен е ";
inline constexpr char kTaskOr[] = " и ";
inline constexpr char kTaskPositiveRoot[] = "Положителният корен:";
// Where the facts fix no cylinder or fit none.
inline constexpr char kTaskDependent[] = "Двете данни казват едно и също: %1.";
inline constexpr char kTaskBothGiveRadius[] = "и двете дават R = %1";
inline constexpr char kTaskAlwaysTrue[] = "връзката %1 е вярна за всеки цилиндър";
inline constexpr char kTaskSameThing[] = "от тях следва едно и също уравнение за R и H";
inline constexpr char kTaskMissingHeight[] = "Липсва данна, която определя височината H.";
inline constexpr char kTaskMissing[] = "Нужна е още една данна, която не следва от тези.";
inline constexpr char kTaskNotTwoFacts[] =
    "Задачата трябва да има точно две независими данни: две стойности или стойност и връзка.";

}  // namespace velmira
