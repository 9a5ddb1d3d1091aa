#include "shared_controls/combo_box_ext.h"

#include <algorithm>

#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"

IMPLEMENT_DYNAMIC(CComboBoxExt, CComboBox)

BEGIN_MESSAGE_MAP(CComboBoxExt, CComboBox)
  ON_MESSAGE(CB_ADDSTRING, &CComboBoxExt::OnAddString)
  ON_MESSAGE(CB_DELETESTRING, &CComboBoxExt::OnDeleteString)
  ON_MESSAGE(CB_RESETCONTENT, &CComboBoxExt::OnResetContent)
  ON_MESSAGE(WM_COMBO_POST_CLOSEUP, &CComboBoxExt::OnPostCloseup)
  ON_WM_DESTROY()
  ON_WM_CTLCOLOR()
  ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &CComboBoxExt::OnDropdown)
  ON_CONTROL_REFLECT_EX(CBN_SELENDOK, &CComboBoxExt::OnSelendok)
  ON_CONTROL_REFLECT_EX(CBN_SELENDCANCEL, &CComboBoxExt::OnSelendcancel)
  ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CComboBoxExt::OnSelchange)
  ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, &CComboBoxExt::OnCloseup)
  ON_CONTROL_REFLECT_EX(CBN_EDITCHANGE, &CComboBoxExt::OnEditchange)
END_MESSAGE_MAP()

CComboBoxExt::CComboBoxExt() : m_clrAlertBkg(GetSysColor(COLOR_WINDOW)), m_clrAlertText(GetSysColor(COLOR_WINDOWTEXT)) {
  m_brAlert.CreateSolidBrush(m_clrAlertBkg);
}

CComboBoxExt::~CComboBoxExt() = default;

CComboBoxExt::CItemData* CComboBoxExt::RecordOf(int nIndex) const {
  if (nIndex < 0 || m_hWnd == nullptr) return nullptr;
  const LRESULT data = ::SendMessageW(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0);
  if (data == CB_ERR || data == 0) return nullptr;
  auto* record = reinterpret_cast<CItemData*>(data);
  return PositionOf(record) >= 0 ? record : nullptr;
}

int CComboBoxExt::PositionOf(const CItemData* pData) const {
  for (size_t i = 0; i < m_records.size(); ++i) {
    if (m_records[i].get() == pData) return static_cast<int>(i);
  }
  return -1;
}

CComboBoxExt::CItemData* CComboBoxExt::GetRecord(int nIndex) const {
  return nIndex >= 0 && nIndex < GetRecordCount() ? m_records[static_cast<size_t>(nIndex)].get() : nullptr;
}

LRESULT CComboBoxExt::OnAddString(WPARAM wParam, LPARAM lParam) {
  const LRESULT index = CComboBox::DefWindowProc(CB_ADDSTRING, wParam, lParam);
  if (wParam != 0 || index == CB_ERR || index == CB_ERRSPACE) return index;
  auto record = std::make_unique<CItemData>();
  record->m_strText = reinterpret_cast<LPCWSTR>(lParam);
  ::SendMessageW(m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(record.get()));
  m_records.push_back(std::move(record));
  return index;
}

LRESULT CComboBoxExt::OnDeleteString(WPARAM wParam, LPARAM lParam) {
  if (lParam == 0) {
    if (CItemData* record = RecordOf(static_cast<int>(wParam))) {
      m_records.erase(m_records.begin() + PositionOf(record));
    }
  }
  return CComboBox::DefWindowProc(CB_DELETESTRING, wParam, lParam);
}

LRESULT CComboBoxExt::OnResetContent(WPARAM, LPARAM) {
  m_strText.Empty();
  m_records.clear();
  return CComboBox::DefWindowProc(CB_RESETCONTENT, 0, 0);
}

void CComboBoxExt::OnDestroy() {
  if (m_ListBox.m_hWnd != nullptr) m_ListBox.UnsubclassWindow();
  CComboBox::OnDestroy();
  m_records.clear();
}

int CComboBoxExt::AddStringWithInfo(LPCWSTR lpszString, LPCWSTR lpszInfo, int showTooltip) {
  const int index = AddString(lpszString);
  SetLBInfo(index, lpszInfo, showTooltip);
  return index;
}

int CComboBoxExt::InsertStringWithInfo(int nIndex, LPCWSTR lpszString, LPCWSTR, int) {
  InsertString(nIndex, lpszString);
  return nIndex;
}

DWORD_PTR CComboBoxExt::GetItemData(int nIndex) const {
  const CItemData* record = RecordOf(nIndex);
  return record != nullptr ? record->m_dwItemData : static_cast<DWORD_PTR>(-1);
}

int CComboBoxExt::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  CItemData* record = RecordOf(nIndex);
  if (record == nullptr) return -1;
  record->m_dwItemData = dwItemData;
  return 0;
}

void CComboBoxExt::GetLBInfo(int nIndex, CString& info) const {
  if (const CItemData* record = RecordOf(nIndex)) info = record->m_strInfo;
}

