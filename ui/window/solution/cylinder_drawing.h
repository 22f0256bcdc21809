// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A right circular cylinder with its radius, height, lateral surface and
// volume marked, drawn as paths so that it is sharp at every scale. For a
// task it marks the quantities the task gives instead, and beside it draws
// the figure the task speaks of.

#include <QImage>
#include <QWidget>
#include <optional>

#include "ui/form/task/task_picture.h"

namespace velmira {

class CylinderDrawing : public QWidget {
  Q_OBJECT

 public:
  explicit CylinderDrawing(QWidget* parent = nullptr);

  // The task's givens and figure, with its description in words.
  void ShowTask(const TaskPicture& picture);
  const std::optional<TaskPicture>& Task() const { return m_task; }

  // The drawing `width` pixels wide in its own proportions, for print.
  QImage Image(int width) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Paint(QPainter& p, QSize size) const;
  double BoxWidth() const;

  std::optional<TaskPicture> m_task;
};

}  // namespace velmira
