// The engine's reconnects on the virtual clock: pauses that double from 1 to 30 seconds,
// an end after 60 seconds without a data byte, against a refused port and a peer that
// accepts and closes, and a file lost part-way again and again ending in a clear failure
// with what arrived kept.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "base/virtual_time_for_testing.h"
#include "engine_loop_for_testing.h"
#include "updater/update_state.h"
#include "updater/updater_messages.h"
#include "updater/upgrade_packet.h"

namespace updater_test {
namespace {

// A port of 127.0.0.1 that refuses connections: bound, never listened on.
class RefusedPort {
 public:
  RefusedPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~RefusedPort() { close(fd_); }
  std::uint16_t port() const { return port_; }

 private:
  int fd_;
  std::uint16_t port_ = 0;
};

// A peer on 127.0.0.1 that accepts every connection and closes it at once, counting them.
class ClosingPeer {
 public:
  ClosingPeer() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(fd_, 64), 0);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      for (;;) {
        const int connection = accept(fd_, nullptr, nullptr);
        if (connection < 0) return;
        ++accepted_;
        close(connection);
      }
    });
  }
  ~ClosingPeer() {
    shutdown(fd_, SHUT_RDWR);
    thread_.join();
    close(fd_);
  }
  std::uint16_t port() const { return port_; }
  int accepted() const { return accepted_; }

 private:
  int fd_;
  std::uint16_t port_ = 0;
  std::atomic<int> accepted_{0};
  std::thread thread_;
};

// Waits until `done` answers true, without taking this thread's messages: WM_UPD_QUIT is
// left for the loop.
bool WaitFor(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Lets each pause the engine announces pass on the virtual clock, once the engine waits
// in it, until WM_UPD_QUIT is posted; answers the pauses in milliseconds.
std::vector<int> PassPauses(EngineLoop& loop, base::VirtualTimeForTesting& clock) {
  auto pauses = [&] {
    std::vector<int> found;
    for (const std::string& event : loop.trace()) {
      if (event.rfind("pause ", 0) == 0) found.push_back(std::stoi(event.substr(6)));
    }
    return found;
  };
  std::vector<int> passed;
  unsigned end = 0;
  while (passed.size() < 100) {
    std::vector<int> seen;
    if (!WaitFor([&] { return loop.engine().quit_posted(&end) || (seen = pauses()).size() > passed.size(); })) {
      ADD_FAILURE() << "neither a pause nor the end came";
      break;
    }
    if (loop.engine().quit_posted(&end)) break;
    passed.push_back(seen[passed.size()]);
    // The pause is announced before the engine begins its timed wait; time moved before
    // that would put the wait's deadline a whole pause beyond the advanced clock.
    if (!WaitFor([&] { return clock.TimedWaitCount() > 0 || loop.engine().quit_posted(&end); })) {
      ADD_FAILURE() << "the engine never began its pause";
      break;
    }
    clock.Advance(base::TimeDelta::FromMilliseconds(passed.back()));
  }
  return passed;
}

// Each pause doubles the one before, a quarter more or less, up to 30 seconds; together
// they end the run once 60 seconds have passed.
void ExpectGrowingPausesForAMinute(const std::vector<int>& pauses) {
  ASSERT_GE(pauses.size(), 5u);
  int nominal = 1000;
  int total = 0;
  for (std::size_t n = 0; n < pauses.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_GE(pauses[n], nominal - nominal / 4);
    EXPECT_LE(pauses[n], nominal + nominal / 4);
    if (n + 1 < pauses.size()) total += pauses[n];
    nominal = std::min(nominal * 2, 30000);
  }
  EXPECT_LT(total, 60000) << "the last pause began within the minute";
  EXPECT_GE(total + pauses.back(), 60000) << "and ended after it";
}

TEST(EngineReconnectTest, ARefusedPortIsRetriedWithGrowingPausesForAMinuteAndKeepsOnlyRecordedFiles) {
  RefusedPort refused;
  for (const bool recorded : {false, true}) {
    SCOPED_TRACE(recorded);
    TestInstallation installation;
    if (recorded) {
      updater::FileState state;
      state.status = 1;
      state.new_version = kNewVersion;
      state.downloaded = {{"Media\\alert.wav", kNewVersion, 5000}};
      ASSERT_TRUE(updater::WriteFileState(installation.program_folder() + u"ClientTorviUpdater.dat", state, true));
    }
    base::VirtualTimeForTesting clock;
    EngineLoop loop(installation, {refused.port()});
    loop.Start();
    const std::vector<int> pauses = PassPauses(loop, clock);
    EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndUnreachable);
    ExpectGrowingPausesForAMinute(pauses);
    EXPECT_EQ(loop.connect_attempts(), static_cast<int>(pauses.size()) + 1) << "one attempt after each pause";
    updater::FileState state;
    EXPECT_EQ(updater::ReadFileState(installation.program_folder() + u"ClientTorviUpdater.dat", &state), recorded);
    if (recorded) {
      EXPECT_EQ(state.status, 1) << "an incomplete download is never marked ready to install";
      ASSERT_EQ(state.downloaded.size(), 1u);
      EXPECT_EQ(state.downloaded[0].name, "Media\\alert.wav");
    }
  }
}

