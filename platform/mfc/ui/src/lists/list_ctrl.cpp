/*
 * Wraps a Win32 list view: methods pack their arguments into LVM_ messages or item records, send
 * them, and cast the reply. Rows, columns, selection and groups live in the control, so reads go
 * back to it. The loose-field overloads build a record and pass it to the overload taking a
 * pointer. What the object itself keeps are wrappers for the header, label editor and tooltip
 * windows, created on first use and owned by this object, so callers must not delete the pointers
 * they get.
 */
#include "mfc/list_ctrl.h"

#include "window_view.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

CImageList* ImagesOf(LRESULT handle) { return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(handle)); }

// The item record the InsertItem and SetItem forms with loose fields fill in.
LVITEMW ListItemOf(UINT mask, int item, int sub_item, LPCWSTR text, int image, UINT state, UINT state_mask,
                   LPARAM lparam) {
  LVITEMW record{};
  // The mask decides which fields the control reads, so callers can pass zero for the rest.
  record.mask = mask;
  record.iItem = item;
  record.iSubItem = sub_item;
  // LVITEMW serves both reading and writing and so has a non-const text pointer; inserting and
  // setting only read through it.
  record.pszText = const_cast<LPWSTR>(text);
  record.iImage = image;
  record.state = state;
  record.stateMask = state_mask;
  record.lParam = lparam;
  return record;
}

}  // namespace

CListCtrl::CListCtrl() = default;
CListCtrl::~CListCtrl() = default;

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(WC_LISTVIEWW, nullptr, dwStyle, rect, pParentWnd, nID);
}
BOOL CListCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  // WS_CHILD is added here, so callers of this form need not pass it.
  return CWnd::CreateEx(dwExStyle, WC_LISTVIEWW, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
BOOL CListCtrl::SetBkColor(COLORREF cr) {
  return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr)));
}
COLORREF CListCtrl::GetTextColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTCOLOR)); }
BOOL CListCtrl::SetTextColor(COLORREF cr) {
  return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(cr)));
}
COLORREF CListCtrl::GetTextBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTBKCOLOR)); }
BOOL CListCtrl::SetTextBkColor(COLORREF cr) {
  return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(cr)));
}
CImageList* CListCtrl::GetImageList(int nImageList) const {
  return ImagesOf(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(nImageList)));
}
CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
  // Returns the list that was in use before for this image list type; a null pImageList clears it.
  return ImagesOf(SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
                              reinterpret_cast<LPARAM>(pImageList ? pImageList->GetSafeHandle() : nullptr)));
}
DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
  // The zero mask means the whole extended style is replaced: bits missing from dwNewStyle are
  // switched off. To add one bit, combine it with GetExtendedStyle() first.
  return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}
UINT CListCtrl::GetCallbackMask() const { return static_cast<UINT>(SendMessage(LVM_GETCALLBACKMASK)); }
BOOL CListCtrl::SetCallbackMask(UINT nMask) { return static_cast<BOOL>(SendMessage(LVM_SETCALLBACKMASK, nMask)); }

int CListCtrl::InsertColumn(int nCol, const LVCOLUMNW* pColumn) {
  return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}
