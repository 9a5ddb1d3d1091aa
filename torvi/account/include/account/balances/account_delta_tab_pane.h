// CAccountDeltaTabPane: the delta of one client account in up to two tabs, HK futures and
// stock options, each a CDeltaTaskPane of that market. The main frame makes it for command
// 32920; message 6140 switches it to another account (OnClientIDChange) and message 3376
// selects a tab (SetActiveTab: 1 HK futures, 2 stock options, with both tabs only). The
// language message relabels the tabs; the delta panes are not sent it. Template 11583. UI
// thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_ACCOUNT_DELTA_TAB_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_ACCOUNT_DELTA_TAB_PANE_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/tab_ctrl_ex.h"
#include "ui/panes/rc_pane_dialog.h"

class CDeltaTaskPane;

class CAccountDeltaTabPane : public CRCPaneDialog {
  DECLARE_DYNCREATE(CAccountDeltaTabPane)

 public:
  static constexpr UINT kTemplateId = 11583;
  static constexpr UINT kTabId = 2101;

  CAccountDeltaTabPane();
  ~CAccountDeltaTabPane() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void OnClientIDChange(WPARAM account);
  void SetActiveTab(int tab);
  bool OnRequestAccDetail(void* detail);
  int CreateTabs(unsigned market_flags);
  int CreateHKFDeltaPane();
  int CreateStockDeltaPane();
  void DeltaTabPaneChecking();
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;

  CMFCTabCtrl& GetTabCtrl() { return m_wndTab; }
  CDeltaTaskPane* GetHKFDeltaPane() const { return m_pHKFDelta.get(); }
  CDeltaTaskPane* GetStockDeltaPane() const { return m_pStockDelta.get(); }
  const CString& GetShownAccount() const { return m_strAccountShown; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  BOOL OnEraseBkgnd(CDC* pDC);

  DECLARE_MESSAGE_MAP()

 private:
  bool CreateDeltaPane(boost::shared_ptr<CDeltaTaskPane>& pane, const char16_t* caption, UINT id);
  void RequestDetail();
  void ReleaseDeltaPanes();

  CMFCTabCtrl m_wndTab;
  boost::shared_ptr<CDeltaTaskPane> m_pHKFDelta;
  boost::shared_ptr<CDeltaTaskPane> m_pStockDelta;
  CString m_strAccountShown;
  std::string m_strAccount;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_ACCOUNT_DELTA_TAB_PANE_H_
