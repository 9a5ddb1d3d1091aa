// COrderHistoryDockPane: the dockable pane of the order history, created by the main
// program through its run-time class. It holds a plain frame with the order history view,
// passes language, font and display-setting changes to the views of its document, and
// hands the document, the only owner of its requests, to the safe close.
//
// UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_DOCK_PANE_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_DOCK_PANE_H_

#include <vector>

#include "mfc/c_string.h"
#include "ui/panes/rc_dockable_pane.h"

class CFrameWnd;
class COrderHistoryDocument;
class COrderHistoryView;

class COrderHistoryDockPane : public CBaseDockpane {
  DECLARE_SERIAL(COrderHistoryDockPane)

 public:
  COrderHistoryDockPane();
  ~COrderHistoryDockPane() override;

  BOOL DestroyWindow() override { return CWnd::DestroyWindow(); }
  int GetCaptionHeight() const override { return 0; }
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CBaseDockpane::SetFont;

  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const;
  COrderHistoryView* GetView() const;
  COrderHistoryDocument* GetDocument() const;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  CWnd* m_pView = nullptr;
  CFrameWnd* m_pFrame = nullptr;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_DOCK_PANE_H_
