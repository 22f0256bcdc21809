// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_hints.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QStyleHints>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/display_screen.h"

#ifdef VELMIRA_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace velmira {
namespace {

// Reads the XSETTINGS wire format: a header, then one record per setting,
// each padded to four bytes.
class XSettingsReader {
 public:
  explicit XSettingsReader(std::span<const std::uint8_t> data) : m_data(data) {}

  bool ok() const { return m_ok; }
  void SetBigEndian(bool big) { m_big = big; }

  // Reads an unsigned number of the given width without aligning first. Past the end it returns 0
  // and clears m_ok, so a 0 means something only while ok() holds.
  std::uint32_t Number(int bytes) {
    if (!Have(bytes)) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      const std::uint32_t byte = m_data[m_at + (m_big ? i : bytes - 1 - i)];
      value = (value << 8) | byte;
    }
    m_at += bytes;
    return value;
  }
  std::string_view Text(std::uint32_t length) {
    if (!Have(length)) return {};
    const std::string_view text(reinterpret_cast<const char*>(m_data.data() + m_at), length);
    m_at += length;
    // Text is padded to four bytes: the 19 letters of "Net/DoubleClickTime" are followed by (4 -
    // 3) % 4 = 1 byte. The outer % 4 turns the 4 that a length of 20 would give into 0.
    Skip((4 - length % 4) % 4);
    return text;
  }
  void Skip(std::size_t bytes) {
    if (Have(bytes)) m_at += bytes;
  }

 private:
  // The first failure sticks, so later reads fail as well and the parser need not test after each
  // one. Comparing with what is left, rather than adding to m_at, keeps a huge length from
  // overflowing.
  bool Have(std::size_t bytes) {
    if (m_ok && bytes <= m_data.size() - m_at) return true;
    m_ok = false;
    return false;
  }

  std::span<const std::uint8_t> m_data;
  std::size_t m_at = 0;
  bool m_big = false;
  bool m_ok = true;
};

enum XSettingType : std::uint8_t { kInteger = 0, kString = 1, kColour = 2 };

#ifdef VELMIRA_HAVE_XCB
// Waits for the reply to an earlier request and frees it; a failed request gives XCB_ATOM_NONE,
// the same as a name the server does not know.
xcb_atom_t Atom(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// An empty optional means the program is not on X. On X without usable settings the result is a
// DesktopHints with nothing set, and TakeDesktopHints then asks no portal.
std::optional<DesktopHints> ReadXSettings() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  std::array<char, 16> number;
  const auto written =
      std::to_chars(number.data(), number.data() + number.size(), DisplayScreen()).ptr;
  const std::string selection = "_XSETTINGS_S" + std::string(number.data(), written);
  const std::string property = "_XSETTINGS_SETTINGS";
  // Both requests go out before either reply is awaited, so the two names cost one round trip. The
  // 1 asks only for atoms that exist, and a missing one shows that no settings were published.
  const auto selectionCookie = xcb_intern_atom(
      connection, 1, static_cast<std::uint16_t>(selection.size()), selection.c_str());
  const auto propertyCookie =
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(property.size()), property.c_str());
  const xcb_atom_t selectionAtom = Atom(connection, selectionCookie);
  const xcb_atom_t propertyAtom = Atom(connection, propertyCookie);
  if (selectionAtom == XCB_ATOM_NONE || propertyAtom == XCB_ATOM_NONE) return DesktopHints{};

  xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selectionAtom), nullptr);
  const xcb_window_t window = owner ? owner->owner : xcb_window_t{XCB_WINDOW_NONE};
  std::free(owner);
  if (window == XCB_WINDOW_NONE) return DesktopHints{};  // no manager runs

  // 64 KiB is many times what any desktop puts there.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, propertyAtom, propertyAtom, 0, 16384),
      nullptr);
  DesktopHints hints;
  // The owner may go away between the two requests, which leaves no reply, and an unset property
  // has format 0; either way hints stays empty.
  if (reply && reply->format == 8) {
    const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply));
    // The span points into reply, so the parsing has to be done before the free below.
    hints = ParseXSettings({bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply))});
  }
  std::free(reply);
  return hints;
}
#else
// Without xcb, an X session gets no hints at all, since TakeDesktopHints asks the portal only on
// Wayland.
std::optional<DesktopHints> ReadXSettings() { return std::nullopt; }
#endif

// One value from org.freedesktop.portal.Settings, applied when it comes.
// Read answers a variant holding the value, older portals a variant in one.
template <typename Apply>
void ReadPortalSetting(const QString& group, const QString& key, Apply apply) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"),
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  call << group << key;
  // The call returns at once and apply runs later from the event loop. Owned by qGuiApp, the
  // watcher goes with the application if no answer has come by then.
  auto* watcher =
      new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), qGuiApp);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, qGuiApp,
                   [apply](QDBusPendingCallWatcher* done) {
                     const QDBusPendingReply<QDBusVariant> reply = *done;
                     done->deleteLater();
                     // No portal, or one that does not know the key, leaves Qt's own value in
                     // place.
                     if (reply.isError()) return;
                     QVariant value = reply.value().variant();
                     // Takes off the second layer: a variant holding a variant holding 400 becomes
                     // 400, while a plain 400 passes unchanged.
                     if (value.canConvert<QDBusVariant>()) {
                       value = value.value<QDBusVariant>().variant();
                     }
                     apply(value);
                   });
}

