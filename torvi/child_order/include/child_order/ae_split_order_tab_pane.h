// AESpiltOrderTabPane: the account executives' split order pane, a dockable pane whose two
// tabs are the split requests waiting for approval (CSplitOrderApprovalPane, shown first)
// and those already handled (SplitOrderAppHistroy). It passes the language, font and
// preference events on to its tabs, clears and asks for the waiting list again after a
// data-feed reconnect (the history keeps its rows), and gathers its tabs' visitors for the
// safe close.
//
// A host makes it by its run-time class (nothing of this library creates it). Both panes are
// made with the object and deleted with it. On the UI thread.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_AE_SPLIT_ORDER_TAB_PANE_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_AE_SPLIT_ORDER_TAB_PANE_H_

#include <memory>
#include <vector>

#include "ui/panes/rc_dockable_pane.h"

class CSplitOrderApprovalPane;
class SplitOrderAppHistroy;

class AESpiltOrderTabPane : public CMDITabDockPane {
  DECLARE_SERIAL(AESpiltOrderTabPane)

 public:
  // The tabs' window ids and the style they are made with.
  enum : UINT { kApprovalPaneId = 11215, kHistoryPaneId = 11237 };
  static constexpr UINT kTabStyle = 0x56008241;

  AESpiltOrderTabPane();
  ~AESpiltOrderTabPane() override;

  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CMDITabDockPane::SetFont;

  CSplitOrderApprovalPane* GetApprovalPane() const { return m_pApprovalPane.get(); }
  SplitOrderAppHistroy* GetHistoryPane() const { return m_pHistoryPane.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnReconnected(WPARAM wParam, LPARAM lParam);
  void RelabelTabs();

  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CSplitOrderApprovalPane> m_pApprovalPane;
  std::unique_ptr<SplitOrderAppHistroy> m_pHistoryPane;
};

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_AE_SPLIT_ORDER_TAB_PANE_H_
