// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registers the window's own accessible interfaces with Qt: the value cells,
// the task description, the notes and announcements, the lines of
// "Решение", and the main window as a frame. Safe to call more than once.

namespace velmira {

void InstallAccessibleInterfaces();

}  // namespace velmira
