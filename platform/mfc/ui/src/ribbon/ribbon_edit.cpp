/*
 * Implements a ribbon text field and, built on it, a combo box. The field paints itself from
 * m_strEdit and opens a real edit control over the same rectangle only when clicked; that control
 * is created once, then hidden and reused. Enter or loss of focus makes EndEdit store the text
 * through SetEditText and notify the command, while Escape just hides the control. The combo box
 * answers a click with a pop-up menu of its items instead.
 */
#include "mfc/ribbon/ribbon_edit.h"

#include <algorithm>
#include <cstdint>

#include "mfc/controls.h"
#include "mfc/dc.h"
#include "mfc/menu.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/visual_manager.h"
#include "ribbon_metrics.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/menu.h"

IMPLEMENT_DYNCREATE(CMFCRibbonEdit, CMFCRibbonButton)
IMPLEMENT_DYNCREATE(CMFCRibbonComboBox, CMFCRibbonEdit)

namespace {

constexpr int kDefaultFieldWidth = 60;

// The leading integer of a typed text (0 without digits), saturated to int.
int ParseNumber(const CString& text) {
  long long value = 0;
  int i = 0;
  const bool negative = text.GetLength() > 0 && text[0] == u'-';
  if (negative) ++i;
  for (; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    // The cap of 2^32 lies beyond int, yet leaves room for the next multiplication by ten, so a
    // long row of digits cannot overflow. "99999999999" stops at 4294967296 and is clamped below
    // to 2147483647; "-12ab" gives -12.
    value = std::min<long long>(value * 10 + (text[i] - u'0'), 1LL << 32);
  }
  value = negative ? -value : value;
  return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// The edit control over the field: Enter and leaving it take the text, Escape drops it.
class RibbonEditBox : public CEdit {
 public:
  explicit RibbonEditBox(CMFCRibbonEdit* element) : element_(element) {}

 protected:
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_RETURN || nChar == VK_ESCAPE) {
      // EndEdit hides this control but does not delete it, so the object is still valid when the
      // handler returns.
      element_->EndEdit(nChar == VK_RETURN);
      return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
  }
  void OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    element_->EndEdit(TRUE);
  }
  // Asks for all keys, so that Enter and Escape reach OnKeyDown instead of being used up by dialog
  // key handling.
  UINT OnGetDlgCode() { return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS; }
  DECLARE_MESSAGE_MAP()

 private:
  CMFCRibbonEdit* element_;
};

BEGIN_MESSAGE_MAP(RibbonEditBox, CEdit)
  ON_WM_KEYDOWN()
  ON_WM_KILLFOCUS()
  ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

}  // namespace

CMFCRibbonEdit::CMFCRibbonEdit(UINT nID, int nWidth, LPCWSTR lpszLabel, int nImage)
    : CMFCRibbonButton(nID, lpszLabel, nImage), m_nWidth(nWidth) {}

CMFCRibbonEdit::~CMFCRibbonEdit() {
  if (m_pWndEdit == nullptr) return;
  m_pWndEdit->DestroyWindow();
  delete m_pWndEdit;
}

void CMFCRibbonEdit::SetEditText(CString strText) {
  // A field with spin buttons holds a number within its limits or nothing. With limits 1 to 10,
  // "25" becomes "10", and "abc", read as 0, becomes "1".
  if (m_bHasSpinButtons && !strText.IsEmpty()) {
    strText.Format(u"%d", std::clamp(ParseNumber(strText), m_nMin, m_nMax));
  }
  m_strEdit = strText;
  if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) m_pWndEdit->SetWindowText(m_strEdit);
  Redraw();
}

void CMFCRibbonEdit::EnableSpinButtons(int nMin, int nMax) {
  m_bHasSpinButtons = TRUE;
  // Sorted because std::clamp needs a lower bound that does not exceed the upper one: a call with
  // (10, 1) stores 1 to 10. Text already in the field is not clamped until the next SetEditText.
  m_nMin = std::min(nMin, nMax);
  m_nMax = std::max(nMin, nMax);
}

CSize CMFCRibbonEdit::GetRegularSize(CDC* pDC) {
  OnCalcTextSize(pDC);
  const int label = m_sizeTextRight.cx > 0 ? m_sizeTextRight.cx + ribbon::kTextMargin : 0;
  // GetFieldRect applies the same fallback for a width of 0 or less; the two must agree, or the
  // field would cover the label or leave a gap.
  const int field = m_nWidth > 0 ? m_nWidth : kDefaultFieldWidth;
  return CSize(ribbon::kTextMargin + label + field, ribbon::kSmallRowHeight);
}

