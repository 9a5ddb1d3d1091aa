// CClientAutoReverseTab: the dockable pane the main program opens for its pane command
// 44911, with one tab, the client auto-reverse pane. It passes the host's language, font
// and preference changes on to that pane and hands its visitors to the safe close. A
// reconnect does not reload the list. The pane is made with the tab and deleted with it.
// UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_TAB_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_TAB_H_

#include <memory>
#include <vector>

#include "ui/panes/rc_dockable_pane.h"

class CClientAutoReversePane;

class CClientAutoReverseTab : public CMDITabDockPane {
  DECLARE_DYNCREATE(CClientAutoReverseTab)

 public:
  enum : UINT { kTitleText = 44912, kPaneId = 7108 };
  static constexpr UINT kPaneStyle = 0x56008241;

  CClientAutoReverseTab();
  ~CClientAutoReverseTab() override;

  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int font) override;
  using CMDITabDockPane::SetFont;

  CClientAutoReversePane* GetPane() const { return m_pPane.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnReconnected(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void RefreshTabLabel();

  std::unique_ptr<CClientAutoReversePane> m_pPane;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_TAB_H_
