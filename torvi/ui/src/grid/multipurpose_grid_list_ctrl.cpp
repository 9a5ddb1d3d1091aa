// CMultipurposeGridListCtrl: sort levels and arrows, the header menu with its sorting
// commands, the hand-over to the mode, the kept selection and the delayed refit.
#include "ui/grid/multipurpose_grid_list_ctrl.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "mfc/resources.h"
#include "module/grid_task_queue.h"
#include "module/widget_module_handle.h"
#include "ui/grid/config/grid_column_config.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_filter.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "ui/grid/grid_parent_mode.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/tasks/grid_set_sorter_state_task.h"
#include "ui/resource_ids.h"
#include "win32/image_loader.h"

// Connects a list control to a CGridParentMode that supplies cell texts, filters and sorting. The
// user's input changes m_SortLevels and the header arrows at once, then SetSorterState hands a
// task to the mode, which does the sorting in its own way. Cell texts and selection changes go
// straight to the mode, and most calls do nothing while there is none. The mode has to be set
// before the columns, because each inserted column registers its filter and sorter there under the
// column's position.
IMPLEMENT_DYNAMIC(CMultipurposeGridListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CMultipurposeGridListCtrl, CGridListCtrlEx)
  ON_MESSAGE(LVM_INSERTCOLUMNW, &CMultipurposeGridListCtrl::OnInsertColumn)
  ON_NOTIFY_REFLECT_EX(LVN_GETDISPINFO, &CMultipurposeGridListCtrl::OnLvnGetdispinfoListCtrl)
  ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, &CMultipurposeGridListCtrl::OnHeaderClick)
  ON_NOTIFY_REFLECT_EX(LVN_ITEMCHANGED, &CMultipurposeGridListCtrl::OnLvnItemChanged)
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

constexpr int kSortLevels = 3;
// The longest cell text handed to the list.
constexpr int kMaxCellText = 1023;

constexpr UINT kAscendingLevelPictures[kSortLevels] = {
    widget_ids::kSortUpLevel1Picture, widget_ids::kSortUpLevel2Picture, widget_ids::kSortUpLevel3Picture};
constexpr UINT kDescendingLevelPictures[kSortLevels] = {
    widget_ids::kSortDownLevel1Picture, widget_ids::kSortDownLevel2Picture, widget_ids::kSortDownLevel3Picture};

// A level is a column and its ascending flag, with column -1 marking a free level. The result has
// three levels or one, never none, so AsynSortColumn can use the first and last without a check.
std::vector<std::pair<int, bool>> EmptyLevels(bool multi) {
  return std::vector<std::pair<int, bool>>(multi ? kSortLevels : 1, {-1, true});
}

// The caller owns the bitmap. It goes into a header item and is deleted by SetSortArrow or
// RemoveSortArrow.
HBITMAP LoadPicture(UINT id) {
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_BITMAP);
  return static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

CString LevelKey(LPCWSTR format, int level) {
  CString key;
  key.Format(format, level);
  return key;
}

}  // namespace

CMultipurposeGridListCtrl::CMultipurposeGridListCtrl() {
  // Tasks of a closed grid that had this address must not be refused for this one.
  widget_module::TheGridTaskQueue().ForgetClosedOwner(this);
}

CMultipurposeGridListCtrl::~CMultipurposeGridListCtrl() = default;

void CMultipurposeGridListCtrl::SetMode(CGridParentMode* pMode) {
  // Each column hands its sorter and filter to the mode as it is inserted.
  DCHECK(pMode == nullptr || GetColumnCount() == 0) << "the mode comes before the columns";
  m_pMode = pMode;
  if (m_pMode != nullptr) m_pMode->SetAsynGridListPtr(this);
}

// The old levels are dropped without clearing their arrows, so this belongs before any column is
// sorted.
void CMultipurposeGridListCtrl::SetMultiColumnsSorter() {
  m_bMultiSorter = true;
  m_SortLevels = EmptyLevels(true);
}

// --- Columns ----------------------------------------------------------------------------

