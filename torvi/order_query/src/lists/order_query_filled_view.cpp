/*
 * Builds the filled orders list and supplies what its cells show. OnCreate makes the grid, and
 * InitColumns then joins it to the document's grid mode, inserts the columns from one table and
 * gives the mode a function that fetches each cell's text. GetRowText answers that function, while
 * the static Get...Value functions give cells and filters a number to draw or compare by. The
 * tables are indexed by column number, so the column constants, both tables and the cases in
 * GetRowText have to change together.
 */
#include "order_query/order_query_filled_view.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "lists/order_query_list_helpers.h"
#include "lists/order_query_rules.h"
#include "module/order_query_module.h"
#include "shared_controls/order_cell_messages.h"
#include "torviapi/packed_fields.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"

namespace {

// One string holds all the headings, separated by "|", in column order starting with column 1.
constexpr UINT kFilledHeadingsText = 7058;
// Hidden at first, in this order; the column profile shows them again.
constexpr int kHiddenColumns[] = {20, 21, 23, 22, 9, 10, 24, 25, 26, 29, 17, 32};
// Column n's text is the row's text number kTextSlot[n]; -1: made by GetRowText itself.
constexpr int kTextSlot[] = {0,  0,  -1, 29, 30, 2,  3,  4,  -1, -1, -1, 6,  7,  10, 11, 24, 31, 26,
                             20, 21, 19, 8,  9,  12, 13, -1, -1, 25, 17, -1, 33, -1, 33, 18, 39, 40};
// One slot for each column from 0 to kLastColumn. A column marked -1 must have its own case in
// GetRowText: the default branch casts the slot to size_t, which would turn -1 into an index far
// past the end of the texts.
static_assert(sizeof(kTextSlot) / sizeof(kTextSlot[0]) == COrderQueryFilledView::kLastColumn + 1);
// Columns 1 to 35: the titles they are inserted with (string 7058 replaces them when it
// loads), their alignments, cells, filters and sorters.
constexpr OrderColumn kFilledColumns[] = {
    {u"Order No.", LVCFMT_CENTER, OrderCell::kOrderNo},
    {u"Status", LVCFMT_CENTER, OrderCell::kFilledStatus, OrderFilter::kType},
    {u"AccountID", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"AccountName", LVCFMT_LEFT},
    {u"Symbol", LVCFMT_CENTER, OrderCell::kSymbol, OrderFilter::kType},
    {u"Underlying", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Month", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Buy/Sell", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"Buy", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"Sell", LVCFMT_LEFT, OrderCell::kSide, OrderFilter::kType},
    {u"C/P", LVCFMT_LEFT, OrderCell::kCallPut},
    {u"Strike", LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kPrice},
    {u"F.Price", LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kPrice},
    {u"F.Qty", LVCFMT_LEFT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kQty},
    {u"HandlingAE", LVCFMT_LEFT},
    {u"RequestBy", LVCFMT_LEFT},
    {u"SalesRep", LVCFMT_LEFT},
    {u"Fill Time", LVCFMT_LEFT},
    {u"Fill Date", LVCFMT_LEFT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kFillDate},
    {u"Market", LVCFMT_LEFT},
    {u"Price", LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kPrice},
    {u"Qty", LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kQty},
    {u"O.Qty", LVCFMT_RIGHT, OrderCell::kPlain, OrderFilter::kNone, OrderSort::kQty},
    {u"Validity", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Order Time", LVCFMT_LEFT},
    {u"Order Date", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kOrderDate},
    {u"FIFO", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"FIFO", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"From", LVCFMT_LEFT},
    {u"Others", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kType},
    {u"Ack", LVCFMT_CENTER, OrderCell::kAck},
    {u"BrokerID", LVCFMT_LEFT},
    {u"Show/Hide", LVCFMT_LEFT, OrderCell::kShowHide, OrderFilter::kShowHide},
    {u"AckBy", LVCFMT_LEFT},
    {u"AckTime", LVCFMT_LEFT},
};
// Column 0 has no entry here, so column n is found at index n - 1; Show/Hide, column 33, is entry
// 32.
static_assert(sizeof(kFilledColumns) / sizeof(kFilledColumns[0]) == COrderQueryFilledView::kLastColumn);

using order_cells::SideOf;

}  // namespace

// The framework creates the view through its default constructor. Some handlers in the map, such
// as OnClickList, are inherited from COrderQueryListView.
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
  // LVS_OWNERDATA means the control stores no texts and asks for them as it draws. Returning -1
  // from here makes the window's creation fail.
  if (CreateGrid(create, WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_ALIGNLEFT | LVS_REPORT) == -1) return -1;
  {
    // The guard lasts for the inner braces only: the columns are inserted under it, and it is
    // released before the pictures, language and font are set.
    order_query::ScopedOrderQueryResources resources;
    InitColumns();
  }
  MakeMenuPictures();
  // Comes after InitColumns because a language change sets the headings again, which needs the
  // columns in place.
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 0;
}

