// CGridListCtrlEx: creation, columns and their traits, width guards, cell geometry and the
// editing flow.
#include "ui/grid/grid_list_ctrl_ex.h"

#include <algorithm>

#include "base/logging.h"
#include "grid/grid_drop_target.h"
#include "grid/grid_painted_columns.h"
#include "grid/grid_sort_memory.h"
#include "grid/owned_traits.h"
#include "ui/grid/grid_column_manager.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_header_ctrl_trait.h"
#include "ui/grid/grid_row_trait_text.h"

BEGIN_MESSAGE_MAP(CGridListCtrlEx, CListCtrl)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_CONTEXTMENU()
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
  ON_WM_LBUTTONDOWN()
  ON_WM_RBUTTONDOWN()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
  ON_WM_KILLFOCUS()
  ON_MESSAGE(WM_COPY, &CGridListCtrlEx::OnCopy)
  ON_MESSAGE(LVM_INSERTCOLUMNW, &CGridListCtrlEx::OnInsertColumn)
  ON_MESSAGE(LVM_DELETECOLUMN, &CGridListCtrlEx::OnDeleteColumn)
  ON_MESSAGE(LVM_SETCOLUMNWIDTH, &CGridListCtrlEx::OnSetColumnWidth)
  ON_NOTIFY_REFLECT_EX(LVN_BEGINLABELEDIT, &CGridListCtrlEx::OnBeginLabelEdit)
  ON_NOTIFY_REFLECT_EX(LVN_ENDLABELEDIT, &CGridListCtrlEx::OnEndLabelEdit)
  ON_NOTIFY_REFLECT_EX(LVN_GETDISPINFO, &CGridListCtrlEx::OnGetDispInfo)
  ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, &CGridListCtrlEx::OnHeaderClick)
  ON_NOTIFY_REFLECT_EX(LVN_ODFINDITEM, &CGridListCtrlEx::OnOwnerDataFindItem)
  ON_NOTIFY_REFLECT_EX(LVN_BEGINDRAG, &CGridListCtrlEx::OnBeginDrag)
  ON_NOTIFY_REFLECT_EX(NM_CLICK, &CGridListCtrlEx::OnItemClick)
  ON_NOTIFY_REFLECT_EX(NM_DBLCLK, &CGridListCtrlEx::OnItemDblClick)
  ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CGridListCtrlEx::OnCustomDraw)
  ON_NOTIFY_EX(HDN_BEGINTRACKW, 0, &CGridListCtrlEx::OnHeaderBeginResize)
  ON_NOTIFY_EX(HDN_ENDTRACKW, 0, &CGridListCtrlEx::OnHeaderEndResize)
  ON_NOTIFY_EX(HDN_DIVIDERDBLCLICKW, 0, &CGridListCtrlEx::OnHeaderDividerDblClick)
  ON_NOTIFY_EX(HDN_BEGINDRAG, 0, &CGridListCtrlEx::OnHeaderBeginDrag)
  ON_NOTIFY_EX(HDN_ENDDRAG, 0, &CGridListCtrlEx::OnHeaderEndDrag)
  ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, &CGridListCtrlEx::OnToolNeedText)
END_MESSAGE_MAP()

CGridListCtrlEx::CGridListCtrlEx()
    : m_pColumnConfig(std::make_unique<CGridColumnManager>()),
      m_pDefaultRowTrait(std::make_unique<CGridRowTraitText>()),
      m_EmptyMarkupText(u"There are no items to show in this view.") {}

CGridListCtrlEx::~CGridListCtrlEx() {
  // Before the header and the fonts they draw with.
  DeleteTraitsLastFirst(m_ColumnTraits);
  m_pDefaultRowTrait.reset();
  m_pColumnConfig.reset();
}

// --- Creation ---------------------------------------------------------------------------

void CGridListCtrlEx::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  // Subclassed from a dialog template the list already has its header; created by Create,
  // it gets one only while it handles WM_CREATE.
  HWND header = ListView_GetHeader(m_hWnd);
  if (header == nullptr || GetGridHeaderCtrl()->m_hWnd != nullptr) return;
  GetGridHeaderCtrl()->SubclassWindow(header);
  m_bHeaderAttached = 1;
  OnCreateStyle();
}

