// CMMStatsTabDockPane: the market-making statistics pane, a dockable pane whose two tabs are
// the live list of the day's market-making time (CMMStatsPane, shown first) and its history
// by date (CMMStatsHistoryPane). It passes the host's language, font and preference changes
// on to its tabs and gathers their visitors for the safe close; a reconnect asks for neither
// list again.
//
// A host makes it by its run-time class (nothing of this library creates it). Both panes are
// made with the object and deleted with it. On the UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_TAB_DOCK_PANE_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_TAB_DOCK_PANE_H_

#include <memory>
#include <vector>

#include "ui/panes/rc_dockable_pane.h"

class CMMStatsPane;
class CMMStatsHistoryPane;

class CMMStatsTabDockPane : public CMDITabDockPane {
  DECLARE_SERIAL(CMMStatsTabDockPane)

 public:
  // The live list's title has a text of its own: the shared number 44862 is the EAS index
  // tab's title, which would label the statistics so.
  enum : UINT { kListTitleText = 7134 };
  static constexpr UINT kTabStyle = 0x56008241;

  CMMStatsTabDockPane();
  ~CMMStatsTabDockPane() override;

  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CMDITabDockPane::SetFont;

  CMMStatsPane* GetListPane() const { return m_pListPane.get(); }
  CMMStatsHistoryPane* GetHistoryPane() const { return m_pHistoryPane.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnReconnected(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void RelabelTabs();

  std::unique_ptr<CMMStatsPane> m_pListPane;
  std::unique_ptr<CMMStatsHistoryPane> m_pHistoryPane;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_MM_STATS_TAB_DOCK_PANE_H_
