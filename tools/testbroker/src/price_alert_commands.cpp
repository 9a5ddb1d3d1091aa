// The one-shot answers of the price alerts and of any trade step, as control commands.
#include <charconv>
#include <string>

#include "testbroker/broker_context.h"
#include "control_command_kit.h"

namespace testbroker {

std::string PriceAlertResultZero(ControlRequest& request) {
  if (!Trimmed(request.arguments).empty()) return Error(request, "expected no arguments");
  request.context.faults().next_price_alert_result_zero = true;
  return request.name + ": the next price alert create or amend answers Result 0";
}

std::string FailNextStep(ControlRequest& request) {
  const std::string step = TakeWord(&request.arguments);
  const std::string number = TakeWord(&request.arguments);
  int error = 0;
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), error);
  if (step.empty() || number.empty() || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size() ||
      error <= 0 || !Trimmed(request.arguments).empty()) {
    return Error(request, "expected a step name and an error number");
  }
  request.context.faults().next_step_errors[step] = error;
  return request.name + ": the next " + step + " is answered with error " + number;
}

}  // namespace testbroker
