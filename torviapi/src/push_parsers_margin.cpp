// The single-record margin and rate pushes of the trade session: margin values, exchange
// rates, market-maker fair values and market-making statistics.
#include <string>

#include "push_parsers_support.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/parser_registry.h"
#include "torviapi/trade_push_records.h"

namespace {

using namespace push_parsers;
using MarginValues = tagCLIENT_MARGINVALUES_PUSH_RSP;
using ForexRate = tagFOREX_RATE_PUSH_RSP;
using FairValue = tagSYMBOL_MM_FAIRVALUE_PUSH_RSP;
using MarketMaking = tagMARKETMAKING_STATISTICS_PUSH_RSP;

// Local shorthand for REPLY_FIELD, dropped after the last table.
#define F(Record, Field, Kind) REPLY_FIELD(Record, Field, Kind)

// CreditLimit is read as a double here, whereas the client status list reads the attribute of that
// name as a whole number.
const ReplyField kMarginValuesFields[] = {
    F(MarginValues, BroadcastSymbol, kUpperText),
    F(MarginValues, Action, kInt),
    F(MarginValues, TimeStamp, kText),
    F(MarginValues, Levy, kDoubleOrZero),
    F(MarginValues, ExchangeFee, kDoubleOrZero),
    F(MarginValues, Commission, kDoubleOrZero),
    F(MarginValues, PL, kDoubleOrZero),
    F(MarginValues, FPL, kDoubleOrZero),
    F(MarginValues, ClientMargin, kDoubleOrZero),
    F(MarginValues, OpenBal, kDoubleOrZero),
    F(MarginValues, MaxMargin, kDoubleOrZero),
    F(MarginValues, Period, kInt),
    F(MarginValues, MarginPercent, kDoubleOrZero),
    F(MarginValues, MaintainPercent, kDoubleOrZero),
    F(MarginValues, CashIO, kDoubleOrZero),
    F(MarginValues, CashFreeze, kDoubleOrZero),
    F(MarginValues, CreditLimit, kDoubleOrZero),
    F(MarginValues, AdjustedPremium, kDoubleOrZero),
    F(MarginValues, TransactionAmount, kDoubleOrZero),
    F(MarginValues, ContractValue, kDoubleOrZero),
    F(MarginValues, EqtHKD_MaxMargin, kDoubleOrZero),
};

// BroadcastSymbol keeps its case in this record; the margin values and market-making tables ask
// for upper case.
const ReplyField kForexRateFields[] = {
    F(ForexRate, Action, kInt),    F(ForexRate, BroadcastSymbol, kText),      F(ForexRate, TimeStamp, kText),
    F(ForexRate, Exchange, kText), F(ForexRate, CurrencyRate, kDoubleOrZero),
};

// In the second row the first FairValue is the alias of the record type and the second is its
// member. It is read as kDouble, not as kDoubleOrZero like the other amounts in this file.
const ReplyField kFairValueFields[] = {
    F(FairValue, OrderNo, kUpperText),
    F(FairValue, FairValue, kDouble),
};

const ReplyField kMarketMakingFields[] = {
    F(MarketMaking, BroadcastSymbol, kUpperText),
    F(MarketMaking, AccountID, kText),
    F(MarketMaking, Symbol, kText),
    F(MarketMaking, TotalSecond, kInt),
};

#undef F

// Adapts the typed rule to the untyped signature that a shape's fixup needs. The margin position
// parser calls the same rule directly.
void ApplyMarginValuesRule(void* record, const CMarkup& xml) {
  // The cast must name the record type given to FlatPushParser below; the compiler cannot check it
  // through a void pointer.
  ApplyMarginTypeRule(*static_cast<MarginValues*>(record), xml);
}

// The only shape here with a fixup, so the element is spelled out to reach that position.
const FlatPushShape kMarginValues{BT_CLIENT_MARGINVALUES_PUSH, kMarginValuesFields, PushElement::kAny,
                                  &ApplyMarginValuesRule};
const FlatPushShape kForexRate{BT_FOREX_RATE_PUSH, kForexRateFields};
// The type constant and the registered name of this push both lack the _PUSH ending its neighbours
// have. Keep them as they are: the name is what the parser is registered under.
const FlatPushShape kFairValue{BT_SYMBOL_MM_FAIRVALUE, kFairValueFields};
const FlatPushShape kMarketMaking{BT_MARKETMAKING_STATISTICS_PUSH, kMarketMakingFields};

// As each shape is tied to a record type only here, the table behind the shape must have been
// built for that same record.
const PushParserRegistration kMarginValuesPush("CLIENT_MARGINVALUES_PUSH",
                                               &FlatPushParser<MarginValues, kMarginValues>);
const PushParserRegistration kForexRatePush("FOREX_RATE_PUSH", &FlatPushParser<ForexRate, kForexRate>);
const PushParserRegistration kFairValuePush("SYMBOL_MM_FAIRVALUE", &FlatPushParser<FairValue, kFairValue>);
const PushParserRegistration kMarketMakingPush("MARKETMAKING_STATISTICS_PUSH",
                                               &FlatPushParser<MarketMaking, kMarketMaking>);

}  // namespace
