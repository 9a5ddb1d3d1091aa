// CFrameWnd: a window that holds a document's views, bars and menus, routes commands and
// keeps its title; and CMiniFrameWnd, a frame with a small caption.
//
// Creation. LoadFrame(nIDResource) takes the frame's resources of that number through the
// resource chain: the title (string nIDResource, up to its first line feed), the menu,
// the accelerator table and the icon; missing ones are skipped. Create makes the window;
// its WM_CREATE runs OnCreateClient with the CCreateContext given, which makes the view
// of the context's view class as child AFX_IDW_PANE_FIRST (CreateView). A frame deletes
// itself when its window goes or could not be made (PostNcDestroy), so frames are always
// made with new and never touched after a failed Create or LoadFrame.
//
// Command routing (OnCmdMsg): the active view (and through it its document and the
// document's template), then the frame itself, then the application (an MDI child
// leaves the application to its MDI frame, which asks it after itself). WM_INITMENUPOPUP
// asks the same route for every item of the menu: with m_bAutoMenuEnable an item whose
// command no target handles is disabled.
//
// Layout. RecalcLayout places the frame's bars and gives the rest of the client area to
// the child AFX_IDW_PANE_FIRST; it runs on every WM_SIZE that does not minimise.
// Derived frames (the feature pack's, the MDI frame) place more through the virtual
// RecalcLayout.
//
// Title. With FWS_ADDTOTITLE the window text is made from the frame's title and the
// active document's title: "Document - Title" (FWS_PREFIXTITLE, which PreCreateWindow
// adds to FWS_ADDTOTITLE; the bit is the sizing border's) or "Title - Document", the
// document title followed by ":n" when the document shows in more than one frame.
//
// Closing (WM_CLOSE): the document is asked whether its frame may close (it saves or
// keeps its changes); the main frame first asks every document of the application and
// closes them all. Then the window is destroyed. On the frame's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_FRAME_WND_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_FRAME_WND_H_

#include "mfc/c_string.h"
#include "mfc/framework_ids.h"
#include "mfc/wnd.h"

class CDockablePane;
class CDockingManager;
class CPaneFrameWnd;
class CDocument;
class CDocTemplate;
class CView;
class CFrameWnd;
class CMenu;

// What a frame and its views are made with: the view class to create, the document it
// shows, the template that made it, and the view and frame it was made next to.
struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)

 public:
  // CW_USEDEFAULT for every side: the window system chooses.
  static const CRect rectDefault;

  CFrameWnd();
  ~CFrameWnd() override;

  virtual BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                      const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCWSTR lpszMenuName = nullptr,
                      DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
  // FALSE (and the object deleted, as after any failed creation of a frame made with new)
  // when the window could not be made.
  virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
  virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  // The view of pContext->m_pNewViewClass as child nID; null when the class is not a
  // window class or the window could not be made.
  CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

  // The active view's document (null without one).
  virtual CDocument* GetActiveDocument();
  CView* GetActiveView() const { return m_pViewActive; }
  // The old view hears OnActivateView(FALSE) and the new one OnActivateView(TRUE) when
  // bNotify; a null view leaves none active.
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  // This frame; an MDI frame answers its active child.
  virtual CFrameWnd* GetActiveFrame();
  // Shows the frame (SW_SHOW for -1) and brings it to the top.
  virtual void ActivateFrame(int nCmdShow = -1);
  // Gives the frame an active view when it has none, sends WM_INITIALUPDATE to its
  // views and, with bMakeVisible, activates the frame and updates its title.
  void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
  void UpdateFrameTitleForDocument(LPCWSTR lpszDocName);
  CString GetTitle() const { return m_strTitle; }
  void SetTitle(LPCWSTR lpszTitle) { m_strTitle = lpszTitle != nullptr ? lpszTitle : u""; }

  virtual void RecalcLayout(BOOL bNotify = TRUE);
  // Gives the child AFX_IDW_PANE_FIRST the rectangle (client coordinates).
  void PlaceClientPane(const CRect& rect);

  // The frame's docking manager (the feature pack's frames, mfc/frame_wnd_ex.h); null
  // for a plain frame.
  virtual CDockingManager* GetDockingManager() { return nullptr; }
  // Asked when the user closes a floating pane frame of this frame: TRUE lets it close
  // (its panes are hidden), FALSE keeps it.
  virtual BOOL OnCloseMiniFrame(CPaneFrameWnd* pWnd);
  // Asked when the user presses a docked pane's close button: TRUE hides the pane.
  virtual BOOL OnCloseDockingPane(CDockablePane* pWnd);

  virtual HACCEL GetDefaultAccelerator();
  BOOL LoadAccelTable(LPCWSTR lpszResourceName);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override;
  BOOL IsFrameWnd() const override { return TRUE; }

  // Print preview is not built; the hook stays for frames that hide their bars in it.
  virtual void OnSetPreviewMode(BOOL bPreview, void* pState);

  // While its WM_DESTROY has come and its window is going.
  BOOL IsBeingDestroyed() const { return m_bDestroying; }

  // The help commands, as a frame's message map routes them (ON_COMMAND(ID_HELP_FINDER,
  // &CFrameWnd::OnHelpFinder), ID_DEFAULT_HELP likewise, ID_HELP, ID_CONTEXT_HELP): the
  // application's help contents (WinHelp(0, HELP_FINDER)); help on the active window
  // (its help ID, HID_BASE_RESOURCE plus the frame's m_nIDHelp); and Shift+F1's help mode,
  // in which the help cursor waits for the next click and the window clicked is asked
  // for its help (WinHelp(HID_BASE_CONTROL plus its ID, or HID_BASE_RESOURCE plus its
  // frame's m_nIDHelp)); Esc, a right click or a lost capture leave the mode unasked.
  void OnHelpFinder();
  void OnHelp();
  void OnContextHelp();
  BOOL IsInHelpMode() const { return m_bHelpMode; }

  BOOL m_bAutoMenuEnable = TRUE;
  // The number shown after the document's title, 0 for none.
  int m_nWindow = 0;
  UINT m_nIDHelp = 0;
  HMENU m_hMenuDefault = nullptr;
  HACCEL m_hAccelTable = nullptr;
  CString m_strTitle;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  void OnClose();
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnSetFocus(CWnd* pOldWnd);
  void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  // The class name PreCreateWindow gives a frame that names none.
  static LPCWSTR FrameWindowClass();

  CView* m_pViewActive = nullptr;
  BOOL m_bInRecalcLayout = FALSE;
  BOOL m_bDestroying = FALSE;
  BOOL m_bHelpMode = FALSE;
  HICON m_hIconFromResource = nullptr;

  DECLARE_MESSAGE_MAP()
};

// Mini-frame styles.
#define MFS_SYNCACTIVE 0x00000100L
#define MFS_4THICKFRAME 0x00000200L
#define MFS_THICKFRAME 0x00000400L
#define MFS_MOVEFRAME 0x00000800L
#define MFS_BLOCKSYSMENU 0x00001000L

// A pop-up frame with a tool-window caption, owned by its parent's top-level window.
class CMiniFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMiniFrameWnd)

 public:
  CMiniFrameWnd();
  ~CMiniFrameWnd() override;

  BOOL Create(LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd = nullptr,
              UINT nID = 0);
  BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd = nullptr, UINT nID = 0);
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_FRAME_WND_H_
