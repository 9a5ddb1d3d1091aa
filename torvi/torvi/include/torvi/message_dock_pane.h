// CMessageDockPane: the system message pane (command and control ID 32888). It shows the
// exchanges' message lines as they are pushed, each as the push's time (hh:mm:ss), two
// blanks and the line; on request (its context menu) also the exchanges' quote messages.
//
// The pushes arrive on the data-feed thread, which only builds the text; the text reaches
// the edit on the UI thread, and only while the pane that subscribed still exists. The
// withdrawal of the pane's subscriptions is queued on the REQUEST thread, so a push may
// still be delivered for a pane that has gone: the delivery never touches the pane, only
// the window handle it subscribed with. The quote messages start off at every creation of
// the pane. UI thread, except OnExchangeMessage.

#ifndef TORVI_TORVI_INCLUDE_TORVI_MESSAGE_DOCK_PANE_H_
#define TORVI_TORVI_INCLUDE_TORVI_MESSAGE_DOCK_PANE_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "mfc/menu.h"
#include "ui/panes/rc_dockable_pane.h"

struct BasePushRespond;
struct tagSYMBOL_EXCHANGEMESSAGE_RSP;

class CMessageDockPane : public CBaseDockpane {
  DECLARE_SERIAL(CMessageDockPane)

 public:
  // The pane's rich edit and its one menu item.
  static constexpr UINT kEditId = 41008;
  static constexpr UINT kShowQuoteMessagesCommand = 30721;

  CMessageDockPane();
  ~CMessageDockPane() override;

  void InitRegAndReq() override;
  void UnRegAndReq() override;
  // The lines of a push as the pane shows them; empty for none.
  static CString FormatLines(const tagSYMBOL_EXCHANGEMESSAGE_RSP& record);
  // Data-feed thread: fills `closure` with `pane`'s AppendText of the text, which the UI
  // thread runs only while `window` is still that pane's. Reads nothing of the pane.
  static void OnExchangeMessage(CMessageDockPane* pane, HWND window, const boost::shared_ptr<BasePushRespond>& record,
                                boost::function<void()>* closure);
  // Appends `text` at the end and scrolls to it; frees it.
  void AppendText(CString* text);

  BOOL IsShowingQuoteMessages() const { return m_bShowQuoteMessages; }
  CRichEditCtrl& GetEdit() { return m_wndEdit; }
  CMenu& GetMenu() { return m_menu; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnContextMenu(CWnd* pWnd, CPoint point);
  void OnDestroy();
  void OnMenuCommand(UINT id);
  void OnUpdateMenuCommand(CCmdUI* pCmdUI);

  DECLARE_MESSAGE_MAP()

 private:
  void SubscribeQuoteMessages(bool subscribe);

  CRichEditCtrl m_wndEdit;
  CFont m_font;
  CMenu m_menu;
  BOOL m_bShowQuoteMessages = FALSE;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_MESSAGE_DOCK_PANE_H_
