#include "account/market_maker/market_maker_list_view.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "module/account_strings.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/grid_column_trait_price_cell.h"
#include "shared_controls/order_cell_messages.h"
#include "today_orders/today_list_helpers.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/widgets/list_popup.h"

namespace {

constexpr COLORREF kOddRowColour = RGB(225, 231, 232);
constexpr COLORREF kEvenRowColour = RGB(183, 196, 198);
constexpr int kColumnWidth = 100;
constexpr UINT kHeadingsText = 1674;
constexpr int kHiddenColumns[] = {4, 5, 6, 7, 8, 21, 16, 13, 20, 23, 19, 22};
// Column n's text is the row's prepared text number kTextSlot[n] (-1: made by GetCellText).
constexpr int kTextSlot[] = {0, 0, -1, 2, -1, 3, 4, 6, 7, 41, 42, 43, 44, 11, 45, 46, 34, 14, 16, 17, -1, 19, 33, 35, 38};
static_assert(sizeof(kTextSlot) / sizeof(kTextSlot[0]) == CMarketMakerListView::kLastColumn + 1);

struct ColumnDef {
  const char16_t* heading;
  int format;
};

constexpr ColumnDef kColumns[] = {
    {u"MM No.", LVCFMT_CENTER},       {u"Status", LVCFMT_CENTER},         {u"Symbol", LVCFMT_CENTER},
    {u"Name", LVCFMT_LEFT},           {u"Underlying", LVCFMT_LEFT},       {u"Month", LVCFMT_LEFT},
    {u"C/P", LVCFMT_LEFT},            {u"Strike", LVCFMT_RIGHT},          {u"Price", LVCFMT_RIGHT},
    {u"Bid Qty", LVCFMT_RIGHT},       {u"Price", LVCFMT_RIGHT},           {u"Ask Qty", LVCFMT_RIGHT},
    {u"F.Qty", LVCFMT_RIGHT},         {u"StrategyID", LVCFMT_CENTER},     {u"Settle Order No.", LVCFMT_CENTER},
    {u"Conditions", LVCFMT_LEFT},     {u"Input Date Time", LVCFMT_LEFT},  {u"Order Date", LVCFMT_LEFT},
    {u"FIFO", LVCFMT_LEFT},           {u"Ref Order No.", LVCFMT_LEFT},    {u"Exchange", LVCFMT_LEFT},
    {u"Others", LVCFMT_LEFT},         {u"Exchange Order NO.", LVCFMT_LEFT}, {u"Amend", LVCFMT_LEFT},
};
static_assert(sizeof(kColumns) / sizeof(kColumns[0]) == CMarketMakerListView::kLastColumn);

CMarketMakerListView* ViewOf(void* owner) { return static_cast<CMarketMakerListView*>(owner); }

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
  m_Grid.SetMode(mode);
  m_Grid.SetMultiColumnsSorter();
  m_Grid.SetCellMargin(1.2);
  m_Grid.InsertHiddenLabelColumn();
  for (int column = kOrderNoColumn; column <= kLastColumn; ++column) {
    const ColumnDef& def = kColumns[column - 1];
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = nullptr;
    CGridSorter* sorter = nullptr;
    switch (column) {
      case kOrderNoColumn: {
        auto* order_no = CGridColumnTraitOrderNoCell::CreateInstance(this, &GetOrderNoValue, &GetOrderNoColour);
        order_no->alwaysVisible = 1;
        trait = order_no;
        break;
      }
      case kStatusColumn:
        trait = CGridColumnTraitStatusCell::CreateInstance(this, &GetStatusValue, &IsOthersOrder, 1);
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
      case kSymbolColumn:
        trait = CGridColumnTraitSymbolCell::CreateInstance();
        break;
      case 7:
        trait = CGridColumnTraitColorCPText::CreateInstance(this, &GetCallPutValue);
        break;
      case 8:
        trait = CGridColumnTraitNormalPriceCell::CreateInstance();
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kBidPriceColumn: case kAskPriceColumn:
        trait = CGridColumnTraitPriceCell::CreateInstance(this, &GetPriceQtyValue, &GetPriceFormat, &IsOthersOrder, 0, 1);
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kBidQtyColumn: case kAskQtyColumn:
        trait = CGridColumnTraitQtyCell::CreateInstance(this, &GetPriceQtyValue, &IsOthersOrder, 0, 1);
        sorter = CGridSorterQty::CreateInstance();
        break;
      case 13:
        sorter = CGridSorterQty::CreateInstance();
        break;
      default:
        break;
    }
    if (trait == nullptr) trait = new CGridColumnTraitText;
    m_Grid.InsertColumnTrait(column, def.heading, def.format, kColumnWidth, column - 1, trait, header, sorter);
  }
  m_Grid.FitAllColumns(TRUE);
  for (int column : kHiddenColumns) m_Grid.ShowColumn(column, FALSE);
  m_Grid.SetRowColor(kOddRowColour, kEvenRowColour);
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
    case kStatusColumn: return item->GetStatusText();
    case kNameColumn: return account::today_orders::SymbolNameText(item->GetRecord().Symbol);
    // Nothing in the system names a quote's reference order.
    case kRefOrderNoColumn: return CString();
    default: break;
  }
  const auto& texts = item->GetColumnTexts();
  const int slot = kTextSlot[column];
  return slot >= 0 && static_cast<std::size_t>(slot) < texts.size() ? texts[static_cast<std::size_t>(slot)] : CString();
}

int CMarketMakerListView::GetOrderNoValue(const int& row, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  return item ? item->GetRecord().OthersOrder : -1;
}

std::tuple<char, char, char> CMarketMakerListView::GetOrderNoColour(const int& row, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  return CCommData::GetInstance()->GetOthersOrderColor(item ? std::string(item->GetRecord().BrokerID) : std::string());
}

int CMarketMakerListView::GetStatusValue(int row, int, double& value, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.MMOrder;
  if (record.Status != 4) return record.Status;
  return record.Qty - record.LeavesQty > 0 ? 106 : 4;
}

bool CMarketMakerListView::IsOthersOrder(const int& row, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  return item && item->GetRecord().OthersOrder == 1;
}

int CMarketMakerListView::GetPriceQtyValue(int row, int column, double& value, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  if (!QuoteStatusIn(record.Status, {1, 2, 3, 4})) return -1;
  if (QuoteStatusIn(item->GetPendingAction(), {0, 1, 3, 4})) return -1;
  switch (column) {
    case kBidPriceColumn: value = record.BidPrice; return 0;
    case kBidQtyColumn: value = record.BidQty; return 0;
    case kAskPriceColumn: value = record.AskPrice; return 1;
    case kAskQtyColumn: value = record.AskQty; return 1;
    case 0: value = item->GetPriceDecimals(); return -1;
    default: return -1;
  }
}

void CMarketMakerListView::GetPriceFormat(void* owner, const int& row, int& decimals, int& ticks_per_point,
                                          double& tick_size) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  decimals = item ? item->GetPriceDecimals() : 2;
  ticks_per_point = item ? item->GetTicksPerPoint() : 100;
  tick_size = item ? item->GetTickSize() : 1.0;
}

int CMarketMakerListView::GetCallPutValue(int row, int, double&, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  if (!item) return -1;
  const int call_put = item->GetRecord().CallPut;
  return call_put == 1 ? 1 : call_put == 0 ? 0 : -1;
}
