// CStockHoldingModel: the stock holdings of one trading account and the rows of the stock
// holding tab. Each reply to the holding query and each holding push carries the account's
// whole list, which replaces the model's content; a stock code is listed once, with the
// figures of its first entry. The account document owns the model and names it among its
// visitors, so that a closing window drops its pending query and push subscription.
//
// Threads: the two callbacks run on the API thread, read only what they are given and the
// client data cache, and hand back a closure that runs UpdateStockHoldingList on the UI
// thread; everything else is on the UI thread. The grid mode filters and sorts on the GRID
// thread over copies of the records.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_STOCK_HOLDING_MODEL_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_STOCK_HOLDING_MODEL_H_

#include <map>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "ui/grid/modes/grid_mode.h"

class CAPITrait;
struct BasePushRespond;

// One holding as the model keeps it: display texts only.
struct StockHolding {
  CString StockCode;
  CString StockName;
  CString LedgerQty;
  CString OnHandQty;
  CString TotalQty;
  CString CoveredQty;
  CString RemainedQty;
  CString BorrowQty;
};

// A grid row: a copy of a holding, never changed once built.
struct StockHoldingItem : StockHolding {
  explicit StockHoldingItem(const StockHolding& holding) : StockHolding(holding) {}
};

class CStockHoldingModel {
 public:
  using Holdings = std::vector<boost::shared_ptr<StockHolding>>;
  using Rows = std::vector<boost::shared_ptr<const StockHoldingItem>>;
  using GridMode = CAsynGridMode<Rows>;

  CStockHoldingModel();
  CStockHoldingModel(const CStockHoldingModel&) = delete;
  CStockHoldingModel& operator=(const CStockHoldingModel&) = delete;
  ~CStockHoldingModel();

  // The query's reply. An error reply throws CAPIException and keeps the list.
  void API_client_stockholding_queryvalue_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                              boost::function<void()>* closure);
  void OnRtn_client_stockholding_push(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);

  // UI thread: the new whole list.
  void UpdateStockHoldingList(boost::shared_ptr<Holdings> holdings);
  void Clear();
  void MakeGridItems(Rows& rows) const;
  const Holdings& GetHoldings() const { return m_vecHoldings; }

  // Fills the code and name of the holding class `symbol_class` from the client data cache;
  // false (the texts unchanged) when the cache lacks it.
  static bool FillStockOfClass(const std::string& symbol_class, CString& code, CString& name);

  // Set and read by the stock holding tab: called with (-1, true) after each new list.
  boost::function<int(int, bool)> m_fnUpdated;
  boost::shared_ptr<GridMode> m_pGridMode;

 private:
  std::map<CString, boost::shared_ptr<StockHolding>> m_mapByCode;
  Holdings m_vecHoldings;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_STOCK_HOLDING_MODEL_H_