int CMultipurposeGridListCtrl::InsertColumnTrait(int nCol, LPCWSTR pszColumnHeading, int nFormat, int nWidth,
                                                 int nSubItem, CGridColumnTrait* pTrait,
                                                 CGridHeaderCtrlTrait* pHeaderTrait, CGridSorter* pSorter) {
  // Ownership is taken at once, so the sorter is freed even when there is no mode to receive it.
  boost::shared_ptr<CGridSorter> sorter(pSorter);
  // Filter and sorter must reach the mode before the column is inserted: the insertion arrives in
  // OnInsertColumn, which adds a default sorter whenever the mode has fewer sorters than the grid
  // has columns.
  if (m_bHeaderAttached && m_pMode != nullptr) {
    if (pHeaderTrait != nullptr) m_pMode->AddFilter(pHeaderTrait->CreateFilter());
    if (sorter) {
      m_pMode->AddSorter(sorter);
    } else if (pHeaderTrait != nullptr) {
      m_pMode->AddSorter(pHeaderTrait->CreateSorter());
    }
  }
  return CGridListCtrlEx::InsertColumnTrait(nCol, pszColumnHeading, nFormat, nWidth, nSubItem, pTrait, pHeaderTrait);
}

int CMultipurposeGridListCtrl::InsertColumnTrait(int nCol, LPCWSTR pszColumnHeading, int nFormat, int nWidth,
                                                 int nSubItem, CGridColumnTrait* pTrait,
                                                 CGridHeaderCtrlTrait* pHeaderTrait) {
  return InsertColumnTrait(nCol, pszColumnHeading, nFormat, nWidth, nSubItem, pTrait, pHeaderTrait, nullptr);
}

// Sees columns however they are inserted and supplies what a plain insertion lacks: a text trait,
// a default sorter, and a header trait with its filter. The counts are compared after Default,
// when they include the new column; a failed insertion adds nothing.
LRESULT CMultipurposeGridListCtrl::OnInsertColumn(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  const LRESULT index = Default();
  if (index == -1) return index;
  const int nCol = static_cast<int>(index);
  const int items = GetColumnCount();
  if (GetColumnTraitSize() < items) {
    CGridListCtrlEx::InsertColumnTrait(nCol, CGridColumnTraitText::CreateInstance());
  }
  // Filter i and sorter i of the mode belong to column i, whoever inserted the column.
  DCHECK(m_pMode == nullptr || nCol == items - 1) << "a mode's grid appends its columns";
  if (m_bHeaderAttached) {
    if (m_pMode != nullptr && m_pMode->GetSorterCount() < items) {
      m_pMode->AddSorter(boost::shared_ptr<CGridSorter>(CGridSorter::CreateInstance()));
    }
    if (GetGridHeaderCtrl()->GetHeaderCtrlTraitSize() < items) {
      CGridHeaderCtrlTraitText* trait = CGridHeaderCtrlTraitText::CreateInstance();
      if (m_pMode != nullptr) m_pMode->AddFilter(trait->CreateFilter());
      GetGridHeaderCtrl()->InsertHeaderCtrlTrait(nCol, trait);
    }
  }
  InsertMaxColWidth(nCol);
  return index;
}

// --- The mode ---------------------------------------------------------------------------

void CMultipurposeGridListCtrl::ProcessTask(boost::shared_ptr<CTask> task) {
  if (m_pMode != nullptr) m_pMode->ProcessTask(task);
}

boost::shared_ptr<CGridFilter> CMultipurposeGridListCtrl::GetFilter(int nCol) {
  if (m_pMode == nullptr) return {};
  return m_pMode->GetFilter(nCol);
}

void CMultipurposeGridListCtrl::DoFilterColumn(int nCol) {
  if (m_pMode != nullptr) m_pMode->DoFilterColumn(nCol);
}

void CMultipurposeGridListCtrl::DoSortColumn(const std::vector<std::pair<int, bool>>& levels) {
  if (m_pMode != nullptr) m_pMode->DoSortColumn(levels);
}

void CMultipurposeGridListCtrl::DoClearSorter() {
  if (m_pMode != nullptr) m_pMode->DoClearSorter();
}

BOOL CMultipurposeGridListCtrl::OnLvnGetdispinfoListCtrl(NMHDR* pNMHDR, LRESULT* /*pResult*/) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  if (!(info->item.mask & LVIF_TEXT) || m_pMode == nullptr) return TRUE;
  // The text is kept in a member because the control reads pszText after this handler has
  // returned, when a local string would be gone.
  m_DispText = m_pMode->GetCellText(info->item.iItem, info->item.iSubItem);
  if (m_DispText.GetLength() > kMaxCellText) m_DispText = m_DispText.Left(kMaxCellText);
  info->item.pszText = m_DispText.GetBuffer();
  return TRUE;
}

