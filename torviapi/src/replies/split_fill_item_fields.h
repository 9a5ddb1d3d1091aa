// The fields of one split fill, which the AE split list and the split-order history read
// alike.

#ifndef TORVIAPI_SRC_REPLIES_SPLIT_FILL_ITEM_FIELDS_H_
#define TORVIAPI_SRC_REPLIES_SPLIT_FILL_ITEM_FIELDS_H_

#include "replies/reply_parser_kit.h"
#include "torviapi/replies/ae_split_fill_replies.h"

inline const ReplyField kSplitFillItemFields[] = {
    REPLY_FIELD(SplitFillItem, FromOrderNo, kText),
    REPLY_FIELD(SplitFillItem, FromTradeNo, kText),
    REPLY_FIELD(SplitFillItem, FromAccountID, kText),
    REPLY_FIELD(SplitFillItem, FromAccountName, kText),
    REPLY_FIELD(SplitFillItem, FromDealNo, kInt),
    REPLY_FIELD(SplitFillItem, ExchangeSeqNo, kInt),
    REPLY_FIELD(SplitFillItem, SplitSeqNo, kInt),
    REPLY_FIELD(SplitFillItem, ToAccountID, kText),
    REPLY_FIELD(SplitFillItem, ToAccountName, kText),
    REPLY_FIELD(SplitFillItem, Symbol, kText),
    REPLY_FIELD(SplitFillItem, Side, kInt),
    REPLY_FIELD(SplitFillItem, FillPrice, kDoubleOrZero),
    REPLY_FIELD(SplitFillItem, FillQty, kInt),
    REPLY_FIELD(SplitFillItem, SalesRep, kUpperText),
    REPLY_FIELD(SplitFillItem, HandlingAE, kUpperText),
    REPLY_FIELD(SplitFillItem, SplitSide, kInt),
    REPLY_FIELD(SplitFillItem, SplitQty, kInt),
    REPLY_FIELD(SplitFillItem, SplitPrice, kDoubleOrZero),
    REPLY_FIELD(SplitFillItem, RequestDateTime, kText),
    REPLY_FIELD(SplitFillItem, SplitStatus, kInt),
    REPLY_FIELD(SplitFillItem, RequestBy, kText),
    REPLY_FIELD(SplitFillItem, Comment, kText),
    REPLY_FIELD(SplitFillItem, AppRejBy, kText),
    REPLY_FIELD(SplitFillItem, AppRejDateTime, kText),
    REPLY_FIELD(SplitFillItem, AppRejComment, kText),
};

#endif  // TORVIAPI_SRC_REPLIES_SPLIT_FILL_ITEM_FIELDS_H_
