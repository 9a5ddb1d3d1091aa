// The sessions' I/O thread, their two decode threads and the shared chunk pool.
#include "korvane/session_io.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/virtual_time_for_testing.h"
#include "callback_consumer_for_testing.h"
#include "loopback_server_for_testing.h"
#include "win32/sync.h"

namespace korvane_test {
namespace {

using korvane::net::ChunkConsumer;
using korvane::net::PolledDecodeThread;
using korvane::net::SessionIoThread;
using korvane::net::SignalledDecodeThread;

const std::string kBoundary = "<boundary>";

class RecordingConsumer : public ChunkConsumer {
 public:
  void ConsumeChunk(const char* data, std::uint32_t count) override { Record(std::string(data, count), data); }
  void BeginConnection() override { Record(kBoundary, nullptr); }

  bool WaitForCount(std::size_t count) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, kTimeout, [&] { return items_.size() >= count; });
  }
  std::vector<std::string> items() {
    std::lock_guard<std::mutex> hold(lock_);
    return items_;
  }
  const char* last_data() {
    std::lock_guard<std::mutex> hold(lock_);
    return last_data_;
  }

 private:
  void Record(std::string item, const char* data) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      items_.push_back(std::move(item));
      if (data) last_data_ = data;
    }
    changed_.notify_all();
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::string> items_;
  const char* last_data_ = nullptr;
};

// `idle_poll`: how often an idle polled thread looks at its queue (a signalled one wakes
// at once).
template <typename DecodeThread>
std::unique_ptr<DecodeThread> MakeDecodeThread(ChunkConsumer* consumer,
                                               std::chrono::milliseconds idle_poll = std::chrono::milliseconds(20));

template <>
std::unique_ptr<PolledDecodeThread> MakeDecodeThread(ChunkConsumer* consumer, std::chrono::milliseconds idle_poll) {
  return std::make_unique<PolledDecodeThread>(consumer, idle_poll);
}

template <>
std::unique_ptr<SignalledDecodeThread> MakeDecodeThread(ChunkConsumer* consumer, std::chrono::milliseconds) {
  return std::make_unique<SignalledDecodeThread>(consumer);
}

template <typename DecodeThread>
class DecodeThreadTest : public ::testing::Test {};

using DecodeThreads = ::testing::Types<PolledDecodeThread, SignalledDecodeThread>;
TYPED_TEST_SUITE(DecodeThreadTest, DecodeThreads);

TYPED_TEST(DecodeThreadTest, ConsumesEverythingHandedOverBeforeItStops) {
  RecordingConsumer consumer;
  auto decode = MakeDecodeThread<TypeParam>(&consumer);
  decode->Start();
  // One producer, as the I/O thread is, and the stop right behind its last hand-over.
  std::thread producer([&] {
    decode->HandOverBoundary();
    for (const std::string chunk : {"first", "second", "third"}) {
      decode->HandOver(chunk.data(), static_cast<std::uint32_t>(chunk.size()));
    }
    decode->HandOverBoundary();
    decode->HandOver("fourth", 6);
  });
  producer.join();
  decode->Stop();
  const std::vector<std::string> expected = {kBoundary, "first", "second", "third", kBoundary, "fourth"};
  EXPECT_EQ(expected, consumer.items());
}

// Also while a test runs on virtual time that does not move: neither thread waits on a
// test's clock for what the network brings.
TYPED_TEST(DecodeThreadTest, AnIdleThreadPicksUpAChunkWithoutBeingStopped) {
  for (const bool virtual_time : {false, true}) {
    SCOPED_TRACE(virtual_time ? "on a test's clock that stands still" : "on the real clock");
    // Before the thread, which ends first.
    std::optional<base::VirtualTimeForTesting> clock;
    if (virtual_time) clock.emplace();
    RecordingConsumer consumer;
    auto decode = MakeDecodeThread<TypeParam>(&consumer);
    decode->Start();
    decode->HandOver("one", 3);
    ASSERT_TRUE(consumer.WaitForCount(1));
    decode->HandOver("two", 3);
    ASSERT_TRUE(consumer.WaitForCount(2));
    EXPECT_EQ((std::vector<std::string>{"one", "two"}), consumer.items());
  }
}

