#include "account/account_status_cells.h"

#include "account/client_info_option_popups.h"
#include "cells/account_cell_drawing.h"
#include "config_store/config_data.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/system_metrics.h"

using namespace account_cells;

namespace {

constexpr COLORREF kResetFace = RGB(255, 173, 0);
constexpr COLORREF kNewOrTriggerAction = RGB(204, 153, 255);
constexpr COLORREF kOtherAction = RGB(123, 123, 192);
constexpr COLORREF kStatusZeroText = RGB(0, 0, 255);
constexpr COLORREF kStatusOneText = RGB(204, 0, 0);
constexpr UINT kResetTitleText = 1513;
constexpr UINT kResetQuestionText = 1514;
constexpr int kLeftTextIndent = 5;

// The last row of a list whose last row is its add row.
bool IsLastRow(CGridListCtrlEx& owner, int nRow) { return nRow > owner.GetItemCount() - 2; }

COLORREF StatusFill(CGridListCtrlEx& owner, int nRow) {
  switch (nRow) {
    case 0: {
      const DWORD data = ItemData(owner, 0);
      return data == 1 ? kGold : data == 2 ? kGrey : kRed;
    }
    case 1:
      return ItemData(owner, 1) == 1 ? kGold : kRed;
    case 2: {
      const DWORD data = ItemData(owner, 2);
      return data == 2 || data == 7 || data == 8 ? kRed : kGold;
    }
    default:
      return kNoColour;
  }
}

// The back colour the list gives the row (its alternating colours), or none.
COLORREF ListRowBack(CGridListCtrlEx& owner, int nRow) {
  COLORREF text = kNoColour;
  COLORREF back = kNoColour;
  if (!owner.OnDisplayRowColor(nRow, text, back)) return kNoColour;
  return back;
}

void DrawLeftText(CDC& dc, const CString& text, CRect rect) {
  rect.left += kLeftTextIndent;
  const int mode = dc.SetBkMode(TRANSPARENT);
  dc.DrawText(text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  dc.SetBkMode(mode);
}

}  // namespace

// --- The status chips ---------------------------------------------------------------------

CGridColumnTraitActiveCell::CGridColumnTraitActiveCell() = default;

CGridColumnTraitActiveCell::~CGridColumnTraitActiveCell() {
  if (m_pPopup != nullptr && m_pPopup->GetSafeHwnd() != nullptr) m_pPopup->DestroyWindow();
}

void CGridColumnTraitActiveCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = grid_traits::RowOf(pLVCD);
  if (!grid_traits::IsItemPrePaint(pLVCD) || ItemData(owner, nRow) == kAllBits) return;
  CDC& dc = *grid_traits::DcOf(pLVCD);
  grid_traits::EnsureBoldArialFont(m_BoldFont, dc);
  const bool pressed = nRow == m_nPressedRow;
  grid_traits::DrawFilledCell(owner, pLVCD, &m_BoldFont, pressed ? kPressedFill : StatusFill(owner, nRow),
                              pressed ? grid_traits::kWhite : kNoColour, pressed, 2);
  *pResult = CDRF_SKIPDEFAULT;
}

CClientInfoActiveOff* CGridColumnTraitActiveCell::PreparePopup(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (m_pPopup == nullptr) {
    auto popup = std::make_unique<CClientInfoActiveOff>(0, nullptr);
    account::ScopedAccountResources resources;
    if (!popup->Create(CClientInfoActiveOff::kTemplate, PopupParent(owner))) return nullptr;
    popup->SetNotifyWnd(owner.GetSafeHwnd());
    popup->SetResultPtr(&m_nPressedRow);
    m_pPopup = std::move(popup);
  }
  if (m_pPopup->IsWindowVisible()) m_pPopup->ShowWindow(SW_HIDE);
  m_pPopup->SetListKind(nRow, nCol);
  const auto value = static_cast<unsigned>(ItemData(owner, nRow));
  m_pPopup->FillOptionList(&value);
  return m_pPopup.get();
}

bool CGridColumnTraitActiveCell::OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint /*pt*/) {
  m_nPressedRow = nRow;
  InvalidateCell(owner, nRow, nCol);
  if (CClientInfoActiveOff* popup = PreparePopup(owner, nRow, nCol)) ShowBesideCell(*popup, owner, nRow, nCol);
  return false;
}

CWnd* CGridColumnTraitActiveCell::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  // Hiding the pop-up takes its activation, which releases the pressed row.
  const int pressed = m_nPressedRow;
  if (m_pPopup == nullptr && PreparePopup(owner, nRow, nCol) == nullptr) return nullptr;
  if (m_pPopup->IsWindowVisible()) m_pPopup->ShowWindow(SW_HIDE);
  if (nRow == pressed) return nullptr;
  CClientInfoActiveOff* popup = PreparePopup(owner, nRow, nCol);
  if (popup == nullptr) return nullptr;
  ShowBesideCell(*popup, owner, nRow, nCol);
  return popup;
}

// --- The option rows of the pop-ups -----------------------------------------------------

CGridColumnTraitActiveOffCell::CGridColumnTraitActiveOffCell() = default;
CGridColumnTraitActiveOffCell::~CGridColumnTraitActiveOffCell() = default;

void CGridColumnTraitActiveOffCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  grid_traits::EnsureBoldArialFont(m_BoldFont, dc);
  const COLORREF fill = nRow == 0 && ItemData(owner, 0) == 1 ? kGold : ListRowBack(owner, nRow);
  grid_traits::DrawFilledCell(owner, pLVCD, &m_BoldFont, fill, kNoColour, false, 1);
  *pResult = CDRF_SKIPDEFAULT;
}

// --- The fail count ---------------------------------------------------------------------

CGridColumnTraitFailCountCell::CGridColumnTraitFailCountCell(ResetCallback reset, MayOpenCallback mayOpen)
    : m_Reset(std::move(reset)), m_MayOpen(std::move(mayOpen)) {}

CGridColumnTraitFailCountCell::~CGridColumnTraitFailCountCell() {
  if (m_pPopup != nullptr && m_pPopup->GetSafeHwnd() != nullptr) m_pPopup->DestroyWindow();
}

CGridColumnTraitFailCountCell* CGridColumnTraitFailCountCell::CreateInstance(ResetCallback reset,
                                                                             MayOpenCallback mayOpen) {
  return new CGridColumnTraitFailCountCell(std::move(reset), std::move(mayOpen));
}

void CGridColumnTraitFailCountCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = grid_traits::RowOf(pLVCD);
  if (!grid_traits::IsItemPrePaint(pLVCD) || IsLastRow(owner, nRow) || ItemData(owner, nRow) == kAllBits) return;
  CDC& dc = *grid_traits::DcOf(pLVCD);
  grid_traits::EnsureBoldArialFont(m_BoldFont, dc);
  grid_traits::DrawFilledCell(owner, pLVCD, &m_BoldFont, nRow == 0 ? kGold : kNoColour, kNoColour,
                              nRow == m_nPressedRow, 2);
  *pResult = CDRF_SKIPDEFAULT;
}

bool CGridColumnTraitFailCountCell::OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint /*pt*/) {
  if (m_MayOpen && !m_MayOpen(nRow)) return false;
  m_nPressedRow = nRow;
  m_nClickedRow = nRow;
  InvalidateCell(owner, nRow, nCol);
  if (m_pPopup == nullptr) {
    auto popup = std::make_unique<CClientInfoFailCountReset>(this);
    account::ScopedAccountResources resources;
    if (!popup->Create(CClientInfoFailCountReset::kTemplate, PopupParent(owner))) return false;
    popup->SetNotifyWnd(owner.GetSafeHwnd());
    popup->SetResultPtr(&m_nPressedRow);
    m_pPopup = std::move(popup);
  }
  if (m_pPopup->IsWindowVisible()) m_pPopup->ShowWindow(SW_HIDE);
  m_pPopup->SetListKind(nRow, nCol);
  const auto value = static_cast<unsigned>(ItemData(owner, nRow));
  m_pPopup->InitResetList(&value);
  ShowBesideCell(*m_pPopup, owner, nRow, nCol);
  return false;
}

void CGridColumnTraitFailCountCell::OnResetChosen() {
  if (m_Reset) m_Reset(m_nClickedRow);
}

// --- The password reset -----------------------------------------------------------------

CGridColumnTraitReSetCell::CGridColumnTraitReSetCell() = default;
CGridColumnTraitReSetCell::~CGridColumnTraitReSetCell() = default;

void CGridColumnTraitReSetCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = grid_traits::RowOf(pLVCD);
  if (!grid_traits::IsItemPrePaint(pLVCD) || IsLastRow(owner, nRow)) return;
  CDC& dc = *grid_traits::DcOf(pLVCD);
  grid_traits::EnsureBoldArialFont(m_BoldFont, dc);
  const bool pressed = nRow == m_nPressedRow;
  CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  dc.FillSolidRect(&rect, pressed ? kPressedFill : kResetFace);
  if (pressed) {
    grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameDark, grid_traits::kFrameLight);
  } else {
    grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameLight, grid_traits::kFrameDark);
  }
  CFont* previousFont = dc.SelectObject(&m_BoldFont);
  const COLORREF previousText = pressed ? dc.SetTextColor(grid_traits::kWhite) : kNoColour;
  const int mode = dc.SetBkMode(TRANSPARENT);
  dc.DrawText(owner.GetItemText(nRow, pLVCD->iSubItem), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetBkMode(mode);
  if (previousText != kNoColour) dc.SetTextColor(previousText);
  dc.SelectObject(previousFont);
  *pResult = CDRF_SKIPDEFAULT;
}

