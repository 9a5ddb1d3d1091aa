/*
 * Builds the grid of the working orders list and supplies what its cells show, sort and filter by.
 * Creation makes the grid first, then inserts the columns from tables indexed by column number,
 * which have to stay in step with one another and with GetItemText. The grid mode gets its texts
 * through GetItemText, while status, price and quantity cells get numbers from two static
 * callbacks. The message map routes clicks, menu commands and in-cell choices to handlers that
 * share the current order, m_pCurrentItem.
 */
#include "order_query/order_query_unfilled_view.h"

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "lists/order_query_list_helpers.h"
#include "lists/order_query_rules.h"
#include "module/order_query_module.h"
#include "shared_controls/order_cell_messages.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/widgets/list_popup.h"

namespace {

constexpr UINT kUnfilledHeadingsText = 7056;
// These are column numbers, counted with column 0, not positions in kUnfilledColumns. They include
// the separate buy and sell texts and the empty column 25.
constexpr int kUnfilledHiddenColumns[] = {9, 10, 17, 23, 25};
// Column n's text is the row's text number kUnfilledTextSlot[n]; -1: made by GetItemText itself.
constexpr int kUnfilledTextSlot[] = {0,  0,  -1, 29, 30, 2,  3,  4,  -1, -1, -1, 6,  7,  8, 12,
                                     11, 13, 26, 31, 24, 25, -1, 17, -1, 33, -1, 18, 39, 40};
// The table has an entry for column 0 as well, hence the + 1; a column added without its slot
// stops the build. A column marked -1 needs its own case in GetItemText, because the default there
// uses the slot as an index. Slots need not follow column order: column 14 shows text 12 and
// column 15 text 11.
static_assert(sizeof(kUnfilledTextSlot) / sizeof(kUnfilledTextSlot[0]) == COrderQueryUnFilledView::kLastColumn + 1);
// Columns 1 to 28: the alignments, the cells, filters and sorters; string 7056 heads them.
constexpr OrderColumn kUnfilledColumns[] = {
    {nullptr, LVCFMT_CENTER, OrderCell::kOrderNo},
    {nullptr, LVCFMT_CENTER, OrderCell::kStatus, OrderFilter::kStatusState},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT, OrderCell::kText},
    {nullptr, LVCFMT_CENTER, OrderCell::kSymbol, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT, OrderCell::kCallPut},
    {nullptr, LVCFMT_RIGHT, OrderCell::kText, OrderFilter::kNone, OrderSort::kPrice},
    {nullptr, LVCFMT_RIGHT, OrderCell::kPrice, OrderFilter::kNone, OrderSort::kPrice},
    {nullptr, LVCFMT_RIGHT, OrderCell::kQty, OrderFilter::kNone, OrderSort::kQty},
    {nullptr, LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kQty},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kOrderDate},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT, OrderCell::kShowHide, OrderFilter::kShowHide},
    {nullptr, LVCFMT_LEFT},
    {nullptr, LVCFMT_LEFT},
};
// No entry for column 0 here, so column n is found at n - 1: column 12 uses entry 11.
static_assert(sizeof(kUnfilledColumns) / sizeof(kUnfilledColumns[0]) == COrderQueryUnFilledView::kLastColumn);

// The token of string 7056 that heads column n: the text lists the columns but the buy and
// sell texts (9, 10) and the empty column (25), and names the order date before T+1.
// -1: no token of its own (9 and 10 take the side texts).
constexpr int kHeadingToken[] = {-1, 0,  1,  2,  3,  4,  5,  6,  7,  -1, -1, 8,  9,  10, 11,
                                 12, 13, 14, 15, 16, 18, 17, 19, 20, 21, -1, 22, 23, 24};
// After the gap at 9 and 10 the tokens lag behind the columns: column 11 takes token 8. Columns 20
// and 21 take tokens 18 and 17, crossed over because of the order of the text.
static_assert(sizeof(kHeadingToken) / sizeof(kHeadingToken[0]) == COrderQueryUnFilledView::kLastColumn + 1);
constexpr UINT kUnfilledBuyText = 1483;
constexpr UINT kUnfilledSellText = 1487;

