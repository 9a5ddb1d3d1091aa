#include "testsupport/client_module_for_testing.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "common_api/server_connect_status.h"
#include "config_store/config_data.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/ctask.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace testsupport {

namespace {

constexpr int kStateLoggedOn = 7;
constexpr int kStateLoaded = 8;

constexpr ServerConnectStatus::ServerType kSessionsAfterTheLogon[] = {ServerConnectStatus::SERVER_DATA_FEED,
                                                                      ServerConnectStatus::SERVER_MARKET_DATA};

// The first entry of the given type decides; a type that is not in the list counts as not
// connected.
bool Connected(const ServerConnectStatus& status, ServerConnectStatus::ServerType type) {
  for (const ServerConnectStatus::ServerStatusEntry& entry : status.GetServerStatusList()) {
    if (entry.type == type) return entry.status == ServerConnectStatus::STATUS_CONNECTED;
  }
  return false;
}

// A task of the test's on the REQUEST thread, queued behind everything the thread holds at
// the time.
class RequestThreadTask : public CTask {
 public:
  struct Result {
    std::mutex lock;
    bool ran = false;
  };

  RequestThreadTask(std::function<void()> task, std::shared_ptr<Result> result)
      : task_(std::move(task)), result_(std::move(result)) {}

  void Run() override {
    // The task runs outside the lock, so a waiter polling the flag is not held up by it. The flag
    // is set afterwards, so a waiter that sees it also sees everything the task wrote.
    task_();
    std::lock_guard<std::mutex> hold(result_->lock);
    result_->ran = true;
  }

 private:
  std::function<void()> task_;
  // Shared, so that a wait that gives up does not leave the task writing to nothing.
  std::shared_ptr<Result> result_;
};

}  // namespace

ClientModuleForTesting::ClientModuleForTesting(bool cache_main_window) : main_window_(cache_main_window) {
  delegate()->InitThreads();
}

// The threads are shut down before the delegate instance is destroyed. The main window and the
// login event recorder are members, so they outlive this body and can still take calls while the
// threads end.
ClientModuleForTesting::~ClientModuleForTesting() {
  delegate()->ShutdownThreadsAndClearUp();
  UITorviApiDelegate::DestroyInstanceForTesting();
  // The account this module's sign-on logged on to is not a later test's.
  common_api::SetLogonAccountID(std::string());
}

// The broker must be running, because its port accessors read the live server. The settings only
// take effect with the next logon, which LogOnTo starts.
void ClientModuleForTesting::SetSignOn(const BrokerForTesting& broker, const std::string& login,
                                       const std::string& password) {
  CCommData* data = CCommData::GetInstance();
  data->ChangeLogindata(win32::Utf8ToUtf16(login), win32::Utf8ToUtf16(password));
  // Read after ChangeLogindata, so that writing the structure back changes the single sign-on flag
  // and keeps the new login and password.
  CCommData::LoginData sign_on = data->GetLogInitData();
  sign_on.sso_flag = false;
  data->SetLogInitData(sign_on);
  data->SetTradeSrvinfo(u"127.0.0.1", static_cast<unsigned>(std::stoul(broker.trade_port())));
  data->SetDfSrvInfo(u"127.0.0.1", static_cast<unsigned>(std::stoul(broker.data_feed_port())));
  // The report session talks to the market-data server, as the sign-on sets it.
  data->SetMdSrvInfo(u"127.0.0.1", static_cast<unsigned>(std::stoul(broker.market_data_port())));
  data->SetRpSrvInfo(u"127.0.0.1", static_cast<unsigned>(std::stoul(broker.market_data_port())));
  CConfigData::GetInstance()->SetProxyUseStatus(0);
}

::testing::AssertionResult ClientModuleForTesting::LogOnTo(int state, const std::string& account) {
  // Set before the logon starts, because the recorder reads it when the account list arrives.
  login_event_.set_account(account);
  // The recorder keeps the states of earlier logons too, so only those after this index count.
  // With 7 and 8 already recorded, the index is 2, and a second logon has to add a 7 of its own at
  // index 2 or later.
  const std::size_t before = login_event_.states().size();
  delegate()->Logon();
  const auto reached = [&] {
    const std::vector<int> states = login_event_.states();
    return std::find(states.begin() + static_cast<std::ptrdiff_t>(before), states.end(), state) != states.end();
  };
  // The wait has to pump: the recorder posts the choice of account to the main thread, and a
  // blocked thread would never run it.
  if (PumpUntil(reached)) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "no sign-on state " << state << "; states:";
  for (int seen : login_event_.states()) failure << " " << seen;
  return failure;
}

