/*
 * Implements the frame and child windows of a multiple document interface on top of the system's
 * MDI client window. The frame creates that client and drives it with WM_MDI messages; children
 * are created by the client, so it has to exist before any child does. Commands and accelerators
 * go to the active child first and then to the frame. Activating a child swaps in its menu and
 * refreshes the frame title, which is built from the child's document and window number.
 */
#include "mfc/mdi.h"

#include "frame_load.h"
#include "mfc/doc_template.h"
#include "mfc/document.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/resources.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "win32/menu.h"
#include "win32/message_queue.h"

namespace {

// Whether the menu holds one of the window-arranging commands.
bool IsWindowMenu(HMENU menu) {
  // GetMenuItemID gives 0xFFFFFFFF for an item that opens a submenu, which lies outside the range
  // and is passed over. An invalid menu counts as -1 items, so the loop does not run.
  const int count = ::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const UINT id = ::GetMenuItemID(menu, i);
    if (id >= ID_WINDOW_NEW && id <= ID_WINDOW_SPLIT) return true;
  }
  return false;
}

}  // namespace

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
  ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
  ON_COMMAND_EX_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnMDIWindowCmd)
  ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*) {
  HMENU bar = ::GetMenu(m_hWnd);
  HMENU window_menu = bar != nullptr ? GetWindowMenuPopup(bar) : nullptr;
  return CreateClient(lpcs, CMenu::FromHandle(window_menu));
}

// Of the caller's style only the scroll bar bits are kept. The client starts at zero size, with
// the pane id by which MFC's frame layout finds the window that fills the remaining space.
BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu) {
  CLIENTCREATESTRUCT client{};
  // The client lists its open children at the end of this menu, with command ids counting up from
  // idFirstChild.
  client.hWindowMenu = pWindowMenu != nullptr ? pWindowMenu->m_hMenu : nullptr;
  client.idFirstChild = AFX_IDM_FIRST_MDICHILD;
  // MDIS_ALLCHILDSTYLES lets a child keep the styles it asks for. ActivateFrame relies on that
  // when it tests for a maximise box.
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | MDIS_ALLCHILDSTYLES |
                      (static_cast<DWORD>(lpCreateStruct->style) & (WS_HSCROLL | WS_VSCROLL));
  m_hWndMDIClient = ::CreateWindowExW(WS_EX_CLIENTEDGE, MDICLIENTW, nullptr, style, 0, 0, 0, 0, m_hWnd,
                                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
                                      AfxGetInstanceHandle(), &client);
  return m_hWndMDIClient != nullptr;
}

// Searches from the right, so the rightmost popup with a window command wins. Plain commands on
// the bar have no submenu and are skipped.
HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
  if (hMenuBar == nullptr) return nullptr;
  for (int i = ::GetMenuItemCount(hMenuBar) - 1; i >= 0; --i) {
    HMENU popup = ::GetSubMenu(hMenuBar, i);
    if (popup != nullptr && IsWindowMenu(popup)) return popup;
  }
  return nullptr;
}

// An MDI frame needs DefFrameProc in place of DefWindowProc, since it handles the child list in
// the window menu and passes sizing and focus on to the client.
LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefFrameProcW(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

// Returns null when there is no client yet or the active window has no permanent CMDIChildWnd
// object. *pbMaximized is written only if the client is asked, so callers should initialise it.
CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
  if (m_hWndMDIClient == nullptr) return nullptr;
  HWND active = reinterpret_cast<HWND>(
      ::SendMessageW(m_hWndMDIClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(pbMaximized)));
  return DYNAMIC_DOWNCAST(CMDIChildWnd, FromHandlePermanent(active));
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
  ::SendMessageW(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(AfxSafeHwnd(pWndActivate)), 0);
}

void CMDIFrameWnd::MDINext() { ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, 0); }

