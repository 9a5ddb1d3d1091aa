// CEASIndexPane: the EAS index pane, one owner-data grid of the index symbols with the last
// equilibrium price (EAS) the data feed pushed for each. At its start it asks the trade
// server once for the index classes that carry an EAS value, subscribes their pushes through
// its CEASStatsMode, and rebuilds the list from the stored values at most once a second
// (timer 1), however fast the pushes come.
//
// CEASIndexListMode is the grid's synchronous mode: it filters by the header filters and
// sorts on the calling thread, with the texts of GetItemText.
//
// The list request carries the pane as its visitor, so the host hands the pane to the
// safe-close chain with the grid and the store; the reply's class codes travel in the
// closure to the UI thread, which alone writes classCodes. UI thread, but for
// OnIndexListReply (API thread).

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EAS_INDEX_PANE_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EAS_INDEX_PANE_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/docking/pane_dialog.h"
#include "quoteboard/eas_stats_mode.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CAPITrait;

class CEASIndexListMode : public CSynGridMode<CEASStatsMode::Items> {
 public:
  enum Column { kIndexColumn = 1, kEASColumn = 2 };

  CEASIndexListMode();
  ~CEASIndexListMode() override;

  CString GetItemText(Row item, int column) override;
};

class CEASIndexPane : public CPaneDialog {
  DECLARE_DYNAMIC(CEASIndexPane)

 public:
  static constexpr UINT kTemplateId = 6824;
  static constexpr int kGridId = 6825;
  static constexpr UINT_PTR kRefreshTimer = 1;
  static constexpr UINT kRefreshMs = 1000;

  CEASIndexPane();
  ~CEASIndexPane() override;

  // The window from template 6824, without a gripper.
  BOOL CreatePane(LPCWSTR name, CWnd* parent, UINT style, UINT id);

  void RequestIndexList();
  // API thread: a closure of OnIndexList with the reply's class codes.
  void OnIndexListReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* out);
  void OnIndexList(const std::vector<std::string>& codes);
  void ScheduleRefresh();
  void OnListReady(const boost::shared_ptr<CEASStatsMode::Items>& rows);
  void InitGrid();
  void LoadColumnHeadings();
  void ApplyLanguage();

  CMultipurposeGridListCtrl& GetGrid() { return m_grid; }
  CEASIndexListMode& GetMode() { return m_mode; }
  CEASStatsMode& GetStats() { return *m_pStats; }
  const std::vector<std::string>& GetClassCodes() const { return m_classCodes; }
  bool IsRefreshPending() const { return m_bRefreshPending; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  LRESULT OnLanguageChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnFontChanged(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CMultipurposeGridListCtrl m_grid;
  CEASIndexListMode m_mode;
  std::unique_ptr<CEASStatsMode> m_pStats;
  std::vector<std::string> m_classCodes;
  bool m_bRefreshPending = false;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EAS_INDEX_PANE_H_
