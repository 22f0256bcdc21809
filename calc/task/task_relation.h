// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A relation between two of a task's quantities, as a book states it and a
// pupil types it with the quantities' letters: "H = 2R", "H = d + 15",
// "S = 3B", "R : H = 2 : 5", "H = R − 1". Every such relation is linear:
// a·X = c·Y + b.

#include <optional>
#include <string_view>

#include "calc/number_text.h"
#include "calc/task/task_quantity.h"

namespace velmira {

struct TaskRelation {
  TaskQuantity left = TaskQuantity::H;
  double leftFactor = 1.0;  // a, never zero
  TaskQuantity right = TaskQuantity::R;
  double rightFactor = 1.0;  // c, never zero
  double constant = 0.0;     // b

  friend bool operator==(const TaskRelation&, const TaskRelation&) = default;
};

// The two relations a task states in words, one check box each.
// "осното сечение е квадрат": the axial section 2R × H is a square.
inline constexpr TaskRelation kSquareAxialSection{TaskQuantity::H, 1.0, TaskQuantity::R, 2.0, 0.0};
// "развивката на околната повърхнина е квадрат": the development C × H is one.
inline constexpr TaskRelation kSquareDevelopment{TaskQuantity::H, 1.0, TaskQuantity::C, 1.0, 0.0};

// Why a text is no relation the reader takes.
enum class RelationFault {
  Empty,                // nothing typed
  NoEquals,             // no "=" in it
  SeveralEquals,        // more than one "="
  UnknownCharacter,     // a character that is no letter, number or sign of a relation
  BadNumber,            // a number it cannot read in the regional format
  NumberTooLarge,       // a number beyond the double range
  MissingTerm,          // a side or an operand is empty: "H = ", "H = R +"
  BadTerm,              // a term it cannot read: "H = R2", "H = 2 3"
  ProductOfQuantities,  // two letters multiplied: "Q = RH"
  DivisionByZero,       // "H = R : 0"
  NoQuantity,           // numbers only: "2 = 3"
  OneQuantity,          // only one quantity: that is a value, for its field
  TooManyQuantities,    // three or more quantities
  QuantityDropsOut,     // a quantity's factor is zero: "H + R = R + 5", "H = 0R"
  BadRatio,             // a ratio not of the form X : Y = m : n
  kCount,
};

struct RelationReading {
  std::optional<TaskRelation> relation;
  RelationFault fault = RelationFault::Empty;  // only where there is no relation
};

// Reads `text` (UTF-8): two sides around "=", each a sum of terms, a term a
// number, a letter, or a number times a letter ("2R", "2·R", "2*R", "1,5 d");
// or a ratio "X : Y = m : n" (also "X : Y = k"). Numbers are read in the
// regional format first and by ReadNumber's grammar where that fails; there is
// no grouping in a relation. Minus is "-", "−" or "–". Letters are the ten
// quantities' (S₁ also "S1"), with "r" and "h" for R and H and the Cyrillic
// look-alikes "С", "В" and "Н" for C, B and H; d and D differ by case.
RelationReading ReadRelation(std::string_view text, const NumberFormat& format);

}  // namespace velmira
