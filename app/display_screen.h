// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef VELMIRA_APP_DISPLAY_SCREEN_H
#define VELMIRA_APP_DISPLAY_SCREEN_H

namespace velmira {

// The screen of $DISPLAY (":0.1" is screen 1), whose root window and
// selections hold what the desktop tells its programs.
int DisplayScreen();

}  // namespace velmira

#endif
