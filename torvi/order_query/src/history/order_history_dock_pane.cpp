/*
 * Hosts the order history view in a docking pane: the pane holds a frame window, the frame holds
 * the view, and the view leads to the document. Creation builds them in that order, sizing
 * stretches both to the pane, and destruction forgets both pointers. Language, font and setting
 * changes are relayed to the views through the document, so they reach no view until one has been
 * created.
 */
#include "order_query/order_history_dock_pane.h"

#include "mfc/frame_wnd.h"
#include "mfc/settings_store.h"
#include "mfc/view.h"
#include "order_query/order_history_document.h"
#include "order_query/order_history_view.h"
#include "order_query/order_query_exports.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "view/document_views.h"

IMPLEMENT_SERIAL(COrderHistoryDockPane, CBaseDockpane, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(COrderHistoryDockPane, CBaseDockpane)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

COrderHistoryDockPane::COrderHistoryDockPane() : m_pFrame(new CFrameWnd) {}

// Once its window exists, a CFrameWnd deletes itself when that window goes, so deleting it here as
// well would free it twice.
COrderHistoryDockPane::~COrderHistoryDockPane() {
  // A frame whose window was never made is still this pane's.
  if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() == nullptr) delete m_pFrame;
}

COrderHistoryView* COrderHistoryDockPane::GetView() const { return dynamic_cast<COrderHistoryView*>(m_pView); }

COrderHistoryDocument* COrderHistoryDockPane::GetDocument() const {
  auto* view = dynamic_cast<CView*>(m_pView);
  return view != nullptr ? dynamic_cast<COrderHistoryDocument*>(view->GetDocument()) : nullptr;
}

int COrderHistoryDockPane::OnCreate(LPCREATESTRUCT create) {
  if (CBaseDockpane::OnCreate(create) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  CRect client;
  GetClientRect(&client);
  // A failed frame still returns 0, which keeps the pane itself alive but without a view; -1 would
  // destroy the pane's window.
  if (!m_pFrame->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this)) return 0;
  m_pFrame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  m_pView = CreateOrderHistoryView(m_pFrame);
  if (m_pView != nullptr) m_pView->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  return 0;
}

void COrderHistoryDockPane::OnSize(UINT type, int cx, int cy) {
  CBaseDockpane::OnSize(type, cx, cy);
  // WM_SIZE can arrive while the base class is still creating the pane, before the frame has a
  // window.
  if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd())) {
    m_pFrame->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (m_pView != nullptr && ::IsWindow(m_pView->GetSafeHwnd())) {
    m_pView->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void COrderHistoryDockPane::OnDestroy() {
  // The frame and the view go with the pane's window.
  m_pFrame = nullptr;
  // Cleared before the base class runs, so that a late OnSize or the destructor finds null and not
  // an object that has deleted itself.
  m_pView = nullptr;
  CBaseDockpane::OnDestroy();
}

CString COrderHistoryDockPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const {
  return widget_panes::PaneStateKey(*this, u"OrderHistoryDockPane", lpszProfileName, nIndex, uiID);
}

// The document is the one listed because the history request names it as its m_pVistor.
void COrderHistoryDockPane::GetVistors(std::vector<void*>& visitors) {
  if (COrderHistoryDocument* document = GetDocument()) visitors.push_back(document);
}

using order_query::ForEachView;

void COrderHistoryDockPane::OnCustomerSettingChange() {
  ForEachView(GetDocument(), [](CView* view) {
    if (auto* history = dynamic_cast<COrderHistoryView*>(view)) history->OnCustomerSettingChange();
    view->Invalidate(TRUE);
  });
}

void COrderHistoryDockPane::SetLang(int language) {
  CBaseDockpane::SetLang(language);
  ForEachView(GetDocument(), [language](CView* view) { view->SendMessage(WM_PANE_SETLANG, language, 0); });
}

void COrderHistoryDockPane::SetFont(int size) {
  CBaseDockpane::SetFont(size);
  ForEachView(GetDocument(), [size](CView* view) { view->SendMessage(WM_PANE_SETFONT, size, 0); });
}
