// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the accessible interfaces of this folder with Qt: the value
// cells, the task description, the list boxes, and the notes and
// announcements. Each file registers its own; the calls are explicit, since
// a static library drops code that would register itself. Interfaces that
// need a widget of the window (the lines of "Решение", the main window as a
// frame) are registered by that widget's file, above this folder. Safe to
// call more than once.

namespace velmira {

void InstallAccessibleInterfaces();

}  // namespace velmira
