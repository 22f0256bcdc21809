// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bus_probe.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "app/bus_message.h"

namespace velmira {
namespace {

using namespace std::chrono_literals;

// A listening socket at an abstract name of its own, and what it does with
// the one connection it takes.
class FakeBus {
 public:
  enum class Mode { kNeverAccepts, kAcceptsSilently, kAnswers, kRejects, kGivesAddress };

  // The socket is bound and listening before the constructor returns, so a test can connect at
  // once without waiting for the thread. The thread starts last, when all members it uses are
  // ready.
  explicit FakeBus(Mode mode) : m_mode(mode) {
    // The process id keeps test processes running side by side apart, and the counter does so for
    // several buses within one test.
    m_name = "velmira-test-bus-" + std::to_string(getpid()) + "-" + std::to_string(++s_count);
    m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The first byte of sun_path stays zero, which is what makes the name abstract.
    std::memcpy(address.sun_path + 1, m_name.data(), m_name.size());
    // The length must be exact, since for an abstract name each byte it covers belongs to the
    // name, trailing zeros included.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + m_name.size());
    EXPECT_EQ(bind(m_fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(listen(m_fd, 4), 0);
    // Without a thread the kernel still completes connections from the backlog, so a client gets
    // connected but never hears anything.
    if (mode != Mode::kNeverAccepts) m_thread = std::thread([this] { Serve(); });
  }
  // The shutdown wakes a thread still blocked in accept, which then returns. The join comes before
  // the close so that the thread never uses a closed descriptor. If a client was accepted, the
  // join lasts until that client closes its end.
  ~FakeBus() {
    shutdown(m_fd, SHUT_RDWR);
    if (m_thread.joinable()) m_thread.join();
    close(m_fd);
  }

  std::string Address() const { return "unix:abstract=" + m_name; }
  // The thread fills this text before it sends its answer and leaves it alone afterwards, so read
  // it only once an answer has arrived.
  std::string received() const { return m_received; }

 private:
  void Serve() {
    const int client = accept(m_fd, nullptr, nullptr);
    if (client < 0) return;
    char buffer[4096];
    // A stream may deliver the greeting in pieces, so reading goes on until the line end, or until
    // the client hangs up.
    while (m_received.find("\r\n") == std::string::npos) {
      const ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      m_received.append(buffer, static_cast<std::size_t>(got));
    }
    std::string answer;
    if (m_mode == Mode::kAnswers || m_mode == Mode::kGivesAddress) answer = "OK 0123abcd\r\n";
    if (m_mode == Mode::kRejects) answer = "REJECTED EXTERNAL\r\n";
    // The client may have given up at its deadline. MSG_NOSIGNAL turns the resulting SIGPIPE,
    // which would end the whole test program, into a plain error.
    if (!answer.empty()) send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    if (m_mode == Mode::kGivesAddress) {
      // What a bus answers to Hello and GetAddress: two replies, read back
      // by the code under test as one stream.
      std::string reply = Reply(1, ":1.9") + Reply(2, "unix:path=/run/a11y");
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
    // Holds the connection until the test ends, as a mute bus would.
    while (recv(client, buffer, sizeof buffer, 0) > 0) {
    }
    close(client);
  }

  // Little-endian only, with the text always present. Explicit lengths are passed for the literals
  // because they contain NUL bytes, at which a plain conversion would stop.
  static std::string Reply(std::uint32_t serial, std::string_view text) {
    std::string out("l\2\0\1", 4);
    auto put = [&](std::uint32_t value) {
      for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    // The 5 is the four-byte length before the text and the NUL after it.
    put(static_cast<std::uint32_t>(text.size() + 5));
    put(50 + serial);
    // The fields take 8 bytes for the reply serial and 7 for the signature. With the 16 bytes
    // before them that makes 31, padded to 32 before the body.
    put(15);
    out += std::string("\5\1u\0", 4);
    put(serial);
    out += std::string("\10\1g\0\1s\0", 7);
    while (out.size() % 8 != 0) out += '\0';
    put(static_cast<std::uint32_t>(text.size()));
    out += text;
    out += '\0';
    return out;
  }

  static inline int s_count = 0;
  Mode m_mode;
  std::string m_name;
  int m_fd = -1;
  std::thread m_thread;
  std::string m_received;
};

// Gives a fixed point in time, not a duration, so the limit runs from the moment the argument is
// evaluated and covers the whole probe.
BusDeadline In(std::chrono::milliseconds limit) { return std::chrono::steady_clock::now() + limit; }

struct ProbeRow {
  const char* name;
  FakeBus::Mode mode;
  BusAnswer answer;
};

class ProbeBusTest : public ::testing::TestWithParam<ProbeRow> {};

// A rejected greeting counts as an answer, since it shows that something at the other end is
// alive. The bound of 1s is far above the 150ms limit to leave room for a busy machine.
TEST_P(ProbeBusTest, JudgesTheBusByItsGreeting) {
  FakeBus bus(GetParam().mode);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(ProbeBus(bus.Address(), "", In(150ms)).answer, GetParam().answer);
  // Never past the deadline, whatever the bus does.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
}

INSTANTIATE_TEST_SUITE_P(
    Buses, ProbeBusTest,
    ::testing::Values(ProbeRow{"NeverAccepts", FakeBus::Mode::kNeverAccepts, BusAnswer::kMute},
                      ProbeRow{"AcceptsSilently", FakeBus::Mode::kAcceptsSilently,
                               BusAnswer::kMute},
                      ProbeRow{"Answers", FakeBus::Mode::kAnswers, BusAnswer::kAnswers},
                      ProbeRow{"Rejects", FakeBus::Mode::kRejects, BusAnswer::kAnswers}),
    [](const auto& info) { return std::string(info.param.name); });

// The lower bound shows that the probe really waits and doesn't give up early; it allows 10ms of
// slack below the limit.
TEST(ProbeBus, WaitsForAMuteBusUntilTheDeadlineOnly) {
  FakeBus bus(FakeBus::Mode::kAcceptsSilently);
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(ProbeBus(bus.Address(), "", In(200ms)).answer, BusAnswer::kMute);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_GE(took, 190ms);
  EXPECT_LT(took, 600ms);
}

TEST(ProbeBus, GreetsAsTheUser) {
  FakeBus bus(FakeBus::Mode::kAnswers);
  ProbeBus(bus.Address(), "", In(1s));
  std::string hex;
  // The user id is sent as the hexadecimal codes of its decimal digits: 1000 becomes "31303030",
  // as '1' is 0x31 and '0' is 0x30.
  for (const char digit : std::to_string(getuid())) {
    hex += "0123456789abcdef"[(digit >> 4) & 0xf];
    hex += "0123456789abcdef"[digit & 0xf];
  }
  // The greeting starts with a single NUL byte, built separately because a literal would end
  // there.
  EXPECT_EQ(bus.received(), std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n");
}

// /dev/null is no directory, so no socket can exist below it, and the second name has no listener.
TEST(ProbeBus, APlaceNobodyListensAtRefuses) {
  EXPECT_EQ(ProbeBus("unix:path=/dev/null/none", "", In(1s)).answer, BusAnswer::kRefuses);
  EXPECT_EQ(ProbeBus("unix:abstract=velmira-test-nobody-listens", "", In(1s)).answer,
            BusAnswer::kRefuses);
}

// A refused place is passed over, and the next one decides: a mute bus listed after an answering
// one changes nothing, but a mute one reached first makes the result mute.
TEST(ProbeBus, TriesThePlacesInTurnAsLibdbusDoes) {
  FakeBus mute(FakeBus::Mode::kAcceptsSilently);
  FakeBus answering(FakeBus::Mode::kAnswers);
  EXPECT_EQ(ProbeBus("unix:path=/dev/null/none;" + answering.Address() + ";" + mute.Address(), "",
                     In(150ms))
                .answer,
            BusAnswer::kAnswers);
  EXPECT_EQ(ProbeBus("unix:path=/dev/null/none;" + mute.Address(), "", In(150ms)).answer,
            BusAnswer::kMute);
  // A place it cannot try comes first: libdbus may find a bus there.
  EXPECT_EQ(ProbeBus("autolaunch:;" + mute.Address(), "", In(150ms)).answer, BusAnswer::kUnknown);
}

// The fake bus labels its replies with serials 1 and 2. The address must come from the second;
// ":1.9" in the first is only the reply to Hello.
TEST(ProbeBus, AsksTheSessionBusForTheAccessibilityBus) {
  FakeBus bus(FakeBus::Mode::kGivesAddress);
  const BusProbe probe = ProbeBus(bus.Address(), "", In(1s), true);
  EXPECT_EQ(probe.answer, BusAnswer::kAnswers);
  EXPECT_EQ(probe.accessibilityAddress, "unix:path=/run/a11y");
  EXPECT_FALSE(probe.accessibilityMute);
}

// This bus accepts the greeting and then falls silent, so the two results must stay separate: the
// session bus answers while accessibility is mute.
TEST(ProbeBus, ASessionBusThatNeverGivesTheAddressLeavesAccessibilityMute) {
  FakeBus bus(FakeBus::Mode::kAnswers);
  const BusProbe probe = ProbeBus(bus.Address(), "", In(150ms), true);
  EXPECT_EQ(probe.answer, BusAnswer::kAnswers);
  EXPECT_TRUE(probe.accessibilityMute);
}

}  // namespace
}  // namespace velmira