CRect CMFCRibbonEdit::GetFieldRect() const {
  const int field = m_nWidth > 0 ? m_nWidth : kDefaultFieldWidth;
  // The field keeps to the right edge, and std::max stops it at the element's left edge when space
  // is short. In an element from 100 to 140, a field of 60 starts at 100, not at 80.
  CRect rect(std::max(m_rect.left, m_rect.right - field), m_rect.top + 2, m_rect.right, m_rect.bottom - 2);
  return rect;
}

void CMFCRibbonEdit::OnDraw(CDC* pDC) {
  if (pDC == nullptr || m_rect.IsRectEmpty()) return;
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  const COLORREF text = look->OnFillRibbonButton(pDC, this);
  const CRect field = GetFieldRect();
  CRect label(m_rect.left + ribbon::kTextMargin, m_rect.top, field.left, m_rect.bottom);
  DrawRibbonText(pDC, m_strText, label, DT_SINGLELINE | DT_VCENTER, text);
  look->OnDrawRibbonEdit(pDC, field, !m_bIsDisabled);
  // The combo box is drawn here too. Its value gives up the arrow's width on the right, so a long
  // text ends in an ellipsis before the arrow.
  const bool list = IsKindOf(RUNTIME_CLASS(CMFCRibbonComboBox)) != FALSE;
  CRect value = field;
  value.DeflateRect(3, 0, list ? ribbon::kMenuArrowWidth : 3, 0);
  const COLORREF valueText = m_bIsDisabled ? look->GetLookColors().clrGrayText : RGB(0, 0, 0);
  DrawRibbonText(pDC, m_strEdit, value, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS, valueText);
  if (!list) return;
  ribbon::DrawDropArrow(pDC, CPoint(field.right - ribbon::kMenuArrowWidth / 2, field.CenterPoint().y), valueText);
}

void CMFCRibbonEdit::OnClick(CPoint) { OpenEditBox(); }

void CMFCRibbonEdit::OpenEditBox() {
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr) return;
  if (m_pWndEdit == nullptr) {
    m_pWndEdit = new RibbonEditBox(this);
    if (!m_pWndEdit->Create(WS_CHILD | ES_AUTOHSCROLL | (m_bHasSpinButtons ? ES_NUMBER : 0), GetFieldRect(),
                            m_pRibbonBar, m_nID)) {
      // Back to null after a failure, so that the next click tries again instead of using a
      // control without a window.
      delete m_pWndEdit;
      m_pWndEdit = nullptr;
      return;
    }
    m_pWndEdit->SetFont(CFont::FromHandle(m_pRibbonBar->GetBarFont()), FALSE);
  }
  // Done at each opening, not just the first, because the element may have been moved or its text
  // changed since the control was created.
  m_pWndEdit->MoveWindow(GetFieldRect());
  m_pWndEdit->SetWindowText(m_strEdit);
  m_pWndEdit->ShowWindow(SW_SHOW);
  m_pWndEdit->SetFocus();
  m_pWndEdit->SetSel(0, -1);
}

void CMFCRibbonEdit::EndEdit(BOOL bTakeText) {
  if (m_pWndEdit == nullptr || !m_pWndEdit->IsWindowVisible()) return;
  CString text;
  m_pWndEdit->GetWindowText(text);
  // Hidden first: the focus it loses must not end the edit a second time.
  m_pWndEdit->ShowWindow(SW_HIDE);
  if (m_pRibbonBar != nullptr && CWnd::GetFocus() == nullptr) m_pRibbonBar->SetFocus();
  if (!bTakeText) return;
  SetEditText(text);
  NotifyCommand();
}

void CMFCRibbonEdit::CopyFrom(const CMFCRibbonBaseElement& src) {
  CMFCRibbonButton::CopyFrom(src);
  const auto* edit = DYNAMIC_DOWNCAST(CMFCRibbonEdit, const_cast<CMFCRibbonBaseElement*>(&src));
  if (edit == nullptr) return;
  // m_pWndEdit is left out on purpose: each element deletes its own control, so a shared pointer
  // would be deleted twice.
  m_strEdit = edit->m_strEdit;
  m_nWidth = edit->m_nWidth;
  m_bHasSpinButtons = edit->m_bHasSpinButtons;
  m_nMin = edit->m_nMin;
  m_nMax = edit->m_nMax;
}

CMFCRibbonComboBox::CMFCRibbonComboBox(UINT nID, BOOL bHasEditBox, int nWidth, LPCWSTR lpszLabel, int nImage)
    : CMFCRibbonEdit(nID, nWidth, lpszLabel, nImage), m_bHasEditBox(bHasEditBox) {}

