// The table of push types: for each, the trait that serves it — record class and key
// fields, the server registration, whether the last record is replayed to newcomers, and
// the delivery thread.
#include <cstring>
#include <string>

#include <boost/make_shared.hpp>

#include "context_apis.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/df_api.h"
#include "torviapi/df_push_records.h"
#include "torviapi/df_requests.h"
#include "torviapi/packed_fields.h"
#include "torviapi/report_api.h"
#include "torviapi/requests/push_registration_requests.h"
#include "torviapi/subscriber_list.h"
#include "torviapi/subscription_traits.h"
#include "torviapi/torvi_api.h"
#include "torviapi/trade_push_records.h"

namespace {

constexpr int kApiThread = CBroadcastRefManage::kApiThread;
constexpr int kDataFeed = CBroadcastRefManage::kDataFeedThread;
constexpr int kDataFeedTicker = CBroadcastRefManage::kDataFeedTickerThread;

using MarginType = korvane_common::MarginAccountTypeType;
using TextKey1 = CBroadcastParam1<std::string>;
using TextKey2 = CBroadcastParam2<std::string, std::string>;
using MarginKey2 = CBroadcastParam2<std::string, MarginType>;
using MarginKey3 = CBroadcastParam3<std::string, MarginType, std::string>;

using MakeKeyFunction = BroadcastParamPtr (*)(BasePushRespond* record);
using SendKeyedFunction = int (*)(int action, const BroadcastParamPtr& key);
using SendKeylessFunction = int (*)(int action);
using SymbolRecordsCall = int (CTorviDFApi::*)(int, _RegSymbolInfo**, int);
using SymbolTextsCall = int (CTorviDFApi::*)(int, const char**, int);

// Cut to the field, which stays terminated.
template <size_t N>
void CopyText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// ---- keys of records ----

template <class Record, auto Field>
BroadcastParamPtr OneTextKey(BasePushRespond* push) {
  auto* record = dynamic_cast<Record*>(push);
  if (!record) return {};
  return boost::make_shared<TextKey1>(TextOf(record->*Field));
}

template <class Record, auto First, auto Second>
BroadcastParamPtr TwoTextKey(BasePushRespond* push) {
  auto* record = dynamic_cast<Record*>(push);
  if (!record) return {};
  return boost::make_shared<TextKey2>(TextOf(record->*First), TextOf(record->*Second));
}

template <class Record>
BroadcastParamPtr MarginTypeKey(BasePushRespond* push) {
  auto* record = dynamic_cast<Record*>(push);
  if (!record) return {};
  return boost::make_shared<MarginKey2>(TextOf(record->BroadcastSymbol),
                                        static_cast<MarginType>(record->MarginAccountType));
}

template <class Record>
BroadcastParamPtr MarginCurrencyKey(BasePushRespond* push) {
  auto* record = dynamic_cast<Record*>(push);
  if (!record) return {};
  return boost::make_shared<MarginKey3>(TextOf(record->BroadcastSymbol),
                                        static_cast<MarginType>(record->MarginAccountType), TextOf(record->Currency));
}

BroadcastParamPtr OptionStatKey(BasePushRespond* push) {
  auto* record = dynamic_cast<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP*>(push);
  if (!record) return {};
  return boost::make_shared<CBroadcastParam5>(TextOf(record->BroadcastSymbol), TextOf(record->Exchange),
                                              TextOf(record->Month), TextOf(record->Market), TextOf(record->Options));
}

template <class Record, auto Field>
BroadcastParamPtr SymbolKey(BasePushRespond* push) {
  auto* record = dynamic_cast<Record*>(push);
  if (!record) return {};
  return boost::make_shared<SymbolKeyParam>(RegSymbolInfoWarp(TextOf(record->*Field), true));
}

// ---- server registrations ----

template <int (CTorviApi::*Call)(int)>
int TradeAction(int action) {
  CTorviApi* api = TradeApi();
  return api ? (api->*Call)(action) : -1;
}

template <class Request, int (CTorviApi::*Call)(Request*)>
int TradeActionRecord(int action) {
  CTorviApi* api = TradeApi();
  if (!api) return -1;
  Request request{};
  request.Action = action;
  return (api->*Call)(&request);
}

template <int (CTorviDFApi::*Call)(int)>
int DataFeedAction(int action) {
  CTorviDFApi* api = DataFeedApi();
  return api ? (api->*Call)(action) : -1;
}

template <int (CTorviReportApi::*Call)(int)>
int ReportAction(int action) {
  CTorviReportApi* api = ReportApi();
  return api ? (api->*Call)(action) : -1;
}

// The new-symbols list arrives with the system-status push, which needs no registration.
int NoServerRegistration(int) { return 1; }

template <class Request, auto Field, int (CTorviApi::*Call)(Request*)>
int TradeOneText(int action, const BroadcastParamPtr& key) {
  const auto* text = dynamic_cast<const TextKey1*>(key.get());
  CTorviApi* api = TradeApi();
  if (!text || !api) return -1;
  Request request{};
  CopyText(request.*Field, text->get<0>());
  request.Action = action;
  return (api->*Call)(&request);
}

int SendForexRate(int action, const BroadcastParamPtr& key) {
  const auto* texts = dynamic_cast<const TextKey2*>(key.get());
  CTorviApi* api = TradeApi();
  if (!texts || !api) return -1;
  tagFOREX_RATE_PUSH request{};
  CopyText(request.Currency, texts->get<0>());
  CopyText(request.Exchange, texts->get<1>());
  request.Action = action;
  return api->register_forex_rate_push(&request);
}

int SendMarketMakingStatistics(int action, const BroadcastParamPtr& key) {
  const auto* texts = dynamic_cast<const TextKey2*>(key.get());
  CTorviApi* api = TradeApi();
  if (!texts || !api) return -1;
  MarketMakingStatisticsPushField request{};
  CopyText(request.AccountID, texts->get<0>());
  CopyText(request.Symbol, texts->get<1>());
  request.Action = action;
  return api->register_marketmaking_statistics_push(&request);
}

int SendMarginDelta(int action, const BroadcastParamPtr& key) {
  const auto* values = dynamic_cast<const MarginKey2*>(key.get());
  CTorviApi* api = TradeApi();
  if (!values || !api) return -1;
  tagCLIENT_MARGINDELTA_PUSH request{};
  CopyText(request.AccountID, values->get<0>());
  request.MarginAccountType = values->get<1>();
  request.Action = action;
  return api->register_client_margindelta_push(&request);
}

template <class Request, int (CTorviApi::*Call)(Request*)>
int SendMarginCurrency(int action, const BroadcastParamPtr& key) {
  const auto* values = dynamic_cast<const MarginKey3*>(key.get());
  CTorviApi* api = TradeApi();
  if (!values || !api) return -1;
  Request request{};
  CopyText(request.AccountID, values->get<0>());
  request.MarginAccountType = values->get<1>();
  CopyText(request.Currency, values->get<2>());
  request.Action = action;
  return (api->*Call)(&request);
}

int SendExchangeTicker(int action, const BroadcastParamPtr& key) {
  const auto* exchange = dynamic_cast<const TextKey1*>(key.get());
  CTorviDFApi* api = DataFeedApi();
  if (!exchange || !api) return -1;
  _RegSymbolInfo request{};
  CopyText(request.Exchange, exchange->get<0>());
  return api->register_symbol_ticker(action, &request);
}

// ---- the generic traits ----

class KeylessTrait final : public CBroadcastTraitNotWithParam {
 public:
  KeylessTrait(SendKeylessFunction send, bool keep_last, int thread)
      : send_(send), keep_last_(keep_last), thread_(thread) {}
  int SendRegistration(int action) override { return send_(action); }
  bool KeepLast() const override { return keep_last_; }
  int ThreadKind() const override { return thread_; }

