#include "mfc/frame_wnd.h"

#include <deque>

#include "frame_load.h"
#include "window_classes.h"

#include "mfc/doc_template.h"
#include "mfc/document.h"
#include "mfc/mdi.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/resources.h"
#include "mfc/splitter.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/menu.h"
#include "win32/system_metrics.h"

namespace {

constexpr char16_t kFrameOrViewClass[] = u"AfxFrameOrView";

}  // namespace

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_SETFOCUS()
  ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd* CWnd::GetParentFrame() const {
  if (m_hWnd == nullptr) return nullptr;
  for (HWND parent = ::GetParent(m_hWnd); parent != nullptr; parent = ::GetParent(parent)) {
    CWnd* window = FromHandlePermanent(parent);
    if (window != nullptr && window->IsFrameWnd()) return static_cast<CFrameWnd*>(window);
    if ((GetWindowLongW(parent, GWL_STYLE) & WS_CHILD) == 0) break;
  }
  return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
  if (m_hWnd == nullptr) return nullptr;
  CFrameWnd* frame = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
  while (frame != nullptr) {
    CFrameWnd* outer = frame->GetParentFrame();
    if (outer == nullptr) break;
    frame = outer;
  }
  return frame;
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
  std::deque<HWND> pending;
  for (HWND kid = ::GetWindow(m_hWnd, GW_CHILD); kid != nullptr; kid = ::GetWindow(kid, GW_HWNDNEXT)) {
    pending.push_back(kid);
  }
  while (!pending.empty()) {
    HWND window = pending.front();
    pending.pop_front();
    if (::GetDlgCtrlID(window) == nID) {
      CWnd* found = bOnlyPerm ? FromHandlePermanent(window) : FromHandle(window);
      if (found != nullptr) return found;
    }
    for (HWND kid = ::GetWindow(window, GW_CHILD); kid != nullptr; kid = ::GetWindow(kid, GW_HWNDNEXT)) {
      pending.push_back(kid);
    }
  }
  return nullptr;
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

LPCWSTR CFrameWnd::FrameWindowClass() {
  return mfc::detail::FrameworkWindowClass(kFrameOrViewClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, COLOR_WINDOW);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = FrameWindowClass();
  if ((cs.style & FWS_ADDTOTITLE) != 0) cs.style |= FWS_PREFIXTITLE;
  return TRUE;
}

BOOL CFrameWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCWSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
  HMENU menu = nullptr;
  if (lpszMenuName != nullptr) {
    menu = ::LoadMenuW(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName);
    if (menu == nullptr) {
      PostNcDestroy();
      return FALSE;
    }
  }
  if (lpszWindowName != nullptr) m_strTitle = lpszWindowName;
  // The default rectangle (rectDefault) starts at CW_USEDEFAULT: no size is taken from it.
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT, cx = CW_USEDEFAULT, cy = CW_USEDEFAULT;
  if (rect.left != CW_USEDEFAULT) {
    x = rect.left;
    y = rect.top;
    cx = rect.right - rect.left;
    cy = rect.bottom - rect.top;
  }
  if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy, AfxSafeHwnd(pParentWnd), menu,
                pContext)) {
    // The object is gone with its window (PostNcDestroy).
    if (menu != nullptr) ::DestroyMenu(menu);
    return FALSE;
  }
  return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  mfc::detail::TakeFrameResource(this, nIDResource);
  LPCWSTR name = MAKEINTRESOURCEW(nIDResource);
  const bool has_menu = FindResourceW(AfxFindResourceHandle(name, RT_MENU), name, RT_MENU) != nullptr;
  const CString title = m_strTitle;
  if (!Create(nullptr, title.GetString(), dwDefaultStyle, rectDefault, pParentWnd, has_menu ? name : nullptr, 0,
              pContext)) {
    return FALSE;
  }
  m_hMenuDefault = ::GetMenu(m_hWnd);
  LoadAccelTable(name);
  mfc::detail::FinishFrameLoad(this, nIDResource, pContext);
  return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCWSTR lpszResourceName) {
  if (m_hAccelTable != nullptr) return FALSE;
  m_hAccelTable = ::LoadAcceleratorsW(AfxFindResourceHandle(lpszResourceName, RT_ACCELERATOR), lpszResourceName);
  return m_hAccelTable != nullptr;
}