int CListCtrl::InsertColumn(int nCol, LPCWSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_FMT;
  column.pszText = const_cast<LPWSTR>(lpszColumnHeading);
  column.fmt = nFormat;
  // -1 means not given, so the field stays out of the mask and the control picks its own value.
  // With width 120 and sub-item -1, the mask holds text, format and width.
  if (nWidth != -1) {
    column.mask |= LVCF_WIDTH;
    column.cx = nWidth;
  }
  if (nSubItem != -1) {
    column.mask |= LVCF_SUBITEM;
    column.iSubItem = nSubItem;
  }
  return InsertColumn(nCol, &column);
}
BOOL CListCtrl::DeleteColumn(int nCol) {
  return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol)));
}
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMNW* pColumn) const {
  return static_cast<BOOL>(SendMessage(LVM_GETCOLUMNW, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMNW* pColumn) {
  return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNW, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(pColumn)));
}
int CListCtrl::GetColumnWidth(int nCol) const {
  return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol)));
}
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
  // The width travels in the low word, so special negative values survive as 16 bits:
  // LVSCW_AUTOSIZE, -1, is sent as 0xFFFF.
  return static_cast<BOOL>(
      SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(static_cast<WORD>(cx), 0)));
}
BOOL CListCtrl::GetColumnOrderArray(LPINT piArray, int iCount) const {
  if (iCount == -1) {
    // The count comes from the header, as it has one item per column; without a header it is 0.
    // piArray must hold that many entries.
    CHeaderCtrl* header = GetHeaderCtrl();
    iCount = header ? header->GetItemCount() : 0;
  }
  return static_cast<BOOL>(
      SendMessage(LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}
BOOL CListCtrl::SetColumnOrderArray(int iCount, LPINT piArray) {
  return static_cast<BOOL>(
      SendMessage(LVM_SETCOLUMNORDERARRAY, static_cast<WPARAM>(iCount), reinterpret_cast<LPARAM>(piArray)));
}
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  // The cached wrapper is filled lazily from a const getter, hence the cast. The window handle is
  // still asked for on each call, so the wrapper is not relied on to know the current header.
  auto& view = const_cast<std::unique_ptr<CHeaderCtrl>&>(header_view_);
  if (!view) view = std::make_unique<CHeaderCtrl>();
  return TypedWindowOf(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)), view.get());
}