int CGridListCtrlEx::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  if (GetGridHeaderCtrl()->m_hWnd != nullptr) return 0;
  OnCreateStyle();
  HWND header = ListView_GetHeader(m_hWnd);
  if (header != nullptr && !(GetStyle() & LVS_NOCOLUMNHEADER)) {
    GetGridHeaderCtrl()->SubclassWindow(header);
    m_bHeaderAttached = 1;
  }
  return 0;
}

void CGridListCtrlEx::OnDestroy() {
  DeleteTraitsLastFirst(m_ColumnTraits);
  m_MaxColsWidth.clear();
  m_FocusCell = -1;
  m_SortCol = -1;
  m_pSortMemory.reset();
  m_pEditor = nullptr;
  m_pOleDropTarget.reset();
  ForgetPaintedColumns(this);
  CListCtrl::OnDestroy();
}

void CGridListCtrlEx::OnCreateStyle() {
  DCHECK((GetStyle() & LVS_TYPEMASK) == LVS_REPORT);
  DCHECK(!(GetStyle() & LVS_OWNERDRAWFIXED));
  ModifyStyle(0, LVS_SHOWSELALWAYS);
  DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES;
  if (CheckOSVersion(0x0501)) extended |= LVS_EX_DOUBLEBUFFER;
  SetExtendedStyle(GetExtendedStyle() | extended);
  // Cell tooltips come from the grid alone.
  EnableToolTips(TRUE);
  if (CToolTipCtrl* tips = GetToolTips()) tips->Activate(FALSE);
}

// --- Set-up -----------------------------------------------------------------------------

void CGridListCtrlEx::SetCellMargin(double margin) { m_Margin = margin; }

void CGridListCtrlEx::SetRowColor(COLORREF oddRow, COLORREF evenRow) {
  m_OddRowColor = oddRow;
  m_EvenRowColor = evenRow;
}

bool CGridListCtrlEx::SetKeyCol(int nCol) {
  const int count = GetColumnCount();
  if (count == 0 || nCol < 0 || nCol >= count) return false;
  m_nKeyCol = nCol;
  return true;
}

void CGridListCtrlEx::SetDefaultRowTrait(CGridRowTrait* pRowTrait) {
  if (pRowTrait == m_pDefaultRowTrait.get()) return;
  m_pDefaultRowTrait.reset(pRowTrait);
}

CGridRowTrait* CGridListCtrlEx::GetRowTrait(int /*nRow*/) { return m_pDefaultRowTrait.get(); }

void CGridListCtrlEx::SetupColumnConfig(CGridColumnManager* pColumnConfig) {
  if (pColumnConfig == nullptr || pColumnConfig == m_pColumnConfig.get()) return;
  m_pColumnConfig.reset(pColumnConfig);
  m_pColumnConfig->OnColumnSetup(*this);
}

// --- Columns ----------------------------------------------------------------------------

int CGridListCtrlEx::GetColumnCount() const {
  CHeaderCtrl* header = GetHeaderCtrl();
  return header != nullptr ? header->GetItemCount() : 0;
}

CString CGridListCtrlEx::GetColumnHeading(int nCol) const {
  WCHAR text[256] = {};
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT;
  column.pszText = text;
  column.cchTextMax = 255;
  if (!GetColumn(nCol, &column)) return CString();
  return CString(text);
}

BOOL CGridListCtrlEx::SetColumnHeading(int nCol, const CString& heading) {
  if (nCol < 0 || nCol >= GetColumnCount()) return FALSE;
  WCHAR text[256] = {};
  const int length = std::min(heading.GetLength(), 255);
  std::copy_n(heading.GetString(), length, text);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT;
  column.pszText = text;
  return SetColumn(nCol, &column);
}

