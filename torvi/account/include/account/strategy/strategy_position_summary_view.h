// CStrategySummaryDlg: the strategy tab's summary, one row per strategy number of the account
// with its profit and loss and its greek equivalents as the strategy position model sums
// them. A modeless dialog the tab creates on its first SUMMARY; each request empties the
// list and replaces the session, so only the latest answer is shown. Cancel (Escape, the
// close box) only hides it, rows and all. The title, headings and font are set once, when it
// is made. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_POSITION_SUMMARY_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_POSITION_SUMMARY_VIEW_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/dialog.h"
#include "ui/grid/grid_list_ctrl_ex.h"

class ClientStrategyPositionSummary;
class ClientStrategyPositionSummaryList;
class ContextAPISession;

class CStrategySummaryDlg : public CDialog {
 public:
  enum : UINT { kTemplate = 11756, kList = 11757, kHeadingsText = 11758, kTitleText = 11759 };
  static constexpr int kLastColumn = 8;
  // The longest cell text shown.
  static constexpr int kMaxCellText = 255;

  explicit CStrategySummaryDlg(CWnd* parent);
  ~CStrategySummaryDlg() override;

  void SetAccountID(const std::string& account) { m_strAccountID = account; }
  // Empties the list and asks for the summary again.
  void ReqStrategySummaryPosition();
  void OnStrategySummaryReply(boost::shared_ptr<const ClientStrategyPositionSummaryList> summaries);

  // The text of a cell as the list shows it; empty outside the rows and columns 1 to 8.
  CString GetCellText(int row, int column) const;
  int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
  CGridListCtrlEx& GetListForTesting() { return m_wndList; }

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;
  void OnGetDispInfo(NMHDR* header, LRESULT* result);
  void OnSize(UINT type, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  std::string m_strAccountID;
  std::unique_ptr<ContextAPISession> m_pSession;
  CGridListCtrlEx m_wndList;
  std::vector<boost::shared_ptr<const ClientStrategyPositionSummary>> m_Rows;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_POSITION_SUMMARY_VIEW_H_
