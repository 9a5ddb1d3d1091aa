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
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/grid_column_trait_price_cell.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_column_trait_text.h"
#include "win32/code_page.h"
#include "win32/listview.h"

using namespace ladder_ids;

namespace {

constexpr int kColumns = 10;

struct ColumnSetup {
  const char16_t* heading;
  int format;
  int width;
};

constexpr ColumnSetup kColumnSetups[kColumns] = {
    {u"", LVCFMT_LEFT, 0},          {u"", LVCFMT_CENTER, 10},         {u"OrderQty", LVCFMT_RIGHT, 70},
    {u"", LVCFMT_CENTER, 10},        {u"BQty", LVCFMT_RIGHT, 70},      {u"Price", LVCFMT_CENTER, 105},
    {u"AQty", LVCFMT_RIGHT, 65},     {u"", LVCFMT_CENTER, 10},         {u"AOrderQty", LVCFMT_RIGHT, 65},
    {u"", LVCFMT_CENTER, 10},
};

CString DepthQtyText(int qty) {
  CString text;
  if (qty != 0) text.Format(u"%d", qty);
  return text;
}

}  // namespace

void CLadderOrderDockPane::InitListCtrl() {
  CLadderOrderList& list = *m_pList;
  if (list.GetSafeHwnd() == nullptr) return;
  // Orders are dragged from one price to another inside the list.
  list.RegisterDropTarget();
  list.SetDropCallback([this](int row, int column, int source_row) { DragListCB(row, column, source_row); });
  list.EnableHeaderMenu(FALSE);
  list.SetCellMargin(1.2);
  list.ModifyStyle(0, LVS_SINGLESEL);
  CFont font;
  font.CreatePointFont(85, u"Arial");
  LOGFONTW logfont{};
  font.GetLogFont(&logfont);
  list.SetListFont(logfont);
  list.InsertHiddenLabelColumn();
  list.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  for (int column = 1; column < kColumns; ++column) {
    const ColumnSetup& setup = kColumnSetups[column];
    CGridColumnTrait* trait = nullptr;
    if (column == 2 || column == 8) {
      trait = CGridColumnTraitColorBackground::CreateInstance(this, &CLadderOrderDockPane::ColorBackgroundCellCallBack,
                                                              RGB(180, 218, 218));
    } else if (column == 5) {
      list.EnableScrollFitAll(FALSE);
      trait = CGridColumnTraitPriceCell::CreateInstance(this, &CLadderOrderDockPane::PriceCellCallBack, nullptr,
                                                        nullptr, 1, 0);
    } else {
      trait = CGridColumnTraitText::CreateInstance();
    }
    list.InsertColumnTrait(column, setup.heading, setup.format, setup.width, column, trait);
  }
  DoSetLang();
  list.FitAllColumns(TRUE);
  list.SetupColumnConfig(new CGridColumnManagerProfile(CString(u"PriceDepth\\LadderOrder")));
}

void CLadderOrderDockPane::DoSetLang() {
  const CString headings = depth_ladder::LoadLadderString(kHeadings);
  if (!headings.IsEmpty() && m_pList->GetSafeHwnd() != nullptr) {
    int column = 1;
    int start = 0;
    // The texts between the separators head columns 1, 2, ...; the empty text after the
    // last separator heads the next one.
    while (column < kColumns) {
      int end = headings.Find(u'|', start);
      const CString text = end < 0 ? headings.Mid(start) : headings.Mid(start, end - start);
      LVCOLUMNW heading{};
      heading.mask = LVCF_TEXT;
      heading.pszText = const_cast<LPWSTR>(text.GetString());
      m_pList->SetColumn(column, &heading);
      ++column;
      if (end < 0) break;
      start = end + 1;
    }
  }
  if (GetSafeHwnd() != nullptr) {
    SetPushButtonText();
    // The label in the new language, with the position still shown.
    SetPositionText(m_strSymbol);
  }
}

CString CLadderOrderDockPane::GetCellText(int list_row, int column) const {
  if (m_pColumn->IsStopping()) return CString();
  const int row = m_pColumn->GetRowNumberIfFreezeEnabled(list_row);
  const PriceRowItem* item = m_pColumn->FindItem(row);
  if (item == nullptr) return CString();
  const double price = item->price.load();
  switch (column) {
    case 1:
    case 9:
      return CString(u"-");
    case 3:
    case 7:
      return CString(u"+");
    case 2:
      return CString(m_pBook->GetBidOrderQtyFromMap(price).c_str());
    case 8:
      return CString(m_pBook->GetAskOrderQtyFromMap(price).c_str());
    case 4:
      return DepthQtyText(item->bid_qty.load());
    case 6:
      return DepthQtyText(item->ask_qty.load());
    case 5: {
      char buffer[400];
      std::snprintf(buffer, sizeof(buffer), "%0.*f", m_pColumn->GetDecimals() < 0 ? 0 : m_pColumn->GetDecimals(),
                    price);
      CString text(win32::MultiByteToWide(buffer, CP_ACP).c_str());
      const int markers = item->markers.load();
      if ((markers & kHigh) != 0) text += u" H";
      if ((markers & kLow) != 0) text += u" L";
      if ((markers & kPrevClose) != 0) text += u" C";
      if ((markers & kOpen) != 0) text += u" O";
      return text;
    }
    default:
      return CString();
  }
}

