// The order enquiry library's way in for the program: its document template, the host
// services it keeps, and the form view the dock pane embeds. The program calls
// InitOrderQueryDLL, then InitOrderQuerytDocTemp (and registers the template), and hands
// its host services over with SetMasterOrderQuery after the sign-on. All on the UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_EXPORTS_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_EXPORTS_H_

#include "win32/types.h"

class CMultiDocTemplate;
class CView;
class CWnd;
class IMaster;

// 1, whenever it is called.
int InitOrderQueryDLL();
// The order enquiry template (resource 7001: the document, an MDI child, the form view),
// made with the library's resources current, kept and answered. The application it is
// added to owns it; once that deletes it, the library keeps none.
CMultiDocTemplate* InitOrderQuerytDocTemp();
// Deletes the kept template: 1, or 0 without one.
int DeleteOrderQuerytDocTemp();
// Keeps the host services (never freed here) and answers them.
IMaster* SetMasterOrderQuery(IMaster* master);
// A new document of the template and its form view, created as a visible child of
// `parent` with its initial update sent; null when either cannot be made.
CView* CreateOrderQueryView(CWnd* parent);
// The order history template (resource 7027: the history document, an MDI child, the
// history view), made with the library's resources current, kept and answered as the
// enquiry template is; and its deletion (1, or 0 without one).
CMultiDocTemplate* InitOrderHistoryDoctemp();
int DeleteOrderHistoryDoctemp();
// A new history document and its view, created as a visible child of `parent` with its
// initial update sent; null when either cannot be made.
CView* CreateOrderHistoryView(CWnd* parent);
// Posts to the UI thread's queue, as the library's own threads would; the result of the
// post.
int PostMessageToOrderQuery(UINT message, WPARAM wparam, LPARAM lparam);

// Null before SetMasterOrderQuery. Named within the library, as the other libraries export
// a GetMaster of their own.
namespace OrderQueryModule {
IMaster* GetMaster();
}  // namespace OrderQueryModule

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_QUERY_EXPORTS_H_
