// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A cylinder from any two facts of a task: two values, a value and a
// relation, or two relations. Every fact is an equation in R and H; the
// two are reduced to one polynomial in one of them, whose positive roots
// give the cylinders.

#include <array>
#include <optional>
#include <vector>

#include "calc/task/polynomial.h"
#include "calc/task/task_quantity.h"
#include "calc/task/task_relation.h"

namespace velmira {

struct TaskFacts {
  std::array<std::optional<double>, kTaskQuantityCount> values;
  std::vector<TaskRelation> relations;

  TaskFacts& Given(TaskQuantity q, double value) {
    values[IndexOf(q)] = value;
    return *this;
  }
  TaskFacts& Related(const TaskRelation& relation) {
    relations.push_back(relation);
    return *this;
  }
};

enum class TaskOutcomeKind {
  Cylinders,    // one or more cylinders fit
  Dependent,    // the facts say the same thing: no cylinder is fixed
  NoCylinder,   // no cylinder fits: see the reason
  NotTwoFacts,  // fewer or more than two facts
  kCount,
};

enum class NoCylinderReason {
  None,
  GivenNotPositive,  // a given value is zero or negative
  Inconsistent,      // the facts say the same kind of thing but disagree: d = 2, R = 5
  NoPositiveRoot,    // the equation has no positive root with a positive R and H
  OutOfRange,        // the numbers are too large for the calculation
  kCount,
};

// The unknown that the key equation is written in.
enum class TaskUnknown { R, H };

struct TaskOutcome {
  TaskOutcomeKind kind = TaskOutcomeKind::NotTwoFacts;
  NoCylinderReason reason = NoCylinderReason::None;
  std::vector<TaskValues> cylinders;  // ascending by R
  // The hardest equation the solution solved and how, for the solution's
  // words: "2πR³ − S₁R + 2V = 0, solved numerically".
  RootMethod method = RootMethod::None;
  TaskUnknown unknown = TaskUnknown::R;
  Polynomial equation;
};

TaskOutcome SolveTask(const TaskFacts& facts);

}  // namespace velmira