 private:
  SendKeylessFunction send_;
  bool keep_last_;
  int thread_;
};

class KeyedTrait final : public CBroadcastTraitWithParam {
 public:
  KeyedTrait(MakeKeyFunction make_key, SendKeyedFunction send, bool keep_last, int thread)
      : make_key_(make_key), send_(send), keep_last_(keep_last), thread_(thread) {}
  BroadcastParamPtr MakeKey(BasePushRespond* record) override { return make_key_(record); }
  int SendRegistration(int action, const BroadcastParamPtr& key) override { return send_(action, key); }
  bool KeepLast() const override { return keep_last_; }
  int ThreadKind() const override { return thread_; }

 private:
  MakeKeyFunction make_key_;
  SendKeyedFunction send_;
  bool keep_last_;
  int thread_;
};

// Option statistics keep one registration record, rewritten for every registration.
class OptionStatTrait final : public CBroadcastTraitWithParam {
 public:
  BroadcastParamPtr MakeKey(BasePushRespond* record) override { return OptionStatKey(record); }
  int SendRegistration(int action, const BroadcastParamPtr& key) override {
    const auto* texts = dynamic_cast<const CBroadcastParam5*>(key.get());
    CTorviDFApi* api = DataFeedApi();
    if (!texts || !api) return -1;
    record_ = _RegClientSymbolOptionsStatlInfo{};
    CopyText(record_.SymbolClass, texts->get<0>());
    CopyText(record_.Exchange, texts->get<1>());
    CopyText(record_.Month, texts->get<2>());
    CopyText(record_.Market, texts->get<3>());
    CopyText(record_.Options, texts->get<4>());
    return api->register_client_symbol_options_stat(action, &record_);
  }
  bool KeepLast() const override { return true; }
  int ThreadKind() const override { return kDataFeed; }

