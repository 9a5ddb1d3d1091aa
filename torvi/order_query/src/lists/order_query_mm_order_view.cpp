#include "order_query/order_query_mm_order_view.h"

#include "config_store/config_data.h"
#include "lists/order_query_list_helpers.h"
#include "lists/order_query_rules.h"
#include "module/order_query_module.h"
#include "order_query_text.h"
#include "shared_controls/order_cell_messages.h"
#include "torviapi/packed_fields.h"

namespace {

constexpr UINT kMarketMakerHeadingsText = 7089;
// Column n's text is the row's text number kMarketMakerTextSlot[n]; -1: made by GetRowText itself.
constexpr int kMarketMakerTextSlot[] = {-1, 0, -1, 29, 30, 2, 41, 42, 43, 44, -1, 24, -1, -1, 17};
static_assert(sizeof(kMarketMakerTextSlot) / sizeof(kMarketMakerTextSlot[0]) ==
              COrderQueryMMOrderView::kLastTextColumn + 1);

using order_query::HeadingToken;

// The columns the known headings name: their alignments, cells, filters and sorters;
// string 7089 heads them, and a column it names beyond them is plain and left-aligned.
constexpr OrderColumn kMarketMakerColumns[] = {
    {nullptr, LVCFMT_CENTER, OrderCell::kOrderNo},
    {nullptr, LVCFMT_LEFT, OrderCell::kStatus},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_CENTER, OrderCell::kSymbol},
    {nullptr, LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kPrice},
    {nullptr, LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kQty},
    {nullptr, LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kPrice},
    {nullptr, LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kQty},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kInputTime},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kInputDate},
};
constexpr int kMarketMakerTableColumns = static_cast<int>(sizeof(kMarketMakerColumns) / sizeof(kMarketMakerColumns[0]));
constexpr OrderColumn kMarketMakerPlainColumn = {nullptr, LVCFMT_LEFT};

}  // namespace

IMPLEMENT_DYNCREATE(COrderQueryMMOrderView, COrderListView)

BEGIN_MESSAGE_MAP(COrderQueryMMOrderView, COrderListView)
  ON_WM_CREATE()
  ON_NOTIFY(LVN_ITEMCHANGED, COrderQueryMMOrderView::kGridId, &COrderQueryMMOrderView::OnItemChanged)
  ON_NOTIFY(NM_CLICK, COrderQueryMMOrderView::kGridId, &COrderQueryMMOrderView::OnClickList)
  ON_NOTIFY(NM_DBLCLK, COrderQueryMMOrderView::kGridId, &COrderQueryMMOrderView::OnDblClickList)
  ON_NOTIFY(NM_RCLICK, COrderQueryMMOrderView::kGridId, &COrderQueryMMOrderView::OnRClickList)
  ON_COMMAND_RANGE(COrderQueryMMOrderView::kAmendCommand, COrderQueryMMOrderView::kAbortAmendCommand,
                   &COrderQueryMMOrderView::OnMenuCommand)
  ON_MESSAGE(WM_ORDER_CELL_CHOICE, &COrderQueryMMOrderView::OnCellListChoice)
  ON_MESSAGE(WM_GRID_CELL_EDIT_BEGIN, &COrderQueryMMOrderView::OnSetCurrentOrder)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

COrderQueryMMOrderView::COrderQueryMMOrderView()
    : COrderQueryListView(kGridId, kMarketMakerList, &COrderQueryDocument::GetMMOrderGridMode) {}
COrderQueryMMOrderView::~COrderQueryMMOrderView() = default;

COrderQueryMMOrderView::OrderRow COrderQueryMMOrderView::ListedOrder(const std::string& order_no) const {
  COrderQueryDocument::OrderGridMode* mode = Mode();
  for (int row = 0; mode != nullptr && row < mode->GetItemCount(); ++row) {
    const OrderRow shown = mode->GetItemAt(row);
    if (shown && TextOf(shown->GetRecord().OrderNo) == order_no) return shown->Clone();
  }
  return OrderRow();
}

int COrderQueryMMOrderView::GetSelectedCount() const {
  return ::IsWindow(m_Grid.GetSafeHwnd()) ? static_cast<int>(m_Grid.GetSelectedCount()) : 0;
}

// Creation and columns ---------------------------------------------------------------------