using order_query::HeadingToken;

// The side texts are handled before the table is read. Column 25 has no token and gets an empty
// heading. The column must lie between 0 and kLastColumn, as it indexes the table unchecked.
CString Heading(const CString& headings, int column) {
  if (column == 9) return order_query::LoadOrderQueryString(kUnfilledBuyText);
  if (column == 10) return order_query::LoadOrderQueryString(kUnfilledSellText);
  const int token = kHeadingToken[column];
  return token < 0 ? CString() : HeadingToken(headings, token);
}

}  // namespace

IMPLEMENT_DYNCREATE(COrderQueryUnFilledView, COrderListView)

BEGIN_MESSAGE_MAP(COrderQueryUnFilledView, COrderListView)
  ON_WM_CREATE()
  ON_NOTIFY(LVN_ITEMCHANGED, COrderQueryUnFilledView::kGridId, &COrderQueryUnFilledView::OnItemChanged)
  ON_NOTIFY(NM_CLICK, COrderQueryUnFilledView::kGridId, &COrderQueryUnFilledView::OnClickList)
  ON_NOTIFY(NM_DBLCLK, COrderQueryUnFilledView::kGridId, &COrderQueryUnFilledView::OnDblClickList)
  ON_NOTIFY(NM_RCLICK, COrderQueryUnFilledView::kGridId, &COrderQueryUnFilledView::OnRClickList)
  ON_COMMAND_RANGE(COrderQueryUnFilledView::kCancelCommand, COrderQueryUnFilledView::kAbortAmendCommand,
                   &COrderQueryUnFilledView::OnMenuCommand)
  ON_MESSAGE(WM_GRID_CELL_EDIT_BEGIN, &COrderQueryUnFilledView::OnCellEditBegin)
  ON_MESSAGE(WM_ORDER_CELL_CHOICE, &COrderQueryUnFilledView::OnStatusPopupChoice)
  ON_MESSAGE(WM_LIST_POPUP_PICKED, &COrderQueryUnFilledView::OnCellAmend)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

COrderQueryUnFilledView::COrderQueryUnFilledView()
    : COrderQueryListView(kGridId, kWorkingList, &COrderQueryDocument::GetUnFilledGridMode) {}
COrderQueryUnFilledView::~COrderQueryUnFilledView() = default;

// The window test makes this answer false while the grid doesn't exist, before creation or after
// it is destroyed.
bool COrderQueryUnFilledView::HasSelection() const {
  return ::IsWindow(m_Grid.GetSafeHwnd()) && m_Grid.GetSelectedCount() > 0;
}

// Creation and columns ---------------------------------------------------------------------

int COrderQueryUnFilledView::OnCreate(LPCREATESTRUCT create) {
  // LVS_OWNERDATA means the list control stores no row texts and asks for them when it needs them.
  // Returning -1 makes the creation of the view's window fail.
  if (CreateGrid(create, WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_REPORT) == -1) return -1;
  {
    // The inner block limits this object's life to InitColumns, which loads the headings.
    order_query::ScopedOrderQueryResources resources;
    InitColumns();
  }
  MakeMenuPictures();
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 0;
}

