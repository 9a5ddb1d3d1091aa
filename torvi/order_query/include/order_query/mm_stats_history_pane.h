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

#include "order_query/mm_stats_mode.h"
#include "shared_controls/dated_history_pane.h"
#include "ui/grid/modes/grid_mode.h"

class CMMStatsHistoryPane : public CDatedHistoryPane {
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

  // Within the library's resources.
  BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle);
  using CDatedHistoryPane::Create;

  void SetLang(int language);
  // The grid's owners and the model, for the safe close.
  void GetVistors(std::vector<void*>& visitors);

  void GetCellText(Row row, int nCol, CString& text) const;
  // The model's history handler: the answer replaces the rows and frees REQUEST.
  void OnHistoryResult(boost::shared_ptr<CMMStatsHistoryContain> rows);
  // The export's text: a title line, the headings and the rows as shown, cells without commas.
  CString MakeCsvText();

  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }
  CMMStatsMode& GetModelForTesting() { return *m_pMode; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnBnClickedRequest();
  void OnNMRClickList(NMHDR* header, LRESULT* result);
  void OnExportCsv();

  DECLARE_MESSAGE_MAP()

 private:
  CAsynGridMode<CMMStatsHistoryContain>* m_pGridMode;
  CMMStatsMode* m_pMode;
  CString m_strAccount;
  CString m_strSymbol;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_HISTORY_PANE_H_
