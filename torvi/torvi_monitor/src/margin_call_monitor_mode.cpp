/*
 * Loads margin calls for two exchanges through a chain of requests and hands the finished sets to
 * the data callback. Refresh asks for each exchange's currencies, the reply subscribes to their
 * forex rates, and once all of them have a rate the margin call query goes out. Its reply is built
 * into sets, which a closure delivers. Refresh raises m_nLoad; later steps carry their load number
 * and stop when it is no longer the newest. m_Lock guards that number, the waiting collections and
 * the stored rates, while m_pGate stops replies once the object is being destroyed.
 */
#include "monitor/margin_call_monitor_mode.h"

#include <algorithm>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/api_helpers.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/delivery_gate.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/trade_push_records.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

// Gathers the rates of one exchange for one load. The waiting list and the push callbacks share
// it, so it lives until the last callback is released. Once done is set, the push handler leaves
// list alone, which matters because the query and the stored rates then use the same list without
// a copy.
struct MarginCallMonitorMode::RateCollection {
  int load = 0;
  std::string exchange;
  // Each listed currency once.
  std::vector<std::string> currencies;
  FxRateList list{new std::vector<std::pair<std::string, double>>};
  bool done = false;
};

namespace {

const char* const kExchanges[] = {"HKF", "NHK"};

template <std::size_t N>
std::string RecordText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

bool IsBaseCurrency(const std::string& exchange, const std::string& currency) {
  return (exchange == "HKF" && currency == "HKD") || (exchange == "NHK" && currency == "USD");
}

IBroadcastManage* BroadcastManager() {
  return ContextAPIDelegate::s_ptr != nullptr ? ContextAPIDelegate::s_ptr->GetBroadcastManageInstance() : nullptr;
}

void ThrowOnErrorReply(const MarginCallMonitorMode::Handle& handle) {
  // Thrown as a pointer, so a catch by reference does not match it.
  if (handle && handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
}

}  // namespace

MarginCallMonitorMode::MarginCallMonitorMode()
    : m_pGate(std::make_shared<DeliveryGate>()),
      m_Sender([](const Handle& handle) { handle->Request(); }),
      m_RateSubscriber([this](const std::string& currency, const std::string& exchange, const PushCallback& callback) {
        IBroadcastManage* broadcasts = BroadcastManager();
        if (broadcasts == nullptr) return;
        // One function serves both directions: a callback subscribes, and an empty one withdraws
        // the subscription made under the same currency, exchange and object.
        if (callback) {
          broadcasts->RegForexRatePush(currency, exchange, this, callback);
        } else {
          broadcasts->UnRegForexRatePush(currency, exchange, this);
        }
      }) {}

MarginCallMonitorMode::~MarginCallMonitorMode() {
  // A reply handler under way on the API thread ends first; later replies, and the closures
  // of earlier ones not yet run, reach nothing.
  m_pGate->Close();
  CAPITraitManage::GetInstance()->RemoveAPIReq(this);
  // Taken only after the gate has closed. A handler still running may need m_Lock itself, and
  // waiting for it with the lock held would deadlock.
  std::lock_guard<std::mutex> hold(m_Lock);
  for (const auto& rates : m_Waiting) Withdraw(*rates);
  m_Waiting.clear();
  // The withdrawals only queue; a delivery already on its way must not reach this object.
  if (m_bOwnSubscriber) {
    if (IBroadcastManage* broadcasts = BroadcastManager()) broadcasts->UnregisterVistorBroadcast(this);
  }
}

int MarginCallMonitorMode::GetLoad() const {
  std::lock_guard<std::mutex> hold(m_Lock);
  return m_nLoad;
}

bool MarginCallMonitorMode::IsCurrent(int load) const {
  std::lock_guard<std::mutex> hold(m_Lock);
  return load == m_nLoad;
}

FxRateList MarginCallMonitorMode::GetRates(const std::string& exchange) const {
  std::lock_guard<std::mutex> hold(m_Lock);
  // Any exchange other than HKF gets the NHK rates.
  return exchange == "HKF" ? m_HKFRates : m_NHKRates;
}

void MarginCallMonitorMode::Send(const Handle& handle) {
  if (m_Sender) m_Sender(handle);
}

template <typename Handler>
boost::function<void(const MarginCallMonitorMode::Handle&, MarginCallMonitorMode::Closure*)>
MarginCallMonitorMode::Gated(Handler handler) {
  // The closure holds its own reference to the gate, so a reply arriving after this object is gone
  // still finds a gate, closed, and does not touch the handler.
  return [gate = m_pGate, handler](const Handle& handle, Closure* out) {
    gate->CallIfOpen([&] { handler(handle, out); });
  };
}

// Callers hold m_Lock, which is not recursive, so the subscriber must not deliver a push from
// within this call.
void MarginCallMonitorMode::Withdraw(const RateCollection& rates) {
  if (!m_RateSubscriber) return;
  for (const std::string& currency : rates.currencies) m_RateSubscriber(currency, rates.exchange, PushCallback());
}

void MarginCallMonitorMode::Refresh() {
  int load = 0;
  {
    std::lock_guard<std::mutex> hold(m_Lock);
    // From here on, replies and pushes of earlier loads count as stale. The local copy is what
    // this load's callbacks carry along.
    load = ++m_nLoad;
    for (const auto& rates : m_Waiting) Withdraw(*rates);
    m_Waiting.clear();
  }
  // Empties the three views at once instead of leaving old figures up during the load. It runs
  // outside the lock, so the callback may call methods that take it.
  if (m_DataCallback) {
    for (int type = 0; type < 3; ++type) {
      m_DataCallback(static_cast<AccountType>(type), SetPtr(new AccountTypeClientMarginCallSet));
    }
  }
  for (const char* exchange : kExchanges) {
    auto handle = CAPI_account_currency_list::CreateInstance();
    // Marks the request as this object's; the destructor hands the same address to RemoveAPIReq.
    handle->m_pVistor = this;
    handle->m_fnCallback =
        Gated(boost::bind(&MarginCallMonitorMode::OnAccountCurrencyList, this, load, _1, std::string(exchange), _2));
    handle->SetData(std::string(), exchange);
    Send(handle);
  }
}

void MarginCallMonitorMode::OnAccountCurrencyList(int load, const Handle& handle, const std::string& exchange,
                                                  Closure* /*out*/) {
  // An error, a reply of another type or an empty list ends the chain for this exchange, and the
  // empty sets from Refresh stay in the views.
  if (!handle || handle->m_pRspError != nullptr) return;
  const auto* reply = dynamic_cast<const tagACCOUNT_CURRENCY_LIST_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0) return;
  auto rates = boost::shared_ptr<RateCollection>(new RateCollection);
  rates->load = load;
  rates->exchange = exchange;
  for (int i = 0; i < reply->TotalItem; ++i) {
    const std::string currency = RecordText(reply->Items[i].Currency);
    // Duplicates have to go, because OnForexRatePush compares the number of rates with the number
    // of currencies. A list of HKD, USD, HKD would wait for three rates when only two can ever be
    // entered.
    if (std::find(rates->currencies.begin(), rates->currencies.end(), currency) == rates->currencies.end()) {
      rates->currencies.push_back(currency);
    }
  }
  // Under the lock, so that a newer load's withdrawal can never come between.
  std::lock_guard<std::mutex> hold(m_Lock);
  if (load != m_nLoad) return;
  // Entered before subscribing, so that whoever next clears m_Waiting also withdraws these
  // subscriptions.
  m_Waiting.push_back(rates);
  if (!m_RateSubscriber) return;
  for (const std::string& currency : rates->currencies) {
    m_RateSubscriber(currency, exchange, boost::bind(&MarginCallMonitorMode::OnForexRatePush, this, rates, _1, _2));
  }
}

