// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form/task/task_picture.h"

#include "ui/form/task/task_form_texts.h"
#include "ui/form/task/task_quantity_texts.h"
#include "ui/form/texts.h"

namespace velmira {

// Decides what a task's drawing marks and which figure stands beside the cylinder, then says the
// same in words. PictureOf builds a TaskPicture from the givens, the relation and the two square
// boxes; DescriptionOf reads nothing but that struct, so the words follow the choices already made
// there.
TaskPicture PictureOf(const std::array<bool, kTaskQuantityCount>& given,
                      const std::optional<TaskRelation>& relation, bool squareAxialSection,
                      bool squareDevelopment) {
  TaskPicture picture;
  picture.marked = given;
  if (relation) {
    picture.marked.at(IndexOf(relation->left)) = true;
    picture.marked.at(IndexOf(relation->right)) = true;
  }
  // What the task says in words first; then what its quantities speak of.
  if (squareDevelopment) {
    picture.figure = TaskFigure::Development;
  } else if (squareAxialSection || picture.Marks(TaskQuantity::Q) ||
             picture.Marks(TaskQuantity::D)) {
    picture.figure = TaskFigure::AxialSection;
  } else if (picture.Marks(TaskQuantity::C) && picture.Marks(TaskQuantity::S)) {
    // Reached only with neither box ticked and neither Q nor D marked: a task that speaks of C, S
    // and D gets the axial section.
    picture.figure = TaskFigure::Development;
  }
  // A ticked box makes a square only of the figure chosen above; with both ticked that is the
  // development.
  picture.squareFigure = (picture.figure == TaskFigure::Development && squareDevelopment) ||
                         (picture.figure == TaskFigure::AxialSection && squareAxialSection);
  return picture;
}

std::string DescriptionOf(const TaskPicture& picture) {
  std::string marked;
  for (std::size_t i = 0; i < kTaskQuantityCount; ++i) {
    if (!picture.marked.at(i)) continue;
    const TaskQuantityTexts& texts = kTaskQuantities.at(i);
    if (!marked.empty()) marked += ", ";
    marked += std::string(texts.name) + " " + texts.spokenLetter;
  }
  std::string description = marked.empty() ? kTaskDrawingBare : Fill(kTaskDrawingMarked, {marked});
  switch (picture.figure) {
    case TaskFigure::Development: description += std::string(" ") + kTaskDrawingDevelopment; break;
    case TaskFigure::AxialSection:
      description += std::string(" ") + kTaskDrawingAxialSection;
      break;
    case TaskFigure::None: break;
  }
  return description;
}

}  // namespace velmira
