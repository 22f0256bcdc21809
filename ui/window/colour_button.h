// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace velmira {

// A push button whose face is its palette's Button colour in every style;
// styles such as Fusion would tint it with a gradient of their own.
class ColourButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmira
