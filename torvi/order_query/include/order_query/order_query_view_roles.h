// The parts of the order enquiry pane that the order enquiry document drives, each by the
// role it plays for the document: the form view with its filter boxes, and the four order
// lists. The document finds a view among its own views by its role (the first view that
// plays it), keeps it, and skips a role that no view plays.
//
// All on the UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_VIEW_ROLES_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_VIEW_ROLES_H_

class CMultipurposeGridListCtrl;

// The seven filter boxes of the form view, each 0 (clear) or 1 (ticked).
struct OrderQueryBoxes {
  int by_me = 1;
  int by_other_ae = 0;
  int by_my_clients = 0;
  int by_other_clients = 0;
  int hk_futures = 1;
  int stock_options = 1;
  int global_futures = 1;
};

// The form view: its boxes, and the trigger and market-maker rows of its splitter.
class IOrderQueryMainView {
 public:
  // The boxes as the view holds them, without reading its controls again.
  virtual OrderQueryBoxes GetFilterBoxes() = 0;
  // Enables or disables the seven filter boxes.
  virtual void EnableFilterBoxes(int by_me, int by_other_ae, int by_my_clients, int hk_futures, int stock_options,
                                 int global_futures, int by_other_clients) = 0;
  // Shows the trigger and market-maker rows while their lists have rows.
  virtual void ShowTriggerAndMMPanes(bool trigger, bool market_maker) = 0;
  // Shows or collapses the trigger row alone.
  virtual void ShowTriggerPane(bool show) = 0;
  // Shows the trigger row (`trigger`) or the market-maker row, leaving the other as it is.
  virtual void ShowSidePane(bool trigger) = 0;

 protected:
  ~IOrderQueryMainView() = default;
};

// One of the four order lists.
class IOrderQueryListView {
 public:
  // Which list; also the wParam of its selection notice (3035).
  enum Kind { kWorkingList = 1, kFilledList = 2, kTriggerList = 3, kMarketMakerList = 4 };

  virtual Kind GetOrderListKind() const = 0;
  // Posts 3035 to the form view when the list has a selected row.
  virtual void PostSelectionNotice() = 0;
  // The list's grid, a visitor of the safe close; null before the grid exists.
  virtual CMultipurposeGridListCtrl* GetGridList() = 0;
  // The view as the visitor that owns its own requests (the working list's
  // acknowledgements); null for a list without requests of its own.
  virtual void* GetRequestOwner() { return nullptr; }

 protected:
  ~IOrderQueryListView() = default;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_VIEW_ROLES_H_
