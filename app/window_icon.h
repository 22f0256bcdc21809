// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's icon, from pixels built into the program: reading an image
// file would make Qt look through and load its image-format plugins at start.

#include <QIcon>

namespace velmira {

// The hand-drawn 32-pixel picture; above a device pixel ratio of 1 also the
// 256-pixel one drawn from the same artwork, which the desktop scales down.
QIcon WindowIcon(qreal devicePixelRatio);

}  // namespace velmira
