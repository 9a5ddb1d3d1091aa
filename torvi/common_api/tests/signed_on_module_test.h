// The client module signed on to the test broker through its own trade session, the data
// cache's main window receiving API errors (19033), for the tests of the cache's look-ups;
// and a log of what the look-ups' callbacks were given.

#ifndef TORVI_COMMON_API_TESTS_SIGNED_ON_MODULE_TEST_H_
#define TORVI_COMMON_API_TESTS_SIGNED_ON_MODULE_TEST_H_

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/account_cache.h"
#include "common_api/lookup_waiter.h"
#include "common_api/module_messages.h"
#include "common_api/symbol_cache.h"
#include "pending_parts_recorder.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/ctask.h"

// The callbacks of look-ups, in the order they ran: "<owner name> <what the answer says>".
class CallbackLog {
 public:
  // A callback for `owner` that records `describe(answer)`.
  LookupCallback For(const std::string& owner, std::function<std::string(void*)> describe) {
    return [this, owner, describe](void* answer) {
      std::lock_guard<std::mutex> hold(lock_);
      calls_.push_back(owner + " " + describe(answer));
      threads_.push_back(std::this_thread::get_id());
      return true;
    };
  }
  std::vector<std::string> calls() const {
    std::lock_guard<std::mutex> hold(lock_);
    return calls_;
  }
  std::vector<std::thread::id> threads() const {
    std::lock_guard<std::mutex> hold(lock_);
    return threads_;
  }
  std::size_t size() const { return calls().size(); }
  // Pumps the UI thread until `count` callbacks have run.
  bool WaitFor(std::size_t count) const {
    return testsupport::PumpUntil([&] { return size() >= count; });
  }

 private:
  mutable std::mutex lock_;
  std::vector<std::string> calls_;
  std::vector<std::thread::id> threads_;
};

// Keeps the REQUEST thread busy while it lives, so that the requests of the look-ups made
// meanwhile leave only when it goes: no reply can come between two of them, however the
// machine schedules the test's thread.
class RequestsHeld {
 public:
  RequestsHeld() {
    auto task = boost::make_shared<Gate>(released_.get_future().share(), running_);
    ContextAPIDelegate::s_ptr->InvokeTaskOnRequestThread(task);
    EXPECT_TRUE(testsupport::PumpUntil([this] { return running_->load(); })) << "the REQUEST thread runs no task";
  }
  RequestsHeld(const RequestsHeld&) = delete;
  RequestsHeld& operator=(const RequestsHeld&) = delete;
  ~RequestsHeld() { released_.set_value(); }

 private:
  class Gate : public CTask {
   public:
    Gate(std::shared_future<void> released, std::shared_ptr<std::atomic<bool>> running)
        : released_(std::move(released)), running_(std::move(running)) {}
    void Run() override {
      *running_ = true;
      released_.wait();
    }

   private:
    std::shared_future<void> released_;
    std::shared_ptr<std::atomic<bool>> running_;
  };

  std::promise<void> released_;
  std::shared_ptr<std::atomic<bool>> running_ = std::make_shared<std::atomic<bool>>(false);
};

// Runs on the API thread behind the deliveries queued before it: once it has run, each of
// them has ended, the closure it ran on the UI thread included.
class ApiThreadMark : public CTask {
 public:
  void Run() override { *ran_ = true; }
  // Queues a mark and pumps the UI thread, where a delivery's closure runs, until it ran.
  static bool WaitForDeliveries() {
    auto mark = boost::make_shared<ApiThreadMark>();
    const std::shared_ptr<std::atomic<bool>> ran = mark->ran_;
    ContextAPIDelegate::s_ptr->InvokeTaskOnAPIThread(mark);
    return testsupport::PumpUntil([&] { return ran->load(); });
  }

 private:
  std::shared_ptr<std::atomic<bool>> ran_ = std::make_shared<std::atomic<bool>>(false);
};

class SignedOnModuleTest : public ::testing::Test {
 protected:
  SignedOnModuleTest() { broker_.RegisterDevice(testsupport::kTrader); }

  // Starts the broker and signs `login` on to `account` through the module.
  void SignOn(const char* login = testsupport::kTrader, const char* password = testsupport::kTraderPassword,
              const char* account = "A1") {
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOn(broker_, login, password, account));
  }

  // How many requests the broker received whose text holds every one of `parts`. Each log
  // entry begins a line with "[" and may span several lines.
  int Received(std::initializer_list<std::string> parts) const {
    const std::string text = "\n" + log_.Text();
    int count = 0;
    for (std::size_t start = text.find("\n["); start != std::string::npos;) {
      const std::size_t end = text.find("\n[", start + 1);
      const std::string entry = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      bool all = entry.find(" <- ") != std::string::npos;
      for (const std::string& part : parts) all = all && entry.find(part) != std::string::npos;
      count += all ? 1 : 0;
      start = end;
    }
    return count;
  }

  int ApiErrors() { return module_->main_window().CountOf(kWmApiError); }
  // Pumps until the main frame has heard of `count` API errors; the last one's number.
  int WaitForApiErrors(int count) {
    if (!testsupport::PumpUntil([&] { return ApiErrors() >= count; })) return 0;
    for (auto it = module_->main_window().messages().rbegin(); it != module_->main_window().messages().rend(); ++it) {
      if (it->message == kWmApiError) return static_cast<int>(it->wparam);
    }
    return 0;
  }

  std::thread::id ui_thread_ = std::this_thread::get_id();
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  PendingPartsRecorder parts_;
  testsupport::LogCaptureForTesting log_;
  CallbackLog callbacks_;
  // Caches of the test's own, so that nothing of another test is cached; they outlive the
  // module, whose threads may still be delivering to them when it shuts down.
  AccountCache accounts_;
  SymbolCache symbols_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
};

#endif  // TORVI_COMMON_API_TESTS_SIGNED_ON_MODULE_TEST_H_
