/*
 * Stands in as the receiver of the login events: it records each call with its name, number and
 * text, and answers the account list with the account the test has set. Events and the test's
 * reads may come from different threads, so the lock guards both the records and the account.
 * Readers get copies.
 */
#include "testsupport/login_event_recorder_for_testing.h"

#include <algorithm>

#include "base/bind.h"
#include "common_api/ui_torvi_api_delegate.h"

namespace testsupport {

namespace {

void ChooseAccount(const std::string& answer, const std::string& account) {
  UITorviApiDelegate::GetInstance()->HandleAccountSelection(answer, account);
}

}  // namespace

LoginEventRecorderForTesting::LoginEventRecorderForTesting() = default;

LoginEventRecorderForTesting::~LoginEventRecorderForTesting() {
  // The earlier receiver comes back only if this one is still installed, so a receiver installed
  // later is not displaced.
  if (ILoginEvent::m_pEvent == this) ILoginEvent::m_pEvent = previous;
}

void LoginEventRecorderForTesting::set_account(const std::string& account) {
  std::lock_guard<std::mutex> hold(lock_);
  account_ = account;
}

void LoginEventRecorderForTesting::Record(const std::string& name, int value, const std::string& text) {
  std::lock_guard<std::mutex> hold(lock_);
  calls_.push_back({name, value, text});
}

std::vector<LoginEventRecorderForTesting::Call> LoginEventRecorderForTesting::calls() const {
  std::lock_guard<std::mutex> hold(lock_);
  return calls_;
}

std::vector<int> LoginEventRecorderForTesting::states() const {
  std::vector<int> states;
  // Works on a copy from calls(), which takes the lock itself; holding the non-recursive lock here
  // as well would deadlock.
  for (const Call& call : calls()) {
    if (call.name == "state") states.push_back(call.value);
  }
  return states;
}

bool LoginEventRecorderForTesting::HasState(int state) const {
  const std::vector<int> seen = states();
  return std::find(seen.begin(), seen.end(), state) != seen.end();
}

void LoginEventRecorderForTesting::NotifyLoginStatus(int state) { Record("state", state); }

int LoginEventRecorderForTesting::NotifyChangePwdResult(int result) {
  Record("change password", result);
  return 1;
}

void LoginEventRecorderForTesting::KeepLogonText(const std::string& text) { Record("keep text", 0, text); }

void LoginEventRecorderForTesting::SetLogonFailTimes(int times) { Record("fail times", times); }

int LoginEventRecorderForTesting::NotifySMSStep(const std::string& answer, const std::string&) {
  Record("sms step", 0, answer);
  return 1;
}

int LoginEventRecorderForTesting::NotifyLogonXmlStep(const std::string& answer, const std::string&) {
  Record("xml step", 0, answer);
  // Other steps are only recorded; the account list alone needs a choice.
  if (answer.find("API=\"E_ACCOUNT_LIST\"") == std::string::npos) return 1;
  std::string account;
  {
    std::lock_guard<std::mutex> hold(lock_);
    account = account_;
  }
  // Posted, so this callback returns before the choice is handled. Bind keeps its own copies of
  // both strings, but the main thread must pump its messages for the choice to be made.
  ContextAPIDelegate::s_ptr->PostTaskToMainThread(FROM_HERE, base::Bind(&ChooseAccount, answer, account));
  return 1;
}

}  // namespace testsupport
