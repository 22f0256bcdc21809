// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A right circular cylinder with its radius, height, lateral surface and
// volume marked, drawn as paths so that it is sharp at every scale.

#include <QWidget>

namespace velmira {

class CylinderDrawing : public QWidget {
  Q_OBJECT

 public:
  explicit CylinderDrawing(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmira
