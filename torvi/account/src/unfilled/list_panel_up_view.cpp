#include "account/unfilled/list_panel_up_view.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "module/account_strings.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/order_cell_messages.h"
#include "today_orders/today_list_helpers.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/widgets/list_popup.h"
#include "ui/widgets/trv_message_box.h"
#include "unfilled/unfilled_order_rules.h"
#include "unfilled/unfilled_texts.h"

namespace {

using namespace account::unfilled;  // NOLINT: the rules and texts of this list

// The columns hidden after the set-up; the user shows them through the column picker.
constexpr int kHiddenColumns[] = {4, 5, 6, 8, 9, 23, 13, 14, 24, 25, 21, 11, 12, 22, 26, 27, 29, 30};
// Column n's text is the row's prepared text number kTextSlot[n] (-1: made by GetCellText).
constexpr int kTextSlot[] = {0,  0,  -1, 2,  -1, 3,  4,  -1, -1, -1, 25, -1, -1, 6,  7,  8,
                             12, 11, 13, 46, 14, 16, 17, 19, 20, 21, 28, 33, 18, 35, 37, 38};
static_assert(sizeof(kTextSlot) / sizeof(kTextSlot[0]) == CListPanelUpView::kLastColumn + 1);

using order_cells::SideOf;

// Columns 1 to 31: the built-in headings and alignments, the cells, filters and sorters.
constexpr OrderColumn kColumns[] = {
    {u"Order No.", LVCFMT_CENTER, OrderCell::kPinnedOrderNo},
    {u"Status", LVCFMT_CENTER, OrderCell::kStatus, OrderFilter::kType},
    {u"Symbol", LVCFMT_CENTER, OrderCell::kSymbol, OrderFilter::kType},
    {u"Name", LVCFMT_LEFT, OrderCell::kText},
    {u"Underlying", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Month", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Buy/Sell", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"Buy", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"Sell", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"T+1", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"BuyPrice", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"SellPrice", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"C/P", LVCFMT_LEFT, OrderCell::kCallPut, OrderFilter::kType},
    {u"Strike", LVCFMT_RIGHT, OrderCell::kNormalPrice, OrderFilter::kNone, OrderSort::kPrice},
    {u"Price", LVCFMT_RIGHT, OrderCell::kPrice, OrderFilter::kNone, OrderSort::kPrice},
    {u"O.Qty", LVCFMT_RIGHT, OrderCell::kQty, OrderFilter::kNone, OrderSort::kQty},
    {u"F.Qty", LVCFMT_RIGHT, OrderCell::kText, OrderFilter::kNone, OrderSort::kQty},
    {u"Validity", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Settle Order No.", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Input Date Time", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kInputDateTime},
    {u"Order Date", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kOrderDate},
    {u"FIFO", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Market", LVCFMT_LEFT},
    {u"Fill Time", LVCFMT_LEFT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kDateTime},
    {u"Fill Date", LVCFMT_LEFT},
    {u"Expiry Date", LVCFMT_LEFT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kDateTime},
    {u"Others", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Show/Hide", LVCFMT_LEFT, OrderCell::kShowHide, OrderFilter::kShowHide},
    {u"Exchange Order NO.", LVCFMT_LEFT, OrderCell::kText},
    {u"Covered Qty", LVCFMT_LEFT, OrderCell::kText},
    {u"Amend", LVCFMT_LEFT, OrderCell::kText},
};
static_assert(sizeof(kColumns) / sizeof(kColumns[0]) == CListPanelUpView::kLastColumn);

}  // namespace

IMPLEMENT_DYNCREATE(CListPanelUpView, COrderListView)

BEGIN_MESSAGE_MAP(CListPanelUpView, COrderListView)
  ON_WM_CREATE()
  ON_NOTIFY(LVN_ITEMCHANGED, CListPanelUpView::kGridId, &CListPanelUpView::OnItemChanged)
  ON_NOTIFY(NM_CLICK, CListPanelUpView::kGridId, &CListPanelUpView::OnClickList)
  ON_NOTIFY(NM_DBLCLK, CListPanelUpView::kGridId, &CListPanelUpView::OnDblClickList)
  ON_NOTIFY(NM_RCLICK, CListPanelUpView::kGridId, &CListPanelUpView::OnRClickList)
  ON_COMMAND_RANGE(CListPanelUpView::kCancelCommand, CListPanelUpView::kExportCommand, &CListPanelUpView::OnMenuCommand)
  ON_MESSAGE(WM_GRID_CELL_EDIT_BEGIN, &CListPanelUpView::OnCellEditBegin)
  ON_MESSAGE(WM_ORDER_CELL_CHOICE, &CListPanelUpView::OnStatusChoice)
  ON_MESSAGE(WM_LIST_POPUP_PICKED, &CListPanelUpView::OnCellValuePicked)
END_MESSAGE_MAP()

CListPanelUpView::CListPanelUpView()
    : CTodayOrderListView(kGridId, kWorkingList, &CAccountDocument::GetUnFilledGridMode) {}
CListPanelUpView::~CListPanelUpView() = default;

// Creation and layout ----------------------------------------------------------------------

void CListPanelUpView::InitColumns() {
  CAccountDocument::OrderGridMode* mode = Mode();
  if (mode == nullptr) return;
  PrepareOrderGrid(mode, /*xp_rows=*/true);
  OrderCellSource source = CellSource();
  source.status = &GetStatusValue;
  source.price_qty = &GetPriceQtyValue;
  source.show_hide_switches = {{CString(u"Show"), 1}, {CString(u"Hidden"), 1}};
  for (int column = kOrderNoColumn; column <= kLastColumn; ++column) {
    const OrderColumn& entry = kColumns[column - 1];
    CGridHeaderCtrlTrait* filter = InsertOrderColumn(column, entry.heading, entry, source);
    if (column == kShowHideColumn) m_pShowHideFilter = static_cast<CGridHeaderCtrlTraitNoneUIFilter*>(filter);
  }
  LoadColumnHeadings();
  FitOrderColumns(kHiddenColumns);
  mode->SetGetItemTextFunc([this](OrderRow item, int column) { return GetCellText(item, column); });
  m_Grid.SetupColumnConfig(new CMultiGridListCtrlManagerProfile(CString(u"list\\Today_UnFilledList")));
}

void CListPanelUpView::LoadColumnHeadings() {
  account::today_orders::SetColumnHeadings(m_Grid, Text(kHeadingsText), kLastColumn);
}

void CListPanelUpView::ClearData() {
  if (CAccountDocument* document = Document()) document->ClearUnFilled();
  CBaseView::ClearData();
}

// Cell texts and trait values ---------------------------------------------------------------

CString CListPanelUpView::GetCellText(OrderRow item, int column) {
  if (!item || column < 0 || column > kLastColumn) return CString();
  const COrderItem::Record& record = item->GetRecord();
  const auto& texts = item->GetColumnTexts();
  CCommData* data = CCommData::GetInstance();
  switch (column) {
    case kStatusColumn:
      return item->GetStatusText();
    case 4:
      return account::today_orders::SymbolNameText(record.Symbol);
    case kBuySellColumn:
      return data->GetBuyOrSellStr(SideOf(*item));
    case 8:
      return data->GetBuyStr(SideOf(*item));
    case 9:
      return data->GetSellStr(SideOf(*item));
    case 11:
      return record.BuySell == 1 ? texts[8] : CString();
    case 12:
      return record.BuySell == 2 ? texts[8] : CString();
    default:
      return texts[static_cast<std::size_t>(kTextSlot[column])];
  }
}

int CListPanelUpView::GetStatusValue(int row, int, double& value, void* owner) {
  const OrderRow item = OrderAt(owner, row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.TriggerOrder;
  if (record.Status != 4) return record.Status;
  const int pending = item->GetPendingAction();
  if (pending >= 0 && pending <= 4) return 101 + pending;
  return record.Qty - record.LeavesQty > 0 ? 106 : 4;
}

int CListPanelUpView::GetPriceQtyValue(int row, int column, double& value, void* owner) {
  const OrderRow item = OrderAt(owner, row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  if (!StatusIn(record.Status, {1, 2, 3, 4}) || record.Qty == 0) return -1;
  if (StatusIn(item->GetPendingAction(), {0, 1, 3, 4})) return -1;
  if (column == kQtyColumn) {
    value = record.Qty;
  } else if (column == kPriceColumn) {
    if (record.OrdType == 1 && record.Price == 0) return -1;
    value = record.Price;
  } else if (column == 0) {
    value = item->GetPriceDecimals();
  }
  return record.BuySell == 1 ? 0 : 1;
}
