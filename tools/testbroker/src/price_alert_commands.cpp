// The price alerts' one-shot answer, as a control command.
#include <string>

#include "control_command_kit.h"
#include "testbroker/broker_context.h"

namespace testbroker {

std::string PriceAlertResultZero(ControlRequest& request) {
  if (!Trimmed(request.arguments).empty()) return Error(request, "expected no arguments");
  request.context.faults().next_price_alert_result_zero = true;
  return request.name + ": the next price alert create or amend answers Result 0";
}

}  // namespace testbroker
