// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessibility events a window raises, in their order, as a bridge to
// a screen reader would pass them on. While a recorder lives, Qt hands its
// events to it instead of any bridge, and raises them as if one listened
// (Qt raises none while no assistive tool is active).

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace velmira::test {

struct SeenEvent {
  QAccessible::Event type;
  QPointer<QObject> object;
};

class AccessibleEvents {
 public:
  AccessibleEvents() : m_wasActive(QAccessible::isActive()) {
    Seen().clear();
    m_previous = QAccessible::installUpdateHandler(&Record);
    SetActive(true);
  }
  ~AccessibleEvents() {
    SetActive(m_wasActive);
    QAccessible::installUpdateHandler(m_previous);
  }
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  const std::vector<SeenEvent>& events() const { return Seen(); }
  void clear() { Seen().clear(); }

  // Where the first event of one of `types` about `object` is, or -1.
  int First(const QObject* object, std::initializer_list<QAccessible::Event> types) const {
    for (std::size_t i = 0; i < Seen().size(); ++i) {
      if (Seen()[i].object != object) continue;
      for (const auto type : types) {
        if (Seen()[i].type == type) return static_cast<int>(i);
      }
    }
    return -1;
  }
  int Count(const QObject* object, QAccessible::Event type) const {
    int count = 0;
    for (const SeenEvent& seen : Seen()) count += seen.object == object && seen.type == type;
    return count;
  }

 private:
  static std::vector<SeenEvent>& Seen() {
    static std::vector<SeenEvent> seen;
    return seen;
  }
  static void SetActive(bool active) {
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
      platform->setActive(active);
    }
  }
  static void Record(QAccessibleEvent* event) {
    Seen().push_back({event->type(), event->object()});
  }

  QAccessible::UpdateHandler m_previous = nullptr;
  bool m_wasActive = false;
};

// The events by which a text's change reaches a screen reader.
inline constexpr std::initializer_list<QAccessible::Event> kTextChanges = {
    QAccessible::TextUpdated, QAccessible::TextInserted, QAccessible::TextRemoved,
    QAccessible::ValueChanged};

}  // namespace velmira::test
