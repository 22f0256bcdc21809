// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The behaviour of the window "Задача с цилиндър", free of any toolkit: reads
// the facts the pupil typed, solves them and writes the quantities the task
// asks for, through TaskView.

#include <array>
#include <optional>
#include <string>

#include "calc/number_text.h"
#include "calc/task/task_solver.h"
#include "ui/form/solution/exact_form.h"
#include "ui/form/task/task_view.h"

namespace velmira {

class TaskForm {
 public:
  TaskForm(TaskView& view, NumberFormat format);

  // "Изчисли", and Enter in a field. The solution's exact forms come from
  // `exact`; without it (nullptr) it shows the approximations alone.
  void Calculate(ExactEvaluator exact);
  // "Изчисти": every field, mark and check box empty, for the next task.
  void Clear();

  // The last calculation's outcome; nothing before one, after a clear, and
  // where the facts could not be read.
  const std::optional<TaskOutcome>& LastOutcome() const { return m_outcome; }
  const NumberFormat& Format() const { return m_format; }

 private:
  void WriteResult(TaskQuantity q, double value);
  void EmptyResult(TaskQuantity q);

  // What the program last wrote into a field, as the view hands it back: a
  // field still holding it is a result, not a given.
  struct Written {
    std::string text;
  };

  TaskView& m_view;
  NumberFormat m_format;
  std::array<std::optional<Written>, kTaskQuantityCount> m_written;
  std::optional<TaskOutcome> m_outcome;
};

}  // namespace velmira
