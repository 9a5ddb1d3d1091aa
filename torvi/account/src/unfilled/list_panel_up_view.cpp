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
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/grid_column_trait_price_cell.h"
#include "shared_controls/order_cell_messages.h"
#include "today_orders/today_list_helpers.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/widgets/list_popup.h"
#include "ui/widgets/trv_message_box.h"
#include "unfilled/unfilled_order_rules.h"
#include "unfilled/unfilled_texts.h"

namespace {

using namespace account::unfilled;  // NOLINT: the rules and texts of this list

constexpr COLORREF kOddRowColour = RGB(225, 231, 232);
constexpr COLORREF kEvenRowColour = RGB(183, 196, 198);
constexpr int kColumnWidth = 100;
// The columns hidden after the set-up; the user shows them through the column picker.
constexpr int kHiddenColumns[] = {4, 5, 6, 8, 9, 23, 13, 14, 24, 25, 21, 11, 12, 22, 26, 27, 29, 30};
// Column n's text is the row's prepared text number kTextSlot[n] (-1: made by GetCellText).
constexpr int kTextSlot[] = {0,  0,  -1, 2,  -1, 3,  4,  -1, -1, -1, 25, -1, -1, 6,  7,  8,
                             12, 11, 13, 46, 14, 16, 17, 19, 20, 21, 28, 33, 18, 35, 37, 38};
static_assert(sizeof(kTextSlot) / sizeof(kTextSlot[0]) == CListPanelUpView::kLastColumn + 1);

CListPanelUpView* ViewOf(void* owner) { return static_cast<CListPanelUpView*>(owner); }

korvane_common::BuySellType SideOf(const COrderItem& item) {
  return static_cast<korvane_common::BuySellType>(item.GetRecord().BuySell);
}

struct ColumnDef {
  const char16_t* heading;
  int format;
};

// The built-in headings and alignments of columns 1 to 31.
constexpr ColumnDef kColumns[] = {
    {u"Order No.", LVCFMT_CENTER},   {u"Status", LVCFMT_CENTER},      {u"Symbol", LVCFMT_CENTER},
    {u"Name", LVCFMT_LEFT},          {u"Underlying", LVCFMT_LEFT},    {u"Month", LVCFMT_LEFT},
    {u"Buy/Sell", LVCFMT_LEFT},      {u"Buy", LVCFMT_LEFT},           {u"Sell", LVCFMT_LEFT},
    {u"T+1", LVCFMT_LEFT},           {u"BuyPrice", LVCFMT_LEFT},      {u"SellPrice", LVCFMT_LEFT},
    {u"C/P", LVCFMT_LEFT},           {u"Strike", LVCFMT_RIGHT},       {u"Price", LVCFMT_RIGHT},
    {u"O.Qty", LVCFMT_RIGHT},        {u"F.Qty", LVCFMT_RIGHT},        {u"Validity", LVCFMT_LEFT},
    {u"Settle Order No.", LVCFMT_LEFT}, {u"Input Date Time", LVCFMT_LEFT}, {u"Order Date", LVCFMT_LEFT},
    {u"FIFO", LVCFMT_LEFT},          {u"Market", LVCFMT_LEFT},        {u"Fill Time", LVCFMT_LEFT},
    {u"Fill Date", LVCFMT_LEFT},     {u"Expiry Date", LVCFMT_LEFT},   {u"Others", LVCFMT_LEFT},
    {u"Show/Hide", LVCFMT_LEFT},     {u"Exchange Order NO.", LVCFMT_LEFT}, {u"Covered Qty", LVCFMT_LEFT},
    {u"Amend", LVCFMT_LEFT},
};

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
  m_Grid.SetMode(mode);
  m_Grid.SetMultiColumnsSorter();
  m_Grid.SetCellMargin(1.2);
  m_Grid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_Grid.InsertHiddenLabelColumn();

