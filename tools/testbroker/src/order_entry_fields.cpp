/*
 * Carries the extra order entry fields from a request message to the two forms that report them,
 * the order push and the list row. One reader fills the struct, and both writers share a helper,
 * so a field added there appears in both forms.
 */
#include "testbroker/order_entry_fields.h"

namespace testbroker {

OrderEntryFields EntryFieldsOf(const IncomingMessage& message) {
  OrderEntryFields fields;
  fields.ov = message.GetInt("OV");
  fields.oi = message.GetInt("OI");
  fields.fifo = message.GetInt("FIFO");
  fields.open_close = message.GetInt("OpenClose");
  fields.client_info = message.GetInt("ClientInfo");
  fields.from = message.GetInt("From");
  fields.expiry_date = message.Get("ExpiryDate");
  fields.comment = message.Get("Comment");
  fields.t_plus_1 = message.GetInt("T_Plus_1");
  fields.cover_qty = message.GetInt("CoverQty");
  // The trade number, execution time and clear date are read here, but neither writer below sends
  // them.
  fields.trade_no = message.Get("TradeNo");
  fields.execute_date_time = message.Get("ExcuteDateTime");
  fields.clear_date = message.Get("ClearDate");
  return fields;
}

namespace {

// The fields both forms carry; they differ in the covered quantity's name and in the
// instruction, which only the push carries.
void AddCommonEntryFields(AnswerElement& element, const OrderEntryFields& fields) {
  element.Set("ClientInfo", fields.client_info)
      .Set("OpenClose", fields.open_close)
      .Set("OV", fields.ov)
      .Set("FIFO", fields.fifo)
      .Set("From", fields.from)
      .Set("ExpiryDate", fields.expiry_date)
      .Set("Comment", fields.comment)
      .Set("T_Plus_1", fields.t_plus_1);
}

}  // namespace

// OI goes out here only.
void AddEntryFieldsToPush(AnswerElement& push, const OrderEntryFields& fields) {
  AddCommonEntryFields(push, fields);
  push.Set("OI", fields.oi).Set("CoverQty", fields.cover_qty);
}

// The same cover_qty the push names CoverQty is CoveredQty here, so the two keys must not be
// merged.
void AddEntryFieldsToListRow(AnswerElement& row, const OrderEntryFields& fields) {
  AddCommonEntryFields(row, fields);
  row.Set("CoveredQty", fields.cover_qty);
}

}  // namespace testbroker
