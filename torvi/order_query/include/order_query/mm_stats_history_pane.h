// CMMStatsHistoryPane: the market-making time recorded per account, symbol, day and session,
// as the server lists it for a range of order dates and, optionally, one account and one
// symbol, when the user presses REQUEST; nothing is asked for before. REQUEST stays disabled
// until the answer or for ten seconds; an answer that comes later is still shown, but never
// the answer to an older request than the last. An account or symbol longer than the request
// takes is refused with a message. The rows' context menu exports the list as shown to a CSV
// file.
//
// The second tab of CMMStatsTabDockPane, which makes it and deletes it. On the UI thread; its
// rows are filtered and sorted on the GRID thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_HISTORY_PANE_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_HISTORY_PANE_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/common_controls.h"
#include "mfc/docking/pane_dialog.h"
#include "order_query/mm_stats_mode.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CMMStatsHistoryPane : public CPaneDialog {
  DECLARE_DYNAMIC(CMMStatsHistoryPane)

 public:
  enum : UINT {
    kTemplate = 7093,
    kList = 7094,
    kRequest = 7095,
    kDateFrom = 7098,
    kDateTo = 7099,
    kAccount = 7102,
    kSymbol = 7103,
    kHeadingsText = 7104,
    kTitleText = 7105,
    kExportCommand = 7106,
    kExportText = 7107,
    kCountdownTimer = 101,
  };
  using Row = boost::shared_ptr<CMMStatsHistoryItem>;

  CMMStatsHistoryPane();
  ~CMMStatsHistoryPane() override;

  BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle);
  using CPaneDialog::Create;

  void SetLang(int language);
  void OnCustomSettingChange();
  // The grid's owners and the model, for the safe close.
  void GetVistors(std::vector<void*>& visitors);
  BOOL OnShowControlBarMenu(CPoint) override { return TRUE; }

  void GetCellText(Row row, int nCol, CString& text) const;
  // The model's history handler: the answer replaces the rows and frees REQUEST.
  void OnHistoryResult(boost::shared_ptr<CMMStatsHistoryContain> rows);
  // The export's text: a title line, the headings and the rows as shown, cells without commas.
  CString MakeCsvText();
  bool IsRequesting() const { return m_nBusy != 0; }

  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }
  CMMStatsMode& GetModelForTesting() { return *m_pMode; }
  CDateTimeCtrl& GetDateFromForTesting() { return m_ctrlDateFrom; }
  CDateTimeCtrl& GetDateToForTesting() { return m_ctrlDateTo; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnBnClickedRequest();
  void OnUpdateRequest(CCmdUI* cmd);
  void OnNMRClickList(NMHDR* header, LRESULT* result);
  void OnExportCsv();
  void OnTimer(UINT_PTR id);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnSetFontSize(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void StopCountdown();

  CMultipurposeGridListCtrl m_wndList;
  CAsynGridMode<CMMStatsHistoryContain>* m_pGridMode;
  CMMStatsMode* m_pMode;
  CDateTimeCtrl m_ctrlDateFrom;
  CDateTimeCtrl m_ctrlDateTo;
  CString m_strAccount;
  CString m_strSymbol;
  int m_nBusy = 0;
  int m_nCountdown = 0;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_HISTORY_PANE_H_
