// The control commands of the order switches: holding the order lists or the answers to
// named requests, a failing filled list, the next order rejected or filled in parts, the next amendment failing, and a push
// the terminal ignores.
#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "control_command_kit.h"
#include "testbroker/broker_context.h"

namespace testbroker {

namespace {

// The only argument as a positive number; false for anything else.
bool ReadPositive(ControlRequest& request, int* value) {
  const std::string word = TakeWord(&request.arguments);
  if (word.empty() || !Trimmed(request.arguments).empty()) return false;
  const auto result = std::from_chars(word.data(), word.data() + word.size(), *value);
  return result.ec == std::errc() && result.ptr == word.data() + word.size() && *value > 0;
}

}  // namespace

std::string HoldOrderLists(ControlRequest& request) {
  bool on = false;
  if (!ReadSwitch(request, &on)) return Error(request, "expected on or off");
  request.context.faults().hold_order_lists = on;
  if (on) return request.name + ": the order list answers are held";
  request.context.held_order_lists().Release();
  return request.name + ": the held order list answers sent";
}

std::string HoldAnswers(ControlRequest& request) {
  std::set<std::string> steps;
  for (std::string step = TakeWord(&request.arguments); !step.empty(); step = TakeWord(&request.arguments)) {
    steps.insert(step);
  }
  if (steps.empty() || (steps.size() > 1 && steps.count("off") != 0)) {
    return Error(request, "expected the step names or off");
  }
  FaultSwitches& faults = request.context.faults();
  if (steps.count("off") != 0) {
    faults.held_answer_steps.clear();
    request.context.held_answers().Release();
    return request.name + ": the held answers sent";
  }
  faults.held_answer_steps = std::move(steps);
  std::string names;
  for (const std::string& step : faults.held_answer_steps) names += " " + step;
  return request.name + ": the answers are held of" + names;
}

std::string FillListError(ControlRequest& request) {
  if (Trimmed(request.arguments) == "off") {
    request.context.faults().fill_list_error = 0;
    return request.name + ": CLIENT_ORDERS_LISTFILL is answered";
  }
  int error = 0;
  if (!ReadPositive(request, &error)) return Error(request, "expected an error number or off");
  request.context.faults().fill_list_error = error;
  return request.name + ": CLIENT_ORDERS_LISTFILL is answered with error " + std::to_string(error);
}

std::string EmptySuperPages(ControlRequest& request) {
  bool on = false;
  if (!ReadSwitch(request, &on)) return Error(request, "expected on or off");
  request.context.faults().empty_super_pages = on;
  return request.name + (on ? ": the master order list pages come without rows" : ": the master order list pages hold their rows");
}

std::string RejectNextOrder(ControlRequest& request) {
  const std::string reason = Trimmed(request.arguments);
  if (reason.empty()) return Error(request, "expected the reason");
  request.context.faults().next_order_rejection = reason;
  return request.name + ": the next new order is rejected: " + reason;
}

std::string FailNextAmendment(ControlRequest& request) {
  int error = 0;
  if (!ReadPositive(request, &error)) return Error(request, "expected an error number");
  request.context.faults().next_amendment_error = error;
  return request.name + ": the next amendment fails with error " + std::to_string(error);
}

std::string FailNextAnswer(ControlRequest& request) {
  const std::string step = TakeWord(&request.arguments);
  int error = 0;
  if (step.empty() || !ReadPositive(request, &error)) return Error(request, "expected a step name and an error number");
  request.context.faults().next_answer_errors[step] = error;
  return request.name + ": the next " + step + " is answered with error " + std::to_string(error);
}

std::string FillNextOrderInParts(ControlRequest& request) {
  int part = 0;
  if (!ReadPositive(request, &part)) return Error(request, "expected a quantity");
  request.context.faults().next_fill_part = part;
  return request.name + ": the next new order fills " + std::to_string(part) + " at a time";
}

std::string PushIgnoredOrder(ControlRequest& request) {
  const std::string order_no = Trimmed(request.arguments);
  const Order* order = request.context.model().FindOrder(order_no);
  if (!order) return Error(request, "no order " + order_no);
  OrderEvent event;
  event.kind = OrderEvent::kIgnorable;
  event.order = *order;
  request.context.PublishOrderEvents({event});
  return request.name + ": " + order_no + " pushed with FillType 10";
}

}  // namespace testbroker
