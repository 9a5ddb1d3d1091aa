// The push records of the data-feed API: what its sixteen push parsers fill and hand, with
// their broadcast type IDs (torviapi/broadcast_type_ids.h), to CTorviDFSpi::OnPushHandle.
//
// Packed like every push record, derived from BasePushRespond and freed through its virtual
// destructor; a record frees its own item array. Records without an array are copyable
// (the price caches hand out copies); the options statistics record copies its rows; the
// other records with arrays are not copyable.
//
// Prices: an empty attribute gives the no-value mark (kReplyNoValue, the largest double).
// A price attribute whose text is exactly "AO" sets its bit in the record's AOFlags and
// stores 0 as the number; the bits are named below.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_DF_PUSH_RECORDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_DF_PUSH_RECORDS_H_

#include <algorithm>
#include <cstddef>

#include "torviapi/base_push_respond.h"
#include "torviapi/df_records.h"

// AOFlags bits.
inline constexpr int kAOLastPrice = 1;  // LastPrice or EAS
inline constexpr int kAOBid = 2;        // BidPremium of a bid/ask record or long-depth row
inline constexpr int kAOAsk = 4;        // AskPremium of the same
// A price-depth level n (1 to 5) owns bit 2n+1 for its bid and bit 2n+2 for its ask.
constexpr int PriceDepthBidAOBit(int level) { return 1 << (2 * level + 1); }
constexpr int PriceDepthAskAOBit(int level) { return 1 << (2 * level + 2); }

inline constexpr int kPriceDepthLevels = 5;

#pragma pack(push, 1)

// Types 5 and 44.
struct tagSYMBOL_PRICEDEPTH_RSP : BasePushRespond {
  struct _Level {
    double BidPremium = 0;
    double AskPremium = 0;
    int BidDemand = 0;
    int AskDemand = 0;
  };

  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  int AOFlags = 0;
  // Level 1 first.
  _Level Levels[kPriceDepthLevels] = {};
};

// Types 6 and 45; Count is the number of rows.
struct tagSYMBOL_LONGPRICEDEPTH_RSP : BasePushRespond {
  struct _ItemDataStream {
    unsigned char IsBid = 0;
    int AOFlags = 0;
    int RefNo = 0;
    double BidPremium = 0;
    int BidDemand = 0;
    int BidOrderCount = 0;
    int BidComboDemand = 0;
    int Bid5LotDemand = 0;
    int Bid5LotOrderCount = 0;
    int BidCombo5LotDemand = 0;
    int Bid50LotDemand = 0;
    int Bid50LotOrderCount = 0;
    int BidCombo50LotDemand = 0;
    double AskPremium = 0;
    int AskDemand = 0;
    int AskOrderCount = 0;
    int AskComboDemand = 0;
    int Ask5LotDemand = 0;
    int Ask5LotOrderCount = 0;
    int AskCombo5LotDemand = 0;
    int Ask50LotDemand = 0;
    int Ask50LotOrderCount = 0;
    int AskCombo50LotDemand = 0;
  };

  tagSYMBOL_LONGPRICEDEPTH_RSP() = default;
  tagSYMBOL_LONGPRICEDEPTH_RSP(const tagSYMBOL_LONGPRICEDEPTH_RSP&) = delete;
  tagSYMBOL_LONGPRICEDEPTH_RSP& operator=(const tagSYMBOL_LONGPRICEDEPTH_RSP&) = delete;
  ~tagSYMBOL_LONGPRICEDEPTH_RSP() override { delete[] Items; }

  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  _ItemDataStream* Items = nullptr;
};

// Type 7.
struct tagSYMBOL_PRICEINFO_BIDASK_RSP : BasePushRespond {
  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  double BidPremium = 0;
  double AskPremium = 0;
  int BidDemand = 0;
  int AskDemand = 0;
  int AOFlags = 0;
};

// Type 22.
struct tagSYMBOL_PROFITLOSS_BIDASK_RSP : BasePushRespond {
  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  double BidPremium = 0;
  double AskPremium = 0;
  int AOFlags = 0;
};

