// The wait of a list's or a push's rows for their symbol details: every look-up counts, the
// last one or the deadline runs the final step once, and an owner that went is handed
// nothing, however the threads meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "base/waitable_event.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_countdown.h"
#include "common_api/symbol_detail_life.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/quiet_spi_for_testing.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/torvi_api.h"

namespace {

constexpr base::TimeDelta kCountdownDeadline = base::TimeDelta::FromSeconds(5);

// A symbol the data cache knows, with its decimals, for the test's length.
class ScopedCountdownSymbol {
 public:
  ScopedCountdownSymbol(const char* symbol, int decimals) : symbol_(symbol) {
    CSymbolDetailCountdown::Detail record;
    std::strncpy(record.Symbol, symbol, sizeof(record.Symbol) - 1);
    record.DecInPremium = decimals;
    CCommData::GetInstance()->AddToSymbolDetailTempMap(symbol_, &record);
  }
  ~ScopedCountdownSymbol() { CCommData::GetInstance()->UpdateSymbolDetailCache(symbol_.c_str()); }
  ScopedCountdownSymbol(const ScopedCountdownSymbol&) = delete;
  ScopedCountdownSymbol& operator=(const ScopedCountdownSymbol&) = delete;

 private:
  std::string symbol_;
};

// What the rows' steps and the final step saw, from any thread.
class CountdownLog {
 public:
  boost::function<void(const CSymbolDetailCountdown::Detail&)> Row(const std::string& name) {
    return [this, name](const CSymbolDetailCountdown::Detail& detail) {
      std::lock_guard<std::mutex> hold(lock_);
      rows_.push_back(name + "=" + std::to_string(detail.DecInPremium));
    };
  }
  CSymbolDetailCountdown::Closure Final() {
    return [this] {
      std::lock_guard<std::mutex> hold(lock_);
      ++finals_;
      final_thread_ = std::this_thread::get_id();
      finished_.Signal();
    };
  }
  // Until a final step has run.
  void WaitForFinal() { finished_.Wait(); }
  std::vector<std::string> rows() {
    std::lock_guard<std::mutex> hold(lock_);
    return rows_;
  }
  int finals() {
    std::lock_guard<std::mutex> hold(lock_);
    return finals_;
  }
  std::thread::id final_thread() {
    std::lock_guard<std::mutex> hold(lock_);
    return final_thread_;
  }

 private:
  std::mutex lock_;
  std::vector<std::string> rows_;
  int finals_ = 0;
  std::thread::id final_thread_;
  base::WaitableEvent finished_{base::WaitableEvent::ResetPolicy::MANUAL,
                                base::WaitableEvent::InitialState::NOT_SIGNALED};
};

// What goes out to the trade server; nothing answers it.
class CountdownWire : public testsupport::QuietSpiForTesting {
 public:
  void SendXml(const std::string& xml) override {
    std::lock_guard<std::mutex> hold(lock_);
    sent_.push_back(xml);
  }
  int Asked(const std::string& symbol) {
    std::lock_guard<std::mutex> hold(lock_);
    return static_cast<int>(std::count_if(sent_.begin(), sent_.end(), [&](const std::string& xml) {
      return xml.find("<EXCHANGE_SYMBOLDETAILS_LIST") != std::string::npos && xml.find(symbol) != std::string::npos;
    }));
  }

 private:
  std::mutex lock_;
  std::vector<std::string> sent_;
};

class SymbolDetailCountdownTest : public ::testing::Test {
 protected:
  SymbolDetailCountdownTest() : api_(CTorviApi::CreateTorviApi()) {
    api_->RegisterTorviSpi(&wire_);
    delegate_.set_api_objects(api_, nullptr, nullptr);
  }
  ~SymbolDetailCountdownTest() override {
    CCommData::GetInstance()->RemoveGetSymbolDetailFinal(&owner_);
    delegate_.FlushRoad();
    // The unanswered look-up would otherwise stay in flight, and a later test's look-up of
    // the symbol would join it instead of asking.
    CSymbolDetailCountdown::Detail unknown;
    std::strncpy(unknown.Symbol, kUnknownSymbol, sizeof(unknown.Symbol) - 1);
    CCommData::GetInstance()->SetSymbolDetailData(&unknown);
    delegate_.StopThreads();
    CAPITraitManage::GetInstance()->RemvoeAllAPIReq();
    api_->Release();
  }

  static constexpr const char* kUnknownSymbol = "ZZZH9";

  // Runs what the clock made due on the API thread, and the tasks before it. The loop runs
  // a posted task and then a due one in turn, so a first flush may run before the due
  // tasks; the second runs after them.
  void RunDueApiTasks() {
    delegate_.Flush(TorviProcessThread::API);
    delegate_.Flush(TorviProcessThread::API);
  }