HACCEL CFrameWnd::GetDefaultAccelerator() { return m_hAccelTable; }

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
  return OnCreateHelper(lpCreateStruct, context);
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
  if (CWnd::OnCreate(lpcs) == -1) return -1;
  if (!OnCreateClient(lpcs, pContext)) return -1;
  RecalcLayout();
  return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) return TRUE;
  return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
  if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) return nullptr;
  CObject* object = pContext->m_pNewViewClass->CreateObject();
  auto* view = DYNAMIC_DOWNCAST(CWnd, object);
  if (view == nullptr) {
    delete object;
    return nullptr;
  }
  const bool deletes_itself = view->IsKindOf(RUNTIME_CLASS(CView));
  if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) {
    if (!deletes_itself) delete view;
    return nullptr;
  }
  // The view's own edge replaces the frame's.
  if ((view->GetExStyle() & WS_EX_CLIENTEDGE) != 0) ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  return view;
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr; }

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
  CView* old = m_pViewActive;
  if (pViewNew == old) return;
  // Neither view counts as active while they hear of the change.
  m_pViewActive = nullptr;
  if (bNotify && old != nullptr) old->OnActivateView(FALSE, pViewNew, old);
  m_pViewActive = pViewNew;
  if (bNotify && pViewNew != nullptr) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

void CFrameWnd::ActivateFrame(int nCmdShow) {
  if (nCmdShow == -1) {
    nCmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : IsIconic() ? SW_RESTORE : SW_SHOW;
  }
  ShowWindow(nCmdShow);
  if (nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE && nCmdShow != SW_SHOWMINNOACTIVE) {
    BringWindowToTop();
  }
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
  CView* view = m_pViewActive;
  if (view == nullptr) {
    CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
    // A split frame starts with its first pane active.
    if (auto* splitter = DYNAMIC_DOWNCAST(CSplitterWnd, pane)) pane = splitter->GetPane(0, 0);
    if (pane != nullptr && pane->IsKindOf(RUNTIME_CLASS(CView))) {
      view = static_cast<CView*>(pane);
      SetActiveView(view, FALSE);
    }
  }
  if (bMakeVisible) {
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    if (view != nullptr) view->OnActivateFrame(WA_INACTIVE, this);
    int show = -1;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
      show = app->m_nCmdShow;
      app->m_nCmdShow = -1;
    }
    ActivateFrame(show);
    if (view != nullptr) view->OnActivateView(TRUE, view, view);
  }
  if (pDoc != nullptr) pDoc->UpdateFrameCounts();
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  if ((GetStyle() & FWS_ADDTOTITLE) == 0) return;
  CDocument* document = GetActiveDocument();
  UpdateFrameTitleForDocument(bAddToTitle && document != nullptr ? document->GetTitle().GetString() : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCWSTR lpszDocName) {
  CString text;
  if (lpszDocName == nullptr || *lpszDocName == 0) {
    text = m_strTitle;
  } else {
    CString document(lpszDocName);
    if (m_nWindow > 0) {
      CString number;
      number.Format(u":%d", m_nWindow);
      document += number;
    }
    if (m_strTitle.IsEmpty()) {
      text = document;
    } else if ((GetStyle() & FWS_PREFIXTITLE) != 0) {
      text = document + u" - " + m_strTitle;
    } else {
      text = m_strTitle + u" - " + document;
    }
  }
  CString current;
  GetWindowText(current);
  if (current != text) SetWindowText(text.GetString());
}

void CFrameWnd::RecalcLayout(BOOL) {
  if (m_bInRecalcLayout || m_hWnd == nullptr) return;
  m_bInRecalcLayout = TRUE;
  CRect client;
  GetClientRect(&client);
  PlaceClientPane(client);
  m_bInRecalcLayout = FALSE;
}