 private:
  _RegClientSymbolOptionsStatlInfo record_{};
};

class SymbolTrait final : public CSymbolBroadcastTrait {
 public:
  SymbolTrait(MakeKeyFunction make_key, SymbolRecordsCall records, SymbolTextsCall texts, bool keep_last, int thread)
      : make_key_(make_key), records_(records), texts_(texts), keep_last_(keep_last), thread_(thread) {}
  BroadcastParamPtr MakeKey(BasePushRespond* record) override { return make_key_(record); }
  int SendSymbolRegistration(int action, _RegSymbolInfo** keys, int count) override {
    CTorviDFApi* api = DataFeedApi();
    return api ? (api->*records_)(action, keys, count) : -1;
  }
  int SendSymbolTextRegistration(int action, char** symbols, int count) override {
    CTorviDFApi* api = DataFeedApi();
    return api ? (api->*texts_)(action, const_cast<const char**>(symbols), count) : -1;
  }
  bool KeepLast() const override { return keep_last_; }
  int ThreadKind() const override { return thread_; }

 private:
  MakeKeyFunction make_key_;
  SymbolRecordsCall records_;
  SymbolTextsCall texts_;
  bool keep_last_;
  int thread_;
};

boost::shared_ptr<CBroadcastTrait> Keyless(SendKeylessFunction send, bool keep_last, int thread) {
  return boost::make_shared<KeylessTrait>(send, keep_last, thread);
}

boost::shared_ptr<CBroadcastTrait> Keyed(MakeKeyFunction make_key, SendKeyedFunction send, bool keep_last = false,
                                         int thread = kApiThread) {
  return boost::make_shared<KeyedTrait>(make_key, send, keep_last, thread);
}

template <class Record>
boost::shared_ptr<CBroadcastTrait> Symbol(SymbolRecordsCall records, SymbolTextsCall texts, bool keep_last,
                                          int thread) {
  return boost::make_shared<SymbolTrait>(&SymbolKey<Record, &Record::BroadcastSymbol>, records, texts, keep_last,
                                         thread);
}

}  // namespace

