#include "account/trigger/trigger_list_view.h"

#include <string>

#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "module/account_strings.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/grid_column_trait_price_cell.h"
#include "today_orders/today_list_helpers.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"

namespace {

constexpr COLORREF kTriggerOddRowColour = RGB(225, 231, 232);
constexpr COLORREF kTriggerEvenRowColour = RGB(183, 196, 198);
constexpr int kTriggerColumnWidth = 100;
constexpr UINT kTriggerHeadingsText = 11578;
constexpr int kTriggerHiddenColumns[] = {4, 5, 6, 8, 9, 10, 11, 20, 19, 22, 18, 17, 21};
// Column n's text is the row's prepared text number kTriggerTextSlot[n] (-1: made by GetCellText).
constexpr int kTriggerTextSlot[] = {0, 0, -1, 2, -1, 3, 4, -1, -1, -1, 6, 7, 8, 12, 11, 34, 14, 16, 17, -1, 19, 33, 35, 38};
static_assert(sizeof(kTriggerTextSlot) / sizeof(kTriggerTextSlot[0]) == CTriggerListView::kLastColumn + 1);

struct TriggerColumnDef {
  const char16_t* heading;
  int format;
};

constexpr TriggerColumnDef kTriggerColumns[] = {
    {u"Trigger No.", LVCFMT_CENTER},  {u"Status", LVCFMT_CENTER},       {u"Symbol", LVCFMT_CENTER},
    {u"Name", LVCFMT_LEFT},           {u"Underlying", LVCFMT_LEFT},     {u"Month", LVCFMT_LEFT},
    {u"Buy/Sell", LVCFMT_LEFT},       {u"Buy", LVCFMT_LEFT},            {u"Sell", LVCFMT_LEFT},
    {u"C/P", LVCFMT_LEFT},            {u"Strike", LVCFMT_RIGHT},        {u"Price", LVCFMT_RIGHT},
    {u"O.Qty", LVCFMT_RIGHT},         {u"F.Qty", LVCFMT_RIGHT},         {u"Conditions", LVCFMT_LEFT},
    {u"Trigger Time", LVCFMT_LEFT},   {u"Trigger Date", LVCFMT_LEFT},   {u"FIFO", LVCFMT_LEFT},
    {u"Ref Order No.", LVCFMT_LEFT},  {u"Exchange", LVCFMT_LEFT},       {u"Others", LVCFMT_LEFT},
    {u"Exchange Order NO.", LVCFMT_LEFT}, {u"Amend", LVCFMT_LEFT},
};
static_assert(sizeof(kTriggerColumns) / sizeof(kTriggerColumns[0]) == CTriggerListView::kLastColumn);

CTriggerListView* TriggerViewOf(void* owner) { return static_cast<CTriggerListView*>(owner); }

// The trigger list carries the direction in Side (its attribute BuySell).
korvane_common::BuySellType TriggerSideOf(const COrderItem& item) {
  return static_cast<korvane_common::BuySellType>(item.GetBuySellValue());
}

}  // namespace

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
  if (mode == nullptr) return;
  m_Grid.SetMode(mode);
  m_Grid.SetMultiColumnsSorter();
  m_Grid.SetCellMargin(1.2);
  m_Grid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_Grid.InsertHiddenLabelColumn();
  auto side = [this](int row, int column, double& value) { return GetSideValue(row, column, value); };
  for (int column = kOrderNoColumn; column <= kLastColumn; ++column) {
    const TriggerColumnDef& def = kTriggerColumns[column - 1];
    CGridColumnTrait* trait = nullptr;
    CGridSorter* sorter = nullptr;
    switch (column) {
      case kOrderNoColumn:
        trait = CGridColumnTraitOrderNoCell::CreateInstance(this, &GetOrderNoValue, &GetOrderNoColour);
        break;
      case kStatusColumn:
        trait = CGridColumnTraitStatusCell::CreateInstance(this, &GetStatusValue, &IsOthersOrder, 0);
        break;
      case kSymbolColumn:
        trait = CGridColumnTraitSymbolCell::CreateInstance();
        break;
      case kBuySellColumn: case 8: case 9:
        trait = CGridColumnTraitColorBSText::CreateInstance(side);
        break;
      case 10:
        trait = CGridColumnTraitColorCPText::CreateInstance(this, &GetCallPutValue);
        break;
      case 11: case 12:
        trait = CGridColumnTraitNormalPriceCell::CreateInstance();
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case 13: case 14:
        sorter = CGridSorterQty::CreateInstance();
        break;
      default:
        break;
    }
    if (trait == nullptr) trait = new CGridColumnTraitText;
    m_Grid.InsertColumnTrait(column, def.heading, def.format, kTriggerColumnWidth, column - 1, trait, nullptr, sorter);
  }
  m_Grid.FitAllColumns(TRUE);
  for (int column : kTriggerHiddenColumns) m_Grid.ShowColumn(column, FALSE);
  m_Grid.SetRowColor(kTriggerOddRowColour, kTriggerEvenRowColour);
  mode->SetGetItemTextFunc([this](OrderRow item, int column) { return GetCellText(item, column); });
  m_Grid.SetupColumnConfig(new CMultiGridListCtrlManagerProfile(CString(u"list\\Today_TriggerList")));
}