// A session's decode thread asks, with a chunk, whether it runs on the I/O thread (as the
// sessions' consumers check) while the session's owner joins the I/O thread, and the decode
// thread knows itself. Each thread's answer comes from what the thread recorded of itself:
// the I/O thread's object, which the join frees, is never read from the decode thread. The
// overlap is a few instructions wide, so it is run many times; reading the joined thread's
// object failed the thread sanitizer (or crashed) within a few hundred rounds.
TYPED_TEST(DecodeThreadTest, ItsConsumerAsksAfterTheIoThreadWhileThatThreadIsJoined) {
  constexpr int kRounds = 2000;
  std::atomic<SessionIoThread*> io_now{nullptr};
  std::atomic<bool> asking{false};
  std::atomic<bool> joined{false};
  std::atomic<bool> done{false};
  // Counted on the decode thread, read once it has stopped.
  int taken_for_io = 0;
  int knew_itself = 0;
  std::unique_ptr<TypeParam> decode;
  CallbackConsumer consumer([&] {
    SessionIoThread* io = io_now.load();
    asking.store(true);
    asking.notify_one();
    do {
      if (io->RunsOnCurrentThread()) ++taken_for_io;
    } while (!joined.load());
    if (decode->RunsOnCurrentThread()) ++knew_itself;
    done.store(true);
    done.notify_one();
  });
  // Each round waits for its chunk: no idle wait of 20 ms in each.
  decode = MakeDecodeThread<TypeParam>(&consumer, std::chrono::milliseconds(1));
  decode->Start();
  std::atomic<int> io_knew_itself{0};
  for (int round = 0; round < kRounds; ++round) {
    SessionIoThread io(nullptr);
    io_now.store(&io);
    asking.store(false);
    joined.store(false);
    done.store(false);
    io.Start();
    io.Post([&] {
      if (io.RunsOnCurrentThread() && !decode->RunsOnCurrentThread()) ++io_knew_itself;
      decode->HandOver("chunk", 5);
    });
    asking.wait(false);
    io.Stop();
    io.Join();
    joined.store(true);
    done.wait(false);
    EXPECT_FALSE(io.RunsOnCurrentThread());
  }
  decode->Stop();
  EXPECT_EQ(0, taken_for_io) << "the decode thread took itself for the I/O thread";
  EXPECT_EQ(kRounds, knew_itself) << "the decode thread did not know itself";
  EXPECT_EQ(kRounds, io_knew_itself.load()) << "the I/O thread did not know itself";
}

// Another process's session, or one freed here whose mutex was still open, at the address
// of this one's consumer: it holds a mutex named after that address all along, and this
// thread's list is none of its business.
TEST(SignalledDecodeThreadTest, AMutexNamedAfterTheSessionsAddressAndHeldElsewhereHoldsNothingUp) {
  RecordingConsumer consumer;
  const std::string digits = std::to_string(reinterpret_cast<std::intptr_t>(&consumer));
  const std::u16string name = u"Parameter_" + std::u16string(digits.begin(), digits.end());
  std::promise<void> held;
  std::promise<void> release;
  std::thread holder([&] {
    HANDLE mutex = CreateMutexW(nullptr, TRUE, name.c_str());
    held.set_value();
    release.get_future().wait();
    ReleaseMutex(mutex);
    CloseHandle(mutex);
  });
  held.get_future().wait();
  SignalledDecodeThread decode(&consumer);
  decode.Start();
  // As the I/O thread hands over, which would wait for that mutex too.
  std::thread producer([&] { decode.HandOver("one", 3); });
  const bool consumed = consumer.WaitForCount(1);
  release.set_value();
  holder.join();
  producer.join();
  EXPECT_TRUE(consumed) << "the decode thread waited for the other's mutex";
  decode.Stop();
  EXPECT_EQ((std::vector<std::string>{"one"}), consumer.items());
}

TEST(ChunkPoolTest, ABufferOneSessionFreedIsReusedByAnother) {
  RecordingConsumer first_consumer;
  RecordingConsumer second_consumer;
  PolledDecodeThread first(&first_consumer);
  PolledDecodeThread second(&second_consumer);
  first.Start();
  second.Start();
  first.HandOver("a", 1);
  // Stopping waits until the chunk has been consumed and given back.
  first.Stop();
  second.HandOver("b", 1);
  ASSERT_TRUE(second_consumer.WaitForCount(1));
  EXPECT_EQ(first_consumer.last_data(), second_consumer.last_data());
}

TEST(SessionIoThreadTest, StepsRunInOrderUntilTheContextIsStopped) {
  std::vector<int> order;
  SessionIoThread io(nullptr);
  io.Start();
  io.Post([&] { order.push_back(1); });
  io.Post([&] { order.push_back(2); });
  io.Post([&] {
    order.push_back(3);
    io.Stop();
  });
  io.Post([&] { order.push_back(4); });
  io.Join();
  EXPECT_EQ((std::vector<int>{1, 2, 3}), order);
}

TEST(SessionIoThreadTest, AnExceptionEndsTheThreadAndLaterStepsNeverRun) {
  std::promise<std::string> caught;
  SessionIoThread io([&](const std::exception& exception) { caught.set_value(exception.what()); });
  io.Start();
  EXPECT_FALSE(io.RunsOnCurrentThread());
  io.Post([] { throw std::runtime_error("step failed"); });
  auto what = caught.get_future();
  ASSERT_EQ(std::future_status::ready, what.wait_for(kTimeout));
  EXPECT_EQ("step failed", what.get());

  bool ran = false;
  io.Post([&] { ran = true; });
  io.Join();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace korvane_test