int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
BOOL CListCtrl::SetItemCount(int nItems) {
  return static_cast<BOOL>(SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(nItems)));
}
void CListCtrl::SetItemCountEx(int iCount, DWORD dwFlags) {
  // The LVSICF_ flags control repainting and scrolling when the count of an LVS_OWNERDATA list
  // changes.
  SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(iCount), static_cast<LPARAM>(dwFlags));
}
int CListCtrl::InsertItem(const LVITEMW* pItem) {
  return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(pItem)));
}
// With LVIF_TEXT alone in the mask, the trailing zeros are ignored rather than stored. Use the
// returned index afterwards, as a sorted list may place the row elsewhere than nItem.
int CListCtrl::InsertItem(int nItem, LPCWSTR lpszItem) { return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0); }
int CListCtrl::InsertItem(int nItem, LPCWSTR lpszItem, int nImage) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}
int CListCtrl::InsertItem(UINT nMask, int nItem, LPCWSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam) {
  // The sub-item is 0 because inserting creates a row; texts for further columns are set
  // afterwards through SetItem or SetItemText.
  const LVITEMW item = ListItemOf(nMask, nItem, 0, lpszItem, nImage, nState, nStateMask, lParam);
  return InsertItem(&item);
}
BOOL CListCtrl::DeleteItem(int nItem) {
  return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem)));
}
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
BOOL CListCtrl::GetItem(LVITEMW* pItem) const {
  return static_cast<BOOL>(SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(pItem)));
}
BOOL CListCtrl::SetItem(const LVITEMW* pItem) {
  return static_cast<BOOL>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(pItem)));
}
BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCWSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
                        LPARAM lParam) {
  const LVITEMW item = ListItemOf(nMask, nItem, nSubItem, lpszItem, nImage, nState, nStateMask, lParam);
  return SetItem(&item);
}
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
  // Texts longer than a buffer are read again with a larger one, as far as they go.
  for (int size = 256;; size *= 2) {
    CString text;
    // The size counts the terminator, so a buffer of 256 returns at most 255 characters.
    const int got = GetItemText(nItem, nSubItem, text.GetBuffer(size), size);
    text.ReleaseBuffer(got);
    // A full buffer may mean cut text. A text of 300 characters fills 255 of 256, then fits in 512
    // and is returned; one of exactly 255 is simply read twice. The limit of 65536 ends the loop,
    // so longer text comes back shortened to 65535 characters.
    if (got < size - 1 || size >= 65536) return text;
  }
}
int CListCtrl::GetItemText(int nItem, int nSubItem, LPWSTR lpszText, int nLen) const {
  LVITEMW item{};
  item.iSubItem = nSubItem;
  item.pszText = lpszText;
  item.cchTextMax = nLen;
  // The row goes in the message itself, so iItem and the mask stay unset; the column and the
  // buffer come from the record.
  return static_cast<int>(SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCWSTR lpszText) {
  LVITEMW item{};
  item.iSubItem = nSubItem;
  item.pszText = const_cast<LPWSTR>(lpszText);
  return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}
int CListCtrl::SetItemTexts(const LVCELLTEXTW* pCells, int nCount) {
  // Sends the whole array in one message, so pCells must point to at least nCount records.
  return static_cast<int>(
      SendMessage(LVM_SETITEMTEXTSW, static_cast<WPARAM>(nCount), reinterpret_cast<LPARAM>(pCells)));
}
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
  // Zeroed first, so a failed read returns 0. A caller cannot tell that from a row whose stored
  // value is 0.
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = nItem;
  GetItem(&item);
  return static_cast<DWORD_PTR>(item.lParam);
}
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
  // LVIF_PARAM limits the write to the data value; the row's text, image and state are untouched.
  return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, static_cast<LPARAM>(dwData));
}
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
  return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), static_cast<LPARAM>(nMask)));
}
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  LVITEMW item{};
  item.state = nState;
  // Bits outside nMask keep their value. Passing LVIS_SELECTED as both state and mask selects the
  // row, while state 0 with the same mask deselects it. A row of -1 applies the change to all
  // rows.
  item.stateMask = nMask;
  return SetItemState(nItem, &item);
}
BOOL CListCtrl::SetItemState(int nItem, LVITEMW* pItem) {
  return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pItem)));
}
// The check box is a state image number held from bit 12 up: 1 is unchecked, 2 is checked. 0x2000
// gives 2 - 1 = 1, so TRUE; 0x1000 gives 0. A row without a state image wraps around to a huge
// unsigned value and also reads as FALSE.
BOOL CListCtrl::GetCheck(int nItem) const { return ((GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }
BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck) {
  // The mask covers the whole state image field, so the old number is replaced rather than mixed
  // with the new one.
  return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
}

UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
  return static_cast<int>(
      SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), MAKELPARAM(static_cast<WORD>(nFlags), 0)));
}
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  // A position is the row index plus one, so that row 0 differs from null and "none found", -1,
  // becomes null.
  return reinterpret_cast<POSITION>(static_cast<INT_PTR>(1 + GetNextItem(-1, LVNI_SELECTED)));
}
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  // pos must not be null here: it would yield row -1 and start the search again from the top.
  const int item = static_cast<int>(reinterpret_cast<INT_PTR>(pos)) - 1;
  // The next position is found before returning. With rows 0 and 4 selected, pos goes 1, 5, null
  // while 0 and 4 are returned. Since pos holds an index, deleting the returned row inside the
  // loop shifts later rows and makes pos skip ahead.
  pos = reinterpret_cast<POSITION>(static_cast<INT_PTR>(1 + GetNextItem(item, LVNI_SELECTED)));
  return item;
}
int CListCtrl::GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
int CListCtrl::SetSelectionMark(int iIndex) {
  return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, static_cast<LPARAM>(iIndex)));
}
int CListCtrl::GetHotItem() const { return static_cast<int>(SendMessage(LVM_GETHOTITEM)); }
int CListCtrl::SetHotItem(int iIndex) {
  return static_cast<int>(SendMessage(LVM_SETHOTITEM, static_cast<WPARAM>(iIndex)));
}
int CListCtrl::FindItem(LVFINDINFOW* pFindInfo, int nStart) const {
  // The search begins after nStart, so -1 includes the first row.
  return static_cast<int>(SendMessage(LVM_FINDITEMW, static_cast<WPARAM>(nStart), reinterpret_cast<LPARAM>(pFindInfo)));
}
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
  // The comparison function receives the data values of two rows, as set by SetItemData, with
  // dwData as its third argument.
  return static_cast<BOOL>(
      SendMessage(LVM_SORTITEMS, static_cast<WPARAM>(dwData), reinterpret_cast<LPARAM>(pfnCompare)));
}
BOOL CListCtrl::SortItemsEx(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData) {
  // Unlike SortItems, this hands the comparison function row indices, so it can look up texts.
  return static_cast<BOOL>(
      SendMessage(LVM_SORTITEMSEX, static_cast<WPARAM>(dwData), reinterpret_cast<LPARAM>(pfnCompare)));
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
  if (lpRect == nullptr) return FALSE;
  // The rectangle carries input too: left names the part of the row wanted, and the control then
  // overwrites it with the result. This write is why null is refused above.
  lpRect->left = static_cast<LONG>(nCode);
  return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
}
BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const {
  // Input again travels in the result: top holds the column and left the area, so both must be set
  // before sending.
  ref.top = iSubItem;
  ref.left = nArea;
  return static_cast<BOOL>(
      SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(iItem), reinterpret_cast<LPARAM>(static_cast<RECT*>(&ref))));
}
BOOL CListCtrl::GetItemPosition(int nItem, LPPOINT lpPoint) const {
  return static_cast<BOOL>(
      SendMessage(LVM_GETITEMPOSITION, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpPoint)));
}
BOOL CListCtrl::GetViewRect(LPRECT lpRect) const {
  return static_cast<BOOL>(SendMessage(LVM_GETVIEWRECT, 0, reinterpret_cast<LPARAM>(lpRect)));
}
BOOL CListCtrl::GetOrigin(LPPOINT lpPoint) const {
  return static_cast<BOOL>(SendMessage(LVM_GETORIGIN, 0, reinterpret_cast<LPARAM>(lpPoint)));
}
int CListCtrl::GetStringWidth(LPCWSTR lpsz) const {
  return static_cast<int>(SendMessage(LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(lpsz)));
}
int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const {
  return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  LVHITTESTINFO hit{};
  hit.pt = pt;
  const int item = HitTest(&hit);
  // The flags say which part of the row was hit, or where the point lies if it missed; callers who
  // need just the row can pass null.
  if (pFlags != nullptr) *pFlags = hit.flags;
  return item;
}
int CListCtrl::SubItemHitTest(LPLVHITTESTINFO pInfo) {
  // Also fills in the row and column in pInfo, which plain HitTest does not do for columns.
  return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(pInfo)));
}
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
  return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), MAKELPARAM(bPartialOK, 0)));
}
BOOL CListCtrl::Scroll(CSize size) {
  return static_cast<BOOL>(SendMessage(LVM_SCROLL, static_cast<WPARAM>(size.cx), static_cast<LPARAM>(size.cy)));
}
int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
BOOL CListCtrl::RedrawItems(int nFirst, int nLast) {
  // This marks the rows for repainting; they are drawn at the next WM_PAINT, so call UpdateWindow
  // if it must happen at once.
  return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), static_cast<LPARAM>(nLast)));
}
BOOL CListCtrl::Update(int nItem) { return static_cast<BOOL>(SendMessage(LVM_UPDATE, static_cast<WPARAM>(nItem))); }
BOOL CListCtrl::Arrange(UINT nCode) { return static_cast<BOOL>(SendMessage(LVM_ARRANGE, nCode)); }
CSize CListCtrl::ApproximateViewRect(CSize sz, int iCount) const {
  const auto size = static_cast<DWORD>(SendMessage(LVM_APPROXIMATEVIEWRECT, static_cast<WPARAM>(iCount),
                                                   MAKELPARAM(static_cast<WORD>(sz.cx), static_cast<WORD>(sz.cy))));
  // Width and height come back packed as two signed 16-bit halves, so neither can exceed 32767. On
  // the way in, -1 is sent as 0xFFFF.
  return CSize(static_cast<short>(LOWORD(size)), static_cast<short>(HIWORD(size)));
}