void MarginCallMonitorMode::OnForexRatePush(boost::shared_ptr<RateCollection> rates,
                                            const boost::shared_ptr<BasePushRespond>& push, Closure* /*out*/) {
  const auto* record = dynamic_cast<const tagFOREX_RATE_PUSH_RSP*>(push.get());
  if (record == nullptr || !rates) return;
  const std::string currency = RecordText(record->BroadcastSymbol);
  const std::string exchange = RecordText(record->Exchange);
  if (exchange != rates->exchange) return;
  // The exchange's base currency counts as 1.0 whatever rate the push carries: on HKF, HKD is 1.0
  // while USD keeps its pushed rate. It still needs a push of its own to be counted.
  const double rate = IsBaseCurrency(exchange, currency) ? 1.0 : record->CurrencyRate;
  {
    std::lock_guard<std::mutex> hold(m_Lock);
    // Pushes already on their way can arrive after the withdrawal or after a newer Refresh, and
    // must not change a finished or outdated list.
    if (rates->done || rates->load != m_nLoad) return;
    if (std::find(rates->currencies.begin(), rates->currencies.end(), currency) == rates->currencies.end()) return;
    auto& list = *rates->list;
    auto pair = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == currency; });
    if (pair == list.end()) {
      list.emplace_back(currency, rate);
    } else {
      // A repeated push replaces the rate, so the size counts distinct currencies. With HKD, USD
      // and CNY listed, the pushes USD, USD, HKD give a size of 2, and the CNY push then completes
      // the collection.
      pair->second = rate;
    }
    if (list.size() < rates->currencies.size()) return;
    rates->done = true;
    Withdraw(*rates);
    m_Waiting.erase(std::remove(m_Waiting.begin(), m_Waiting.end(), rates), m_Waiting.end());
    (exchange == "HKF" ? m_HKFRates : m_NHKRates) = rates->list;
  }
  // Called after the lock is released, since a reply handled during the send would take m_Lock in
  // IsCurrent. The done flag lets only one push get here for each collection.
  QueryMarginCall(rates);
}

