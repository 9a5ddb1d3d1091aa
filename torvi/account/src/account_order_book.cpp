// The order book: the two maps, the four lists and their grid modes, the rule that places a
// row in its lists, the moves between them, the reclassification and the clearing.
#include <algorithm>
#include <cstring>
#include <iterator>

#include <boost/make_shared.hpp>

#include "account/account_document.h"
#include "account_document_fair_values.h"
#include "account_order_classes.h"
#include "common_api/order_display_status.h"
#include "torviapi/packed_fields.h"

CAccountDocument::PanelFlags CAccountDocument::ReadPanelFlags() {
  PanelFlags flags;
  // Without the today-order tab nothing hides a row.
  if (ITodayOrderView* today = GetTodayView()) {
    bool futures = true, stock_options = true, global = true;
    today->GetPanelFlags(futures, stock_options, global);
    flags = {futures, stock_options, global};
  }
  return flags;
}

// Rows for which IsHKF holds follow the stock-option or the futures flag by their option class;
// the others follow the global flag. With futures 0 and stock_options 1, such a row with the
// option class flag is shown and one without it is not.
int CAccountDocument::IsNeedShow(OrderRow row, int futures, int stock_options, int global) {
  if (!row) return 0;
  if (row->IsHKF()) return (row->GetOptionClassFlag() ? stock_options : futures) != 0 ? 1 : 0;
  return global != 0 ? 1 : 0;
}

bool CAccountDocument::IsShown(const OrderRow& row) {
  const PanelFlags flags = ReadPanelFlags();
  return IsNeedShow(row, flags.futures, flags.stock_options, flags.global) != 0;
}