::testing::AssertionResult ClientModuleForTesting::SignOn(const BrokerForTesting& broker, const std::string& login,
                                                          const std::string& password, const std::string& account) {
  SetSignOn(broker, login, password);
  // Emptied so that an account left from an earlier logon cannot satisfy the comparison at the
  // end.
  CCommData::GetInstance()->SetCurAccountID("");
  ServerConnectStatus& status = *delegate()->GetServerConnectStatus();
  ::testing::AssertionResult logged_on = LogOnTo(kStateLoggedOn, account);
  if (!logged_on) return logged_on;
  // The data-feed and K-line sessions connect after the trade logon, and every data-feed
  // connection, the first included, queues the sending of every registration held again
  // before it shows as connected. Whatever a test registers before then would reach the
  // broker twice.
  const auto all_connected = [&] {
    return std::all_of(std::begin(kSessionsAfterTheLogon), std::end(kSessionsAfterTheLogon),
                       [&](ServerConnectStatus::ServerType type) { return Connected(status, type); });
  };
  if (!PumpUntil(all_connected))
    return ::testing::AssertionFailure() << "the data-feed and K-line sessions did not connect after the logon";
  // Behind the data feed's re-registration and the rest of the logon's completion, which
  // started the K-line session; the report session reports no connection of its own.
  const std::string current = CurrentAccount();
  // CurrentAccount answers "?" when its task did not run in time, so that timeout ends up here as
  // well, with "?" as the account in the message.
  if (current != account)
    return ::testing::AssertionFailure() << "the logon completed with account \"" << current << "\", not " << account;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ClientModuleForTesting::RunOnRequestThread(std::function<void()> task) {
  auto result = std::make_shared<RequestThreadTask::Result>();
  // A wait that gives up does not cancel the task, which may still run later. Whatever it captures
  // must therefore outlive this call, as the shared string in CurrentAccount does.
  delegate()->InvokeTaskOnRequestThread(boost::make_shared<RequestThreadTask>(std::move(task), result));
  const auto ran = [&] {
    std::lock_guard<std::mutex> hold(result->lock);
    return result->ran;
  };
  if (PumpUntil(ran)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the REQUEST thread ran no task";
}

::testing::AssertionResult ClientModuleForTesting::SettleAnswers(void* visitor) {
  ::testing::AssertionResult sent = RunOnRequestThread([] {});
  if (!sent) return sent;
  // The empty task has run by now, so the counts are read only after the work that was queued
  // ahead of it.
  CAPITraitManage* registry = CAPITraitManage::GetInstance();
  // Both counts must be zero in the same check: a request that has its answer may still have that
  // answer waiting for delivery.
  const bool answered = PumpUntil([&] {
    return registry->GetPendingCountForTesting(visitor) == 0 && registry->GetDeliveryCountForTesting(visitor) == 0;
  });
  // Serves the messages still queued on this thread, also after a timeout, so the counts in the
  // failure text are read after that last pumping.
  win32::PumpUntilIdleForTesting();
  if (answered) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << registry->GetPendingCountForTesting(visitor) << " request(s) unanswered, "
                                       << registry->GetDeliveryCountForTesting(visitor) << " answer(s) undelivered";
}

std::string ClientModuleForTesting::CurrentAccount() {
  // Shared, so that a task that runs after a wait gave up writes to something.
  auto account = std::make_shared<std::string>("?");
  if (!RunOnRequestThread([account] { *account = CCommData::GetInstance()->GetCurAccountID(); })) return "?";
  return *account;
}

::testing::AssertionResult ClientModuleForTesting::SignOnAndLoad(const BrokerForTesting& broker,
                                                                 const std::string& login, const std::string& password,
                                                                 const std::string& account) {
  // Taken before SignOn, not after it: the loaded state can arrive while SignOn is still waiting
  // for the sessions or the account, and a later index would skip it.
  const std::size_t before = login_event_.states().size();
  ::testing::AssertionResult signed_on = SignOn(broker, login, password, account);
  if (!signed_on) return signed_on;
  const auto loaded = [&] {
    const std::vector<int> states = login_event_.states();
    return std::find(states.begin() + static_cast<std::ptrdiff_t>(before), states.end(), kStateLoaded) != states.end();
  };
  if (PumpUntil(loaded)) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "the post-logon loading never completed; states:";
  for (int seen : login_event_.states()) failure << " " << seen;
  return failure;
}

::testing::AssertionResult StartStillMarketAndSignOnExecutive(BrokerForTesting& broker,
                                                              std::unique_ptr<ClientModuleForTesting>* module) {
  broker.RegisterDevice(kAeUser);
  testbroker::BrokerOptions options;
  options.price_rate = 0;
  broker.Start(options);
  *module = std::make_unique<ClientModuleForTesting>(/*cache_main_window=*/true);
  // The module is already in the caller's pointer, so it stays alive for inspection even when this
  // fails.
  return (*module)->SignOnAndLoad(broker, kAeUser, kAePassword, "AB01");
}

}  // namespace testsupport