// A zero wParam starts from the active child; the nonzero lParam reverses the direction.
void CMDIFrameWnd::MDIPrev() { ::SendMessageW(m_hWndMDIClient, WM_MDINEXT, 0, 1); }

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd) {
  ::SendMessageW(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(AfxSafeHwnd(pWnd)), 0);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd) {
  ::SendMessageW(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(AfxSafeHwnd(pWnd)), 0);
}

void CMDIFrameWnd::MDITile(int nType) { ::SendMessageW(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(nType), 0); }

void CMDIFrameWnd::MDICascade() { ::SendMessageW(m_hWndMDIClient, WM_MDICASCADE, 0, 0); }

// Returns the frame menu that was replaced.
CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu) {
  const LRESULT old = ::SendMessageW(m_hWndMDIClient, WM_MDISETMENU,
                                     reinterpret_cast<WPARAM>(pFrameMenu != nullptr ? pFrameMenu->m_hMenu : nullptr),
                                     reinterpret_cast<LPARAM>(pWindowMenu != nullptr ? pWindowMenu->m_hMenu : nullptr));
  return CMenu::FromHandle(reinterpret_cast<HMENU>(old));
}

// Falls back to the frame itself, so the result is not null even without children.
CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* child = MDIGetActive();
  return child != nullptr ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
  if (CMDIChildWnd* child = MDIGetActive()) return child->GetActiveDocument();
  return CFrameWnd::GetActiveDocument();
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  if ((GetStyle() & FWS_ADDTOTITLE) == 0) return;
  CDocument* document = bAddToTitle ? GetActiveDocument() : nullptr;
  CMDIChildWnd* child = MDIGetActive();
  if (document == nullptr || child == nullptr) {
    UpdateFrameTitleForDocument(nullptr);
    return;
  }
  // The frame names what its active child shows, window number included.
  const int saved = m_nWindow;
  m_nWindow = child->m_nWindow;
  UpdateFrameTitleForDocument(document->GetTitle().GetString());
  // The child's number was only borrowed for building the title; the frame's own has to survive.
  m_nWindow = saved;
}

// A command the active child handles never reaches the frame, so a child can override a frame
// command.
BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CMDIChildWnd* child = MDIGetActive(); child != nullptr && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
    return TRUE;
  }
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

HACCEL CMDIFrameWnd::GetDefaultAccelerator() {
  if (CMDIChildWnd* child = MDIGetActive()) {
    if (HACCEL accelerators = child->GetDefaultAccelerator()) return accelerators;
  }
  return m_hAccelTable;
}

// The tables are tried before the system's MDI keys such as Ctrl+F6, so an application can
// redefine those. When the child has no table, GetDefaultAccelerator already returns the frame's,
// and trying it twice changes nothing.
BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
    // The active child's keys first, then the frame's own.
    for (HACCEL accelerators : {GetDefaultAccelerator(), m_hAccelTable}) {
      if (accelerators != nullptr && ::TranslateAcceleratorW(m_hWnd, accelerators, pMsg)) return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg)) return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

// Opens a second window on the active child's document. Without an active child, document or
// template it does nothing.
void CMDIFrameWnd::OnWindowNew() {
  CMDIChildWnd* active = MDIGetActive();
  CDocument* document = active != nullptr ? active->GetActiveDocument() : nullptr;
  CDocTemplate* doc_template = document != nullptr ? document->GetDocTemplate() : nullptr;
  if (doc_template == nullptr) return;
  CFrameWnd* frame = doc_template->CreateNewFrame(document, active);
  if (frame != nullptr) doc_template->InitialUpdateFrame(frame, document);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
  switch (nID) {
    case ID_WINDOW_ARRANGE:
      ::SendMessageW(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
      return TRUE;
    case ID_WINDOW_CASCADE:
      MDICascade();
      return TRUE;
    case ID_WINDOW_TILE_HORZ:
      MDITile(MDITILE_HORIZONTAL);
      return TRUE;
    case ID_WINDOW_TILE_VERT:
      MDITile(MDITILE_VERTICAL);
      return TRUE;
    default:
      // FALSE marks the command as not handled, so routing goes on to other handlers.
      return FALSE;
  }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); }

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() = default;