void MarginCallMonitorMode::QueryMarginCall(const boost::shared_ptr<RateCollection>& rates) {
  auto handle = CAPI_client_margincall_queryvalue::CreateInstance();
  ClientMarginCallQueryValueField& record = handle->GetData();
  SafeStrCopy(record.Exchange, sizeof(record.Exchange), rates->exchange.c_str());
  record.BasicMode = 1;
  handle->m_pVistor = this;
  // Binds this load's own list instead of reading GetRates later, so the reply is converted at the
  // rates gathered for it even if a newer load has replaced the stored ones.
  handle->m_fnCallback =
      Gated(boost::bind(&MarginCallMonitorMode::OnQueryValue, this, rates->load, _1, rates->exchange, rates->list, _2));
  Send(handle);
}

void MarginCallMonitorMode::OnQueryValue(int load, const Handle& handle, const std::string& exchange,
                                         const FxRateList& rates, Closure* out) {
  if (!handle) return;
  // Comes before the load check, so an error is thrown even when a newer load has taken over.
  ThrowOnErrorReply(handle);
  if (!IsCurrent(load)) return;
  const auto* reply = dynamic_cast<const tagCLIENT_MARGINCALL_QUERYVALUE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->TotalItem <= 0) return;
  const MarginCallSets sets = BuildMarginCallSets(exchange, rates, *reply);
  // The sets are built here, and only their delivery is left to the closure. Without a place to
  // put it, nothing is delivered.
  if (out != nullptr) *out = [this, load, sets] { DeliverSets(load, sets); };
}

void MarginCallMonitorMode::DeliverSets(int load, const MarginCallSets& sets) {
  // Checked again because a Refresh may have come between the reply and the running of the
  // closure; its empty sets must not be overwritten with old data.
  if (!m_DataCallback || !IsCurrent(load)) return;
  for (std::size_t type = 0; type < sets.size(); ++type) {
    // One exchange's reply fills only its own account types. An NHK reply leaves the futures and
    // stock option sets empty, and delivering those would wipe the rows that HKF had supplied.
    if (sets[type] && !sets[type]->GetRows().empty()) m_DataCallback(static_cast<AccountType>(type), sets[type]);
  }
}

// Sends one request for each account in the map, which gives the account type by account ID.
void MarginCallMonitorMode::AddToMarginCallReport(const std::map<std::string, int>& accounts) {
  for (const auto& [account, type] : accounts) {
    auto handle = CAPI_client_margincallreport_addnew::CreateInstance();
    tagCLIENT_MARGINCALLREPORT_ADDNEW& record = handle->GetData();
    // A cut account ID would file another account.
    if (account.empty() || account.size() >= sizeof(record.AccountID)) {
      LOG(WARNING) << "margin call report: account ID \"" << account << "\" not sent";
      continue;
    }
    SafeStrCopy(record.AccountID, sizeof(record.AccountID), account.c_str());
    const CString typeText =
        CCommData::GetInstance()->GetAccountTypeStr(static_cast<korvane_common::MarketMarginAccountType>(type));
    // Copied into a string at once, because the conversion object and its buffer last only until
    // the end of the statement.
    const std::string narrow(CW2A(typeText.GetString()));
    SafeStrCopy(record.AccountType, sizeof(record.AccountType), narrow.c_str());
    handle->m_pVistor = this;
    handle->m_fnCallback = Gated(boost::bind(&MarginCallMonitorMode::OnAddNewReply, this, _1, _2));
    Send(handle);
  }
}

// A successful reply needs no action; an error is thrown to whoever runs the callback.
void MarginCallMonitorMode::OnAddNewReply(const Handle& handle, Closure* /*out*/) { ThrowOnErrorReply(handle); }
