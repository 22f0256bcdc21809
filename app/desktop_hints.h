// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few settings the program takes from the desktop itself, since it starts
// without the desktop's theme plugin: the double-click interval and the
// cursor's blinking. Under X they come from the XSETTINGS manager that GNOME,
// Plasma and Xfce run; under Wayland from the desktop's settings portal.

#include <cstdint>
#include <optional>
#include <span>

namespace velmira {

struct DesktopHints {
  std::optional<int> doubleClickMs;  // Net/DoubleClickTime
  std::optional<bool> cursorBlinks;  // Net/CursorBlink
  std::optional<int> cursorBlinkMs;  // Net/CursorBlinkTime, one whole cycle
  friend bool operator==(const DesktopHints&, const DesktopHints&) = default;
};

// Reads the hints from the contents of the _XSETTINGS_SETTINGS property.
// The property belongs to another program: whatever is cut short or malformed
// gives no hints rather than wrong ones.
DesktopHints ParseXSettings(std::span<const std::uint8_t> data);

// Sets the application's style hints from those given; absent or nonsensical
// values leave Qt's own.
void ApplyDesktopHints(const DesktopHints& hints);

// Reads the hints from the desktop and applies them: at once under X (three
// short requests), as the answers come under Wayland.
void TakeDesktopHints();

}  // namespace velmira