int CGridListCtrlEx::GetColumnData(int nCol) const {
  LVCOLUMNW column{};
  column.mask = LVCF_SUBITEM;
  if (!GetColumn(nCol, &column)) return -1;
  return column.iSubItem;
}

int CGridListCtrlEx::GetColumnOrder(int nCol) const {
  LVCOLUMNW column{};
  column.mask = LVCF_ORDER;
  if (!GetColumn(nCol, &column)) return -1;
  return column.iOrder;
}

CGridColumnTrait* CGridListCtrlEx::GetColumnTrait(int nCol) const {
  if (nCol < 0 || nCol >= GetColumnTraitSize()) return nullptr;
  return m_ColumnTraits[static_cast<size_t>(nCol)].get();
}

int CGridListCtrlEx::GetColumnTraitSize() const { return static_cast<int>(m_ColumnTraits.size()); }

CGridColumnTrait* CGridListCtrlEx::GetCellColumnTrait(int /*nRow*/, int nCol) const { return GetColumnTrait(nCol); }

CGridHeaderCtrlTrait* CGridListCtrlEx::GetHeaderCtrlTrait(int nCol) {
  return GetGridHeaderCtrl()->GetHearderCtrlTrait(nCol);
}

BOOL CGridListCtrlEx::ColumnFlag(int nCol, int CGridColumnTrait::*flag) const {
  const CGridColumnTrait* trait = GetColumnTrait(nCol);
  return trait != nullptr && trait->*flag;
}

BOOL CGridListCtrlEx::IsColumnVisible(int nCol) const { return ColumnFlag(nCol, &CGridColumnTrait::visible); }

BOOL CGridListCtrlEx::IsColumnResizable(int nCol) const { return ColumnFlag(nCol, &CGridColumnTrait::resizable); }

BOOL CGridListCtrlEx::IsColumnDragable(int nCol) const { return ColumnFlag(nCol, &CGridColumnTrait::draggable); }

BOOL CGridListCtrlEx::IsColumnAlwaysVisible(int nCol) const {
  return ColumnFlag(nCol, &CGridColumnTrait::alwaysVisible);
}

BOOL CGridListCtrlEx::IsColumnAlwaysHidden(int nCol) const { return ColumnFlag(nCol, &CGridColumnTrait::alwaysHidden); }

int CGridListCtrlEx::GetFirstVisibleColumn() const {
  const int count = GetColumnCount();
  std::vector<int> order(static_cast<size_t>(count));
  if (count == 0 || !GetColumnOrderArray(order.data(), count)) return -1;
  for (int nCol : order) {
    if (IsColumnVisible(nCol)) return nCol;
  }
  return -1;
}

int CGridListCtrlEx::InsertHiddenLabelColumn() {
  if (GetHeaderCtrl() == nullptr) return -1;
  CGridColumnTrait* trait = CGridColumnTrait::CreateInstance();
  trait->alwaysHidden = 1;
  return InsertColumnTrait(0, u"", 0, -1, -1, trait, nullptr);
}

int CGridListCtrlEx::InsertColumnTrait(int nCol, CGridColumnTrait* pTrait) {
  const int size = GetColumnTraitSize();
  DCHECK(!HoldsTrait(m_ColumnTraits, pTrait)) << "a column trait is handed over once";
  nCol = std::clamp(nCol, 0, size);
  m_ColumnTraits.emplace(m_ColumnTraits.begin() + nCol, pTrait);
  return nCol;
}

void CGridListCtrlEx::DeleteColumnTrait(int nCol) {
  if (nCol < 0 || nCol >= GetColumnTraitSize()) return;
  m_ColumnTraits.erase(m_ColumnTraits.begin() + nCol);
  if (nCol < static_cast<int>(m_MaxColsWidth.size())) {
    m_MaxColsWidth.erase(m_MaxColsWidth.begin() + nCol);
  }
}

