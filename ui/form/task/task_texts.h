// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a task's window says when it cannot read a relation or no cylinder
// fits the facts, one text per reason.

#include <array>
#include <cstddef>

#include "calc/task/task_relation.h"
#include "calc/task/task_solver.h"

namespace velmira {

// Why a relation was refused, and what to type instead.
inline constexpr auto kRelationFaultTexts = std::to_array<const char*>({
    // Empty
    "Връзката е празна.",
    // NoEquals
    "Във връзката липсва знак „=“, например H = 2R.",
    // SeveralEquals
    "Във връзката има повече от един знак „=“.",
    // UnknownCharacter
    "Във връзката има знак, който не е буква на величина, число или действие.",
    // BadNumber
    "Във връзката има число, което не може да се прочете, например 2,5.",
    // NumberTooLarge
    "Във връзката има твърде голямо число.",
    // MissingTerm
    "Във връзката липсва число или величина, например след „+“ или след „=“.",
    // BadTerm
    "Числото се пише пред буквата на величината, например 2R.",
    // ProductOfQuantities
    "Връзката може да умножава величина само по число, не по друга величина.",
    // DivisionByZero
    "Във връзката се дели на нула.",
    // NoQuantity
    "Във връзката няма величина: напишете я с буквата ѝ, например H = 2R.",
    // OneQuantity
    "Във връзката има само една величина: нейната стойност се пише в полето ѝ.",
    // TooManyQuantities
    "Връзката трябва да свързва точно две величини.",
    // QuantityDropsOut
    "Във връзката една от величините се съкращава.",
    // BadRatio
    "Отношение се пише така: R : H = 2 : 5.",
});
static_assert(kRelationFaultTexts.size() == std::size_t(RelationFault::kCount));

constexpr const char* TextOf(RelationFault fault) {
  return kRelationFaultTexts.at(static_cast<std::size_t>(fault));
}

// Why no cylinder fits; None is never shown.
inline constexpr auto kNoCylinderTexts = std::to_array<const char*>({
    // None
    "",
    // GivenNotPositive
    "Дадените величини трябва да са по-големи от нула.",
    // Inconsistent
    "Дадените величини не си съответстват: няма цилиндър с тях.",
    // NoPositiveRoot
    "Няма цилиндър с тези данни.",
    // OutOfRange
    "Числата са твърде големи за пресмятането.",
});
static_assert(kNoCylinderTexts.size() == std::size_t(NoCylinderReason::kCount));

constexpr const char* TextOf(NoCylinderReason reason) {
  return kNoCylinderTexts.at(static_cast<std::size_t>(reason));
}

}  // namespace velmira
