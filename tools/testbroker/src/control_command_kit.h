// What the control commands' handlers share: the request a line makes, reading its words
// and switches, and the error answer; and the handlers kept in files of their own.

#ifndef TOOLS_TESTBROKER_SRC_CONTROL_COMMAND_KIT_H_
#define TOOLS_TESTBROKER_SRC_CONTROL_COMMAND_KIT_H_

#include <string>
#include <string_view>

#include "testbroker/control_commands.h"

namespace testbroker {

struct ControlRequest {
  const std::string& name;
  // The text after the command's name.
  std::string_view arguments;
  BrokerContext& context;
  ConnectionControl& connections;
};

// The next blank-separated word of `rest`, which moves past it.
std::string TakeWord(std::string_view* rest);
std::string Trimmed(std::string_view text);
std::string Error(const ControlRequest& request, const std::string& why);
// "on" or "off"; false for anything else.
bool ReadSwitch(ControlRequest& request, bool* on);
// The arguments as one decimal number; false for anything else.
bool ReadNumber(ControlRequest& request, int* value);

// The order switches (order_switch_commands.cpp).
std::string HoldOrderLists(ControlRequest& request);
std::string HoldAnswers(ControlRequest& request);
std::string ReportResultZero(ControlRequest& request);
std::string FillListError(ControlRequest& request);
std::string EmptySuperPages(ControlRequest& request);
std::string RejectNextOrder(ControlRequest& request);
std::string FailNextAmendment(ControlRequest& request);
std::string FailNextAnswer(ControlRequest& request);
std::string FillNextOrderInParts(ControlRequest& request);
std::string PushIgnoredOrder(ControlRequest& request);
std::string BookOrders(ControlRequest& request);
// A symbol listed after the start (symbol_commands.cpp).
std::string AddSymbol(ControlRequest& request);
// The accounts filed into the margin call report (margin_requests.cpp).
std::string MarginCallReport(ControlRequest& request);
std::string PushRatesOnRegistration(ControlRequest& request);
// An open position to list, and a rate to withhold (open_position_requests.cpp).
std::string OpenPosition(ControlRequest& request);
std::string WithholdRate(ControlRequest& request);

// The cash voucher switches (cash_voucher_requests.cpp).
std::string FailNextVoucherDecision(ControlRequest& request);
std::string CreateVoucher(ControlRequest& request);
std::string VoucherHandleWithoutNumber(ControlRequest& request);
// The price alerts' one-shot answer (price_alert_commands.cpp).
std::string PriceAlertResultZero(ControlRequest& request);
// The client information changes' one-shot answer (client_info_row_requests.cpp).
std::string ClientChangeResult(ControlRequest& request);
// A report print's creation time (report_commands.cpp).
std::string ReportMade(ControlRequest& request);
// A client's logon through a login channel, signed on or off and pushed
// (client_info_channel_requests.cpp).
std::string ClientOnline(ControlRequest& request);
// The password mails asked for: "<account>/<service type>/<SMTP server>" each.
std::string PasswordMails(ControlRequest& request);
// The panes' settings' one-shot answer (ui_setting_requests.cpp).
std::string UiSettingResultZero(ControlRequest& request);
// The login ID change's one-shot answer (trade_logon_id_change.cpp).
std::string ChangeLogonIdResult(ControlRequest& request);
// A stream of a pair's market-making statistics pushes (market_making_statistics_requests.cpp).
std::string MarketMakingStatisticsStream(ControlRequest& request);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_SRC_CONTROL_COMMAND_KIT_H_