void CLadderOrderDockPane::OnLvnGetdispinfoList1(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  if (m_pColumn->IsStopping() || (info->item.mask & LVIF_TEXT) == 0 || info->item.pszText == nullptr ||
      info->item.cchTextMax <= 0) {
    return;
  }
  const CString text = GetCellText(info->item.iItem, info->item.iSubItem);
  const int limit = info->item.cchTextMax < 256 ? info->item.cchTextMax : 256;
  int i = 0;
  for (; i < text.GetLength() && i + 1 < limit; ++i) info->item.pszText[i] = text[i];
  info->item.pszText[i] = 0;
}

int CLadderOrderDockPane::GetPriceBidAskType(int list_row) const {
  const PriceRowItem* item = m_pColumn->FindItem(m_pColumn->GetRowNumberIfFreezeEnabled(list_row));
  if (item == nullptr) return -1;
  if (item->bid_qty.load() > 0) return 0;
  if (item->ask_qty.load() > 0) return 1;
  const double price = item->price.load();
  const double bid = m_pColumn->BestBid().load();
  const double ask = m_pColumn->BestAsk().load();
  if (bid == DBL_MAX && ask == DBL_MAX) return -1;
  if (bid != DBL_MAX && ask != DBL_MAX) {
    if (bid < price && price < ask) return -1;
    if (price > ask) return 1;
    if (price < bid) return 0;
    return -1;
  }
  if (ask != DBL_MAX) return price > ask ? 1 : -1;
  return price < bid ? 0 : -1;
}

int CLadderOrderDockPane::PriceCellCallBack(int list_row, int, double&, void* pane) {
  if (pane == nullptr) return -1;
  return static_cast<CLadderOrderDockPane*>(pane)->GetPriceBidAskType(list_row);
}

int CLadderOrderDockPane::ColorBackgroundCellCallBack(const int& list_row, void* pane) {
  if (pane == nullptr) return -1;
  auto* ladder = static_cast<CLadderOrderDockPane*>(pane);
  return ladder->m_pBook->SetBackgroundColor(ladder->m_pColumn->GetRowNumberIfFreezeEnabled(list_row));
}

void CLadderOrderDockPane::ListCtrLayout() {
  if (m_bLayoutSwitch && m_pList->GetSafeHwnd() != nullptr) {
    CRect rect;
    m_pList->GetWindowRect(&rect);
    const int k = (rect.Width() - 24) / 9;
    const int widths[kColumns - 1] = {k - 18, k + 22, k - 13, k, k + 27, k, k - 13, k + 22, k - 18};
    for (int column = 1; column < kColumns; ++column) {
      m_pList->SetColumnWidth(column, static_cast<short>(widths[column - 1]));
    }
  }
  m_bLayoutSwitch = true;
}

void CLadderOrderDockPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  if (m_pList->GetSafeHwnd() == nullptr) return;
  // The list ends above the price buttons, which would otherwise cover its last rows.
  m_pList->MoveWindow(0, 80, cx, cy - 178);
  struct Place {
    UINT id;
    int x, dy, w;
  } const places[] = {{kCancelBid, 34, 63, 65}, {kCancelAll, 114, 63, 88}, {kCancelAsk, 220, 63, 65},
                      {kHighButton, 34, 93, 40}, {kLowButton, 82, 93, 40},  {kPCloseButton, 130, 93, 60},
                      {kOpenButton, 198, 93, 40},     {kCenterButton, 244, 93, 41}};
  for (const Place& place : places) {
    if (CWnd* control = GetDlgItem(place.id)) control->MoveWindow(place.x, cy - place.dy, place.w, 27);
  }
  if (!m_bFirstSize) {
    m_bLayoutSwitch = false;
    m_bFirstSize = true;
  } else if (!m_bSecondSize) {
    m_bLayoutSwitch = false;
    m_bSecondSize = true;
  } else {
    m_bLayoutSwitch = true;
  }
  ListCtrLayout();
}
