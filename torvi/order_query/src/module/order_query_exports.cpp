#include "order_query/order_query_exports.h"

#include "mfc/doc_template.h"
#include "mfc/mdi_ex.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "module/order_query_module.h"
#include "order_query/order_query_document.h"
#include "order_query/order_query_view.h"
#include "win32/message_queue.h"
#include "win32/thread.h"

namespace {

constexpr UINT kOrderQueryTemplateResource = 7001;

struct LibraryState {
  CMultiDocTemplate* query_template = nullptr;
  IMaster* master = nullptr;
  DWORD ui_thread = 0;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

}  // namespace

int InitOrderQueryDLL() {
  State().ui_thread = ::GetCurrentThreadId();
  return 1;
}

CMultiDocTemplate* InitOrderQuerytDocTemp() {
  order_query::ScopedOrderQueryResources resources;
  State().query_template = new CMultiDocTemplate(kOrderQueryTemplateResource, RUNTIME_CLASS(COrderQueryDocument),
                                                 RUNTIME_CLASS(CMDIChildWndEx), RUNTIME_CLASS(COrderQueryView));
  return State().query_template;
}

int DeleteOrderQuerytDocTemp() {
  if (State().query_template == nullptr) return 0;
  delete State().query_template;
  State().query_template = nullptr;
  return 1;
}

IMaster* SetMasterOrderQuery(IMaster* master) {
  State().master = master;
  return master;
}

IMaster* OrderQueryModule::GetMaster() { return State().master; }

CView* CreateOrderQueryView(CWnd* parent) {
  order_query::ScopedOrderQueryResources resources;
  CMultiDocTemplate* doc_template = State().query_template;
  if (doc_template == nullptr) doc_template = InitOrderQuerytDocTemp();
  auto* view = dynamic_cast<CView*>(RUNTIME_CLASS(COrderQueryView)->CreateObject());
  if (view == nullptr) return nullptr;
  CDocument* document = doc_template->CreateNewDocument();
  if (document == nullptr) {
    delete view;
    return nullptr;
  }
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(COrderQueryView);
  context.m_pCurrentDoc = document;
  context.m_pNewDocTemplate = doc_template;
  context.m_pLastView = nullptr;
  context.m_pCurrentFrame = dynamic_cast<CFrameWnd*>(parent);
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), parent, AFX_IDW_PANE_FIRST,
                    &context)) {
    // A view whose window failed is freed with it; the document goes with its last view.
    return nullptr;
  }
  view->SendMessage(WM_INITIALUPDATE, 0, 0);
  return view;
}

int PostMessageToOrderQuery(UINT message, WPARAM wparam, LPARAM lparam) {
  const DWORD thread = State().ui_thread != 0 ? State().ui_thread : ::GetCurrentThreadId();
  return ::PostThreadMessageW(thread, message, wparam, lparam);
}
