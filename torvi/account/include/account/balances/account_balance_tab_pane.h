// CAccountBalanceTabPane: the balances of one client account, one tab per market it trades
// (global futures, HK futures, stock options, in that order), each a CGlobalFuturesTaskPane
// of that market. The main frame makes it for command 32917; message 6140 switches it to
// another account (OnClientIDChange) and message 3374 selects a market's tab (ActiveTab).
// The tabs are rebuilt with new task panes whenever the account's detail arrives; the
// language message relabels them and reaches every task pane. Template 11147. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_ACCOUNT_BALANCE_TAB_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_ACCOUNT_BALANCE_TAB_PANE_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/tab_ctrl_ex.h"
#include "ui/panes/rc_pane_dialog.h"

class CGlobalFuturesTaskPane;

class CAccountBalanceTabPane : public CRCPaneDialog {
  DECLARE_SERIAL(CAccountBalanceTabPane)

 public:
  static constexpr UINT kTemplateId = 11147;
  static constexpr UINT kTabId = 1101;
  enum Market { kHKFutures = 0, kStockOptions = 1, kGlobalFutures = 2, kMarkets = 3 };

  CAccountBalanceTabPane();
  ~CAccountBalanceTabPane() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  // wParam of 6140: the address of the new account ID (a CString the sender owns).
  void OnClientIDChange(WPARAM account);
  // 0 HK futures, 1 stock options, 2 global futures; a market without a tab changes nothing.
  void ActiveTab(int market);
  bool OnRequestAccDetail(void* detail);
  // 1 when every tab asked for was built, 0 when a task pane's window failed.
  int CreateTabs(unsigned market_flags);
  int CreateGlobalFuturesTaskPane();
  int CreateFuturesTaskPane();
  bool CreateSTKTaskPane();
  void TabPaneChecking();
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;

  CMFCTabCtrl& GetTabCtrl() { return m_wndTab; }
  CGlobalFuturesTaskPane* GetTaskPane(int market) const;
  const CString& GetShownAccount() const { return m_strAccountShown; }
  int GetMarketFlags() const { return m_nMarketFlags; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  BOOL OnEraseBkgnd(CDC* pDC);
  LRESULT OnLanguage(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  bool CreateTaskPane(boost::shared_ptr<CGlobalFuturesTaskPane>& pane, UINT caption, UINT id);
  void RequestDetail();
  void ReleaseTaskPanes();

  CMFCTabCtrl m_wndTab;
  boost::shared_ptr<CGlobalFuturesTaskPane> m_pGlobalFutures;
  boost::shared_ptr<CGlobalFuturesTaskPane> m_pFutures;
  boost::shared_ptr<CGlobalFuturesTaskPane> m_pStockOptions;
  CString m_strAccountShown;
  std::string m_strAccount;
  int m_nMarketFlags = 0;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_ACCOUNT_BALANCE_TAB_PANE_H_