boost::shared_ptr<CBroadcastTrait> MakeBroadcastTrait(unsigned char type) {
  using DF = CTorviDFApi;
  switch (type) {
    // Keyless.
    case BT_SYMBOL_EXCHANGEMESSAGE:
      return Keyless(&DataFeedAction<&DF::register_symbol_exchangemessage>, false, kDataFeed);
    case BT_SYMBOL_EXCHANGESTATUS:
      return Keyless(&DataFeedAction<&DF::register_symbol_exchangestatus>, false, kDataFeed);
    case BT_SYMBOL_CLEARINGTRADE:
      return Keyless(&DataFeedAction<&DF::register_symbol_clearingtrade>, false, kDataFeed);
    case BT_VOUCHER_PUSH:
      return Keyless(&TradeActionRecord<tagVOUCHER_PUSH, &CTorviApi::register_voucher_push>, false, kApiThread);
    case BT_CREDIT_ORDER_PUSH:
      return Keyless(&TradeActionRecord<tagCREDIT_ORDER_PUSH, &CTorviApi::register_credit_order_push>, false,
                     kApiThread);
    case BT_USER_STATUS_PUSH:
      return Keyless(&TradeActionRecord<tagUSER_STATUS_PUSH, &CTorviApi::register_user_status_push>, false, kApiThread);
    case BT_CLIENT_MARGINCALL_PUSH:
      return Keyless(&TradeAction<&CTorviApi::register_client_margincall_push>, false, kApiThread);
    case BT_SYMBOL_EXCHANGE_QUOTE_MESSAGE:
      return Keyless(&DataFeedAction<&DF::register_symbol_exchange_quote_message>, true, kDataFeed);
    case BT_COMPANY_SYMBOLPOSITION_PUSH:
      return Keyless(&TradeAction<&CTorviApi::register_company_symbolposition_push>, false, kApiThread);
    case BT_NEW_VERSION_UPGRADE_PUSH:
      return Keyless(&TradeAction<&CTorviApi::register_new_version_upgrade_push>, false, kApiThread);
    case BT_REPORT_PUSH:
      return Keyless(&ReportAction<&CTorviReportApi::register_report_push>, false, kApiThread);
    case BT_ORDER_SHOWHIDE_PUSH:
      return Keyless(&TradeAction<&CTorviApi::register_order_showhide_push>, false, kApiThread);
    case BT_REPORT_TASK_PUSH:
      return Keyless(&ReportAction<&CTorviReportApi::register_report_task_push>, false, kApiThread);
    case BT_NEW_SYMBOLS_LIST:
      return Keyless(&NoServerRegistration, false, kDataFeed);
    case BT_SYSTEM_MESSAGE_PUSH:
      return Keyless(&TradeAction<&CTorviApi::register_system_message_push>, false, kApiThread);
    case BT_EXCHANGE_TRADEDATE_PUSH:
      return Keyless(&TradeAction<&CTorviApi::RegisterExchangeTradeDatePush>, true, kApiThread);
    case BT_INSTRUMENTVOUCHER_PUSH:
      return Keyless(&TradeActionRecord<tagINSTRUMENTVOUCHER_PUSH, &CTorviApi::register_instrumentvoucher_push>, false,
                     kApiThread);
    case BT_CLIENT_MARGINMONITOR_PUSH:
      return Keyless(&TradeAction<&CTorviApi::register_client_marginmonitor_push>, false, kApiThread);

    // Keyed.
    case BT_CLIENT_MARGINVALUES_PUSH:
      return Keyed(&MarginCurrencyKey<tagCLIENT_MARGINVALUES_PUSH_RSP>,
                   &SendMarginCurrency<ClientMarginValuesPushField, &CTorviApi::register_client_marginvalues_push>,
                   true);
    case BT_CLIENT_MARGINPOSITION_PUSH:
      return Keyed(&MarginCurrencyKey<tagCLIENT_MARGINPOSITION_PUSH_RSP>,
                   &SendMarginCurrency<ClientMarginPositionPushField, &CTorviApi::register_client_marginposition_push>,
                   true);
    case BT_CLIENT_ORDER_PUSH:
      return Keyed(&OneTextKey<tagCLIENT_ORDER_PUSH_RSP, &tagCLIENT_ORDER_PUSH_RSP::BroadcastSymbol>,
                   &TradeOneText<ClientOrderPushField, &ClientOrderPushField::AccountID,
                                 &CTorviApi::register_client_order_push>);
    case BT_AE_ORDER_PUSH:
      return Keyed(&OneTextKey<tagAE_ORDER_PUSH_RSP, &tagAE_ORDER_PUSH_RSP::BroadcastSymbol>,
                   &TradeOneText<AEOrderPushField, &AEOrderPushField::AECode, &CTorviApi::register_ae_order_push>);
    case BT_CLIENT_VOUCHER_PUSH:
      return Keyed(&OneTextKey<ClientVoucherPushRsp, &ClientVoucherPushRsp::BroadcastSymbol>,
                   &TradeOneText<tagCLIENT_VOUCHER_PUSH, &tagCLIENT_VOUCHER_PUSH::AccountID,
                                 &CTorviApi::register_client_voucher_push>);
    case BT_CLIENT_STATUS_PUSH:
      // Keyed by the account, like the other account pushes: the record's BroadcastSymbol
      // carries it, and the registration names it.
      return Keyed(&OneTextKey<tagCLIENT_STATUS_PUSH_RSP, &tagCLIENT_STATUS_PUSH_RSP::BroadcastSymbol>,
                   &TradeOneText<tagCLIENT_STATUS_PUSH, &tagCLIENT_STATUS_PUSH::AccountID,
                                 &CTorviApi::register_client_status_push>);
    case BT_EXCHANGE_TICKER_DATA:
      return Keyed(&OneTextKey<tagSYMBOL_TICKER_RSP, &tagSYMBOL_TICKER_RSP::Exchange>, &SendExchangeTicker);
    case BT_CLIENT_MARGINDELTA_PUSH:
      return Keyed(&MarginTypeKey<tagCLIENT_MARGINDELTA_PUSH_RSP>, &SendMarginDelta, true);
    case BT_AE_STATUS_PUSH:
      return Keyed(&OneTextKey<ae_status_push_rsp, &ae_status_push_rsp::BroadcastSymbol>,
                   &TradeOneText<tagAE_STATUS_PUSH, &tagAE_STATUS_PUSH::UserID, &CTorviApi::register_ae_status_push>);
    case BT_CLIENT_STOCKHOLDING_PUSH:
      return Keyed(&OneTextKey<client_stockholding_push_rsp, &client_stockholding_push_rsp::AccountID>,
                   &TradeOneText<ClientStockHoldingPushField, &ClientStockHoldingPushField::AccountID,
                                 &CTorviApi::register_client_stockholding_push>);
    case BT_CLIENT_COVERCALL_PUSH:
      return Keyed(&OneTextKey<client_covercall_push_rsp, &client_covercall_push_rsp::AccountID>,
                   &TradeOneText<tagCLIENT_SCOVERCALL_PUSH, &tagCLIENT_SCOVERCALL_PUSH::AccountID,
                                 &CTorviApi::register_client_covercall_push>);
    case BT_FOREX_RATE_PUSH:
      return Keyed(&TwoTextKey<tagFOREX_RATE_PUSH_RSP, &tagFOREX_RATE_PUSH_RSP::BroadcastSymbol,
                               &tagFOREX_RATE_PUSH_RSP::Exchange>,
                   &SendForexRate, true);
    case BT_CLIENT_SYMBOL_OPTIONS_STAT:
      return boost::make_shared<OptionStatTrait>();
    case BT_CLIENT_INSTRUMENTVOUCHER_PUSH:
      return Keyed(
          &OneTextKey<tag_client_instrumentvoucher_push_rsp, &tag_client_instrumentvoucher_push_rsp::AccountID>,
          &TradeOneText<tagCLIENT_INSTRUMENTVOUCHER_PUSH, &tagCLIENT_INSTRUMENTVOUCHER_PUSH::AccountID,
                        &CTorviApi::register_client_instrumentvoucher_push>);
    case BT_CLIENT_ONLINE_PUSH:
      return Keyed(&OneTextKey<tagCLIENT_ONLINE_PUSH_RSP, &tagCLIENT_ONLINE_PUSH_RSP::AccountID>,
                   &TradeOneText<tagCLIENT_ONLINE_PUSH, &tagCLIENT_ONLINE_PUSH::AccountID,
                                 &CTorviApi::register_client_online_push>);
    case BT_ACCOUNT_LOGINCHANNEL_PUSH:
      return Keyed(&OneTextKey<tagACCOUNT_LOGINCHANNEL_PUSH_RSP, &tagACCOUNT_LOGINCHANNEL_PUSH_RSP::AccountID>,
                   &TradeOneText<tagACCOUNT_LOGINCHANNEL_PUSH, &tagACCOUNT_LOGINCHANNEL_PUSH::AccountID,
                                 &CTorviApi::register_account_loginchannel_push>);
    case BT_SYMBOL_MM_FAIRVALUE:
      return Keyed(&OneTextKey<tagSYMBOL_MM_FAIRVALUE_PUSH_RSP, &tagSYMBOL_MM_FAIRVALUE_PUSH_RSP::OrderNo>,
                   &TradeOneText<SymbolMMFairValuePushField, &SymbolMMFairValuePushField::OrderNo,
                                 &CTorviApi::register_symbol_mm_fairvalue_push>);
    case BT_MARKETMAKING_STATISTICS_PUSH:
      return Keyed(
          &TwoTextKey<tagMARKETMAKING_STATISTICS_PUSH_RSP, &tagMARKETMAKING_STATISTICS_PUSH_RSP::BroadcastSymbol,
                      &tagMARKETMAKING_STATISTICS_PUSH_RSP::Symbol>,
          &SendMarketMakingStatistics);

    // Symbols.
    case BT_SYMBOL_PRICEDEPTH:
      return Symbol<tagSYMBOL_PRICEDEPTH_RSP>(&DF::register_symbol_pricedepth, &DF::register_symbol_pricedepth, true,
                                              kApiThread);
    case BT_SYMBOL_LONGPRICEDEPTH:
      return Symbol<tagSYMBOL_LONGPRICEDEPTH_RSP>(&DF::register_symbol_longpricedepth,
                                                  &DF::register_symbol_longpricedepth, true, kDataFeed);
    case BT_SYMBOL_PRICEINFO_BIDASK:
      return Symbol<tagSYMBOL_PRICEINFO_BIDASK_RSP>(&DF::register_symbol_priceinfo_bidask,
                                                    &DF::register_symbol_priceinfo_bidask, true, kDataFeed);
    case BT_SYMBOL_PRICEINFO_UNDERLYING:
      return Symbol<tagSYMBOL_PRICEINFO_UNDERLYING_RSP>(&DF::register_symbol_priceinfo_underlying,
                                                        &DF::register_symbol_priceinfo_underlying, true, kDataFeed);
    case BT_SYMBOL_PRICEINFO_PRICE:
      return Symbol<tagSYMBOL_PRICEINFO_PRICE_RSP>(&DF::register_symbol_priceinfo_price,
                                                   &DF::register_symbol_priceinfo_price, true, kDataFeed);
    case BT_SYMBOL_TICKER:
      return boost::make_shared<SymbolTrait>(&SymbolKey<tagSYMBOL_TICKER_RSP, &tagSYMBOL_TICKER_RSP::Symbol>,
                                             static_cast<SymbolRecordsCall>(&DF::register_symbol_ticker),
                                             static_cast<SymbolTextsCall>(&DF::register_symbol_ticker), false,
                                             kDataFeedTicker);
    case BT_SYMBOL_PROFITLOSS_BIDASK:
      return Symbol<tagSYMBOL_PROFITLOSS_BIDASK_RSP>(&DF::register_symbol_profitloss_bidask,
                                                     &DF::register_symbol_profitloss_bidask, true, kDataFeed);
    case BT_SYMBOL_PRICEDEPTH_V2:
      return Symbol<tagSYMBOL_PRICEDEPTH_RSP>(&DF::register_symbol_pricedepth_v2, &DF::register_symbol_pricedepth_v2,
                                              true, kDataFeed);
    case BT_SYMBOL_LONGPRICEDEPTH_V2:
      return Symbol<tagSYMBOL_LONGPRICEDEPTH_RSP>(&DF::register_symbol_longpricedepth_v2,
                                                  &DF::register_symbol_longpricedepth_v2, true, kDataFeed);
    case BT_SYMBOL_PRICEINFO_EAS:
      return Symbol<tagSYMBOL_PRICEINFO_EAS_RSP>(&DF::register_symbol_priceinfo_eas, &DF::register_symbol_priceinfo_eas,
                                                 true, kDataFeed);
    case BT_SYMBOL_PRICEINFO_EOSUNDERLYING:
      return Symbol<tagSYMBOL_PRICEINFO_EOSUNDERLYING_RSP>(
          &DF::register_symbol_priceinfo_eosunderlying, &DF::register_symbol_priceinfo_eosunderlying, true, kDataFeed);
    default:
      return {};
  }
}
