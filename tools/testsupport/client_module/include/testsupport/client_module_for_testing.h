// The client module as the terminal runs it, for tests on the test's (UI) thread: a UI
// message loop, the module's main window (MainWindowForTesting), a sign-on events recorder
// (LoginEventRecorderForTesting), and the API delegate with its seven process threads.
// SignOn signs on to a test broker through the module's own trade session.
//
// One at a time per process; made and destroyed on the test's thread. Destroying it shuts
// the delegate down and ends the singleton, so the next one starts afresh.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_CLIENT_MODULE_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_CLIENT_MODULE_FOR_TESTING_H_

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/message_loop.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "testsupport/login_event_recorder_for_testing.h"
#include "testsupport/main_window_for_testing.h"

namespace testsupport {

class BrokerForTesting;

class ClientModuleForTesting {
 public:
  // With `cache_main_window` the window is also the data cache's main window, so API
  // errors become 19033 rather than message boxes.
  explicit ClientModuleForTesting(bool cache_main_window = false);
  ClientModuleForTesting(const ClientModuleForTesting&) = delete;
  ClientModuleForTesting& operator=(const ClientModuleForTesting&) = delete;
  ~ClientModuleForTesting();

  UITorviApiDelegate* delegate() { return UITorviApiDelegate::GetInstance(); }
  MainWindowForTesting& main_window() { return main_window_; }
  LoginEventRecorderForTesting& login_event() { return login_event_; }

  // The data cache's sign-on: `login` (UTF-8, as the broker's seed spells it) and
  // `password` on the broker's trade port, its data-feed and market-data ports for the
  // other sessions, no device registration, no proxy.
  static void SetSignOn(const BrokerForTesting& broker, const std::string& login, const std::string& password);
  // Starts a logon that chooses `account` and waits, pumping, until it reports sign-on state
  // `state`.
  ::testing::AssertionResult LogOnTo(int state, const std::string& account = "A1");
  // SetSignOn, then the whole sign-on: state 7, the data-feed and K-line sessions connected,
  // the data feed's re-registration of that connection sent and the current account set to
  // `account`, the account picked at the sign-on (also for an AE, whose logon answers the
  // AE's own ID). Whatever the test registers afterwards reaches the broker once.
  ::testing::AssertionResult SignOn(const BrokerForTesting& broker, const std::string& login,
                                    const std::string& password, const std::string& account);
  // SignOn, then the post-logon loading to its end (sign-on state 8): the symbol database
  // imported and the reference lists the loading waits for cached. The loader goes on after
  // SignOn on the module's threads, and until then it still rewrites the symbol database
  // and registers pushes: a test that went on meanwhile would find symbols missing, and one
  // that ended would leave the registrations queued for the next module's threads. Lists
  // the loading does not wait for (the underlyings, the symbol classes) may come later.
  ::testing::AssertionResult SignOnAndLoad(const BrokerForTesting& broker, const std::string& login,
                                           const std::string& password, const std::string& account);
  // Runs `task` on the REQUEST thread behind what the thread holds, and waits for it,
  // pumping.
  ::testing::AssertionResult RunOnRequestThread(std::function<void()> task);
  // Pumps until the requests queued so far have left, behind them on the REQUEST thread;
  // then until none of `visitor`'s requests waits for its answer and none of its answers
  // for its delivery, the closures run on this thread; then until this thread is idle: what
  // the answers did is in the windows. The registry lists a request only once its send has
  // returned, so a test that saw the broker take a request waits here, not on the registry
  // alone, which could still have nothing pending.
  ::testing::AssertionResult SettleAnswers(void* visitor);
  // The current account as the REQUEST thread sees it, which is where a logon's completion
  // sets it; "?" when the thread ran nothing.
  std::string CurrentAccount();

 private:
  base::MessageLoopForUI loop_;
  MainWindowForTesting main_window_;
  LoginEventRecorderForTesting login_event_;
};

// Starts `broker` with a market that moves only when a test steps it, ae01's device
// registered, and makes `*module` a client module (its main window the data cache's) signed
// on as ae01 to AB01 with what the sign-on loads loaded; SignOnAndLoad's result.
::testing::AssertionResult StartStillMarketAndSignOnExecutive(BrokerForTesting& broker,
                                                              std::unique_ptr<ClientModuleForTesting>* module);

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_CLIENT_MODULE_FOR_TESTING_H_
