// The price alert core with its window hooks recorded: requests kept instead of sent, the
// lists' showings counted and the pop-ups listed; with the alert sound recorded.

#ifndef TORVI_PRICE_ALARM_TESTS_ALERT_CORE_FOR_TESTING_H_
#define TORVI_PRICE_ALARM_TESTS_ALERT_CORE_FOR_TESTING_H_

#include <functional>
#include <string>
#include <vector>

#include "price_alarm/price_alert_core.h"
#include "testsupport/alert_sound_for_testing.h"
#include "torviapi/api_trait.h"

namespace price_alarm_testing {

// Answers a request handle with `reply` (owned by the handle from here on), or with the
// error number, and runs the closure the callback leaves, as the UI thread would; whether
// a closure was left. An error's CAPIException passes to the caller, the closure unrun.
bool AnswerRequest(const CPriceAlertCore::Handle& handle, _ReferenceNoType* reply);
bool FailRequest(const CPriceAlertCore::Handle& handle, int error);
// The requests of a kind among `sent`: "list", "create", "amend" or "delete".
size_t CountSent(const std::vector<CPriceAlertCore::Handle>& sent, const char* kind);

class AlertCoreForTesting : public CPriceAlertCore {
 public:
  AlertCoreForTesting() : CPriceAlertCore(nullptr) {}

  // Answers the request sent `index`-th with `reply` (owned by the handle from here on), or
  // with the error number; runs the closure the callback leaves, as the UI thread would.
  // Whether a closure was left.
  bool Answer(size_t index, _ReferenceNoType* reply);
  bool Fail(size_t index, int error);

  std::vector<Handle> sent;
  std::vector<std::string> popups;
  // Each question as "heading/message suffix", answered by `answer`; each refusal's message.
  std::vector<std::string> asked;
  int answer = 1;
  std::vector<int> refused;
  int cleared = 0;
  int up_shown = 0;
  int down_shown = 0;

 protected:
  void SendRequest(const Handle& handle) override { sent.push_back(handle); }
  void ClearLists() override { ++cleared; }
  void ShowUpRows() override { ++up_shown; }
  void ShowDownRows() override { ++down_shown; }
  void CreateMessageBox(const CToolAlertData& record) override { popups.push_back(record.Symbol); }
  int AskUser(int heading, int message, const CString& suffix, bool confirm) override;
  void RefuseEntry(int message) override { refused.push_back(message); }
};

using testsupport::AlertSoundForTesting;

}  // namespace price_alarm_testing

#endif  // TORVI_PRICE_ALARM_TESTS_ALERT_CORE_FOR_TESTING_H_