// Every failure path must leave the object disposed of, because a frame deletes itself in
// PostNcDestroy. After FALSE the caller must not use the pointer again.
BOOL CMDIChildWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
  if (pParentWnd == nullptr) pParentWnd = DYNAMIC_DOWNCAST(CMDIFrameWnd, AfxGetMainWnd());
  if (pParentWnd == nullptr || pParentWnd->m_hWndMDIClient == nullptr) {
    PostNcDestroy();
    return FALSE;
  }
  if (lpszWindowName != nullptr) m_strTitle = lpszWindowName;
  CREATESTRUCT cs{};
  cs.style = static_cast<LONG>(dwStyle | WS_CHILD);
  cs.x = rect.left;
  cs.y = rect.top;
  // A default left edge makes both sizes default as well; subtracting CW_USEDEFAULT from 0 would
  // overflow. An ordinary rectangle from (10, 20) to (310, 220) gives 300 by 200.
  cs.cx = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
  cs.cy = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.hwndParent = pParentWnd->m_hWndMDIClient;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = pContext;
  // PreCreateWindow may change cs, so the MDI structure is filled from it only afterwards.
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  // Shown, maximised and activated by ActivateFrame once the child is complete.
  MDICREATESTRUCTW create{cs.lpszClass,
                          cs.lpszName,
                          cs.hInstance,
                          cs.x,
                          cs.y,
                          cs.cx,
                          cs.cy,
                          static_cast<DWORD>(cs.style) & ~static_cast<DWORD>(WS_MAXIMIZE | WS_VISIBLE),
                          reinterpret_cast<LPARAM>(pContext)};
  // The hook ties this object to the window while WM_MDICREATE is still running, so that OnCreate
  // already reaches it.
  AfxHookWindowCreate(this);
  HWND child = reinterpret_cast<HWND>(
      ::SendMessageW(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
  // Never attached: nothing else will delete the object.
  if (!AfxUnhookWindowCreate()) PostNcDestroy();
  // The object may already be gone at this point, so this path touches no member.
  if (child == nullptr) return FALSE;
  // WS_MAXIMIZE was stripped from the creation style, so a request for it in dwStyle is carried
  // out here, once the window exists.
  if ((dwStyle & WS_MAXIMIZE) != 0) ::ShowWindow(child, SW_SHOWMAXIMIZED);
  return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  mfc::detail::TakeFrameResource(this, nIDResource);
  if (pContext != nullptr) {
    // Must come before Create: the client activates a new child during creation, and OnMDIActivate
    // then reads m_hMenuShared.
    if (auto* doc_template = dynamic_cast<CMultiDocTemplate*>(pContext->m_pNewDocTemplate)) {
      m_hMenuShared = doc_template->m_hMenuShared;
      m_hAccelShared = doc_template->m_hAccelTable;
    }
  }
  // Create assigns its name argument to m_strTitle, so it gets a separate copy rather than a
  // pointer into that same string.
  const CString title = m_strTitle;
  // A parent that is not an MDI frame becomes null here, and Create then falls back to the main
  // window.
  if (!Create(nullptr, title.GetString(), dwDefaultStyle, rectDefault, DYNAMIC_DOWNCAST(CMDIFrameWnd, pParentWnd),
              pContext)) {
    return FALSE;
  }
  mfc::detail::FinishFrameLoad(this, nIDResource, pContext);
  return TRUE;
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // For an MDI child the creation parameter points to the MDICREATESTRUCT, not to the context. The
  // context given to Create sits one step further, in its lParam.
  const auto* create = static_cast<const MDICREATESTRUCTW*>(lpCreateStruct->lpCreateParams);
  auto* context = create != nullptr ? reinterpret_cast<CCreateContext*>(create->lParam) : nullptr;
  return OnCreateHelper(lpCreateStruct, context);
}

// A window built on an existing class keeps that class's procedure. Otherwise DefMDIChildProc
// takes the place of DefWindowProc, as MDI children require.
LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC super = *GetSuperWndProcAddr();
  if (super != nullptr && super != &DefWindowProcW) return CallWindowProcW(super, m_hWnd, message, wParam, lParam);
  return ::DefMDIChildProcW(m_hWnd, message, wParam, lParam);
}

