// CTickDockPane: the tick chart pane, a dockable pane around a plain frame that holds one
// CTickView. The main frame makes it from its run-time class, gives it a symbol (SetSymbol)
// and sends its chart commands to the pane with the focus (m_pFocusPane) while any tick pane
// is alive (m_nTotalPane). It saves and restores its symbol with the pane's state
// ("%sCTickDockPane-%d", "Symbol"). Before the host destroys it, it passes GetVistors to the
// safe-close chain. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_DOCK_PANE_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_DOCK_PANE_H_

#include <vector>

#include "mfc/c_string.h"
#include "ui/panes/rc_dockable_pane.h"

class CFrameWnd;
class CTickView;

class CTickDockPane : public CBaseDockpane {
  DECLARE_SERIAL(CTickDockPane)

 public:
  // The caption's text, and the answer of the reset command.
  static constexpr UINT kCaptionText = 6757;
  static constexpr UINT kResetText = 6759;
  static constexpr UINT kResetCommand = 32824;

  CTickDockPane();
  ~CTickDockPane() override;

  static int m_nTotalPane;
  static CTickDockPane* m_pFocusPane;

  CTickView* GetView() const { return m_pView; }

  // Posts the symbol to the view; FALSE, posting nothing, for an empty symbol or one of 50
  // bytes or more.
  BOOL SetSymbol(const CString& symbol);
  // Posts `message` with wParam `flag` to the view.
  void SetActionCommand(UINT message, int flag);

  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  void GetVistors(std::vector<void*>& visitors) override;
  void GetAdvancePirceSymbol(CString symbol) override { SetSymbol(symbol); }
  void SetLang(int language) override;
  int GetCaptionHeight() const override { return 0; }
  BOOL OnShowControlBarMenu(CPoint) override { return FALSE; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnSetFocus(CWnd* pOldWnd);
  void OnDestroy();
  void OnReset();
  void OnResetUI(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  CFrameWnd* m_pFrame = nullptr;
  CTickView* m_pView = nullptr;
  // The frame's window was asked for: from then on the frame deletes itself.
  bool m_bFrameCreated = false;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_DOCK_PANE_H_
