// The unfilled orders view: 21 columns, and the CSV export of its context menu.
#include "config_store/config_data.h"
#include "master_order_query/master_order_views.h"
#include "mfc/common_dialogs.h"
#include "mfc/menu.h"
#include "mfc/ole_date_time.h"
#include "module/master_order_query_module.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/grid_column_trait_price_cell.h"
#include "shared_controls/monitoring/monitoring_cell_traits.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/widgets/export_file.h"
#include "ui/widgets/trv_message_box.h"
#include "views/master_order_cells.h"
#include "win32/code_page.h"
#include "win32/cursor.h"

using master_order_query::Slot;

namespace {

// Shows the unfilled orders in a fixed set of columns and exports what the grid shows as CSV.
// InitListColumns joins the heading string, the kColumns table and a switch of cell traits, all
// tied by column number, and GetCellText follows the same numbering. A right click opens a menu
// whose command leads to ExportToCsv, which asks for a path and passes it to WriteCsv. The export
// reads its cells through the handler's mode, so it uses the same text function as the grid.
constexpr int kNamedColumns = 19;
constexpr int kLastColumn = 21;
constexpr int kFromColumn = 20;
constexpr UINT kExportItemText = 31719;

struct ColumnDef {
  int format;
  bool type_filter;
};
// Entry 0 describes column 1. The entries must stay in column order, and a forgotten one at the
// end would compile and silently become left aligned without a filter.
constexpr ColumnDef kColumns[kLastColumn] = {
    {LVCFMT_CENTER, false}, {LVCFMT_CENTER, true}, {LVCFMT_LEFT, false},  {LVCFMT_LEFT, false}, {LVCFMT_LEFT, true},
    {LVCFMT_LEFT, true},    {LVCFMT_LEFT, true},   {LVCFMT_LEFT, true},   {LVCFMT_LEFT, false}, {LVCFMT_RIGHT, false},
    {LVCFMT_RIGHT, false},  {LVCFMT_RIGHT, false}, {LVCFMT_RIGHT, false}, {LVCFMT_LEFT, true},  {LVCFMT_LEFT, true},
    {LVCFMT_LEFT, false},   {LVCFMT_LEFT, false},  {LVCFMT_LEFT, true},   {LVCFMT_LEFT, true},  {LVCFMT_LEFT, false},
    {LVCFMT_LEFT, false},
};

// One value of the export: between quotes, a quote inside doubled, then a blank and a comma.
void AppendCsvValue(CString& text, const CString& value) {
  text += u'"';
  for (int i = 0; i < value.GetLength(); ++i) {
    // A lone quote would end the value early for a reader of the file: a"b is written as "a""b"
    // and then the blank and comma.
    if (value[i] == u'"') text += u'"';
    text += value[i];
  }
  text += u"\" ,";
}

}  // namespace

IMPLEMENT_DYNCREATE(CUnFilledView, CMasterOrderListView)

BEGIN_MESSAGE_MAP(CUnFilledView, CMasterOrderListView)
  ON_NOTIFY(NM_RCLICK, CUnFilledView::kGridId, &CUnFilledView::OnRClickList)
  ON_COMMAND(CUnFilledView::kExportCommand, &CUnFilledView::OnExportCommand)
END_MESSAGE_MAP()

CUnFilledView::CUnFilledView() : CMasterOrderListView(CSuperCmdHander::kUnFilledList, kGridId, kGridId, 0) {}

