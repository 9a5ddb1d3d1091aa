/*
 * Wraps a Win32 header control by turning calls into HDM_ messages and casting the replies back to
 * C++ types. The control keeps the items, their order and the image list, so nothing is cached
 * here. Drawing runs the other way: a notification reflected from the parent enters OnChildNotify
 * and ends in DrawItem.
 */
#include "mfc/header_ctrl.h"

#include "window_view.h"

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_HEADERW, nullptr, dwStyle, rect, pParentWnd, nID);
}
int CHeaderCtrl::GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
BOOL CHeaderCtrl::GetItem(int nPos, HDITEMW* pHeaderItem) const {
  return static_cast<BOOL>(SendMessage(HDM_GETITEMW, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}
BOOL CHeaderCtrl::SetItem(int nPos, HDITEMW* pHeaderItem) {
  return static_cast<BOOL>(SendMessage(HDM_SETITEMW, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(pHeaderItem)));
}
int CHeaderCtrl::InsertItem(int nPos, HDITEMW* phdi) {
  // Returns the new item's index, or -1 on failure.
  return static_cast<int>(SendMessage(HDM_INSERTITEMW, static_cast<WPARAM>(nPos), reinterpret_cast<LPARAM>(phdi)));
}
BOOL CHeaderCtrl::DeleteItem(int nPos) {
  return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, static_cast<WPARAM>(nPos)));
}
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
  return static_cast<BOOL>(SendMessage(HDM_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect)));
}
BOOL CHeaderCtrl::GetOrderArray(LPINT piArray, int iCount) const {
  // -1 stands for the current number of items. Either way, piArray must have room for iCount
  // entries.
  if (iCount == -1) iCount = GetItemCount();
  return static_cast<BOOL>(
      SendMessage(HDM_GETORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}
BOOL CHeaderCtrl::SetOrderArray(int iCount, LPINT piArray) {
  return static_cast<BOOL>(
      SendMessage(HDM_SETORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}
int CHeaderCtrl::OrderToIndex(int nOrder) const {
  // Maps a position on screen, counted from the left, to an item index; the two differ once
  // columns have been dragged.
  return static_cast<int>(SendMessage(HDM_ORDERTOINDEX, static_cast<WPARAM>(nOrder)));
}
int CHeaderCtrl::HitTest(LPHDHITTESTINFO pHeaderHitTestInfo) {
  return static_cast<int>(SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(pHeaderHitTestInfo)));
}
BOOL CHeaderCtrl::Layout(HDLAYOUT* pHeaderLayout) {
  return static_cast<BOOL>(SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(pHeaderLayout)));
}
int CHeaderCtrl::SetHotDivider(CPoint pt) {
  // TRUE tells the control that the last argument is a packed point; the overload below sends
  // FALSE with a divider index.
  return static_cast<int>(SendMessage(HDM_SETHOTDIVIDER, TRUE, MAKELPARAM(pt.x, pt.y)));
}
int CHeaderCtrl::SetHotDivider(int nIndex) { return static_cast<int>(SendMessage(HDM_SETHOTDIVIDER, FALSE, nIndex)); }
CImageList* CHeaderCtrl::GetImageList() const {
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(HDM_GETIMAGELIST)));
}
CImageList* CHeaderCtrl::SetImageList(CImageList* pImageList) {
  // A null list removes the current one. The result wraps the previous list, not the one passed
  // in.
  return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(
      HDM_SETIMAGELIST, HDSIL_NORMAL, reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr))));
}
int CHeaderCtrl::GetBitmapMargin() const { return static_cast<int>(SendMessage(HDM_GETBITMAPMARGIN)); }
int CHeaderCtrl::SetBitmapMargin(int nWidth) {
  return static_cast<int>(SendMessage(HDM_SETBITMAPMARGIN, static_cast<WPARAM>(nWidth)));
}
BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // Owner-draw messages are consumed here; everything else goes on to the base class.
  if (ReflectDrawItem(message, lParam, pResult, [this](LPDRAWITEMSTRUCT draw) { DrawItem(draw); })) {
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
// Draws nothing by itself; a class with owner-drawn items supplies its own version.
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
