// CQuoteBoardModel: the rows of one quote tab, at most one CQuoteBoardItem per symbol. It
// builds rows from reference data, keeps their price pushes subscribed (the subscriptions
// only make the data feed send the symbols, whose records land in the price caches; the
// push callback does nothing), applies position quantities and exchange trading states to
// its rows, and passes every cell text a row produces to the view through a callback. It
// owns no window.
//
// Registrations are made with the model as visitor, so one tab's removal leaves another
// tab's subscription of the same symbol in place; each is bound to its row's shared
// pointer. A row keeps the key it was filed and registered under, so RemoveSymbol and
// RemoveAll withdraw exactly what was registered.
//
// Threads: adds and removals, exchange states and positions on the UI thread; the view's
// refresh pass reads the rows on its own thread. The lock given at construction (the
// document's) guards the maps: every operation here takes it, and SnapshotRows hands the
// refresh pass shared pointers taken under it, so a row removed meanwhile lives until the
// pass ends (it then has no model and sends nothing). Callbacks run under the lock on the
// thread that changed the row. An empty row-added or cell-text callback is a programming
// error: the call is skipped (and DCHECKed).

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_MODEL_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_MODEL_H_

#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "common_api/market_class_cache.h"
#include "mfc/c_string.h"
#include "torviapi/ccs.h"
#include "torviapi/reg_symbol_info_warp.h"

class CQuoteBoardItem;
class CPositionMode;
struct BasePushRespond;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;
struct tagSYMBOL_EXCHANGESTATUS_RSP;

// The one position model of the quote board library, made on first use.
CPositionMode& QuoteBoardPositionMode();

class CQuoteBoardModel {
 public:
  using Row = boost::shared_ptr<CQuoteBoardItem>;
  using RowAddedCallback = boost::function<void(const Row&)>;
  // Cells are addressed by their row; whoever writes them finds the row's place in the grid.
  using CellTextCallback = boost::function<void(const Row&, int column, const CString& text)>;
  using UnhighlightCallback = boost::function<void(int, int row_index, int column, int, int)>;
  using ChangeCallback = boost::function<void()>;
  using Positions = std::map<std::string, int>;
  using PushClosure = boost::function<void()>;

  // One entry of AddSymbols: a code, whether it names an underlying, and its group.
  struct SymbolEntry {
    std::string code;
    bool underlying = false;
    int group = -2;
  };

  // `lock` guards the maps (null: the caller keeps to one thread); it must outlive the model.
  explicit CQuoteBoardModel(CCS* lock = nullptr);
  CQuoteBoardModel(const CQuoteBoardModel&) = delete;
  CQuoteBoardModel& operator=(const CQuoteBoardModel&) = delete;
  // Leaves the push subscriptions alone: the views end them before.
  ~CQuoteBoardModel();

  // Each answers the new row, or an empty pointer when nothing was added (a symbol held
  // already, a code without reference data).
  Row AddSymbol(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail, int group);
  Row AddSymbolByCode(const std::string& code, int group);
  Row AddClassSymbol(const MarketClassCache::ClassItem& item, int group);
  // Many rows at once (a restored tab); a symbol held already or named twice is added once.
  void AddSymbols(const std::vector<SymbolEntry>& entries);
  // Files prepared rows and subscribes them; the row-added callback is not called.
  void AddRows(const std::vector<Row>& rows);

  // 1 when the row's symbol was held and is now removed, else 0.
  int RemoveSymbol(const Row& row);
  void RemoveAll();
  // Drops every subscription and keeps the rows.
  void UnregisterAll();

  void SetRowAddedCallback(RowAddedCallback callback);
  void SetCellTextCallback(CellTextCallback callback);
  void SetUnhighlightCallback(UnhighlightCallback callback);
  // Kept for the view; the model never calls it.
  void SetChangeCallback(ChangeCallback callback);

  void NotifyCellText(const Row& row, int column, const CString& text);
  void OnPositionsUpdate(Positions& positions);
  // The exchange status callback the view registers: no work here, a closure that applies
  // the push on the UI thread.
  void GetExchangeStatusHandler(const boost::shared_ptr<BasePushRespond>& push, PushClosure* closure);
  void OnExchangeStatus(const boost::shared_ptr<BasePushRespond>& push);
  // Does nothing: the subscription only keeps the symbol coming.
  void OnPricePush(const Row& row, const boost::shared_ptr<BasePushRespond>& push, PushClosure* closure);
  // The highlight entries left after one 100 ms step.
  int TickHighlights();

  // One refresh pass (the view's refresh thread): each row reads its symbol's records from
  // the price caches and sends the cells they change. Answers the rows read.
  int RefreshFromPriceCaches();
  // The rows, as shared pointers taken under the lock.
  std::vector<Row> SnapshotRows() const;
  // The row filed under `key`, or an empty pointer.
  Row FindRow(const std::string& key) const;
  int GetRowCount() const;

 private:
  struct Highlight {
    Row row;
    int column = 0;
    int remaining_ms = 0;
  };

  // The underlying row of a code that has an underlying detail, built without touching the
  // maps; empty without one. `class_item` names the row after a class instead.
  Row BuildUnderlyingRow(const std::string& code, int group, const MarketClassCache::ClassItem* class_item,
                         RegSymbolInfoWarp* key);
  Row BuildSymbolRow(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& detail, int group);
  void Subscribe(const Row& row, const RegSymbolInfoWarp& key);
  void Unsubscribe(const Row& row);
  void CallRowAdded(const Row& row);
  Row AddUnderlying(const std::string& code, int group, const MarketClassCache::ClassItem* class_item);

  CCS* m_pLock;
  // A stand-in when no lock was given, so that the guards below need no test.
  mutable CCS m_OwnLock;
  std::map<std::string, Row> m_mapRows;
  std::set<RegSymbolInfoWarp> m_setKeys;
  std::set<RegSymbolInfoWarp> m_setUnderlyingKeys;
  UnhighlightCallback m_fnUnhighlight;
  CellTextCallback m_fnCellText;
  RowAddedCallback m_fnRowAdded;
  ChangeCallback m_fnChange;
  std::vector<Highlight> m_vecHighlights;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_MODEL_H_
