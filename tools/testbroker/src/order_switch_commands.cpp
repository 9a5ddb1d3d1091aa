// The control commands of the order switches: holding the order lists or the answers to
// named requests, a failing filled list, the next order rejected or filled in parts, the next amendment failing, a push
// the terminal ignores, and orders booked together with one entry time.
#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <vector>

#include "control_command_kit.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"

namespace testbroker {

namespace {

// The only argument as a positive number; false for anything else.
bool ReadPositive(ControlRequest& request, int* value) {
  // Taking the word off the arguments first lets the next line see what is left, so "5 6" is
  // refused for its second word.
  const std::string word = TakeWord(&request.arguments);
  if (word.empty() || !Trimmed(request.arguments).empty()) return false;
  // The parse must reach the end of the word: "12x" stops at the x and is refused, as is a number
  // too large for an int. "0" and "-3" do parse and fail on the sign test, yet are left in *value,
  // so callers use it only after true.
  const auto result = std::from_chars(word.data(), word.data() + word.size(), *value);
  return result.ec == std::errc() && result.ptr == word.data() + word.size() && *value > 0;
}

}  // namespace

// Switching on only sets the flag. Switching off clears the flag before it releases what was held,
// so the hold is already over when those answers go out.
std::string HoldOrderLists(ControlRequest& request) {
  bool on = false;
  if (!ReadSwitch(request, &on)) return Error(request, "expected on or off");
  request.context.faults().hold_order_lists = on;
  if (on) return request.name + ": the order list answers are held";
  request.context.held_order_lists().Release();
  return request.name + ": the held order list answers sent";
}

// Takes words until the arguments run out. The set drops repeated names and sorts them, so "B A B"
// is held and echoed as "A B".
std::string HoldAnswers(ControlRequest& request) {
  std::set<std::string> steps;
  for (std::string step = TakeWord(&request.arguments); !step.empty(); step = TakeWord(&request.arguments)) {
    steps.insert(step);
  }
  // "off" has to stand alone: mixed with step names it would leave open whether to hold or to
  // release, so it is refused before any switch changes.
  if (steps.empty() || (steps.size() > 1 && steps.count("off") != 0)) {
    return Error(request, "expected the step names or off");
  }
  FaultSwitches& faults = request.context.faults();
  if (steps.count("off") != 0) {
    faults.held_answer_steps.clear();
    request.context.held_answers().Release();
    return request.name + ": the held answers sent";
  }
  // The new set replaces the earlier one; a step named before but not now is no longer in it.
  faults.held_answer_steps = std::move(steps);
  std::string names;
  for (const std::string& step : faults.held_answer_steps) names += " " + step;
  return request.name + ": the answers are held of" + names;
}

std::string FillListError(ControlRequest& request) {
  // "off" is looked for before ReadPositive, which would take the word off the arguments and
  // refuse it. Zero is the stored value for no error, and ReadPositive lets no typed number be
  // zero.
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
  return request.name +
         (on ? ": the master order list pages come without rows" : ": the master order list pages hold their rows");
}

// The whole rest of the line is the reason, spaces included. It stays set until NewOrderBooked
// clears it to empty, which is why an empty reason is refused here.
std::string RejectNextOrder(ControlRequest& request) {
  const std::string reason = Trimmed(request.arguments);
  if (reason.empty()) return Error(request, "expected the reason");
  request.context.faults().next_order_rejection = reason;
  return request.name + ": the next new order is rejected: " + reason;
}

// The error waits in the switch until FailAmendmentIfSwitched meets an amendment of a queued or
// amending order sent for that order's own account. Other amendments leave it set.
std::string FailNextAmendment(ControlRequest& request) {
  int error = 0;
  if (!ReadPositive(request, &error)) return Error(request, "expected an error number");
  request.context.faults().next_amendment_error = error;
  return request.name + ": the next amendment fails with error " + std::to_string(error);
}

// Errors are kept by step name, so several steps can wait at once; a second command for the same
// step overwrites its number.
std::string FailNextAnswer(ControlRequest& request) {
  const std::string step = TakeWord(&request.arguments);
  int error = 0;
  if (step.empty() || !ReadPositive(request, &error)) return Error(request, "expected a step name and an error number");
  request.context.faults().next_answer_errors[step] = error;
  return request.name + ": the next " + step + " is answered with error " + std::to_string(error);
}

// The size stays set until NewOrderBooked puts it back to 0, the value for no part size.
std::string FillNextOrderInParts(ControlRequest& request) {
  int part = 0;
  if (!ReadPositive(request, &part)) return Error(request, "expected a quantity");
  request.context.faults().next_fill_part = part;
  return request.name + ": the next new order fills " + std::to_string(part) + " at a time";
}

// Books count equal orders from a line such as "<account> <symbol> buy 10.5 200 3", which asks for
// three orders of 200. The words are taken strictly in that order, and the price is passed on as
// text without a check here.
std::string BookOrders(ControlRequest& request) {
  NewOrder order;
  order.account = TakeWord(&request.arguments);
  order.symbol = TakeWord(&request.arguments);
  const std::string side = TakeWord(&request.arguments);
  // Any word but "buy" or "sell" gives 0, which the check below refuses together with bad numbers.
  order.buy_sell = side == "buy" ? SIDE_BUY : side == "sell" ? SIDE_SELL : 0;
  order.price = TakeWord(&request.arguments);
  const std::string qty = TakeWord(&request.arguments);
  const std::string count_text = TakeWord(&request.arguments);
  int count = 0;
  const auto read = [](const std::string& word, int* value) {
    const auto result = std::from_chars(word.data(), word.data() + word.size(), *value);
    return !word.empty() && result.ec == std::errc() && result.ptr == word.data() + word.size() && *value > 0;
  };
  if (order.buy_sell == 0 || !read(qty, &order.qty) || !read(count_text, &count) ||
      !Trimmed(request.arguments).empty()) {
    return Error(request, "expected <account> <symbol> buy|sell <price> <qty> <count>");
  }
  // Entered by the account's own user, as the terminal would, so that no list takes them for
  // another broker's.
  for (const SeedUser& user : request.context.seed().users) {
    // The first user who holds the account and has no broker id is taken; if there is none,
    // request_by keeps its default.
    if (std::find(user.accounts.begin(), user.accounts.end(), order.account) != user.accounts.end() &&
        request.context.seed().BrokerIdOf(user.logon_id).empty()) {
      order.request_by = user.logon_id;
      break;
    }
  }
  // Read once before the loop, so that all the orders carry the same entry time however long the
  // booking takes.
  order.input_time = TimeStampText();
  std::vector<OrderEvent> events;
  std::string numbers;
  for (int i = 0; i < count; ++i) {
    std::string order_no;
    // Each call adds to the one events list, which is published only after the loop or at the
    // first refusal.
    const int error = request.context.model().CreateOrder(order, &order_no, &events);
    if (error != ORDER_OK) {
      // Orders booked before the refusal stay booked, so their events still have to go out. If the
      // third of five is refused, the reply is an error that names the two numbers already given.
      request.context.PublishOrderEvents(events);
      return Error(request, "refused with " + std::to_string(error) + (numbers.empty() ? "" : " after" + numbers));
    }
    numbers += " " + order_no;
  }
  request.context.PublishOrderEvents(events);
  return request.name + ":" + numbers + " booked at " + order.input_time;
}

// Sends an event with the order as it stands; the order itself is only read here. The whole
// trimmed argument is taken as the order number.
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
