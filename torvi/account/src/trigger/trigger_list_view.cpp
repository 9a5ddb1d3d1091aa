/*
 * Shows trigger orders in a grid of 23 columns and supplies the text and status value of its
 * cells. InitColumns inserts the columns from one table and gives the grid mode a callback to
 * GetCellText, which makes a text itself or picks one already prepared in the row. The message map
 * sends clicks and menu commands to their handlers, among them those of the waiting list. Column
 * numbers tie the tables, the hidden list and the switch together, so moving a column means
 * changing all of them.
 */
#include "account/trigger/trigger_list_view.h"

#include <string>

#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "module/account_strings.h"
#include "today_orders/today_list_helpers.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"

namespace {

constexpr UINT kTriggerHeadingsText = 11578;
// These are grid column numbers, not indexes into kTriggerColumns: 4 is "Name", which is entry 3
// there.
constexpr int kTriggerHiddenColumns[] = {4, 5, 6, 8, 9, 10, 11, 20, 19, 22, 18, 17, 21};
// Column n's text is the row's prepared text number kTriggerTextSlot[n] (-1: made by GetCellText).
constexpr int kTriggerTextSlot[] = {0, 0,  -1, 2,  -1, 3,  4,  -1, -1, -1, 6,  7,
                                    8, 12, 11, 34, 14, 16, 17, -1, 19, 33, 35, 38};
// The slot table starts at column 0, so it needs 24 entries for a last column of 23; a forgotten
// entry stops the build.
static_assert(sizeof(kTriggerTextSlot) / sizeof(kTriggerTextSlot[0]) == CTriggerListView::kLastColumn + 1);

// Columns 1 to 23: the built-in headings and alignments, the cells and sorters.
constexpr OrderColumn kTriggerColumns[] = {
    {u"Trigger No.", LVCFMT_CENTER, OrderCell::kOrderNo},
    {u"Status", LVCFMT_CENTER, OrderCell::kStatus},
    {u"Symbol", LVCFMT_CENTER, OrderCell::kSymbol},
    {u"Name", LVCFMT_LEFT, OrderCell::kText},
    {u"Underlying", LVCFMT_LEFT, OrderCell::kText},
    {u"Month", LVCFMT_LEFT, OrderCell::kText},
    {u"Buy/Sell", LVCFMT_LEFT, OrderCell::kSide},
    {u"Buy", LVCFMT_LEFT, OrderCell::kSide},
    {u"Sell", LVCFMT_LEFT, OrderCell::kSide},
    {u"C/P", LVCFMT_LEFT, OrderCell::kCallPut},
    {u"Strike", LVCFMT_RIGHT, OrderCell::kNormalPrice, OrderFilter::kNone, OrderSort::kPrice},
    {u"Price", LVCFMT_RIGHT, OrderCell::kNormalPrice, OrderFilter::kNone, OrderSort::kPrice},
    {u"O.Qty", LVCFMT_RIGHT, OrderCell::kText, OrderFilter::kNone, OrderSort::kQty},
    {u"F.Qty", LVCFMT_RIGHT, OrderCell::kText, OrderFilter::kNone, OrderSort::kQty},
    {u"Conditions", LVCFMT_LEFT, OrderCell::kText},
    {u"Trigger Time", LVCFMT_LEFT, OrderCell::kText},
    {u"Trigger Date", LVCFMT_LEFT, OrderCell::kText},
    {u"FIFO", LVCFMT_LEFT, OrderCell::kText},
    {u"Ref Order No.", LVCFMT_LEFT, OrderCell::kText},
    {u"Exchange", LVCFMT_LEFT, OrderCell::kText},
    {u"Others", LVCFMT_LEFT, OrderCell::kText},
    {u"Exchange Order NO.", LVCFMT_LEFT, OrderCell::kText},
    {u"Amend", LVCFMT_LEFT, OrderCell::kText},
};
// This table starts at column 1, so its size equals the last column number, one less than the slot
// table.
static_assert(sizeof(kTriggerColumns) / sizeof(kTriggerColumns[0]) == CTriggerListView::kLastColumn);

// The trigger list carries the direction in Side (its attribute BuySell).
korvane_common::BuySellType TriggerSideOf(const COrderItem& item) {
  return static_cast<korvane_common::BuySellType>(item.GetBuySellValue());
}

}  // namespace

// MFC creates the view by its runtime class, which requires a constructor without arguments.
IMPLEMENT_DYNCREATE(CTriggerListView, COrderListView)

