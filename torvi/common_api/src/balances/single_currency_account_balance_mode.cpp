/*
 * Follows the balance of one account in one currency and reports updates through a callback.
 * ReqAccountBalance creates an item and binds it into the handlers: in Query mode a single reply
 * fills it, otherwise margin pushes do and a position mode feeds profit and loss into it. Handlers
 * hand back closures that update the item and then call Report, which drops results after release
 * or while closing. lock_ covers the mode's own fields and is not held during calls to the
 * callback or the position mode.
 */
#include "common_api/single_currency_account_balance_mode.h"

#include "broadcasts.h"
#include "common_api/comm_data.h"
#include "common_api/market_position_mode.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "mfc/string_conversion.h"
#include "record_field_text.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "torviapi/trade_push_records.h"

// The visitor is kept as a bare pointer, so it must outlive this mode and its registrations.
CSingleCurrencyAccountBalanceMode::CSingleCurrencyAccountBalanceMode(Mode mode, VistorProxy* visitor, Closing closing,
                                                                     bool ignoreBidAskPush)
    : visitor_(visitor), mode_(mode), ignore_bid_ask_push_(ignoreBidAskPush), closing_(std::move(closing)) {}

CSingleCurrencyAccountBalanceMode::CSingleCurrencyAccountBalanceMode(Mode mode, VistorProxy* visitor,
                                                                     bool ignoreBidAskPush)
    : CSingleCurrencyAccountBalanceMode(mode, visitor, Closing(), ignoreBidAskPush) {}

CSingleCurrencyAccountBalanceMode::~CSingleCurrencyAccountBalanceMode() { Release(); }

std::string CSingleCurrencyAccountBalanceMode::Narrow(const CStringW& text) const {
  return std::string(CW2A(text.GetString(), CP_THREAD_ACP));
}

void CSingleCurrencyAccountBalanceMode::SetGetResultFunc(ResultCallback callback) {
  CCSAutoLock hold(&lock_);
  result_callback_.swap(callback);
}

// Set this before ReqAccountBalance and leave it until Release: both read margin_type_, and the
// withdrawal must name the type that was registered.
void CSingleCurrencyAccountBalanceMode::SetMarginType(korvane_common::MarginAccountTypeType type) {
  CCSAutoLock hold(&lock_);
  margin_type_ = type;
}

// Hands out a shared copy taken under lock_, so callers use the position mode without the lock and
// it cannot be destroyed during their call. Null until a request outside Query mode has built one.
boost::shared_ptr<MarketPositionMode> CSingleCurrencyAccountBalanceMode::PositionMode() const {
  CCSAutoLock hold(&lock_);
  return market_position_mode_;
}

boost::shared_ptr<MarketPositionMode> CSingleCurrencyAccountBalanceMode::GetMarketPositionModeForTesting() const {
  return PositionMode();
}

void CSingleCurrencyAccountBalanceMode::Report(const Item& item) {
  ResultCallback callback;
  {
    CCSAutoLock hold(&lock_);
    // Tested under the same lock that covers copying the callback: a Release either comes first
    // and silences the report, or finds the callback already copied.
    if (released_ || IsClosing()) return;
    callback = result_callback_;
  }
  // Called without the mode's lock, so that the owner may call the mode again. A report
  // from a poll still ends before Release returns: Release waits for the position mode.
  if (callback) callback(item);
}

