// The fields of a credit order row that both credit order lists read (the waiting orders and
// the history), for their tables.

#ifndef TORVIAPI_SRC_REPLIES_CREDIT_ORDER_ITEM_FIELDS_H_
#define TORVIAPI_SRC_REPLIES_CREDIT_ORDER_ITEM_FIELDS_H_

#include "replies/reply_parser_kit.h"
#include "torviapi/replies/auto_reverse_credit_order_replies.h"

#define CREDIT_ORDER_ITEM_FIELDS(Item)                                                                               \
  REPLY_FIELD(Item, Exchange, kText), REPLY_FIELD(Item, OrderNo, kUpperText), REPLY_FIELD(Item, AccountName, kText), \
      REPLY_FIELD(Item, AccountID, kUpperText), REPLY_FIELD(Item, AccountType, kUpperText),                          \
      REPLY_FIELD(Item, BuySell, kInt), REPLY_FIELD(Item, Symbol, kText), REPLY_FIELD(Item, Currency, kText),        \
      REPLY_FIELD(Item, Qty, kInt), REPLY_FIELD(Item, Price, kDoubleOrZero), REPLY_FIELD(Item, Status, kInt),        \
      REPLY_FIELD(Item, LeavesQty, kInt), REPLY_FIELD(Item, InputDateTime, kText),                                   \
      REPLY_FIELD(Item, SalesRep, kUpperText), REPLY_FIELD(Item, HandlingAE, kUpperText),                            \
      REPLY_FIELD_FROM(Item, OrdTypeText, "OrdType", kText), REPLY_FIELD(Item, ExpiryDate, kText),                   \
      REPLY_FIELD(Item, OpenClose, kInt), REPLY_FIELD(Item, FIFO, kInt), REPLY_FIELD(Item, OrderDateTime, kText),    \
      REPLY_FIELD(Item, OV, kInt), REPLY_FIELD(Item, OrdType, kInt), REPLY_FIELD(Item, TriggerOrder, kInt),          \
      REPLY_FIELD(Item, SymbolType, kInt), REPLY_FIELD(Item, RequestBy, kUpperText),                                 \
      REPLY_FIELD(Item, Remark, kWideText), REPLY_FIELD(Item, CreditSeqNo, kInt),                                    \
      REPLY_FIELD(Item, CreditReason, kText), REPLY_FIELD(Item, AppRejBy, kText),                                    \
      REPLY_FIELD(Item, AppRejDateTime, kText), REPLY_FIELD(Item, AppRejComment, kText),                             \
      REPLY_FIELD(Item, FromPrice, kDouble), REPLY_FIELD(Item, ToPrice, kDouble), REPLY_FIELD(Item, FromQty, kInt),  \
      REPLY_FIELD(Item, ToQty, kInt), REPLY_FIELD(Item, AmendActionType, kInt),                                      \
      REPLY_FIELD(Item, CreditAmount, kDoubleOrZero)

#endif  // TORVIAPI_SRC_REPLIES_CREDIT_ORDER_ITEM_FIELDS_H_
