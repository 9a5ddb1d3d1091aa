// CKChartDockPane: the K-line chart pane, a dockable pane around a plain frame that holds one
// CKChartView. It saves and restores its symbol and cycle with the pane's state
// ("%sKChartDockPane-%d", "Symbol" and "ChartType"), passes the frame's cycle commands on to
// the view and has it reload after a data-feed reconnect (3126). Before the host destroys it,
// it passes GetVistors to the safe-close chain. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_KCHART_DOCK_PANE_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_KCHART_DOCK_PANE_H_

#include <vector>

#include "mfc/c_string.h"
#include "ui/panes/rc_dockable_pane.h"

class CFrameWnd;
class CKChartView;

class CKChartDockPane : public CBaseDockpane {
  DECLARE_SERIAL(CKChartDockPane)

 public:
  static constexpr UINT kReconnectedMessage = 3126;
  // Hides the pane's K-data pop-up.
  static constexpr UINT kHidePaneMessage = 5024;

  CKChartDockPane();
  ~CKChartDockPane() override;

  CKChartView* GetView() const { return m_pView; }

  // The view's SetSymbolAndType; 1.
  int SetSymbolAndType(const CString& symbol, int cycle);
  // Posts the command `id` to the view (12332-12340 the cycles, 12330 the symbol dialog).
  void SelectKChartCycle(UINT id);

  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  // Hiding the pane hides its K-data pop-up too.
  void ShowPane(BOOL bShow, BOOL bDelay, BOOL bActivate) override;
  int GetCaptionHeight() const override { return 0; }
  BOOL OnShowControlBarMenu(CPoint) override { return FALSE; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  LRESULT OnReconnected(WPARAM wParam, LPARAM lParam);
  LRESULT OnHidePane(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CFrameWnd* m_pFrame = nullptr;
  CKChartView* m_pView = nullptr;
  // The frame's window was asked for: from then on the frame deletes itself.
  bool m_bFrameCreated = false;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_KCHART_DOCK_PANE_H_