// An empty account is stored but registers nothing, and Release returns early on it.
void CSingleCurrencyAccountBalanceMode::ReqAccountBalance(const CStringW& account, const CStringW& exchange,
                                                          const CStringW& currency) {
  korvane_common::MarginAccountTypeType margin_type;
  std::string currency_key;
  {
    CCSAutoLock hold(&lock_);
    currency_ = currency;
    account_ = account;
    exchange_ = exchange;
    if (account.IsEmpty()) return;
    released_ = false;
    margin_type = margin_type_;
    // The USD part of a Hong Kong futures account has no currency of its own on the server.
    currency_key_ = margin_type == korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD && exchange == u"HKF"
                        ? std::string()
                        : Narrow(currency);
    // The member keeps the key for Release, which must withdraw the same one even where it differs
    // from the currency. Type MARGIN_GLOBAL_FUTURES_OR_USD gives an empty key on HKF, but on NHK
    // with currency EUR the key is EUR.
    currency_key = currency_key_;
  }
  // Each request starts a new item, complete with account, currency, type and percentage before a
  // handler can reach it. The handlers below share it, so figures from the different sources
  // collect in one place.
  Item item(new CAccountBalanceItem());
  item->SetAccountIDStr(account);
  item->SetCurrencyStr(currency);
  item->SetMarginType(margin_type);
  item->SetMaintainMargnPercent(CCommData::GetInstance()->GetMaintainMarginPercent(margin_type));

  const std::string narrow_account = Narrow(account);
  const std::string narrow_exchange = Narrow(exchange);
  const std::string narrow_currency = Narrow(currency);
  boost::shared_ptr<CSingleCurrencyAccountBalanceMode> self = shared_from_this();
  // Uses the plain currency, not currency_key, and comes before the mode branch, so a Query
  // follows the rate as well.
  Broadcasts()->RegForexRatePush(narrow_currency, narrow_exchange, visitor_,
                                 visitor_->Route<BasePushRespond>([self, item](const auto& push, auto* closure) {
                                   self->OnRtn_forex_rate_push(push, item, closure);
                                 }));

  // Query ends after one request, with no margin push registration and no position mode, so the
  // HandleBidAskUpdate methods then do nothing.
  if (mode_ == Query) {
    ClientMarginQueryValueField record;
    SetFieldText(record.AccountID, narrow_account);
    record.MarginAccountType = margin_type;
    SetFieldText(record.Currency, currency_key);
    SetFieldText(record.Exchange, narrow_exchange);
    boost::shared_ptr<CAPI_client_margin_queryvalue> handle = CAPI_client_margin_queryvalue::CreateInstance();
    handle->m_pVistor = visitor_;
    handle->m_fnCallback = visitor_->Route<CAPITrait>(
        [self, item](const auto& reply, auto* closure) { self->HandleClientMarginQueryValue(reply, item, closure); });
    handle->SetData(record);
    handle->Request();
    return;
  }

  if (exchange == u"HKF") {
    Broadcasts()->RegClientMargindeltaPush(
        narrow_account, margin_type, visitor_,
        visitor_->Route<BasePushRespond>(
            [self, item](const auto& push, auto* closure) { self->OnRtnmargindelta_push(push, item, closure); }));
  }
  Broadcasts()->RegClientMarginvaluesPush(
      narrow_account, margin_type, currency_key, visitor_,
      visitor_->Route<BasePushRespond>([self, item](const auto& push, auto* closure) {
        self->OnRtn_client_margin_value_push(push, item, closure);
      }));
  boost::shared_ptr<MarketPositionMode> position_mode(
      new MarketPositionMode(visitor_, SymbolDetailFromDBProvider::CreateInstance(), narrow_exchange, narrow_account,
                             margin_type, narrow_currency, closing_, ignore_bid_ask_push_));
  // The handler and the member are both set before Reg, so an early update finds its target and
  // Release can reach the position mode.
  position_mode->SetSymbolPositionProfitLossUpdateHandler(
      [self, item](double floating, double second) { self->HandleProfitLoss(item, floating, second); });
  {
    CCSAutoLock hold(&lock_);
    market_position_mode_ = position_mode;
  }
  position_mode->Reg();
}

// Marks the mode released and drops the callback first, then releases the position mode without
// lock_: that call waits for a poll, and the poll may need lock_ in Report to finish. The three
// withdrawals are made whatever the mode or exchange was, and a further call repeats them because
// account_ is kept.
void CSingleCurrencyAccountBalanceMode::Release() {
  boost::shared_ptr<MarketPositionMode> position_mode;
  std::string account, exchange, currency, currency_key;
  korvane_common::MarginAccountTypeType margin_type;
  {
    CCSAutoLock hold(&lock_);
    if (account_.IsEmpty()) return;
    released_ = true;
    result_callback_.clear();
    position_mode = market_position_mode_;
    account = Narrow(account_);
    exchange = Narrow(exchange_);
    currency = Narrow(currency_);
    currency_key = currency_key_;
    margin_type = margin_type_;
  }
  if (position_mode) position_mode->Release();
  if (ContextAPIDelegate::s_ptr == nullptr) return;
  Broadcasts()->UnRegForexRatePush(currency, exchange, visitor_);
  Broadcasts()->UnRegClientMarginvaluesPush(account, margin_type, currency_key, visitor_);
  Broadcasts()->UnRegClientMargindeltaPush(account, margin_type, visitor_);
}

