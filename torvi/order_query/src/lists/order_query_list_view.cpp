/*
 * Holds what the order enquiry lists have in common: values for the cells, column profiles, clicks
 * and the show/hide switch. A click is sorted by column: the order number opens a ticket, the
 * symbol opens price depth, and other columns go to OnOtherCellClick, which a list can fill in.
 * Changes to an order are made on a copy and handed to the document, which updates the list.
 */
#include "order_query/order_query_list_view.h"

#include "common_api/i_master.h"
#include "config_store/config_data.h"
#include "lists/order_query_rules.h"
#include "order_query/order_query_exports.h"
#include "order_query_text.h"
#include "shared_controls/depth_pane_seam.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"

COrderQueryListView::COrderQueryListView(UINT grid_id, WPARAM list, ModeOfDocument mode)
    : CDocumentOrderListView(grid_id, list, ClearedRows::kEvery, mode) {}

COrderQueryListView::~COrderQueryListView() = default;

int COrderQueryListView::GetCallPutValue(int row, int, double&, void* list) {
  const OrderRow item = OrderAt(list, row);
  if (!item) return -1;
  // Everything other than 1 counts as 0; -1 is kept for a row without an order.
  return item->GetRecord().CallPut == 1 ? 1 : 0;
}

int COrderQueryListView::GetSideValue(int row, int, double&) {
  const OrderRow item = GetOrderItem(row);
  if (!item) return -1;
  // Here the numbers turn round: BuySell 1 gives 0 and any other side gives 1.
  return item->GetRecord().BuySell == 1 ? 0 : 1;
}

void COrderQueryListView::KeepColumnProfiles(const char16_t* key) {
  auto* profiles = new CMultiGridListCtrlManagerProfile(CString(key));
  profiles->AddColumnProfile(u"Default");
  profiles->AddColumnProfile(u"Special");
  m_Grid.SetupColumnConfig(profiles);
}

// A list with more cell kinds calls this first and then adds its own functions to the result.
OrderCellSource COrderQueryListView::CellSource() {
  OrderCellSource source = SharedCellSource();
  source.call_put = &GetCallPutValue;
  source.side = [this](int row, int column, double& value) { return GetSideValue(row, column, value); };
  return source;
}

void COrderQueryListView::SetLang(int language) {
  CBaseView::SetLang(language);
  // Headings are loaded after the base class has taken the new language, and the grid is told
  // last, when they are already in place.
  SetColumnHeadings();
  m_Grid.OnLangChange();
}

void COrderQueryListView::OnClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (click->iItem < 0) {
    PostToOwner(0, 0);
    return;
  }
  if (click->iSubItem == kOrderNoColumn) {
    IMaster* master = OrderQueryModule::GetMaster();
    if (master == nullptr) return;
    if (const OrderRow item = GetOrderCopy(click->iItem)) {
      OpenOrderTicket(*master, *item);
    } else {
      // With no order behind the row, the ticket opens without account, symbol or price.
      master->CreateAdvOrderDlg(-1, true);
    }
  } else if (click->iSubItem == kSymbolColumn) {
    if (CConfigData::GetInstance()->IsEnablePriceSubMenuPopup()) {
      // The depth window gets the symbol as the cell shows it, not from the order's record.
      CreateAdvPriceDepth(m_Grid.GetItemText(click->iItem, kSymbolColumn).GetString());
    }
  } else {
    OnOtherCellClick(click->iSubItem, click->iItem);
  }
}

void COrderQueryListView::OpenOrderTicket(IMaster& master, const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  master.CreateAdvOrderDlg(order_query::WideOf(record.AccountID).GetString(),
                           order_query::WideOf(record.Symbol).GetString(), record.Price, -1);
}

// Flips the flag on a copy, so the listed order stays unchanged until the document applies it.
// ShownOrHidden describes the change to be applied. Without a document the new flag is dropped
// with the copy.
void COrderQueryListView::ToggleShowHide(int row) {
  const OrderRow copy = GetOrderCopy(row);
  if (!copy) return;
  copy->SetShowHide(copy->GetShowFlag() ? 0 : 1, false);
  if (COrderQueryDocument* document = Document()) {
    document->ChangeListedOrder(Mode(), copy, order_query::ShownOrHidden(*copy));
  }
}
