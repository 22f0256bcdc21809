// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modality stops the keyboard and the pointer at the windows behind a modal
// box, not an assistive tool's press or write over the accessibility bus.
// The handlers of presses and writes ask this and refuse as the keyboard is
// refused.

class QWidget;

namespace velmira {

// Whether a modal window other than the control's own is open.
bool BehindModal(const QWidget* control);

}  // namespace velmira