bool CGridColumnTraitReSetCell::OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint /*pt*/) {
  if (IsLastRow(owner, nRow)) return false;
  m_nPressedRow = nRow;
  InvalidateCell(owner, nRow, nCol);
  CWnd* parent = owner.GetParent();
  const CString title = account::LoadAccountString(kResetTitleText);
  const CString question = account::LoadAccountString(kResetQuestionText);
  if (TrvMessageBox(parent, title, question, nullptr, CSize(229, 110), kTrvMessageBoxConfirm, 1) == IDOK &&
      parent != nullptr) {
    parent->SendMessage(WM_ACCOUNT_PASSWORD_RESET, 0, MAKELPARAM(static_cast<WORD>(nRow), static_cast<WORD>(nCol)));
  }
  m_nPressedRow = -1;
  InvalidateCell(owner, nRow, nCol);
  return false;
}

// --- The order details' action and status -----------------------------------------------

CGridColumnTraitOrderDetailsActionCell::CGridColumnTraitOrderDetailsActionCell() = default;
CGridColumnTraitOrderDetailsActionCell::~CGridColumnTraitOrderDetailsActionCell() = default;

void CGridColumnTraitOrderDetailsActionCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD,
                                                          LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const CString text = owner.GetItemText(grid_traits::RowOf(pLVCD), pLVCD->iSubItem);
  if (text.IsEmpty()) return;
  CDC& dc = *grid_traits::DcOf(pLVCD);
  grid_traits::EnsureBoldArialFont(m_BoldFont, dc);
  const COLORREF fill = text == u"New" || text == u"Trigger" ? kNewOrTriggerAction : kOtherAction;
  grid_traits::DrawFilledCell(owner, pLVCD, &m_BoldFont, fill, kNoColour, true, 2);
  *pResult = CDRF_SKIPDEFAULT;
}

CGridColumnTraitOrderDetailsStatusCell::CGridColumnTraitOrderDetailsStatusCell() = default;
CGridColumnTraitOrderDetailsStatusCell::~CGridColumnTraitOrderDetailsStatusCell() = default;

void CGridColumnTraitOrderDetailsStatusCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD,
                                                          LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  grid_traits::EnsureBoldArialFont(m_BoldFont, dc);
  CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  const COLORREF fill = owner.IsRowSelected(nRow) ? GetSysColor(COLOR_HIGHLIGHT) : ListRowBack(owner, nRow);
  if (fill != kNoColour) dc.FillSolidRect(&rect, fill);
  const DWORD data = ItemData(owner, nRow);
  const COLORREF previousText = data == 0   ? dc.SetTextColor(kStatusZeroText)
                                : data == 1 ? dc.SetTextColor(kStatusOneText)
                                            : dc.GetTextColor();
  CFont* previousFont = dc.SelectObject(&m_BoldFont);
  DrawLeftText(dc, owner.GetItemText(nRow, pLVCD->iSubItem), rect);
  dc.SelectObject(previousFont);
  dc.SetTextColor(previousText);
  *pResult = CDRF_SKIPDEFAULT;
}

// --- Profit and loss --------------------------------------------------------------------

CGridColumnTraitPositionPLCell::CGridColumnTraitPositionPLCell(ValueCallback value) : m_Value(std::move(value)) {}
CGridColumnTraitPositionPLCell::~CGridColumnTraitPositionPLCell() = default;

void CGridColumnTraitPositionPLCell::OnCustomDraw(CGridListCtrlEx& /*owner*/, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  int direction = 3;
  if (m_Value) {
    double value = 0.0;
    direction = m_Value(grid_traits::RowOf(pLVCD), -1, &value);
    if (direction == -1) return;
  }
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const CConfigData& preferences = *CConfigData::GetInstance();
  if (direction == 0) {
    pLVCD->clrText = preferences.GetPriceUpColor();
  } else if (direction == 1) {
    pLVCD->clrText = preferences.GetPriceDownColor();
  } else if (direction == 2) {
    return;
  }
  *pResult |= CDRF_NEWFONT;
}

// --- The highlighted row ----------------------------------------------------------------

CGridRowTraitSingleSpecial::CGridRowTraitSingleSpecial() = default;
CGridRowTraitSingleSpecial::~CGridRowTraitSingleSpecial() = default;

void CGridRowTraitSingleSpecial::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const bool subItemStage = (pLVCD->nmcd.dwDrawStage & CDDS_SUBITEM) != 0;
  const int nRow = grid_traits::RowOf(pLVCD);
  if (!subItemStage || nRow != m_nSpecialRow || pLVCD->iSubItem < 2) {
    CGridRowTraitText::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  CDC& dc = *grid_traits::DcOf(pLVCD);
  CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  dc.FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
  CFont* previousFont = nullptr;
  if (pLVCD->iSubItem == 2) {
    grid_traits::EnsureBoldArialFont(m_BoldFont, dc);
    previousFont = dc.SelectObject(&m_BoldFont);
  }
  const COLORREF previousText = dc.SetTextColor(grid_traits::kWhite);
  DrawLeftText(dc, owner.GetItemText(nRow, pLVCD->iSubItem), rect);
  dc.SetTextColor(previousText);
  if (previousFont != nullptr) dc.SelectObject(previousFont);
  *pResult = CDRF_SKIPDEFAULT;
}
