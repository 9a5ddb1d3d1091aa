// The market making and fair price messages.
#include "torviapi/requests/market_making_requests.h"

#include <string>

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

using ::torviapi::requests::Decimal;
using ::torviapi::requests::Text;

// A source code is only meaningful above 0; otherwise the server wants no value.
std::string SourceCode(int source) { return source > 0 ? Decimal(source) : std::string(); }

// The settle block is sent empty unless automatic settlement is on.
#define SETTLE(expression) VALUE(r.AutoSettle != 0 ? (expression) : std::string())

// With AutoSettle at 0 the seven settle attributes stay in the element with empty values; they are
// not left out. Symbol_3_Src goes through SourceCode, so 0 is sent as an empty text and 2 as "2",
// while Symbol_1_Src and Symbol_2_Src are sent as they stand, zero included. Adjustment carries
// fifteen decimals (0.5 becomes "0.500000000000000") and the two thresholds six (0.25 becomes
// "0.250000").
TORVI_REQUEST_MESSAGE(MarketMakingCreate, tagMARKET_MAKING_REQUESTCREATE_FIELD, kApi, "MARKET_MAKING_REQUESTCREATE",
                      F(AccountID), F(BuySell), F(Status), F(Symbol), F(BidPrice), F(BidQty), F(AskPrice), F(AskQty),
                      F(EServiceType), F(Comment), F(Exchange), F(OI), F(OV), F(ExpiryDate), F(ClientInfo), F(From),
                      F(SalesRep), F(OpenClose), F(FIFO), F(Warning), F(InputIPAddress), F(RequestBy), F(T_Plus_1),
                      F(StrategyID), F(Symbol_1), F(Symbol_1_Src), F(Symbol_2), F(Symbol_2_Src), F(Symbol_3),
                      F(Symbol_3_Src).Value(VALUE(SourceCode(r.Symbol_3_Src))), F(Adjustment).Format("%.15f"),
                      F(BidSpread), F(AskSpread), F(BidSpread_1), F(AskSpread_1), F(MinFairBid), F(MaxFairAsk),
                      F(ExeQty2Cancel), F(AutoRegen), F(AutoSettle),
                      F(Settle_Symbol).Value(SETTLE(Text(r.Settle_Symbol))),
                      F(Settle_Symbol_Src).Value(SETTLE(SourceCode(r.Settle_Symbol_Src))),
                      F(SettleSpread).Value(SETTLE(Decimal(r.SettleSpread))),
                      F(Settle_Symbol_1).Value(SETTLE(Text(r.Settle_Symbol_1))),
                      F(Settle_Symbol_1_Src).Value(SETTLE(SourceCode(r.Settle_Symbol_1_Src))),
                      F(SettleSpread_1).Value(SETTLE(Decimal(r.SettleSpread_1))),
                      F(SettleBoundSpread).Value(SETTLE(Decimal(r.SettleBoundSpread))), F(Threshold).Format("%.6f"),
                      F(Threshold_1).Format("%.6f"));
// Takes the pricing inputs of MarketMakingCreate without quantities or the settle block, and
// applies the same empty-when-not-positive rule to Symbol_3_Src. Threshold and Threshold_1 name no
// format here, so they get the writer's own text for their type and not the six decimals of the
// create message. They also stand at different places in the list, and list order is wire order.
TORVI_REQUEST_MESSAGE(PreviewFairBidAsk, tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_FIELD, kApi,
                      "MARKET_MAKING_PREVIEW_FAIR_BIDASK", F(AccountID), F(Symbol), F(RequestBy), F(StrategyID),
                      F(Symbol_1), F(Symbol_1_Src), F(Symbol_2), F(Symbol_2_Src), F(Symbol_3),
                      F(Symbol_3_Src).Value(VALUE(SourceCode(r.Symbol_3_Src))), F(Adjustment).Format("%.15f"),
                      F(BidSpread), F(AskSpread), F(BidSpread_1), F(AskSpread_1), F(Threshold), F(MinFairBid),
                      F(MaxFairAsk), F(Threshold_1));
