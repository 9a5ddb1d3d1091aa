/*
 * A static label opens a drop-down list over itself for editing and takes the chosen text back.
 * CComboStatic keeps the items and creates the editor, either a plain CStaticCombo or a
 * CCountryCombo. The editor ends its edit once, on a key, loss of focus or destruction, through
 * EndEdit, and ApplyEditedText puts a committed text into the label.
 */
#include "account/client_info/combo_static.h"

#include <algorithm>

#include "account/client_info/country_combo.h"
#include "client_info/label_editor_ending.h"
#include "grid/editors/editor_ending.h"
#include "mfc/dc.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

IMPLEMENT_DYNAMIC(CComboStatic, CEditableStatic)
IMPLEMENT_DYNAMIC(CStaticCombo, CComboBox)

int CComboStatic::s_bEditEnabled = 0;

namespace {
constexpr DWORD kComboStyle =
    WS_CHILD | WS_VSCROLL | WS_HSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | CBS_NOINTEGRALHEIGHT;
constexpr int kDropHeight = 150;
constexpr int kCountryDropHeight = 250;
constexpr int kCountryInset = 5;
}  // namespace

void CComboStatic::AddItem(int id, const CString& text) {
  m_arrItemId.push_back(id);
  m_arrItemText.push_back(text);
}

// The editor belongs to no member: once its window exists, it frees itself in PostNcDestroy.
void CComboStatic::OpenEditor() {
  CRect rect = EditorRect();
  CString text;
  GetWindowText(text);
  CStaticCombo* editor = nullptr;
  if (m_bCountry) {
    rect.DeflateRect(0, kCountryInset);
    editor = new CCountryCombo;
  } else {
    editor = new CStaticCombo;
  }
  if (!editor->Create(kComboStyle, rect, this, 0)) {
    delete editor;
    return;
  }
  editor->SetFont(GetFont());
  // The country editor brings its own names, so only the plain one is filled from the items.
  if (m_bCountry) {
    editor->SetStartText(text);
    editor->SetCurSel(editor->FindString(-1, text));
  } else if (!m_arrItemText.empty()) {
    editor->SetRedraw(FALSE);
    for (const CString& item : m_arrItemText) editor->AddString(item);
    editor->SetStartText(text);
    editor->SetCurSel(editor->FindString(-1, text));
    editor->SetRedraw(TRUE);
  }
  // A combo box's window height includes its dropped list, so this sets the room for the list and
  // not the height of the field.
  editor->SetWindowPos(nullptr, 0, 0, rect.Width(), m_bCountry ? kCountryDropHeight : kDropHeight,
                       SWP_NOMOVE | SWP_NOZORDER);
  editor->ShowWindow(SW_SHOW);
  editor->SetFocus();
}

void CComboStatic::ApplyEditedText(NMLVDISPINFOW* pInfo, LRESULT* pResult) {
  if (pResult != nullptr) *pResult = 0;
  // A null text leaves the label unchanged and posts no change, but the base class still gets its
  // call.
  if (LPCWSTR text = CommittedText(pInfo)) {
    SetWindowText(text);
    PostValueChanged();
  }
  CEditableStatic::ApplyEditedText(pInfo, pResult);
}

BEGIN_MESSAGE_MAP(CStaticCombo, CComboBox)
  ON_WM_KILLFOCUS()
  ON_WM_DESTROY()
  ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &CStaticCombo::FitDropWidth)
END_MESSAGE_MAP()

BOOL CStaticCombo::PreTranslateMessage(MSG* pMsg) {
  BOOL consumed = FALSE;
  if (grid_editors::EndOnMessage(
          *pMsg, false, [this](bool accept) { EndEdit(accept); }, consumed)) {
    return consumed;
  }
  return CComboBox::PreTranslateMessage(pMsg);
}

void CStaticCombo::OnKillFocus(CWnd* pNewWnd) {
  CComboBox::OnKillFocus(pNewWnd);
  // Focus that comes back to this same window does not end the edit; any other loss of focus
  // commits it.
  if (pNewWnd != nullptr && pNewWnd->m_hWnd == m_hWnd) return;
  EndEdit(TRUE);
}

void CStaticCombo::OnDestroy() {
  // The text has to be read while the window still exists. After an edit that has already ended,
  // this call does nothing.
  EndEdit(FALSE);
  CComboBox::OnDestroy();
}

void CStaticCombo::EndEdit(BOOL bCommit) {
  if (m_bEnded != 0) return;
  // The flag is set before FinishEdit, so a loss of focus or a destruction that follows cannot
  // finish the edit a second time.
  m_bEnded = 1;
  CString text;
  GetWindowText(text);
  const int selected = GetCurSel();
  const LPARAM data = selected == CB_ERR ? CB_ERR : static_cast<LPARAM>(GetItemData(selected));
  label_editors::FinishEdit(*this, text, m_strStartText, bCommit != FALSE, true, data);
}

// Measures the items just before the list drops. The limit applies to the text alone: with a limit
// of 300, a scroll bar of 17 and a "0" of 7, the list can be 324 wide.
BOOL CStaticCombo::FitDropWidth() {
  CClientDC dc(this);
  CFont* previous = dc.SelectObject(GetFont());
  int widest = 0;
  for (int i = 0; i < GetCount(); ++i) {
    CString text;
    GetLBText(i, text);
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
    if (widest > m_nMaxDropWidth) {
      widest = m_nMaxDropWidth;
      break;
    }
  }
  CRect dropped;
  GetDroppedControlRect(&dropped);
  // The scroll bar takes its width from the text, so it is added when the items fill the dropped
  // height.
  if (GetCount() * GetItemHeight(0) >= dropped.Height()) widest += GetSystemMetrics(SM_CXVSCROLL);
  widest += dc.GetTextExtent(CString(u"0")).cx;
  dc.SelectObject(previous);
  const int fieldHeight = GetItemHeight(-1);
  SetDroppedWidth(static_cast<UINT>(widest));
  SetItemHeight(-1, static_cast<UINT>(fieldHeight));
  return FALSE;
}

// WM_NCDESTROY is the window's last message, so the object can be freed here. It must therefore be
// created with new.
void CStaticCombo::PostNcDestroy() { delete this; }
