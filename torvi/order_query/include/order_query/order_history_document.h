// COrderHistoryDocument: the document of the order history pane. Each press of the view's
// request button starts anew (InitParam): what is still pending for the document is
// dropped through the safe close, then the view sends one CLIENT_ORDER_LISTHISTORY request.
// The reply's orders of the product classes the shown account may trade become rows,
// completed with the account's name and their symbol's price format, and go to the view as
// one vector. The shown account is the one opened (for an account executive, whose logon
// names its own code and no account, the client account it opened), else the logon's.
//
// Threads: InitParam and OnSafeQuit on the UI thread; the reply on the API thread, which
// hands the rows to the view in a closure run on the UI thread; the symbol details on the
// API thread or the thread that completes the look-up. The counters are atomic; the repaint
// after the last detail is posted to the view's window.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_DOCUMENT_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_DOCUMENT_H_

#include <atomic>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "base/weak_ptr.h"
#include "mfc/document.h"
#include "order_query/order_history_item.h"

class CAPITrait;
class CView;

class COrderHistoryDocument : public CDocument {
  DECLARE_DYNCREATE(COrderHistoryDocument)

 public:
  using Row = boost::shared_ptr<COrderHistoryItem>;
  using Rows = std::vector<Row>;
  using RowList = boost::shared_ptr<Rows>;

  COrderHistoryDocument();
  ~COrderHistoryDocument() override;

  BOOL OnNewDocument() override;
  void Serialize(CArchive&) override {}

  // Drops what is pending, then OnSafeQuit.
  void InitParam();
  // The view sends the request; nothing without a view.
  void OnSafeQuit();
  void API_client_order_listhistory_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  bool SetSymdetailForOrder(Row row, void* detail);
  CView* GetView(CRuntimeClass* view_class);

  // For the view's request: whose answer is this, and the window to repaint.
  void SetViewWindow(HWND view) { m_hView.store(view); }
  // The account whose history is shown, as ShownAccount names it; UI thread.
  static std::string ShownAccount();
  // The product classes (FIO 1, EO 2, GFIO 4) the shown account may trade, read when the
  // request goes out; the reply keeps the orders of these classes (read at the reply while
  // no request set them). 0 for an account not cached.
  static int ShownAccountClasses();
  void SetProductClasses(int classes) { m_nProductClasses.store(classes); }

  int GetRecordCount() const { return m_nRecordCount.load(); }
  int GetDetailCount() const { return m_nDetailCount.load(); }

 private:
  void RepaintWhenComplete();

  std::atomic<int> m_nRecordCount{0};
  std::atomic<int> m_nDetailCount{0};
  // The rows kept from the last reply; INT_MAX until its records are all read.
  std::atomic<int> m_nKeptCount{INT_MAX};
  std::atomic<HWND> m_hView{nullptr};
  std::atomic<int> m_nProductClasses{-1};
  base::WeakPtrFactory<COrderHistoryDocument> m_WeakFactory{this};

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_ORDER_HISTORY_DOCUMENT_H_
