/*
 * Lists margin deltas by symbol class in one virtual list inside a tasks pane. ReqAccountDelta
 * replaces the request object, whose results come back to OnDeltaResult and are merged into
 * m_Rows. The list stores no texts: it asks for them while painting, and GetCellText answers from
 * m_Rows, so the list's item count has to follow that vector. The request object calls back into
 * the pane and must be released before the pane goes. Methods that touch the list first test its
 * window, which may not exist.
 */
#include "account/balances/delta_task_pane.h"

#include <algorithm>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "account/balances/balance_task_cells.h"
#include "cells/account_cell_drawing.h"
#include "config_store/config_data.h"
#include "grid/traits/trait_drawing.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"

namespace {

constexpr UINT kHeadingsText = 1012;

CGridHeaderCtrlTraitText* DeltaHeaderTrait() {
  CGridHeaderCtrlTraitText* header = CGridHeaderCtrlTraitText::CreateInstance();
  header->SetRowColor(RGB(255, 255, 255), RGB(110, 137, 141));
  return header;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDeltaGridList, CListCtrl)

void CGridColumnTraitDeltaInfoValue::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  // Only the item pre-paint stage reaches the text trait; at other stages the result is left as
  // the caller set it.
  if (grid_traits::IsItemPrePaint(pLVCD)) CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
}

IMPLEMENT_DYNAMIC(CDeltaTaskPane, CMFCTasksPane)

BEGIN_MESSAGE_MAP(CDeltaTaskPane, CMFCTasksPane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_MESSAGE(CDeltaTaskPane::kLanguageMessage, &CDeltaTaskPane::OnLanguageChanged)
  ON_NOTIFY(LVN_GETDISPINFOW, CDeltaTaskPane::kListId, &CDeltaTaskPane::OnGetDispInfo)
END_MESSAGE_MAP()

CDeltaTaskPane::CDeltaTaskPane(korvane_common::DeltaMarginType type) : m_nType(type) {}

// The callback is bound to this pane's bare address, so the request object has to be released
// while the members it writes to still exist.
CDeltaTaskPane::~CDeltaTaskPane() { ReleaseDeltaMode(); }

int CDeltaTaskPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Only a failure of the base class stops the creation. If the list cannot be made, the pane
  // still opens, with an empty group.
  if (CMFCTasksPane::OnCreate(lpCreateStruct) == -1) return -1;
  SetCaption(u"Delta");
  EnableNavigationToolbar(FALSE);
  // One group, the list close to its edges.
  m_nVertMargin = 1;
  m_nHorzMargin = 0;
  m_nGroupVertOffset = 0;
  m_nTasksHorzOffset = 0;
  m_nGroupCaptionHeight = 30;
  AddGroup(u"Margin Delta");
  if (!CreateDeltaList()) return 0;
  // The list is still empty, so the height is asked for a given number of rows, not for the rows
  // it has.
  const int height = m_List.ApproximateViewRect(CSize(-1, -1), kVisibleRows).cy;
  AddWindow(0, m_List.GetSafeHwnd(), height);
  SetColumnHeadings();
  m_List.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  // The fit comes after the headings and the font, since column widths depend on both.
  m_List.FitAllColumns(FALSE);
  RecalcLayout(TRUE);
  return 0;
}

// LVS_OWNERDATA makes the list ask for its texts through OnGetDispInfo. Returns false only when
// the window cannot be created.
bool CDeltaTaskPane::CreateDeltaList() {
  if (!m_List.Create(WS_CHILD | WS_VISIBLE | LVS_OWNERDATA | LVS_REPORT, CRect(0, 0, 400, 200), this, kListId)) {
    return false;
  }
  m_List.SetCellMargin(1.2);
  // The hidden column takes index 0, so the visible ones are 1 and 2, the numbers GetCellText and
  // SetColumnHeadings work with.
  m_List.InsertHiddenLabelColumn();
  m_List.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  const LOGFONTW font = account_cells::ArialFontOf(m_List, 10, FW_NORMAL);
  auto* symbol_class = new CGridColumnTraitSymbolClass;
  symbol_class->SetFont(&font);
  m_List.InsertColumnTrait(1, u"SymbolClass", LVCFMT_LEFT, 100, 1, symbol_class, DeltaHeaderTrait());
  auto* delta = new CGridColumnTraitDeltaInfoValue;
  delta->SetFont(&font);
  m_List.InsertColumnTrait(2, u"Delta", LVCFMT_LEFT, 100, 2, delta, DeltaHeaderTrait());
  m_List.SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
  m_List.FitAllColumns(TRUE);
  return true;
}

