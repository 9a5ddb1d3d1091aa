/*
 * Wraps the basic window controls: static, button, edit, list box, combo box and scroll bar. Most
 * methods translate a call into one control message and cast the reply, so the state stays in the
 * control's window. Owner-draw works the other way: the parent reflects WM_DRAWITEM or
 * WM_MEASUREITEM into OnChildNotify, which goes through one shared helper to DrawItem or
 * MeasureItem. CBitmapButton builds on that path to paint itself from bitmaps loaded beforehand.
 */
#include "mfc/controls.h"

#include "mfc/dc.h"
#include "mfc/message_map.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

// The owner-draw messages a control answers itself when the parent reflects them.
BOOL OwnerDrawNotify(UINT message, LPARAM lParam, LRESULT* pResult, void (*draw)(void*, LPDRAWITEMSTRUCT),
                     void (*measure)(void*, LPMEASUREITEMSTRUCT), void* control) {
  // Passing the control as void* lets unrelated classes share this helper. Each callback must cast
  // back to the very class whose this pointer was passed in.
  if (message == WM_DRAWITEM && draw != nullptr) {
    draw(control, reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  } else if (message == WM_MEASUREITEM && measure != nullptr) {
    measure(control, reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
  } else {
    // FALSE reports the message as not handled.
    return FALSE;
  }
  if (pResult != nullptr) *pResult = TRUE;
  return TRUE;
}

}  // namespace

// CStatic
BOOL CStatic::Create(LPCWSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_STATICW, lpszText, dwStyle, rect, pParentWnd, nID);
}
// The return value is the bitmap shown before; the caller decides what becomes of it, since this
// class keeps no record of either one.
HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
  return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
HBITMAP CStatic::GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
HICON CStatic::SetIcon(HICON hIcon) {
  return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon)));
}
HICON CStatic::GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }
BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // Static controls get no measure callback, so everything but WM_DRAWITEM takes the default
  // route.
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  return OwnerDrawNotify(
      message, lParam, pResult, [](void* c, LPDRAWITEMSTRUCT d) { static_cast<CStatic*>(c)->DrawItem(d); }, nullptr,
      this);
}
// Does nothing by default; a derived class with an owner-draw style overrides it to paint.
void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

// CButton
BOOL CButton::Create(LPCWSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_BUTTONW, lpszCaption, dwStyle, rect, pParentWnd, nID);
}
// Gives BST_UNCHECKED, BST_CHECKED or, for three-state buttons, BST_INDETERMINATE, so a plain
// truth test would take the third for checked.
int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
// Changes just the pressed look; the check state is left alone and the parent gets no click.
void CButton::SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, bHighlight); }
// The low 16 bits hold the styles special to buttons, while the WS_ styles sit above them and are
// masked off.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }
HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
  return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
// Uses the same message as SetBitmap; the IMAGE_ constant tells the control which kind of handle
// it gets.
HICON CButton::SetIcon(HICON hIcon) {
  return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
}
// Acts like a user's click, so the parent receives BN_CLICKED before this returns.
void CButton::Click() { SendMessage(BM_CLICK); }
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  return OwnerDrawNotify(
      message, lParam, pResult, [](void* c, LPDRAWITEMSTRUCT d) { static_cast<CButton*>(c)->DrawItem(d); }, nullptr,
      this);
}
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

// CBitmapButton

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel, UINT nIDBitmapResourceFocus,
                                UINT nIDBitmapResourceDisabled) {
  // All four images are dropped first, so the object can be loaded again and an optional image
  // left out this time does not linger from the last call.
  for (CBitmap* bitmap : {&m_bitmap, &m_bitmapSel, &m_bitmapFocus, &m_bitmapDisabled}) bitmap->DeleteObject();
  BOOL loaded = m_bitmap.LoadBitmap(nIDBitmapResource);
  // The load stands left of the && so that it runs even after an earlier failure. If the main
  // bitmap is missing, the others are still loaded and the result is FALSE.
  if (nIDBitmapResourceSel != 0) loaded = m_bitmapSel.LoadBitmap(nIDBitmapResourceSel) && loaded;
  if (nIDBitmapResourceFocus != 0) loaded = m_bitmapFocus.LoadBitmap(nIDBitmapResourceFocus) && loaded;
  if (nIDBitmapResourceDisabled != 0) loaded = m_bitmapDisabled.LoadBitmap(nIDBitmapResourceDisabled) && loaded;
  return loaded;
}