  auto side = [this](int row, int column, double& value) { return GetSideValue(row, column, value); };
  auto type_filter = [] { return CGridHeaderCtrlTraitTypeFilter::CreateInstance(); };
  using DateTimeCreator = CGridHeaderTraitDateTimeExTaskCreator<COrderItem>;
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
        header = type_filter();
        break;
      case kSymbolColumn:
        trait = CGridColumnTraitSymbolCell::CreateInstance();
        header = type_filter();
        break;
      case 7: case 8: case 9: case 11: case 12:
        trait = CGridColumnTraitColorBSText::CreateInstance(side);
        header = type_filter();
        break;
      case 13:
        trait = CGridColumnTraitColorCPText::CreateInstance(this, &GetCallPutValue);
        header = type_filter();
        break;
      case 14:
        trait = CGridColumnTraitNormalPriceCell::CreateInstance();
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kPriceColumn:
        trait = CGridColumnTraitPriceCell::CreateInstance(this, &GetPriceQtyValue, &GetPriceFormat, &IsOthersOrder, 1, 0);
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case kQtyColumn:
        trait = CGridColumnTraitQtyCell::CreateInstance(this, &GetPriceQtyValue, &IsOthersOrder, 1, 0);
        sorter = CGridSorterQty::CreateInstance();
        break;
      case 17:
        trait = new CGridColumnTraitText;
        sorter = CGridSorterQty::CreateInstance();
        break;
      case 20:
        trait = new CGridColumnTraitText;
        header = CGridHeaderCtrlTraitDateTimeFilter::CreateInstance(
            new DateTimeCreator([](boost::shared_ptr<COrderItem> item) { return item->GetInputDateTimeValue(); }));
        break;
      case 21:
        trait = new CGridColumnTraitText;
        header = CGridHeaderCtrlTraitDateFilter::CreateInstance(
            new DateTimeCreator([](boost::shared_ptr<COrderItem> item) { return item->GetOrderDateValue(); }));
        break;
      case 23: case 25:
        break;
      case 24: case 26:
        sorter = CGridSorterDateTime::CreateInstance();
        break;
      case kShowHideColumn:
        trait = CGridColumnTraitShowHideCell::CreateInstance(this, &GetShowHideValue);
        m_pShowHideFilter = CGridHeaderCtrlTraitNoneUIFilter::CreateInstance(
            &m_Grid, kShowHideColumn, GridTypeList{{CString(u"Show"), 1}, {CString(u"Hidden"), 1}});
        header = m_pShowHideFilter;
        break;
      case 29: case 30: case kLastColumn:
        trait = new CGridColumnTraitText;
        break;
      default:  // 4, 5, 6, 10, 18, 19, 22, 27: text with a type filter (4 without)
        trait = new CGridColumnTraitText;
        if (column != 4) header = type_filter();
        break;
    }
    if (trait == nullptr) {
      m_Grid.InsertColumnTrait(column, def.heading, def.format, kColumnWidth, column - 1, nullptr, header, sorter);
    } else {
      m_Grid.InsertColumnTrait(column, def.heading, def.format, kColumnWidth, column - 1, trait, header, sorter);
    }
  }
  LoadColumnHeadings();
  m_Grid.FitAllColumns(TRUE);
  for (int column : kHiddenColumns) m_Grid.ShowColumn(column, FALSE);
  m_Grid.SetRowColor(kOddRowColour, kEvenRowColour);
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

int CListPanelUpView::GetOrderNoValue(const int& row, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  if (!item) return -1;
  return item->GetRecord().SettleOrderNo[0] != '\0' ? 99 : item->GetRecord().OthersOrder;
}

std::tuple<char, char, char> CListPanelUpView::GetOrderNoColour(const int& row, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  return CCommData::GetInstance()->GetOthersOrderColor(item ? std::string(item->GetRecord().BrokerID) : std::string());
}

int CListPanelUpView::GetStatusValue(int row, int, double& value, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.TriggerOrder;
  if (record.Status != 4) return record.Status;
  const int pending = item->GetPendingAction();
  if (pending >= 0 && pending <= 4) return 101 + pending;
  return record.Qty - record.LeavesQty > 0 ? 106 : 4;
}

bool CListPanelUpView::IsOthersOrder(const int& row, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  return item && account::unfilled::IsOthersOrder(*item);
}

int CListPanelUpView::GetPriceQtyValue(int row, int column, double& value, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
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

void CListPanelUpView::GetPriceFormat(void* owner, const int& row, int& decimals, int& ticks_per_point,
                                      double& tick_size) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  decimals = item ? item->GetPriceDecimals() : 2;
  ticks_per_point = item ? item->GetTicksPerPoint() : 100;
  tick_size = item ? item->GetTickSize() : 1.0;
}

int CListPanelUpView::GetSideValue(int row, int, double&) {
  const OrderRow item = GetOrderItem(row);
  if (!item) return -1;
  return item->GetRecord().BuySell == 1 ? 0 : 1;
}

int CListPanelUpView::GetCallPutValue(int row, int, double&, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  if (!item) return -1;
  const int call_put = item->GetRecord().CallPut;
  if (call_put == 0) return 0;
  return call_put == 1 ? 1 : -1;
}

int CListPanelUpView::GetShowHideValue(int row, int, double&, void* owner) {
  const OrderRow item = ViewOf(owner)->GetOrderItem(row);
  if (!item || !StatusIn(item->GetRecord().Status, {5, 6, 7, 8})) return -1;
  return item->GetShowFlag() ? 0 : 1;
}
