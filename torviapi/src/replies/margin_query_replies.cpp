// Parsers of the margin queries.
#include "torviapi/replies/margin_query_replies.h"

#include "replies/reply_parser_kit.h"
#include "torviapi/api_helpers.h"

namespace {
namespace margin_query_replies {

using MarginValue = ClientMarginQueryValueRsp;
using MarginCall = tagCLIENT_MARGINCALL_QUERYVALUE_RSP;
using MarginCallItem = MarginCall::_ItemDataStream;
using ValuesItem = tagCLIENT_MARGINVALUES_LIST_RSP::_ItemDataStream;
using Cut = tagCLIENT_AUTOMARGINCUT_PREVIEW_RSP;
using CutItem = Cut::_ItemDataStream;

const ReplyField kMarginValueFields[] = {
    REPLY_FIELD(MarginValue, ClientMargin, kDoubleOrZero),
    REPLY_FIELD(MarginValue, MarginAccountType, kInt),
    REPLY_FIELD(MarginValue, OpenBal, kDoubleOrZero),
    REPLY_FIELD(MarginValue, Period, kInt),
    REPLY_FIELD(MarginValue, MarginPercent, kDoubleOrZero),
    REPLY_FIELD(MarginValue, MaintainPercent, kDoubleOrZero),
    REPLY_FIELD(MarginValue, Levy, kDoubleOrZero),
    REPLY_FIELD(MarginValue, ExchangeFee, kDoubleOrZero),
    REPLY_FIELD(MarginValue, Commission, kDoubleOrZero),
    REPLY_FIELD(MarginValue, PL, kDoubleOrZero),
    REPLY_FIELD(MarginValue, FPL, kDoubleOrZero),
    REPLY_FIELD(MarginValue, MaxMargin, kDoubleOrZero),
    REPLY_FIELD(MarginValue, CashIO, kDoubleOrZero),
    REPLY_FIELD(MarginValue, CashFreeze, kDoubleOrZero),
    REPLY_FIELD(MarginValue, AdjustedPremium, kDoubleOrZero),
    REPLY_FIELD(MarginValue, CreditLimit, kDoubleOrZero),
    REPLY_FIELD(MarginValue, PossibleWithdrawAmount, kDoubleOrZero),
    REPLY_FIELD(MarginValue, TransactionAmount, kDoubleOrZero),
    REPLY_FIELD(MarginValue, OptionsValue, kDoubleOrZero),
    REPLY_FIELD(MarginValue, ContractValue, kDoubleOrZero),
    REPLY_FIELD(MarginValue, EqtHKD_MaxMargin, kDoubleOrZero),
};

// Only the non-HK type 2 names its currency and exchange; the others are HK futures,
// settled in CNY for the types 3 and 4 and in HKD otherwise.
void SetMarginMarket(void* object, const CMarkup& xml) {
  auto* value = static_cast<MarginValue*>(object);
  const bool named = value->MarginAccountType == 2;
  const bool cny = value->MarginAccountType == 3 || value->MarginAccountType == 4;
  SafeStrCopy(value->Currency, sizeof(value->Currency),
              named ? xml.GetAttrib("Currency").c_str()
              : cny ? "CNY"
                    : "HKD");
  SafeStrCopy(value->Exchange, sizeof(value->Exchange), named ? xml.GetAttrib("Exchange").c_str() : "HKF");
}

const ReplyField kMarginCallOwnFields[] = {REPLY_FIELD(MarginCall, MARGINCALL_SEQNUM, kInt)};
const ReplyField kMarginCallItemFields[] = {
    REPLY_FIELD(MarginCallItem, AccountID, kText),
    REPLY_FIELD(MarginCallItem, MarginAccountType, kInt),
    REPLY_FIELD(MarginCallItem, Levy, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, ExchangeFee, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, Commission, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, PL, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, FPL, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, OptionsValue, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, ClientMargin, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, OpenBal, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, MaxMargin, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, CreditLimit, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, CashIO, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, AdjustedPremium, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, TransactionAmount, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, Period, kInt),
    REPLY_FIELD(MarginCallItem, ContractValue, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, CashFreeze, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, MarginPercent, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, MaintainPercent, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, MarginMagnify, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, MarginCallAction, kInt),
    REPLY_FIELD(MarginCallItem, HandlingAE, kText),
    REPLY_FIELD(MarginCallItem, AccountName, kText),
    REPLY_FIELD(MarginCallItem, EqtHKD_MaxMargin, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, KVNLedger, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, KVNLedgerMV, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, KVNGLedger, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, KVNGLedgerMV, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, CEBalance, kDoubleOrZero),
    REPLY_FIELD(MarginCallItem, SMSLastSent, kText),
    REPLY_FIELD(MarginCallItem, SMSAmount, kDoubleOrZero),
};

// A client without a margin account type is a non-HK one (2), the only kind that names its
// currency.
void SetMarginCallType(void* item, const CMarkup& xml) {
  if (!xml.GetAttrib("MarginAccountType").empty()) return;
  auto* call = static_cast<MarginCallItem*>(item);
  call->MarginAccountType = 2;
  SafeStrCopy(call->Currency, sizeof(call->Currency), xml.GetAttrib("Currency").c_str());
}

const ReplyField kValuesItemFields[] = {
    REPLY_FIELD(ValuesItem, AccountID, kText),
    REPLY_FIELD(ValuesItem, MarginAccountType, kInt),
    REPLY_FIELD(ValuesItem, AccountControl, kInt),
    REPLY_FIELD(ValuesItem, CreditLimit, kDoubleOrZero),
    REPLY_FIELD(ValuesItem, HandlingAE, kText),
    REPLY_FIELD(ValuesItem, MarginClassID, kText),
    REPLY_FIELD(ValuesItem, MaintainMarginPercent, kDoubleOrZero),
};

const ReplyField kCutOwnFields[] = {
    REPLY_FIELD(Cut, AccountID, kText),
    REPLY_FIELD(Cut, CancelAllQueuedOrder, kInt),
};
const ReplyField kCutItemFields[] = {
    REPLY_FIELD(CutItem, Symbol, kText),
    REPLY_FIELD(CutItem, Qty, kInt),
};

void SetCutSide(void* item, const CMarkup& xml) {
  static_cast<CutItem*>(item)->Side = ReadReplyInt(xml.GetAttrib("Side")) == 1 ? 1 : 2;
}

const SingleReplyShape kMarginValue{.fields = kMarginValueFields, .fixup = &SetMarginMarket};
const ListReplyShape kMarginCall{.layout = {.own_fields = kMarginCallOwnFields,
                                            .item_fields = kMarginCallItemFields,
                                            .item_fixup = &SetMarginCallType}};
const ListReplyShape kValues{.layout = {.item_fields = kValuesItemFields}};
const ListReplyShape kCut{.layout = {.own_fields = kCutOwnFields,
                                     .item_fields = kCutItemFields,
                                     .count_offset = OwnCountOffset<Cut>(),
                                     .item_fixup = &SetCutSide},
                          .other_tag = "ANSWER"};

const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_MARGIN_QUERYVALUE", &SingleReplyParser<MarginValue, kMarginValue>},
    {"CLIENT_MARGINCALL_QUERYVALUE", &ListReplyParser<MarginCall, kMarginCall>},
    {"CLIENT_MARGINCALLMONITOR_QUERYVALUE", &ListReplyParser<MarginCall, kMarginCall>},
    {"CLIENT_MARGINVALUES_LIST", &ListReplyParser<tagCLIENT_MARGINVALUES_LIST_RSP, kValues>},
    {"CLIENT_AUTOMARGINCUT_PREVIEW", &ListReplyParser<Cut, kCut>},
};

}  // namespace margin_query_replies
}  // namespace
