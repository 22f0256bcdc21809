// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the task form needs of its window: a field and a "търси се" mark for
// each of the ten quantities, the relation's field, the two check boxes that
// state a relation in words, notes by the fields, and a place for the
// outcome. The Qt window implements it; tests implement it in memory.

#include <string>
#include <string_view>
#include <vector>

#include "calc/task/task_quantity.h"
#include "ui/form/solution/solution_text.h"
#include "ui/form/task/task_picture.h"

namespace velmira {

// The relations a task states in words, one check box each.
enum class TaskCheck : int {
  SquareAxialSection,  // "осното сечение е квадрат"
  SquareDevelopment,  // "развивката на околната повърхнина е квадрат"
  kCount,
};
inline constexpr int kTaskCheckCount = static_cast<int>(TaskCheck::kCount);

// What a calculation ends in, for the window to show and say.
struct TaskReport {
  // One line under the fields: how many cylinders, or why none; empty for
  // one cylinder, whose values stand in the fields.
  std::string outcome;
  // Said once to a screen reader: the values written, or the outcome.
  std::string announcement;
  std::vector<SolutionLine> lines;
  // The drawing: the task's givens marked, and the figure it speaks of.
  TaskPicture picture;
};

class TaskView {
 public:
  virtual ~TaskView() = default;

  // Field texts are UTF-8 and plain, as FormView's cells hand them back.
  virtual std::string GetFieldText(TaskQuantity q) const = 0;
  virtual void SetFieldText(TaskQuantity q, std::string_view text) = 0;
  virtual bool IsSought(TaskQuantity q) const = 0;
  virtual void SetSought(TaskQuantity q, bool sought) = 0;
  virtual std::string GetRelationText() const = 0;
  virtual void SetRelationText(std::string_view text) = 0;
  virtual bool IsChecked(TaskCheck check) const = 0;
  virtual void SetChecked(TaskCheck check, bool checked) = 0;
  // A note by a field on how its text was read, until the field changes.
  virtual void NoteField(TaskQuantity q, std::string_view note) = 0;
  virtual void NoteRelation(std::string_view note) = 0;
  virtual void ForgetNotes() = 0;
  virtual void ShowReport(const TaskReport& report) = 0;
};

}  // namespace velmira