CEdit* CListCtrl::EditLabel(int nItem) {
  // Shares its wrapper with GetEditControl. The edit window exists just while a label is being
  // edited, so do not keep the pointer beyond that.
  auto& view = edit_view_;
  if (!view) view = std::make_unique<CEdit>();
  return TypedWindowOf(reinterpret_cast<HWND>(SendMessage(LVM_EDITLABELW, static_cast<WPARAM>(nItem))), view.get());
}
CEdit* CListCtrl::GetEditControl() const {
  auto& view = const_cast<std::unique_ptr<CEdit>&>(edit_view_);
  if (!view) view = std::make_unique<CEdit>();
  return TypedWindowOf(reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL)), view.get());
}
void CListCtrl::CancelEditLabel() { SendMessage(LVM_CANCELEDITLABEL); }

CToolTipCtrl* CListCtrl::GetToolTips() const {
  auto& view = const_cast<std::unique_ptr<CToolTipCtrl>&>(tooltip_view_);
  if (!view) view = std::make_unique<CToolTipCtrl>();
  return TypedWindowOf(reinterpret_cast<HWND>(SendMessage(LVM_GETTOOLTIPS)), view.get());
}
CToolTipCtrl* CListCtrl::SetToolTips(CToolTipCtrl* pWndTip) {
  auto& view = tooltip_view_;
  if (!view) view = std::make_unique<CToolTipCtrl>();
  // The reply is the tooltip window used before, not pWndTip. It goes through the same cached
  // wrapper as GetToolTips, so a pointer from one call may refer to a different window after the
  // other.
  return TypedWindowOf(
      reinterpret_cast<HWND>(SendMessage(LVM_SETTOOLTIPS, reinterpret_cast<WPARAM>(AfxSafeHwnd(pWndTip)))), view.get());
}