BEGIN_MESSAGE_MAP(CTriggerListView, COrderListView)
  ON_WM_CREATE()
  ON_NOTIFY(LVN_ITEMCHANGED, CTriggerListView::kGridId, &CTriggerListView::OnItemChanged)
  ON_NOTIFY(NM_CLICK, CTriggerListView::kGridId, &CTriggerListView::OnClickList)
  ON_NOTIFY(NM_DBLCLK, CTriggerListView::kGridId, &CTriggerListView::OnDblClickList)
  ON_NOTIFY(NM_RCLICK, CTriggerListView::kGridId, &CTriggerListView::OnRClickList)
  ON_COMMAND_RANGE(CTriggerListView::kAmendCommand, CTriggerListView::kLastCommand, &CTriggerListView::OnMenuCommand)
END_MESSAGE_MAP()

CTriggerListView::CTriggerListView() : CWaitingOrderListView(kTriggerList, &CAccountDocument::GetTriggerGridMode) {}
CTriggerListView::~CTriggerListView() = default;

void CTriggerListView::InitColumns() {
  CAccountDocument::OrderGridMode* mode = Mode();
  // Without a grid mode no columns are inserted at all.
  if (mode == nullptr) return;
  PrepareOrderGrid(mode, /*xp_rows=*/true);
  OrderCellSource source = CellSource();
  source.order_no = &GetOrderNoValue;
  source.status = &GetStatusValue;
  source.status_edit = 0;
  for (int column = kOrderNoColumn; column <= kLastColumn; ++column) {
    // Column 1 is entry 0 of the table, hence the minus one.
    const OrderColumn& entry = kTriggerColumns[column - 1];
    InsertOrderColumn(column, entry.heading, entry, source);
  }
  FitOrderColumns(kTriggerHiddenColumns);
  // The callback captures this view, so the mode may call it only while the view exists.
  mode->SetGetItemTextFunc([this](OrderRow item, int column) { return GetCellText(item, column); });
  m_Grid.SetupColumnConfig(new CMultiGridListCtrlManagerProfile(CString(u"list\\Today_TriggerList")));
}

void CTriggerListView::LoadColumnHeadings() {
  account::today_orders::SetColumnHeadings(m_Grid, account::LoadAccountString(kTriggerHeadingsText), kLastColumn);
}

void CTriggerListView::ClearData() {
  // The document's trigger orders are cleared before the base view, and a view without a document
  // still does the base part.
  if (CAccountDocument* document = Document()) document->ClearTrigger();
  CBaseView::ClearData();
}

// Cell texts and trait values ---------------------------------------------------------------

CString CTriggerListView::GetCellText(OrderRow item, int column) {
  // The range test also guards the slot lookup below, which indexes the table by column.
  if (!item || column < 0 || column > kLastColumn) return CString();
  CCommData* data = CCommData::GetInstance();
  switch (column) {
    case kStatusColumn:
      return item->GetStatusText();
    case kNameColumn:
      return account::today_orders::SymbolNameText(item->GetRecord().Symbol);
    case kBuySellColumn:
      return data->GetBuyOrSellStr(TriggerSideOf(*item));
    case 8:
      return data->GetBuyStr(TriggerSideOf(*item));
    case 9:
      return data->GetSellStr(TriggerSideOf(*item));
    // Nothing in the system names a trigger order's reference order.
    case kRefOrderNoColumn:
      return CString();
    default:
      break;
  }
  // The remaining columns come from the row's prepared texts. Column 13 has slot 12 and column 14
  // slot 11, so the order differs from the grid's. A slot of -1, or one past the end of the row's
  // texts, gives an empty cell: column 23 needs slot 38, so at least 39 texts.
  const auto& texts = item->GetColumnTexts();
  const int slot = kTriggerTextSlot[column];
  return slot >= 0 && static_cast<std::size_t>(slot) < texts.size() ? texts[static_cast<std::size_t>(slot)] : CString();
}

int CTriggerListView::GetStatusValue(int row, int, double& value, void* owner) {
  // Being a plain callback set in InitColumns, this reaches its row through the owner pointer; -1
  // means there is no such row.
  const OrderRow item = OrderAt(owner, row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.TriggerOrder;
  // Status 24 becomes 106 once part of the quantity has gone: Qty 10 with LeavesQty 4 gives 106,
  // while 10 with 10 stays 24. The record itself keeps 24, which is what IsInactivatable tests.
  return record.Status == 24 && record.Qty > record.LeavesQty ? 106 : record.Status;
}
