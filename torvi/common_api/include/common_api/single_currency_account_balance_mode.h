// CSingleCurrencyAccountBalanceMode: the balance of one account in one currency on one
// exchange as a CAccountBalanceItem, reported to the owner each time it changes. Query mode
// fills it once from CLIENT_MARGIN_QUERYVALUE; subscribe mode follows the margin-values push,
// the margin-delta push ("HKF" only) and today's profit/loss from a MarketPositionMode of the
// same key. Both follow the currency's forex-rate push.
//
// Threads: ReqAccountBalance, Release and the setters on the owner's (UI) thread; replies
// and pushes are applied on the UI thread; profit/loss arrives on the UI thread from pushes
// and on the account library's polling thread from polls, so the result callback runs on
// either. None runs once Release has returned (Release waits for a poll under way), and
// none once the shared closing flag is true; the callback may call the mode again.
//
// A failed query throws CAPIException, so the user sees the error; its currency is never
// reported.
//
// Always held by boost::shared_ptr: its requests and subscriptions keep it alive.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SINGLE_CURRENCY_ACCOUNT_BALANCE_MODE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SINGLE_CURRENCY_ACCOUNT_BALANCE_MODE_H_

#include <atomic>
#include <memory>
#include <string>

#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "common_api/account_balance_item.h"
#include "common_api/vistor_proxy.h"
#include "korvane/packet_option.h"
#include "mfc/c_string.h"

class CAPITrait;
class MarketPositionMode;
struct BasePushRespond;

class CSingleCurrencyAccountBalanceMode : public boost::enable_shared_from_this<CSingleCurrencyAccountBalanceMode> {
 public:
  enum Mode { Query = 0, Subscribe = 1 };
  using ResultCallback = boost::function<void(boost::shared_ptr<CAccountBalanceItem>)>;
  using Closing = std::shared_ptr<std::atomic<bool>>;

  CSingleCurrencyAccountBalanceMode(Mode mode, VistorProxy* visitor, Closing closing, bool ignoreBidAskPush);
  CSingleCurrencyAccountBalanceMode(Mode mode, VistorProxy* visitor, bool ignoreBidAskPush);
  CSingleCurrencyAccountBalanceMode(const CSingleCurrencyAccountBalanceMode&) = delete;
  CSingleCurrencyAccountBalanceMode& operator=(const CSingleCurrencyAccountBalanceMode&) = delete;
  ~CSingleCurrencyAccountBalanceMode();

  void SetGetResultFunc(ResultCallback callback);
  // Before ReqAccountBalance.
  void SetMarginType(korvane_common::MarginAccountTypeType type);
  // Makes a new item and starts following it; an empty account does nothing.
  void ReqAccountBalance(const CStringW& account, const CStringW& exchange, const CStringW& currency);
  // Drops the subscriptions of the current account, currency and exchange and the result
  // callback.
  void Release();

  void HandleBidAskUpdate_MarketPositionMode(bool fair);
  void HandleBidAskUpdate_MarketPositionMode_ForceUpdate();
  void HandleBidAskUpdate_StartMarketPositionMode();
  void HandleBidAskUpdate_StopMarketPositionMode();

  // The market position mode of the latest subscribe-mode request; may be empty.
  boost::shared_ptr<MarketPositionMode> GetMarketPositionModeForTesting() const;

 private:
  using Item = boost::shared_ptr<CAccountBalanceItem>;

  bool IsClosing() const { return closing_ && closing_->load(); }
  std::string Narrow(const CStringW& text) const;
  void Report(const Item& item);
  boost::shared_ptr<MarketPositionMode> PositionMode() const;

  void HandleClientMarginQueryValue(const boost::shared_ptr<CAPITrait>& handle, Item item,
                                    boost::function<void()>* closure);
  void OnRtn_forex_rate_push(const boost::shared_ptr<BasePushRespond>& push, Item item,
                             boost::function<void()>* closure);
  void OnRtn_client_margin_value_push(const boost::shared_ptr<BasePushRespond>& push, Item item,
                                      boost::function<void()>* closure);
  void OnRtnmargindelta_push(const boost::shared_ptr<BasePushRespond>& push, Item item,
                             boost::function<void()>* closure);
  void UpdateAccountBalanceItem(const Item& item, const tagCLIENT_MARGINVALUES_PUSH_RSP* record);
  // A push of `Record` sets one figure of the item (read from the record) and reports it.
  template <class Record, class Read>
  void ReportFigure(const boost::shared_ptr<BasePushRespond>& push, const Item& item, boost::function<void()>* closure,
                    Read read, void (CAccountBalanceItem::*apply)(double));
  void HandleProfitLoss(const Item& item, double floating, double second);

  mutable CCS lock_;
  ResultCallback result_callback_;
  boost::shared_ptr<MarketPositionMode> market_position_mode_;
  CStringW account_;
  CStringW currency_;
  std::string currency_key_;
  korvane_common::MarginAccountTypeType margin_type_ = korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD;
  VistorProxy* const visitor_;
  CStringW exchange_;
  const Mode mode_;
  const bool ignore_bid_ask_push_;
  const Closing closing_;
  bool released_ = false;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SINGLE_CURRENCY_ACCOUNT_BALANCE_MODE_H_