void COrderQueryUnFilledView::InitColumns() {
  COrderQueryDocument::OrderGridMode* mode = Mode();
  // Without a grid mode nothing is set up, neither columns nor the text function.
  if (mode == nullptr) return;
  PrepareOrderGrid(mode, /*xp_rows=*/false);
  const CString headings = order_query::LoadOrderQueryString(kUnfilledHeadingsText);
  // If the heading text can't be loaded no columns are inserted, yet the text function and the
  // column profile below are still registered.
  if (!headings.IsEmpty()) {
    OrderCellSource source = CellSource();
    source.status = &GetStatusValue;
    source.price_qty = &GetPriceQtyValue;
    // The order of the entries matters: SetShowHideCheck addresses them by position, Show at 0 and
    // Hidden at 1, which is the reverse of their values.
    source.show_hide_switches = {{CString(u"Show"), 1}, {CString(u"Hidden"), 0}};
    for (int column = kOrderNoColumn; column <= kLastColumn; ++column) {
      CGridHeaderCtrlTrait* filter =
          InsertOrderColumn(column, Heading(headings, column), kUnfilledColumns[column - 1], source);
      // Kept for SetShowHideCheck. The cast relies on the filter kind that kUnfilledColumns gives
      // this column, so changing that entry means changing the member's type too.
      if (column == kShowHideColumn) m_pShowHideFilter = static_cast<CGridHeaderCtrlTraitNoneUIFilter*>(filter);
    }
    SetColumnHeadings();
    FitOrderColumns(kUnfilledHiddenColumns);
  }
  mode->SetGetItemTextFunc([this](OrderRow item, int column) {
    CString text;
    GetItemText(item, column, text);
    return text;
  });
  KeepColumnProfiles(u"list\\OrderQueryUnFilledList");
}

void COrderQueryUnFilledView::SetColumnHeadings() {
  const CString headings = order_query::LoadOrderQueryString(kUnfilledHeadingsText);
  // Needs columns 0 to kLastColumn to exist, so a call before the columns are inserted does
  // nothing, and a missing text leaves the old headings.
  if (headings.IsEmpty() || m_Grid.GetColumnCount() <= kLastColumn) return;
  for (int column = kOrderNoColumn; column <= kLastColumn; ++column)
    m_Grid.SetColumnHeading(column, Heading(headings, column));
}

void COrderQueryUnFilledView::SetShowHideCheck(int show_entry, int check) {
  // Translates the flag into the entry's position: nonzero show_entry is entry 0, zero is entry 1.
  // Ignored while the column has no filter.
  if (m_pShowHideFilter != nullptr) m_pShowHideFilter->SetCheck(show_entry != 0 ? 0 : 1, check);
}

// Texts and cell values ----------------------------------------------------------------------------

void COrderQueryUnFilledView::GetItemText(OrderRow item, int column, CString& text) const {
  // On these exits text keeps what the caller had in it, so callers pass in an empty string.
  if (!item || column < 0 || column > kLastColumn || column == 25) return;
  CCommData* data = CCommData::GetInstance();
  switch (column) {
    case kStatusColumn:
      text = item->GetStatusText();
      return;
    case kSideColumn:
      text = data->GetBuyOrSellStr(order_cells::SideOf(*item));
      return;
    case 9:
      text = data->GetBuyStr(order_cells::SideOf(*item));
      return;
    case 10:
      text = data->GetSellStr(order_cells::SideOf(*item));
      return;
    case 21:
      text = item->GetOrderDateText();
      return;
    case 23:
      text = data->GetFromStr(static_cast<korvane_common::InputChannelType>(item->GetRecord().From));
      return;
    default:
      // The columns marked -1 in the table have been dealt with above, so the slot is a real index
      // here.
      text = item->GetColumnTexts()[static_cast<std::size_t>(kUnfilledTextSlot[column])];
      return;
  }
}

// Static, because the cells call it through a plain pointer; view carries the list that OrderAt
// looks the row up in. -1 reports that the row has no order, and value is then left untouched.
int COrderQueryUnFilledView::GetStatusValue(int row, int, double& value, void* view) {
  const OrderRow item = OrderAt(view, row);
  if (!item) return -1;
  return order_query::StatusValue(*item, value);
}

int COrderQueryUnFilledView::GetPriceQtyValue(int row, int column, double& value, void* view) {
  const OrderRow item = OrderAt(view, row);
  if (!item) return -1;
  // One callback serves the price and the quantity columns; the column number tells PriceQtyValue
  // which figure is wanted.
  return order_query::PriceQtyValue(*item, column, value);
}
