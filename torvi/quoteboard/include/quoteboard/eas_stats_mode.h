// CEASStatsMode: the EAS index pane's value store and push subscriber. It subscribes the EAS
// push of each index class it is given, keeps the last pushed record of every symbol for the
// pane's lifetime, and talks to the pane only through three handlers: list ready (a fresh
// vector of row copies, from Rebuild), value changed (after each stored push) and request
// list (at the end of Start).
//
// The decimals table is filled completely before the first registration and not changed
// afterwards, so the DATA_FEED thread's OnEASPush reads it without a lock. The store is
// written and read on the UI thread only. The host passes the object to the safe-close chain
// as a visitor, and the pane ends the subscriptions, which name it, before deleting it. UI
// thread, but for OnEASPush.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EAS_STATS_MODE_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EAS_STATS_MODE_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "torviapi/df_push_records.h"

struct BasePushRespond;

// One row of the pane: the symbol's last EAS push and the decimals of its value.
struct CEASIndexItem {
  tagSYMBOL_PRICEINFO_EAS_RSP rsp;
  int decimals = 0;

  // BroadcastSymbol, from the ANSI code page.
  CString GetSymbolText() const;
  // "AO" for an at-open value, empty for an empty, zero or negative one, else the value with
  // exactly `decimals` decimals.
  CString GetEASText() const;
};

class CEASStatsMode {
 public:
  using Item = boost::shared_ptr<CEASIndexItem>;
  using Items = std::vector<Item>;
  using ListReadyHandler = boost::function<void(const boost::shared_ptr<Items>&)>;
  using Handler = boost::function<void()>;

  // The decimals of the EAS texts are clamped to this range.
  static constexpr int kMaxDecimals = 15;

  CEASStatsMode();
  CEASStatsMode(const CEASStatsMode&) = delete;
  CEASStatsMode& operator=(const CEASStatsMode&) = delete;
  virtual ~CEASStatsMode();

  void SetListReadyHandler(ListReadyHandler handler) { m_fnListReady = std::move(handler); }
  void SetValueChangedHandler(Handler handler) { m_fnValueChanged = std::move(handler); }
  void SetRequestHandler(Handler handler) { m_fnRequest = std::move(handler); }

  // Drops whatever is still held under this object through the safe-close chain, then
  // OnStarted, unless the object has gone by then.
  void Start();
  void OnStarted();
  // Class code to decimals: the whole table first, then one registration per code.
  void Subscribe(const std::map<std::string, int>& decimals);
  // DATA_FEED thread: a closure of StoreValue for the UI thread.
  void OnEASPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* out);
  void StoreValue(const CEASIndexItem& item);
  // The list-ready handler with a copy of every stored row; nothing for an empty store.
  void Rebuild();

  std::size_t GetStoredCount() const;
  int GetDecimals(const std::string& code) const;

 private:
  // The concurrent map from symbol to its row.
  struct ValueStore;
  std::unique_ptr<ValueStore> m_pValues;
  std::map<std::string, int> m_mapDecimals;
  ListReadyHandler m_fnListReady;
  Handler m_fnValueChanged;
  Handler m_fnRequest;
  // Expires with the object, so a completion of Start that arrives later does nothing.
  std::shared_ptr<CEASStatsMode*> m_pAlive;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EAS_STATS_MODE_H_