// A server error leaves as a thrown CAPIException pointer, with the item untouched and nothing
// reported.
void CSingleCurrencyAccountBalanceMode::HandleClientMarginQueryValue(const boost::shared_ptr<CAPITrait>& handle,
                                                                     Item item, boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const ClientMarginQueryValueRsp*>(handle->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  boost::shared_ptr<CSingleCurrencyAccountBalanceMode> self = shared_from_this();
  *closure = [self, item, reply] {
    item->FillFromQueryReply(reply);
    self->Report(item);
  };
}

// Serves pushes of which one number is wanted. read takes it out at once, so the closure carries a
// double and not the record, and apply names the setter: a rate push of 7.8 becomes
// SetCurrencyRate(7.8) followed by Report. A push of another type is ignored.
template <class Record, class Read>
void CSingleCurrencyAccountBalanceMode::ReportFigure(const boost::shared_ptr<BasePushRespond>& push, const Item& item,
                                                     boost::function<void()>* closure, Read read,
                                                     void (CAccountBalanceItem::*apply)(double)) {
  const auto* record = dynamic_cast<const Record*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  const double figure = read(*record);
  boost::shared_ptr<CSingleCurrencyAccountBalanceMode> self = shared_from_this();
  *closure = [self, item, figure, apply] {
    ((*item).*apply)(figure);
    self->Report(item);
  };
}

void CSingleCurrencyAccountBalanceMode::OnRtn_forex_rate_push(const boost::shared_ptr<BasePushRespond>& push, Item item,
                                                              boost::function<void()>* closure) {
  ReportFigure<tagFOREX_RATE_PUSH_RSP>(
      push, item, closure, [](const auto& rate) { return rate.CurrencyRate; }, &CAccountBalanceItem::SetCurrencyRate);
}

// The closure carries the record pointer, since the fill needs the record itself; the push must
// still be alive when the closure runs.
void CSingleCurrencyAccountBalanceMode::OnRtn_client_margin_value_push(const boost::shared_ptr<BasePushRespond>& push,
                                                                       Item item, boost::function<void()>* closure) {
  const auto* record = dynamic_cast<const tagCLIENT_MARGINVALUES_PUSH_RSP*>(push.get());
  if (record == nullptr || closure == nullptr) return;
  boost::shared_ptr<CSingleCurrencyAccountBalanceMode> self = shared_from_this();
  *closure = [self, item, record] { self->UpdateAccountBalanceItem(item, record); };
}

void CSingleCurrencyAccountBalanceMode::UpdateAccountBalanceItem(const Item& item,
                                                                 const tagCLIENT_MARGINVALUES_PUSH_RSP* record) {
  {
    // A push for an item of an earlier request of another account or currency.
    CCSAutoLock hold(&lock_);
    // The item's lock is taken inside this mode's lock. Item methods do not call back into the
    // mode, so the two are not taken in the opposite order.
    if (item->GetAccountIDStr() != account_ || item->GetCurrencyStr() != currency_) return;
  }
  item->FillFromMarginValuesPush(record);
  Report(item);
  // The new balance is reported first; the forced update then lets the position mode bring profit
  // and loss in line through HandleProfitLoss, which reports the same item again.
  if (boost::shared_ptr<MarketPositionMode> position_mode = PositionMode())
    position_mode->HandleBidAskUpdate_Symbol_ForceUpdate();
}

void CSingleCurrencyAccountBalanceMode::OnRtnmargindelta_push(const boost::shared_ptr<BasePushRespond>& push, Item item,
                                                              boost::function<void()>* closure) {
  // The account's total delta; another push type is ignored.
  ReportFigure<tagCLIENT_MARGINDELTA_PUSH_RSP>(
      push, item, closure, [](const auto& delta) { return delta.Delta; }, &CAccountBalanceItem::SetDelta);
}

// The item is updated before the report, so the callback reads the new figures and texts.
void CSingleCurrencyAccountBalanceMode::HandleProfitLoss(const Item& item, double floating, double second) {
  item->UpdateTodayPL(floating, second);
  Report(item);
}

void CSingleCurrencyAccountBalanceMode::HandleBidAskUpdate_MarketPositionMode(bool fair) {
  if (IsClosing()) return;
  if (boost::shared_ptr<MarketPositionMode> position_mode = PositionMode())
    position_mode->HandleBidAskUpdate_Symbol(fair);
}

// Has no closing check of its own; a report that results is still stopped by the one in Report.
void CSingleCurrencyAccountBalanceMode::HandleBidAskUpdate_MarketPositionMode_ForceUpdate() {
  if (boost::shared_ptr<MarketPositionMode> position_mode = PositionMode())
    position_mode->HandleBidAskUpdate_Symbol_ForceUpdate();
}

void CSingleCurrencyAccountBalanceMode::HandleBidAskUpdate_StartMarketPositionMode() {
  if (boost::shared_ptr<MarketPositionMode> position_mode = PositionMode())
    position_mode->HandleBidAskUpdate_StartSymbol();
}

void CSingleCurrencyAccountBalanceMode::HandleBidAskUpdate_StopMarketPositionMode() {
  if (boost::shared_ptr<MarketPositionMode> position_mode = PositionMode())
    position_mode->HandleBidAskUpdate_StopSymbol();
}
