// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for what the window shows inside an event loop of its own: a modal
// message box or a menu runs a nested loop, so a test cannot wait for it in
// line; a timer polls from inside that loop instead. After the time-out the
// poller gives up and closes whatever box or menu is open, so that a test
// that waits for the wrong thing fails instead of hanging.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>

namespace velmira::test {

inline constexpr std::chrono::milliseconds kPollTimeout{10'000};

class Poller {
 public:
  // `step` runs every few milliseconds once started and says whether the
  // wait is over.
  explicit Poller(std::function<bool()> step, std::chrono::milliseconds timeout = kPollTimeout);

  void Start();
  void Stop();
  bool IsPolling() const { return m_polling; }
  bool TimedOut() const { return m_timedOut; }

 private:
  void Poll();

  std::function<bool()> m_step;
  std::chrono::milliseconds m_timeout;
  QTimer m_timer;
  QElapsedTimer m_clock;
  bool m_polling = false;
  bool m_timedOut = false;
};

// Handles events until `condition` holds or the time-out passes; says
// whether it held.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = kPollTimeout);

// The modal widget of type T, once it has the focus (a user answers a box
// only then), or null.
template <typename T>
T* ActiveModal() {
  auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
  return widget != nullptr && widget->isActiveWindow() ? widget : nullptr;
}

}  // namespace velmira::test
