/*
 * Checks the concurrent map and queue, first under several threads at once and then on one thread
 * for the behaviour callers rely on. The threaded tests give each thread its own range of values,
 * so a lost, torn or repeated element shows up in the totals afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "win32/concurrent_queue.h"
#include "win32/concurrent_unordered_map.h"

namespace {

constexpr int kThreads = 4;
constexpr int kPerThread = 2000;

TEST(ConcurrentContainersTest, MapTakesInsertionsAndLookupsFromManyThreadsAtOnce) {
  concurrency::concurrent_unordered_map<int, int> map(60000);
  // Holds the threads back until all have been created, so that their work overlaps.
  std::atomic<bool> go{false};
  std::atomic<int> misses{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i) {
        // The ranges do not overlap: thread 1 owns 2000 to 3999. The lookup below goes to the next
        // thread's key, and 7999 wraps round to 1999.
        const int key = t * kPerThread + i;
        map.insert({key, key * 2});
        // A reader of another thread's keys sees each either absent or whole.
        const auto other = map.find((key + kPerThread) % (kThreads * kPerThread));
        // Not finding the key is no miss, since its owner may not have got there yet.
        if (other != map.end() && other->second != other->first * 2) ++misses;
      }
    });
  }
  go = true;
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(misses.load(), 0);
  ASSERT_EQ(map.size(), static_cast<size_t>(kThreads * kPerThread));
  for (int key = 0; key < kThreads * kPerThread; ++key) {
    const auto found = map.find(key);
    ASSERT_NE(found, map.end()) << key;
    EXPECT_EQ(found->second, key * 2);
  }
}

TEST(ConcurrentContainersTest, MapElementsStayInPlaceAndClearEmptiesTheMap) {
  concurrency::concurrent_unordered_map<double, int> map(16);
  map[100.25] = 1;
  int* element = &map[100.25];
  // The keys run from 1000 to 3499.5, so none of them touches 100.25 while the map grows.
  for (int i = 0; i < 5000; ++i) map.insert({i * 0.5 + 1000, i});
  EXPECT_EQ(element, &map.find(100.25)->second) << "growing keeps elements where they are";
  EXPECT_FALSE(map.insert({100.25, 7}).second) << "insert keeps an existing element";
  EXPECT_EQ(map[100.25], 1);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find(100.25), map.end());
}

TEST(ConcurrentContainersTest, QueueHandsEveryPushedValueToExactlyOnePopper) {
  concurrency::concurrent_queue<int> queue;
  int value = 0;
  EXPECT_FALSE(queue.try_pop(value)) << "an empty queue pops nothing";
  std::vector<std::thread> pushers;
  for (int t = 0; t < kThreads; ++t) {
    pushers.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) queue.push(t * kPerThread + i);
    });
  }
  // Each popper fills its own list, so the lists need no lock.
  std::vector<std::vector<int>> popped(kThreads);
  std::atomic<int> remaining{kThreads * kPerThread};
  std::vector<std::thread> poppers;
  for (int t = 0; t < kThreads; ++t) {
    poppers.emplace_back([&, t] {
      int item = 0;
      // Counts the values still to be popped rather than looking at the queue, which can be empty
      // for a moment while pushers are still at work.
      while (remaining.load() > 0) {
        if (queue.try_pop(item)) {
          popped[t].push_back(item);
          --remaining;
        } else {
          std::this_thread::yield();
        }
      }
    });
  }
  for (auto& thread : pushers) thread.join();
  for (auto& thread : poppers) thread.join();
  // The set drops duplicates: a total of 8000 shows that nothing was lost, and an equal set size
  // that nothing came twice.
  std::set<int> all;
  size_t count = 0;
  for (const auto& list : popped) {
    count += list.size();
    all.insert(list.begin(), list.end());
  }
  EXPECT_EQ(count, static_cast<size_t>(kThreads * kPerThread));
  EXPECT_EQ(all.size(), count) << "no value popped twice";
  EXPECT_TRUE(queue.empty());
}

TEST(ConcurrentContainersTest, QueueKeepsOrderAndClearDropsWhatIsLeft) {
  concurrency::concurrent_queue<int> queue;
  for (int i = 0; i < 5; ++i) queue.push(i);
  int value = -1;
  ASSERT_TRUE(queue.try_pop(value));
  EXPECT_EQ(value, 0);
  ASSERT_TRUE(queue.try_pop(value));
  EXPECT_EQ(value, 1);
  // The values 2, 3 and 4 are still queued here.
  queue.clear();
  EXPECT_TRUE(queue.empty());
  EXPECT_FALSE(queue.try_pop(value));
}

}  // namespace
