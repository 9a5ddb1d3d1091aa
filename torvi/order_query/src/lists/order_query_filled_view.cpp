#include "order_query/order_query_filled_view.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "torviapi/packed_fields.h"
#include "lists/order_query_list_helpers.h"
#include "lists/order_query_rules.h"
#include "module/order_query_module.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/order_cell_messages.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"

namespace {

constexpr COLORREF kOddRowColour = RGB(225, 231, 232);
constexpr COLORREF kEvenRowColour = RGB(183, 196, 198);
constexpr UINT kFilledHeadingsText = 7058;
// Hidden at first, in this order; the column profile shows them again.
constexpr int kHiddenColumns[] = {20, 21, 23, 22, 9, 10, 24, 25, 26, 29, 17, 32};
// Column n's text is the row's text number kTextSlot[n]; -1: made by GetRowText itself.
constexpr int kTextSlot[] = {0,  0,  -1, 29, 30, 2,  3,  4,  -1, -1, -1, 6,  7,  10, 11, 24, 31, 26,
                             20, 21, 19, 8,  9,  12, 13, -1, -1, 25, 17, -1, 33, -1, 33, 18, 39, 40};
static_assert(sizeof(kTextSlot) / sizeof(kTextSlot[0]) == COrderQueryFilledView::kLastColumn + 1);
constexpr int L = LVCFMT_LEFT;
constexpr int R = LVCFMT_RIGHT;
constexpr int C = LVCFMT_CENTER;
constexpr int kFormats[] = {L, C, C, L, L, C, L, L, L, L, L, L, R, R, L, L, L, L,
                            L, L, L, R, R, R, L, L, L, L, L, L, L, C, L, L, L, L};
static_assert(sizeof(kFormats) / sizeof(kFormats[0]) == COrderQueryFilledView::kLastColumn + 1);
// The titles the columns are inserted with; string 7058 replaces them when it loads.
constexpr const char16_t* kTitles[] = {
    u"",          u"Order No.",  u"Status",   u"AccountID", u"AccountName", u"Symbol",     u"Underlying",
    u"Month",     u"Buy/Sell",   u"Buy",      u"Sell",      u"C/P",         u"Strike",     u"F.Price",
    u"F.Qty",     u"HandlingAE", u"RequestBy", u"SalesRep", u"Fill Time",   u"Fill Date",  u"Market",
    u"Price",     u"Qty",        u"O.Qty",    u"Validity",  u"Order Time",  u"Order Date", u"FIFO",
    u"FIFO",      u"From",       u"Others",   u"Ack",       u"BrokerID",    u"Show/Hide",  u"AckBy",
    u"AckTime"};
static_assert(sizeof(kTitles) / sizeof(kTitles[0]) == COrderQueryFilledView::kLastColumn + 1);

COrderQueryFilledView* ViewOf(void* view) { return static_cast<COrderQueryFilledView*>(view); }

korvane_common::BuySellType SideOf(const COrderItem& item) {
  return static_cast<korvane_common::BuySellType>(item.GetRecord().BuySell);
}

}  // namespace

IMPLEMENT_DYNCREATE(COrderQueryFilledView, COrderListView)

BEGIN_MESSAGE_MAP(COrderQueryFilledView, COrderListView)
  ON_WM_CREATE()
  ON_NOTIFY(LVN_ITEMCHANGED, COrderQueryFilledView::kGridId, &COrderQueryFilledView::OnItemChanged)
  ON_NOTIFY(NM_CLICK, COrderQueryFilledView::kGridId, &COrderQueryFilledView::OnClickList)
  ON_NOTIFY(NM_RCLICK, COrderQueryFilledView::kGridId, &COrderQueryFilledView::OnRClickList)
  ON_COMMAND(COrderQueryFilledView::kAckCommand, &COrderQueryFilledView::OnAck)
  ON_COMMAND(COrderQueryFilledView::kDetailsCommand, &COrderQueryFilledView::OnOrderDetails)
  ON_COMMAND(COrderQueryFilledView::kSplitCommand, &COrderQueryFilledView::OnSplitOrder)
  ON_MESSAGE(WM_ORDER_CELL_CHOICE, &COrderQueryFilledView::OnCellListChoice)
  ON_MESSAGE(WM_GRID_CELL_EDIT_BEGIN, &COrderQueryFilledView::OnSetCurrentOrder)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

