/*
 * Answers WM_OPTION_NEW_TAB by adding an option price view on the shared option document as a new
 * tab.
 */
#include "quoteboard/option_price_frames.h"

#include "module/quoteboard_module.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_price_view.h"
#include "quoteboard/quoteboard_exports.h"

IMPLEMENT_DYNCREATE(COptionPriceTabView, CMyTabView)

BEGIN_MESSAGE_MAP(COptionPriceTabView, CMyTabView)
  ON_MESSAGE(WM_OPTION_NEW_TAB, &COptionPriceTabView::OnNewTab)
END_MESSAGE_MAP()

COptionPriceTabView::COptionPriceTabView() : CMyTabView(WM_OPTION_NEW_TAB) {}

// wParam points to the title and lParam, if not zero, to a slot for the new view; both must
// outlive the call, so the message has to be sent, not posted. The result is 0 in every case:
// success shows only in the slot, filled before the initial update.
LRESULT COptionPriceTabView::OnNewTab(WPARAM wParam, LPARAM lParam) {
  if (wParam == 0) return 0;
  COptionPriceDocument* document = ::GetOptionDocument();
  if (document == nullptr) return 0;
  quoteboard::ScopedQuoteBoardResources resources;
  CView* view = AddDocumentTab(RUNTIME_CLASS(COptionPriceView), document, GetOptionPriceDocTemp(),
                               *reinterpret_cast<const CString*>(wParam), m_TabContext);
  if (view == nullptr) return 0;
  if (lParam != 0) *reinterpret_cast<COptionPriceView**>(lParam) = dynamic_cast<COptionPriceView*>(view);
  InitialUpdateViews(*document);
  return 0;
}