int CGridListCtrlEx::InsertColumnTrait(int nCol, LPCWSTR pszColumnHeading, int nFormat, int nWidth, int nSubItem,
                                       CGridColumnTrait* pTrait, CGridHeaderCtrlTrait* pHeaderTrait) {
  if (pTrait == nullptr) pTrait = CGridColumnTraitText::CreateInstance();
  CHeaderCtrl* header = GetHeaderCtrl();
  if (header == nullptr) {
    delete pTrait;
    delete pHeaderTrait;
    return -1;
  }
  if (pTrait->alwaysHidden) {
    pTrait->visible = 0;
    nWidth = 0;
  }
  nCol = std::min(std::max(nCol, 0), header->GetItemCount());
  InsertColumnTrait(nCol, pTrait);
  const bool headerTraitInserted = pHeaderTrait != nullptr && m_bHeaderAttached;
  if (headerTraitInserted) {
    GetGridHeaderCtrl()->InsertHeaderCtrlTrait(nCol, pHeaderTrait);
  } else {
    delete pHeaderTrait;
  }
  const int index = CListCtrl::InsertColumn(nCol, pszColumnHeading, nFormat, nWidth, nSubItem);
  if (index == -1) {
    DeleteColumnTrait(nCol);
    if (headerTraitInserted) GetGridHeaderCtrl()->DeleteHeaderCtrlTrait(nCol);
    return -1;
  }
  pTrait->OnColumnInserted(*this, index);
  return index;
}

LRESULT CGridListCtrlEx::OnInsertColumn(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  const LRESULT index = Default();
  if (index == -1) return index;
  const int nCol = static_cast<int>(index);
  if (GetColumnTraitSize() < GetColumnCount()) {
    InsertColumnTrait(nCol, CGridColumnTraitText::CreateInstance());
  }
  if (m_bHeaderAttached) GetGridHeaderCtrl()->OnInsertItem(nCol);
  InsertMaxColWidth(nCol);
  return index;
}

void CGridListCtrlEx::InsertMaxColWidth(int nCol) {
  if (nCol >= 0 && nCol <= static_cast<int>(m_MaxColsWidth.size())) {
    m_MaxColsWidth.insert(m_MaxColsWidth.begin() + nCol, 0);
  }
}

LRESULT CGridListCtrlEx::OnDeleteColumn(WPARAM wParam, LPARAM /*lParam*/) {
  const LRESULT deleted = Default();
  if (deleted) DeleteColumnTrait(static_cast<int>(wParam));
  return deleted;
}

int* CGridListCtrlEx::MaxColWidth(int nCol) {
  if (nCol < 0) return nullptr;
  if (nCol >= static_cast<int>(m_MaxColsWidth.size())) m_MaxColsWidth.resize(nCol + 1, 0);
  return &m_MaxColsWidth[static_cast<size_t>(nCol)];
}

void CGridListCtrlEx::ClearMaxColsWidth() { std::fill(m_MaxColsWidth.begin(), m_MaxColsWidth.end(), 0); }

void CGridListCtrlEx::SetColumnWidthUnchecked(int nCol, int nWidth) {
  DefWindowProc(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(static_cast<WORD>(nWidth), 0));
}

BOOL CGridListCtrlEx::ShowColumn(int nCol, BOOL bShow) {
  CGridColumnTrait* trait = GetColumnTrait(nCol);
  if (trait == nullptr) return FALSE;
  if (bShow && trait->alwaysHidden) return FALSE;
  if (!bShow && trait->alwaysVisible) return FALSE;
  // Showing a shown column would give it the width of a hide that never happened.
  if ((trait->visible != 0) == (bShow != FALSE)) return TRUE;

  SetRedraw(FALSE);
  const int count = GetColumnCount();
  std::vector<int> order(static_cast<size_t>(count));
  GetColumnOrderArray(order.data(), count);
  int position = -1;
  if (!bShow) {
    for (int i = count - 1; i >= 0; --i) {
      if (position < 0) {
        if (order[i] != nCol) continue;
        trait->positionBeforeHide = nCol;
        position = i;
      } else if (IsColumnVisible(order[i])) {
        std::swap(order[i], order[position]);
        position = i;
      }
    }
  } else {
    for (int i = 0; i < count; ++i) {
      if (position < 0) {
        if (order[i] == nCol) position = i;
        continue;
      }
      if (order[i] <= trait->positionBeforeHide || !IsColumnVisible(order[i])) {
        std::swap(order[i], order[position]);
        position = i;
      }
    }
  }
  SetColumnOrderArray(count, order.data());
  if (bShow) {
    trait->visible = 1;
    SetColumnWidthUnchecked(nCol, trait->widthBeforeHide);
  } else {
    trait->widthBeforeHide = GetColumnWidth(nCol);
    SetColumnWidthUnchecked(nCol, 0);
    trait->visible = 0;
  }
  m_pColumnConfig->OnColumnPick(*this);
  SetRedraw(TRUE);
  Invalidate(FALSE);
  return TRUE;
}

