// CDeltaTaskPane: the margin delta of one account in one market (HK futures or stock
// options), one row per symbol class, in a tasks pane with one group ("Margin Delta") and an
// owner-data grid of two columns, symbol class and delta. Rows come from the delta model's
// pushes, one margin account type at a time: each push replaces the rows of its type (which
// then come last) and a push of type -1 only appends.
//
// CDeltaGridList: the pane's grid. CGridColumnTraitDeltaInfoValue: the delta column, drawn
// as plain text. UI thread: the model hands its rows over on it.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_DELTA_TASK_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_DELTA_TASK_PANE_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/account_delta_modes.h"
#include "mfc/tasks_pane.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/grid_column_trait_fractional.h"

class CDeltaGridList : public CGridListCtrlEx {
  DECLARE_DYNAMIC(CDeltaGridList)
};

class CGridColumnTraitDeltaInfoValue : public CGridColumnTraitFractional {
 public:
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
};

class CDeltaTaskPane : public CMFCTasksPane {
  DECLARE_DYNAMIC(CDeltaTaskPane)

 public:
  static constexpr UINT kListId = 11626;
  static constexpr UINT kLanguageMessage = WM_USER + 0xD49;  // 4425
  static constexpr int kVisibleRows = 7;

  explicit CDeltaTaskPane(korvane_common::DeltaMarginType type);
  ~CDeltaTaskPane() override;

  // A new delta model for the account; the rows shown stay until its pushes replace them.
  void ReqAccountDelta(const CString& account);
  void ReleaseDeltaMode();
  void SetListFont(int size);
  void SetColumnHeadings();
  // The rows of one push.
  void OnDeltaResult(std::vector<CClientDeltaItem> items);

  korvane_common::DeltaMarginType GetDeltaMarginType() const { return m_nType; }
  const std::vector<CClientDeltaItem>& GetRows() const { return m_Rows; }
  CDeltaGridList& GetList() { return m_List; }
  boost::shared_ptr<CMultiAccountDeltaMode> GetModeForTesting() const { return m_pMode; }
  // The text of a cell as the grid shows it.
  CString GetCellText(int row, int column) const;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnLanguageChanged(WPARAM wParam, LPARAM lParam);
  void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  bool CreateDeltaList();

  CDeltaGridList m_List;
  const korvane_common::DeltaMarginType m_nType;
  std::vector<CClientDeltaItem> m_Rows;
  boost::shared_ptr<CMultiAccountDeltaMode> m_pMode;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_DELTA_TASK_PANE_H_