// Applies the one hint that came.
template <typename T>
void Apply(std::optional<T> DesktopHints::*hint, T value) {
  // The other hints stay unset, so ApplyDesktopHints leaves alone what an earlier answer has set.
  DesktopHints hints;
  hints.*hint = value;
  ApplyDesktopHints(hints);
}

void ReadPortalHints() {
  if (!QDBusConnection::sessionBus().isConnected()) return;
  const QString mouse = QStringLiteral("org.gnome.desktop.peripherals.mouse");
  const QString desktop = QStringLiteral("org.gnome.desktop.interface");
  ReadPortalSetting(mouse, QStringLiteral("double-click"), [](const QVariant& value) {
    // A value of another type is dropped rather than converted, since toInt() would turn
    // unsuitable ones into 0.
    if (value.typeId() == QMetaType::Int) Apply(&DesktopHints::doubleClickMs, value.toInt());
  });
  // The blink's two settings come separately; the cycle is applied only
  // while blinking is on, and turning it off wins whenever it comes.
  ReadPortalSetting(desktop, QStringLiteral("cursor-blink-time"), [](const QVariant& value) {
    // A flash time of 0 may mean that the "cursor-blink" answer came first and was false; applying
    // the cycle then would start the blinking again.
    if (value.typeId() == QMetaType::Int && QGuiApplication::styleHints()->cursorFlashTime() != 0) {
      Apply(&DesktopHints::cursorBlinkMs, value.toInt());
    }
  });
  ReadPortalSetting(desktop, QStringLiteral("cursor-blink"), [](const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) Apply(&DesktopHints::cursorBlinks, value.toBool());
  });
}

}  // namespace

// Walks the records in order and keeps the three settings it knows. The result is all or nothing:
// data cut short anywhere gives empty hints, even if some values were read before.
DesktopHints ParseXSettings(std::span<const std::uint8_t> data) {
  XSettingsReader in(data);
  // A single byte reads the same in either order, so it can be read before the order is known; 1
  // stands for big-endian.
  const std::uint32_t order = in.Number(1);
  if (!in.ok() || order > 1) return {};
  in.SetBigEndian(order == 1);
  in.Skip(3);
  in.Number(4);  // serial
  const std::uint32_t count = in.Number(4);

  DesktopHints hints;
  // The count comes from the property and may be far too large; ok() ends the loop at the first
  // read past the end.
  for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
    const std::uint32_t type = in.Number(1);
    in.Skip(1);
    const std::string_view name = in.Text(in.Number(2));
    in.Number(4);  // last change
    if (type == kInteger) {
      // The number is read unsigned and cast, so a negative setting stays negative and fails the
      // range checks in ApplyDesktopHints.
      const auto value = static_cast<std::int32_t>(in.Number(4));
      if (!in.ok()) break;
      if (name == "Net/DoubleClickTime") hints.doubleClickMs = value;
      if (name == "Net/CursorBlink") hints.cursorBlinks = value != 0;
      if (name == "Net/CursorBlinkTime") hints.cursorBlinkMs = value;
    } else if (type == kString) {
      // The text is not used, but it has to be read with its padding to reach the next record.
      in.Text(in.Number(4));
    } else if (type == kColour) {
      in.Skip(8);
    } else {
      // The size of an unknown type is unknown too, so the start of the next record cannot be
      // found.
      return {};
    }
  }
  return in.ok() ? hints : DesktopHints{};
}

// Values out of range are ignored, not clamped, and an unset hint changes nothing.
void ApplyDesktopHints(const DesktopHints& hints) {
  QStyleHints* style = QGuiApplication::styleHints();
  // GTK's own bounds: a double click within 0–10 s, a blink cycle of 0.1–10 s.
  if (hints.doubleClickMs && *hints.doubleClickMs > 0 && *hints.doubleClickMs <= 10000) {
    style->setMouseDoubleClickInterval(*hints.doubleClickMs);
  }
  // True only for a hint that is set and false; with !hints.cursorBlinks an unset one would stop
  // the blinking too.
  if (hints.cursorBlinks == false) {
    style->setCursorFlashTime(0);  // a steady cursor
  } else if (hints.cursorBlinkMs && *hints.cursorBlinkMs >= 100 && *hints.cursorBlinkMs <= 10000) {
    style->setCursorFlashTime(*hints.cursorBlinkMs);
  }
}

// Needs the application object, whose platform decides the source. X settings are applied before
// this returns, the portal's only as its answers arrive.
void TakeDesktopHints() {
  if (const std::optional<DesktopHints> hints = ReadXSettings()) {
    ApplyDesktopHints(*hints);
  } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    ReadPortalHints();
  }
}

}  // namespace velmira