void CComboBoxExt::SetLBInfo(int nIndex, LPCWSTR lpszInfo, int showTooltip) {
  if (CItemData* record = RecordOf(nIndex)) {
    record->m_strInfo = lpszInfo != nullptr ? lpszInfo : u"";
    record->m_nShowTooltip = showTooltip;
  }
}

int CComboBoxExt::GetLBShowItemTooltipState(int nIndex) const {
  const CItemData* record = RecordOf(nIndex);
  return record != nullptr ? record->m_nShowTooltip : 0;
}

void CComboBoxExt::SetLBShowItemTooltip(int nIndex, int show) {
  if (CItemData* record = RecordOf(nIndex)) record->m_nShowTooltip = show;
}

int CComboBoxExt::FindInfo(int nStartAfter, LPCWSTR lpszInfo) const {
  CString wanted(lpszInfo);
  wanted.MakeLower();
  for (int i = nStartAfter + 1; i < GetCount(); ++i) {
    CString info;
    GetLBInfo(i, info);
    info.MakeLower();
    if (info.Find(wanted) >= 0) return i;
  }
  return -1;
}

int CComboBoxExt::FindInfoExact(int nStartAfter, LPCWSTR lpszInfo) const {
  CString wanted(lpszInfo);
  wanted.MakeLower();
  for (int i = nStartAfter + 1; i < GetCount(); ++i) {
    CString info;
    GetLBInfo(i, info);
    info.MakeLower();
    if (info == wanted) return i;
  }
  return -1;
}

int CComboBoxExt::SelectInfo(int nStartAfter, LPCWSTR lpszInfo) {
  const int found = FindInfo(nStartAfter, lpszInfo);
  if (found >= 0) SetCurSel(found);
  return found;
}

int CComboBoxExt::AddItem(CItemData* pData) {
  if (pData == nullptr || pData->m_nInList != 0 || PositionOf(pData) < 0) return -1;
  const LRESULT index = ::SendMessageW(m_hWnd, CB_ADDSTRING, static_cast<WPARAM>(PositionOf(pData) + 1),
                                       reinterpret_cast<LPARAM>(pData->m_strText.GetString()));
  if (index != CB_ERR && index != CB_ERRSPACE) {
    pData->m_nInList = 1;
    ::SendMessageW(m_hWnd, CB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(pData));
  }
  return static_cast<int>(index);
}

int CComboBoxExt::DeleteItem(CItemData* pData) {
  if (pData == nullptr || pData->m_nInList == 0 || PositionOf(pData) < 0) return -1;
  pData->m_nInList = 0;
  for (int i = 0; i < GetCount(); ++i) {
    if (::SendMessageW(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == reinterpret_cast<LRESULT>(pData)) {
      return static_cast<int>(
          ::SendMessageW(m_hWnd, CB_DELETESTRING, static_cast<WPARAM>(i), static_cast<LPARAM>(PositionOf(pData) + 1)));
    }
  }
  return -1;
}

void CComboBoxExt::ClearList() {
  m_records.clear();
  for (int i = GetCount() - 1; i >= 0; --i) ::SendMessageW(m_hWnd, CB_DELETESTRING, static_cast<WPARAM>(i), 1);
}

void CComboBoxExt::RestoreRecords() {
  for (size_t i = 0; i < m_records.size(); ++i) {
    if (m_records[i]->m_nInList == 0) AddItem(m_records[i].get());
  }
}

void CComboBoxExt::AlertBkg(int alert, int redraw) {
  m_nAlertBkg = alert;
  if (redraw && m_hWnd != nullptr) Invalidate();
}

void CComboBoxExt::AlertText(int alert, int redraw) {
  m_nAlertText = alert;
  if (redraw && m_hWnd != nullptr) Invalidate();
}

void CComboBoxExt::SetAlertColorBkg(COLORREF colour) {
  m_clrAlertBkg = colour;
  m_brAlert.DeleteObject();
  m_brAlert.CreateSolidBrush(colour);
}

void CComboBoxExt::PreSubclassWindow() {
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (GetComboBoxInfo(&info) && info.hwndList != nullptr && m_ListBox.SubclassWindow(info.hwndList)) {
    m_ListBox.SetOwnerCombo(this);
  }
  CComboBox::PreSubclassWindow();
}

HBRUSH CComboBoxExt::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH brush = CComboBox::OnCtlColor(pDC, pWnd, nCtlColor);
  if ((GetStyle() & 0x3) != CBS_DROPDOWN || nCtlColor != CTLCOLOR_EDIT) return brush;
  pDC->SetTextColor(m_nAlertText ? m_clrAlertText : GetSysColor(COLOR_WINDOWTEXT));
  if (m_nAlertBkg) {
    pDC->SetBkColor(m_clrAlertBkg);
    return static_cast<HBRUSH>(m_brAlert.GetSafeHandle());
  }
  pDC->SetBkColor(GetSysColor(COLOR_WINDOW));
  return brush;
}