// Type 9.
struct tagSYMBOL_PRICEINFO_PRICE_RSP : BasePushRespond {
  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  double LastPrice = 0;
  int LastQty = 0;
  double HighPrice = 0;
  double LowPrice = 0;
  double OpenPrice = 0;
  int Volume = 0;
  double EquPrice = 0;
  double OpenBalance = 0;
  double PrevClosePrice = 0;
  int AOFlags = 0;
  // 1 when the push carried an OpenBalance text.
  unsigned char HasOpenBalance = 0;
  int NoPrevClose = 0;
};

// Type 8.
struct tagSYMBOL_PRICEINFO_UNDERLYING_RSP : BasePushRespond {
  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  double LastPrice = 0;
  double HighPrice = 0;
  double LowPrice = 0;
  int AOFlags = 0;
};

// Type 49.
struct tagSYMBOL_PRICEINFO_EAS_RSP : BasePushRespond {
  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  double EAS = 0;
  int AOFlags = 0;
};

// Type 50.
struct tagSYMBOL_PRICEINFO_EOSUNDERLYING_RSP : BasePushRespond {
  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  double LastPrice = 0;
  int AOFlags = 0;
  int Display_AE = 0;
  int Display_Client = 0;
};

// Type 10 (one trade, IsSingle 1, no array) and 21 (an exchange's list, IsSingle 0).
// Readers use TotalItem; the base's Count carries the same number.
struct tagSYMBOL_TICKER_RSP : BasePushRespond {
  struct _ItemDataStream {
    int RefNo = 0;
    int BuySell = 0;
    int DealQty = 0;
    char DealSrc[15] = {};
  };

  tagSYMBOL_TICKER_RSP() = default;
  tagSYMBOL_TICKER_RSP(const tagSYMBOL_TICKER_RSP&) = delete;
  tagSYMBOL_TICKER_RSP& operator=(const tagSYMBOL_TICKER_RSP&) = delete;
  ~tagSYMBOL_TICKER_RSP() override { delete[] Items; }

  int Action = 0;
  char TimeStamp[24] = {};
  char Symbol[50] = {};
  double Price = 0;
  int Volume = 0;
  int TotalItem = 0;
  unsigned char IsSingle = 0;
  char Exchange[10] = {};
  _ItemDataStream* Items = nullptr;
};

// Types 11 and 27; Count is the announced TotalItem.
struct tagSYMBOL_EXCHANGEMESSAGE_RSP : BasePushRespond {
  struct _ItemDataStream {
    int RefNo = 0;
    char LineText[255] = {};
  };

  tagSYMBOL_EXCHANGEMESSAGE_RSP() = default;
  tagSYMBOL_EXCHANGEMESSAGE_RSP(const tagSYMBOL_EXCHANGEMESSAGE_RSP&) = delete;
  tagSYMBOL_EXCHANGEMESSAGE_RSP& operator=(const tagSYMBOL_EXCHANGEMESSAGE_RSP&) = delete;
  ~tagSYMBOL_EXCHANGEMESSAGE_RSP() override { delete[] Items; }

  int Action = 0;
  char TimeStamp[24] = {};
  _ItemDataStream* Items = nullptr;
};

// Type 12; Count is the announced TotalItem.
struct tagSYMBOL_EXCHANGESTATUS_RSP : BasePushRespond {
  struct _ItemDataStream {
    int RefNo = 0;
    char ATSCode[64] = {};
    int StateNumber = 0;
  };

  tagSYMBOL_EXCHANGESTATUS_RSP() = default;
  tagSYMBOL_EXCHANGESTATUS_RSP(const tagSYMBOL_EXCHANGESTATUS_RSP&) = delete;
  tagSYMBOL_EXCHANGESTATUS_RSP& operator=(const tagSYMBOL_EXCHANGESTATUS_RSP&) = delete;
  ~tagSYMBOL_EXCHANGESTATUS_RSP() override { delete[] Items; }

  int Action = 0;
  char TimeStamp[24] = {};
  _ItemDataStream* Items = nullptr;
};

