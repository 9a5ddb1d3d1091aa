// CWnd: an MFC window object over an HWND.
//
// Handle maps (per thread). A CWnd attached to a window (Attach, creation, subclassing) is
// in the thread's permanent map until Detach or WM_NCDESTROY. FromHandle answers the
// permanent object or else a temporary CWnd that the thread deletes at idle time
// (CWinThread::OnIdle, or AfxDeleteTempMap); never keep a temporary object.
//
// Creation. Create and CreateEx attach the object to its window through a CBT hook before
// the window's first message, and subclass the window to AfxWndProc, so WM_NCCREATE and
// WM_CREATE already reach the message map. A class's own window procedure is kept as the
// super procedure that DefWindowProc calls.
//
// Messages reach WindowProc, which offers them to OnWndMsg (the message map, OnCommand,
// OnNotify) and gives the rest to DefWindowProc. WM_COMMAND and WM_NOTIFY from a child,
// and WM_CTLCOLOR*, WM_DRAWITEM, WM_MEASUREITEM, WM_HSCROLL and WM_VSCROLL from a child
// whose CWnd is permanent, are first reflected to that child (OnChildNotify): the
// ON_*_REFLECT entries of its map. A plain reflected handler keeps the message from the
// parent; an _EX handler that answers FALSE passes it on, and a reflected CtlColor that
// answers a null brush leaves the colours to the parent.
//
// Destruction. WM_NCDESTROY detaches the object, restores the super procedure and calls
// PostNcDestroy, once; a class made with new overrides it to delete itself. A CWnd that is
// destroyed while attached destroys its window first.
//
// Threads: a CWnd is used on the thread of its window.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_WND_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_WND_H_

#include "mfc/c_string.h"
#include "mfc/cmd_target.h"
#include "mfc/geometry.h"
#include "mfc/message_map.h"
#include "win32/window.h"
#include "win32/window_position.h"

class CDC;
class CRgn;
class CFont;
struct TOOLINFOW;
class CMenu;
class CScrollBar;
class CDataExchange;
class CFrameWnd;
struct CCreateContext;
struct DRAWITEMSTRUCT;
struct MEASUREITEMSTRUCT;
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

