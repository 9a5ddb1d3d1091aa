/*
 * Builds the server replies and alert records that the price alert tests feed in, and turns rows
 * back into short texts they can compare. ListReply fills the fixed-size fields of the wire record
 * from plain items; Describe works the other way, from the records the lists hold.
 */
#include "alert_test_support.h"

#include <cstdio>
#include <cstring>

namespace price_alarm_testing {

namespace {
// N is deduced from the array, so the bound is the field's real size. snprintf cuts longer text
// and ends it with a null.
template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
  std::snprintf(field, N, "%s", text.c_str());
}
}  // namespace

std::unique_ptr<tagPRICE_ALERT_LIST_RSP> ListReply(const std::vector<ListItem>& items) {
  auto reply = std::make_unique<tagPRICE_ALERT_LIST_RSP>();
  reply->TotalItem = static_cast<int>(items.size());
  // One element more than TotalItem is allocated, so even an empty list has a valid array behind
  // it.
  reply->Items = new tagPRICE_ALERT_LIST_RSP::_ItemDataStream[items.size() + 1];
  for (size_t i = 0; i < items.size(); ++i) {
    auto& out = reply->Items[i];
    out.ID = items[i].id;
    CopyField(out.AccountID, "B1");
    CopyField(out.Symbol, items[i].symbol);
    CopyField(out.Exchange, "HKFE");
    CopyField(out.UpdateDateTime, items[i].update_time);
    CopyField(out.CreatedTime, "20261219090000000");
    out.Status = items[i].status;
    out.AboveOrEqual = items[i].high;
    out.BelowOrEqual = items[i].low;
    out.Side = items[i].side;
    out.AlertType = items[i].action;
    out.TriggerPrice = items[i].trigger;
  }
  return reply;
}

CToolAlertData Alert(const std::string& symbol, double high, double low, int side, int status) {
  CToolAlertData record;
  record.Symbol = symbol;
  record.High = high;
  record.Low = low;
  record.Side = side;
  record.Status = status;
  return record;
}

std::string Describe(const std::vector<CToolAlertData>& rows) {
  std::string text;
  for (const auto& row : rows) {
    if (!text.empty()) text += ' ';
    // An empty symbol marks the unfilled new-alert row. The number is the row's No, not the
    // server's ID.
    text += (row.Symbol.empty() ? std::string("(new)") : row.Symbol) + '#' + std::to_string(row.No);
  }
  return text;
}

}  // namespace price_alarm_testing
