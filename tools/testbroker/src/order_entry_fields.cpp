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
  return fields;
}

void AddEntryFieldsToPush(AnswerElement& push, const OrderEntryFields& fields) {
  push.Set("ClientInfo", fields.client_info)
      .Set("OpenClose", fields.open_close)
      .Set("OV", fields.ov)
      .Set("OI", fields.oi)
      .Set("FIFO", fields.fifo)
      .Set("From", fields.from)
      .Set("ExpiryDate", fields.expiry_date)
      .Set("Comment", fields.comment)
      .Set("T_Plus_1", fields.t_plus_1)
      .Set("CoverQty", fields.cover_qty);
}

void AddEntryFieldsToListRow(AnswerElement& row, const OrderEntryFields& fields) {
  row.Set("Comment", fields.comment)
      .Set("ExpiryDate", fields.expiry_date)
      .Set("OV", fields.ov)
      .Set("FIFO", fields.fifo)
      .Set("OpenClose", fields.open_close)
      .Set("From", fields.from)
      .Set("ClientInfo", fields.client_info)
      .Set("T_Plus_1", fields.t_plus_1)
      .Set("CoveredQty", fields.cover_qty);
}

}  // namespace testbroker