// --- Selection and refresh --------------------------------------------------------------

void CMultipurposeGridListCtrl::SetGridItemSelection(const std::vector<int>& rows) {
  // SetItemState sends LVN_ITEMCHANGED before it returns. The flag makes OnLvnItemChanged ignore
  // these, otherwise the mode would be told of each half-built selection.
  m_bSelectionUpdating = true;
  // Index -1 addresses all rows, so an empty rows vector simply clears the selection.
  SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  SetSelectionMark(-1);
  for (int nRow : rows) {
    // The focus moves along with each row, so the last one keeps it: rows 2 and 5 are both
    // selected, with focus and selection mark on 5.
    SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SetSelectionMark(nRow);
  }
  m_bSelectionUpdating = false;
}

BOOL CMultipurposeGridListCtrl::OnLvnItemChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  // TRUE ends the notification here, so the parent window does not see changes made by
  // SetGridItemSelection. A change by the user returns FALSE and travels on to the parent.
  if (m_bSelectionUpdating) return TRUE;
  std::vector<int> rows;
  // The whole selection is collected anew, as the mode expects the complete set of rows and not
  // the single change.
  for (int nRow = GetNextItem(-1, LVNI_SELECTED); nRow != -1; nRow = GetNextItem(nRow, LVNI_SELECTED)) {
    rows.push_back(nRow);
  }
  if (m_pMode != nullptr) m_pMode->OnItemSelectionChanged(rows);
  return FALSE;
}

void CMultipurposeGridListCtrl::DelayUpdateGrid() {
  // Requests made while the timer runs are merged. Calls at 0, 300 and 900 milliseconds lead to
  // one refit about one second after the first; later calls do not postpone it.
  if (m_bDelayUpdate) return;
  SetTimer(kDelayUpdateTimer, 1000);
  m_bDelayUpdate = true;
}

void CMultipurposeGridListCtrl::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kDelayUpdateTimer) return;
  // The flag is cleared before the refit, so a request made during it starts a new timer. The
  // timer is stopped because it would otherwise fire every second.
  m_bDelayUpdate = false;
  KillTimer(kDelayUpdateTimer);
  FitAllColumns(FALSE);
}

BOOL CMultipurposeGridListCtrl::OnMouseWheel(UINT /*nFlags*/, short /*zDelta*/, CPoint /*pt*/) {
  FitAllColumns(TRUE);
  return static_cast<BOOL>(Default());
}

void CMultipurposeGridListCtrl::OnDestroy() {
  // The header does not free the arrow bitmaps. They are released here, while the header window
  // still exists to return them.
  for (const auto& level : m_SortLevels) RemoveSortArrow(level.first);
  CGridListCtrlEx::OnDestroy();
}

void CMultipurposeGridListCtrl::Close(std::vector<void*>& visitors) { visitors.push_back(this); }

// --- Sorting ----------------------------------------------------------------------------

BOOL CMultipurposeGridListCtrl::OnHeaderClick(NMHDR* pNMHDR, LRESULT* /*pResult*/) {
  if (CWnd::GetFocus() != this) SetFocus();
  const int nCol = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
  if (!m_bSortEnabled) return FALSE;
  CGridHeaderCtrlTrait* trait = GetHeaderCtrlTrait(nCol);
  // FALSE lets the parent window receive the click; TRUE is returned once a sort has been
  // requested.
  if (trait == nullptr || !trait->IsSortable()) return FALSE;
  AsynSortColumn(nCol);
  return TRUE;
}

// A click on a sorted column reverses its direction; a click on another one sorts it ascending.
// With several levels, the clicked column keeps its level if it has one, and otherwise replaces
// the last: levels 4, 2, 7 become 4, 2, 5 after a click on 5. The levels before the last are thus
// not filled by clicks.
void CMultipurposeGridListCtrl::AsynSortColumn(int nCol) {
  if (!m_bMultiSorter) {
    auto& level = m_SortLevels[0];
    if (level.first == nCol) {
      level.second = !level.second;
    } else {
      RemoveSortArrow(level.first);
      level = {nCol, true};
    }
    SetSortArrow(nCol, level.second);
    SetSorterState();
    return;
  }
  for (auto& level : m_SortLevels) {
    if (level.first != nCol) continue;
    level.second = !level.second;
    SetSortArrow(nCol, level.second);
    SetSorterState();
    return;
  }
  auto& last = m_SortLevels.back();
  RemoveSortArrow(last.first);
  // The level is stored before the arrow is set, because ArrowPicture looks the column up in
  // m_SortLevels to choose the picture for its level.
  last = {nCol, true};
  SetSortArrow(nCol, true);
  SetSorterState();
}