int COrderQueryMMOrderView::OnCreate(LPCREATESTRUCT create) {
  constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_ALIGNLEFT | LVS_SINGLESEL | LVS_REPORT;
  if (CreateGrid(create, kGridStyle) == -1) return -1;
  {
    order_query::ScopedOrderQueryResources resources;
    InitColumns();
  }
  MakeMenuPictures();
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 0;
}

void COrderQueryMMOrderView::InitColumns() {
  COrderQueryDocument::OrderGridMode* mode = Mode();
  if (mode == nullptr) return;
  PrepareOrderGrid(mode, /*xp_rows=*/false);
  OrderCellSource source = CellSource();
  source.status = &GetStatusValue;
  const CString headings = order_query::LoadOrderQueryString(kMarketMakerHeadingsText);
  for (int column = 1;; ++column) {
    const CString heading = HeadingToken(headings, column - 1);
    if (heading.IsEmpty()) break;
    const OrderColumn& entry =
        column <= kMarketMakerTableColumns ? kMarketMakerColumns[column - 1] : kMarketMakerPlainColumn;
    InsertOrderColumn(column, heading, entry, source);
  }
  SetColumnHeadings();
  FitOrderColumns({});
  mode->SetGetItemTextFunc([this](OrderRow item, int column) { return GetRowText(item, column); });
  KeepColumnProfiles(u"list\\OrderQueryMMOrderList");
}

void COrderQueryMMOrderView::SetColumnHeadings() {
  const CString headings = order_query::LoadOrderQueryString(kMarketMakerHeadingsText);
  for (int column = 1; column < m_Grid.GetColumnCount(); ++column) {
    const CString heading = HeadingToken(headings, column - 1);
    if (heading.IsEmpty()) break;
    m_Grid.SetColumnHeading(column, heading);
  }
}

// Texts, cell values and tests ------------------------------------------------------------------

CString COrderQueryMMOrderView::GetRowText(const OrderRow& item, int column) const {
  if (!item || column < 1 || column > kLastTextColumn) return CString();
  switch (column) {
    case kStatusColumn:
      return item->GetStatusText();
    case 10:
      return order_query::WideOf(item->GetRecord().RequestBy);
    case 12:
      return item->GetInputTimeText();
    case 13:
      return item->GetInputDateText();
    default:
      return item->GetColumnTexts()[static_cast<std::size_t>(kMarketMakerTextSlot[column])];
  }
}

int COrderQueryMMOrderView::GetStatusValue(int row, int, double& value, void* view) {
  const OrderRow item = OrderAt(view, row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.MMOrder;
  return record.Status == 4 && record.Qty - record.LeavesQty > 0 ? 106 : record.Status;
}

bool COrderQueryMMOrderView::CanAmend(const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  return !order_query::IsOthersOrder(item) && record.Status != 23 && record.StrategyID == 0;
}

bool COrderQueryMMOrderView::CanInactivate(const COrderItem& item) {
  return !order_query::IsOthersOrder(item) && order_query::StatusIn(item.GetRecord().Status, {20, 4, 1});
}

bool COrderQueryMMOrderView::CanRelease(const COrderItem& item) {
  return !order_query::IsOthersOrder(item) && item.GetRecord().Status == 3;
}

bool COrderQueryMMOrderView::CanCancel(const COrderItem& item) {
  return !order_query::IsOthersOrder(item) && !order_query::StatusIn(item.GetRecord().Status, {8, 5, 6, 15, 7});
}

bool COrderQueryMMOrderView::AnySelectedCanAmend() const {
  for (const OrderRow& order : SelectedOrderCopies()) {
    if (CanAmend(*order)) return true;
  }
  return false;
}

bool COrderQueryMMOrderView::AnySelectedCanCancel() const {
  for (const OrderRow& order : SelectedOrderCopies()) {
    if (!order_query::IsOthersOrder(*order)) return true;
  }
  return false;
}

bool COrderQueryMMOrderView::FirstSelectedCanRelease() const {
  const std::vector<OrderRow> orders = SelectedOrderCopies();
  return !orders.empty() && CanRelease(*orders.front());
}

bool COrderQueryMMOrderView::FirstSelectedCanInactivate() const {
  const std::vector<OrderRow> orders = SelectedOrderCopies();
  return !orders.empty() && CanInactivate(*orders.front());
}
