/*
 * Sets up the filled list's grid and answers its questions about cells. InitColumns walks one
 * table to insert the columns with their cell kinds, filters and sorters, and hooks up the
 * callbacks that the grid calls later. Texts come from GetCellText, either made on the spot or
 * picked from the order's prepared texts, while the status, acknowledgement and side cells also
 * get numeric values from separate callbacks. Each of these finds the order from its row at the
 * time of the call. Column numbers tie the tables and the switch together, so they must change
 * together.
 */
#include "account/filled/list_panel_down_view.h"

#include <cstring>
#include <string>

#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "module/account_strings.h"
#include "shared_controls/order_cell_messages.h"
#include "today_orders/today_list_helpers.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"

namespace {

constexpr UINT kHeadingsText = 11580;
// The columns hidden after the set-up; the user shows them through the column picker.
constexpr int kHiddenColumns[] = {4, 5, 6, 8, 9, 10, 11, 16, 17, 18, 19, 20, 21, 24, 25, 26};
// Column n's text is the row's prepared text number kTextSlot[n] (-1: made by GetCellText).
constexpr int kTextSlot[] = {0,  -1, -1, 2, -1, 3,  4,  -1, -1, -1, 6,  7,  10, 11, 20,
                             21, 17, 19, 8, 9,  12, 13, 25, 46, 15, 16, 33, -1, 35};
// Counts column 0 too, hence the + 1. By this table column 13, F.Qty, shows prepared text 11 and
// column 18, Price, shows text 8. A column marked -1 must have its own case in GetCellText, since
// the default branch would use -1 as an index.
static_assert(sizeof(kTextSlot) / sizeof(kTextSlot[0]) == CListPanelDownView::kLastColumn + 1);

using order_cells::SideOf;

// Columns 1 to 28: the built-in headings and alignments, the cells, filters and sorters.
constexpr OrderColumn kColumns[] = {
    {u"Order No.", LVCFMT_CENTER, OrderCell::kPinnedOrderNo},
    {u"Status", LVCFMT_CENTER, OrderCell::kFilledStatus, OrderFilter::kType},
    {u"Symbol", LVCFMT_CENTER, OrderCell::kSymbol, OrderFilter::kType},
    {u"Name", LVCFMT_LEFT, OrderCell::kText},
    {u"Underlying", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Month", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Buy/Sell", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"Buy", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"Sell", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"C/P", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Strike", LVCFMT_RIGHT, OrderCell::kNormalPrice, OrderFilter::kNone, OrderSort::kPrice},
    {u"F.Price", LVCFMT_RIGHT, OrderCell::kNormalPrice, OrderFilter::kNone, OrderSort::kPrice},
    {u"F.Qty", LVCFMT_RIGHT, OrderCell::kText, OrderFilter::kNone, OrderSort::kQty},
    {u"Fill Time", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kFillTime},
    {u"Fill Date", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"FIFO", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Market", LVCFMT_LEFT, OrderCell::kText},
    {u"Price", LVCFMT_RIGHT, OrderCell::kNormalPrice, OrderFilter::kNone, OrderSort::kPrice},
    {u"Qty", LVCFMT_RIGHT, OrderCell::kText, OrderFilter::kNone, OrderSort::kQty},
    {u"O.Qty", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kNone, OrderSort::kQty},
    {u"Validity", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"T+1", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Settle Order No.", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Order Time", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kInputTime},
    {u"Order Date", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kOrderDate},
    {u"Others", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Ack", LVCFMT_CENTER, OrderCell::kHiddenAck},
    {u"Exchange Order NO.", LVCFMT_LEFT, OrderCell::kText},
};
// There is no entry for column 0, so column n is described by kColumns[n - 1]. A column inserted
// in the middle shifts the later ones, and kTextSlot, kHiddenColumns and the numbered cases must
// follow.
static_assert(sizeof(kColumns) / sizeof(kColumns[0]) == CListPanelDownView::kLastColumn);

}  // namespace

// Lets MFC create the view from its runtime class, which needs the default constructor. In the map
// below, the command range sends the menu entries to OnMenuCommand, so a new command must have an
// id between kAckCommand and kLastCommand.
IMPLEMENT_DYNCREATE(CListPanelDownView, COrderListView)

BEGIN_MESSAGE_MAP(CListPanelDownView, COrderListView)
  ON_WM_CREATE()
  ON_NOTIFY(LVN_ITEMCHANGED, CListPanelDownView::kGridId, &CListPanelDownView::OnItemChanged)
  ON_NOTIFY(NM_CLICK, CListPanelDownView::kGridId, &CListPanelDownView::OnClickList)
  ON_NOTIFY(NM_DBLCLK, CListPanelDownView::kGridId, &CListPanelDownView::OnDblClickList)
  ON_NOTIFY(NM_RCLICK, CListPanelDownView::kGridId, &CListPanelDownView::OnRClickList)
  ON_COMMAND_RANGE(CListPanelDownView::kAckCommand, CListPanelDownView::kLastCommand,
                   &CListPanelDownView::OnMenuCommand)
  ON_MESSAGE(WM_GRID_CELL_EDIT_BEGIN, &CListPanelDownView::OnAckEditBegin)
  ON_MESSAGE(WM_ORDER_CELL_CHOICE, &CListPanelDownView::OnAckChoice)
END_MESSAGE_MAP()

CListPanelDownView::CListPanelDownView()
    : CTodayOrderListView(kGridId, kFilledList, &CAccountDocument::GetFilledGridMode) {}
CListPanelDownView::~CListPanelDownView() = default;

// Creation and layout ----------------------------------------------------------------------

void CListPanelDownView::InitColumns() {
  CAccountDocument::OrderGridMode* mode = Mode();
  // Without a mode no column is inserted, and m_pFillTimeFilter is not set here.
  if (mode == nullptr) return;
  PrepareOrderGrid(mode, /*xp_rows=*/true);
  OrderCellSource source = CellSource();
  // The status and acknowledgement callbacks are plain function pointers that get the view back
  // through their owner argument; the side callback captures the view itself.
  source.filled_status = &GetStatusValue;
  source.ack = &GetAckValue;
  source.side = [this](int row, int column, double& value) { return GetSideValue(row, column, value); };
  for (int column = kOrderNoColumn; column <= kLastColumn; ++column) {
    const OrderColumn& entry = kColumns[column - 1];
    CGridHeaderCtrlTrait* filter = InsertOrderColumn(column, entry.heading, entry, source);
    // Kept so that ResetFillTimeFilter can reach this one filter later.
    if (column == kFillTimeColumn) m_pFillTimeFilter = filter;
  }
  // Comes after the loop because it renames columns that must already exist; the headings in the
  // table are what they are inserted with.
  LoadColumnHeadings();
  // Hides, among others, the separate Buy and Sell columns 8 and 9, while the combined Buy/Sell
  // column 7 stays visible.
  FitOrderColumns(kHiddenColumns);
  mode->SetGetItemTextFunc([this](OrderRow item, int column) { return GetCellText(item, column); });
  m_Grid.SetupColumnConfig(new CMultiGridListCtrlManagerProfile(CString(u"list\\Today_FilledList")));
}

void CListPanelDownView::LoadColumnHeadings() {
  account::today_orders::SetColumnHeadings(m_Grid, account::LoadAccountString(kHeadingsText), kLastColumn);
}

void CListPanelDownView::ClearData() {
  // The orders belong to the document, so they are emptied there before the base class clears the
  // view.
  if (CAccountDocument* document = Document()) document->ClearFilled();
  CBaseView::ClearData();
}

void CListPanelDownView::ResetFillTimeFilter() {
  // The pointer is null as long as the fill time column has no filter, and the reset then does
  // nothing.
  if (m_pFillTimeFilter) m_pFillTimeFilter->OnResetListCtrl();
}

// Cell texts and trait values ---------------------------------------------------------------

CString CListPanelDownView::GetCellText(OrderRow item, int column) {
  // A missing order or a column outside 0 to kLastColumn gives an empty text; the check also keeps
  // the kTextSlot lookup below within its table.
  if (!item || column < 0 || column > kLastColumn) return CString();
  const COrderItem::Record& record = item->GetRecord();
  const auto& texts = item->GetColumnTexts();
  CCommData* data = CCommData::GetInstance();
  switch (column) {
    case kOrderNoColumn:
      return account::WideOf(record.OrderNo);
    case kStatusColumn:
      return item->GetStatusText();
    case kNameColumn:
      return account::today_orders::SymbolNameText(record.Symbol);
    case kBuySellColumn:
      return data->GetBuyOrSellStr(SideOf(*item));
    case 8:
      return data->GetBuyStr(SideOf(*item));
    case 9:
      return data->GetSellStr(SideOf(*item));
    case kAckColumn:
      return data->GetAckStatusStr(static_cast<korvane_common::AckStatusType>(record.AckStatus));
    default:
      // Reached only by columns without a case above; column 0 comes here too and shows prepared
      // text 0.
      return texts[static_cast<std::size_t>(kTextSlot[column])];
  }
}

// Turns the record's status into the value for the status cell, splitting some states by their
// fills; -1 means the row has no order.
int CListPanelDownView::GetStatusValue(const int& row, void* owner) {
  const OrderRow item = OrderAt(owner, row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  // A filled order with MMOrder set gives 4 whatever its fill count. Otherwise no fill or one
  // gives 8, and two or more give 2.
  if (record.Status == 8) {
    if (record.MMOrder != 0) return 4;
    return record.FillCount < 2 ? 8 : 2;
  }
  // Two or more fills give 3. With fewer, the quantity decides: Status 4 with 4 of 10 filled gives
  // 1, and with 10 of 10 it stays 4.
  if (record.Status == 4 || record.Status == 24) {
    if (record.FillCount >= 2) return 3;
    return record.FillQty >= record.Qty ? record.Status : 1;
  }
  return record.Status;
}

int CListPanelDownView::GetAckValue(int row, int, double&, void* owner) {
  const OrderRow item = OrderAt(owner, row);
  if (!item) return -1;
  const int ack = item->GetRecord().AckStatus;
  // A value outside the range from kAckWaiting to kAckStandby counts as waiting. GetCellText does
  // not do this and passes the record's value on as it is.
  return ack >= kAckWaiting && ack <= kAckStandby ? ack : kAckWaiting;
}

// Gives 0 for BuySell 1 and 1 for everything else, a row without an order included. The double is
// left untouched.
int CListPanelDownView::GetSideValue(int row, int, double&) {
  const OrderRow item = GetOrderItem(row);
  return item && item->GetRecord().BuySell == 1 ? 0 : 1;
}
