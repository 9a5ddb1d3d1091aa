#include "order_query/order_query_trigger_view.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "lists/order_query_list_helpers.h"
#include "lists/order_query_rules.h"
#include "module/order_query_module.h"
#include "order_query_text.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "torviapi/packed_fields.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"

namespace {

constexpr COLORREF kOddRowColour = RGB(225, 231, 232);
constexpr COLORREF kEvenRowColour = RGB(183, 196, 198);
constexpr UINT kHeadingsText = 7068;
constexpr int kHiddenColumns[] = {7, 14, 20};
// Column n's text is the row's text number kTextSlot[n]; -1: made by GetRowText itself.
constexpr int kTextSlot[] = {-1, 0, -1, 29, 30, 2, -1, -1, -1, 6, 7, 34, 8, 9, -1, -1, 24, -1, -1, 17, -1, 33};
static_assert(sizeof(kTextSlot) / sizeof(kTextSlot[0]) == COrderQueryTriggerView::kLastColumn + 1);

COrderQueryTriggerView* ViewOf(void* view) { return static_cast<COrderQueryTriggerView*>(view); }

korvane_common::BuySellType SideOf(const COrderItem& item) {
  return static_cast<korvane_common::BuySellType>(item.GetRecord().BuySell);
}

}  // namespace

IMPLEMENT_DYNCREATE(COrderQueryTriggerView, COrderListView)

BEGIN_MESSAGE_MAP(COrderQueryTriggerView, COrderListView)
  ON_WM_CREATE()
  ON_NOTIFY(LVN_ITEMCHANGED, COrderQueryTriggerView::kGridId, &COrderQueryTriggerView::OnItemChanged)
  ON_NOTIFY(NM_CLICK, COrderQueryTriggerView::kGridId, &COrderQueryTriggerView::OnClickList)
  ON_NOTIFY(NM_DBLCLK, COrderQueryTriggerView::kGridId, &COrderQueryTriggerView::OnDblClickList)
  ON_NOTIFY(NM_RCLICK, COrderQueryTriggerView::kGridId, &COrderQueryTriggerView::OnRClickList)
  ON_COMMAND_RANGE(COrderQueryTriggerView::kAmendCommand, COrderQueryTriggerView::kAbortAmendCommand,
                   &COrderQueryTriggerView::OnMenuCommand)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

COrderQueryTriggerView::COrderQueryTriggerView()
    : COrderQueryListView(kGridId, kTriggerList, &COrderQueryDocument::GetTriggerGridMode) {}
COrderQueryTriggerView::~COrderQueryTriggerView() = default;

// Creation and columns ---------------------------------------------------------------------

int COrderQueryTriggerView::OnCreate(LPCREATESTRUCT create) {
  constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_ALIGNLEFT | LVS_OWNERDATA;
  if (CreateGrid(create, kGridStyle) == -1) return -1;
  {
    order_query::ScopedOrderQueryResources resources;
    InitColumns();
  }
  MakeMenuPictures();
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 0;
}

void COrderQueryTriggerView::InitColumns() {
  COrderQueryDocument::OrderGridMode* mode = Mode();
  if (mode == nullptr) return;
  m_Grid.SetMode(mode);
  m_Grid.SetMultiColumnsSorter();
  m_Grid.SetCellMargin(1.2);
  m_Grid.InsertHiddenLabelColumn();
  using DateCreator = CGridHeaderTraitDateTimeExTaskCreator<COrderItem>;
  const auto input_time = [](boost::shared_ptr<COrderItem> item) { return item->GetInputDateTimeValue(); };
  auto side = [this](int row, int, double&) {
    const OrderRow item = GetItem(row);
    if (!item) return 255;
    return item->GetRecord().BuySell == 1 ? 0 : 1;
  };
  const CString headings = order_query::LoadOrderQueryString(kHeadingsText);
  int column = 1;
  for (;; ++column) {
    const CString heading = order_query::HeadingToken(headings, column - 1);
    if (heading.IsEmpty()) break;
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = nullptr;
    CGridSorter* sorter = nullptr;
    int format = LVCFMT_LEFT;
    switch (column) {
      case kOrderNoColumn:
        trait = CGridColumnTraitOrderNoCell::CreateInstance(this, &GetOrderNoValue, &GetOrderNoColor);
        format = LVCFMT_CENTER;
        break;
      case kStatusColumn:
        trait = CGridColumnTraitStatusCell::CreateInstance(this, &GetStatusValue, &IsOthersOrderRow, 1);
        break;
      case kSymbolColumn:
        trait = CGridColumnTraitSymbolCell::CreateInstance();
        format = LVCFMT_CENTER;
        break;
      case 6: case 7: case 8:
        trait = CGridColumnTraitColorBSText::CreateInstance(side);
        break;
      case 9:
        trait = CGridColumnTraitColorCPText::CreateInstance(this, &GetCallPutValue);
        break;
      case 10: case 12:
        sorter = CGridSorterPrice::CreateInstance();
        format = LVCFMT_RIGHT;
        break;
      case 13:
        sorter = CGridSorterQty::CreateInstance();
        format = LVCFMT_RIGHT;
        break;
      case 17:
        trait = new CGridColumnTraitText;
        header = CGridHeaderCtrlTraitTimeFilter::CreateInstance(new DateCreator(input_time));
        break;
      case 18:
        trait = new CGridColumnTraitText;
        header = CGridHeaderCtrlTraitDateFilter::CreateInstance(new DateCreator(input_time));
        break;
      default:
        break;
    }
    m_Grid.InsertColumnTrait(column, heading, format, 100, column - 1, trait, header, sorter);
  }
  m_Grid.FitAllColumns(TRUE);
  for (int hidden : kHiddenColumns) {
    if (hidden < column) m_Grid.ShowColumn(hidden, FALSE);
  }
  m_Grid.SetRowColor(kOddRowColour, kEvenRowColour);
  mode->SetGetItemTextFunc([this](OrderRow item, int text_column) { return GetRowText(item, text_column); });
  auto* profiles = new CMultiGridListCtrlManagerProfile(CString(u"list\\OrderQueryTriggerList"));
  profiles->AddColumnProfile(u"Default");
  profiles->AddColumnProfile(u"Special");
  m_Grid.SetupColumnConfig(profiles);
}

