// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drawing of a task shows: the quantities the task gives, marked on
// the cylinder, and beside it the figure the task speaks of, the development
// of the lateral surface or the axial section; and the same in words for a
// screen reader.

#include <array>
#include <optional>
#include <string>

#include "calc/task/task_quantity.h"
#include "calc/task/task_relation.h"

namespace velmira {

enum class TaskFigure {
  None,
  Development,   // a rectangle C × H between the two bases
  AxialSection,  // a rectangle 2R × H with its diagonal
};

struct TaskPicture {
  std::array<bool, kTaskQuantityCount> marked{};  // indexed by TaskQuantity
  TaskFigure figure = TaskFigure::None;
  bool squareFigure = false;  // the task says the figure is a square

  bool Marks(TaskQuantity q) const { return marked.at(IndexOf(q)); }
  friend bool operator==(const TaskPicture&, const TaskPicture&) = default;
};

// The quantities given a value and those the relation names are marked.
// The development is shown where the task says it is a square, or speaks of
// C together with S; the axial section where it says that is a square, or
// speaks of Q or D.
TaskPicture PictureOf(const std::array<bool, kTaskQuantityCount>& given,
                      const std::optional<TaskRelation>& relation, bool squareAxialSection,
                      bool squareDevelopment);

// What the drawing shows, in words.
std::string DescriptionOf(const TaskPicture& picture);

}  // namespace velmira
