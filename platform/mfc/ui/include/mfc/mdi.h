// CMDIFrameWnd and CMDIChildWnd: a frame whose client area is an MDI client window
// (win32/mdi.h) holding child frames, one per view of a document.
//
// The MDI frame makes its client window in OnCreateClient (child AFX_IDW_PANE_FIRST, the
// scroll-bar styles of the frame's creation style, children numbered from
// AFX_IDM_FIRST_MDICHILD) and keeps it in m_hWndMDIClient. Commands go to the active
// child first (which routes them to its view and document), then to the MDI frame, then
// to the application. The accelerators of the active child's template come before the
// frame's.
//
// An MDI child is made by LoadFrame or Create with the MDI frame as parent (the main
// window when none is given); it is created hidden and shown by ActivateFrame, which
// also makes it the active child. Activating a child makes its view the frame's focus
// and shows the template's shared menu when it has one. Its title is its document's,
// followed by ":n" when the document shows in several children. Closing a child closes
// its document when it is the document's last frame. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_MDI_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_MDI_H_

#include "mfc/frame_wnd.h"
#include "mfc/message_map.h"
#include "win32/mdi.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)

 public:
  CMDIFrameWnd();
  ~CMDIFrameWnd() override;

  // Makes the MDI client window; FALSE when it could not be made.
  virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  // The active child (a temporary object for a child without one), null when none.
  CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
  void MDIActivate(CWnd* pWndActivate);
  void MDINext();
  void MDIPrev();
  void MDIMaximize(CWnd* pWnd);
  void MDIRestore(CWnd* pWnd);
  void MDITile(int nType = MDITILE_VERTICAL);
  void MDICascade();
  CMenu* MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu);
  // The window menu: the last pop-up of the frame's menu (null without a menu).
  virtual HMENU GetWindowMenuPopup(HMENU hMenuBar);

  CFrameWnd* GetActiveFrame() override;
  CDocument* GetActiveDocument() override;
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  HACCEL GetDefaultAccelerator() override;

  HWND m_hWndMDIClient = nullptr;

 protected:
  void OnWindowNew();
  void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
  BOOL OnMDIWindowCmd(UINT nID);
  DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIChildWnd)

 public:
  CMDIChildWnd();
  ~CMDIChildWnd() override;

  // pParentWnd: the MDI frame (the application's main window when null).
  virtual BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName,
                      DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                      CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
  CMDIFrameWnd* GetMDIFrame() const;
  void MDIDestroy();
  void MDIActivate();
  void MDIMaximize();
  void MDIRestore();

  void ActivateFrame(int nCmdShow = -1) override;
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  // Keys are translated by the MDI frame, which hands commands to the active child.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  HACCEL GetDefaultAccelerator() override;

  // The template's shared menu and accelerators, shown and used while the child is
  // active; the template owns them.
  HMENU m_hMenuShared = nullptr;
  HACCEL m_hAccelShared = nullptr;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
  DECLARE_MESSAGE_MAP()
};

// WM_MDIACTIVATE to a child: void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd,
// CWnd* pDeactivateWnd).
#define ON_WM_MDIACTIVATE()                                                                            \
  AFX_WM_VOID(WM_MDIACTIVATE, self->OnMDIActivate(reinterpret_cast<HWND>(call.lParam) == self->m_hWnd, \
                                                  AFX_WND_OF(call.lParam), AFX_WND_OF(call.wParam)))

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_MDI_H_
