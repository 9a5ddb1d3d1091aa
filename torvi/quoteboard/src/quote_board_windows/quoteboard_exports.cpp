#include "quoteboard/quoteboard_exports.h"

#include "common_api/comm_data.h"
#include "module/quoteboard_ids.h"
#include "module/quoteboard_module.h"
#include "quoteboard/kchart_view.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_frames.h"
#include "quoteboard/quote_board_tab_view.h"
#include "quoteboard/quote_board_view.h"
#include "quoteboard/tick_mdi_frame.h"
#include "quoteboard/tick_view.h"

namespace {

using quoteboard_ids::kQuoteTemplateId;
constexpr UINT kTickTemplateId = 6039;
constexpr UINT kKChartTemplateId = kQuoteTemplateId;
// WS_CHILD | WS_VISIBLE | WS_BORDER.
constexpr DWORD kViewStyle = 0x50800000;

IMaster* g_master = nullptr;
QuoteBoardModule::CMultiDocTemplateEx* g_quoteTemplate = nullptr;

}  // namespace

extern "C" IMaster* WINAPI SetMasterMarket(IMaster* master) {
  g_master = master;
  return master;
}

extern "C" IMaster* WINAPI GetMaster() { return g_master; }

extern "C" QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitQuoteBoardDocTemp() {
  if (g_quoteTemplate == nullptr) {
    quoteboard::ScopedQuoteBoardResources resources;
    g_quoteTemplate = new QuoteBoardModule::CMultiDocTemplateEx(kQuoteTemplateId, RUNTIME_CLASS(CQuoteBoardDocument),
                                              RUNTIME_CLASS(CQuoteBoardMDIFrame), RUNTIME_CLASS(CQuoteBoardView));
  }
  return g_quoteTemplate;
}

extern "C" QuoteBoardModule::CMultiDocTemplateEx* WINAPI GetQuoteBoardDocTemp() { return g_quoteTemplate; }

extern "C" CQuoteBoardDocument* WINAPI GetDocument() {
  QuoteBoardModule::CMultiDocTemplateEx* templ = InitQuoteBoardDocTemp();
  return dynamic_cast<CQuoteBoardDocument*>(templ->CreateNewDocument());
}

extern "C" CView* WINAPI CreateView(CWnd* parent) {
  if (g_quoteTemplate == nullptr) return nullptr;
  quoteboard::ScopedQuoteBoardResources resources;
  CObject* object = RUNTIME_CLASS(CQuoteBoardTabView)->CreateObject();
  auto* view = dynamic_cast<CView*>(object);
  if (view == nullptr) {
    delete object;
    return nullptr;
  }
  CDocument* document = g_quoteTemplate->CreateNewDocument();
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(CQuoteBoardTabView);
  context.m_pCurrentDoc = document;
  context.m_pNewDocTemplate = g_quoteTemplate;
  context.m_pCurrentFrame = dynamic_cast<CFrameWnd*>(parent);
  // A view deletes itself with its failed window.
  if (!view->Create(nullptr, nullptr, kViewStyle, CRect(0, 0, 0, 0), parent, AFX_IDW_PANE_FIRST, &context)) {
    delete document;
    return nullptr;
  }
  view->SendMessage(WM_INITIALUPDATE);
  view->UpdateWindow();
  return view;
}

extern "C" void WINAPI CreateTickChart(LPCWSTR symbol) {
  CWnd* main = AfxGetMainWnd();
  if (main && main->GetSafeHwnd()) main->SendMessage(QuoteBoardModule::WM_OPEN_TICK_CHART, reinterpret_cast<WPARAM>(symbol), 0);
}

extern "C" QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitTickViewDocTemp() {
  quoteboard::ScopedQuoteBoardResources resources;
  return new QuoteBoardModule::CMultiDocTemplateEx(kTickTemplateId, RUNTIME_CLASS(CQuoteBoardDocument),
                                                   RUNTIME_CLASS(CTickMDIFrame), RUNTIME_CLASS(CTickView));
}

extern "C" CView* WINAPI CreateTickView(CWnd* parent) {
  quoteboard::ScopedQuoteBoardResources resources;
  auto* view = new CTickView;
  // A view deletes itself with its failed window.
  if (!view->Create(nullptr, nullptr, kViewStyle, CRect(0, 0, 0, 0), parent, AFX_IDW_PANE_FIRST, nullptr)) return nullptr;
  return view;
}

extern "C" QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitKChartViewDocTemp() {
  quoteboard::ScopedQuoteBoardResources resources;
  return new QuoteBoardModule::CMultiDocTemplateEx(kKChartTemplateId, RUNTIME_CLASS(CQuoteBoardDocument),
                                                   RUNTIME_CLASS(CTickMDIFrame), RUNTIME_CLASS(CKChartView));
}

extern "C" CView* WINAPI CreateKChartView(CWnd* parent) {
  quoteboard::ScopedQuoteBoardResources resources;
  auto* view = new CKChartView;
  // A view deletes itself with its failed window.
  if (!view->Create(nullptr, nullptr, kViewStyle, CRect(0, 0, 0, 0), parent, AFX_IDW_PANE_FIRST, nullptr)) return nullptr;
  return view;
}

extern "C" void WINAPI OnHideKChartView(CKChartView* view) {
  if (view != nullptr) view->HideInfoDlg();
}

extern "C" int WINAPI InitQuoteBoardDLL() { return 1; }

extern "C" int WINAPI CreateKChartEx(int) { return 0; }

extern "C" void WINAPI ReleseKChartEx() {}
