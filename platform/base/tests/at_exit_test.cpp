/*
 * Checks the order in which exit callbacks run, that they run once, and that nested managers keep
 * separate lists. Callbacks append numbers to a vector owned by the fixture, reached through a
 * global pointer because plain function callbacks carry no test state. Each test installs its own
 * shadowing manager, so registrations do not reach one outside the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/at_exit.h"
#include "base/bind.h"

namespace base {
namespace {

std::vector<int>* g_order = nullptr;

void Record(void* value) { g_order->push_back(*static_cast<int*>(value)); }

void RecordValue(int value) { g_order->push_back(value); }

// Callbacks receive the addresses of these values, which must stay valid until the manager runs
// them.
int kOne = 1, kTwo = 2, kThree = 3, kLate = 4;

// Records 0 as its own mark, then registers a further callback while the manager is already
// running its list.
void RegisterLate(void*) {
  g_order->push_back(0);
  AtExitManager::RegisterCallback(&Record, &kLate);
}

class AtExitManagerTest : public testing::Test {
 protected:
  AtExitManagerTest() { g_order = &order_; }
  ~AtExitManagerTest() override { g_order = nullptr; }
  std::vector<int> order_;
};

TEST_F(AtExitManagerTest, CallbacksRunInReverseOrderAtDestruction) {
  {
    ShadowingAtExitManager manager;
    AtExitManager::RegisterCallback(&Record, &kOne);
    AtExitManager::RegisterTask(Bind(&RecordValue, 2));
    AtExitManager::RegisterCallback(&Record, &kThree);
    EXPECT_TRUE(order_.empty());
  }
  EXPECT_EQ(std::vector<int>({3, 2, 1}), order_);
}

TEST_F(AtExitManagerTest, ProcessCallbacksNowRunsThemOnce) {
  ShadowingAtExitManager manager;
  AtExitManager::RegisterCallback(&Record, &kOne);
  AtExitManager::RegisterCallback(&Record, &kTwo);
  AtExitManager::ProcessCallbacksNow();
  EXPECT_EQ(std::vector<int>({2, 1}), order_);
  AtExitManager::ProcessCallbacksNow();
  EXPECT_EQ(std::vector<int>({2, 1}), order_);
}

TEST_F(AtExitManagerTest, CallbackRegisteredWhileRunningRunsToo) {
  {
    ShadowingAtExitManager manager;
    AtExitManager::RegisterCallback(&Record, &kOne);
    AtExitManager::RegisterCallback(&RegisterLate, nullptr);
  }
  // RegisterLate was registered last, so it runs first and records 0; the callback it adds is then
  // the newest and records 4 before the older one records 1.
  EXPECT_EQ(std::vector<int>({0, 4, 1}), order_);
}

TEST_F(AtExitManagerTest, ShadowingManagerKeepsItsCallbacksApart) {
  ShadowingAtExitManager outer;
  AtExitManager::RegisterCallback(&Record, &kOne);
  {
    ShadowingAtExitManager inner;
    AtExitManager::RegisterCallback(&Record, &kTwo);
  }
  // Destroying the inner manager ran its own callback and left the outer one's pending.
  EXPECT_EQ(std::vector<int>({2}), order_);
  AtExitManager::ProcessCallbacksNow();
  EXPECT_EQ(std::vector<int>({2, 1}), order_);
}

}  // namespace
}  // namespace base
