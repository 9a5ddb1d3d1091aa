// CCreditSignoffTabDockPane: the credit approval library's pane, a dockable pane whose two
// tabs are the pending credit orders ("AE CREDIT APPROVAL", CCreditSignoffPane, shown first)
// and the decisions taken ("CREDIT APPROVAL HISTORY", CCreditSignoffHistoryPane). It passes
// the language, font and preference events on to its tabs, asks for the pending list again
// after a data-feed reconnect, keeps both lists' column states with its own saved state
// ("PaneApproval", "PaneHistory") and gathers its tabs' visitors for the safe close.
//
// A host makes it by its run-time class (nothing of this library creates it). Both panes are
// made with the object and deleted with it. On the UI thread.

#ifndef TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_TAB_DOCK_PANE_H_
#define TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_TAB_DOCK_PANE_H_

#include <memory>
#include <vector>

#include "ui/panes/rc_dockable_pane.h"

class CCreditSignoffHistoryPane;
class CCreditSignoffPane;

class CCreditSignoffTabDockPane : public CMDITabDockPane {
  DECLARE_SERIAL(CCreditSignoffTabDockPane)

 public:
  // The tabs' window ids and the style they are made with.
  enum : UINT { kApprovalPaneId = 3000, kHistoryPaneId = 3031 };
  static constexpr UINT kTabStyle = 0x56008241;

  CCreditSignoffTabDockPane();
  ~CCreditSignoffTabDockPane() override;

  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CMDITabDockPane::SetFont;
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);

  CCreditSignoffPane* GetApprovalPane() const { return m_pApprovalPane.get(); }
  CCreditSignoffHistoryPane* GetHistoryPane() const { return m_pHistoryPane.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnReconnected(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CCreditSignoffPane> m_pApprovalPane;
  std::unique_ptr<CCreditSignoffHistoryPane> m_pHistoryPane;
};

#endif  // TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_SIGNOFF_TAB_DOCK_PANE_H_
