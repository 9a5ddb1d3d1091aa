/*
 * Wraps the Windows tab control: the methods pack their arguments into TCM_ messages and unpack
 * the replies, so the state lives in the control and its window must exist first. Owner drawing
 * runs the other way, with WM_DRAWITEM reflected through OnChildNotify to DrawItem.
 */
#include "mfc/tab_ctrl.h"

#include "window_view.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_TABCONTROLW, nullptr, dwStyle, rect, pParentWnd, nID);
}
CImageList* CTabCtrl::GetImageList() const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)));
}
// Null sends a null handle, which takes the images away. The result wraps the list that was set
// before.
CImageList* CTabCtrl::SetImageList(CImageList* pImageList) {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
      SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr))));
}
int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
// The caller fills in the mask first, and for text also the buffer and its length.
BOOL CTabCtrl::GetItem(int nItem, TCITEMW* pTabCtrlItem) const {
  return static_cast<BOOL>(
      SendMessage(TCM_GETITEMW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}
BOOL CTabCtrl::SetItem(int nItem, TCITEMW* pTabCtrlItem) {
  return static_cast<BOOL>(
      SendMessage(TCM_SETITEMW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}
// The other overloads end here. The result is the new tab's index, or -1 on failure.
LONG CTabCtrl::InsertItem(int nItem, TCITEMW* pTabCtrlItem) {
  return static_cast<LONG>(
      SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}
LONG CTabCtrl::InsertItem(int nItem, LPCWSTR lpszItem) { return InsertItem(TCIF_TEXT, nItem, lpszItem, 0, 0); }
LONG CTabCtrl::InsertItem(int nItem, LPCWSTR lpszItem, int nImage) {
  return InsertItem(TCIF_TEXT | TCIF_IMAGE, nItem, lpszItem, nImage, 0);
}
// The control reads only the fields named in nMask, so the zero image and lParam passed by the
// text-only overload are ignored.
LONG CTabCtrl::InsertItem(UINT nMask, int nItem, LPCWSTR lpszItem, int nImage, LPARAM lParam) {
  TCITEMW item{};
  item.mask = nMask;
  // TCITEMW also serves for reading text back, hence its non-const pointer; inserting only reads
  // the string.
  item.pszText = const_cast<LPWSTR>(lpszItem);
  item.iImage = nImage;
  item.lParam = lParam;
  return InsertItem(nItem, &item);
}
BOOL CTabCtrl::DeleteItem(int nItem) {
  return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(nItem)));
}
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
  return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}
int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
// Returns the previously selected index, or -1. The control sends no selection-change notification
// for this message, so the caller must switch the page itself.
int CTabCtrl::SetCurSel(int nItem) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem))); }
int CTabCtrl::GetCurFocus() const { return static_cast<int>(SendMessage(TCM_GETCURFOCUS)); }
void CTabCtrl::SetCurFocus(int nItem) { SendMessage(TCM_SETCURFOCUS, static_cast<WPARAM>(nItem)); }
int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const {
  return static_cast<int>(SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}
// Rewrites the rectangle in place: TRUE turns a display area into the window rectangle around it,
// FALSE does the reverse.
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) {
  SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(bLarger), reinterpret_cast<LPARAM>(lpRect));
}
// Width and height travel as 16-bit halves: 96 by 24 is sent as 0x00180060, and the previous size
// comes back packed the same way.
CSize CTabCtrl::SetItemSize(CSize size) {
  const auto previous = static_cast<DWORD>(
      SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy))));
  return CSize(LOWORD(previous), HIWORD(previous));
}
void CTabCtrl::SetPadding(CSize size) {
  SendMessage(TCM_SETPADDING, 0, MAKELPARAM(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
}
int CTabCtrl::GetRowCount() const { return static_cast<int>(SendMessage(TCM_GETROWCOUNT)); }
int CTabCtrl::SetMinTabWidth(int cx) {
  return static_cast<int>(SendMessage(TCM_SETMINTABWIDTH, 0, static_cast<LPARAM>(cx)));
}
void CTabCtrl::DeselectAll(BOOL fExcludeFocus) { SendMessage(TCM_DESELECTALL, static_cast<WPARAM>(fExcludeFocus)); }
BOOL CTabCtrl::HighlightItem(int idItem, BOOL fHighlight) {
  return static_cast<BOOL>(SendMessage(TCM_HIGHLIGHTITEM, static_cast<WPARAM>(idItem), MAKELPARAM(fHighlight, 0)));
}
// A handled WM_DRAWITEM stops here with the result TRUE; other messages go on to CWnd.
BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (ReflectDrawItem(message, lParam, pResult, [this](LPDRAWITEMSTRUCT draw) { DrawItem(draw); })) {
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
// Paints nothing, so owner-drawn tabs need a derived class to draw them.
void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