// --- Width guards -----------------------------------------------------------------------

LRESULT CGridListCtrlEx::OnSetColumnWidth(WPARAM wParam, LPARAM /*lParam*/) {
  const int nCol = static_cast<int>(wParam);
  if (!IsColumnVisible(nCol) || !IsColumnResizable(nCol)) return FALSE;
  return Default();
}

BOOL CGridListCtrlEx::OnHeaderBeginResize(UINT /*id*/, NMHDR* pNMHDR, LRESULT* pResult) {
  const int nCol = reinterpret_cast<NMHEADERW*>(pNMHDR)->iItem;
  if (IsColumnVisible(nCol) && IsColumnResizable(nCol)) return FALSE;
  *pResult = TRUE;
  return TRUE;
}

BOOL CGridListCtrlEx::OnHeaderEndResize(UINT /*id*/, NMHDR* pNMHDR, LRESULT* /*pResult*/) {
  const int nCol = reinterpret_cast<NMHEADERW*>(pNMHDR)->iItem;
  if (int* widest = MaxColWidth(nCol)) *widest = 0;
  m_pColumnConfig->OnColumnResize(*this);
  return FALSE;
}

BOOL CGridListCtrlEx::OnHeaderDividerDblClick(UINT /*id*/, NMHDR* pNMHDR, LRESULT* pResult) {
  const int nCol = reinterpret_cast<NMHEADERW*>(pNMHDR)->iItem;
  SetColumnWidth(nCol, LVSCW_AUTOSIZE_USEHEADER);
  *pResult = TRUE;
  return TRUE;
}

BOOL CGridListCtrlEx::OnHeaderBeginDrag(UINT /*id*/, NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/) {
  if (CWnd::GetFocus() != this) SetFocus();
  return FALSE;
}

BOOL CGridListCtrlEx::OnHeaderEndDrag(UINT /*id*/, NMHDR* pNMHDR, LRESULT* pResult) {
  auto* notice = reinterpret_cast<NMHEADERW*>(pNMHDR);
  if (notice->pitem == nullptr || !(notice->pitem->mask & HDI_ORDER)) return FALSE;
  if (!IsColumnDragable(notice->iItem)) {
    *pResult = TRUE;
    return TRUE;
  }
  // Nothing goes in front of the hidden columns gathered at the left.
  const int firstVisible = GetFirstVisibleColumn();
  if (firstVisible >= 0) {
    const int firstPosition = GetColumnOrder(firstVisible);
    if (notice->pitem->iOrder < firstPosition) notice->pitem->iOrder = firstPosition;
  }
  return FALSE;
}

// --- Rows and cells ---------------------------------------------------------------------

int CGridListCtrlEx::GetFocusRow() const { return GetNextItem(-1, LVNI_FOCUSED); }

void CGridListCtrlEx::SetFocusRow(int nRow) { SetItemState(nRow, LVIS_FOCUSED, LVIS_FOCUSED); }

BOOL CGridListCtrlEx::IsRowSelected(int nRow) const { return (GetItemState(nRow, LVIS_SELECTED) & LVIS_SELECTED) != 0; }

