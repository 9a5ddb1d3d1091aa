/*
 * Plays the API's part for the alert core: a recorded request is given a reply or an error, its
 * callback is run, and the closure it leaves is run at once on the same thread. Requests are told
 * apart by the type of their handle.
 */
#include "alert_core_for_testing.h"

#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"

namespace price_alarm_testing {

namespace {

bool RunCallback(const CPriceAlertCore::Handle& handle) {
  boost::function<void()> closure;
  handle->m_fnCallback(handle, &closure);
  if (!closure) return false;
  closure();
  return true;
}

}  // namespace

bool AnswerRequest(const CPriceAlertCore::Handle& handle, _ReferenceNoType* reply) {
  handle->SetAPIStructPtr(reply);
  return RunCallback(handle);
}

bool FailRequest(const CPriceAlertCore::Handle& handle, int error) {
  auto* record = new error_rsp;
  record->ErrNo = error;
  handle->SetRspErrorPtr(record);
  return RunCallback(handle);
}

// An unknown kind matches nothing and gives 0.
size_t CountSent(const std::vector<CPriceAlertCore::Handle>& sent, const char* kind) {
  const std::string wanted(kind);
  size_t count = 0;
  for (const auto& handle : sent) {
    CAPITrait* request = handle.get();
    if ((wanted == "list" && dynamic_cast<CAPI_account_pricealert_list_field*>(request)) ||
        (wanted == "create" && dynamic_cast<CAPI_account_pricealert_create_field*>(request)) ||
        (wanted == "amend" && dynamic_cast<CAPI_account_pricealert_ament_field*>(request)) ||
        (wanted == "delete" && dynamic_cast<CAPI_account_pricealert_delete_field*>(request))) {
      ++count;
    }
  }
  return count;
}

// An index past the requests sent makes at() throw std::out_of_range.
bool AlertCoreForTesting::Answer(size_t index, _ReferenceNoType* reply) { return AnswerRequest(sent.at(index), reply); }

int AlertCoreForTesting::AskUser(int heading, int message, const CString& suffix, bool confirm) {
  // The up list's delete question for alert 4 is kept as "25042/25043 4? confirm"; with no suffix
  // the space before it is left out.
  std::string text = std::to_string(heading) + "/" + std::to_string(message) + (suffix.IsEmpty() ? "" : " ");
  for (int i = 0; i < suffix.GetLength(); ++i) text += static_cast<char>(suffix[i]);
  asked.push_back(text + (confirm ? " confirm" : " ok"));
  return answer;
}

bool AlertCoreForTesting::Fail(size_t index, int error) { return FailRequest(sent.at(index), error); }

}  // namespace price_alarm_testing
