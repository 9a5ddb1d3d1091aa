// Alert list replies and records for the price alert tests.

#ifndef TORVI_PRICE_ALARM_TESTS_ALERT_TEST_SUPPORT_H_
#define TORVI_PRICE_ALARM_TESTS_ALERT_TEST_SUPPORT_H_

#include <memory>
#include <string>
#include <vector>

#include "price_alarm/tool_alert_data.h"
#include "torviapi/replies/price_alert_voucher_replies.h"

namespace price_alarm_testing {

struct ListItem {
  int id;
  std::string symbol;
  int status;
  std::string update_time;
  double high = 0;
  double low = 0;
  int side = 0;
  int action = 0;
  double trigger = 0;
};

std::unique_ptr<tagPRICE_ALERT_LIST_RSP> ListReply(const std::vector<ListItem>& items);

CToolAlertData Alert(const std::string& symbol, double high, double low, int side = 0, int status = 1);

// The symbols of `rows`, in order, each with its number: "HSIF7#1 MHIF7#2".
std::string Describe(const std::vector<CToolAlertData>& rows);

}  // namespace price_alarm_testing

#endif  // TORVI_PRICE_ALARM_TESTS_ALERT_TEST_SUPPORT_H_