void CFrameWnd::PlaceClientPane(const CRect& rect) {
  HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
  if (pane == nullptr) return;
  CRect current;
  ::GetWindowRect(pane, &current);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(&current), 2);
  if (current != rect) {
    ::SetWindowPos(pane, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CView* view = GetActiveView(); view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
    return TRUE;
  }
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // An MDI child's frame asks the application after itself.
  if (IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) return FALSE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
    HACCEL accelerators = GetDefaultAccelerator();
    if (accelerators != nullptr && ::TranslateAcceleratorW(m_hWnd, accelerators, pMsg)) return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

void CFrameWnd::PostNcDestroy() { delete this; }

void CFrameWnd::OnSetPreviewMode(BOOL, void*) {}

BOOL CFrameWnd::OnCloseMiniFrame(CPaneFrameWnd*) { return TRUE; }

BOOL CFrameWnd::OnCloseDockingPane(CDockablePane*) { return TRUE; }

void CFrameWnd::OnClose() {
  CDocument* document = GetActiveDocument();
  if (document != nullptr && !document->CanCloseFrame(this)) return;
  CWinApp* app = AfxGetApp();
  if (app != nullptr && app->m_pMainWnd == this) {
    // The main window takes every document with it.
    if (!app->SaveAllModified()) return;
    app->CloseAllDocuments(FALSE);
    if (!::IsWindow(m_hWnd) || FromHandlePermanent(m_hWnd) != this) return;
  }
  if (document != nullptr && document->m_bAutoDelete) {
    // A document shown only here closes with this frame, which goes with it.
    bool other_frame = false;
    POSITION pos = document->GetFirstViewPosition();
    while (pos != nullptr) {
      CView* view = document->GetNextView(pos);
      if (view->GetParentFrame() != this) other_frame = true;
    }
    if (!other_frame) {
      document->PreCloseFrame(this);
      document->OnCloseDocument();
      return;
    }
    document->PreCloseFrame(this);
  }
  DestroyWindow();
}

void CFrameWnd::OnDestroy() {
  m_bDestroying = TRUE;
  if (m_hAccelTable != nullptr) {
    ::DestroyAcceleratorTable(m_hAccelTable);
    m_hAccelTable = nullptr;
  }
  Default();
}

void CFrameWnd::OnSize(UINT nType, int, int) {
  Default();
  if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd*) {
  if (m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr) {
    m_pViewActive->SetFocus();
    return;
  }
  Default();
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
  Default();
  if (bSysMenu || pPopupMenu == nullptr) return;
  CCmdUI state;
  state.m_pMenu = pPopupMenu;
  state.m_nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
  for (UINT index = 0; index < state.m_nIndexMax; ++index) {
    state.m_nIndex = index;
    state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(index));
    if (state.m_nID == 0) continue;
    if (state.m_nID == static_cast<UINT>(-1)) {
      // A sub-menu takes the state of its first command.
      CMenu* sub = pPopupMenu->GetSubMenu(static_cast<int>(index));
      if (sub == nullptr) continue;
      const UINT first = sub->GetMenuItemID(0);
      if (first == 0 || first == static_cast<UINT>(-1)) continue;
      state.m_pSubMenu = sub;
      state.m_nID = first;
      state.DoUpdate(this, FALSE);
      continue;
    }
    state.m_pSubMenu = nullptr;
    state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
  }
}

CMiniFrameWnd::CMiniFrameWnd() = default;

CMiniFrameWnd::~CMiniFrameWnd() = default;

BOOL CMiniFrameWnd::Create(LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                           UINT nID) {
  return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID) {
  if (lpWindowName != nullptr) m_strTitle = lpWindowName;
  if ((dwStyle & WS_CHILD) == 0) dwStyle |= WS_POPUP;
  HWND parent = AfxSafeHwnd(pParentWnd);
  if ((dwStyle & WS_CHILD) == 0 && parent != nullptr) parent = ::GetAncestor(parent, GA_ROOT);
  return CWnd::CreateEx(dwExStyle | WS_EX_TOOLWINDOW, lpClassName, lpWindowName, dwStyle, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>((dwStyle & WS_CHILD) ? nID : 0)), nullptr);
}
