// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bus_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace velmira {
namespace {

// The socket address of a place; its length, or 0 if it has none.
socklen_t SocketAddress(const BusPlace& place, sockaddr_storage& storage) {
  // The zeros also supply the NUL after a path and the one before an abstract name, neither of
  // which is copied below.
  std::memset(&storage, 0, sizeof storage);
  if (place.kind != BusPlace::Kind::kTcp) {
    auto& unix = reinterpret_cast<sockaddr_un&>(storage);
    unix.sun_family = AF_UNIX;
    // The abstract name follows a NUL byte; ReadBusAddress kept both short.
    const std::size_t start = place.kind == BusPlace::Kind::kUnixAbstract ? 1 : 0;
    if (start + place.name.size() >= sizeof unix.sun_path) return 0;
    std::memcpy(unix.sun_path + start, place.name.data(), place.name.size());
    // The length decides where an abstract name ends, so it must not count a closing NUL. With
    // sun_path at offset 2, the path "/tmp/b" gives 2 + 6 + 1 = 9 and the abstract name "bus" 2 +
    // 1 + 3 = 6.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + place.name.size() +
                                  (start == 0 ? 1 : 0));
  }
  unsigned port = 0;
  const char* end = place.port.data() + place.port.size();
  if (std::from_chars(place.port.data(), end, port).ptr != end || port > 65535) return 0;
  // Without a family both forms are tried: "::1" fails as IPv4 and is taken by the IPv6 branch
  // below.
  if (place.family != "ipv6") {
    auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
    if (inet_pton(AF_INET, place.name.c_str(), &v4.sin_addr) == 1) {
      v4.sin_family = AF_INET;
      v4.sin_port = htons(static_cast<std::uint16_t>(port));
      return sizeof v4;
    }
  }
  if (place.family != "ipv4") {
    auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
    if (inet_pton(AF_INET6, place.name.c_str(), &v6.sin6_addr) == 1) {
      v6.sin6_family = AF_INET6;
      v6.sin6_port = htons(static_cast<std::uint16_t>(port));
      return sizeof v6;
    }
  }
  return 0;
}

int MillisecondsLeft(BusDeadline deadline) {
  // Rounds up, so 0.3 ms left becomes 1; rounded down, poll() would return at once and end the
  // wait early.
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

BusSocket::~BusSocket() {
  if (m_fd >= 0) close(m_fd);
}

// Works out the time left anew after a signal, so interruptions do not extend the wait. Hang-ups
// and errors count as ready, leaving the next socket call to report them.
bool BusSocket::Wait(short events, BusDeadline deadline) {
  for (;;) {
    pollfd entry{.fd = m_fd, .events = events, .revents = 0};
    const int ready = poll(&entry, 1, MillisecondsLeft(deadline));
    if (ready > 0) return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// Meant for one call per object, as m_fd is overwritten without being closed; ProbeBus makes a new
// BusSocket for each place.
BusSocket::Opened BusSocket::Open(const BusPlace& place, BusDeadline deadline) {
  sockaddr_storage storage;
  const socklen_t length = SocketAddress(place, storage);
  if (length == 0) return Opened::kRefused;
  m_fd = socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (m_fd < 0) return Opened::kRefused;
  if (connect(m_fd, reinterpret_cast<const sockaddr*>(&storage), length) == 0) {
    return Opened::kConnected;
  }
  // A Unix listener whose queue is full says EAGAIN; libdbus, which
  // connects blocking, would wait for it.
  if (errno != EINPROGRESS && errno != EAGAIN) return Opened::kRefused;
  // No connection is under way after EAGAIN, so there is nothing for poll() to wait on.
  if (errno == EAGAIN) return Opened::kSilent;
  if (!Wait(POLLOUT, deadline)) return Opened::kSilent;
  // A failed connection makes the socket writable too; only SO_ERROR tells it from a completed
  // one.
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
    return Opened::kRefused;
  }
  return Opened::kConnected;
}

bool BusSocket::Send(std::string_view bytes, BusDeadline deadline) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, a peer that has closed would raise SIGPIPE, which by default ends the
    // process.
    const ssize_t sent = ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && errno != EAGAIN) return false;
    if (!Wait(POLLOUT, deadline)) return false;
  }
  return true;
}

// Reads before it waits, so bytes already queued are returned without a poll(). One call appends
// at most 4096 bytes, perhaps only part of a line or message, so callers loop.
bool BusSocket::Receive(std::string& into, BusDeadline deadline) {
  for (;;) {
    char buffer[4096];
    const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
    if (got > 0) {
      into.append(buffer, static_cast<std::size_t>(got));
      return true;
    }
    if (got == 0) return false;
    if (errno == EINTR) continue;
    if (errno != EAGAIN || !Wait(POLLIN, deadline)) return false;
  }
}

}  // namespace velmira
