// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text a widget draws, run by run, with the box each run takes: what a
// reader sees of it, whichever delegate or style drew it.

#include <QRectF>
#include <QString>
#include <vector>

class QWidget;

namespace velmira::test {

struct DrawnRun {
  QString text;
  QRectF box;  // in the widget's coordinates: the run's advance, ascent to descent
};

// Paints `widget` (without its children) into a recorder and returns its
// text runs in the order drawn.
std::vector<DrawnRun> DrawnText(QWidget* widget);

}  // namespace velmira::test
