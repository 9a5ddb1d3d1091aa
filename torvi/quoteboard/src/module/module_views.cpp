/*
 * Creates views directly under a host's window, with or without a document. Both ways keep the
 * module's resources in force until they return, and both rely on a view freeing itself when its
 * window fails.
 */
#include "module/module_views.h"

#include "mfc/doc_template.h"
#include "mfc/document.h"
#include "mfc/frame_wnd.h"
#include "mfc/view.h"
#include "module/quoteboard_module.h"

namespace quoteboard {

namespace {

// WS_CHILD | WS_VISIBLE | WS_BORDER.
constexpr DWORD kModuleViewStyle = 0x50800000;

}  // namespace

CView* CreateViewWithNewDocument(CDocTemplate& templ, CRuntimeClass* view_class, CWnd* parent) {
  ScopedQuoteBoardResources resources;
  CObject* object = view_class->CreateObject();
  auto* view = dynamic_cast<CView*>(object);
  if (view == nullptr) {
    // An object of a class that is no view is freed here; deleting null does nothing.
    delete object;
    return nullptr;
  }
  CDocument* document = templ.CreateNewDocument();
  CCreateContext context;
  context.m_pNewViewClass = view_class;
  context.m_pCurrentDoc = document;
  context.m_pNewDocTemplate = &templ;
  // Null when the parent is not a frame window.
  context.m_pCurrentFrame = dynamic_cast<CFrameWnd*>(parent);
  // A view deletes itself with its failed window.
  if (!view->Create(nullptr, nullptr, kModuleViewStyle, CRect(0, 0, 0, 0), parent, AFX_IDW_PANE_FIRST, &context)) {
    // The failed view is already gone, and the new document would be left without an owner.
    delete document;
    return nullptr;
  }
  // Sent only once the window exists and the view has joined its document; CreateBareView sends
  // none.
  view->SendMessage(WM_INITIALUPDATE);
  view->UpdateWindow();
  return view;
}

CView* CreateBareView(CView* (*make)(), CWnd* parent) {
  ScopedQuoteBoardResources resources;
  CView* view = make();
  // A view deletes itself with its failed window.
  if (!view->Create(nullptr, nullptr, kModuleViewStyle, CRect(0, 0, 0, 0), parent, AFX_IDW_PANE_FIRST, nullptr)) {
    return nullptr;
  }
  return view;
}

}  // namespace quoteboard
