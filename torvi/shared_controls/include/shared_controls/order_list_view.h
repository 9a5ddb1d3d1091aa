// COrderListView: what the order lists of the today-order tab and of the order enquiry pane
// share: a view filled by one owner-data grid, which tells the window three parents up
// (view, splitter, frame, then the tab or the form view) of its selection by posting 3035
// with the list's own number as wParam. Each list brings its column table (order_columns.h),
// which InsertOrderColumn builds, its document's rows and its own actions; it maps
// LVN_ITEMCHANGED of its grid to OnItemChanged.
//
// The view owns its grid. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_LIST_VIEW_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_LIST_VIEW_H_

#include <span>
#include <tuple>
#include <vector>

#include "shared_controls/order_columns.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/base_views.h"

class CMenu;

class COrderListView : public CBaseView {
  DECLARE_DYNAMIC(COrderListView)

 public:
  static constexpr UINT kSelectionNotice = 3035;
  // The rows' colours of the lists.
  static constexpr COLORREF kOddRowColour = RGB(225, 231, 232);
  static constexpr COLORREF kEvenRowColour = RGB(183, 196, 198);
  // The rows ClearSelection takes the selected and focused states from: the selected ones,
  // or every row (which also takes the focus from an unselected row).
  enum class ClearedRows { kSelected, kEvery };

  ~COrderListView() override;

  CMultipurposeGridListCtrl& GetGrid() { return m_Grid; }
  // Posts the selection notice (the list's number, 0) while a row is selected.
  void PostSelection();
  // Takes the selected and focused states from the rows ClearedRows names; nothing before
  // the grid exists.
  void ClearSelection();

  // The grid's font, with its columns fitted again.
  void SetFont(int size) override;
  // The grid re-reads its preferences.
  void OnCustomerSettingChange() override;

 protected:
  // `list` is the wParam of the list's selection notice (1 to 4).
  COrderListView(UINT grid_id, WPARAM list, ClearedRows cleared);

  // The view, then its grid with `style` over it; -1 (OnCreate's answer) when either fails.
  int CreateGrid(LPCREATESTRUCT create, DWORD style);
  // The grid over `mode`, sorting on several columns, with the lists' cell margin and the
  // hidden label column; `xp_rows` draws its rows as the today lists do.
  void PrepareOrderGrid(CGridParentMode* mode, bool xp_rows);
  // The columns fitted to their headings, those of `hidden` that the grid has hidden, and
  // the rows in `odd` and `even`.
  void FitOrderColumns(std::span<const int> hidden, COLORREF odd = kOddRowColour, COLORREF even = kEvenRowColour);
  // Inserts the grid's column `column` as its table `entry` says, headed `heading`; answers the
  // filter its header got, null for none.
  CGridHeaderCtrlTrait* InsertOrderColumn(int column, const CString& heading, const OrderColumn& entry,
                                          const OrderCellSource& source);
  // Posts 3035 (`list`, `detail`) to the window three parents up, where there is one.
  void PostToOwner(WPARAM list, LPARAM detail);
  // The selected rows, top down; none before the grid exists.
  std::vector<int> SelectedRows() const;
  void FocusGrid();
  // Shows `menu` as the view's pop-up at the mouse pointer and returns once it closes; the
  // caller still owns and destroys it.
  void TrackMenuAtCursor(CMenu& menu);

  // A row that becomes selected posts the selection notice.
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnSize(UINT type, int cx, int cy);

  DECLARE_MESSAGE_MAP()

  CMultipurposeGridListCtrl m_Grid;

 private:
  const UINT m_nGridId;
  const WPARAM m_nList;
  const ClearedRows m_ClearedRows;
};

// An order list over one grid mode of its document: `TDocument` names its OrderRow and
// OrderGridMode, and the list gives the getter of its own mode. The grid shows the mode's
// rows; the list reaches them through the mode as long as its document is there.
template <class TDocument>
class CDocumentOrderListView : public COrderListView {
 public:
  using OrderRow = typename TDocument::OrderRow;
  using OrderGridMode = typename TDocument::OrderGridMode;

