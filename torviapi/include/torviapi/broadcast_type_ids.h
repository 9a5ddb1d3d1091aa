// The broadcast type IDs: the one-byte key of every push under which subscribers register
// and which a push record carries in BasePushRespond::BroadcastType. Named after the push
// message; where one message yields two IDs, the second is named after what it carries.
//
// Several IDs share one record type (11 and 27, 10 and 21, 5 and 44, 6 and 45, 26 and 48);
// consumers that must tell them apart read BroadcastType. IDs 14 and 15 are not used.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_BROADCAST_TYPE_IDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_BROADCAST_TYPE_IDS_H_

enum BroadcastTypeID : unsigned char {
  BT_CLIENT_MARGINVALUES_PUSH = 1,
  BT_CLIENT_MARGINPOSITION_PUSH = 2,
  BT_CLIENT_ORDER_PUSH = 3,
  BT_AE_ORDER_PUSH = 4,
  BT_SYMBOL_PRICEDEPTH = 5,
  BT_SYMBOL_LONGPRICEDEPTH = 6,
  BT_SYMBOL_PRICEINFO_BIDASK = 7,
  BT_SYMBOL_PRICEINFO_UNDERLYING = 8,
  BT_SYMBOL_PRICEINFO_PRICE = 9,
  // SYMBOL_TICKER with one ticker (an ANSWER element).
  BT_SYMBOL_TICKER = 10,
  BT_SYMBOL_EXCHANGEMESSAGE = 11,
  BT_SYMBOL_EXCHANGESTATUS = 12,
  BT_SYMBOL_CLEARINGTRADE = 13,
  BT_CLIENT_VOUCHER_PUSH = 16,
  BT_VOUCHER_PUSH = 17,
  BT_CLIENT_STATUS_PUSH = 18,
  BT_CREDIT_ORDER_PUSH = 19,
  // Goes to the trade callback interface, never to subscribers.
  BT_SYSTEM_STATUS_PUSH = 20,
  // SYMBOL_TICKER with an exchange's ticker list (an ANSWERS element).
  BT_EXCHANGE_TICKER_DATA = 21,
  BT_SYMBOL_PROFITLOSS_BIDASK = 22,
  BT_CLIENT_MARGINDELTA_PUSH = 23,
  BT_USER_STATUS_PUSH = 24,
  BT_AE_STATUS_PUSH = 25,
  BT_CLIENT_MARGINCALL_PUSH = 26,
  BT_SYMBOL_EXCHANGE_QUOTE_MESSAGE = 27,
  BT_COMPANY_SYMBOLPOSITION_PUSH = 28,
  BT_NEW_VERSION_UPGRADE_PUSH = 29,
  BT_REPORT_PUSH = 30,
  BT_ORDER_SHOWHIDE_PUSH = 31,
  BT_REPORT_TASK_PUSH = 32,
  BT_CLIENT_STOCKHOLDING_PUSH = 33,
  BT_CLIENT_COVERCALL_PUSH = 34,
  BT_FOREX_RATE_PUSH = 35,
  // SYSTEM_STATUS_PUSH carrying new symbols (StatusType 100 in an ANSWERS element).
  BT_NEW_SYMBOLS_LIST = 36,
  BT_SYSTEM_MESSAGE_PUSH = 37,
  BT_EXCHANGE_TRADEDATE_PUSH = 38,
  BT_CLIENT_SYMBOL_OPTIONS_STAT = 39,
  BT_INSTRUMENTVOUCHER_PUSH = 40,
  BT_CLIENT_INSTRUMENTVOUCHER_PUSH = 41,
  BT_CLIENT_ONLINE_PUSH = 42,
  BT_ACCOUNT_LOGINCHANNEL_PUSH = 43,
  BT_SYMBOL_PRICEDEPTH_V2 = 44,
  BT_SYMBOL_LONGPRICEDEPTH_V2 = 45,
  BT_SYMBOL_MM_FAIRVALUE = 46,
  BT_MARKETMAKING_STATISTICS_PUSH = 47,
  BT_CLIENT_MARGINMONITOR_PUSH = 48,
  BT_SYMBOL_PRICEINFO_EAS = 49,
  BT_SYMBOL_PRICEINFO_EOSUNDERLYING = 50,
};

// Whether `id` is one of the IDs above.
constexpr bool IsBroadcastTypeID(int id) {
  return id >= BT_CLIENT_MARGINVALUES_PUSH && id <= BT_SYMBOL_PRICEINFO_EOSUNDERLYING && id != 14 && id != 15;
}

// Whether a delivery of a record of this type stops at the price caches and calls no
// subscriber (price depth, its version 2, option statistics).
constexpr bool IsCacheOnlyBroadcastType(int id) {
  return id == BT_SYMBOL_PRICEDEPTH || id == BT_SYMBOL_PRICEDEPTH_V2 || id == BT_CLIENT_SYMBOL_OPTIONS_STAT;
}

#endif  // TORVIAPI_INCLUDE_TORVIAPI_BROADCAST_TYPE_IDS_H_
