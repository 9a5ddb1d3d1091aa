/*
 * Provides the C-linkage entry points through which a host sets the master object, gets document
 * templates and creates quote, tick and K-chart views. The master pointer and the quote template
 * are kept in globals shared by these functions. The quote template is built once, on the first
 * InitQuoteBoardDocTemp or GetDocument call, while the tick and K-chart templates are built anew
 * per call.
 */
#include "quoteboard/quoteboard_exports.h"

#include "common_api/comm_data.h"
#include "module/module_views.h"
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

IMaster* g_master = nullptr;
QuoteBoardModule::CMultiDocTemplateEx* g_quoteTemplate = nullptr;

}  // namespace

// Stores the bare pointer, so the object must stay alive as long as GetMaster's callers use it.
// Null is accepted and clears it.
extern "C" IMaster* WINAPI SetMasterMarket(IMaster* master) {
  g_master = master;
  return master;
}

extern "C" IMaster* WINAPI GetMaster() { return g_master; }

extern "C" QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitQuoteBoardDocTemp() {
  if (g_quoteTemplate == nullptr) {
    // Must stay in scope while the template is constructed, because MFC looks up the template's
    // resources by its id.
    quoteboard::ScopedQuoteBoardResources resources;
    g_quoteTemplate =
        new QuoteBoardModule::CMultiDocTemplateEx(kQuoteTemplateId, RUNTIME_CLASS(CQuoteBoardDocument),
                                                  RUNTIME_CLASS(CQuoteBoardMDIFrame), RUNTIME_CLASS(CQuoteBoardView));
  }
  return g_quoteTemplate;
}

extern "C" QuoteBoardModule::CMultiDocTemplateEx* WINAPI GetQuoteBoardDocTemp() { return g_quoteTemplate; }

// Makes a fresh document per call and builds the template if needed. The result is null when
// creation fails or yields another document class.
extern "C" CQuoteBoardDocument* WINAPI GetDocument() {
  QuoteBoardModule::CMultiDocTemplateEx* templ = InitQuoteBoardDocTemp();
  return dynamic_cast<CQuoteBoardDocument*>(templ->CreateNewDocument());
}

extern "C" CView* WINAPI CreateView(CWnd* parent) {
  // Does not build the template itself, so InitQuoteBoardDocTemp or GetDocument must have run
  // before.
  if (g_quoteTemplate == nullptr) return nullptr;
  return quoteboard::CreateViewWithNewDocument(*g_quoteTemplate, RUNTIME_CLASS(CQuoteBoardTabView), parent);
}

extern "C" void WINAPI CreateTickChart(LPCWSTR symbol) {
  CWnd* main = AfxGetMainWnd();
  // The send is synchronous, so the symbol string has to live just until this call returns.
  // Without a main window the request is dropped.
  if (main && main->GetSafeHwnd())
    main->SendMessage(QuoteBoardModule::WM_OPEN_TICK_CHART, reinterpret_cast<WPARAM>(symbol), 0);
}

extern "C" QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitTickViewDocTemp() {
  quoteboard::ScopedQuoteBoardResources resources;
  // The result is not cached, so a caller that needs one template must keep the pointer.
  return new QuoteBoardModule::CMultiDocTemplateEx(kTickTemplateId, RUNTIME_CLASS(CQuoteBoardDocument),
                                                   RUNTIME_CLASS(CTickMDIFrame), RUNTIME_CLASS(CTickView));
}

extern "C" CView* WINAPI CreateTickView(CWnd* parent) {
  return quoteboard::CreateBareView([]() -> CView* { return new CTickView; }, parent);
}

extern "C" QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitKChartViewDocTemp() {
  quoteboard::ScopedQuoteBoardResources resources;
  // Shares its resource id with the quote template and its frame class with the tick template, and
  // differs from the latter in id and view class.
  return new QuoteBoardModule::CMultiDocTemplateEx(kKChartTemplateId, RUNTIME_CLASS(CQuoteBoardDocument),
                                                   RUNTIME_CLASS(CTickMDIFrame), RUNTIME_CLASS(CKChartView));
}

extern "C" CView* WINAPI CreateKChartView(CWnd* parent) {
  return quoteboard::CreateBareView([]() -> CView* { return new CKChartView; }, parent);
}

extern "C" void WINAPI OnHideKChartView(CKChartView* view) {
  if (view != nullptr) view->HideInfoDlg();
}

extern "C" int WINAPI InitQuoteBoardDLL() { return 1; }

extern "C" int WINAPI CreateKChartEx(int) { return 0; }

extern "C" void WINAPI ReleseKChartEx() {}