LRESULT CListCtrl::EnableGroupView(BOOL fEnable) {
  // The full result is kept because it has three outcomes: 0 if nothing changed, 1 if the mode
  // changed and -1 on failure.
  return SendMessage(LVM_ENABLEGROUPVIEW, static_cast<WPARAM>(fEnable));
}
BOOL CListCtrl::IsGroupViewEnabled() const { return static_cast<BOOL>(SendMessage(LVM_ISGROUPVIEWENABLED)); }
LRESULT CListCtrl::InsertGroup(int index, PLVGROUP pgrp) {
  // An index of -1 adds the group at the end. The caller must have set cbSize and mask in the
  // record.
  return SendMessage(LVM_INSERTGROUP, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(pgrp));
}
int CListCtrl::SetGroupInfo(int iGroupId, PLVGROUP pGroup) {
  return static_cast<int>(
      SendMessage(LVM_SETGROUPINFO, static_cast<WPARAM>(iGroupId), reinterpret_cast<LPARAM>(pGroup)));
}
int CListCtrl::GetGroupInfo(int iGroupId, PLVGROUP pgrp) const {
  // Looks the group up by its ID, whereas GetGroupInfoByIndex takes its place in the list. The
  // caller's mask selects which fields are filled in.
  return static_cast<int>(SendMessage(LVM_GETGROUPINFO, static_cast<WPARAM>(iGroupId), reinterpret_cast<LPARAM>(pgrp)));
}
BOOL CListCtrl::GetGroupInfoByIndex(int iIndex, PLVGROUP pGroup) const {
  return static_cast<BOOL>(
      SendMessage(LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(iIndex), reinterpret_cast<LPARAM>(pGroup)));
}
LRESULT CListCtrl::RemoveGroup(int iGroupId) { return SendMessage(LVM_REMOVEGROUP, static_cast<WPARAM>(iGroupId)); }
void CListCtrl::RemoveAllGroups() { SendMessage(LVM_REMOVEALLGROUPS); }
int CListCtrl::GetGroupCount() const { return static_cast<int>(SendMessage(LVM_GETGROUPCOUNT)); }
BOOL CListCtrl::HasGroup(int iGroupId) const {
  return static_cast<BOOL>(SendMessage(LVM_HASGROUP, static_cast<WPARAM>(iGroupId)));
}
UINT CListCtrl::GetGroupState(int iGroupId, DWORD dwMask) const {
  return static_cast<UINT>(SendMessage(LVM_GETGROUPSTATE, static_cast<WPARAM>(iGroupId), static_cast<LPARAM>(dwMask)));
}
BOOL CListCtrl::GetGroupRect(int iGroupId, LPRECT lpRect, int iType) const {
  if (lpRect == nullptr) return FALSE;
  // As in GetItemRect, a field of the result carries the request, here top with the kind of
  // rectangle.
  lpRect->top = iType;
  return static_cast<BOOL>(
      SendMessage(LVM_GETGROUPRECT, static_cast<WPARAM>(iGroupId), reinterpret_cast<LPARAM>(lpRect)));
}
BOOL CListCtrl::SortGroups(PFNLVGROUPCOMPARE _pfnGroupCompare, LPVOID _plv) {
  // The function goes in the first argument and the caller's data in the second, the reverse of
  // SortItems.
  return static_cast<BOOL>(
      SendMessage(LVM_SORTGROUPS, reinterpret_cast<WPARAM>(_pfnGroupCompare), reinterpret_cast<LPARAM>(_plv)));
}
