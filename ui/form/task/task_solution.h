// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school solution of a cylinder task, as a pupil writes it: "Дадено:"
// with the facts as the book states them, "Търси се:", "Решение:" with the
// formulas used and the reduction to R and H step by step, the numbers put
// in, "Отговор:", and the same worked with π ≈ 3,14 where its numbers end.
// Free of any toolkit, so that a table of tasks tests it without a window.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/number_text.h"
#include "calc/task/task_quantity.h"
#include "calc/task/task_relation.h"
#include "ui/form/exact_given.h"
#include "ui/form/length_unit.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/solution/solution_text.h"

namespace velmira {

struct TaskGiven {
  TaskQuantity quantity = TaskQuantity::R;
  SolutionGiven given;  // in the task's unit, as typed
};

// A task's facts as the pupil typed them.
struct TaskStatement {
  std::vector<TaskGiven> givens;
  std::string relationText;              // "H = d + 15" as typed; empty for none
  std::optional<TaskRelation> relation;  // its reading
  bool squareAxialSection = false;       // "осното сечение е квадрат"
  bool squareDevelopment = false;  // "развивката на околната повърхнина е квадрат"
  std::array<bool, kTaskQuantityCount> sought{};  // none marked: all
};

// The lines of the solution in the unit `unit`. Without an exact evaluator
// (nullptr) the numbers are the approximations alone and there is no
// working with π ≈ 3,14.
std::vector<SolutionLine> TaskSolutionLines(const TaskStatement& task, LengthUnit unit,
                                            const NumberFormat& format, ExactEvaluator exact);

}  // namespace velmira
