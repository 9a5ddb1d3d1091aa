#include "order_query/order_query_trigger_view.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "lists/order_query_list_helpers.h"
#include "lists/order_query_rules.h"
#include "module/order_query_module.h"
#include "order_query_text.h"
#include "torviapi/packed_fields.h"

namespace {

constexpr UINT kHeadingsText = 7068;
constexpr int kHiddenColumns[] = {7, 14, 20};
// Column n's text is the row's text number kTextSlot[n]; -1: made by GetRowText itself.
constexpr int kTextSlot[] = {-1, 0, -1, 29, 30, 2, -1, -1, -1, 6, 7, 34, 8, 9, -1, -1, 24, -1, -1, 17, -1, 33};
static_assert(sizeof(kTextSlot) / sizeof(kTextSlot[0]) == COrderQueryTriggerView::kLastColumn + 1);

using order_cells::SideOf;

// The columns the known headings name: their alignments, cells, filters and sorters;
// string 7068 heads them, and a column it names beyond them is plain and left-aligned.
constexpr OrderColumn kTriggerColumns[] = {
    {nullptr, LVCFMT_CENTER, OrderCell::kOrderNo},
    {nullptr, LVCFMT_LEFT, OrderCell::kStatus},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_CENTER, OrderCell::kSymbol},
    {nullptr, LVCFMT_LEFT, OrderCell::kSide},
    {nullptr, LVCFMT_LEFT, OrderCell::kSide},
    {nullptr, LVCFMT_LEFT, OrderCell::kSide},
    {nullptr, LVCFMT_LEFT, OrderCell::kCallPut},
    {nullptr, LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kPrice},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kPrice},
    {nullptr, LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kQty},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kInputTime},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kInputDate},
};
constexpr int kTriggerTableColumns = static_cast<int>(sizeof(kTriggerColumns) / sizeof(kTriggerColumns[0]));
constexpr OrderColumn kTriggerPlainColumn = {nullptr, LVCFMT_LEFT};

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
  PrepareOrderGrid(mode, /*xp_rows=*/false);
  OrderCellSource source = CellSource();
  source.status = &GetStatusValue;
  // A row without an order takes neither side's colour.
  source.side = [this](int row, int, double&) {
    const OrderRow item = GetItem(row);
    if (!item) return 255;
    return item->GetRecord().BuySell == 1 ? 0 : 1;
  };
  const CString headings = order_query::LoadOrderQueryString(kHeadingsText);
  int column = 1;
  for (;; ++column) {
    const CString heading = order_query::HeadingToken(headings, column - 1);
    if (heading.IsEmpty()) break;
    const OrderColumn& entry = column <= kTriggerTableColumns ? kTriggerColumns[column - 1] : kTriggerPlainColumn;
    InsertOrderColumn(column, heading, entry, source);
  }
  FitOrderColumns(kHiddenColumns);
  mode->SetGetItemTextFunc([this](OrderRow item, int text_column) { return GetRowText(item, text_column); });
  KeepColumnProfiles(u"list\\OrderQueryTriggerList");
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
    case kStatusColumn:
      return item->GetStatusText();
    case 6:
      return data->GetBuyOrSellStr(SideOf(*item));
    case 7:
      return data->GetBuyStr(SideOf(*item));
    case 8:
      return data->GetSellStr(SideOf(*item));
    case 14:
      return order_query::WideOf(record.SalesRep);
    case 15:
      return order_query::WideOf(record.RequestBy);
    case 17:
      return item->GetInputTimeText();
    case 18:
      return item->GetInputDateText();
    case 20:
      return data->GetFromStr(static_cast<korvane_common::InputChannelType>(record.From));
    default:
      return item->GetColumnTexts()[static_cast<std::size_t>(kTextSlot[column])];
  }
}

int COrderQueryTriggerView::GetStatusValue(int row, int, double& value, void* view) {
  const OrderRow item = OrderAt(view, row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.TriggerOrder;
  return record.Status == 24 && record.Qty - record.LeavesQty > 0 ? 106 : record.Status;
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