// Splits one language text into headings and assigns them from column 1 on. With the hidden column
// the count is 3, so a third heading is dropped. An empty heading is still set and then ends the
// loop; an empty text keeps the old headings.
void CDeltaTaskPane::SetColumnHeadings() {
  if (m_List.GetSafeHwnd() == nullptr) return;
  const CString text = account::LoadAccountString(kHeadingsText);
  if (!text.IsEmpty()) {
    int column = 1;
    for (const CString& heading : account::SplitAccountText(text)) {
      if (column >= m_List.GetColumnCount()) break;
      m_List.SetColumnHeading(column++, heading);
      if (heading.IsEmpty()) break;
    }
  }
  m_List.FitAllColumns(FALSE);
  RecalcLayout(TRUE);
}

LRESULT CDeltaTaskPane::OnLanguageChanged(WPARAM, LPARAM) {
  SetColumnHeadings();
  return 0;
}

// A new font changes the text widths, so the columns are fitted again before the pane is laid out.
void CDeltaTaskPane::SetListFont(int size) {
  if (m_List.GetSafeHwnd() == nullptr) return;
  m_List.CreateViewListFont(size);
  m_List.FitAllColumns(FALSE);
  RecalcLayout(TRUE);
}

void CDeltaTaskPane::OnSize(UINT nType, int cx, int cy) {
  CMFCTasksPane::OnSize(nType, cx, cy);
  // A size message can arrive before the list has been created.
  if (m_List.GetSafeHwnd() == nullptr) return;
  CRect rect;
  m_List.GetWindowRect(&rect);
  // GetWindowRect answers in screen coordinates, while SetWindowPos places a child in client
  // coordinates. The list keeps its left and top and takes the rest: with cy 300 and top 31 it
  // becomes 269 high.
  ScreenToClient(&rect);
  m_List.SetWindowPos(nullptr, rect.left, rect.top, cx, cy - rect.top, SWP_NOACTIVATE | SWP_NOZORDER);
}

void CDeltaTaskPane::ReqAccountDelta(const CString& account) {
  // The earlier request object goes first, so that two of them never deliver into the same rows.
  // The callback is set before the request, so an answer given during the call is not lost.
  ReleaseDeltaMode();
  m_pMode = boost::make_shared<CMultiAccountDeltaMode>(m_nType);
  m_pMode->SetGetDeltaResultFunc(boost::bind(&CDeltaTaskPane::OnDeltaResult, this, boost::placeholders::_1));
  m_pMode->ReqAccountDelta(account);
}

// May be called with nothing to release, as on the first request or after an earlier release.
void CDeltaTaskPane::ReleaseDeltaMode() {
  if (!m_pMode) return;
  m_pMode->Release();
  m_pMode.reset();
}

// A delivery replaces the rows of its own account type, taken from its first item, and keeps the
// others. With rows of types 0, 0 and 1, two new items of type 0 leave three rows, the one of type
// 1 first. Type -1 removes nothing and is only appended; an empty delivery changes nothing.
void CDeltaTaskPane::OnDeltaResult(std::vector<CClientDeltaItem> items) {
  if (items.empty()) return;
  const int type = items.front().margin_account_type;
  if (type != -1) {
    m_Rows.erase(std::remove_if(m_Rows.begin(), m_Rows.end(),
                                [type](const CClientDeltaItem& row) { return row.margin_account_type == type; }),
                 m_Rows.end());
  }
  m_Rows.insert(m_Rows.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  if (m_List.GetSafeHwnd() == nullptr) return;
  // The count is set after the rows are in place, because the list asks for texts by index. The
  // flag holds back the list's own repaint, which Invalidate below requests once the columns fit.
  m_List.SetItemCountEx(static_cast<int>(m_Rows.size()), LVSICF_NOINVALIDATEALL);
  m_List.FitAllColumns(FALSE);
  m_List.Invalidate(FALSE);
}

CString CDeltaTaskPane::GetCellText(int row, int column) const {
  // A row beyond the data gives an empty text, as does the hidden column 0.
  if (row < 0 || row >= static_cast<int>(m_Rows.size())) return CString();
  if (column == 1) return m_Rows[static_cast<std::size_t>(row)].symbol_class;
  if (column == 2) return m_Rows[static_cast<std::size_t>(row)].delta;
  return CString();
}

void CDeltaTaskPane::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  account_cells::AnswerDispInfoText(pNMHDR, [this](int row, int column) { return GetCellText(row, column); });
}
