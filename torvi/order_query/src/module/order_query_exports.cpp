#include "order_query/order_query_exports.h"

#include "mfc/doc_template.h"
#include "mfc/mdi_ex.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "module/order_query_module.h"
#include "order_query/order_history_document.h"
#include "order_query/order_history_view.h"
#include "order_query/order_query_document.h"
#include "order_query/order_query_view.h"
#include "win32/message_queue.h"
#include "win32/thread.h"

namespace {

constexpr UINT kOrderQueryTemplateResource = 7001;
constexpr UINT kOrderHistoryTemplateResource = 7027;

struct LibraryState {
  CMultiDocTemplate* query_template = nullptr;
  CMultiDocTemplate* history_template = nullptr;
  IMaster* master = nullptr;
  DWORD ui_thread = 0;
};

LibraryState& State() {
  static LibraryState state;
  return state;
}

// A template the library keeps and answers. The application it is added to owns it and
// deletes it with its document manager; the library then forgets it, so that a later
// application of the process (the test programs make one after another) is never handed
// a template that went with an earlier one.
class CKeptDocTemplate : public CMultiDocTemplate {
 public:
  CKeptDocTemplate(CMultiDocTemplate*& kept, UINT resource, CRuntimeClass* document, CRuntimeClass* view)
      : CMultiDocTemplate(resource, document, RUNTIME_CLASS(CMDIChildWndEx), view), kept_(kept) {
    kept_ = this;
  }
  ~CKeptDocTemplate() override {
    if (kept_ == this) kept_ = nullptr;
  }

 private:
  CMultiDocTemplate*& kept_;
};

}  // namespace

int InitOrderQueryDLL() {
  State().ui_thread = ::GetCurrentThreadId();
  return 1;
}

CMultiDocTemplate* InitOrderQuerytDocTemp() {
  order_query::ScopedOrderQueryResources resources;
  return new CKeptDocTemplate(State().query_template, kOrderQueryTemplateResource, RUNTIME_CLASS(COrderQueryDocument),
                              RUNTIME_CLASS(COrderQueryView));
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

namespace {

// A new document of the template and its view of `view_class`, a visible child of
// `parent` with its initial update sent.
CView* CreateViewOfTemplate(CMultiDocTemplate* doc_template, CRuntimeClass* view_class, CWnd* parent) {
  auto* view = dynamic_cast<CView*>(view_class->CreateObject());
  if (view == nullptr) return nullptr;
  CDocument* document = doc_template->CreateNewDocument();
  if (document == nullptr) {
    delete view;
    return nullptr;
  }
  CCreateContext context;
  context.m_pNewViewClass = view_class;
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

}  // namespace

CView* CreateOrderQueryView(CWnd* parent) {
  order_query::ScopedOrderQueryResources resources;
  CMultiDocTemplate* doc_template = State().query_template;
  if (doc_template == nullptr) doc_template = InitOrderQuerytDocTemp();
  return CreateViewOfTemplate(doc_template, RUNTIME_CLASS(COrderQueryView), parent);
}

CMultiDocTemplate* InitOrderHistoryDoctemp() {
  order_query::ScopedOrderQueryResources resources;
  return new CKeptDocTemplate(State().history_template, kOrderHistoryTemplateResource,
                              RUNTIME_CLASS(COrderHistoryDocument), RUNTIME_CLASS(COrderHistoryView));
}

int DeleteOrderHistoryDoctemp() {
  if (State().history_template == nullptr) return 0;
  delete State().history_template;
  State().history_template = nullptr;
  return 1;
}

CView* CreateOrderHistoryView(CWnd* parent) {
  order_query::ScopedOrderQueryResources resources;
  CMultiDocTemplate* doc_template = State().history_template;
  if (doc_template == nullptr) doc_template = InitOrderHistoryDoctemp();
  return CreateViewOfTemplate(doc_template, RUNTIME_CLASS(COrderHistoryView), parent);
}

int PostMessageToOrderQuery(UINT message, WPARAM wparam, LPARAM lparam) {
  const DWORD thread = State().ui_thread != 0 ? State().ui_thread : ::GetCurrentThreadId();
  return ::PostThreadMessageW(thread, message, wparam, lparam);
}