void COrderQueryTriggerView::SetColumnHeadings() {
  const CString headings = order_query::LoadOrderQueryString(kHeadingsText);
  for (int column = 1; column < m_Grid.GetColumnCount(); ++column) {
    const CString heading = order_query::HeadingToken(headings, column - 1);
    if (heading.IsEmpty()) break;
    m_Grid.SetColumnHeading(column, heading);
  }
}

// Texts, cell values and tests ------------------------------------------------------------------

CString COrderQueryTriggerView::GetRowText(const OrderRow& item, int column) const {
  if (!item || column < 1 || column > kLastColumn) return CString();
  CCommData* data = CCommData::GetInstance();
  const COrderItem::Record& record = item->GetRecord();
  switch (column) {
    case kStatusColumn: return item->GetStatusText();
    case 6: return data->GetBuyOrSellStr(SideOf(*item));
    case 7: return data->GetBuyStr(SideOf(*item));
    case 8: return data->GetSellStr(SideOf(*item));
    case 14: return order_query::WideOf(record.SalesRep);
    case 15: return order_query::WideOf(record.RequestBy);
    case 17: return item->GetInputTimeText();
    case 18: return item->GetInputDateText();
    case 20: return data->GetFromStr(static_cast<korvane_common::InputChannelType>(record.From));
    default: return item->GetColumnTexts()[static_cast<std::size_t>(kTextSlot[column])];
  }
}

int COrderQueryTriggerView::GetOrderNoValue(const int& row, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetItem(row) : OrderRow();
  return item ? item->GetRecord().OthersOrder : -1;
}

std::tuple<char, char, char> COrderQueryTriggerView::GetOrderNoColor(const int& row, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetItem(row) : OrderRow();
  return CCommData::GetInstance()->GetOthersOrderColor(item ? TextOf(item->GetRecord().BrokerID) : std::string());
}

int COrderQueryTriggerView::GetStatusValue(int row, int, double& value, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetItem(row) : OrderRow();
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.TriggerOrder;
  return record.Status == 24 && record.Qty - record.LeavesQty > 0 ? 106 : record.Status;
}

bool COrderQueryTriggerView::IsOthersOrderRow(const int& row, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetItem(row) : OrderRow();
  return item && order_query::IsOthersOrder(*item);
}

int COrderQueryTriggerView::GetCallPutValue(int row, int, double&, void* view) {
  const OrderRow item = view != nullptr ? ViewOf(view)->GetItem(row) : OrderRow();
  if (!item) return -1;
  return item->GetRecord().CallPut == 1 ? 1 : 0;
}

bool COrderQueryTriggerView::IsAmendable(const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  if (order_query::IsOthersOrder(item) || record.Status == 23) return false;
  if (record.TriggerType == 8) return record.TrailingStop == 0;
  return record.TriggerType != 14;
}

bool COrderQueryTriggerView::CanCancel() const {
  for (const OrderRow& item : SelectedOrderCopies()) {
    if (!order_query::IsOthersOrder(*item)) return true;
  }
  return false;
}

bool COrderQueryTriggerView::CanAmend() const {
  for (const OrderRow& item : SelectedOrderCopies()) {
    if (IsAmendable(*item)) return true;
  }
  return false;
}

bool COrderQueryTriggerView::CanInactivate() const {
  const std::vector<OrderRow> items = SelectedOrderCopies();
  return !items.empty() && items.front()->GetRecord().Status == 20;
}

bool COrderQueryTriggerView::CanRelease() const {
  const std::vector<OrderRow> items = SelectedOrderCopies();
  return !items.empty() && items.front()->GetRecord().Status == 27;
}
