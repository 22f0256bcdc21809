// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/poller.h"

#include <QTest>
#include <QWidget>

namespace velmira::test {

Poller::Poller(std::function<bool()> step, std::chrono::milliseconds timeout)
    : m_step(std::move(step)), m_timeout(timeout) {
  m_timer.setInterval(std::chrono::milliseconds(1));
  QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
}

void Poller::Start() {
  m_polling = true;
  m_timedOut = false;
  m_clock.start();
  m_timer.start();
}

void Poller::Stop() {
  m_polling = false;
  m_timer.stop();
}

// The timer stands still while the step runs: a step that waits or answers
// a box runs the event loop, which must not call it again meanwhile.
void Poller::Poll() {
  m_timer.stop();
  if (m_step()) m_polling = false;
  if (!m_polling) return;
  if (m_clock.elapsed() < m_timeout.count()) {
    m_timer.start();
    return;
  }
  m_polling = false;
  m_timedOut = true;
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}

}  // namespace velmira::test