// Only status 4 is refined, and a pending action wins over a partial fill. Action 2 gives 103
// whatever the quantities; with no action from 0 to 4, Qty 5 and LeavesQty 3 give 106, and
// LeavesQty 5 gives plain 4.
int CUnFilledView::GetStatusState(int row, int, double& value, void* view) {
  const OrderRow item = ViewOf(view)->GetRowItem(row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.TriggerOrder;
  if (record.Status != 4) return record.Status;
  const int action = item->GetPendingAction();
  if (action >= 0 && action <= 4) return 101 + action;
  return record.Qty - record.LeavesQty > 0 ? 106 : 4;
}

// Serves both the price and the quantity cell. It gives a side, 0 for buy and 1 for sell, only for
// a non-zero quantity in status 1 to 4; pending actions 0, 1, 3 and 4 suppress it, while action 2
// does not.
int CUnFilledView::GetPriceQtyValue(int row, int, double&, void* view) {
  const OrderRow item = ViewOf(view)->GetRowItem(row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  const int action = item->GetPendingAction();
  if (record.Qty == 0 || record.Status < 1 || record.Status > 4) return -1;
  if (action == 0 || action == 1 || action == 3 || action == 4) return -1;
  return master_order_query::SideOf(record) == 1 ? 0 : 1;
}

// The three outputs are filled even when the row has gone, so the price cell never works with
// unset numbers.
void CUnFilledView::GetPriceDetail(void* view, const int& row, int& decimals, int& ticks_per_point, double& tick_size) {
  const OrderRow item = ViewOf(view)->GetRowItem(row);
  if (!item) {
    decimals = 2;
    ticks_per_point = 100;
    tick_size = 1.0;
    return;
  }
  decimals = item->GetPriceDecimals();
  ticks_per_point = item->GetTicksPerPoint();
  tick_size = item->GetTickSize();
}

void CUnFilledView::InitListColumns() {
  CSuperCmdHander::OrderMode* mode = AttachMode();
  if (mode == nullptr) return;
  m_Grid.SetMultiColumnsSorter();
  m_Grid.SetCellMargin(1.2);
  m_Grid.InsertHiddenLabelColumn();
  const CString headings = master_order_query::LoadOwnText(kGridId);
  // Without the heading string no columns and no text function are installed, but the profile is
  // still set up below, only without the row colours.
  if (!headings.IsEmpty()) {
    const std::vector<CString> parts = SplitHeadings(headings);
    using DateTimeCreator = CGridHeaderTraitDateTimeExTaskCreator<COrderItem>;
    for (int column = 1; column <= kLastColumn; ++column) {
      const ColumnDef& def = kColumns[column - 1];
      // The last two headings are fixed texts. For the others a missing part gives an empty
      // heading, and the column is inserted all the same, so later column numbers do not shift.
      CString heading = column == kFromColumn                         ? CString(u"From")
                        : column == kLastColumn                       ? CString(u"BrokerID")
                        : column - 1 < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(column - 1)]
                                                                      : CString();
      CGridColumnTrait* trait = nullptr;
      CGridHeaderCtrlTrait* header = def.type_filter ? CGridHeaderCtrlTraitTypeFilter::CreateInstance() : nullptr;
      switch (column) {
        case 1:
          trait = CGridColumnTraitOrderNoCell::CreateInstance(this, &GetOrderNoValue, &GetOrderNoColor);
          break;
        case 2:
          trait = CGridColumnTraitStatusCell::CreateInstance(this, &GetStatusState, &IsOthersOrder, 0);
          break;
        case 3:
          trait = new CGridColumnTraitAccountID;
          break;
        case 8:
          trait = CGridColumnTraitColorBSText::CreateInstance(
              [this](int row, int cell, double& value) { return GetBuySellValue(row, cell, value); });
          break;
        case 9:
          trait = CGridColumnTraitColorCPText::CreateInstance(this, &GetCallPutValue);
          break;
        case 11:
          trait =
              CGridColumnTraitPriceCell::CreateInstance(this, &GetPriceQtyValue, &GetPriceDetail, &IsOthersOrder, 0, 0);
          break;
        case 12:
          trait = CGridColumnTraitQtyCell::CreateInstance(this, &GetPriceQtyValue, &IsOthersOrder, 0, 0);
          break;
        case 16:
          break;
        case 17:
          trait = new CGridColumnTraitText;
          // This replaces whatever header the table asked for, so the table's entry for column 17
          // must stay false; otherwise a type filter would be created and its pointer lost. The
          // filter works on the same date value that the cell text is made from.
          header = CGridHeaderCtrlTraitDateFilter::CreateInstance(
              new DateTimeCreator([](boost::shared_ptr<COrderItem> item) { return item->GetOrderDateValue(); }));
          break;
        default:
          trait = new CGridColumnTraitText;
          break;
      }
      // Column 16 has no trait and goes in as a plain column. A type filter set for it in the
      // table would not be passed on.
      if (column == 16) {
        m_Grid.InsertColumn(column, heading, def.format, 100, column - 1);
      } else {
        m_Grid.InsertColumnTrait(column, heading, def.format, 100, column - 1, trait, header, nullptr);
      }
    }
    LoadColumnHeadings();
    m_Grid.FitAllColumns(TRUE);
    // The From column starts hidden, and since the export skips hidden columns, it is missing from
    // the file until it is shown.
    m_Grid.ShowColumn(kFromColumn, FALSE);
    InstallCellText(mode);
  }
  FinishColumns(u"list\\UnfilledList", !headings.IsEmpty());
}

// Column 1 has no case of its own and gets slot 0 from the default, as does any number outside the
// cases. Column numbers and slot numbers are separate: column 12 reads slot 12, but column 13
// reads slot 11.
CString CUnFilledView::GetCellText(OrderRow item, int column) const {
  if (!item) return CString();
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
      return Slot(*item, 8);
    case 12:
      return Slot(*item, 12);
    case 13:
      return Slot(*item, 11);
    case 14:
      return Slot(*item, 13);
    case 15:
      return Slot(*item, 24);
    case 16:
      return Slot(*item, 31);
    case 17:
      return CConfigData::GetInstance()->GetDateStr(item->GetOrderDateValue());
    case 18:
      return Slot(*item, 25);
    case 19:
      return Slot(*item, 17);
    case 20:
      return master_order_query::FromText(*item);
    case 21:
      return Slot(*item, 36);
    default:
      return Slot(*item, 0);
  }
}

