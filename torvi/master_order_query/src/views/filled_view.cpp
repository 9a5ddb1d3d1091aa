// The filled orders view: 28 columns, the fill state in the Status cell.
#include "config_store/config_data.h"
#include "master_order_query/master_order_views.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/monitoring/monitoring_cell_traits.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "views/master_order_cells.h"

using master_order_query::Slot;

namespace {

// Columns are numbered from 1, since the hidden label column takes 0. Adding or moving one means
// changing this count, the hidden list, the definitions and the switches in InitListColumns and
// GetCellText together.
constexpr int kFilledLastColumn = 28;
// Column numbers, not array indexes: Market through Order Date (17 to 23), From (27) and BrokerID
// (28) start hidden.
constexpr int kHiddenColumns[] = {17, 18, 19, 20, 21, 22, 23, 27, 28};

struct FilledColumnDef {
  const char16_t* heading;
  int format;
  bool type_filter;
};
// Entry n describes column n + 1, so the second entry, Status, is column 2.
constexpr FilledColumnDef kFilledColumns[kFilledLastColumn] = {
    {u"Order No.", LVCFMT_CENTER, false}, {u"Status", LVCFMT_CENTER, true},    {u"AccountID", LVCFMT_LEFT, true},
    {u"AccountName", LVCFMT_LEFT, false}, {u"Symbol", LVCFMT_LEFT, true},      {u"Underlying", LVCFMT_LEFT, true},
    {u"Month", LVCFMT_LEFT, true},        {u"Buy/Sell", LVCFMT_LEFT, true},    {u"C/P", LVCFMT_LEFT, false},
    {u"Strike", LVCFMT_RIGHT, false},     {u"F.Price", LVCFMT_RIGHT, false},   {u"F.Qty", LVCFMT_RIGHT, false},
    {u"HandlingAE", LVCFMT_LEFT, false},  {u"RequestBy", LVCFMT_LEFT, false},  {u"Fill Time", LVCFMT_LEFT, false},
    {u"Fill Date", LVCFMT_LEFT, false},   {u"Market", LVCFMT_LEFT, false},     {u"Price", LVCFMT_RIGHT, false},
    {u"Qty", LVCFMT_RIGHT, false},        {u"O.Qty", LVCFMT_LEFT, false},      {u"Validity", LVCFMT_LEFT, true},
    {u"Order Time", LVCFMT_LEFT, false},  {u"Order Date", LVCFMT_LEFT, false}, {u"T+1", LVCFMT_LEFT, true},
    {u"FIFO", LVCFMT_LEFT, true},         {u"Ack", LVCFMT_CENTER, false},      {u"From", LVCFMT_LEFT, false},
    {u"BrokerID", LVCFMT_LEFT, false},
};

}  // namespace

// The pane registers this class by its run-time class, so it must be creatable dynamically,
// through a constructor without arguments.
IMPLEMENT_DYNCREATE(CFilledView, CMasterOrderListView)

CFilledView::CFilledView() : CMasterOrderListView(CSuperCmdHander::kFilledList, kGridId, kGridId, 27) {}

// Refines the order's status into the state drawn in the Status cell. Status 8 gives 4 when
// MutlFillDifPri is 1, otherwise 2 for several fills and 8 for one. Status 4 gives 3 for several
// fills; with a single fill, Qty 10 and FillQty 4 give 1, while FillQty 10 gives 4. Other statuses
// pass through unchanged.
int CFilledView::FillStateOf(const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  if (record.Status == 8) {
    if (record.MutlFillDifPri == 1) return 4;
    return record.FillCount > 1 ? 2 : 8;
  }
  if (record.Status == 4) {
    if (record.FillCount > 1) return 3;
    return record.Qty > record.FillQty ? 1 : 4;
  }
  return record.Status;
}

// Static because the cell trait calls it back with the view as an untyped pointer. A row without
// an item gives -1.
int CFilledView::GetFillState(const int& row, void* view) {
  const OrderRow item = ViewOf(view)->GetRowItem(row);
  return item ? FillStateOf(*item) : -1;
}

int CFilledView::GetAckValue(int row, int, double&, void* view) {
  const OrderRow item = ViewOf(view)->GetRowItem(row);
  if (!item) return -1;
  const int ack = item->GetRecord().AckStatus;
  // Values outside 1 to 3 count as 1, so both 0 and 7 become 1. GetCellText applies the same rule
  // for column 26; change both together or the drawn cell and its text will disagree.
  return ack >= 1 && ack <= 3 ? ack : 1;
}

