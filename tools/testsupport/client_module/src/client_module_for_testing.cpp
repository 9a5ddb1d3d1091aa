#include "testsupport/client_module_for_testing.h"

#include <algorithm>
#include <vector>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "win32/code_page.h"

namespace testsupport {

namespace {

constexpr int kStateLoggedOn = 7;

}  // namespace

ClientModuleForTesting::ClientModuleForTesting(bool cache_main_window) : main_window_(cache_main_window) {
  delegate()->InitThreads();
}

ClientModuleForTesting::~ClientModuleForTesting() {
  delegate()->ShutdownThreadsAndClearUp();
  UITorviApiDelegate::DestroyInstanceForTesting();
}

void ClientModuleForTesting::SetSignOn(const BrokerForTesting& broker, const std::string& login,
                                       const std::string& password) {
  CCommData* data = CCommData::GetInstance();
  data->ChangeLogindata(win32::Utf8ToUtf16(login), win32::Utf8ToUtf16(password));
  data->GetLogInitData().sso_flag = false;
  data->SetTradeSrvinfo(u"127.0.0.1", static_cast<unsigned>(std::stoul(broker.trade_port())));
  data->SetDfSrvInfo(u"127.0.0.1", static_cast<unsigned>(std::stoul(broker.data_feed_port())));
  // The report session talks to the market-data server, as the sign-on sets it.
  data->SetMdSrvInfo(u"127.0.0.1", static_cast<unsigned>(std::stoul(broker.market_data_port())));
  data->SetRpSrvInfo(u"127.0.0.1", static_cast<unsigned>(std::stoul(broker.market_data_port())));
  CConfigData::GetInstance()->SetProxyUseStatus(0);
}

::testing::AssertionResult ClientModuleForTesting::LogOnTo(int state, const std::string& account) {
  login_event_.set_account(account);
  const std::size_t before = login_event_.states().size();
  delegate()->Logon();
  const auto reached = [&] {
    const std::vector<int> states = login_event_.states();
    return std::find(states.begin() + static_cast<std::ptrdiff_t>(before), states.end(), state) != states.end();
  };
  if (PumpUntil(reached)) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "no sign-on state " << state << "; states:";
  for (int seen : login_event_.states()) failure << " " << seen;
  return failure;
}

::testing::AssertionResult ClientModuleForTesting::SignOn(const BrokerForTesting& broker, const std::string& login,
                                                          const std::string& password, const std::string& account) {
  SetSignOn(broker, login, password);
  CCommData::GetInstance()->SetCurAccountID("");
  ::testing::AssertionResult logged_on = LogOnTo(kStateLoggedOn, account);
  if (!logged_on) return logged_on;
  // The completion reaches the REQUEST thread after state 7.
  if (!PumpUntil([&] { return CCommData::GetInstance()->GetCurAccountID() == account; }))
    return ::testing::AssertionFailure() << "the logon did not complete with account " << account;
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