// The child's parent is the client window, so the frame is two levels up.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
  HWND client = ::GetParent(m_hWnd);
  return client != nullptr ? DYNAMIC_DOWNCAST(CMDIFrameWnd, FromHandlePermanent(::GetParent(client))) : nullptr;
}

// Goes through the client rather than DestroyWindow, so that it can activate another child and
// update the window menu. The object may be deleted by the time this returns.
void CMDIChildWnd::MDIDestroy() {
  ::SendMessageW(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIActivate() {
  ::SendMessageW(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIMaximize() {
  ::SendMessageW(::GetParent(m_hWnd), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIRestore() {
  ::SendMessageW(::GetParent(m_hWnd), WM_MDIRESTORE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

// With -1 the show state is worked out here. A hidden child with a maximise box opens maximised if
// another active child is maximised, and one without the box opens normal; a visible child is
// restored if minimised. Hiding or minimising does not activate the child.
void CMDIChildWnd::ActivateFrame(int nCmdShow) {
  CMDIFrameWnd* frame = GetMDIFrame();
  if (nCmdShow == -1) {
    BOOL maximised = FALSE;
    CMDIChildWnd* active = frame != nullptr ? frame->MDIGetActive(&maximised) : nullptr;
    if (!IsWindowVisible()) {
      // Only a child with a maximise box takes the maximised one's place maximised.
      const bool maximise = (GetStyle() & WS_MAXIMIZE) != 0 ||
                            (active != nullptr && active != this && maximised && (GetStyle() & WS_MAXIMIZEBOX) != 0);
      nCmdShow = maximise ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    } else {
      nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    }
  }
  ShowWindow(nCmdShow);
  if (nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE && nCmdShow != SW_SHOWMINNOACTIVE) MDIActivate();
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*) {
  CMDIFrameWnd* frame = GetMDIFrame();
  if (frame == nullptr) return;
  CView* view = GetActiveView();
  if (view != nullptr) view->OnActivateView(bActivate, view, view);
  if (bActivate) {
    if (m_hMenuShared != nullptr) {
      // The window menu is looked up inside the child's own menu, so the client moves its list of
      // children there.
      frame->MDISetMenu(CMenu::FromHandle(m_hMenuShared), CMenu::FromHandle(frame->GetWindowMenuPopup(m_hMenuShared)));
    }
  } else if (frame->m_hMenuDefault != nullptr && frame->MDIGetActive() == nullptr) {
    frame->MDISetMenu(CMenu::FromHandle(frame->m_hMenuDefault), nullptr);
  }
  frame->OnUpdateFrameTitle(TRUE);
}

// A document titled Report in window 2 shows as "Report:2"; window number 0 adds no suffix. The
// frame is told even when the child's own caption is left alone.
void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  CMDIFrameWnd* frame = GetMDIFrame();
  if ((GetStyle() & FWS_ADDTOTITLE) != 0) {
    CDocument* document = GetActiveDocument();
    CString text = m_strTitle;
    if (bAddToTitle && document != nullptr) {
      text = document->GetTitle();
      if (m_nWindow > 0) {
        CString number;
        number.Format(u":%d", m_nWindow);
        text += number;
      }
    }
    CString current;
    GetWindowText(current);
    // Skips setting identical text, which would only repaint the caption.
    if (current != text) SetWindowText(text.GetString());
  }
  if (frame != nullptr) frame->OnUpdateFrameTitle(bAddToTitle);
}

// The frame's PreTranslateMessage already tries this child's keys through GetDefaultAccelerator.
BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg) { return CWnd::PreTranslateMessage(pMsg); }

// The table shared through the document template takes precedence over the child's own.
HACCEL CMDIChildWnd::GetDefaultAccelerator() { return m_hAccelShared != nullptr ? m_hAccelShared : m_hAccelTable; }