COrderQueryFilledView::COrderQueryFilledView()
    : COrderQueryListView(kGridId, kFilledList, &COrderQueryDocument::GetFilledGridMode) {}
COrderQueryFilledView::~COrderQueryFilledView() = default;

// Creation and columns ---------------------------------------------------------------------

int COrderQueryFilledView::OnCreate(LPCREATESTRUCT create) {
  if (CreateGrid(create, WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_ALIGNLEFT | LVS_REPORT) == -1) return -1;
  {
    order_query::ScopedOrderQueryResources resources;
    InitColumns();
  }
  MakeMenuPictures();
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 0;
}

void COrderQueryFilledView::InitColumns() {
  COrderQueryDocument::OrderGridMode* mode = Mode();
  if (mode == nullptr) return;
  m_Grid.SetMode(mode);
  m_Grid.SetMultiColumnsSorter();
  m_Grid.SetCellMargin(1.2);
  m_Grid.InsertHiddenLabelColumn();
  auto type_filter = [] { return CGridHeaderCtrlTraitTypeFilter::CreateInstance(); };
  auto side = [this](int row, int, double&) {
    const OrderRow item = GetRowOrder(row);
    if (!item) return -1;
    return item->GetRecord().BuySell == 1 ? 0 : 1;
  };
  using DateCreator = CGridHeaderTraitDateTimeExTaskCreator<COrderItem>;
  for (int column = kOrderNoColumn; column <= kLastColumn; ++column) {
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = nullptr;
    CGridSorter* sorter = nullptr;
    switch (column) {
      case kOrderNoColumn:
        trait = CGridColumnTraitOrderNoCell::CreateInstance(this, &GetOrderNoValue, &GetOrderNoColor);
        break;
      case kStatusColumn:
        trait = CGridColumnTraitFilledCell::CreateInstance(this, &GetStatusValue);
        header = type_filter();
        break;
      case kSymbolColumn:
        trait = CGridColumnTraitSymbolCell::CreateInstance();
        header = type_filter();
        break;
      case kSideColumn: case 9: case 10:
        trait = CGridColumnTraitColorBSText::CreateInstance(side);
        header = type_filter();
        break;
      case 11:
        trait = CGridColumnTraitColorCPText::CreateInstance(this, &GetCallPutValue);
        break;
      case 12: case 13: case 21:
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case 14: case 22: case 23:
        sorter = CGridSorterQty::CreateInstance();
        break;
      case 19:
        sorter = new CGridDateTimeExSorter<COrderItem>(
            [](boost::shared_ptr<COrderItem> item) { return item->GetExecDateValue(); });
        break;
      case 26:
        trait = new CGridColumnTraitText;
        header = CGridHeaderCtrlTraitDateFilter::CreateInstance(
            new DateCreator([](boost::shared_ptr<COrderItem> item) { return item->GetOrderDateValue(); }));
        break;
      case kAckColumn:
        trait = CGridColumnTraitAckCell::CreateInstance(this, &GetAckValue, 1);
        break;
      case kShowHideColumn:
        trait = CGridColumnTraitShowHideCell::CreateInstance(this, &GetShowHideValue);
        m_pShowHideFilter = CGridHeaderCtrlTraitNoneUIFilter::CreateInstance(
            &m_Grid, kShowHideColumn, GridTypeList{{CString(u"Show"), 1}, {CString(u"Hidden"), 0}});
        header = m_pShowHideFilter;
        break;
      case 3: case 6: case 7: case 24: case 27: case 28: case 30:
        trait = new CGridColumnTraitText;
        header = type_filter();
        break;
      default:  // 4, 15 to 18, 20, 25, 29, 32, 34, 35: plain
        break;
    }
    m_Grid.InsertColumnTrait(column, kTitles[column], kFormats[column], 100, column - 1, trait, header, sorter);
  }
  SetColumnHeadings();
  m_Grid.FitAllColumns(TRUE);
  for (int column : kHiddenColumns) m_Grid.ShowColumn(column, FALSE);
  m_Grid.SetRowColor(kOddRowColour, kEvenRowColour);
  mode->SetGetItemTextFunc([this](OrderRow item, int column) { return GetRowText(item, column); });
  auto* profiles = new CMultiGridListCtrlManagerProfile(CString(u"list\\OrderQueryFilledList"));
  profiles->AddColumnProfile(u"Default");
  profiles->AddColumnProfile(u"Special");
  m_Grid.SetupColumnConfig(profiles);
}

