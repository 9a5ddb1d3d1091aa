// CAccountView: the tab view of an account document, filling the client area of both
// account frames. It adds the pages of the account window in their fixed order (today
// orders, open position, client information, cash balance, cover call, stock holding, then
// the strategy positions when the document has them), each only once a view class is
// registered for its kind (account_tab_pages.h), every page a view of the same document in
// the same frame. CLIENT INFORMATION is never shown; COVER CALL and STOCK HOLDING are shown
// only for an account that trades HK stock options, or while the signed-on user ID is
// empty, and keep their state when the account's detail is not cached. The labels follow
// the UI language. The set is built once, for the signed-on account; the strategy page
// follows the document's strategy type. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_VIEW_H_

#include <map>
#include <string>
#include <vector>

#include "mfc/frame_wnd.h"
#include "ui/panes/base_views.h"

struct AccountTabPage;

class CAccountView : public CBaseTabView {
  DECLARE_DYNCREATE(CAccountView)

 public:
  CAccountView();
  ~CAccountView() override;

  void OnInitialUpdate() override;
  void InitRegAndReq() override;
  void UnRegAndReq() override;
  // Relabels every tab in the resource manager's current language.
  void SetLang(int lang) override;
  void SetFont(int) override {}

  // The kind of the page at tab `index`, or -1.
  int GetTabKind(int index) const;
  // The fixed tab ID of the page at tab `index`, or -1.
  int GetPageTabID(int index) const;
  // The tab of the page of `kind`, or -1 when it was not added.
  int FindTab(int kind) const;
  // The strategy page follows the document's strategy type: added (and asked for its
  // account's positions) when it turns 1, hidden when it is no longer 1.
  void UpdateStrategyTab();

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT type, int cx, int cy);

  DECLARE_MESSAGE_MAP()

 private:
  void BuildTabs(const std::string& account);
  bool HasStrategyPositions() const;
  // Adds the page when its kind has a view class; its tab, or -1.
  int AddPage(const AccountTabPage& page);
  void ShowStockOptionTabs(bool show);

  CCreateContext m_context;
  // Tab ID to kind, and the tab ID of each tab in the order they were added.
  std::map<int, int> m_tabKinds;
  std::vector<int> m_tabIds;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_VIEW_H_
