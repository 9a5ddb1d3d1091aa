#include "testbroker/control_commands.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "control_command_kit.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/element_reader.h"

namespace testbroker {

namespace {

constexpr char kBlanks[] = " \t\r";

}  // namespace

std::string TakeWord(std::string_view* rest) {
  const std::size_t start = rest->find_first_not_of(kBlanks);
  if (start == std::string_view::npos) {
    *rest = std::string_view();
    return std::string();
  }
  const std::size_t end = rest->find_first_of(kBlanks, start);
  const std::string word(rest->substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
  *rest = end == std::string_view::npos ? std::string_view() : rest->substr(end);
  return word;
}

std::string Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return std::string();
  return std::string(text.substr(start, text.find_last_not_of(kBlanks) - start + 1));
}

std::string Error(const ControlRequest& request, const std::string& why) {
  return "error: " + request.name + ": " + why;
}

bool ReadSwitch(ControlRequest& request, bool* on) {
  const std::string word = TakeWord(&request.arguments);
  if ((word != "on" && word != "off") || !Trimmed(request.arguments).empty()) return false;
  *on = word == "on";
  return true;
}

bool ReadNumber(ControlRequest& request, int* value) {
  const std::string text = Trimmed(request.arguments);
  try {
    std::size_t used = 0;
    *value = std::stoi(text, &used);
    return used == text.size();
  } catch (const std::exception&) {
    return false;
  }
}

namespace {

// A line is UTF-8; the protocol carries its texts in GBK, as the broker's own replies do.
AnswerElement InProtocolText(const AnswerElement& element) {
  AnswerElement converted(element.tag(), std::string());
  for (const auto& [name, value] : element.attributes()) converted.Set(name, Gbk(value));
  for (const AnswerElement& child : element.children()) converted.AddChild(InProtocolText(child));
  return converted;
}

std::string Push(ControlRequest& request, BrokerPort port, const char* connection_prefix) {
  const std::string to = TakeWord(&request.arguments);
  AnswerElement push;
  if (to.empty() || !ParseElement(Trimmed(request.arguments), &push)) {
    return Error(request, "expected a login or a connection, then the push as one XML element");
  }
  if ((push.tag() != "ANSWER" && push.tag() != "ANSWERS") || push.Get("API").empty()) {
    return Error(request, "a push is an ANSWER or ANSWERS element with its API");
  }
  const bool connection = to.find('#') != std::string::npos;
  if (connection && to.rfind(connection_prefix, 0) != 0) {
    return Error(request, "names no connection of its port: " + to);
  }
  const PushTarget target = connection ? PushTarget::Connection(to) : PushTarget::Login(to);
  const int reached = SendPushOnCommand(request.context, port, target, InProtocolText(push));
  if (reached == 0) return Error(request, "no session of " + to + " to push to");
  return request.name + ": " + push.Get("API") + " sent to " + std::to_string(reached) +
         (reached == 1 ? " session" : " sessions");
}

std::string PushTrade(ControlRequest& request) { return Push(request, BrokerPort::kTrade, "trade#"); }

std::string PushFeed(ControlRequest& request) { return Push(request, BrokerPort::kDataFeed, "data-feed#"); }

std::string RefuseTradeConnections(ControlRequest& request) {
  bool on = false;
  if (!ReadSwitch(request, &on)) return Error(request, "expected on or off");
  request.context.faults().refuse_trade_connections = on;
  return request.name + ": " + (on ? "new trade connections are closed at once" : "trade connections accepted");
}

std::string RefuseFeedConnections(ControlRequest& request) {
  bool on = false;
  if (!ReadSwitch(request, &on)) return Error(request, "expected on or off");
  request.context.faults().refuse_feed_connections = on;
  return request.name + ": " +
         (on ? "new data-feed and market-data connections are closed at once" : "feed connections accepted");
}

std::string HoldAmendments(ControlRequest& request) {
  bool on = false;
  if (!ReadSwitch(request, &on)) return Error(request, "expected on or off");
  request.context.SetHoldAmendments(on);
  return request.name + ": " + (on ? "amendments are left pending" : "pending amendments applied");
}

std::string SymbolsFaultCommand(ControlRequest& request) {
  const std::string value = Trimmed(request.arguments);
  const struct {
    const char* name;
    SymbolsFault fault;
    const char* effect;
  } kChoices[] = {{"none", SymbolsFault::kNone, "the symbol list is sent whole"},
                  {"truncated-file", SymbolsFault::kTruncatedFile, "symbols.dat loses its last record"},
                  {"failed-transfer", SymbolsFault::kFailedTransfer, "the symbol archive breaks off half-way"}};
  for (const auto& choice : kChoices) {
    if (value != choice.name) continue;
    request.context.faults().symbols_fault = choice.fault;
    return request.name + ": " + choice.effect;
  }
  return Error(request, "expected none, truncated-file or failed-transfer");
}

std::string CutSymbolList(ControlRequest& request) {
  const std::string value = Trimmed(request.arguments);
  if (value == "off") {
    request.context.faults().cut_symbol_list_after_bytes = 0;
    return request.name + ": the symbol list is sent whole";
  }
  int bytes = 0;
  if (!ReadNumber(request, &bytes) || bytes <= 0) return Error(request, "expected a number of bytes above 0, or off");
  request.context.faults().cut_symbol_list_after_bytes = static_cast<std::size_t>(bytes);
  return request.name + ": the next symbol list breaks off after " + value + " bytes of its stream";
}

std::string ClockError(ControlRequest& request) {
  bool on = false;
  if (!ReadSwitch(request, &on)) return Error(request, "expected on or off");
  request.context.faults().clock_error = on;
  return request.name + ": " + (on ? "the Clock query is answered with an error" : "the Clock query is answered");
}

std::string SetClock(ControlRequest& request) {
  const std::string value = Trimmed(request.arguments);
  if (value == "real") {
    request.context.faults().clock_text.clear();
    return request.name + ": the Clock query gives the real clock";
  }
  if (!IsClockText(value)) return Error(request, "expected real or a text of 1 to 17 characters");
  request.context.faults().clock_text = value;
  return request.name + ": the Clock query gives " + value;
}

std::string ForcePinAnswer(ControlRequest& request) {
  const std::string word = TakeWord(&request.arguments);
  if ((word != "0" && word != "9") || !Trimmed(request.arguments).empty()) return Error(request, "expected 0 or 9");
  request.context.faults().next_force_pin_result = word == "0" ? 0 : 9;
  return request.name + ": the next SSO_FORCE_CHANGE_PIN is answered " + word;
}

std::string RenameNextVerification(ControlRequest& request) {
  if (!Trimmed(request.arguments).empty()) return Error(request, "takes no arguments");
  request.context.faults().rename_next_verification = true;
  return request.name + ": the next verification answer carries RenameID 1";
}

std::string DropDataFeed(ControlRequest& request) {
  if (!Trimmed(request.arguments).empty()) return Error(request, "takes no arguments");
  request.connections.DropConnections(BrokerPort::kDataFeed);
  return request.name + ": every data-feed connection dropped";
}

std::string DropMarketData(ControlRequest& request) {
  if (!Trimmed(request.arguments).empty()) return Error(request, "takes no arguments");
  request.connections.DropConnections(BrokerPort::kMarketData);
  return request.name + ": every market-data connection dropped";
}

std::string CreditCheck(ControlRequest& request) {
  const std::string account = TakeWord(&request.arguments);
  if (account.empty() || !request.context.seed().FindAccount(account)) {
    return Error(request, "expected a known account");
  }
  std::vector<SeedCreditRule>& rules = request.context.seed().credit_rules;
  const std::string first = TakeWord(&request.arguments);
  if (first == "off" && Trimmed(request.arguments).empty()) {
    rules.erase(
        std::remove_if(rules.begin(), rules.end(), [&](const SeedCreditRule& rule) { return rule.account == account; }),
        rules.end());
    return request.name + ": orders of " + account + " pass the credit check";
  }
  int min_qty = 0;
  const auto parsed = std::from_chars(first.data(), first.data() + first.size(), min_qty);
  const std::string error = TakeWord(&request.arguments);
  const std::string reason = Trimmed(request.arguments);
  if (first.empty() || parsed.ec != std::errc() || parsed.ptr != first.data() + first.size() || min_qty < 1 ||
      (error != "46" && error != "51" && error != "hold") || reason.empty()) {
    return Error(request, "expected off, or a quantity of 1 or more, 46, 51 or hold and a reason");
  }
  SeedCreditRule* rule = request.context.seed().FindCreditRule(account);
  if (!rule) {
    rules.push_back(SeedCreditRule());
    rule = &rules.back();
    rule->account = account;
  }
  rule->min_qty = min_qty;
  rule->hold = error == "hold";
  rule->error = rule->hold ? 0 : (error == "46" ? 46 : 51);
  rule->reason = reason;
  if (rule->hold) return request.name + ": orders of " + account + " for " + first + " or more are held for credit";
  return request.name + ": orders of " + account + " for " + first + " or more are refused with " + error;
}

std::string ExchangeStatus(ControlRequest& request) {
  const std::string code = TakeWord(&request.arguments);
  const std::string state_text = TakeWord(&request.arguments);
  int state = -1;
  const auto [end, failure] = std::from_chars(state_text.data(), state_text.data() + state_text.size(), state);
  const bool dotted = !code.empty() && code.find_first_not_of("0123456789.") == std::string::npos;
  if (!dotted || failure != std::errc() || end != state_text.data() + state_text.size() || state < 0 ||
      !Trimmed(request.arguments).empty()) {
    return Error(request, "expected a dotted exchange code and a state number");
  }
  request.context.SetExchangeStatus(code, state);
  return request.name + ": " + code + " is in state " + state_text;
}

std::string Help(ControlRequest&) {
  std::string usage = ControlCommandsUsage();
  usage.pop_back();
  return usage;
}

using CommandHandler = std::string (*)(ControlRequest&);

struct CommandEntry {
  const char* name;
  const char* arguments;
  const char* help;
  CommandHandler run;
};

constexpr CommandEntry kCommands[] = {
    {"push-trade", "<login|trade#N> <element>",
     "send the element (UTF-8; it travels in GBK) as a trade push to every logged-on session of\n"
     "        the login, or to one connection as the log names it, registered for it or not, e.g.\n"
     "        push-trade trader01 <ANSWER API=\"SYSTEM_STATUS_PUSH\" StatusType=\"1\" SystemStatus=\"1\"/>",
     &PushTrade},
    {"push-feed", "<login|data-feed#N> <element>",
     "the same to the data-feed sessions; a price push without TimeStamp gets the symbol's\n"
     "        next price stamp",
     &PushFeed},
    {"refuse-trade-connections", "on|off", "close new trade connections as soon as they are accepted",
     &RefuseTradeConnections},
    {"refuse-feed-connections", "on|off",
     "close new data-feed (upgrade ones too) and market-data connections as soon as they are accepted",
     &RefuseFeedConnections},
    {"hold-amendments", "on|off", "leave accepted amendments pending (Amending); off applies them", &HoldAmendments},
    {"symbols-fault", "none|truncated-file|failed-transfer",
     "break the symbol list that LOAD_ALL_SYMBOLS_LIST sends: cut symbols.dat short or its archive",
     &SymbolsFaultCommand},
    {"cut-symbol-list", "<bytes>|off",
     "cut the connection of the next symbol list whose archive is sent after that many bytes of\n"
     "        its stream, leaving LOAD_ALL_SYMBOLS_LIST unanswered",
     &CutSymbolList},
    {"clock-error", "on|off", "answer the \"Clock\" query with an error", &ClockError},
    {"clock", "real|<text>", "answer the \"Clock\" query with the text (YYYYMMDDhhmmssmmm, UTC+8) or the real clock",
     &SetClock},
    {"force-pin-answer", "0|9", "answer the next SSO_FORCE_CHANGE_PIN with that result (0: try again, 9: ended)",
     &ForcePinAnswer},
    {"rename-next-verification", "", "add RenameID 1 to the next SSO_REGISTRATION_VERIFY or SSO_PIN_VERIFY answer",
     &RenameNextVerification},
    {"credit-check", "<account> off|<min-qty> 46|51|hold <reason>",
     "refuse the account's orders and quantity amendments of at least min-qty, unless they come\n"
     "        warned, with the error and the reason as its text (e.g. CID:3,C:-25000,L:100000,M:150000);\n"
     "        hold keeps such new orders at status 9 with the reason for the handling AE's credit\n"
     "        decision (CREDIT_ORDER_PUSH); off lets them all pass",
     &CreditCheck},
    {"exchange-status", "<ats-code> <state>",
     "set the trading state of a dotted exchange code (e.g. 1.1 3) and push it to the data-feed\n"
     "        sessions registered for exchange states",
     &ExchangeStatus},
    {"drop-data-feed", "", "drop every data-feed connection now; the trade connections stay", &DropDataFeed},
    {"drop-market-data", "", "drop every market-data connection (K-line and report) now; the others stay",
     &DropMarketData},
    {"hold-order-lists", "on|off",
     "hold the answers of CLIENT_ORDERS_LISTUNFILL, CLIENT_ORDERS_LISTFILL,\n"
     "        CLIENT_TRIGGER_ORDERS_LIST and the AE's AE_ORDERS_LISTUNFILL, AE_ORDERS_LISTFILL and\n"
     "        AE_TRIGGER_ORDERS_LIST, made when asked; off sends them in the order asked",
     &HoldOrderLists},
    {"hold-answers", "<step>...|off",
     "hold the answers (errors too) to the requests of those step names (e.g. CLIENT_NOTICE_LIST,\n"
     "        a report message such as REPORT_TASK_UPDATE, or a price request such as\n"
     "        CLIENT_SYMBOL_QUERYPRICE),\n"
     "        made when asked; off sends them in the order asked",
     &HoldAnswers},
    {"report-result-zero", "<step>",
     "answer the next REPORT_LIST_UPDATE, REPORT_TASK_UPDATE or GENERATE_REPORT_TASK_UPDATE (the step\n"
     "        named) with Result 0, changing nothing",
     &ReportResultZero},
    {"fill-list-error", "<number>|off", "answer CLIENT_ORDERS_LISTFILL with that error number", &FillListError},
    {"empty-super-pages", "on|off",
     "answer the master order lists (SUPER_TRIGGER_ORDERS_LIST, SUPER_ORDERS_LISTUNFILL,\n"
     "        SUPER_ORDERS_LISTFILL) with pages of no rows, TableTotalItem counting every match",
     &EmptySuperPages},
    {"reject-next-order", "<reason>", "book the next new order and reject it at once for the reason", &RejectNextOrder},
    {"fail-next-amendment", "<number>",
     "accept the next amendment, then push its failure with that error number, the order unchanged",
     &FailNextAmendment},
    {"fail-next-answer", "<step> <number>", "answer the next request of the step with that error number",
     &FailNextAnswer},
    {"mm-stats-stream", "<account> <symbol> <interval-ms> <count> [<first-total-second>]",
     "push MARKETMAKING_STATISTICS_PUSH of the pair to the sessions registered for it, count times,\n"
     "        one every interval, TotalSecond growing by the interval (at least 1) from the first",
     &MarketMakingStatisticsStream},
    {"fill-next-order-in-parts", "<n>", "the next new order fills at most n at each moment it crosses the market",
     &FillNextOrderInParts},
    {"add-symbol", "<code> <symbol>",
     "list a copy of the symbol under the new code (one the terminal's symbol database lacks)", &AddSymbol},
    {"book-orders", "<account> <symbol> buy|sell <price> <qty> <count>",
     "book count orders of the account's own user at once, of one side, price and quantity, with\n"
     "        one entry time, and push them (a price that crosses the market fills them)",
     &BookOrders},
    {"push-ignored-order", "<order-no>",
     "push the order as it stands with FillType 10 to the sessions registered for its account", &PushIgnoredOrder},
    {"fail-next-voucher-decision", "<number>",
     "refuse the next cash voucher decision (CLIENT_VOUCHER_REQUESTHANDLE, HANDLEFUND_TRANSFER_HANDLE)\n"
     "        with that error number, the voucher unchanged",
     &FailNextVoucherDecision},
    {"voucher-handle-without-number", "on|off",
     "answer the cash voucher decisions without their voucher number, the voucher changed all the same",
     &VoucherHandleWithoutNumber},
    {"create-voucher", "<account> <FIO|EO|GFIO> <voucher-type> <amount>",
     "make a pending cash voucher of the account and push it (VOUCHER_PUSH, CLIENT_VOUCHER_PUSH)", &CreateVoucher},
    {"margin-call-report", "", "list the accounts filed into the margin call report", &MarginCallReport},
    {"push-rates-on-registration", "on|off", "answer a FOREX_RATE_PUSH registration with the currency's rate at once",
     &PushRatesOnRegistration},
    {"withhold-rate", "<currency>|off", "never answer a FOREX_RATE_PUSH registration of the currency at once",
     &WithholdRate},
    {"open-position", "<account> <symbol> B|S <qty> <price> <YYYY-MM-DD>",
     "list an open position of the account in CLIENT_ALLPOSITION_QUERYVALUE", &OpenPosition},
    {"price-alert-result-zero", "", "answer the next price alert create or amend with Result 0, changing nothing",
     &PriceAlertResultZero},
    {"ui-setting-result-zero", "", "answer the next UI_SETTING update with Result 0, storing nothing",
     &UiSettingResultZero},
    {"client-change-result", "<number>",
     "answer the next bank account insert, update or delete or associated client delete with that\n"
     "        Result (an update with UpdateFlag 0), changing nothing",
     &ClientChangeResult},
    {"report-made", "<report-no> <YYYYMMDDhhmmss>", "date a report print's creation (what an archive compares)",
     &ReportMade},
    {"change-logon-id-result", "<number>", "answer the next SSO_CHANGE_LOGONID with that Result, renaming nothing",
     &ChangeLogonIdResult},
    {"client-online", "<account> <service-type> on|off",
     "sign the account's client on or off through its login channel, as CLIENT_ONLINE_QUERY then\n"
     "        answers, and push it (CLIENT_ONLINE_PUSH) to the sessions registered for the account",
     &ClientOnline},
    {"password-mails", "", "list the new passwords mailed: account/service type/SMTP server, in the order asked",
     &PasswordMails},
    {"help", "", "list these commands", &Help},
};

}  // namespace

std::string RunControlCommand(const std::string& line, BrokerContext& context, ConnectionControl& connections) {
  std::string_view rest(line);
  const std::string name = TakeWord(&rest);
  if (name.empty() || name[0] == '#') return std::string();
  for (const CommandEntry& entry : kCommands) {
    if (name != entry.name) continue;
    ControlRequest request{name, rest, context, connections};
    std::string answer = entry.run(request);
    // A command may have changed the book (booked, filled or released orders).
    context.KeepBook();
    return answer;
  }
  return "error: unknown command " + name + " (help lists them)";
}

std::string ControlCommandsUsage() {
  std::ostringstream text;
  text << "control commands, one a line on standard input or appended to the --control-file:\n";
  for (const CommandEntry& entry : kCommands) {
    text << "  " << entry.name << (*entry.arguments ? " " : "") << entry.arguments << "\n        " << entry.help
         << "\n";
  }
  return text.str();
}

}  // namespace testbroker