// One clearing trade, as the push and the clearing-trade list carry it.
struct tagSYMBOL_CLEARINGTRADE_ITEM {
  char Date[24] = {};
  int RefNo = 0;
  char Symbol[50] = {};
  char TradeNo[162] = {};
  int TradeType = 0;
  char Company[20] = {};
  int DealQty = 0;
  int BuySell = 0;
  double Price = 0;
  char ClientInfo[6] = {};
  char CustomerInfo[22] = {};
  // 1 open, 2 close.
  int OpenClose = 0;
  char CreateTime[24] = {};
  char ASOF[20] = {};
  char Modified[20] = {};
  char Trader[20] = {};
  char ExchangeOrderNo[50] = {};
  int DealSrc = 0;
  char Whose[20] = {};
  char DealSrcText[5] = {};
  char OrigTradeNo[51] = {};
  int OrigTradeType = 0;
  int DealNo = 0;
  int DecInPremium = 0;
  char ClearDate[24] = {};
};

// Type 13; Count is the number of trades.
struct tagSYMBOL_CLEARINGTRADE_RSP : BasePushRespond {
  using _ItemDataStream = tagSYMBOL_CLEARINGTRADE_ITEM;

  tagSYMBOL_CLEARINGTRADE_RSP() = default;
  tagSYMBOL_CLEARINGTRADE_RSP(const tagSYMBOL_CLEARINGTRADE_RSP&) = delete;
  tagSYMBOL_CLEARINGTRADE_RSP& operator=(const tagSYMBOL_CLEARINGTRADE_RSP&) = delete;
  ~tagSYMBOL_CLEARINGTRADE_RSP() override { delete[] Items; }

  int Action = 0;
  char TimeStamp[24] = {};
  _ItemDataStream* Items = nullptr;
};

// Type 39; Count is the number of rows. A copy owns a copy of the rows.
struct tagCLIENT_SYMBOL_OPTIONS_STAT_RSP : BasePushRespond {
  using _ItemDataStream = tagCLIENT_SYMBOL_OPTIONS_STAT_ROW;

  tagCLIENT_SYMBOL_OPTIONS_STAT_RSP() = default;
  tagCLIENT_SYMBOL_OPTIONS_STAT_RSP(const tagCLIENT_SYMBOL_OPTIONS_STAT_RSP& other);
  tagCLIENT_SYMBOL_OPTIONS_STAT_RSP& operator=(const tagCLIENT_SYMBOL_OPTIONS_STAT_RSP&) = delete;
  ~tagCLIENT_SYMBOL_OPTIONS_STAT_RSP() override { delete[] Items; }

  char BroadcastSymbol[50] = {};
  int Action = 0;
  char TimeStamp[24] = {};
  char Month[11] = {};
  char Market[20] = {};
  char Options[4] = {};
  char Exchange[10] = {};
  _ItemDataStream* Items = nullptr;
};

#pragma pack(pop)

inline tagCLIENT_SYMBOL_OPTIONS_STAT_RSP::tagCLIENT_SYMBOL_OPTIONS_STAT_RSP(
    const tagCLIENT_SYMBOL_OPTIONS_STAT_RSP& other)
    : BasePushRespond(other), Action(other.Action) {
  std::copy_n(other.BroadcastSymbol, sizeof(BroadcastSymbol), BroadcastSymbol);
  std::copy_n(other.TimeStamp, sizeof(TimeStamp), TimeStamp);
  std::copy_n(other.Month, sizeof(Month), Month);
  std::copy_n(other.Market, sizeof(Market), Market);
  std::copy_n(other.Options, sizeof(Options), Options);
  std::copy_n(other.Exchange, sizeof(Exchange), Exchange);
  if (other.Items && other.Count > 0) {
    Items = new _ItemDataStream[static_cast<size_t>(other.Count)];
    std::copy_n(other.Items, other.Count, Items);
  }
}

#endif  // TORVIAPI_INCLUDE_TORVIAPI_DF_PUSH_RECORDS_H_
