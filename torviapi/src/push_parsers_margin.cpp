// The single-record margin and rate pushes of the trade session: margin values, exchange
// rates, market-maker fair values and market-making statistics.
#include <string>

#include "push_parsers_support.h"
#include "torvi_api_impl.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/parser_registry.h"
#include "torviapi/trade_push_records.h"

namespace {

using namespace push_parsers;
using MarginValues = tagCLIENT_MARGINVALUES_PUSH_RSP;
using ForexRate = tagFOREX_RATE_PUSH_RSP;
using FairValue = tagSYMBOL_MM_FAIRVALUE_PUSH_RSP;
using MarketMaking = tagMARKETMAKING_STATISTICS_PUSH_RSP;

#define F(Record, Field, Kind) REPLY_FIELD(Record, Field, Kind)

const ReplyField kMarginValuesFields[] = {
    F(MarginValues, BroadcastSymbol, kUpperText), F(MarginValues, Action, kInt),
    F(MarginValues, TimeStamp, kText), F(MarginValues, Levy, kDoubleOrZero),
    F(MarginValues, ExchangeFee, kDoubleOrZero), F(MarginValues, Commission, kDoubleOrZero),
    F(MarginValues, PL, kDoubleOrZero), F(MarginValues, FPL, kDoubleOrZero),
    F(MarginValues, ClientMargin, kDoubleOrZero), F(MarginValues, OpenBal, kDoubleOrZero),
    F(MarginValues, MaxMargin, kDoubleOrZero), F(MarginValues, Period, kInt),
    F(MarginValues, MarginPercent, kDoubleOrZero), F(MarginValues, MaintainPercent, kDoubleOrZero),
    F(MarginValues, CashIO, kDoubleOrZero), F(MarginValues, CashFreeze, kDoubleOrZero),
    F(MarginValues, CreditLimit, kDoubleOrZero), F(MarginValues, AdjustedPremium, kDoubleOrZero),
    F(MarginValues, TransactionAmount, kDoubleOrZero),
    F(MarginValues, ContractValue, kDoubleOrZero),
    F(MarginValues, EqtHKD_MaxMargin, kDoubleOrZero),
};

const ReplyField kForexRateFields[] = {
    F(ForexRate, Action, kInt), F(ForexRate, BroadcastSymbol, kText),
    F(ForexRate, TimeStamp, kText), F(ForexRate, Exchange, kText),
    F(ForexRate, CurrencyRate, kDoubleOrZero),
};

const ReplyField kFairValueFields[] = {
    F(FairValue, OrderNo, kUpperText), F(FairValue, FairValue, kDouble),
};

const ReplyField kMarketMakingFields[] = {
    F(MarketMaking, BroadcastSymbol, kUpperText), F(MarketMaking, AccountID, kText),
    F(MarketMaking, Symbol, kText), F(MarketMaking, TotalSecond, kInt),
};

#undef F

// Non-Hong Kong accounts are type 2 whatever was sent, and keep the currency and exchange
// sent; the Hong Kong types take theirs from the type.
template <class Record>
void ApplyMarginTypeRule(Record& record, const CMarkup& xml) {
  record.MarginAccountType =
      xml.GetAttrib("Exchange") == "NHK" ? 2 : IntAttrib(xml, "MarginAccountType");
  if (record.MarginAccountType == 2) {
    CopyText(record.Currency, xml.GetAttrib("Currency"));
    CopyText(record.Exchange, xml.GetAttrib("Exchange"));
  } else if (record.MarginAccountType == 3 || record.MarginAccountType == 4) {
    CopyText(record.Currency, "CNY");
    CopyText(record.Exchange, "HKF");
  } else {
    CopyText(record.Currency, "HKD");
    CopyText(record.Exchange, "HKF");
  }
}

template <class Record, unsigned char Type, const ReplyFieldTable* Fields>
bool ParseFlat(CTorviApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi())
    return false;
  auto record = NewPush<Record>(Type, 1);
  FillReplyFields(record.get(), *Fields, xml);
  api->OnPush(Type, record.release());
  return true;
}

bool ParseMarginValuesPush(CTorviApi::Impl* api, CMarkup& xml) {
  if (!api->GetTorviSpi())
    return false;
  auto record = NewPush<MarginValues>(BT_CLIENT_MARGINVALUES_PUSH, 1);
  FillReplyFields(record.get(), kMarginValuesFields, xml);
  ApplyMarginTypeRule(*record, xml);
  api->OnPush(BT_CLIENT_MARGINVALUES_PUSH, record.release());
  return true;
}

const ReplyFieldTable kForexRateTable = kForexRateFields;
const ReplyFieldTable kFairValueTable = kFairValueFields;
const ReplyFieldTable kMarketMakingTable = kMarketMakingFields;

const PushParserRegistration kMarginValuesPush("CLIENT_MARGINVALUES_PUSH", &ParseMarginValuesPush);
const PushParserRegistration kForexRatePush(
    "FOREX_RATE_PUSH", &ParseFlat<ForexRate, BT_FOREX_RATE_PUSH, &kForexRateTable>);
const PushParserRegistration kFairValuePush(
    "SYMBOL_MM_FAIRVALUE", &ParseFlat<FairValue, BT_SYMBOL_MM_FAIRVALUE, &kFairValueTable>);
const PushParserRegistration kMarketMakingPush(
    "MARKETMAKING_STATISTICS_PUSH",
    &ParseFlat<MarketMaking, BT_MARKETMAKING_STATISTICS_PUSH, &kMarketMakingTable>);

}  // namespace