  CountdownWire wire_;
  CTorviApi* const api_;
  testsupport::ContextDelegateForTesting delegate_;
  int owner_ = 0;
  CountdownLog log_;
};

TEST_F(SymbolDetailCountdownTest, TheFinalStepRunsOnceWhenTheLastLookUpCounted) {
  const ScopedCountdownSymbol hsi("HSIH4", 2);
  const ScopedCountdownSymbol mhi("MHIH4", 1);
  const std::string refused(50, 'S');
  struct Case {
    const char* name;
    std::vector<std::string> symbols;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"nothing to look up", {}, {}},
      {"known symbols", {"HSIH4", "MHIH4", "HSIH4"}, {"0:HSIH4=2", "1:MHIH4=1", "2:HSIH4=2"}},
      {"a symbol the cache refuses", {refused, "MHIH4"}, {"1:MHIH4=1"}},
      {"refused only", {refused}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountdownLog log;
    std::vector<CSymbolDetailCountdown::LookUp> look_ups;
    for (std::size_t i = 0; i < c.symbols.size(); ++i) {
      look_ups.push_back({c.symbols[i], log.Row(std::to_string(i) + ":" + c.symbols[i])});
    }
    CSymbolDetailCountdown::Start(&owner_, look_ups, log.Final(), boost::make_shared<CSymbolDetailLife>(),
                                  kCountdownDeadline);
    // Every detail was answered at once: the final step ran on this thread before Start returned.
    EXPECT_EQ(log.finals(), 1);
    EXPECT_EQ(log.final_thread(), std::this_thread::get_id());
    EXPECT_EQ(log.rows(), c.rows);
  }
}

TEST_F(SymbolDetailCountdownTest, ADetailThatNeverComesHoldsTheFinalStepUntilTheDeadlineOnly) {
  const ScopedCountdownSymbol hsi("HSIH4", 2);
  base::VirtualTimeForTesting clock;
  for (const bool with_life : {true, false}) {
    SCOPED_TRACE(with_life ? "with a life" : "without a life");
    CountdownLog log;
    // No server answers here: the unknown symbol's look-up is never answered.
    CSymbolDetailCountdown::Start(&owner_, {{"HSIH4", log.Row("HSIH4")}, {kUnknownSymbol, log.Row(kUnknownSymbol)}},
                                  log.Final(), with_life ? boost::make_shared<CSymbolDetailLife>() : nullptr,
                                  kCountdownDeadline);
    delegate_.FlushRoad();
    EXPECT_EQ(wire_.Asked(kUnknownSymbol), 1) << "asked for, and joined while in flight";
    EXPECT_EQ(log.rows(), std::vector<std::string>{"HSIH4=2"});
    EXPECT_EQ(log.finals(), 0) << "the unknown symbol's detail is waited for";
    clock.Advance(kCountdownDeadline - base::TimeDelta::FromMilliseconds(1));
    RunDueApiTasks();
    EXPECT_EQ(log.finals(), 0) << "not before the deadline";
    clock.Advance(base::TimeDelta::FromMilliseconds(1));
    log.WaitForFinal();
    EXPECT_EQ(log.final_thread(), delegate_.thread_of(TorviProcessThread::API));
    clock.Advance(kCountdownDeadline);
    RunDueApiTasks();
    EXPECT_EQ(log.finals(), 1) << "once";
    CCommData::GetInstance()->RemoveGetSymbolDetailFinal(&owner_);
  }
}

TEST_F(SymbolDetailCountdownTest, AnEndedLifeGetsNoFinalStepFromTheDeadline) {
  base::VirtualTimeForTesting clock;
  auto life = boost::make_shared<CSymbolDetailLife>();
  CSymbolDetailCountdown::Start(&owner_, {{kUnknownSymbol, log_.Row(kUnknownSymbol)}}, log_.Final(), life,
                                kCountdownDeadline);
  delegate_.FlushRoad();
  life->End();
  clock.Advance(kCountdownDeadline);
  RunDueApiTasks();
  EXPECT_EQ(log_.finals(), 0);
  EXPECT_FALSE(life->RunWhileAlive(log_.Final()));
  EXPECT_EQ(log_.finals(), 0);
}

// Threads counting down, the deadline and the owner's end all at once: the final step runs
// exactly once while the life lives, and never once its end has returned.
TEST(SymbolDetailCountdownThreadsTest, CountsTheDeadlineAndTheOwnersEndMeetSafely) {
  constexpr int kCounters = 4;
  constexpr int kRounds = 300;
  for (int round = 0; round < kRounds; ++round) {
    const bool ending = round % 2 == 1;
    auto life = boost::make_shared<CSymbolDetailLife>();
    // What the owner's final step writes; the owner reads it, unguarded, once its life ended.
    int delivered = 0;
    std::atomic<bool> ended{false};
    std::atomic<int> late{0};
    auto countdown = boost::make_shared<CSymbolDetailCountdown>(
        kCounters,
        [&] {
          if (ended.load()) ++late;
          ++delivered;
        },
        life);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kCounters; ++i) {
      threads.emplace_back([&] {
        while (!go.load()) std::this_thread::yield();
        countdown->CountOne();
      });
    }
    threads.emplace_back([&] {
      while (!go.load()) std::this_thread::yield();
      countdown->Finish();
    });
    go.store(true);
    if (ending) {
      life->End();
      ended.store(true);
      EXPECT_LE(delivered, 1);
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(late.load(), 0) << "round " << round;
    if (ending) {
      EXPECT_LE(delivered, 1) << "round " << round;
    } else {
      EXPECT_EQ(delivered, 1) << "round " << round;
    }
  }
}

}  // namespace
