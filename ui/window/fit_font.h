// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shrinking a control's font until its text fits, as a calculator display
// shrinks a long number, instead of letting the edge cut it.

#include <QFont>
#include <QFontMetricsF>
#include <functional>

class QPaintDevice;
class QPushButton;
class QRadioButton;

namespace velmira {

// The smallest size still read with ease at 100 %.
inline constexpr qreal kFloorPoints = 7.0;

// The largest size of `font`, no larger than its own and no smaller than
// kFloorPoints, in quarter points, at which `fits` holds; the floor when none
// does. Metrics are taken for `device`, so that they follow its screen.
QFont FittingFont(const QFont& font, const QPaintDevice* device,
                  const std::function<bool(const QFontMetricsF&)>& fits);

// An option's caption must end left of `visibleRight` (in the option's own
// coordinates), where the grid begins.
void FitOptionCaption(QRadioButton* option, int visibleRight);

// A button's caption stays inside its bevel.
void FitButtonCaption(QPushButton* button);

}  // namespace velmira