// Without a mode the task is dropped by ProcessTask, and only the arrows have changed.
void CMultipurposeGridListCtrl::SetSorterState() { ProcessTask(boost::make_shared<CAsynGridSetSorterStateTask>(this)); }

// The arrows go first, while the levels still tell which columns have one. The mode is not
// informed: the caller follows up with SetSorterState.
void CMultipurposeGridListCtrl::ResetSorterState() {
  for (const auto& level : m_SortLevels) RemoveSortArrow(level.first);
  m_SortLevels = EmptyLevels(m_bMultiSorter);
}

void CMultipurposeGridListCtrl::SetMultiColumnSortLevel(int nLevel, int nCol) {
  if (nLevel < 0 || nLevel >= static_cast<int>(m_SortLevels.size())) return;
  auto& level = m_SortLevels[static_cast<size_t>(nLevel)];
  // Choosing the level a column already holds keeps its direction.
  if (level.first == nCol) return;
  RemoveSortArrow(level.first);
  // A column may hold one level at a time, so its former level is freed. Levels 4, 2, -1 with
  // column 2 moved to level 0 become 2, -1, -1; column 4 is no longer sorted.
  for (auto& other : m_SortLevels) {
    if (other.first == nCol) other = {-1, true};
  }
  level = {nCol, true};
  SetSortArrow(nCol, true);
}

bool CMultipurposeGridListCtrl::IsCheckThisLevel(int nLevel, int nCol) const {
  return nLevel >= 0 && nLevel < static_cast<int>(m_SortLevels.size()) &&
         m_SortLevels[static_cast<size_t>(nLevel)].first == nCol;
}

// A column that is in no level, or a grid with a single sorter, gets the plain arrow without a
// level.
UINT CMultipurposeGridListCtrl::ArrowPicture(int nCol, bool bAscending) const {
  if (m_bMultiSorter) {
    for (int level = 0; level < kSortLevels && level < static_cast<int>(m_SortLevels.size()); ++level) {
      if (m_SortLevels[static_cast<size_t>(level)].first != nCol) continue;
      return bAscending ? kAscendingLevelPictures[level] : kDescendingLevelPictures[level];
    }
  }
  return bAscending ? widget_ids::kSortUpPicture : widget_ids::kSortDownPicture;
}

void CMultipurposeGridListCtrl::SetSortArrow(int nCol, BOOL bAscending) {
  CHeaderCtrl* header = GetHeaderCtrl();
  if (header == nullptr || nCol < 0) return;
  HDITEMW item{};
  item.mask = HDI_FORMAT | HDI_BITMAP;
  // The present format is read first, since SetItem replaces the whole of it and the text
  // alignment would be lost. The former bitmap is deleted because the new one takes its place in
  // the item.
  if (!header->GetItem(nCol, &item)) return;
  if (item.hbm != nullptr) DeleteObject(item.hbm);
  item.fmt |= HDF_BITMAP;
  item.hbm = LoadPicture(ArrowPicture(nCol, bAscending != FALSE));
  header->SetItem(nCol, &item);
}

void CMultipurposeGridListCtrl::RemoveSortArrow(int nCol) {
  CHeaderCtrl* header = GetHeaderCtrl();
  // The -1 of a free level is accepted, so callers can pass any level's column unchecked.
  if (header == nullptr || nCol < 0) return;
  HDITEMW item{};
  item.mask = HDI_FORMAT | HDI_BITMAP;
  if (!header->GetItem(nCol, &item) || !(item.fmt & HDF_BITMAP)) return;
  if (item.hbm != nullptr) DeleteObject(item.hbm);
  item.hbm = nullptr;
  item.fmt &= ~HDF_BITMAP;
  header->SetItem(nCol, &item);
}

// --- Header menu ------------------------------------------------------------------------