class CWnd;
// The window of `pWnd`, null for a null pointer.
HWND AfxSafeHwnd(const CWnd* pWnd);

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)

 public:
  CWnd();
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  operator HWND() const { return m_hWnd; }
  // Call it on an object: a null CWnd* has no handle to answer (use AfxSafeHwnd).
  HWND GetSafeHwnd() const { return m_hWnd; }

  static CWnd* FromHandle(HWND hWnd);
  static CWnd* FromHandlePermanent(HWND hWnd);
  static void DeleteTempMap();
  BOOL Attach(HWND hWndNew);
  HWND Detach();

  virtual BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                      UINT nID, CCreateContext* pContext = nullptr);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x, int y,
                        int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  virtual BOOL DestroyWindow();
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PostNcDestroy();
  virtual void PreSubclassWindow();
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  HWND UnsubclassWindow();
  virtual WNDPROC* GetSuperWndProcAddr();

  // Message handling.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // DefWindowProc with the message being handled.
  LRESULT Default();
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // Reflects the message being handled to the permanent CWnd of `hWndChild`.
  static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
  BOOL SendChildNotifyLastMsg(LRESULT* pResult = nullptr);
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // From the message's window up through its parents to `hWndStop`: the first permanent
  // CWnd whose PreTranslateMessage answers TRUE takes the message.
  static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
  BOOL PreTranslateInput(MSG* pMsg);

  // Tooltips for the window's tools: while enabled, mouse messages that reach this
  // window's PreTranslateMessage ask OnToolHitTest for the tool under the mouse and are
  // relayed to the thread's tooltip control, which asks the tool's window for a callback
  // text with TTN_NEEDTEXT. The default hit test makes each child with an ID a tool of this
  // window (TTF_IDISHWND, uId the child). OnToolHitTest answers the tool's hit code, -1
  // for none.
  BOOL EnableToolTips(BOOL bEnable = TRUE);
  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFOW* pTI) const;
  void FilterToolTipMessage(MSG* pMsg);
  BOOL IsDialogMessage(LPMSG lpMsg);
  // Asks `pTarget` (through CCmdUI) for the state of every child whose ID is a command.
  void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                BOOL bOnlyPerm = FALSE);

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  // Data exchange (mfc/data_exchange.h): FALSE when a validation failed.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

  // The window tree.
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* pWndNewParent);
  CWnd* GetOwner() const;
  void SetOwner(CWnd* pOwnerWnd);
  CWnd* GetTopLevelParent() const;
  // The nearest frame window among the parents (mfc/frame_wnd.h); null when there is none.
  CFrameWnd* GetParentFrame() const;
  // The outermost such frame, this window when it is a frame without a frame parent.
  CFrameWnd* GetTopLevelFrame() const;
  virtual BOOL IsFrameWnd() const { return FALSE; }
  // The descendant with control ID nID, breadth first (permanent objects only when
  // bOnlyPerm); null when there is none.
  CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
  CWnd* GetWindow(UINT nCmd) const;
  CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
  CWnd* GetTopWindow() const;
  CWnd* GetDlgItem(int nID) const;
  void GetDlgItem(int nID, HWND* phWnd) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int nID);
  BOOL IsChild(const CWnd* pWnd) const;
  CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  CWnd* ChildWindowFromPoint(POINT point) const;

  // Focus, activation, capture.
  static CWnd* GetFocus();
  CWnd* SetFocus();
  static CWnd* GetActiveWindow();
  CWnd* SetActiveWindow();
  static CWnd* GetForegroundWindow();
  BOOL SetForegroundWindow();
  static CWnd* GetCapture();
  CWnd* SetCapture();

  // Text and state.
  void SetWindowText(LPCWSTR lpszString);
  int GetWindowText(LPWSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL IsWindowEnabled() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsIconic() const;
  BOOL IsZoomed() const;
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
  CFont* GetFont() const;
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);
  HICON GetIcon(BOOL bBigIcon) const;
  CMenu* GetMenu() const;
  BOOL SetMenu(CMenu* pMenu);
  void SetRedraw(BOOL bRedraw = TRUE);
  BOOL FlashWindow(BOOL bInvert);

  // Place and size.
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void GetWindowRect(LPRECT lpRect) const;
  void GetClientRect(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
  void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
  // Centres the window on `pAlternateOwner`, else its owner or parent (a hidden or minimised
  // one counts as none), else the work area; a pop-up stays inside the work area.
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  // Whether a pop-up that WM_INITDIALOG left hidden and unmoved, and whose owner is disabled
  // (a modal one) or who has none, is centred once that message was handled; TRUE here.
  virtual BOOL CheckAutoCenter();
  void BringWindowToTop();
  BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
  BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
  int SetWindowRgn(HRGN hRgn, BOOL bRedraw);

  // Painting.
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void ValidateRect(LPCRECT lpRect);
  void UpdateWindow();
  // Moves the client area's content (and, without a rectangle, the children) by (x, y) and
  // invalidates what the move uncovers.
  void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);
  int ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate, LPRECT lpRectUpdate,
                     UINT flags);
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, HRGN prgnUpdate = nullptr, UINT flags = 0x0105);
  CDC* GetDC();
  CDC* GetWindowDC();
  int ReleaseDC(CDC* pDC);

  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD) = nullptr);
  BOOL KillTimer(UINT_PTR nIDEvent);

  // Dialog items.
  void SetDlgItemText(int nID, LPCWSTR lpszString);
  int GetDlgItemText(int nID, LPWSTR lpStr, int nMaxCount) const;
  int GetDlgItemText(int nID, CString& rString) const;
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  // The message box of the window (win32/message_box.h); the caption defaults to the
  // application's name.
  int MessageBox(LPCWSTR lpszText, LPCWSTR lpszCaption = nullptr, UINT nType = 0);

 protected:
  WNDPROC m_pfnSuper = nullptr;
  BOOL m_bToolTips = FALSE;

  // Handlers of CWnd's own map: they reflect to the child first, then call Default.
  void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  void OnNcDestroy();

  // The default handlers that ON_WM_* entries of derived classes may fall back on: each
  // runs Default() with the message being handled.
  int OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
  void OnDestroy() { Default(); }
  void OnClose() { Default(); }
  void OnPaint() { Default(); }
  void OnNcPaint() { Default(); }
  BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
  void OnSize(UINT, int, int) { Default(); }
  void OnMove(int, int) { Default(); }
  void OnSizing(UINT, LPRECT) { Default(); }
  void OnMoving(UINT, LPRECT) { Default(); }
  void OnTimer(UINT_PTR) { Default(); }
  void OnShowWindow(BOOL, UINT) { Default(); }
  void OnEnable(BOOL) { Default(); }
  void OnSetFocus(CWnd*) { Default(); }
  void OnKillFocus(CWnd*) { Default(); }
  void OnActivate(UINT, CWnd*, BOOL) { Default(); }
  void OnActivateApp(BOOL, DWORD) { Default(); }
  BOOL OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
  int OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
  BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
  LRESULT OnNcHitTest(CPoint) { return Default(); }
  void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
  void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
  void OnWindowPosChanging(WINDOWPOS*) { Default(); }
  void OnWindowPosChanged(WINDOWPOS*) { Default(); }
  void OnStyleChanging(int, LPSTYLESTRUCT) { Default(); }
  void OnStyleChanged(int, LPSTYLESTRUCT) { Default(); }
  UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
  void OnCaptureChanged(CWnd*) { Default(); }
  void OnContextMenu(CWnd*, CPoint) { Default(); }
  void OnSysCommand(UINT, LPARAM) { Default(); }
  BOOL OnCopyData(CWnd*, COPYDATASTRUCT*) { return static_cast<BOOL>(Default()); }
  void OnParentNotify(UINT, LPARAM) { Default(); }
  void OnCancelMode() { Default(); }
  void OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
  void OnMouseMove(UINT, CPoint) { Default(); }
  void OnLButtonDown(UINT, CPoint) { Default(); }
  void OnLButtonUp(UINT, CPoint) { Default(); }
  void OnLButtonDblClk(UINT, CPoint) { Default(); }
  void OnRButtonDown(UINT, CPoint) { Default(); }
  void OnRButtonUp(UINT, CPoint) { Default(); }
  void OnRButtonDblClk(UINT, CPoint) { Default(); }
  void OnMButtonDown(UINT, CPoint) { Default(); }
  void OnMButtonUp(UINT, CPoint) { Default(); }
  void OnMouseHover(UINT, CPoint) { Default(); }
  void OnMouseLeave() { Default(); }
  void OnNcMouseMove(UINT, CPoint) { Default(); }
  void OnNcLButtonDown(UINT, CPoint) { Default(); }
  void OnNcLButtonDblClk(UINT, CPoint) { Default(); }
  BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
  void OnKeyDown(UINT, UINT, UINT) { Default(); }
  void OnKeyUp(UINT, UINT, UINT) { Default(); }
  void OnChar(UINT, UINT, UINT) { Default(); }
  void OnSysKeyDown(UINT, UINT, UINT) { Default(); }
  void OnSysKeyUp(UINT, UINT, UINT) { Default(); }
  void OnSysChar(UINT, UINT, UINT) { Default(); }

  DECLARE_MESSAGE_MAP()

 private:
  friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
  BOOL DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};

// Calls the window's WindowProc with the message recorded as the one being handled.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// The next window created on this thread is attached to `pWnd` (see CWnd::CreateEx);
// AfxUnhookWindowCreate answers FALSE when no window was attached since.
void AfxHookWindowCreate(CWnd* pWnd);
BOOL AfxUnhookWindowCreate();
// The message the thread is handling (the last one AfxCallWndProc passed on).
const MSG* AfxGetCurrentMessage();
// Deletes the thread's temporary CWnd (and other handle-map) objects.
void AfxDeleteTempMap();
// The pre-translation of the thread's CWinThread, or the walk from the message's window
// up to its top-level window when the thread has none. For a pump's pre-translation hook.
BOOL AfxPreTranslateMessage(MSG* pMsg);
// A window class over DefWindowProc with these attributes, registered once in the
// application's instance: its name "Afx:<instance>:<style>" or, with any attribute,
// "Afx:<instance>:<style>:<cursor>:<brush>:<icon>" (hexadecimal), valid for the life of
// the process. Null when it cannot be registered. UI thread.
LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_WND_H_
