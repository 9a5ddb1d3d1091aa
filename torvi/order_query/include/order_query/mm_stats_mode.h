// The market-making statistics: the day's market-making time of each market-maker account
// and symbol as the statistics pushes bring it, handed to the live list as snapshots, and
// the history request by date range for the history list.
//
// Pushes arrive on their delivery thread and are applied on the UI thread; the store is
// changed and read on the UI thread only. History replies are read on the API thread and
// handed over on the UI thread. The model is the owner of its subscriptions and request
// handles, so a safe close by the model removes them.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_MODE_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_MODE_H_

#include <map>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "order_query/order_history_list_mode.h"

class CAPITrait;
struct BasePushRespond;

// One row of the history list, as one history reply element carries it.
struct CMMStatsHistoryItem {
  char AccountID[31] = {};
  char OrderDate[24] = {};
  char Session[255] = {};
  char Symbol[50] = {};
  int TotalSecond = 0;

  // 1 the account, 2 the order date as received, 3 the session, 4 the symbol, 5 the time
  // as a duration text; any other column is empty.
  CString GetColumnText(int column) const;
  // OrderDate's fourteen digits as a moment, remembered in the row; invalid for an empty
  // text, one that reads as 0 or one that names no date.
  const COleDateTime& GetOrderDateTime();

 private:
  COleDateTime m_OrderDateTime;
};

class CMMStatsHistoryContain : public std::vector<boost::shared_ptr<CMMStatsHistoryItem>> {};

class CMMStatsMode {
 public:
  using Rows = std::vector<boost::shared_ptr<CMMStatsItem>>;
  using SnapshotHandler = boost::function<void(boost::shared_ptr<Rows>)>;
  using HistoryHandler = boost::function<void(boost::shared_ptr<CMMStatsHistoryContain>)>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  // Account to symbol, as the exchange-request list names the pairs.
  using Pairs = std::multimap<std::string, std::string>;

  CMMStatsMode();
  CMMStatsMode(const CMMStatsMode&) = delete;
  CMMStatsMode& operator=(const CMMStatsMode&) = delete;
  virtual ~CMMStatsMode();

  void SetSnapshotHandler(SnapshotHandler handler) { m_SnapshotHandler = std::move(handler); }
  void SetChangedHandler(Closure handler) { m_ChangedHandler = std::move(handler); }
  void SetReadyHandler(Closure handler) { m_ReadyHandler = std::move(handler); }
  void SetHistoryHandler(HistoryHandler handler) { m_HistoryHandler = std::move(handler); }

  // Withdraws whatever is left for the model on every thread; the ready handler runs on
  // the UI thread at the end.
  void Start();
  // One statistics subscription for every pair, a pair listed twice twice.
  void RegisterStatisticsPushes(const Pairs& pairs);
  // The subscriber (delivery thread): the closure applies a copy of the record.
  void OnStatisticsPush(const boost::shared_ptr<BasePushRespond>& push, Closure* closure);
  // Keeps the record as its pair's latest, then calls the changed handler.
  void ApplyStatistics(const CMMStatsItem& item);
  // New rows of every stored pair, by account and then symbol, to the snapshot handler;
  // nothing for an empty store.
  void PublishSnapshot();

  // Asks for the entries of the account and symbol between the two calendar dates. False,
  // with nothing sent, when the account (30 bytes) or the symbol (49) does not fit. Each
  // request is numbered: the answer to one older than the last sent is dropped.
  bool RequestHistory(const std::string& account, const std::string& symbol, const COleDateTime& from,
                      const COleDateTime& to);
  // The reply callback (API thread): an error or a reply of another kind gives nothing.
  void OnHistoryRsp(const Handle& handle, Closure* closure);

  // Sends a request the model owns (its pane's too).
  void Send(const Handle& handle);
  // Where requests go; by default each handle's own Request. Tests catch them.
  void SetSenderForTesting(boost::function<void(const Handle&)> sender) { m_Sender = std::move(sender); }

 private:
  void OnReady();

  std::map<std::string, std::map<std::string, CMMStatsItem>> m_Store;
  SnapshotHandler m_SnapshotHandler;
  Closure m_ChangedHandler;
  Closure m_ReadyHandler;
  HistoryHandler m_HistoryHandler;
  boost::function<void(const Handle&)> m_Sender;
  // The number of the last history request sent (UI thread).
  int m_nHistoryRequest = 0;
  // Gone with the model: a closure that comes later does nothing.
  boost::shared_ptr<int> m_pLife;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_MODE_H_
