// The depth order pane's list: its columns, cell texts, price sides, widths and scrolling.
#include "depth_ladder/depth_order_dock_pane.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_order/depth_order_ids.h"
#include "module/depth_ladder_strings.h"
#include "order_panes/order_pane_shared.h"
#include "shared_controls/grid_column_trait_price_cell.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/listview.h"

using namespace depth_order_ids;

void CDepthOrderDockPane::InitListCtrl() {
  CGridTorviList& list = *m_pList;
  if (list.GetSafeHwnd() == nullptr) return;
  SetUpPriceList([this](int column) -> CGridColumnTrait* {
    if (column == order_panes::kPriceColumn) {
      return CGridColumnTraitPriceCell::CreateInstance(this, &CDepthOrderDockPane::PriceCellCallBack, nullptr, nullptr,
                                                       1, 0);
    }
    return CGridColumnTraitText::CreateInstance();
  });
  DoSetLang();
  list.FitAllColumns(TRUE);
  list.SetupColumnConfig(new CGridColumnManagerProfile(CString(u"PriceDepth\\DepthOrder202208")));
}

void CDepthOrderDockPane::DoSetLang() {
  order_panes::ApplyHeadings(*m_pList, depth_ladder::LoadLadderString(kHeadings));
  if (GetSafeHwnd() != nullptr) SetPushButtonText();
}

void CDepthOrderDockPane::SetPushButtonText() {
  const DepthOrderSettings settings = GetSettings();
  const int presets[4] = {settings.QtyButton1, settings.QtyButton2, settings.QtyButton3, settings.QtyButton4};
  for (int i = 0; i < 4; ++i) {
    CString caption;
    caption.Format(u"%d", presets[i]);
    SetDlgItemText(kQtyButton1 + static_cast<UINT>(i), caption);
  }
  SetDlgItemText(kSetting, depth_ladder::LoadLadderString(kSetting));
}

CString CDepthOrderDockPane::GetCellText(int row, int column) const {
  return order_panes::ColumnCellText(*m_pColumn, *m_pBook, row, column);
}

void CDepthOrderDockPane::OnLvnGetdispinfoList1(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  if (m_pColumn->IsStopping()) return;
  order_panes::FillDispInfo(info, GetCellText(info->item.iItem, info->item.iSubItem));
}

int CDepthOrderDockPane::GetPriceBidAskType(int row) const { return order_panes::PriceBidAskType(*m_pColumn, row); }

int CDepthOrderDockPane::PriceCellCallBack(int row, int, double&, void* pane) {
  if (pane == nullptr) return -1;
  return static_cast<CDepthOrderDockPane*>(pane)->GetPriceBidAskType(row);
}

void CDepthOrderDockPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  static constexpr ControlPlace kPlaces[] = {
      {kCancelBid, 34, 63, 65}, {kCancelAll, 118, 63, 84},    {kCancelAsk, 220, 63, 65},  {kHighButton, 34, 30, 40},
      {kLowButton, 82, 30, 40}, {kPCloseButton, 130, 30, 60}, {kOpenButton, 198, 30, 40}, {kCenterButton, 244, 30, 41}};
  LayOutPane(cx, cy, 148, kPlaces);
}

void CDepthOrderDockPane::OnBnClickedButtonCenter() {
  ScrollToPosInListCtrl(m_pColumn->BestAsk().load(), m_pColumn->BestBid().load());
  FocusList();
}