// Without a grid mode, as when there is no document, the grid stays without columns and
// m_pShowHideFilter is not set.
void COrderQueryFilledView::InitColumns() {
  COrderQueryDocument::OrderGridMode* mode = Mode();
  if (mode == nullptr) return;
  PrepareOrderGrid(mode, /*xp_rows=*/false);
  // Starts with the functions shared by the order lists (call or put, side) and adds those only
  // this list has. It must be complete before the loop, which passes it to each column.
  OrderCellSource source = CellSource();
  source.filled_status = &GetStatusValue;
  source.ack = &GetAckValue;
  source.show_hide = &GetShowHideValue;
  source.show_hide_switches = {{CString(u"Show"), 1}, {CString(u"Hidden"), 0}};
  for (int column = kOrderNoColumn; column <= kLastColumn; ++column) {
    const OrderColumn& entry = kFilledColumns[column - 1];
    CGridHeaderCtrlTrait* filter = InsertOrderColumn(column, entry.heading, entry, source);
    // The cast is unchecked and rests on the table asking for OrderFilter::kShowHide in this
    // column. The pointer is kept so that SetShowHideFilterCheck can reach the filter later.
    if (column == kShowHideColumn) m_pShowHideFilter = static_cast<CGridHeaderCtrlTraitNoneUIFilter*>(filter);
  }
  // Only now, with the last column inserted, does the grid pass the column count test in
  // SetColumnHeadings.
  SetColumnHeadings();
  FitOrderColumns(kHiddenColumns);
  // The mode belongs to the document but calls back into this view for its texts, so the function
  // works only with this view's GetRowText.
  mode->SetGetItemTextFunc([this](OrderRow item, int column) { return GetRowText(item, column); });
  KeepColumnProfiles(u"list\\OrderQueryFilledList");
}

// Replaces the inserted titles by the tokens of the headings string. Called from InitColumns and
// on a language change; it leaves the titles alone when the string does not load or the columns
// are not all there yet.
void COrderQueryFilledView::SetColumnHeadings() {
  const CString headings = order_query::LoadOrderQueryString(kFilledHeadingsText);
  if (headings.IsEmpty() || m_Grid.GetColumnCount() <= kLastColumn) return;
  int start = 0;
  for (int column = kOrderNoColumn; column <= kLastColumn && start <= headings.GetLength(); ++column) {
    int end = headings.Find(u'|', start);
    if (end < 0) end = headings.GetLength();
    const CString token = headings.Mid(start, end - start);
    // An empty token ends the whole pass, so the columns after it keep their titles: with "A||C"
    // column 1 becomes A, while columns 2 and 3 stay as they were.
    if (token.IsEmpty()) break;
    m_Grid.SetColumnHeading(column, token);
    // After the last token this is one past the text's length, which ends the loop even if columns
    // remain.
    start = end + 1;
  }
}

// Passes 0 to SetCheck for a non-zero `show` and 1 for zero. Does nothing until InitColumns has
// stored the filter.
void COrderQueryFilledView::SetShowHideFilterCheck(int show, int value) {
  if (m_pShowHideFilter != nullptr) m_pShowHideFilter->SetCheck(show != 0 ? 0 : 1, value);
}

// Texts and cell values ----------------------------------------------------------------------------

CString COrderQueryFilledView::GetRowText(const OrderRow& item, int column) const {
  // A missing order or a column outside the tables gives an empty text, which also keeps the
  // kTextSlot lookup below within its bounds.
  if (!item || column < 0 || column > kLastColumn) return CString();
  CCommData* data = CCommData::GetInstance();
  const COrderItem::Record& record = item->GetRecord();
  switch (column) {
    case kStatusColumn:
      return item->GetStatusText();
    case kSideColumn:
      return data->GetBuyOrSellStr(SideOf(*item));
    case 9:
      return data->GetBuyStr(SideOf(*item));
    case 10:
      return data->GetSellStr(SideOf(*item));
    case 25:
      return item->GetOrderTimeText();
    case 26:
      return item->GetOrderDateText();
    case 29:
      return data->GetFromStr(static_cast<korvane_common::InputChannelType>(record.From));
    case kAckColumn:
      return data->GetAckStatusStr(static_cast<korvane_common::AckStatusType>(record.AckStatus));
    default:
      // Reached only by columns whose text is ready in the row; column 13, for example, takes text
      // 10.
      return item->GetColumnTexts()[static_cast<std::size_t>(kTextSlot[column])];
  }
}

// Folds status, fill count and quantities into the one number the Status cell works with. Status 8
// gives 4 when filled at several prices, 2 with three fills and 8 with one. Status 4 gives 3 with
// two fills; with one fill, 4 filled of 10 gives 1 and 10 of 10 gives 4. Other statuses pass
// unchanged, so the result is not the order's own status.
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

// Static, because the cell holds a plain function and gets the list back through `view`. A row
// with no order behind it gives -1.
int COrderQueryFilledView::GetStatusValue(const int& row, void* view) {
  const OrderRow item = OrderAt(view, row);
  return item ? StatusValueOf(*item) : -1;
}

int COrderQueryFilledView::GetAckValue(int row, int, double&, void* view) {
  const OrderRow item = OrderAt(view, row);
  if (!item) return -1;
  const int ack = item->GetRecord().AckStatus;
  // A status outside 1 to 3, such as 0, counts as 1, the value for waiting.
  return order_query::StatusIn(ack, {1, 2, 3}) ? ack : 1;
}

int COrderQueryFilledView::GetShowHideValue(int row, int, double&, void* view) {
  const OrderRow item = OrderAt(view, row);
  if (!item) return -1;
  // The value is the inverse of the flag: 0 when the show flag is set, 1 when it is not.
  return item->GetShowFlag() ? 0 : 1;
}
