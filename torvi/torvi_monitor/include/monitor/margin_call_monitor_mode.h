// MarginCallMonitorMode: the margin call monitor's loads and its report requests.
//
// Refresh empties the three views and starts a load: for "HKF" and "NHK" it asks for the
// exchange's currencies, subscribes to each one's rate (a currency listed twice once), and
// once every rate has come, withdraws those subscriptions and queries the exchange's
// accounts. The reply becomes three sets (futures, stock options, global futures) that the
// data callback gets on the UI thread, each only when it has rows. Loads are numbered: a
// newer Refresh withdraws the subscriptions of the older load, and its rates, replies and
// sets are dropped. The base currency ("HKD" on HKF, "USD" on NHK) always counts as 1.0.
//
// AddToMarginCallReport files each account (one request each, in account ID order).
// Error replies to the query and the report throw CAPIException, which the API thread
// reports. Reply handlers run on the API thread, rate pushes on the push's thread. The
// object is the visitor of its requests and subscriptions; its replies pass through a gate
// that its destruction closes, waiting for a handler under way, so a reply that comes while
// or after the pane goes reaches nothing of it.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_MONITOR_MODE_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_MONITOR_MODE_H_

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "monitor/margin_call_data.h"
#include "torviapi/push_callback.h"

class DeliveryGate;

struct BasePushRespond;
class CAPITrait;

class MarginCallMonitorMode {
 public:
  using AccountType = AccountTypeClientMarginCall::AccountType;
  using SetPtr = boost::shared_ptr<AccountTypeClientMarginCallSet>;
  using DataCallback = boost::function<void(AccountType, SetPtr)>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = boost::function<void(const Handle&)>;
  // Subscribes to a currency's rate on an exchange with the callback, or withdraws the
  // subscription for an empty one.
  using RateSubscriber =
      boost::function<void(const std::string& currency, const std::string& exchange, const PushCallback& callback)>;
  // One exchange's rates of one load as they come.
  struct RateCollection;

  MarginCallMonitorMode();
  ~MarginCallMonitorMode();
  MarginCallMonitorMode(const MarginCallMonitorMode&) = delete;
  MarginCallMonitorMode& operator=(const MarginCallMonitorMode&) = delete;

  void SetDataCallback(DataCallback callback) { m_DataCallback = std::move(callback); }
  void Refresh();
  // Account ID to account type (0 "FIO", 1 "EO", 2 "GFIO").
  void AddToMarginCallReport(const std::map<std::string, int>& accounts);

  void OnAccountCurrencyList(int load, const Handle& handle, const std::string& exchange, Closure* out);
  // `rates` by value: the subscription that holds it may go while the push is handled.
  void OnForexRatePush(boost::shared_ptr<RateCollection> rates, const boost::shared_ptr<BasePushRespond>& push,
                       Closure* out);
  void OnQueryValue(int load, const Handle& handle, const std::string& exchange, const FxRateList& rates, Closure* out);
  void OnAddNewReply(const Handle& handle, Closure* out);

  // The exchange's rates of the newest complete list, or null.
  FxRateList GetRates(const std::string& exchange) const;
  int GetLoad() const;

  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }
  void SetRateSubscriberForTesting(RateSubscriber subscriber) {
    m_RateSubscriber = std::move(subscriber);
    m_bOwnSubscriber = false;
  }

 private:
  void Send(const Handle& handle);
  // The reply callback of a request: `handler` run inside the gate.
  template <typename Handler>
  boost::function<void(const Handle&, Closure*)> Gated(Handler handler);
  void QueryMarginCall(const boost::shared_ptr<RateCollection>& rates);
  // Under the lock.
  void Withdraw(const RateCollection& rates);
  void DeliverSets(int load, const MarginCallSets& sets);
  bool IsCurrent(int load) const;

  std::shared_ptr<DeliveryGate> m_pGate;
  DataCallback m_DataCallback;
  Sender m_Sender;
  RateSubscriber m_RateSubscriber;
  bool m_bOwnSubscriber = true;
  mutable std::mutex m_Lock;
  int m_nLoad = 0;
  // The collections of the current load that still wait for rates.
  std::vector<boost::shared_ptr<RateCollection>> m_Waiting;
  FxRateList m_HKFRates;
  FxRateList m_NHKRates;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_MONITOR_MODE_H_
