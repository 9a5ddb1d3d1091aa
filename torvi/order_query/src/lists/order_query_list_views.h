// The plain list of the form view's trigger rows: it shows its
// grid mode of the order enquiry document with the order number, status, account, symbol,
// side, price and quantities, and offers no action. It holds the rows until the list of
// its own is built; the form view names it in one place (CreateListFrame).
//
// UI thread.
#ifndef ORDER_QUERY_SRC_LISTS_ORDER_QUERY_LIST_VIEWS_H_
#define ORDER_QUERY_SRC_LISTS_ORDER_QUERY_LIST_VIEWS_H_

#include "order_query/order_query_document.h"
#include "order_query/order_query_view_roles.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/base_views.h"

class COrderQueryPlainListView : public CBaseView, public IOrderQueryListView {
  DECLARE_DYNAMIC(COrderQueryPlainListView)

 public:
  static constexpr UINT kGridId = 7057;

  ~COrderQueryPlainListView() override;

  Kind GetOrderListKind() const override { return m_Kind; }
  // Posts 3035 with the list's kind to the form view while a row is selected.
  void PostSelectionNotice() override;
  CMultipurposeGridListCtrl* GetGridList() override { return &m_Grid; }
  CMultipurposeGridListCtrl& GetGrid() { return m_Grid; }

 protected:
  explicit COrderQueryPlainListView(Kind kind) : m_Kind(kind) {}

  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnItemChanged(NMHDR* header, LRESULT* result);

  DECLARE_MESSAGE_MAP()

 private:
  COrderQueryDocument::OrderGridMode* Mode() const;
  CString GetCellText(COrderQueryDocument::OrderRow item, int column) const;

  Kind m_Kind;
  CMultipurposeGridListCtrl m_Grid;
};

class COrderQueryPlainTriggerList : public COrderQueryPlainListView {
  DECLARE_DYNCREATE(COrderQueryPlainTriggerList)

 public:
  COrderQueryPlainTriggerList() : COrderQueryPlainListView(kTriggerList) {}
};

#endif  // ORDER_QUERY_SRC_LISTS_ORDER_QUERY_LIST_VIEWS_H_