INT_PTR CMFCRibbonComboBox::AddItem(LPCWSTR lpszItem, DWORD_PTR dwData) {
  // Label and data are added together, since one index must name the same item in both arrays.
  // DeleteItem and RemoveAllItems keep them in step as well.
  m_lstItemData.Add(dwData);
  return m_lstItems.Add(lpszItem != nullptr ? lpszItem : u"");
}

LPCWSTR CMFCRibbonComboBox::GetItem(int iIndex) const {
  return iIndex >= 0 && iIndex < m_lstItems.GetSize() ? m_lstItems[iIndex].GetString() : nullptr;
}

DWORD_PTR CMFCRibbonComboBox::GetItemData(int iIndex) const {
  return iIndex >= 0 && iIndex < m_lstItemData.GetSize() ? m_lstItemData[iIndex] : 0;
}

BOOL CMFCRibbonComboBox::SelectItem(int iIndex) {
  // An index outside the list clears the selection and the text; DeleteItem and RemoveAllItems
  // pass -1 for just that.
  if (iIndex < 0 || iIndex >= m_lstItems.GetSize()) {
    m_iSelIndex = -1;
    m_strEdit.Empty();
    Redraw();
    return FALSE;
  }
  m_iSelIndex = iIndex;
  m_strEdit = m_lstItems[iIndex];
  Redraw();
  return TRUE;
}

BOOL CMFCRibbonComboBox::SelectItem(DWORD_PTR dwData) {
  // The first item with this data is taken. Without a match the current selection stays as it is,
  // unlike with an index outside the list.
  for (INT_PTR i = 0; i < m_lstItemData.GetSize(); ++i) {
    if (m_lstItemData[i] == dwData) return SelectItem(static_cast<int>(i));
  }
  return FALSE;
}

BOOL CMFCRibbonComboBox::SelectItem(LPCWSTR lpszText) {
  const int index = FindItem(lpszText);
  return index >= 0 && SelectItem(index);
}

int CMFCRibbonComboBox::FindItem(LPCWSTR lpszText) const {
  if (lpszText == nullptr) return -1;
  for (INT_PTR i = 0; i < m_lstItems.GetSize(); ++i) {
    if (m_lstItems[i].CompareNoCase(lpszText) == 0) return static_cast<int>(i);
  }
  return -1;
}

BOOL CMFCRibbonComboBox::DeleteItem(int iIndex) {
  if (iIndex < 0 || iIndex >= m_lstItems.GetSize()) return FALSE;
  m_lstItems.RemoveAt(iIndex);
  m_lstItemData.RemoveAt(iIndex);
  if (m_iSelIndex == iIndex) {
    SelectItem(-1);
  } else if (m_iSelIndex > iIndex) {
    // An item before the selected one is gone, so the index steps down to stay on the same item:
    // deleting item 1 while 3 is selected leaves 2.
    --m_iSelIndex;
  }
  return TRUE;
}

void CMFCRibbonComboBox::RemoveAllItems() {
  m_lstItems.RemoveAll();
  m_lstItemData.RemoveAll();
  SelectItem(-1);
}

int CMFCRibbonComboBox::TrackItems() {
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr || GetCount() == 0) return -1;
  CMenu menu;
  menu.CreatePopupMenu();
  for (INT_PTR i = 0; i < m_lstItems.GetSize(); ++i) {
    // The command is the index plus one, because TrackPopupMenu answers 0 when nothing is chosen.
    // The third item gets command 3, which the return below turns back into index 2.
    menu.AppendMenu(MF_STRING | (i == m_iSelIndex ? MF_CHECKED : 0), static_cast<UINT_PTR>(i + 1), m_lstItems[i]);
  }
  const CRect field = GetFieldRect();
  CPoint corner(field.left, field.bottom);
  m_pRibbonBar->ClientToScreen(&corner);
  const UINT chosen =
      static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTBUTTON, corner.x, corner.y, m_pRibbonBar));
  return chosen == 0 ? -1 : static_cast<int>(chosen) - 1;
}

void CMFCRibbonComboBox::OnClick(CPoint) {
  const int chosen = TrackItems();
  if (chosen < 0) return;
  SelectItem(chosen);
  NotifyCommand();
}

void CMFCRibbonComboBox::CopyFrom(const CMFCRibbonBaseElement& src) {
  CMFCRibbonEdit::CopyFrom(src);
  const auto* combo = DYNAMIC_DOWNCAST(CMFCRibbonComboBox, const_cast<CMFCRibbonBaseElement*>(&src));
  if (combo == nullptr) return;
  m_lstItems.Copy(combo->m_lstItems);
  m_lstItemData.Copy(combo->m_lstItemData);
  m_iSelIndex = combo->m_iSelIndex;
  m_bHasEditBox = combo->m_bHasEditBox;
}
