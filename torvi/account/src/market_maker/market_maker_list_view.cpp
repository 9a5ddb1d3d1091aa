#include "account/market_maker/market_maker_list_view.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "account_record_text.h"
#include "module/account_strings.h"
#include "shared_controls/order_cell_messages.h"
#include "today_orders/today_list_helpers.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/widgets/list_popup.h"

namespace {

constexpr UINT kHeadingsText = 1674;
constexpr int kHiddenColumns[] = {4, 5, 6, 7, 8, 21, 16, 13, 20, 23, 19, 22};
// Column n's text is the row's prepared text number kTextSlot[n] (-1: made by GetCellText).
constexpr int kTextSlot[] = {0,  0,  -1, 2,  -1, 3,  4,  6,  7,  41, 42, 43, 44,
                             11, 45, 46, 34, 14, 16, 17, -1, 19, 33, 35, 38};
static_assert(sizeof(kTextSlot) / sizeof(kTextSlot[0]) == CMarketMakerListView::kLastColumn + 1);

// Columns 1 to 24: the built-in headings and alignments, the cells, filters and sorters.
constexpr OrderColumn kColumns[] = {
    {u"MM No.", LVCFMT_CENTER, OrderCell::kPinnedOrderNo},
    {u"Status", LVCFMT_CENTER, OrderCell::kStatus, OrderFilter::kType},
    {u"Symbol", LVCFMT_CENTER, OrderCell::kSymbol},
    {u"Name", LVCFMT_LEFT, OrderCell::kText},
    {u"Underlying", LVCFMT_LEFT, OrderCell::kText},
    {u"Month", LVCFMT_LEFT, OrderCell::kText},
    {u"C/P", LVCFMT_LEFT, OrderCell::kCallPut},
    {u"Strike", LVCFMT_RIGHT, OrderCell::kNormalPrice, OrderFilter::kNone, OrderSort::kPrice},
    {u"Price", LVCFMT_RIGHT, OrderCell::kPrice, OrderFilter::kNone, OrderSort::kPrice},
    {u"Bid Qty", LVCFMT_RIGHT, OrderCell::kQty, OrderFilter::kNone, OrderSort::kQty},
    {u"Price", LVCFMT_RIGHT, OrderCell::kPrice, OrderFilter::kNone, OrderSort::kPrice},
    {u"Ask Qty", LVCFMT_RIGHT, OrderCell::kQty, OrderFilter::kNone, OrderSort::kQty},
    {u"F.Qty", LVCFMT_RIGHT, OrderCell::kText, OrderFilter::kNone, OrderSort::kQty},
    {u"StrategyID", LVCFMT_CENTER, OrderCell::kText},
    {u"Settle Order No.", LVCFMT_CENTER, OrderCell::kText},
    {u"Conditions", LVCFMT_LEFT, OrderCell::kText},
    {u"Input Date Time", LVCFMT_LEFT, OrderCell::kText},
    {u"Order Date", LVCFMT_LEFT, OrderCell::kText},
    {u"FIFO", LVCFMT_LEFT, OrderCell::kText},
    {u"Ref Order No.", LVCFMT_LEFT, OrderCell::kText},
    {u"Exchange", LVCFMT_LEFT, OrderCell::kText},
    {u"Others", LVCFMT_LEFT, OrderCell::kText},
    {u"Exchange Order NO.", LVCFMT_LEFT, OrderCell::kText},
    {u"Amend", LVCFMT_LEFT, OrderCell::kText},
};
static_assert(sizeof(kColumns) / sizeof(kColumns[0]) == CMarketMakerListView::kLastColumn);

bool QuoteStatusIn(int status, std::initializer_list<int> statuses) {
  return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

}  // namespace

IMPLEMENT_DYNCREATE(CMarketMakerListView, COrderListView)

BEGIN_MESSAGE_MAP(CMarketMakerListView, COrderListView)
  ON_WM_CREATE()
  ON_NOTIFY(LVN_ITEMCHANGED, CMarketMakerListView::kGridId, &CMarketMakerListView::OnItemChanged)
  ON_NOTIFY(NM_CLICK, CMarketMakerListView::kGridId, &CMarketMakerListView::OnClickList)
  ON_NOTIFY(NM_DBLCLK, CMarketMakerListView::kGridId, &CMarketMakerListView::OnDblClickList)
  ON_NOTIFY(NM_RCLICK, CMarketMakerListView::kGridId, &CMarketMakerListView::OnRClickList)
  ON_COMMAND_RANGE(CMarketMakerListView::kAmendCommand, CMarketMakerListView::kLastCommand,
                   &CMarketMakerListView::OnMenuCommand)
  ON_MESSAGE(WM_GRID_CELL_EDIT_BEGIN, &CMarketMakerListView::OnCellEditBegin)
  ON_MESSAGE(WM_ORDER_CELL_CHOICE, &CMarketMakerListView::OnStatusChoice)
  ON_MESSAGE(WM_LIST_POPUP_PICKED, &CMarketMakerListView::OnCellValuePicked)
END_MESSAGE_MAP()

CMarketMakerListView::CMarketMakerListView()
    : CWaitingOrderListView(kMarketMakerList, &CAccountDocument::GetMarketMakerGridMode) {}
CMarketMakerListView::~CMarketMakerListView() = default;

void CMarketMakerListView::InitColumns() {
  CAccountDocument::OrderGridMode* mode = Mode();
  if (mode == nullptr) return;
  PrepareOrderGrid(mode, /*xp_rows=*/false);
  OrderCellSource source = CellSource();
  source.order_no = &GetOrderNoValue;
  source.status = &GetStatusValue;
  source.price_qty = &GetPriceQtyValue;
  source.price_edit = 0;
  source.price_column_flag = 1;
  for (int column = kOrderNoColumn; column <= kLastColumn; ++column) {
    const OrderColumn& entry = kColumns[column - 1];
    InsertOrderColumn(column, entry.heading, entry, source);
  }
  FitOrderColumns(kHiddenColumns);
  mode->SetGetItemTextFunc([this](OrderRow item, int column) { return GetCellText(item, column); });
  m_Grid.SetupColumnConfig(new CMultiGridListCtrlManagerProfile(CString(u"list\\Today_MarketMakerList")));
}

void CMarketMakerListView::LoadColumnHeadings() {
  account::today_orders::SetColumnHeadings(m_Grid, account::LoadAccountString(kHeadingsText), kLastColumn);
}

void CMarketMakerListView::ClearData() {
  if (CAccountDocument* document = Document()) document->ClearMarketMaker();
}

// Cell texts and trait values ---------------------------------------------------------------

CString CMarketMakerListView::GetCellText(OrderRow item, int column) {
  if (!item || column < 0 || column > kLastColumn) return CString();
  switch (column) {
    case kStatusColumn:
      return item->GetStatusText();
    case kNameColumn:
      return account::today_orders::SymbolNameText(item->GetRecord().Symbol);
    // Nothing in the system names a quote's reference order.
    case kRefOrderNoColumn:
      return CString();
    default:
      break;
  }
  const auto& texts = item->GetColumnTexts();
  const int slot = kTextSlot[column];
  return slot >= 0 && static_cast<std::size_t>(slot) < texts.size() ? texts[static_cast<std::size_t>(slot)] : CString();
}

int CMarketMakerListView::GetStatusValue(int row, int, double& value, void* owner) {
  const OrderRow item = OrderAt(owner, row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.MMOrder;
  if (record.Status != 4) return record.Status;
  return record.Qty - record.LeavesQty > 0 ? 106 : 4;
}

int CMarketMakerListView::GetPriceQtyValue(int row, int column, double& value, void* owner) {
  const OrderRow item = OrderAt(owner, row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  if (!QuoteStatusIn(record.Status, {1, 2, 3, 4})) return -1;
  if (QuoteStatusIn(item->GetPendingAction(), {0, 1, 3, 4})) return -1;
  switch (column) {
    case kBidPriceColumn:
      value = record.BidPrice;
      return 0;
    case kBidQtyColumn:
      value = record.BidQty;
      return 0;
    case kAskPriceColumn:
      value = record.AskPrice;
      return 1;
    case kAskQtyColumn:
      value = record.AskQty;
      return 1;
    case 0:
      value = item->GetPriceDecimals();
      return -1;
    default:
      return -1;
  }
}
