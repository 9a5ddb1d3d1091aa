/*
 * Hosts the order lists in a dockable pane: an embedded frame fills the client area and holds the
 * view, and the document is reached through that view. Settings, language, font and reconnect
 * calls arrive at the pane and are passed on to the document or to its views. The filter boxes are
 * read from and written to the user's settings under a key that loading and saving build in the
 * same way. Before the view is created and after the window is destroyed there is no document, and
 * the calls passed on then do nothing.
 */
#include "order_query/order_query_dock_pane.h"

#include "config_store/config_data.h"
#include "mfc/settings_store.h"
#include "mfc/view.h"
#include "module/order_query_module.h"
#include "order_query/order_query_document.h"
#include "order_query/order_query_exports.h"
#include "order_query/order_query_unfilled_view.h"
#include "order_query/order_query_view.h"
#include "shared_controls/embed_frame_wnd.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "view/document_views.h"

IMPLEMENT_SERIAL(COrderQueryDockPane, CBaseDockpane, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(COrderQueryDockPane, CBaseDockpane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_MESSAGE(COrderQueryDockPane::kReconnected, &COrderQueryDockPane::OnReconnected)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

COrderQueryDockPane::COrderQueryDockPane() = default;
COrderQueryDockPane::~COrderQueryDockPane() = default;

// Null when there is no view or it is of another class, so callers must test the result.
COrderQueryView* COrderQueryDockPane::GetView() const { return dynamic_cast<COrderQueryView*>(m_pView); }

COrderQueryDocument* COrderQueryDockPane::GetDocument() const {
  auto* view = dynamic_cast<CView*>(m_pView);
  return view != nullptr ? dynamic_cast<COrderQueryDocument*>(view->GetDocument()) : nullptr;
}

int COrderQueryDockPane::OnCreate(LPCREATESTRUCT create) {
  if (CBaseDockpane::OnCreate(create) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  CRect client;
  GetClientRect(&client);
  auto* frame = new CEmbedFrameWnd;
  // A frame that cannot be created does not fail the pane: only -1 would make the window's
  // creation fail. The pane then stays open without a view.
  if (!frame->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this)) return 0;
  m_pFrame = frame;
  m_pView = CreateOrderQueryView(frame);
  return 1;
}

void COrderQueryDockPane::OnSize(UINT type, int cx, int cy) {
  CBaseDockpane::OnSize(type, cx, cy);
  // Size messages can arrive before OnCreate has made the frame, so both the pointer and its
  // window are tested.
  if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd())) {
    m_pFrame->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void COrderQueryDockPane::OnClose() { CBaseDockpane::OnClose(); }

void COrderQueryDockPane::OnDestroy() {
  // The frame and the view go with the pane's window.
  m_pFrame = nullptr;
  // Cleared before the base class runs, so a call made during the teardown finds no view or
  // document.
  m_pView = nullptr;
  CBaseDockpane::OnDestroy();
}

int COrderQueryDockPane::OnSafeQuit() {
  CBaseDockpane::OnDestroy();
  return 1;
}

LRESULT COrderQueryDockPane::OnReconnected(WPARAM, LPARAM) {
  if (COrderQueryDocument* document = GetDocument()) document->OnReconnected();
  return 0;
}

CString COrderQueryDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const {
  return widget_panes::PaneStateKey(*this, u"OrderQueryPane", lpszProfileName, nIndex, uiID);
}

BOOL COrderQueryDockPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  const CString section = GetSectionStr(lpszProfileName, nIndex, uiID);
  CSettingsStoreSP factory;
  // Opens the current user's settings, not the machine's, and read-only; SaveState asks for write
  // access.
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  COrderQueryView* view = GetView();
  // Without a view the base class's state is not loaded either.
  if (view == nullptr) return 0;
  int by_me = 0;
  int others = 0;
  int my_client = 0;
  int other_client = 0;
  int show = 1;
  int hide = 0;
  int future = 1;
  int stock_option = 1;
  if (store.Open(section.GetString())) {
    store.Read(u"ByMe", by_me);
    store.Read(u"Others", others);
    store.Read(u"MyClient", my_client);
    store.Read(u"OtherClient", other_client);
    store.Read(u"Show", show);
    store.Read(u"Hide", hide);
    store.Read(u"Future", future);
    store.Read(u"StkOption", stock_option);
  } else {
    // With no saved section the user's own orders are shown: by_me becomes 1, show, future and
    // stock_option keep their 1, and the others stay 0.
    by_me = 1;
  }
  // The arguments are in a different order from the reads above: show and hide follow the fixed 1,
  // and other_client comes last. That 1 stands where SaveState receives global, which is not
  // stored.
  view->SetFilterStates(by_me, others, my_client, future, stock_option, 1, show, hide, other_client);
  return CBaseDockpane::LoadState(lpszProfileName, nIndex, uiID);
}

BOOL COrderQueryDockPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  const CString section = GetSectionStr(lpszProfileName, nIndex, uiID);
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  COrderQueryView* view = GetView();
  // The key is created even without a view, but no values are written then. Unlike in LoadState,
  // the base class still does its part.
  if (store.CreateKey(section.GetString()) && view != nullptr) {
    int by_me = 0, others = 0, my_client = 0, future = 0, stock_option = 0, global = 0, show = 0, hide = 0,
        other_client = 0;
    view->GetFilterStates(by_me, others, my_client, future, stock_option, global, show, hide, other_client);
    store.Write(u"ByMe", by_me);
    store.Write(u"Others", others);
    store.Write(u"MyClient", my_client);
    store.Write(u"OtherClient", other_client);
    store.Write(u"Show", show);
    store.Write(u"Hide", hide);
    store.Write(u"Future", future);
    store.Write(u"StkOption", stock_option);
  }
  return CBaseDockpane::SaveState(lpszProfileName, nIndex, uiID);
}

void COrderQueryDockPane::GetVistors(std::vector<void*>& visitors) {
  COrderQueryDocument* document = GetDocument();
  if (document == nullptr) return;
  // The document is listed itself because its order detail requests name it as their m_pVistor;
  // those it reports follow after it.
  visitors.push_back(document);
  document->GetVistors(visitors);
}

using order_query::ForEachView;

void COrderQueryDockPane::OnCustomerSettingChange() {
  ForEachView(GetDocument(), [](CView* view) {
    // Only the working orders' view has a reaction of its own; the repaint goes to every view of
    // the document.
    if (auto* working = dynamic_cast<COrderQueryUnFilledView*>(view)) working->OnCustomerSettingChange();
    view->Invalidate(TRUE);
  });
}

void COrderQueryDockPane::SetLang(int language) {
  CBaseDockpane::SetLang(language);
  // SendMessage returns after the view has handled the change, so all views have switched by the
  // time this method ends.
  ForEachView(GetDocument(), [language](CView* view) { view->SendMessage(WM_PANE_SETLANG, language, 0); });
}

void COrderQueryDockPane::SetFont(int size) {
  CBaseDockpane::SetFont(size);
  ForEachView(GetDocument(), [size](CView* view) { view->SendMessage(WM_PANE_SETFONT, size, 0); });
}
