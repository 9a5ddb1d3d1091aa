// CMultipurposeGridListCtrl: the grid of panes that show long lists. An owner-data grid
// whose rows, filters and sorting belong to a mode (CGridParentMode): header clicks and
// header-menu commands become sort levels, shown as arrows with level numbers, and are
// queued as grid tasks; cell texts come from the mode; the selection is kept across
// refreshes; the column refit after updates waits one second; the sort levels are saved
// in the column profile.
//
// Set-up: create the window, SetMode, optionally EnableSortColumn(false) and
// SetMultiColumnsSorter(), insert the hidden label column and the columns through
// InsertColumnTrait (with sorter), SetupColumnConfig with a CMultiGridListCtrlManagerProfile,
// then give the mode its data. Closing: Close adds the grid to the pane's visitors, and the
// host closes through WidgetModule::SafeCloseGridList before the window is destroyed.
// UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_MULTIPURPOSE_GRID_LIST_CTRL_H_
#define TORVI_UI_INCLUDE_UI_GRID_MULTIPURPOSE_GRID_LIST_CTRL_H_

#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ui/grid/grid_list_ctrl_ex.h"

class CTask;
class CGridSorter;
class CGridFilter;
class CGridParentMode;
class CGridColumnConfig;

class CMultipurposeGridListCtrl : public CGridListCtrlEx {
  DECLARE_DYNAMIC(CMultipurposeGridListCtrl)

 public:
  // The refit timer of DelayUpdateGrid.
  static constexpr UINT_PTR kDelayUpdateTimer = 10101;

  CMultipurposeGridListCtrl();
  ~CMultipurposeGridListCtrl() override;

  // Before columns are inserted. The mode stays the pane's.
  void SetMode(CGridParentMode* pMode);
  CGridParentMode* GetMode() const { return m_pMode; }
  void EnableSortColumn(bool bEnable) { m_bSortEnabled = bEnable; }
  // Three sort levels instead of one; for set-up (arrows already shown stay).
  void SetMultiColumnsSorter();
  bool IsMultiColumnsSorter() const { return m_bMultiSorter; }
  const std::vector<std::pair<int, bool>>& GetSortLevels() const { return m_SortLevels; }

  using CGridListCtrlEx::InsertColumnTrait;
  // The header trait's filter and the sorter (given, or the header trait's) go to the mode
  // for the column.
  virtual int InsertColumnTrait(int nCol, LPCWSTR pszColumnHeading, int nFormat, int nWidth, int nSubItem,
                                CGridColumnTrait* pTrait, CGridHeaderCtrlTrait* pHeaderTrait, CGridSorter* pSorter);
  int InsertColumnTrait(int nCol, LPCWSTR pszColumnHeading, int nFormat, int nWidth, int nSubItem,
                        CGridColumnTrait* pTrait, CGridHeaderCtrlTrait* pHeaderTrait = nullptr) override;

  // Forwarded to the mode.
  virtual void ProcessTask(boost::shared_ptr<CTask> task);
  boost::shared_ptr<CGridFilter> GetFilter(int nCol);
  void DoFilterColumn(int nCol);
  void DoSortColumn(const std::vector<std::pair<int, bool>>& levels);
  void DoClearSorter();

  // Selects and focuses the rows in the order given; neither the mode nor the parent hears
  // of it.
  void SetGridItemSelection(const std::vector<int>& rows);
  // Refits the columns (not forced) one second after the first of a burst of calls.
  void DelayUpdateGrid();
  // Adds the grid itself, the owner of its tasks. Once closed through SafeCloseGridList the
  // grid runs no task again: a pane makes a new grid rather than reopening a closed one.
  void Close(std::vector<void*>& visitors);

  void SetSortArrow(int nCol, BOOL bAscending) override;
  void RemoveSortArrow(int nCol);
  // Queues a sort by the current levels.
  void SetSorterState();
  // Clears every level and its arrow.
  void ResetSorterState();
  void SetMultiColumnSortLevel(int nLevel, int nCol);
  bool IsCheckThisLevel(int nLevel, int nCol) const;

  // The sort levels in the column profile.
  void LoadConfiguration(CGridColumnConfig& config);
  void SaveConfiguration(CGridColumnConfig& config);

 protected:
  void OnContextMenuHeader(CWnd* pWnd, CPoint point, int nCol) override;
  LRESULT OnInsertColumn(WPARAM wParam, LPARAM lParam) override;
  BOOL OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult) override;
  virtual BOOL OnLvnGetdispinfoListCtrl(NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnLvnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDestroy() override;
  virtual void OnTimer(UINT_PTR nIDEvent);
  virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  DECLARE_MESSAGE_MAP()

  void AsynSortColumn(int nCol);

  std::vector<std::pair<int, bool>> m_SortLevels{{-1, true}};
  bool m_bSortEnabled = true;
  bool m_bMultiSorter = false;
  CGridParentMode* m_pMode = nullptr;
  bool m_bDelayUpdate = false;
  bool m_bSelectionUpdating = false;

 private:
  UINT ArrowPicture(int nCol, bool bAscending) const;
  // The text handed to the list for the last display request, kept until the next one.
  CString m_DispText;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_MULTIPURPOSE_GRID_LIST_CTRL_H_
