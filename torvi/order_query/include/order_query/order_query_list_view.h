// COrderQueryListView: what the four order lists of the order enquiry pane share over the
// order enquiry document: the pane's role (IOrderQueryListView) and the clicks. One on no
// row tells the form view (3035, 0, 0); one on the order number opens the host's order
// ticket for a copy of the row's order (the plain one without a row); one on the symbol the
// advanced depth pane while the preferences let price clicks open panes. Each list brings
// its columns, its actions and any click of its own.
//
// UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_LIST_VIEW_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_LIST_VIEW_H_

#include "order_query/order_query_document.h"
#include "order_query/order_query_view_roles.h"
#include "shared_controls/order_list_view.h"

class IMaster;

class COrderQueryListView : public CDocumentOrderListView<COrderQueryDocument>, public IOrderQueryListView {
 public:
  // The columns every list has where the clicks look for them.
  static constexpr int kOrderNoColumn = 1;
  static constexpr int kSymbolColumn = 5;

  ~COrderQueryListView() override;

  // IOrderQueryListView.
  void PostSelectionNotice() override { PostSelection(); }
  CMultipurposeGridListCtrl* GetGridList() override { return &m_Grid; }
  // CBaseRegAndReq: the list's headings in the language, and the grid's texts again.
  void SetLang(int language) override;

  // The cells' callbacks the enquiry lists share beside those of every order list: the
  // put colour for a put, else the call colour; the side colour needs an order.
  static int GetCallPutValue(int row, int column, double& value, void* list);
  int GetSideValue(int row, int column, double& value);

 protected:
  COrderQueryListView(UINT grid_id, WPARAM list, ModeOfDocument mode);

  // What the cells draw from: the callbacks above and the shared ones, the status cell's
  // pop-up, the price and quantity cells' pick lists on a click, and the side colours.
  OrderCellSource CellSource();
  // The column profiles kept under `key`, "Default" and "Special" among them.
  void KeepColumnProfiles(const char16_t* key);

  void OnClickList(NMHDR* header, LRESULT* result);
  // The order ticket of `item`: the plain one, at the order's price.
  virtual void OpenOrderTicket(IMaster& master, const COrderItem& item);
  // A click on `column` of `row` other than those above.
  virtual void OnOtherCellClick(int, int) {}
  // The row's Show/Hide flag turned over; the change goes to a copy, which replaces the
  // book's row, since the GRID thread reads the shown rows too.
  void ToggleShowHide(int row);
  // The list's headings in the current language.
  virtual void SetColumnHeadings() = 0;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_LIST_VIEW_H_