void CMultipurposeGridListCtrl::OnContextMenuHeader(CWnd* /*pWnd*/, CPoint point, int nCol) {
  // The command ids are laid out behind one another and must not overlap. With n = 6, column
  // commands start at 4 and profile commands at 11, the sort levels take 16 to 18, and removing
  // the sorting is 19. With a single sorter there are no level commands and removal is 16.
  const int n = GetColumnTraitSize();
  const int firstSortLevel = n + 10;
  const int removeSorting = m_bMultiSorter ? n + 13 : n + 10;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  HeaderMenuLayout layout;
  layout.firstColumnCommand = 4;
  layout.firstProfileCommand = n + 5;
  AppendHeaderMenu(menu, nCol, layout);
  menu.AppendMenu(MF_SEPARATOR);
  if (m_bMultiSorter) {
    CMenu levels;
    levels.CreatePopupMenu();
    const char16_t* const names[kSortLevels] = {u"1", u"2", u"3"};
    for (int level = 0; level < kSortLevels; ++level) {
      const UINT flags = MF_STRING | (IsCheckThisLevel(level, nCol) ? MF_CHECKED : MF_UNCHECKED);
      levels.AppendMenu(flags, static_cast<UINT_PTR>(firstSortLevel + level), names[level]);
    }
    // Detach hands the submenu over to menu, which destroys it with itself. Otherwise levels would
    // destroy it at the end of this block, before the menu is shown.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(levels.Detach()),
                    widget_module::LoadWidgetString(widget_ids::kMultipleColumnsSortingText));
  }
  menu.AppendMenu(MF_STRING, static_cast<UINT_PTR>(removeSorting),
                  widget_module::LoadWidgetString(widget_ids::kRemoveSortingText));

  // TPM_RETURNCMD makes the call return the chosen command id, or 0 when the menu is dismissed.
  const int command = static_cast<int>(menu.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, this));
  if (command == 0) return;
  if (command == removeSorting) {
    ResetSorterState();
    SetSorterState();
    return;
  }
  if (m_bMultiSorter && command >= firstSortLevel && command < firstSortLevel + kSortLevels) {
    SetMultiColumnSortLevel(command - firstSortLevel, nCol);
    SetSorterState();
    return;
  }
  // The sorting commands have been dealt with above; the rest are decoded with the same layout
  // that built the menu.
  OnHeaderMenuCommand(command, nCol, layout, false);
}

// --- The sort levels in the column profile ----------------------------------------------

void CMultipurposeGridListCtrl::SaveConfiguration(CGridColumnConfig& config) {
  if (m_bMultiSorter) {
    for (int level = 0; level < static_cast<int>(m_SortLevels.size()); ++level) {
      const auto& sort = m_SortLevels[static_cast<size_t>(level)];
      // A free level writes nothing, and the others keep their number: levels -1, -1, 7 store
      // column 7 under MultiSortLevel2_Col.
      if (sort.first == -1) continue;
      config.SetIntSetting(LevelKey(u"MultiSortLevel%d_Col", level), sort.first);
      config.SetBoolSetting(LevelKey(u"MultiSortLevel%d_Ascending", level), sort.second);
    }
    return;
  }
  if (m_SortLevels[0].first == -1) return;
  config.SetIntSetting(u"SortColumn", m_SortLevels[0].first);
  config.SetBoolSetting(u"SortAscending", m_SortLevels[0].second);
}

void CMultipurposeGridListCtrl::LoadConfiguration(CGridColumnConfig& config) {
  const int count = GetColumnCount();
  if (m_bMultiSorter) {
    bool read = false;
    for (int level = 0; level < static_cast<int>(m_SortLevels.size()); ++level) {
      // A missing setting reads as -1 and is skipped below, like a column index of 7 in a grid of
      // five columns. The level then keeps what it held.
      const int nCol = config.GetIntSetting(LevelKey(u"MultiSortLevel%d_Col", level), -1);
      const bool ascending = config.GetBoolSetting(LevelKey(u"MultiSortLevel%d_Ascending", level), false);
      // A stored column the grid does not have is outside input gone stale.
      if (nCol < 0 || nCol >= count) continue;
      m_SortLevels[static_cast<size_t>(level)] = {nCol, ascending};
      SetSortArrow(nCol, ascending);
      read = true;
    }
    // One task is sent after all levels are in place, so the mode does not sort once for each
    // level.
    if (read) SetSorterState();
    return;
  }
  const int nCol = config.GetIntSetting(u"SortColumn", -1);
  const bool ascending = config.GetBoolSetting(u"SortAscending", false);
  if (nCol < 0 || nCol >= count) return;
  m_SortLevels[0] = {nCol, ascending};
  SetSortArrow(nCol, ascending);
  SetSorterState();
}