TEST(EngineReconnectTest, APeerThatAcceptsAndClosesSeesAFewConnectionsAMinute) {
  ClosingPeer peer;
  TestInstallation installation;
  base::VirtualTimeForTesting clock;
  EngineLoop loop(installation, {peer.port()});
  loop.Start();
  const std::vector<int> pauses = PassPauses(loop, clock);
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndUnreachable);
  ExpectGrowingPausesForAMinute(pauses);
  EXPECT_LE(peer.accepted(), 10);
  EXPECT_EQ(loop.connect_attempts(), static_cast<int>(pauses.size()) + 1);
  EXPECT_EQ(installation.Files(), std::vector<std::string>());
}

TEST(EngineReconnectTest, AFileLostPartWayAgainAndAgainEndsTheRunAndKeepsWhatArrived) {
  TestInstallation installation;
  testbroker::BrokerOptions options;
  options.upgrade_drop_after_bytes = 150000;
  options.upgrade_chunk_bytes = 20000;
  UpgradeBroker broker(options);
  installation.Write("Bin/UpgradeTrust.pem", broker.trust_pem());
  installation.Write("Bin/Torvi.exe", "old program");
  base::VirtualTimeForTesting clock;
  EngineLoop loop(installation, {broker.port()});
  loop.Start();
  const std::vector<int> pauses = PassPauses(loop, clock);
  EXPECT_EQ(loop.RunUntilQuit(), updater::kUpdateEndConnectionBroken);
  // The 300000-byte program never arrives whole: it is asked for once and then three times
  // more, after a pause of about a second each, as every connection brought data.
  EXPECT_EQ(loop.connect_attempts(), 4);
  for (const int pause : pauses) EXPECT_LE(pause, 1250);
  const std::vector<std::string> asked = loop.Requested(updater::FILE_DATA);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "Bin\\Torvi.exe"), 4);
  EXPECT_FALSE(loop.completed());
  EXPECT_EQ(installation.Read("Bin/Torvi.exe"), "old program");
  // What arrived whole stays for the next run, which does not fetch it again.
  updater::FileState state;
  ASSERT_TRUE(updater::ReadFileState(installation.program_folder() + u"ClientTorviUpdater.dat", &state));
  EXPECT_EQ(state.status, 1);
  std::vector<std::string> held;
  for (const updater::UpgradeRecord& record : state.downloaded) held.push_back(record.name);
  EXPECT_THAT(held, testing::IsSupersetOf({"UpgradeManifest.txt", "UpgradeManifest.sig"}));
  EXPECT_THAT(held, testing::Not(testing::Contains("Bin\\Torvi.exe")));
  EXPECT_EQ(installation.Outside(), std::vector<std::string>());
}

}  // namespace
}  // namespace updater_test
