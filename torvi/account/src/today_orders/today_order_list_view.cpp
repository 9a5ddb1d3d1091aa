/*
 * Gives order lists of the tab their common grid behaviour: values for the cells are derived from
 * the order records, creation sets columns, language and font in that order, and a click opens a
 * ticket or a price depth or goes on to the derived list. Rows are looked up anew for each value
 * or click, so a row that has gone gives an empty pointer, which the code here must expect.
 */
#include "account/today_orders/today_order_list_view.h"

#include "account/account_exports.h"
#include "account_record_text.h"
#include "common_api/i_master.h"
#include "config_store/config_data.h"
#include "shared_controls/depth_pane_seam.h"

CTodayOrderListView::CTodayOrderListView(UINT grid_id, WPARAM list, ModeOfDocument mode)
    : CDocumentOrderListView(grid_id, list, ClearedRows::kSelected, mode) {}

CTodayOrderListView::~CTodayOrderListView() = default;

// -1 without a row, 99 once the record has a settle order number, else the record's OthersOrder;
// 99 wins over whatever OthersOrder holds.
int CTodayOrderListView::GetOrderNoValue(const int& row, void* list) {
  const OrderRow item = OrderAt(list, row);
  if (!item) return -1;
  return item->GetRecord().SettleOrderNo[0] != '\0' ? 99 : item->GetRecord().OthersOrder;
}

int CTodayOrderListView::GetCallPutValue(int row, int, double&, void* list) {
  const OrderRow item = OrderAt(list, row);
  if (!item) return -1;
  const int call_put = item->GetRecord().CallPut;
  return call_put == 1 ? 1 : call_put == 0 ? 0 : -1;
}

// Turns BuySell 1 into 0 and other values into 1; -1 is kept for a missing row.
int CTodayOrderListView::GetSideValue(int row, int, double&) {
  const OrderRow item = GetOrderItem(row);
  if (!item) return -1;
  return item->GetRecord().BuySell == 1 ? 0 : 1;
}

OrderCellSource CTodayOrderListView::CellSource() {
  OrderCellSource source = SharedCellSource();
  source.order_no = &GetOrderNoValue;
  source.call_put = &GetCallPutValue;
  // Captures this, so the source must not outlive the view; the two functions above are static and
  // get the list as an argument.
  source.side = [this](int row, int column, double& value) { return GetSideValue(row, column, value); };
  return source;
}

CTodayOrderListView::OrderRow CTodayOrderListView::CurrentOrderIn(const CAccountDocument::OrderMap& orders) const {
  if (m_strCurrentOrderNo.empty()) return OrderRow();
  const auto found = orders.find(m_strCurrentOrderNo);
  return found == orders.end() ? OrderRow() : found->second;
}

CTodayOrderListView::OrderRow CTodayOrderListView::CurrentOrder() const {
  CAccountDocument* document = Document();
  return document != nullptr ? CurrentOrderIn(document->GetLiveOrderMap()) : OrderRow();
}

int CTodayOrderListView::OnCreate(LPCREATESTRUCT create) {
  if (CreateGrid(create, WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_REPORT) == -1) return -1;
  // Needs the grid from CreateGrid, and must come before SetLang, which loads the headings of
  // these columns.
  InitColumns();
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 0;
}

void CTodayOrderListView::SetLang(int language) {
  CBaseView::SetLang(language);
  LoadColumnHeadings();
  m_Grid.OnLangChange();
}

void CTodayOrderListView::RefreshRows() {
  OrderGridMode* mode = Mode();
  if (mode == nullptr) return;
  // The order matters: the sort works on what the filter left, and the grid is updated last.
  mode->FilterItems();
  mode->SortItems();
  mode->UpdateListItems();
  m_Grid.Invalidate();
}

void CTodayOrderListView::OnClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  // A click below the last row has index -1 and no order to look up.
  if (click->iItem < 0) {
    PostToOwner(0, 0);
    return;
  }
  const OrderRow item = GetOrderItem(click->iItem);
  if (click->iSubItem == kOrderNoColumn) {
    // The host's services arrive with the sign-on; before that the click opens nothing.
    IMaster* master = AccountModule::GetMaster();
    CAccountDocument* document = Document();
    if (master == nullptr) return;
    if (!item || document == nullptr) {
      master->CreateAdvOrderDlg(-1, true);
      return;
    }
    OpenOrderTicket(*master, account::WideOf(document->GetCurAccountID()), *item);
  } else if (click->iSubItem == kSymbolColumn && item && CConfigData::GetInstance()->IsEnablePriceSubMenuPopup()) {
    CreateAdvPriceDepth(GetCellText(item, kSymbolColumn).GetString());
  } else {
    OnOtherCellClick(click->iSubItem, item);
  }
}