  // The order the row shows, as the document holds it; null outside the rows and before
  // the document.
  OrderRow GetOrderItem(int row) const {
    OrderGridMode* mode = Mode();
    return mode ? mode->GetItemAt(row) : OrderRow();
  }
  // A copy of it, which the list may change without touching the document's row.
  OrderRow GetOrderCopy(int row) const {
    const OrderRow shown = GetOrderItem(row);
    return shown ? shown->Clone() : OrderRow();
  }

  // The cells' callbacks every order list shares: `list` is the CellList() of the view.
  // The order number by whether another user's order it is, in the colour of its broker.
  static int GetOrderNoValue(const int& row, void* list) {
    const OrderRow item = OrderAt(list, row);
    return item ? item->GetRecord().OthersOrder : -1;
  }
  static std::tuple<char, char, char> GetOrderNoColour(const int& row, void* list) {
    return order_cells::OrderNoColourOf(OrderAt(list, row).get());
  }
  static bool IsOthersOrderRow(const int& row, void* list) {
    const OrderRow item = OrderAt(list, row);
    return item && item->GetRecord().OthersOrder == 1;
  }
  static void GetPriceFormat(void* list, const int& row, int& decimals, int& ticks_per_point, double& tick_size) {
    order_cells::PriceFormatOf(OrderAt(list, row).get(), decimals, ticks_per_point, tick_size);
  }
  // A done order's Show/Hide switch; -1 for the others.
  static int GetShowHideValue(int row, int, double&, void* list) {
    return order_cells::DoneOrderShowHideOf(OrderAt(list, row).get());
  }

 protected:
  using ModeOfDocument = OrderGridMode* (TDocument::*)();

  CDocumentOrderListView(UINT grid_id, WPARAM list, ClearedRows cleared, ModeOfDocument mode)
      : COrderListView(grid_id, list, cleared), m_ModeOfDocument(mode) {}

  // What the list's cells are handed, and the order at a row of the list they were handed
  // (null for none).
  void* CellList() { return static_cast<CDocumentOrderListView*>(this); }
  static OrderRow OrderAt(void* list, int row) {
    return list != nullptr ? static_cast<CDocumentOrderListView*>(list)->GetOrderItem(row) : OrderRow();
  }
  // The callbacks above, handed this list; the list adds its own.
  OrderCellSource SharedCellSource() {
    OrderCellSource source;
    source.list = CellList();
    source.order_no = &GetOrderNoValue;
    source.order_no_colour = &GetOrderNoColour;
    source.others_order = &IsOthersOrderRow;
    source.price_format = &GetPriceFormat;
    source.show_hide = &GetShowHideValue;
    return source;
  }

  TDocument* Document() const { return dynamic_cast<TDocument*>(m_pDocument); }
  OrderGridMode* Mode() const {
    TDocument* document = Document();
    return document ? (document->*m_ModeOfDocument)() : nullptr;
  }
  // The orders of the selected rows, top down, as the document holds them or as copies.
  std::vector<OrderRow> SelectedOrders() const { return OrdersOfSelection(&CDocumentOrderListView::GetOrderItem); }
  std::vector<OrderRow> SelectedOrderCopies() const { return OrdersOfSelection(&CDocumentOrderListView::GetOrderCopy); }

 private:
  std::vector<OrderRow> OrdersOfSelection(OrderRow (CDocumentOrderListView::*order_of)(int) const) const {
    std::vector<OrderRow> orders;
    for (int row : SelectedRows()) {
      if (OrderRow order = (this->*order_of)(row)) orders.push_back(order);
    }
    return orders;
  }

  const ModeOfDocument m_ModeOfDocument;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ORDER_LIST_VIEW_H_
