// The option chain's exported entry points: its document template, new documents, and the
// views a host embeds.
#include "common_api/comm_data.h"
#include "module/module_views.h"
#include "module/quoteboard_module.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_price_frames.h"
#include "quoteboard/option_price_view.h"
#include "quoteboard/quoteboard_exports.h"

namespace {

QuoteBoardModule::CMultiDocTemplateEx* g_optionTemplate = nullptr;

// A view of `view_class` with a new option document, a child of `parent`, given its initial
// update; null on failure.
CView* CreateOptionViewOf(CRuntimeClass* view_class, CWnd* parent) {
  return quoteboard::CreateViewWithNewDocument(*InitOptionPriceDocTemp(), view_class, parent);
}

}  // namespace

extern "C" QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitOptionPriceDocTemp() {
  if (g_optionTemplate == nullptr) {
    quoteboard::ScopedQuoteBoardResources resources;
    g_optionTemplate = new QuoteBoardModule::CMultiDocTemplateEx(
        COptionPriceMainFrame::kTemplateId, RUNTIME_CLASS(COptionPriceDocument), RUNTIME_CLASS(COptionPriceMDI),
        RUNTIME_CLASS(COptionPriceView));
  }
  return g_optionTemplate;
}

extern "C" QuoteBoardModule::CMultiDocTemplateEx* WINAPI GetOptionPriceDocTemp() { return g_optionTemplate; }

extern "C" COptionPriceDocument* WINAPI GetOptionDocument() {
  auto* document = dynamic_cast<COptionPriceDocument*>(InitOptionPriceDocTemp()->CreateNewDocument());
  if (document != nullptr) document->SetAccount(CCommData::GetInstance()->GetCurAccountID());
  return document;
}

extern "C" CView* WINAPI CreateOptionView(CWnd* parent) {
  return CreateOptionViewOf(RUNTIME_CLASS(COptionPriceTabView), parent);
}

extern "C" CView* WINAPI CreateOptionViewEX(CWnd* parent) {
  return CreateOptionViewOf(RUNTIME_CLASS(COptionPriceView), parent);
}