BOOL CComboBoxExt::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if ((GetStyle() & 0x3) == CBS_DROPDOWNLIST && message == WM_CTLCOLOREDIT && (m_nAlertBkg || m_nAlertText)) {
    if (wParam == 0) {
      if (pResult != nullptr) *pResult = 0;
      return TRUE;
    }
    HDC dc = reinterpret_cast<HDC>(wParam);
    if (m_nAlertText) ::SetTextColor(dc, m_clrAlertText);
    if (m_nAlertBkg) ::SetBkColor(dc, m_clrAlertBkg);
    if (pResult != nullptr) *pResult = reinterpret_cast<LRESULT>(m_brAlert.GetSafeHandle());
    return TRUE;
  }
  return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CComboBoxExt::OnDropdown() {
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  if (m_nAdjustWidth) {
    CClientDC dc(this);
    CFont* old = dc.SelectObject(GetFont());
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i) {
      CString text;
      GetLBText(i, text);
      widest = std::max<int>(widest, dc.GetTextExtent(text).cx + metrics.tmAveCharWidth);
    }
    dc.SelectObject(old);
    widest += 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
    if (GetDroppedWidth() < widest) SetDroppedWidth(static_cast<UINT>(widest));
  }
  return FALSE;
}

void CComboBoxExt::FitDropDownToItems() {
  if (IsSimple() || m_ListBox.m_hWnd == nullptr) return;
  CRect list;
  m_ListBox.GetWindowRect(&list);
  CRect client;
  m_ListBox.GetClientRect(&client);
  int height = list.Height() - client.Height();
  const int limit = GetSystemMetrics(SM_CYSCREEN) / 2;
  for (int i = 0; i < GetCount(); ++i) {
    height += GetItemHeight(i);
    if (height > limit) break;
  }
  CRect combo;
  GetWindowRect(&combo);
  int top = list.top;
  if (list.top < combo.top && list.bottom != combo.top) top = combo.top - height;
  ::SetWindowPos(m_ListBox.m_hWnd, nullptr, list.left, top, list.Width(), height, SWP_NOZORDER | SWP_NOACTIVATE);
  m_ListBox.RedrawWindow();
}

BOOL CComboBoxExt::OnSelendok() {
  const int selected = GetCurSel();
  if (GetDroppedState() && selected >= 0) {
    GetLBText(selected, m_strText);
    SetWindowText(m_strText);
    m_nEditSelStart = m_nEditSelEnd = m_strText.GetLength();
    SetEditSel(m_nEditSelStart, m_nEditSelEnd);
  }
  return FALSE;
}

// True keeps the notification from the host.
BOOL CComboBoxExt::OnSelendcancel() { return m_bClosingForSearch; }

BOOL CComboBoxExt::OnSelchange() {
  if (GetDroppedState()) {
    m_nEditSelStart = 0;
    m_nEditSelEnd = -1;
  }
  const int selected = GetCurSel();
  if (m_nEditChanged == 0 && m_nMode != 0 && !IsSimple() && selected >= 0) {
    GetLBText(selected, m_strText);
    SetWindowText(m_strText);
  }
  return FALSE;
}

BOOL CComboBoxExt::OnCloseup() {
  RestoreRecords();
  if (m_nEditChanged != 0 && (GetStyle() & 0x3) == CBS_DROPDOWN) {
    GetWindowText(m_strCloseUpText);
    if (!m_strCloseUpText.IsEmpty()) {
      PostMessage(WM_COMBO_POST_CLOSEUP, 0, reinterpret_cast<LPARAM>(m_strCloseUpText.GetString()));
    }
  }
  m_nEditChanged = 0;
  return m_bClosingForSearch;
}

LRESULT CComboBoxExt::OnPostCloseup(WPARAM, LPARAM) {
  // The close-up text member stays until the next close-up, which is never before this.
  const CString copy = m_strCloseUpText;
  if (m_nAutoCompleted != 0 || copy.CompareNoCase(m_strText) != 0) m_strText = copy;
  const int found = FindStringExact(-1, m_strText);
  SetCurSel(found);
  if (found < 0) SetWindowText(m_strText);
  if (m_nAutoCompleted == 0) {
    if (m_nEditSelStart != 0 || m_nEditSelEnd != 0) {
      PostMessage(CB_SETEDITSEL, 0, MAKELPARAM(m_nEditSelStart, m_nEditSelEnd));
    } else {
      const int end = found >= 0 ? m_strText.GetLength() : 0;
      PostMessage(CB_SETEDITSEL, 0, MAKELPARAM(end, end));
    }
  }
  return 1;
}

BOOL CComboBoxExt::PreTranslateMessage(MSG* pMsg) {
  if (m_nMode == 2 && pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_DELETE || pMsg->wParam == VK_BACK)) {
    m_nAutoComplete = 0;
  }
  return CComboBox::PreTranslateMessage(pMsg);
}