void COrderQueryFilledView::SetColumnHeadings() {
  const CString headings = order_query::LoadOrderQueryString(kFilledHeadingsText);
  if (headings.IsEmpty() || m_Grid.GetColumnCount() <= kLastColumn) return;
  int start = 0;
  for (int column = kOrderNoColumn; column <= kLastColumn && start <= headings.GetLength(); ++column) {
    int end = headings.Find(u'|', start);
    if (end < 0) end = headings.GetLength();
    const CString token = headings.Mid(start, end - start);
    if (token.IsEmpty()) break;
    m_Grid.SetColumnHeading(column, token);
    start = end + 1;
  }
}

void COrderQueryFilledView::SetShowHideFilterCheck(int show, int value) {
  if (m_pShowHideFilter != nullptr) m_pShowHideFilter->SetCheck(show != 0 ? 0 : 1, value);
}

// Texts and cell values ----------------------------------------------------------------------------

CString COrderQueryFilledView::GetRowText(const OrderRow& item, int column) const {
  if (!item || column < 0 || column > kLastColumn) return CString();
  CCommData* data = CCommData::GetInstance();
  const COrderItem::Record& record = item->GetRecord();
  switch (column) {
    case kStatusColumn: return item->GetStatusText();
    case kSideColumn: return data->GetBuyOrSellStr(SideOf(*item));
    case 9: return data->GetBuyStr(SideOf(*item));
    case 10: return data->GetSellStr(SideOf(*item));
    case 25: return item->GetOrderTimeText();
    case 26: return item->GetOrderDateText();
    case 29: return data->GetFromStr(static_cast<korvane_common::InputChannelType>(record.From));
    case kAckColumn: return data->GetAckStatusStr(static_cast<korvane_common::AckStatusType>(record.AckStatus));
    default: return item->GetColumnTexts()[static_cast<std::size_t>(kTextSlot[column])];
  }
}

int COrderQueryFilledView::StatusValueOf(const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  if (record.Status == 8) {
    if (item.GetMultiPriceFill()) return 4;
    return record.FillCount > 1 ? 2 : 8;
  }
  if (record.Status == 4) {
    if (record.FillCount > 1) return 3;
    return record.Qty > record.FillQty ? 1 : 4;
  }
  return record.Status;
}

int COrderQueryFilledView::GetOrderNoValue(const int& row, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetRowOrder(row) : OrderRow();
  return item ? item->GetRecord().OthersOrder : -1;
}

std::tuple<char, char, char> COrderQueryFilledView::GetOrderNoColor(const int& row, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetRowOrder(row) : OrderRow();
  return CCommData::GetInstance()->GetOthersOrderColor(item ? TextOf(item->GetRecord().BrokerID) : std::string());
}

int COrderQueryFilledView::GetStatusValue(const int& row, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetRowOrder(row) : OrderRow();
  return item ? StatusValueOf(*item) : -1;
}

int COrderQueryFilledView::GetCallPutValue(int row, int, double&, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetRowOrder(row) : OrderRow();
  if (!item) return -1;
  return item->GetRecord().CallPut == 1 ? 1 : 0;
}

int COrderQueryFilledView::GetAckValue(int row, int, double&, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetRowOrder(row) : OrderRow();
  if (!item) return -1;
  const int ack = item->GetRecord().AckStatus;
  return order_query::StatusIn(ack, {1, 2, 3}) ? ack : 1;
}

int COrderQueryFilledView::GetShowHideValue(int row, int, double&, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetRowOrder(row) : OrderRow();
  if (!item) return -1;
  return item->GetShowFlag() ? 0 : 1;
}
