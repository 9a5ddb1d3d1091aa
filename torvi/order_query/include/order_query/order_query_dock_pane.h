// COrderQueryDockPane: the dockable pane of the order enquiry book, created by the main
// program through its run-time class. It holds a frame (CEmbedFrameWnd) with the form view
// COrderQueryView, whose document is the order book; it keeps the form view's filter
// boxes from one run to the next, passes language, font and display-setting changes to
// every view of the document, loads the book again after a reconnection (3126), and
// reports the document and its visitors to the safe close.
//
// UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_DOCK_PANE_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_DOCK_PANE_H_

#include <vector>

#include "mfc/c_string.h"
#include "ui/panes/rc_dockable_pane.h"

class CEmbedFrameWnd;
class COrderQueryDocument;
class COrderQueryView;

class COrderQueryDockPane : public CBaseDockpane {
  DECLARE_SERIAL(COrderQueryDockPane)

 public:
  static constexpr UINT kReconnected = 3126;

  COrderQueryDockPane();
  ~COrderQueryDockPane() override;

  BOOL DestroyWindow() override { return CWnd::DestroyWindow(); }
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  int GetCaptionHeight() const override { return 0; }
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CBaseDockpane::SetFont;

  int OnSafeQuit();
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const;
  COrderQueryView* GetView() const;
  COrderQueryDocument* GetDocument() const;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnClose();
  void OnDestroy();
  LRESULT OnReconnected(WPARAM, LPARAM);

  DECLARE_MESSAGE_MAP()

 private:
  CWnd* m_pView = nullptr;
  CEmbedFrameWnd* m_pFrame = nullptr;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_DOCK_PANE_H_