void CTriggerListView::LoadColumnHeadings() {
  account::today_orders::SetColumnHeadings(m_Grid, account::LoadAccountString(kTriggerHeadingsText), kLastColumn);
}

void CTriggerListView::ClearData() {
  if (CAccountDocument* document = Document()) document->ClearTrigger();
  CBaseView::ClearData();
}

// Cell texts and trait values ---------------------------------------------------------------

CString CTriggerListView::GetCellText(OrderRow item, int column) {
  if (!item || column < 0 || column > kLastColumn) return CString();
  CCommData* data = CCommData::GetInstance();
  switch (column) {
    case kStatusColumn: return item->GetStatusText();
    case kNameColumn: return account::today_orders::SymbolNameText(item->GetRecord().Symbol);
    case kBuySellColumn: return data->GetBuyOrSellStr(TriggerSideOf(*item));
    case 8: return data->GetBuyStr(TriggerSideOf(*item));
    case 9: return data->GetSellStr(TriggerSideOf(*item));
    // Nothing in the system names a trigger order's reference order.
    case kRefOrderNoColumn: return CString();
    default: break;
  }
  const auto& texts = item->GetColumnTexts();
  const int slot = kTriggerTextSlot[column];
  return slot >= 0 && static_cast<std::size_t>(slot) < texts.size() ? texts[static_cast<std::size_t>(slot)] : CString();
}

int CTriggerListView::GetOrderNoValue(const int& row, void* owner) {
  const OrderRow item = TriggerViewOf(owner)->GetOrderItem(row);
  return item ? item->GetRecord().OthersOrder : -1;
}

std::tuple<char, char, char> CTriggerListView::GetOrderNoColour(const int& row, void* owner) {
  const OrderRow item = TriggerViewOf(owner)->GetOrderItem(row);
  return CCommData::GetInstance()->GetOthersOrderColor(item ? std::string(item->GetRecord().BrokerID) : std::string());
}

int CTriggerListView::GetStatusValue(int row, int, double& value, void* owner) {
  const OrderRow item = TriggerViewOf(owner)->GetOrderItem(row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.TriggerOrder;
  return record.Status == 24 && record.Qty > record.LeavesQty ? 106 : record.Status;
}

bool CTriggerListView::IsOthersOrder(const int& row, void* owner) {
  const OrderRow item = TriggerViewOf(owner)->GetOrderItem(row);
  return item && item->GetRecord().OthersOrder == 1;
}

int CTriggerListView::GetCallPutValue(int row, int, double&, void* owner) {
  const OrderRow item = TriggerViewOf(owner)->GetOrderItem(row);
  if (!item) return -1;
  const int call_put = item->GetRecord().CallPut;
  return call_put == 1 ? 1 : call_put == 0 ? 0 : -1;
}

int CTriggerListView::GetSideValue(int row, int, double&) {
  const OrderRow item = GetOrderItem(row);
  if (!item) return -1;
  return item->GetRecord().BuySell == 1 ? 0 : 1;
}
