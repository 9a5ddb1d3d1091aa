// What the quote board library offers its host: the host services setter, the quote
// document template, the quote document and tab view factories, the tick chart message, and
// the quote list's and option chain's context menus.
//
// The menus take their texts from the language libraries (CResMgr), else from this
// library's English table; the chosen command reaches the owner as WM_COMMAND. Items that
// need a clicked row are greyed only while the charts are allowed. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTEBOARD_EXPORTS_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTEBOARD_EXPORTS_H_

#include "mfc/doc_template.h"
#include "win32/types.h"

class CDocument;
class CKChartView;
class COptionPriceDocument;
class CQuoteBoardDocument;
class CView;
class CWnd;
class IMaster;

namespace QuoteBoardModule {
// The library's multi-document template; it adds nothing to the framework's. (The account
// library has a template class of the same name: each is named within its library.)
class CMultiDocTemplateEx : public CMultiDocTemplate {
 public:
  using CMultiDocTemplate::CMultiDocTemplate;
};

// Exported classes without state of their own.
class CQuoteBoardModule {};
class CQuoteBoardReflector {};

// The message a tick chart pane is asked for (wParam the symbol text); the program's own
// list of pane openers holds the same number.
inline constexpr UINT WM_OPEN_TICK_CHART = 3255;
}  // namespace QuoteBoardModule

extern "C" {

IMaster* WINAPI SetMasterMarket(IMaster* master);
// Null before SetMasterMarket.
IMaster* WINAPI GetMaster();

// The quote template (resource 310: CQuoteBoardDocument, CQuoteBoardMDIFrame,
// CQuoteBoardView), made by the first call and kept.
QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitQuoteBoardDocTemp();
// Null before InitQuoteBoardDocTemp.
QuoteBoardModule::CMultiDocTemplateEx* WINAPI GetQuoteBoardDocTemp();
// A new quote document of that template, in no frame; the caller owns it.
CQuoteBoardDocument* WINAPI GetDocument();
// A CQuoteBoardTabView with one "NEW 1" tab, a child of `parent`; null without the quote
// template or when the window cannot be made.
CView* WINAPI CreateView(CWnd* parent);
// Asks the main window for a tick chart pane of `symbol`.
void WINAPI CreateTickChart(LPCWSTR symbol);
// A new tick chart template (resource 6039: CQuoteBoardDocument, CTickMDIFrame, CTickView) at
// every call; the caller owns it.
QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitTickViewDocTemp();
// A CTickView without document, a visible child of `parent` (its first pane); null when the
// window cannot be made.
CView* WINAPI CreateTickView(CWnd* parent);
// A new K-line chart template (resource 310: CQuoteBoardDocument, CTickMDIFrame,
// CKChartView) at every call; the caller owns it.
QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitKChartViewDocTemp();
// A CKChartView without document, a visible child of `parent` (its first pane); null when the
// window cannot be made.
CView* WINAPI CreateKChartView(CWnd* parent);
// Hides `view`'s K-data pop-up, when it has one; a null view is ignored.
void WINAPI OnHideKChartView(CKChartView* view);
int WINAPI InitQuoteBoardDLL();
int WINAPI CreateKChartEx(int unused);
// Destroys and deletes the K-line views CreateKChartEx made for hosts; it makes none, so
// there is nothing to release.
void WINAPI ReleseKChartEx();

// The quote list's menu at the cursor: `tree_shown` and `group_view` as the list shows them,
// `owner` receives the command, `row` the clicked row (-1 none), `count` the list's rows,
// `advanced_order` and `charts` the user's rights 1 and 2.
void WINAPI ShowQuoteBoardContextMenu(int tree_shown, int group_view, CWnd* owner, int row, int column, int count,
                                      int advanced_order, int charts);
// The option chain's template (resource 6039: COptionPriceDocument, COptionPriceMDI,
// COptionPriceView), made by the first call and kept; GetOptionPriceDocTemp is null before.
QuoteBoardModule::CMultiDocTemplateEx* WINAPI InitOptionPriceDocTemp();
QuoteBoardModule::CMultiDocTemplateEx* WINAPI GetOptionPriceDocTemp();
// A new option document of that template (made when missing), in no frame; the caller owns it.
COptionPriceDocument* WINAPI GetOptionDocument();
// A COptionPriceTabView with one "NEW 1" tab, or a single COptionPriceView (EX), a child of
// `parent` with a new option document; null when the window cannot be made.
CView* WINAPI CreateOptionView(CWnd* parent);
CView* WINAPI CreateOptionViewEX(CWnd* parent);
// The option chain's menu; `text_selector` picks the wording of item 50024.
void WINAPI ShowOptionpriceContextMenu(int tree_shown, CWnd* owner, int row, int column, int unused1,
                                       int advanced_order, int charts, int text_selector, int unused2);

}  // extern "C"

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTEBOARD_EXPORTS_H_
