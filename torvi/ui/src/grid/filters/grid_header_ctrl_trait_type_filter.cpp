/*
 * Filters a column by a check list of the values it holds, and supplies two variants that work
 * without that popup. Opening the popup shows an empty list at once and asks the task creator for
 * the values, whose arrival refills and resizes the same popup. Ticking an item or the select-all
 * box does not touch a filter directly: it creates a task for the grid, naming the column, the
 * index of the value and the new check state. The list is displayed sorted, while tasks use the
 * index in the order received, so the dialog keeps both.
 */
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"

#include <algorithm>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "config_store/res_mgr.h"
#include "grid/filters/filter_dialog_support.h"
#include "mfc/data_exchange.h"
#include "ui/grid/filters/grid_fixed_type_filters.h"
#include "ui/grid/filters/grid_header_ctrl_type_filter_dlg.h"
#include "ui/grid/filters/hdf_popup_frame.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_header_ctrl.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/resource_ids.h"
#include "win32/cursor.h"
#include "win32/system_metrics.h"
#include "win32/window_class.h"

using namespace widget_ids;

namespace {

// The check list shows at most this many items without scrolling.
constexpr int kVisibleItems = 10;

// Turns displayed text back into its index in the unsorted list, or -1 if it is absent. With types
// b, a the list shows a first, yet a yields index 1, which is what the tasks expect. Of duplicate
// texts the first one wins.
int FindType(const GridTypeList& types, const CString& text) {
  for (size_t i = 0; i < types.size(); ++i) {
    if (types[i].first.Compare(text) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CGridHeaderCtrlTypeFilterDlg, CDialog)
  ON_BN_CLICKED(kTypeFilterSelectAll, &CGridHeaderCtrlTypeFilterDlg::OnSelectAll)
  ON_NOTIFY(LVN_ITEMCHANGED, kTypeFilterList, &CGridHeaderCtrlTypeFilterDlg::OnListItemChanged)
END_MESSAGE_MAP()

CGridHeaderCtrlTypeFilterDlg::CGridHeaderCtrlTypeFilterDlg(CGridHeaderCtrl* pHeader, int nCol,
                                                           CTypeFilterTaskCreatorInterface* pTaskCreator)
    : CDialog(kTypeFilterDialog, nullptr), m_pHeader(pHeader), m_nCol(nCol), m_pTaskCreator(pTaskCreator) {}

void CGridHeaderCtrlTypeFilterDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTypeFilterList, m_List);
  DDX_Control(pDX, kTypeFilterSelectAll, m_SelectAll);
}

BOOL CGridHeaderCtrlTypeFilterDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_List and m_SelectAll to their windows; the
  // lines below need them attached.
  CDialog::OnInitDialog();
  m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_CHECKBOXES);
  m_List.InsertColumnTrait(0, u"", LVCFMT_LEFT, 60, 0, CGridColumnTraitText::CreateInstance());
  m_SelectAll.SetCheck(BST_CHECKED);
  return TRUE;
}

// Reloads the caption of each static, dialog and button child, using the control's ID as the
// string resource ID. Other window classes are skipped, so the list control keeps its own text.
void CGridHeaderCtrlTypeFilterDlg::Retranslate() {
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR className[64] = {};
    ::GetClassName(child->m_hWnd, className, 64);
    const CString kind(className);
    if (kind.CompareNoCase(u"STATIC") != 0 && kind.CompareNoCase(u"DIALOG") != 0 &&
        kind.CompareNoCase(u"BUTTON") != 0) {
      continue;
    }
    WCHAR text[CResMgr::kResStringBufferChars] = {};
    CResMgr::GetInstance()->LoadResString(static_cast<UINT>(child->GetDlgCtrlID()), text);
    child->SetWindowText(text);
  }
}

void CGridHeaderCtrlTypeFilterDlg::SetTypeList(const GridTypeList& types) {
  // Inserting and checking items raises LVN_ITEMCHANGED. The flag keeps OnListItemChanged from
  // taking this filling for user clicks and creating a task per item.
  m_bFilling = true;
  Retranslate();
  m_List.DeleteAllItems();
  // Kept in the received order, because indexes in tasks refer to it; the sorted copy serves
  // display alone.
  m_Types = types;
  GridTypeList sorted = types;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.first.Compare(b.first) < 0; });
  for (const auto& [text, checked] : sorted) {
    const int item = m_List.InsertItem(m_List.GetItemCount(), text);
    m_List.SetCheck(item, checked != 0 ? TRUE : FALSE);
  }
  m_bFilling = false;
}

bool CGridHeaderCtrlTypeFilterDlg::HasUncheckedItem() const {
  for (int item = 0; item < m_List.GetItemCount(); ++item) {
    if (!m_List.GetCheck(item)) return true;
  }
  return false;
}