BOOL CGridListCtrlEx::SelectRow(int nRow, BOOL bSelect) {
  return SetItemState(nRow, bSelect ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

BOOL CGridListCtrlEx::GetCellRect(int nRow, int nCol, UINT nCode, CRect& rect) {
  // Traits ask for their cell's rectangle on every paint: the header is looked up once.
  CHeaderCtrl* header = GetHeaderCtrl();
  if (nRow < 0 || nCol < 0 || header == nullptr || nCol >= header->GetItemCount()) return FALSE;
  if (!GetSubItemRect(nRow, nCol, static_cast<int>(nCode), rect)) return FALSE;
  if (nCode == LVIR_BOUNDS) {
    CRect item;
    header->GetItemRect(nCol, &item);
    if (nCol == 0) {
      CRect label;
      GetSubItemRect(nRow, 0, LVIR_LABEL, label);
      rect.right = label.right;
      rect.left = rect.right - item.Width();
    } else {
      rect.right = rect.left + item.Width();
    }
  } else if (nCode == LVIR_LABEL && nCol > 0 && (GetExtendedStyle() & LVS_EX_SUBITEMIMAGES)) {
    CImageList* images = GetImageList(LVSIL_SMALL);
    if (images != nullptr && GetCellImage(nRow, nCol) >= 0) {
      int cx = 0;
      int cy = 0;
      images->GetIconSize(&cx, &cy);
      rect.left += cx;
    }
  }
  return TRUE;
}

void CGridListCtrlEx::CellHitTest(const CPoint& pt, int& nRow, int& nCol) const {
  LVHITTESTINFO hit{};
  hit.pt = pt;
  const_cast<CGridListCtrlEx*>(this)->SubItemHitTest(&hit);
  nCol = hit.iSubItem;
  nRow = (hit.flags & LVHT_ONITEM) ? hit.iItem : -1;
}

int CGridListCtrlEx::GetCellImage(int nRow, int nCol) const {
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  item.iItem = nRow;
  item.iSubItem = nCol;
  if (!GetItem(&item)) return -1;
  return item.iImage;
}

BOOL CGridListCtrlEx::SetCellImage(int nRow, int nCol, int nImageId) {
  LVITEMW item{};
  item.mask = LVIF_IMAGE;
  item.iItem = nRow;
  item.iSubItem = nCol;
  item.iImage = nImageId;
  return SetItem(&item);
}

BOOL CGridListCtrlEx::IsCellCallback(int nRow, int nCol) const {
  if (GetStyle() & LVS_OWNERDATA) return TRUE;
  WCHAR text[2] = {};
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_NORECOMPUTE;
  item.iItem = nRow;
  item.iSubItem = nCol;
  item.pszText = text;
  item.cchTextMax = 2;
  if (!GetItem(&item)) return FALSE;
  return item.pszText == LPSTR_TEXTCALLBACKW;
}

BOOL CGridListCtrlEx::InvalidateCell(const int& nRow, const int& nCol, BOOL bErase) {
  if (nRow < 0 || nRow >= GetItemCount() || nCol < 0 || nCol >= GetColumnCount()) return FALSE;
  CRect rect;
  if (!GetCellRect(nRow, nCol, LVIR_BOUNDS, rect)) return FALSE;
  InvalidateRect(&rect, bErase);
  return TRUE;
}

BOOL CGridListCtrlEx::InvalidateRow(const int& nRow, BOOL bErase) {
  if (nRow < 0 || nRow >= GetItemCount()) return FALSE;
  CRect rect;
  if (!GetItemRect(nRow, &rect, LVIR_BOUNDS)) return FALSE;
  CRect client;
  GetClientRect(&client);
  rect.left = client.left;
  rect.right = client.right;
  InvalidateRect(&rect, bErase);
  return TRUE;
}

BOOL CGridListCtrlEx::InvalidateCol(const int& nCol, BOOL bErase) {
  if (nCol < 0 || nCol >= GetColumnCount() || GetItemCount() == 0) return FALSE;
  CRect first;
  CRect last;
  if (!GetCellRect(0, nCol, LVIR_BOUNDS, first) || !GetCellRect(GetItemCount() - 1, nCol, LVIR_BOUNDS, last)) {
    return FALSE;
  }
  CRect rect(first.left, first.top, first.right, last.bottom);
  InvalidateRect(&rect, bErase);
  return TRUE;
}

// --- Editing ----------------------------------------------------------------------------

bool CGridListCtrlEx::OnClickEditStart(int nRow, int nCol, CPoint pt) {
  if ((GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_SHIFT) & 0x8000)) return false;
  CGridColumnTrait* trait = GetCellColumnTrait(nRow, nCol);
  const bool cell = nRow != -1 && nCol != -1;
  if (trait == nullptr) return cell;
  if (!trait->editable || !trait->OnClickEditStart(*this, nRow, nCol, pt)) return false;
  return !trait->editNeedsCell || cell;
}

CWnd* CGridListCtrlEx::OnEditBegin(int nRow, int nCol) {
  CGridColumnTrait* trait = GetCellColumnTrait(nRow, nCol);
  if (trait == nullptr || !trait->editable) return nullptr;
  return trait->OnEditBegin(*this, nRow, nCol);
}

bool CGridListCtrlEx::OnEditComplete(int nRow, int nCol, CWnd* /*pEditor*/, LV_DISPINFO* /*pLVDI*/) {
  if (CGridColumnTrait* trait = GetCellColumnTrait(nRow, nCol)) trait->OnEditEnd();
  return true;
}

CWnd* CGridListCtrlEx::EditCell(int nRow, int nCol) {
  if (nRow == -1 || nCol == -1) return nullptr;
  m_pEditor = OnEditBegin(nRow, nCol);
  if (m_pEditor == nullptr) return nullptr;

  NMLVDISPINFOW notice{};
  notice.hdr.hwndFrom = m_hWnd;
  notice.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  notice.hdr.code = LVN_BEGINLABELEDIT;
  notice.item.mask = LVIF_PARAM;
  notice.item.iItem = nRow;
  notice.item.iSubItem = nCol;
  notice.item.lParam = static_cast<LPARAM>(GetItemData(nRow));
  CWnd* parent = GetParent();
  const LRESULT refused =
      parent != nullptr ? parent->SendMessage(WM_NOTIFY, notice.hdr.idFrom, reinterpret_cast<LPARAM>(&notice)) : FALSE;
  if (refused == 1) {
    OnEditComplete(nRow, nCol, nullptr, nullptr);
    m_pEditor->PostMessage(WM_CLOSE);
    m_pEditor = nullptr;
    return nullptr;
  }
  m_pEditor->ShowWindow(SW_SHOW);
  m_pEditor->SetFocus();
  return m_pEditor;
}

BOOL CGridListCtrlEx::OnBeginLabelEdit(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  if (!IsCellEditorOpen()) {
    // The list's own label editing never starts; only the traits' editors do.
    *pResult = TRUE;
    return TRUE;
  }
  return FALSE;
}

BOOL CGridListCtrlEx::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  const int nRow = info->item.iItem;
  const int nCol = info->item.iSubItem;
  const bool cell = nRow != -1 && nCol != -1;
  *pResult = FALSE;
  const bool textResult = (info->item.mask & LVIF_TEXT) && info->item.pszText != nullptr;
  const bool imageResult = (info->item.mask & LVIF_IMAGE) && info->item.iImage != -1;
  // An image result may carry the image's text as well: both are stored.
  if (cell && (textResult || imageResult) && OnEditComplete(nRow, nCol, m_pEditor, info)) {
    *pResult = TRUE;
    if (textResult && !IsCellCallback(nRow, nCol)) SetItemText(nRow, nCol, info->item.pszText);
    if (imageResult && !(GetStyle() & LVS_OWNERDATA) && GetCellImage(nRow, nCol) != I_IMAGECALLBACK) {
      SetCellImage(nRow, nCol, info->item.iImage);
    }
  }
  m_pEditor = nullptr;
  SetFocus();
  return FALSE;
}
