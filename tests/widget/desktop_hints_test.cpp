// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_hints.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <cstdint>
#include <string>
#include <vector>

namespace velmira {
namespace {

// Builds an _XSETTINGS_SETTINGS property as a settings manager writes it.
class XSettingsBlob {
 public:
  explicit XSettingsBlob(bool bigEndian) : m_big(bigEndian) {
    m_bytes = {static_cast<std::uint8_t>(bigEndian ? 1 : 0), 0, 0, 0};
    Number(7, 4);  // serial
  }
  XSettingsBlob& Integer(const std::string& name, std::int32_t value) {
    Head(0, name);
    Number(static_cast<std::uint32_t>(value), 4);
    return *this;
  }
  XSettingsBlob& Text(const std::string& name, const std::string& value) {
    Head(1, name);
    Number(static_cast<std::uint32_t>(value.size()), 4);
    Padded(value);
    return *this;
  }
  XSettingsBlob& Colour(const std::string& name) {
    Head(2, name);
    for (int i = 0; i < 4; ++i) Number(0x8000, 2);
    return *this;
  }
  // The header, with the count of the settings added, and the settings.
  std::vector<std::uint8_t> bytes() const {
    XSettingsBlob whole(m_big);
    whole.Number(m_count, 4);
    whole.m_bytes.insert(whole.m_bytes.end(), m_bytes.begin() + 8, m_bytes.end());
    return whole.m_bytes;
  }

 private:
  void Number(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
      const int shift = 8 * (m_big ? size - 1 - i : i);
      m_bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  void Padded(const std::string& text) {
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    while (m_bytes.size() % 4 != 0) m_bytes.push_back(0);
  }
  void Head(std::uint8_t type, const std::string& name) {
    ++m_count;
    m_bytes.push_back(type);
    m_bytes.push_back(0);
    Number(static_cast<std::uint32_t>(name.size()), 2);
    Padded(name);
    Number(3, 4);  // last change
  }

  std::vector<std::uint8_t> m_bytes;
  bool m_big;
  std::uint32_t m_count = 0;
};

// What GNOME's settings daemon writes, the wanted ones between others.
XSettingsBlob Desktop(bool bigEndian) {
  XSettingsBlob blob(bigEndian);
  blob.Text("Gtk/FontName", "Cantarell 11")
      .Integer("Net/DoubleClickTime", 250)
      .Colour("Gtk/ColorScheme")
      .Integer("Net/CursorBlink", 0)
      .Text("Net/ThemeName", "Adwaita")
      .Integer("Net/CursorBlinkTime", 1200)
      .Integer("Xft/DPI", 98304);
  return blob;
}

TEST(XSettings, ReadsTheThreeHintsInEitherByteOrder) {
  for (const bool big : {false, true}) {
    SCOPED_TRACE(big ? "big-endian" : "little-endian");
    const DesktopHints hints = ParseXSettings(Desktop(big).bytes());
    EXPECT_EQ(hints.doubleClickMs, 250);
    EXPECT_EQ(hints.cursorBlinks, false);
    EXPECT_EQ(hints.cursorBlinkMs, 1200);
  }
}

TEST(XSettings, NoneSetGivesNoHints) {
  XSettingsBlob blob(false);
  blob.Text("Net/ThemeName", "Adwaita").Integer("Xft/DPI", 98304);
  EXPECT_EQ(ParseXSettings(blob.bytes()), DesktopHints{});
  EXPECT_EQ(ParseXSettings({}), DesktopHints{});
}

// Another program writes the property: anything cut short or malformed gives
// no hints, never a half-read or a read past the end.
TEST(XSettings, CutOrMalformedGivesNoHints) {
  const std::vector<std::uint8_t> whole = Desktop(false).bytes();
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_EQ(ParseXSettings({whole.data(), length}), DesktopHints{}) << length;
  }

  std::vector<std::uint8_t> order = whole;
  order[0] = 2;
  std::vector<std::uint8_t> type = whole;
  type[12] = 3;  // the first setting's type
  std::vector<std::uint8_t> name = whole;
  name[14] = 0xff;  // its name's length, far past the end
  name[15] = 0xff;
  std::vector<std::uint8_t> count = whole;
  count[8] = 8;  // one setting more than there is
  for (const auto& bad : {order, type, name, count}) {
    EXPECT_EQ(ParseXSettings(bad), DesktopHints{});
  }
}

struct ApplyCase {
  DesktopHints hints;
  int doubleClickMs;
  int flashMs;
};

TEST(DesktopHintsApply, SetsSensibleValuesAndKeepsQtsForTheRest) {
  QStyleHints* style = QGuiApplication::styleHints();
  const int qtDoubleClick = style->mouseDoubleClickInterval();
  const int qtFlash = style->cursorFlashTime();
  const ApplyCase cases[] = {
      {{250, true, 1200}, 250, 1200},
      {{700, std::nullopt, std::nullopt}, 700, qtFlash},
      {{250, false, 1200}, 250, 0},  // blinking off: a steady cursor
      {{0, std::nullopt, 50}, qtDoubleClick, qtFlash},
      {{-5, true, -1}, qtDoubleClick, qtFlash},
      {{20000, true, 20000}, qtDoubleClick, qtFlash},
      {{}, qtDoubleClick, qtFlash},
  };
  for (const auto& c : cases) {
    style->setMouseDoubleClickInterval(qtDoubleClick);
    style->setCursorFlashTime(qtFlash);
    ApplyDesktopHints(c.hints);
    EXPECT_EQ(style->mouseDoubleClickInterval(), c.doubleClickMs);
    EXPECT_EQ(style->cursorFlashTime(), c.flashMs);
  }
  style->setMouseDoubleClickInterval(qtDoubleClick);
  style->setCursorFlashTime(qtFlash);
}

}  // namespace
}  // namespace velmira
