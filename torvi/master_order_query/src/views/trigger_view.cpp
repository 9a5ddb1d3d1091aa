// The trigger orders view: one column per heading of its string, no header filters.
#include "config_store/config_data.h"
#include "master_order_query/master_order_views.h"
#include "module/master_order_query_module.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/monitoring/monitoring_cell_traits.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "views/master_order_cells.h"

using master_order_query::Slot;

// Builds the trigger grid from its heading string, so the number of parts before the first empty
// one decides how many columns exist. InitListColumns stores that number in m_nColumns, and
// GetCellText uses it as its upper limit. Column numbers start at 1 and are tied by position to
// the traits, alignments and text slots, so moving a heading in the string means changing the
// switches too.
IMPLEMENT_DYNCREATE(CTriggerView, CMasterOrderListView)

CTriggerView::CTriggerView() : CMasterOrderListView(CSuperCmdHander::kTriggerList, kGridId, kGridId, 0) {}

// Status 24 with a part already done is reported as 106: Qty 3 and LeavesQty 1 leave 2 done, so
// 106, while LeavesQty 3 keeps 24. The trigger flag goes out through value, which stays untouched
// when the row is missing.
int CTriggerView::GetStatusState(int row, int, double& value, void* view) {
  const OrderRow item = ViewOf(view)->GetRowItem(row);
  if (!item) return -1;
  const COrderItem::Record& record = item->GetRecord();
  value = record.TriggerOrder;
  if (record.Status == 24 && record.Qty - record.LeavesQty > 0) return 106;
  return record.Status;
}

void CTriggerView::InitListColumns() {
  CSuperCmdHander::OrderMode* mode = AttachMode();
  if (mode == nullptr) return;
  m_Grid.SetMultiColumnsSorter();
  m_Grid.SetCellMargin(1.2);
  m_Grid.InsertHiddenLabelColumn();
  const CString headings = master_order_query::LoadOwnText(kGridId);
  m_nColumns = 0;
  for (const CString& heading : SplitHeadings(headings)) {
    if (heading.IsEmpty()) break;
    const int column = ++m_nColumns;
    const int format = column == 1                                     ? LVCFMT_CENTER
                       : (column == 8 || column == 10 || column == 11) ? LVCFMT_RIGHT
                                                                       : LVCFMT_LEFT;
    CGridColumnTrait* trait = nullptr;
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
      case 6:
        // GetBuySellValue is an ordinary member without a view parameter, so a lambda supplies the
        // view that the static callbacks get as a pointer.
        trait = CGridColumnTraitColorBSText::CreateInstance(
            [this](int row, int cell, double& value) { return GetBuySellValue(row, cell, value); });
        break;
      case 7:
        trait = CGridColumnTraitColorCPText::CreateInstance(this, &GetCallPutValue);
        break;
      default:
        break;
    }
    if (trait != nullptr) {
      m_Grid.InsertColumnTrait(column, heading, format, 100, column - 1, trait, nullptr, nullptr);
    } else {
      m_Grid.InsertColumn(column, heading, format, 100, column - 1);
    }
  }
  // The columns must exist before their headings can be replaced, and the fit comes after so that
  // it measures the final texts.
  LoadColumnHeadings();
  m_Grid.FitAllColumns(TRUE);
  LOGFONTW font = {};
  font.lfHeight = -11;  // 8.5 points at 96 dots per inch
  font.lfWeight = FW_NORMAL;
  // Six characters are the five letters and the closing null.
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  m_Grid.SetListFont(font);
  InstallCellText(mode);
  FinishColumns(u"list\\TriggerList");
}

// The case numbers are grid columns, the slot numbers are positions in the item's texts; the two
// differ, as column 3 reads slot 29. Column 0 falls to the default and stays empty.
CString CTriggerView::GetCellText(OrderRow item, int column) const {
  if (!item || column < 0 || column > m_nColumns) return CString();
  CConfigData* config = CConfigData::GetInstance();
  switch (column) {
    case 1:
      return Slot(*item, 0);
    case 2:
      return Slot(*item, 1);
    case 3:
      return Slot(*item, 29);
    case 4:
      return Slot(*item, 30);
    case 5:
      return Slot(*item, 2);
    case 6:
      return master_order_query::BuySellText(*item);
    case 7:
      return Slot(*item, 6);
    case 8:
      return Slot(*item, 7);
    case 9:
      return Slot(*item, 34);
    case 10:
      return Slot(*item, 8);
    case 11:
      return Slot(*item, 9);
    case 12:
      return Slot(*item, 36);
    case 13:
      return Slot(*item, 24);
    case 14:
      return master_order_query::WideField(item->GetRecord().RequestBy);
    case 15:
      // Columns 15 and 16 split one input timestamp into its time and its date.
      return config->GetTimeStr(item->GetInputDateTimeValue());
    case 16:
      return config->GetDateStr(item->GetInputDateTimeValue());
    case 17:
      return Slot(*item, 17);
    case 18:
      return master_order_query::FromText(*item);
    default:
      return CString();
  }
}