// Takes the size from the main bitmap alone, so the other images should have the same dimensions.
// Without a main bitmap the button keeps its size.
void CBitmapButton::SizeToContent() {
  BITMAP info{};
  if (m_bitmap.m_hObject == nullptr || m_bitmap.GetBitmap(&info) == 0) return;
  // The -1 coordinates have no effect, because SWP_NOMOVE makes the call ignore them.
  SetWindowPos(nullptr, -1, -1, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  const UINT state = lpDrawItemStruct->itemState;
  CBitmap* bitmap = &m_bitmap;
  // The order sets the priority: pressed, then focused, then disabled. A state without its own
  // image falls through to the next test, so a pressed and focused button lacking a pressed image
  // shows the focus image, and with no match the main one stays.
  if ((state & ODS_SELECTED) && m_bitmapSel.m_hObject != nullptr) {
    bitmap = &m_bitmapSel;
  } else if ((state & ODS_FOCUS) && m_bitmapFocus.m_hObject != nullptr) {
    bitmap = &m_bitmapFocus;
  } else if ((state & ODS_DISABLED) && m_bitmapDisabled.m_hObject != nullptr) {
    bitmap = &m_bitmapDisabled;
  }
  if (bitmap->m_hObject == nullptr) return;
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  CDC memory;
  memory.CreateCompatibleDC(dc);
  CBitmap* previous = memory.SelectObject(bitmap);
  const CRect item(lpDrawItemStruct->rcItem);
  // Copies at original size from the bitmap's top left corner: nothing is stretched, and a bitmap
  // larger than the item is cut off.
  dc->BitBlt(item.left, item.top, item.Width(), item.Height(), &memory, 0, 0, SRCCOPY);
  // Puts the old bitmap back before the memory DC goes away; a bitmap can be selected into one DC
  // at a time and cannot be deleted while selected.
  memory.SelectObject(previous);
}

// CEdit
BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_EDITW, nullptr, dwStyle, rect, pParentWnd, nID);
}
// 0 and -1 select all the text; a start of -1 removes the selection.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
  SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
  // EM_SETSEL moves the selection without bringing it into view, so scrolling takes a second
  // message.
  if (!bNoScroll) SendMessage(EM_SCROLLCARET);
}
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
  // The casts to short keep -1 intact: 0xFFFF0000 unpacks to start 0 and end -1, which selects
  // everything. Without them the end would be 65535.
  SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)), bNoScroll);
}
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  DWORD start = 0;
  DWORD end = 0;
  // Passing pointers yields full 32-bit positions, whereas the overload without arguments packs
  // both into 16-bit halves and cannot express positions above 65535.
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  nStartChar = static_cast<int>(start);
  nEndChar = static_cast<int>(end);
}
DWORD CEdit::GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
void CEdit::ReplaceSel(LPCWSTR lpszNewText, BOOL bCanUndo) {
  SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
}
// Limits what the user can type; text already present or set by the program is not shortened.
void CEdit::SetLimitText(UINT nMax) { SendMessage(EM_SETLIMITTEXT, nMax); }
void CEdit::LimitText(int nChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
// Zero removes the mask character, and the text is then shown as typed.
void CEdit::SetPasswordChar(WCHAR ch) { SendMessage(EM_SETPASSWORDCHAR, ch); }
WCHAR CEdit::GetPasswordChar() const { return static_cast<WCHAR>(SendMessage(EM_GETPASSWORDCHAR)); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
// The control sets this flag on user edits; clear it after saving so that GetModify reports later
// changes.
void CEdit::SetModify(BOOL bModified) { SendMessage(EM_SETMODIFY, bModified); }
int CEdit::GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
// Copies one line, counted from zero, and returns its length. The control adds no terminator, so
// the caller must use the returned count or terminate the text itself.
int CEdit::GetLine(int nIndex, LPWSTR lpszBuffer, int nMaxLength) const {
  // The buffer's first word is about to be overwritten, which needs room for at least one
  // character.
  if (lpszBuffer == nullptr || nMaxLength <= 0) return 0;
  *reinterpret_cast<WORD*>(lpszBuffer) = static_cast<WORD>(nMaxLength);
  // EM_GETLINE reads the buffer's capacity from its first word, so the size has to be stored there
  // before the message is sent; the text then overwrites it.
  return static_cast<int>(SendMessage(EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
// Gives the character index at which the line starts; -1 stands for the line with the caret, and a
// line past the end yields -1.
int CEdit::LineIndex(int nLine) const {
  return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine)));
}
int CEdit::LineLength(int nLine) const {
  return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(nLine)));
}
// The message takes the horizontal amount first, so the two arguments change places. Both are
// relative to the current scroll position.
void CEdit::LineScroll(int nLines, int nChars) { SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines); }
void CEdit::SetMargins(UINT nLeft, UINT nRight) {
  // Both flags are sent, so neither margin can be left as it is; the widths are in pixels, left in
  // the low word and right in the high word.
  SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}