// Sizes the list, then the dialog around it, and returns the size the popup needs. With 25 items
// the height is that of 10 rows and the width grows by a scroll bar; with 4 items it is the height
// of 4 rows and no scroll bar is added.
CSize CGridHeaderCtrlTypeFilterDlg::LayoutSize() {
  // Column widths must be settled first, since ApproximateViewRect derives its width from them.
  m_List.FitAllColumns(TRUE);
  const int count = m_List.GetItemCount();
  const CSize view = m_List.ApproximateViewRect(CSize(-1, -1), std::min(count, kVisibleItems));
  int width = view.cx;
  const int height = view.cy;
  if (count > kVisibleItems) width += GetSystemMetrics(SM_CXVSCROLL);
  CRect selectAll;
  m_SelectAll.GetClientRect(&selectAll);
  // The select-all box may be wider than the list, so the larger width is used to keep its caption
  // from being cut off.
  width = std::max(width + 2 * GetSystemMetrics(SM_CXDLGFRAME), static_cast<int>(selectAll.Width()));
  m_SelectAll.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_List.SetWindowPos(nullptr, 0, selectAll.Height(), width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(nullptr, 0, 0, width, height + selectAll.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return CSize(width + GetSystemMetrics(SM_CXBORDER), height + selectAll.Height());
}

void CGridHeaderCtrlTypeFilterDlg::OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  // Changes made while filling or while the window is hidden do not come from a click, so they
  // create no task.
  if (m_bFilling || !IsWindowVisible() || m_pTaskCreator == nullptr) return;
  const int item = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iItem;
  // The list view reports -1 when a change applies to all items at once, and that names no single
  // type.
  if (item < 0) return;
  const int index = FindType(m_Types, m_List.GetItemText(item, 0));
  if (index < 0) return;
  m_pTaskCreator->CreateTypeChangeTask(grid_filters::GridOf(*m_pHeader), m_nCol, index, m_List.GetCheck(item) ? 1 : 0);
}

void CGridHeaderCtrlTypeFilterDlg::OnSelectAll() {
  if (m_List.GetItemCount() == 0 || m_pTaskCreator == nullptr) return;
  const int check = m_SelectAll.GetCheck() == BST_CHECKED ? 1 : 0;
  // Silences the per-item handler, so that one task for the whole column replaces a separate task
  // for each item.
  m_bFilling = true;
  for (int item = 0; item < m_List.GetItemCount(); ++item) m_List.SetCheck(item, check);
  m_bFilling = false;
  m_pTaskCreator->CreateTypeChangeAllTask(grid_filters::GridOf(*m_pHeader), m_nCol, check);
}

// --- CGridHeaderCtrlTraitTypeFilter -----------------------------------------------------

CGridHeaderCtrlTraitTypeFilter::CGridHeaderCtrlTraitTypeFilter(CTypeFilterTaskCreatorInterface* pTaskCreator)
    : m_pTaskCreator(pTaskCreator) {}

CGridHeaderCtrlTraitTypeFilter::~CGridHeaderCtrlTraitTypeFilter() = default;

// Takes ownership of the creator. Passing the pointer already held must return early, because
// resetting to it would destroy the object still in use. The dialog keeps a plain pointer of its
// own, so an existing dialog has to be given the new one.
void CGridHeaderCtrlTraitTypeFilter::SetTaskCreator(CTypeFilterTaskCreatorInterface* pTaskCreator) {
  if (pTaskCreator == m_pTaskCreator.get()) return;
  m_pTaskCreator.reset(pTaskCreator);
  if (CGridHeaderCtrlTypeFilterDlg* dialog = GetDialog()) dialog->SetTaskCreator(pTaskCreator);
}

CGridHeaderCtrlTypeFilterDlg* CGridHeaderCtrlTraitTypeFilter::GetDialog() const {
  return static_cast<CGridHeaderCtrlTypeFilterDlg*>(m_Popup.Dialog());
}

boost::shared_ptr<CGridFilter> CGridHeaderCtrlTraitTypeFilter::CreateFilter() const {
  return boost::shared_ptr<CGridFilter>(new CGridTypeFilter);
}

// Reads the check marks in the list itself, so the answer reflects what the popup last showed. One
// unchecked item is enough.
BOOL CGridHeaderCtrlTraitTypeFilter::IsFiltered() const {
  const CGridHeaderCtrlTypeFilterDlg* dialog = GetDialog();
  return m_Popup.WindowsExist() && dialog->HasUncheckedItem() ? TRUE : FALSE;
}

void CGridHeaderCtrlTraitTypeFilter::CreateFilterDlg(CGridHeaderCtrl& header, int nCol) {
  m_Popup.Build(header, new CGridHeaderCtrlTypeFilterDlg(&header, nCol, m_pTaskCreator.get()), kTypeFilterDialog);
}

// The dialog lays itself out first and the popup then takes the size it returns. The position is
// left alone; the caller moves the popup afterwards.
void CGridHeaderCtrlTraitTypeFilter::LayoutRect() {
  CHDFPopupFrame* popup = m_Popup.Popup();
  CGridHeaderCtrlTypeFilterDlg* dialog = GetDialog();
  if (popup == nullptr || dialog == nullptr) return;
  const CSize size = dialog->LayoutSize();
  popup->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Runs twice per opening: first with an empty list, then as the callback with the real types.
// Showing uses SW_SHOWNA, which does not activate the window, and the move comes last, when the
// popup has its final size.
void CGridHeaderCtrlTraitTypeFilter::SetTypeListAndShowUI(const GridTypeList& types, CPoint point) {
  CHDFPopupFrame* popup = m_Popup.Popup();
  CGridHeaderCtrlTypeFilterDlg* dialog = GetDialog();
  if (popup == nullptr || dialog == nullptr) return;
  dialog->SetTypeList(types);
  popup->ShowWindow(SW_SHOWNA);
  LayoutRect();
  m_Popup.MoveTo(point);
}

CWnd* CGridHeaderCtrlTraitTypeFilter::OnEditBegin(CGridHeaderCtrl& header, int nCol) {
  // Without a task creator there is no list to show.
  if (m_pTaskCreator == nullptr) return nullptr;
  CMultipurposeGridListCtrl* grid = grid_filters::GridOf(header);
  if (grid == nullptr) return nullptr;
  if (!m_Popup.IsBuilt()) CreateFilterDlg(header, nCol);
  if (!m_Popup.WindowsExist()) return nullptr;
  CPoint mouse;
  // The click position is read once and bound into the callback, so the filled list appears where
  // the empty one did even if the mouse has moved meanwhile.
  GetCursorPos(&mouse);
  SetTypeListAndShowUI(GridTypeList(), mouse);
  // The callback holds a plain pointer to this trait, which therefore has to outlive the task.
  m_pTaskCreator->CreateGetTypeListTask(
      grid, nCol,
      boost::bind(&CGridHeaderCtrlTraitTypeFilter::SetTypeListAndShowUI, this, boost::placeholders::_1, mouse));
  return m_Popup.Popup();
}

// --- CGridHeaderCtrlTraitShowHideFilter -------------------------------------------------

boost::shared_ptr<CGridFilter> CGridHeaderCtrlTraitShowHideFilter::CreateFilter() const {
  return boost::shared_ptr<CGridFilter>(new CGridShowHideTypeFilter);
}

// Deliberately does nothing, so this trait adds no filter item to the header.
void CGridHeaderCtrlTraitShowHideFilter::InsertFilterItem(CGridHeaderCtrl& /*header*/, int /*nItem*/) {}

// --- CGridHeaderCtrlTraitNoneUIFilter ---------------------------------------------------

CGridHeaderCtrlTraitNoneUIFilter::CGridHeaderCtrlTraitNoneUIFilter(CMultipurposeGridListCtrl* pGrid, int nCol,
                                                                   const GridTypeList& types)
    : m_pGrid(pGrid), m_nCol(nCol), m_Types(types) {}

boost::shared_ptr<CGridFilter> CGridHeaderCtrlTraitNoneUIFilter::CreateFilter() const {
  // The filter starts from the types given at construction, as there is no popup to supply them
  // later.
  return boost::shared_ptr<CGridFilter>(new CGridRegularTypeFilter(m_Types));
}

BOOL CGridHeaderCtrlTraitNoneUIFilter::OnClickEditStart(CGridHeaderCtrl& /*header*/, int /*nCol*/, CPoint /*point*/) {
  return FALSE;
}

void CGridHeaderCtrlTraitNoneUIFilter::OnDrawItem(CGridHeaderCtrl& header, CDC* pDC, int nCol, CRect rect,
                                                  BOOL bPressed, BOOL bHighlighted) {
  // Names the text trait's drawing explicitly, so the header cell is painted as plain text.
  CGridHeaderCtrlTraitText::OnDrawItem(header, pDC, nCol, rect, bPressed, bHighlighted);
}

// Stands in for the click on a check list: code passes the index and state, and the grid receives
// them as a change task. Without a grid the call does nothing.
void CGridHeaderCtrlTraitNoneUIFilter::SetCheck(int nIndex, int nCheck) {
  if (m_pGrid == nullptr) return;
  auto task = boost::make_shared<CHPGridListTypeFilterChangeTask>();
  task->SetGridPtr(m_pGrid);
  task->SetGridColumn(m_nCol);
  task->SetTypeIndex(nIndex);
  task->SetCheck(nCheck);
  m_pGrid->ProcessTask(task);
}