// Inserts the columns with their cell traits and header filters, then hides the less used ones.
// Without an order mode to attach to, the grid is left without columns.
void CFilledView::InitListColumns() {
  CSuperCmdHander::OrderMode* mode = AttachMode();
  if (mode == nullptr) return;
  m_Grid.SetMultiColumnsSorter();
  m_Grid.SetCellMargin(1.2);
  m_Grid.InsertHiddenLabelColumn();
  using DateTimeCreator = CGridHeaderTraitDateTimeExTaskCreator<COrderItem>;
  for (int column = 1; column <= kFilledLastColumn; ++column) {
    const FilledColumnDef& def = kFilledColumns[column - 1];
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = def.type_filter ? CGridHeaderCtrlTraitTypeFilter::CreateInstance() : nullptr;
    switch (column) {
      case 1:
        trait = CGridColumnTraitOrderNoCell::CreateInstance(this, &GetOrderNoValue, &GetOrderNoColor);
        break;
      case 2:
        trait = CGridColumnTraitFilledCell::CreateInstance(this, &GetFillState);
        break;
      case 3:
        trait = new CGridColumnTraitAccountID;
        break;
      case 8:
        // The lambda holds the view's address, so the trait must not outlive the view.
        trait = CGridColumnTraitColorBSText::CreateInstance(
            [this](int row, int cell, double& value) { return GetBuySellValue(row, cell, value); });
        break;
      case 9:
        trait = CGridColumnTraitColorCPText::CreateInstance(this, &GetCallPutValue);
        break;
      case 23:
        trait = new CGridColumnTraitText;
        // Replaces the header chosen above. The definition of column 23 has type_filter false, so
        // that header is null; setting it to true would lose the filter object created first.
        header = CGridHeaderCtrlTraitDateFilter::CreateInstance(
            new DateTimeCreator([](boost::shared_ptr<COrderItem> item) { return item->GetOrderDateValue(); }));
        break;
      case 26:
        trait = CGridColumnTraitAckCell::CreateInstance(this, &GetAckValue, 0);
        break;
      default:
        trait = new CGridColumnTraitText;
        break;
    }
    // Column n is tied to subitem n - 1, so Order No. in column 1 has subitem 0.
    m_Grid.InsertColumnTrait(column, def.heading, def.format, 100, column - 1, trait, header, nullptr);
  }
  LoadColumnHeadings();
  m_Grid.FitAllColumns(TRUE);
  for (int column : kHiddenColumns) m_Grid.ShowColumn(column, FALSE);
  InstallCellText(mode);
  FinishColumns(u"list\\FilledList");
}

// Gives the text of one cell by column number. Slot numbers follow the order item's own layout,
// not the column order: Symbol is column 5 but slot 2, and F.Price is column 11 but slot 10. A
// null item gives an empty text.
CString CFilledView::GetCellText(OrderRow item, int column) const {
  if (!item) return CString();
  CConfigData* config = CConfigData::GetInstance();
  switch (column) {
    case 2:
      return Slot(*item, 1);
    case 3:
      return Slot(*item, 29);
    case 4:
      return Slot(*item, 30);
    case 5:
      return Slot(*item, 2);
    case 6:
      return Slot(*item, 3);
    case 7:
      return Slot(*item, 4);
    case 8:
      return master_order_query::BuySellText(*item);
    case 9:
      return Slot(*item, 6);
    case 10:
      return Slot(*item, 7);
    case 11:
      return Slot(*item, 10);
    case 12:
      return Slot(*item, 11);
    case 13:
      return Slot(*item, 24);
    case 14:
      return Slot(*item, 31);
    case 15:
      // Times and dates are formatted from the item's values through the configuration, not copied
      // from a text slot.
      return config->GetTimeStr(item->GetExecTimeValue());
    case 16:
      return config->GetDateStr(item->GetExecDateValue());
    case 17:
      return Slot(*item, 19);
    case 18:
      return Slot(*item, 8);
    case 19:
      return Slot(*item, 9);
    case 20:
      return Slot(*item, 12);
    case 21:
      return Slot(*item, 13);
    case 22:
      return config->GetTimeStr(item->GetOrderTimeValue());
    case 23:
      return config->GetDateStr(item->GetOrderDateValue());
    case 24:
      return Slot(*item, 25);
    case 25:
      return Slot(*item, 17);
    case 26: {
      const int ack = item->GetRecord().AckStatus;
      return CCommData::GetInstance()->GetAckStatusStr(
          static_cast<korvane_common::AckStatusType>(ack >= 1 && ack <= 3 ? ack : 1));
    }
    case 27:
      return master_order_query::FromText(*item);
    case 28:
      return Slot(*item, 36);
    // Column 1, the order number, has no case of its own and is served here from slot 0, as is a
    // number outside the table.
    default:
      return Slot(*item, 0);
  }
}