BOOL CEdit::Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
// Deletes the selection without touching the clipboard, unlike Cut.
void CEdit::Clear() { SendMessage(WM_CLEAR); }
void CEdit::Copy() { SendMessage(WM_COPY); }
void CEdit::Cut() { SendMessage(WM_CUT); }
void CEdit::Paste() { SendMessage(WM_PASTE); }

// CListBox
BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_LISTBOXW, nullptr, dwStyle, rect, pParentWnd, nID);
}
// Returns the new item's index, which in a sorted list need not be the last, or a negative LB_
// code on failure.
int CListBox::AddString(LPCWSTR lpszItem) {
  return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}
// Places the item exactly at nIndex, even in a sorted list; -1 appends it.
int CListBox::InsertString(int nIndex, LPCWSTR lpszItem) {
  return static_cast<int>(
      SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszItem)));
}
// Later items move up by one, so delete several from the highest index down. Returns the number of
// items left.
int CListBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
// For single-selection lists. Passing -1 clears the selection, and LB_ERR is then the normal
// reply, not a failure.
int CListBox::SetCurSel(int nSelect) {
  return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
int CListBox::GetSel(int nIndex) const { return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(nIndex))); }
// For multiple-selection lists; index -1 applies bSelect to every item. The state goes first in
// the message, the index second.
int CListBox::SetSel(int nIndex, BOOL bSelect) { return static_cast<int>(SendMessage(LB_SETSEL, bSelect, nIndex)); }
int CListBox::GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
int CListBox::GetText(int nIndex, CString& rString) const {
  // The length is asked for first because LB_GETTEXT takes no buffer size. It excludes the
  // terminator, hence the extra character below.
  const int length = GetTextLen(nIndex);
  if (length == LB_ERR) {
    // A bad index empties the string, so the caller does not go on with old text.
    rString.Empty();
    return LB_ERR;
  }
  SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(rString.GetBuffer(length + 1)));
  rString.ReleaseBuffer();
  return rString.GetLength();
}
int CListBox::GetTextLen(int nIndex) const {
  return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
}
// LB_ERR signals a bad index, but a stored value of -1 looks the same.
DWORD_PTR CListBox::GetItemData(int nIndex) const {
  return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
// Matches the start of items without regard to case. The search begins after nStartAfter and wraps
// round to the top; -1 searches from the first item.
int CListBox::FindString(int nStartAfter, LPCWSTR lpszItem) const {
  return static_cast<int>(
      SendMessage(LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}
// The whole text must match, again ignoring case.
int CListBox::FindStringExact(int nIndexStart, LPCWSTR lpszFind) const {
  return static_cast<int>(
      SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
}
// Searches as FindString does and also selects the match; the selection stays as it was when
// nothing is found.
int CListBox::SelectString(int nStartAfter, LPCWSTR lpszItem) {
  return static_cast<int>(
      SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int nIndex) {
  return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}
int CListBox::GetItemHeight(int nIndex) const {
  return static_cast<int>(SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}
// nIndex matters just for lists with variable-height items; otherwise pass 0 and the height
// applies to all items.
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
  return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), cyItemHeight));
}
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const {
  return static_cast<int>(SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // List boxes can be asked for item sizes too, so both owner-draw messages pass to the helper and
  // the rest go to CWnd.
  if (message != WM_DRAWITEM && message != WM_MEASUREITEM) {
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  }
  return OwnerDrawNotify(
      message, lParam, pResult, [](void* c, LPDRAWITEMSTRUCT d) { static_cast<CListBox*>(c)->DrawItem(d); },
      [](void* c, LPMEASUREITEMSTRUCT m) { static_cast<CListBox*>(c)->MeasureItem(m); }, this);
}
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
// Leaves the proposed size unchanged; override it along with DrawItem when items need their own
// height.
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// CComboBox
BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_COMBOBOXW, nullptr, dwStyle, rect, pParentWnd, nID);
}
int CComboBox::AddString(LPCWSTR lpszString) {
  return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::InsertString(int nIndex, LPCWSTR lpszString) {
  return static_cast<int>(
      SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::DeleteString(UINT nIndex) { return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
// Passing -1 clears the selection and the edit field. The parent gets no CBN_SELCHANGE for changes
// made this way.
int CComboBox::SetCurSel(int nSelect) {
  return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}
// There is no status to return: a bad index and an item without text both leave rString empty, and
// GetLBTextLen tells them apart.
void CComboBox::GetLBText(int nIndex, CString& rString) const {
  const int length = GetLBTextLen(nIndex);
  if (length == CB_ERR) {
    rString.Empty();
    return;
  }
  SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(rString.GetBuffer(length + 1)));
  rString.ReleaseBuffer();
}
int CComboBox::GetLBTextLen(int nIndex) const {
  return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
int CComboBox::FindString(int nStartAfter, LPCWSTR lpszString) const {
  return static_cast<int>(
      SendMessage(CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::FindStringExact(int nIndexStart, LPCWSTR lpszFind) const {
  return static_cast<int>(
      SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
}
int CComboBox::SelectString(int nStartAfter, LPCWSTR lpszString) {
  return static_cast<int>(
      SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}
void CComboBox::ShowDropDown(BOOL bShowIt) { SendMessage(CB_SHOWDROPDOWN, bShowIt); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
// The rectangle is in screen coordinates and describes the list part in its dropped state.
void CComboBox::GetDroppedControlRect(LPRECT lprect) const {
  SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(lprect));
}
// Sets the least width wanted: the list does not get narrower than the combo box itself. Returns
// the resulting width.
int CComboBox::SetDroppedWidth(UINT nWidth) { return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, nWidth)); }
int CComboBox::GetDroppedWidth() const { return static_cast<int>(SendMessage(CB_GETDROPPEDWIDTH)); }
BOOL CComboBox::LimitText(int nMaxChars) {
  return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars)));
}
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(SendMessage(CB_GETEDITSEL)); }
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
  // Start and end share one LPARAM as 16-bit halves; 0 and -1 select the whole edit text.
  return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELONG(nStartChar, nEndChar)));
}
int CComboBox::GetItemHeight(int nIndex) const {
  return static_cast<int>(SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}
// Index -1 addresses the selection field; 0 addresses the list items, or a single one when heights
// vary.
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
  return static_cast<int>(SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), cyItemHeight));
}
int CComboBox::GetTopIndex() const { return static_cast<int>(SendMessage(CB_GETTOPINDEX)); }
int CComboBox::SetTopIndex(int nIndex) {
  return static_cast<int>(SendMessage(CB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}
// The caller has to set cbSize in the structure beforehand, since it is passed on untouched.
BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO pcbi) const { return ::GetComboBoxInfo(m_hWnd, pcbi); }
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // Works as in CListBox: both owner-draw messages reach the overridable methods, and the rest go
  // to CWnd.
  if (message != WM_DRAWITEM && message != WM_MEASUREITEM) {
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  }
  return OwnerDrawNotify(
      message, lParam, pResult, [](void* c, LPDRAWITEMSTRUCT d) { static_cast<CComboBox*>(c)->DrawItem(d); },
      [](void* c, LPMEASUREITEMSTRUCT m) { static_cast<CComboBox*>(c)->MeasureItem(m); }, this);
}
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// CScrollBar
BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_SCROLLBARW, nullptr, dwStyle, rect, pParentWnd, nID);
}
// SB_CTL says that m_hWnd is itself the scroll bar, not a window with bars at its edges; the other
// calls in this class pass it for the same reason.
int CScrollBar::GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw); }
void CScrollBar::GetScrollRange(int* lpMinPos, int* lpMaxPos) const {
  ::GetScrollRange(m_hWnd, SB_CTL, lpMinPos, lpMaxPos);
}
void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw) {
  ::SetScrollRange(m_hWnd, SB_CTL, nMinPos, nMaxPos, bRedraw);
}
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
  // Fills in the size so callers need not, but fMask remains theirs to set, as it decides which
  // fields take effect.
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  ::SetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
  // The system call returns the thumb position, where zero is a proper value, so its result is not
  // used as a success code.
  return TRUE;
}
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) {
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  // Overwrites any mask already in the structure; just the fields named by nMask are filled.
  lpScrollInfo->fMask = nMask;
  return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
}
void CScrollBar::ShowScrollBar(BOOL bShow) { ::ShowScrollBar(m_hWnd, SB_CTL, bShow); }
BOOL CScrollBar::EnableScrollBar(UINT nArrowFlags) { return ::EnableScrollBar(m_hWnd, SB_CTL, nArrowFlags); }
