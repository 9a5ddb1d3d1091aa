// CEASTabDockPane: the dockable host of the EAS index pane, which it shows as its only tab.
// The main program makes it from its run-time class for its command 44864. It passes the
// language and font on to the pane, and hands the pane's grid, its value store and the pane
// itself to the safe-close chain (GetVistors) before it is destroyed. A reconnect needs no
// work: the broadcast manager renews the pushes, and the stored values stay. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EAS_TAB_DOCK_PANE_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EAS_TAB_DOCK_PANE_H_

#include <memory>
#include <vector>

#include "ui/panes/rc_dockable_pane.h"

class CEASIndexPane;

class CEASTabDockPane : public CMDITabDockPane {
  DECLARE_SERIAL(CEASTabDockPane)

 public:
  static constexpr UINT kPaneStyle = 0x56008241;
  static constexpr UINT kPaneId = 6824;

  CEASTabDockPane();
  ~CEASTabDockPane() override;

  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CMDITabDockPane::SetFont;

  CEASIndexPane* GetPane() const { return m_pPane.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnReconnected(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // Every tab that shows an EAS index pane labelled with the pane's text.
  void RelabelTabs();

  std::unique_ptr<CEASIndexPane> m_pPane;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_EAS_TAB_DOCK_PANE_H_
