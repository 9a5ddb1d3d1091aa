// The panes' settings kept on the trade port (UI_SETTING): per owner, form and symbol, a
// settings text. ActionType 2 answers the stored text (empty when none), 1 stores the text
// and answers Result 1 (Result 0, storing nothing, for the one after ui-setting-result-zero).
// Kept in memory for the broker's life.
#include <string>

#include "control_command_kit.h"
#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

void UiSetting(TradeRequest& request) {
  const IncomingMessage& message = request.message;
  const std::string key = message.Get("OwnerID") + "\n" + message.Get("FormID") + "\n" + message.Get("Symbol");
  auto& stored = request.context.ui_settings();
  AnswerElement answer = Single(request);
  answer.Set("FormID", message.GetInt("FormID"));
  if (message.GetInt("ActionType") == 1) {
    bool& refuse = request.context.faults().next_ui_setting_result_zero;
    const bool refused = refuse;
    refuse = false;
    if (!refused) stored[key] = message.Get("ParameterList");
    answer.Set("Result", refused ? 0 : 1);
  } else {
    const auto found = stored.find(key);
    answer.Set("Result", 1);
    answer.Set("ParameterList", found == stored.end() ? std::string() : found->second);
  }
  Answer(request, answer);
}

}  // namespace

std::string UiSettingResultZero(ControlRequest& request) {
  if (!Trimmed(request.arguments).empty()) return Error(request, "expected no arguments");
  request.context.faults().next_ui_setting_result_zero = true;
  return request.name + ": the next UI_SETTING update answers Result 0";
}

RequestHandler FindUiSettingRequestHandler(const std::string& name) {
  return name == "UI_SETTING" ? &UiSetting : nullptr;
}

}  // namespace testbroker
