// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_hints.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace velmira {
namespace {

using test::PrintTo;

// Builds an _XSETTINGS_SETTINGS property as a settings manager writes it.
class XSettingsBlob {
 public:
  // Writes the first eight bytes: the byte order mark, three zeros and the serial. bytes() relies
  // on that length when it skips them.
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
    // Four 16-bit channels make eight bytes, so the next setting stays aligned without padding.
    for (int i = 0; i < 4; ++i) Number(0x8000, 2);
    return *this;
  }
  // The header, with the count of the settings added, and the settings.
  std::vector<std::uint8_t> bytes() const {
    // The count is known only once the settings are added, yet it stands before them. A fresh blob
    // supplies the eight leading bytes, the count fills bytes 8 to 11, and the settings follow
    // from byte 12. This blob is left as it was, so more can still be added.
    XSettingsBlob whole(m_big);
    whole.Number(m_count, 4);
    whole.m_bytes.insert(whole.m_bytes.end(), m_bytes.begin() + 8, m_bytes.end());
    return whole.m_bytes;
  }

 private:
  void Number(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
      // Big-endian puts the highest byte first: 7 in four bytes takes shifts 24, 16, 8, 0 and
      // gives 00 00 00 07; little-endian takes them in reverse and gives 07 00 00 00.
      const int shift = 8 * (m_big ? size - 1 - i : i);
      m_bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  // Pads the whole buffer to a multiple of four, which pads the text alone because each text
  // starts on such a boundary. A name of 19 characters gets one zero; one of 12 gets none. The
  // length written before the text leaves the padding out.
  void Padded(const std::string& text) {
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    while (m_bytes.size() % 4 != 0) m_bytes.push_back(0);
  }
  void Head(std::uint8_t type, const std::string& name) {
    // Each setting passes through here once, so this is the count that bytes() writes.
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
  // The order matters to the malformed cases: they patch fixed offsets, counting on seven settings
  // with the first starting at byte 12.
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

struct ByteOrder {
  const char* tag;
  bool bigEndian;
};

class XSettingsOrder : public testing::TestWithParam<ByteOrder> {};

TEST_P(XSettingsOrder, ReadsTheThreeHintsInEitherByteOrder) {
  const DesktopHints hints = ParseXSettings(Desktop(GetParam().bigEndian).bytes());
  EXPECT_EQ(hints.doubleClickMs, 250);
  // The integer 0 must arrive as a set value of false, not as a missing hint; the blink time is
  // still reported beside it.
  EXPECT_EQ(hints.cursorBlinks, false);
  EXPECT_EQ(hints.cursorBlinkMs, 1200);
}

INSTANTIATE_TEST_SUITE_P(Orders, XSettingsOrder,
                         testing::Values(ByteOrder{"LittleEndian", false},
                                         ByteOrder{"BigEndian", true}),
                         test::ByTag());

TEST(XSettings, NoneSetGivesNoHints) {
  XSettingsBlob blob(false);
  blob.Text("Net/ThemeName", "Adwaita").Integer("Xft/DPI", 98304);
  // A well-formed property with none of the wanted names gives the same result as no bytes at all.
  EXPECT_EQ(ParseXSettings(blob.bytes()), DesktopHints{});
  EXPECT_EQ(ParseXSettings({}), DesktopHints{});
}

// Another program writes the property: anything cut short or malformed gives
// no hints, never a half-read or a read past the end.
TEST(XSettings, CutOrMalformedGivesNoHints) {
  const std::vector<std::uint8_t> whole = Desktop(false).bytes();
  // Stops one byte short of the whole. Some cuts fall between settings: the first ends at byte 48,
  // but the count still promises seven, so that prefix must be refused too.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_EQ(ParseXSettings({whole.data(), length}), DesktopHints{}) << length;
  }
}

struct Malformed {
  const char* tag;
  // Changes a valid property in place; the lambdas below capture nothing, so they convert to this
  // plain pointer.
  void (*spoil)(std::vector<std::uint8_t>&);
};

class XSettingsMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(XSettingsMalformed, MalformedGivesNoHints) {
  // Little-endian, so the low byte of the count is byte 8: writing 8 there claims eight settings
  // where seven follow.
  std::vector<std::uint8_t> bytes = Desktop(false).bytes();
  GetParam().spoil(bytes);
  EXPECT_EQ(ParseXSettings(bytes), DesktopHints{});
}

INSTANTIATE_TEST_SUITE_P(
    Properties, XSettingsMalformed,
    testing::Values(Malformed{"UnknownByteOrder", [](std::vector<std::uint8_t>& b) { b[0] = 2; }},
                    // the first setting's type
                    Malformed{"UnknownType", [](std::vector<std::uint8_t>& b) { b[12] = 3; }},
                    // its name's length, far past the end
                    Malformed{"NameBeyondTheEnd",
                              [](std::vector<std::uint8_t>& b) {
                                // Both bytes of the length are set, giving 65535 in either byte
                                // order.
                                b[14] = 0xff;
                                b[15] = 0xff;
                              }},
                    // one setting more than there is
                    Malformed{"CountTooHigh", [](std::vector<std::uint8_t>& b) { b[8] = 8; }}),
    test::ByTag());

// Nothing: Qt's own value stays.
constexpr std::optional<int> kQts;

struct ApplyCase {
  const char* tag;
  DesktopHints hints;
  // What the style hints must read afterwards; nullopt stands for the value Qt had before the
  // test.
  std::optional<int> doubleClickMs;
  std::optional<int> flashMs;
};

// Puts Qt's values back, whatever the test leaves.
class DesktopHintsApply : public testing::TestWithParam<ApplyCase> {
 protected:
  // The style hints belong to the application, so values left behind would become the starting
  // values of the next case.
  void TearDown() override {
    style->setMouseDoubleClickInterval(qtDoubleClick);
    style->setCursorFlashTime(qtFlash);
  }
  // Must stay declared before the two values below, whose initialisers read through it. They are
  // taken as the fixture is built, before the test body applies any hints.
  QStyleHints* style = QGuiApplication::styleHints();
  const int qtDoubleClick = style->mouseDoubleClickInterval();
  const int qtFlash = style->cursorFlashTime();
};

TEST_P(DesktopHintsApply, SetsSensibleValuesAndKeepsQtsForTheRest) {
  const ApplyCase& c = GetParam();
  ApplyDesktopHints(c.hints);
  // Each hint is judged on its own: in DoubleClickAlone the interval becomes 700 while the flash
  // time keeps Qt's value.
  EXPECT_EQ(style->mouseDoubleClickInterval(), c.doubleClickMs.value_or(qtDoubleClick));
  EXPECT_EQ(style->cursorFlashTime(), c.flashMs.value_or(qtFlash));
}

// A flash time of 0 and kQts differ: BlinkingOff expects 0 although a blink time of 1200 is given,
// while a refused time such as 50, -1 or 20000 leaves Qt's value in place.
INSTANTIATE_TEST_SUITE_P(
    Hints, DesktopHintsApply,
    testing::Values(ApplyCase{"AllSet", {250, true, 1200}, 250, 1200},
                    ApplyCase{"DoubleClickAlone", {700, std::nullopt, std::nullopt}, 700, kQts},
                    // blinking off: a steady cursor
                    ApplyCase{"BlinkingOff", {250, false, 1200}, 250, 0},
                    ApplyCase{"ZeroDoubleClick", {0, std::nullopt, 50}, kQts, kQts},
                    ApplyCase{"Negative", {-5, true, -1}, kQts, kQts},
                    ApplyCase{"TooLong", {20000, true, 20000}, kQts, kQts},
                    ApplyCase{"None", {}, kQts, kQts}),
    test::ByTag());

}  // namespace
}  // namespace velmira