// Status decides which half of the record is sent. At 4 the element has FromStatus and ToStatus
// and no prices or quantities; at any other value, say 1, it has the four bid and ask fields and
// no status pair. The unused half is absent from the element, unlike the settle block of the
// create message, which is present but empty.
TORVI_REQUEST_MESSAGE(MarketMakingAmend, tagMARKET_MAKING_REQUESTAMEND_FIELD, kApi, "MARKET_MAKING_REQUESTAMEND",
                      F(From), F(Exchange), F(OrderNo), F(Status), F(FromStatus).When(WHEN(r.Status == 4)),
                      F(ToStatus).When(WHEN(r.Status == 4)), F(BidPrice).When(WHEN(r.Status != 4)),
                      F(BidQty).When(WHEN(r.Status != 4)), F(AskPrice).When(WHEN(r.Status != 4)),
                      F(AskQty).When(WHEN(r.Status != 4)), F(Comment), F(RequestBy), F(Warning), F(InputIPAddress));
// The order is named by OrderNo and Exchange; no account is sent.
TORVI_REQUEST_MESSAGE(MarketMakingCancel, tagMARKET_MAKING_REQUESTCANCEL_FIELD, kApi, "MARKET_MAKING_REQUESTCANCEL",
                      F(OrderNo), F(From), F(Exchange), F(RequestBy));
// The element is written without attributes, so nothing the caller puts in the record reaches the
// server.
TORVI_REQUEST_BARE_MESSAGE(ExchangeReqList, kApi, "MARKET_MAKING_EXCHANGEREQ_LIST");
TORVI_REQUEST_MESSAGE(ExchReqHistoryList, tagMM_EXCHREQ_HISTORY_LIST, kApi, "MM_EXCHREQ_HISTORY_LIST", F(AccountID),
                      F(Symbol), F(OrderDateFrom), F(OrderDateTo));
TORVI_REQUEST_BARE_MESSAGE(PriceFeedListAll, kApi, "MM_PRICEFEED_LISTALL");
TORVI_REQUEST_BARE_MESSAGE(StrategyListAll, kApi, "MM_STRATEGY_LISTALL");
// All four fields are sent whatever they hold; a zero or empty one is not left out.
TORVI_REQUEST_MESSAGE(FairPriceLoadParameter, tagFAIRPRICE_LOAD_PARAMETER, kApi, "FAIRPRICE_LOAD_PARAMETER",
                      F(SymbolClass), F(ContractMonth), F(Multiplier), F(RequestBy));
TORVI_REQUEST_MESSAGE(FairPriceTemplateList, tagFAIRPRICE_TEMPLATE_LIST, kApi, "FAIRPRICE_TEMPLATE_LIST", F(UserID));

}  // namespace

// Each operation builds the envelope, writes the message element at the position the envelope
// leaves, then sends the document and returns what SendRequest gives; the order cannot change. The
// record reaches the writer as a const void* and is cast back to the table's R, so the type named
// here must match the one in the message table: the compiler cannot catch a mismatch. Where the
// table has attributes, the caller must pass a valid record.
TORVI_TABLE_REQUEST(Req_market_making_requestcreate, tagMARKET_MAKING_REQUESTCREATE_FIELD, MarketMakingCreate)
TORVI_TABLE_REQUEST(Req_market_making_preview_fair_bidask, tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_FIELD,
                    PreviewFairBidAsk)
TORVI_TABLE_REQUEST(Req_market_making_requestamend, tagMARKET_MAKING_REQUESTAMEND_FIELD, MarketMakingAmend)
TORVI_TABLE_REQUEST(Req_market_making_requestcancel, tagMARKET_MAKING_REQUESTCANCEL_FIELD, MarketMakingCancel)
TORVI_TABLE_REQUEST(Req_market_making_exchangereq_list, tagMARKET_MAKING_EXCHANGEREQ_LIST, ExchangeReqList)
TORVI_TABLE_REQUEST(Req_mm_exchreq_history_list, tagMM_EXCHREQ_HISTORY_LIST, ExchReqHistoryList)
TORVI_TABLE_REQUEST(Req_mm_pricefeed_listall, tagMM_PRICEFEED_LISTALL, PriceFeedListAll)
TORVI_TABLE_REQUEST(Req_mm_strategy_listall, tagMM_STRATEGY_LISTALL_FIELD, StrategyListAll)
TORVI_TABLE_REQUEST(Req_fairprice_load_parameter, tagFAIRPRICE_LOAD_PARAMETER, FairPriceLoadParameter)
TORVI_TABLE_REQUEST(Req_fairprice_template_list, tagFAIRPRICE_TEMPLATE_LIST, FairPriceTemplateList)

#undef SETTLE
#include "requests/request_table_end.h"