void CUnFilledView::OnRClickList(NMHDR*, LRESULT* result) {
  *result = 0;
  // An empty grid offers no menu, so the export cannot be started from here without rows.
  if (m_Grid.GetItemCount() <= 0) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, kExportCommand, master_order_query::LoadText(kExportItemText));
  CPoint point;
  ::GetCursorPos(&point);
  // The view is the menu's owner, so the chosen entry comes back to it as a command message and
  // reaches OnExportCommand through the message map.
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x + 1, point.y + 2, this);
  menu.DestroyMenu();
}

void CUnFilledView::OnExportCommand() { ExportToCsv(); }

CString CUnFilledView::DefaultExportName() {
  // The date is written as year, month, day without separators, so that the names sort by day. The
  // dialog supplies the extension.
  return u"MasterOrderQuery-UnFilled" + COleDateTime::GetCurrentTime().Format(u"%Y%m%d");
}

CString CUnFilledView::BuildCsvText() {
  CString text;
  std::vector<int> columns;
  // Starts at 1 to leave out the hidden label column. The visible columns are collected once, so
  // the headings and every row use the same set in the same order.
  for (int column = 1; column < m_Grid.GetColumnCount(); ++column) {
    if (m_Grid.IsColumnVisible(column)) columns.push_back(column);
  }
  for (int column : columns) AppendCsvValue(text, m_Grid.GetColumnHeading(column));
  text += u"\r\n";
  CSuperCmdHander::OrderMode* mode = m_pCmdHander != nullptr ? m_pCmdHander->GetUnFilledMode() : nullptr;
  // Without a handler the row count is 0 and the text is the heading line alone. Each value brings
  // its own comma, so lines end with one too.
  const int rows = mode != nullptr ? mode->GetItemCount() : 0;
  for (int row = 0; row < rows; ++row) {
    for (int column : columns) AppendCsvValue(text, mode->GetCellText(row, column));
    text += u"\r\n";
  }
  return text;
}

bool CUnFilledView::WriteCsv(const CString& path) {
  const CString text = BuildCsvText();
  // The file is written in the system's ANSI code page, not UTF-8, so characters outside that page
  // do not survive the conversion.
  const std::string bytes = win32::WideToMultiByte(std::u16string_view(text.GetString(), text.GetLength()), CP_ACP);
  return WriteExportFile(this, path, bytes);
}

void CUnFilledView::ExportToCsv() {
  CFileDialog dialog(FALSE, u"csv", DefaultExportName(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     u"Excel files (*.csv)|*.csv|All Files (*.*)|*.*||", this);
  // Cancelling writes nothing. The text is built only after the dialog closes, so the file holds
  // the orders as they are then, not as they were when the menu was opened.
  if (dialog.DoModal() != IDOK) return;
  WriteCsv(dialog.GetPathName());
}
