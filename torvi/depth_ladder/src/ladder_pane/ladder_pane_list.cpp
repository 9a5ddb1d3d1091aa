// The ladder pane's list: its columns, cell texts, price side colours and widths.
#include <cfloat>
#include <cstdio>
#include <string>

#include "common_api/comm_data.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/ladder_price_column.h"
#include "ladder_pane/ladder_pane_ids.h"
#include "module/depth_ladder_strings.h"
#include "order_panes/order_pane_shared.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/grid_column_trait_price_cell.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_column_trait_text.h"
#include "win32/code_page.h"
#include "win32/listview.h"

using namespace ladder_ids;

// Prepares the list once its window exists. The order matters: columns are created first, then
// headed by DoSetLang, then fitted to their contents, and the column profile is attached last,
// when there are columns for it to work on.
void CLadderOrderDockPane::InitListCtrl() {
  CLadderOrderList& list = *GetList();
  if (list.GetSafeHwnd() == nullptr) return;
  // Orders are dragged from one price to another inside the list.
  list.RegisterDropTarget();
  // The callback holds a plain pointer to the pane, so the pane must still exist when the list
  // reports a drop.
  list.SetDropCallback([this](int row, int column, int source_row) { DragListCB(row, column, source_row); });
  list.ModifyStyle(0, LVS_SINGLESEL);
  // Picks the cell type by column number: a coloured background for 2 and 8, a price cell for the
  // price column, text for the rest. The pane pointer passed here comes back as the void pointer
  // of the static callbacks.
  SetUpPriceList([this](int column) -> CGridColumnTrait* {
    if (column == 2 || column == 8) {
      return CGridColumnTraitColorBackground::CreateInstance(this, &CLadderOrderDockPane::ColorBackgroundCellCallBack,
                                                             RGB(180, 218, 218));
    }
    if (column == order_panes::kPriceColumn) {
      return CGridColumnTraitPriceCell::CreateInstance(this, &CLadderOrderDockPane::PriceCellCallBack, nullptr, nullptr,
                                                       1, 0);
    }
    return CGridColumnTraitText::CreateInstance();
  });
  DoSetLang();
  list.FitAllColumns(TRUE);
  list.SetupColumnConfig(new CGridColumnManagerProfile(CString(u"PriceDepth\\LadderOrder")));
}

void CLadderOrderDockPane::DoSetLang() {
  order_panes::ApplyHeadings(*m_pList, depth_ladder::LoadLadderString(kHeadings));
  // The headings belong to the list and are set regardless, but the button texts and the position
  // wait for the pane's own window.
  if (GetSafeHwnd() != nullptr) {
    SetPushButtonText();
    // The label in the new language, with the position still shown.
    SetPositionText(m_strSymbol);
  }
}

CString CLadderOrderDockPane::GetCellText(int list_row, int column) const {
  // While the price column is stopping, its rows are not read and the cell is blank.
  if (m_pColumn->IsStopping()) return CString();
  // A list row need not be the same row in the price column, so it is mapped first. The two colour
  // lookups below use the same mapping, which keeps text and colour on one price.
  return order_panes::ColumnCellText(*m_pColumn, *m_pBook, m_pColumn->GetRowNumberIfFreezeEnabled(list_row), column);
}

void CLadderOrderDockPane::OnLvnGetdispinfoList1(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  // Leaves the item as it came while stopping, instead of filling in a blank text.
  if (m_pColumn->IsStopping()) return;
  order_panes::FillDispInfo(info, GetCellText(info->item.iItem, info->item.iSubItem));
}

int CLadderOrderDockPane::GetPriceBidAskType(int list_row) const {
  return order_panes::PriceBidAskType(*m_pColumn, m_pColumn->GetRowNumberIfFreezeEnabled(list_row));
}

// The void pointer must be the pane given in InitListCtrl, since it is cast back without a check.
// A null one yields -1.
int CLadderOrderDockPane::PriceCellCallBack(int list_row, int, double&, void* pane) {
  if (pane == nullptr) return -1;
  return static_cast<CLadderOrderDockPane*>(pane)->GetPriceBidAskType(list_row);
}

int CLadderOrderDockPane::ColorBackgroundCellCallBack(const int& list_row, void* pane) {
  if (pane == nullptr) return -1;
  auto* ladder = static_cast<CLadderOrderDockPane*>(pane);
  // The order book is asked by the mapped row, not by the list row.
  return ladder->m_pBook->SetBackgroundColor(ladder->m_pColumn->GetRowNumberIfFreezeEnabled(list_row));
}

void CLadderOrderDockPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // The list ends above the price buttons, which would otherwise cover its last rows.
  static constexpr ControlPlace kPlaces[] = {
      {kCancelBid, 34, 63, 65}, {kCancelAll, 114, 63, 88},    {kCancelAsk, 220, 63, 65},  {kHighButton, 34, 93, 40},
      {kLowButton, 82, 93, 40}, {kPCloseButton, 130, 93, 60}, {kOpenButton, 198, 93, 40}, {kCenterButton, 244, 93, 41}};
  LayOutPane(cx, cy, 178, kPlaces);
}