// Compares the pointers, not the order numbers: another object for the same order is not found.
// The answer is a position, or -1.
int CAccountDocument::FindRow(const OrderVector& rows, const OrderRow& row) {
  const auto found = std::find(rows.begin(), rows.end(), row);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// The position in the vector serves as the mode's item number, which holds because SetData gave
// the mode this same vector. False means the row was not in the list.
bool CAccountDocument::TakeOut(ListKind list, const OrderRow& row) {
  const int position = FindRow(*m_Lists[list].rows, row);
  if (position < 0) return false;
  m_Lists[list].mode->RemoveItem(position);
  return true;
}

void CAccountDocument::PutIn(ListKind list, const OrderRow& row) {
  OrderVector& rows = *m_Lists[list].rows;
  // Only the filled list refuses a row it already holds; the other lists append whatever they are
  // given.
  if (list == kFilled && FindRow(rows, row) >= 0) return;
  rows.push_back(row);
}

// A list of 10,000 rows that gained or changed one is not compared row by row with what it
// showed.
void CAccountDocument::ShowAgain(ListKind list) {
  // rows_as_shown is false after the vector was emptied, refilled or swapped, when the grid's
  // picture no longer matches its start. The first showing then takes the other road and sets the
  // flag, and later appends take the short one.
  OrderList& target = m_Lists[list];
  if (target.rows_as_shown) {
    target.mode->ShowAppendedRows();
  } else {
    target.mode->AddLastItem();
  }
  target.rows_as_shown = true;
}

// The order matters: sorting works on what the filter has left, and the grid is brought up to date
// last.
void CAccountDocument::Refresh(ListKind list) {
  OrderGridMode& mode = *m_Lists[list].mode;
  mode.FilterItems();
  mode.SortItems();
  mode.UpdateListItems();
}

// Appends -------------------------------------------------------------------------------

int CAccountDocument::AppendFilledOrder2Vec(OrderRow row) {
  // Like the other appends, answers 0 when the today tab's panel flags hide the row, which is then
  // not added to the list.
  if (!IsShown(row)) return 0;
  PutIn(kFilled, row);
  ShowAgain(kFilled);
  return 1;
}

int CAccountDocument::AppendUnFilled2Vec(OrderRow row) {
  if (!IsShown(row)) return 0;
  PutIn(kWorking, row);
  ShowAgain(kWorking);
  return 1;
}

int CAccountDocument::AppendTriggerOrder2Vec(OrderRow row) {
  if (!IsShown(row)) return 0;
  PutIn(kTrigger, row);
  // A size of 1 just after the append means the list was empty before, so only the first row makes
  // the tab arrange its sub panes again.
  if (m_Lists[kTrigger].rows->size() == 1) {
    if (ITodayOrderView* today = GetTodayView()) today->UpdateSubPanes();
  }
  ShowAgain(kTrigger);
  return 1;
}

int CAccountDocument::AppendMarketMakerOrder2Vec(OrderRow row) {
  if (!IsShown(row)) return 0;
  PutIn(kMarketMaker, row);
  if (m_Lists[kMarketMaker].rows->size() == 1) {
    if (ITodayOrderView* today = GetTodayView()) today->UpdateSubPanes();
  }
  ShowAgain(kMarketMaker);
  // The registration goes by order number and does nothing if the order already has one. A hidden
  // row has returned above and gets none here.
  if (row->GetRecord().MMOrder != 0) RegMMOrderFairValuePush(TextOf(row->GetRecord().OrderNo));
  return 1;
}

// Moves ---------------------------------------------------------------------------------

int CAccountDocument::MoveUnFilled2Filled2Vec(OrderRow row) {
  if (!IsShown(row)) return 0;
  if (TakeOut(kWorking, row)) PutIn(kFilled, row);
  return 1;
}

int CAccountDocument::MoveUnFilled2Trigger2Vec(OrderRow row) {
  if (!IsShown(row)) return 0;
  if (TakeOut(kWorking, row)) PutIn(kTrigger, row);
  return 1;
}

int CAccountDocument::MoveUnFilled2MarketMaker2Vec(OrderRow row) {
  if (!IsShown(row)) return 0;
  if (TakeOut(kWorking, row)) PutIn(kMarketMaker, row);
  return 1;
}

bool CAccountDocument::MoveOutOfSide(ListKind from, ListKind to, const OrderRow& row) {
  // A row that was not in the source list is not put in the target, so repeating a move does not
  // add it twice.
  if (!TakeOut(from, row)) return false;
  PutIn(to, row);
  // The counterpart of the first append: the sub panes change again when the side list has lost
  // its last row.
  if (m_Lists[from].rows->empty()) {
    if (ITodayOrderView* today = GetTodayView()) today->UpdateSubPanes();
  }
  return true;
}

bool CAccountDocument::MoveTriggerOrder2Filled2Vec(OrderRow row) {
  // Comes before the visibility test, so the notice goes out for a hidden row too.
  NotifyTriggerInfo(row);
  if (!IsShown(row)) return false;
  MoveOutOfSide(kTrigger, kFilled, row);
  return true;
}

int CAccountDocument::MoveTriggerOrder2UnFilled2Vec(OrderRow row) {
  NotifyTriggerInfo(row);
  if (!IsShown(row)) return 0;
  const COrderItem::Record& r = row->GetRecord();
  const bool working = r.Status == 24 || r.Status == 25 || r.Status == 26;
  // The row stays in the trigger list only while its status is 24, 25 or 26 and at least one is
  // left. Status 24 with LeavesQty 5 stays; the same status with 0 left moves, as does status 4
  // with any quantity.
  if (!working || r.LeavesQty < 1) MoveOutOfSide(kTrigger, kWorking, row);
  return 1;
}

bool CAccountDocument::MoveMarketMakerOrder2Filled2Vec(OrderRow row) {
  NotifyMarketMakerInfo(row);
  if (!IsShown(row)) return false;
  MoveOutOfSide(kMarketMaker, kFilled, row);
  return true;
}

int CAccountDocument::MoveMarketMakerOrder2UnFilled2Vec(OrderRow row) {
  NotifyMarketMakerInfo(row);
  if (!IsShown(row)) return 0;
  const COrderItem::Record& r = row->GetRecord();
  const bool active = r.Status == 4 || r.Status == 12 || r.Status == 15;
  // The order has two sides and stays while either has something left: status 4 with bid 0 and ask
  // 3 stays, with both at 0 it moves.
  if (!active || (r.BidLeavesQty <= 0 && r.AskLeavesQty <= 0)) MoveOutOfSide(kMarketMaker, kWorking, row);
  return 1;
}

// Reclassifying and refreshing ------------------------------------------------------------

void CAccountDocument::ClassOrder(int futures, int stock_options, int global) {
  // Rebuilds the four lists from the two maps, which hold the orders whether shown or not. The
  // vectors are emptied in place, so holders of the shared pointers see the new rows.
  for (OrderList& list : m_Lists) {
    list.rows->clear();
    list.index.Clear();
    list.rows_as_shown = false;
  }
  m_Lists[kWorking].index.Reserve(m_mapLiveOrders.size());
  m_Lists[kFilled].index.Reserve(m_mapFilledOrders.size());
  const auto place = [this](ListKind list, const std::string& order_no, const OrderRow& row) {
    OrderVector& rows = *m_Lists[list].rows;
    // The size before the append is the position the row is about to get, so the index and the
    // vector agree from 0 on.
    m_Lists[list].index.Add(order_no, static_cast<int>(rows.size()));
    rows.push_back(row);
  };
  for (const auto& [order_no, row] : m_mapLiveOrders) {
    if (!IsNeedShow(row, futures, stock_options, global)) continue;
    const int state = row->GetInerOrderState();
    // The loop does not stop at the first match, so a row goes into each list that its state
    // belongs to.
    for (int list = 0; list < kListKinds; ++list) {
      if (account_orders::IsInList(state, list)) place(static_cast<ListKind>(list), order_no, row);
    }
    if ((state == 1 || state == 5 || state == 6) && row->GetRecord().MMOrder != 0) RegMMOrderFairValuePush(order_no);
  }
  for (const auto& [order_no, row] : m_mapFilledOrders) {
    if (IsNeedShow(row, futures, stock_options, global)) place(kFilled, order_no, row);
  }
  for (OrderList& list : m_Lists) {
    // Finish closes the index after the last Add, and only then is the refilled vector handed to
    // the mode. The lists stay marked as not shown until ShowAgain runs.
    list.index.Finish();
    list.mode->SetData(list.rows);
  }
  if (ITodayOrderView* today = GetTodayView()) today->UpdateSubPanes();
}

void CAccountDocument::PostSelectionNotice(ViewSlot slot) {
  if (auto* list = FindRole<IOrderListView>(slot)) list->PostSelectionNotice();
}

void CAccountDocument::RefreshTodayOrderView(int trigger, int working, int filled, int market_maker, int reclassify) {
  // Reclassifying comes first because it refills the vectors that the steps below show. The other
  // arguments only say which lists to show, with 0 meaning no.
  if (reclassify != 0) {
    const PanelFlags flags = ReadPanelFlags();
    ClassOrder(flags.futures, flags.stock_options, flags.global);
  }
  if (trigger != 0 || market_maker != 0) {
    if (ITodayOrderView* today = GetTodayView()) today->UpdateSubPanes();
  }
  const struct {
    int asked;
    ListKind list;
    ViewSlot view;
  } kSteps[] = {{trigger, kTrigger, kTriggerView},
                {market_maker, kMarketMaker, kMarketMakerView},
                {working, kWorking, kUnFillView},
                {filled, kFilled, kFilledView}};
  // A list without its tab is neither shown again nor told.
  for (const auto& step : kSteps) {
    if (step.asked == 0) continue;
    IOrderListView* view = FindRole<IOrderListView>(step.view);
    if (view == nullptr) continue;
    ShowAgain(step.list);
    view->PostSelectionNotice();
  }
}

// Loaded lists ----------------------------------------------------------------------------

void CAccountDocument::BuildUnFilledHistory(const tagCLIENT_ORDER_LISTHISTORY_RSP* reply, OrderMap* orders,
                                            OrderVector* rows) {
  // Fills only the containers passed in; the document's own lists and maps are not touched. A
  // reply without items leaves them as they were.
  if (reply == nullptr || reply->Items == nullptr) return;
  const std::string account = GetCurAccountID();
  for (int i = 0; i < reply->TotalItem; ++i) {
    COrderItem::Record item = reply->Items[i];
    // Zeroing the field first and copying at most its size less one keeps the text terminated,
    // even when the account is too long and gets cut.
    std::memset(item.AccountID, 0, sizeof(item.AccountID));
    account.copy(item.AccountID, sizeof(item.AccountID) - 1);
    // The row takes its symbol's details, and with them AveragePrice from FillPrice.
    OrderRow row = boost::make_shared<COrderItem>(item, true);
    row->SetShowHide(COrderDisplayStatus::GetInstance()->GetDisplayStatus(row->GetOrderNoText()), true);
    row->RebuildDateTimeTexts();
    orders->emplace(TextOf(item.OrderNo), row);
    rows->push_back(row);
  }
}

void CAccountDocument::SwapFilledOrder(boost::shared_ptr<OrderVector> rows, boost::shared_ptr<OrderMap> orders) {
  // The contents change places while the vector object stays, so the list keeps its shared pointer
  // and the old rows end up with the caller.
  m_Lists[kFilled].rows->swap(*rows);
  m_Lists[kFilled].rows_as_shown = false;
  m_mapFilledOrders.swap(*orders);
  m_Lists[kFilled].mode->SetData(m_Lists[kFilled].rows);
  m_nFilledLoaded = 1;
  // Comes last, when the rows, the map and the loaded mark are all in place.
  HandleHistoryPush();
}

// Does the part common to the trigger and working lists; the loaded mark, the mode's data and the
// history push are left to the callers.
void CAccountDocument::SwapLiveList(ListKind list, OrderVector& rows, OrderMap& orders) {
  m_Lists[list].rows->swap(rows);
  m_Lists[list].rows_as_shown = false;
  // Both lists share the live map: a row that a push brought first keeps its place.
  if (m_mapLiveOrders.empty()) {
    m_mapLiveOrders.swap(orders);
  } else {
    m_mapLiveOrders.insert(orders.begin(), orders.end());
  }
}

void CAccountDocument::SwapTriggerOrder(boost::shared_ptr<OrderVector> rows, boost::shared_ptr<OrderMap> orders) {
  SwapLiveList(kTrigger, *rows, *orders);
  m_nTriggerLoaded = 1;
  m_Lists[kTrigger].mode->SetData(m_Lists[kTrigger].rows);
  HandleHistoryPush();
}

void CAccountDocument::SwapUnFilledOrder(boost::shared_ptr<OrderVector> rows, boost::shared_ptr<OrderMap> orders) {
  SwapLiveList(kWorking, *rows, *orders);
  m_nUnFilledLoaded = 1;
  m_Lists[kWorking].mode->SetData(m_Lists[kWorking].rows);
  HandleHistoryPush();
}

void CAccountDocument::SwapMarketMakerOrder(boost::shared_ptr<OrderVector>, boost::shared_ptr<OrderMap> orders) {
  // No list of its own is loaded: the rows join the live map, and a live book places them.
  m_mapLiveOrders.insert(orders->begin(), orders->end());
  // While the flag is 0 the rows only wait in the live map, and the next ClassOrder places them.
  if (m_nPushGoStraight == 0) return;
  const PanelFlags flags = ReadPanelFlags();
  ClassOrder(flags.futures, flags.stock_options, flags.global);
}

void CAccountDocument::AddUnfillOrderVector(std::vector<COrderItem*>& rows) {
  for (COrderItem* row : rows) {
    if (row == nullptr) continue;
    // This method owns the bare pointers it is given. A row whose order is already in the live map
    // is deleted at the end of its turn, and the vector is emptied afterwards so that no caller
    // keeps a used pointer.
    std::unique_ptr<COrderItem> owned(row);
    const std::string order_no = TextOf(row->GetRecord().OrderNo);
    if (m_mapLiveOrders.count(order_no) == 0) m_mapLiveOrders.emplace(order_no, OrderRow(owned.release()));
  }
  rows.clear();
}

// Clearing ------------------------------------------------------------------------------

void CAccountDocument::ClearFilled() {
  m_Lists[kFilled].rows->clear();
  m_Lists[kFilled].rows_as_shown = false;
  // The map is emptied too, or the next ClassOrder would bring the rows back.
  m_mapFilledOrders.clear();
  Refresh(kFilled);
}

void CAccountDocument::ClearUnFilled() {
  m_Lists[kWorking].rows->clear();
  m_Lists[kWorking].rows_as_shown = false;
  // The live map also holds the trigger and market-maker orders, so a later ClassOrder finds none
  // of them either.
  m_mapLiveOrders.clear();
  Refresh(kWorking);
}

// Empties the list but not the live map, so reclassifying can fill it again.
void CAccountDocument::ClearTrigger() {
  m_Lists[kTrigger].rows->clear();
  m_Lists[kTrigger].rows_as_shown = false;
  Refresh(kTrigger);
}

void CAccountDocument::ClearMarketMaker() {
  m_Lists[kMarketMaker].rows->clear();
  m_Lists[kMarketMaker].rows_as_shown = false;
  Refresh(kMarketMaker);
}

void CAccountDocument::ClearTodaorder() {
  ClearFilled();
  ClearUnFilled();
  std::vector<std::string> registered;
  // The numbers are copied out first because each unregistration erases its entry, which must not
  // happen during a walk over the map.
  for (const auto& entry : m_pFairValues->values) registered.push_back(entry.first);
  for (const std::string& order_no : registered) UnRegMMOrderFairValuePush(order_no);
  m_pFairValues->Reset();
  // Restarts the interval, so the first fair value after a clear waits its turn.
  m_LastMMRefresh = base::TimeTicks::Now();
}

// Appends and moves change the vector without touching the index, so positions are right again
// only after this rebuild.
void CAccountDocument::ReCalcMapIndex(ListKind list) {
  OrderList& target = m_Lists[list];
  target.index.Rebuild(*target.rows, [](const OrderRow& row) { return TextOf(row->GetRecord().OrderNo); });
}

void CAccountDocument::ReCalcMapIndexFilled() { ReCalcMapIndex(kFilled); }
void CAccountDocument::ReCalcMapIndexUnFilled() { ReCalcMapIndex(kWorking); }
void CAccountDocument::ReCalcMapIndexTrigger() { ReCalcMapIndex(kTrigger); }
void CAccountDocument::ReCalcMapIndexMarketMaker() { ReCalcMapIndex(kMarketMaker); }

// The texts are kept in the rows, so a changed format shows only after they are rebuilt. The
// refresh follows because filter and order may depend on them.
void CAccountDocument::UpdateFormatStr() {
  for (ListKind list : {kTrigger, kWorking, kFilled, kMarketMaker}) {
    if (m_Lists[list].rows->empty()) continue;
    for (const OrderRow& row : *m_Lists[list].rows) {
      row->RebuildDateTimeTexts();
      row->RebuildPriceTexts();
    }
    Refresh(list);
  }
}

void CAccountDocument::UpdateMOStr() {
  if (m_Lists[kFilled].rows->empty()) return;
  for (const OrderRow& row : *m_Lists[kFilled].rows) {
    row->RebuildDateTimeTexts();
    row->RebuildPriceTexts();
  }
  Refresh(kFilled);
}
