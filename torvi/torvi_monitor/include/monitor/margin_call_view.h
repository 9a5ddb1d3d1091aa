// AccountMarginCallMonitorView: the accounts of one account type of the margin call monitor
// in a 15-column grid (form 30594, list 1215), the set's column totals in the header's lower
// row. Columns 8 and 9 (option value, transaction amount) show only for stock options and
// column 7 (profit/loss) for the other types; column 15 (futures only) for futures. A click
// on an ACCOUNT ID cell asks the main frame to bring that account forward (3125, 3138); a
// right-click on a row remembers the selected accounts for the pane's margin call report.
// F5 goes on to the pane. Each delivered set replaces the shown one. UI thread; the grid
// mode filters and sorts on the GRID thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_VIEW_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_VIEW_H_

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "mfc/scroll_view.h"
#include "monitor/margin_call_data.h"
#include "monitor/margin_call_list_ctrl.h"
#include "ui/grid/modes/grid_mode.h"

class CMarginCallMonitor;

class AccountMarginCallMonitorView : public CFormView {
  DECLARE_DYNCREATE(AccountMarginCallMonitorView)

 public:
  using Row = boost::shared_ptr<AccountTypeClientMarginCall>;
  using SetPtr = boost::shared_ptr<AccountTypeClientMarginCallSet>;

  static constexpr UINT kTemplateId = 30594;
  static constexpr UINT kListId = 1215;
  static constexpr int kColumnCount = 15;

  AccountMarginCallMonitorView();
  ~AccountMarginCallMonitorView() override;

  void SetAccountType(int type);
  int GetAccountType() const { return m_nAccountType; }
  void SetOwnerPane(CMarginCallMonitor* pane) { m_pOwnerPane = pane; }
  void SetData(SetPtr set);
  const SetPtr& GetData() const { return m_pSet; }

  void GetCellText(Row row, int column, CString& text) const;
  void GetCellColor(CGridListCtrlEx& grid, int row, int column, COLORREF& text, COLORREF& background);
  int GetHeaderTotalText(const int& column, CString& text);
  // The view's part of the export: a label line, the headings and a line per shown row.
  CString GetCsvText();
  void ApplyLanguage();
  // Columns 1, 2, ... take the "|"-separated names in turn; the column after the last name
  // is blanked; an empty text changes nothing.
  void ApplyHeadings(const CString& headings);
  void ApplyFont(int size);
  void OnCustomerSettingChange();

  CMarginCallListCtrl& GetList() { return m_wndList; }
  CAsynGridMode<AccountTypeClientMarginCallSet>& GetGridMode() { return *m_pGridMode; }

  // Account ID to account type, of the rows selected at the last right-click on a row.
  std::map<std::string, int> m_mapSelected;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnInitialUpdate() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnRClickList(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns();
  // The account type's text in the user's language, or empty.
  static CString AccountTypeText(int type);
  // A row's cell text as the view of that account type shows it; what the grid mode's work
  // on the GRID thread reads, which may still run while the view goes.
  static void CellText(Row row, int column, int account_type, CString& text);

  CMarginCallListCtrl m_wndList;
  SetPtr m_pSet;
  CAsynGridMode<AccountTypeClientMarginCallSet>* m_pGridMode;
  int m_nAccountType = AccountTypeClientMarginCall::kAccountTypeNone;
  // The account type as the grid mode's text getter reads it, on the GRID thread.
  std::shared_ptr<std::atomic<int>> m_pGridAccountType =
      std::make_shared<std::atomic<int>>(AccountTypeClientMarginCall::kAccountTypeNone);
  CMarginCallMonitor* m_pOwnerPane = nullptr;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_MARGIN_CALL_VIEW_H_
