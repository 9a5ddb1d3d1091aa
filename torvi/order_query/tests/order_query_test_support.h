// What the order enquiry library's tests share: stand-ins for the form view and the four
// lists that play the document's view roles and record what the document asks of them, a
// fixture with the document over process threads (the trade API keeps every request it is
// given instead of sending it, the broadcast manager records every registration, a GRID
// thread runs the grid modes' work), and the order records, pushes and handles the tests
// feed the document. The test's thread plays the UI thread and, where a test calls a reply
// function itself, the API thread.

#ifndef TORVI_ORDER_QUERY_TESTS_ORDER_QUERY_TEST_SUPPORT_H_
#define TORVI_ORDER_QUERY_TESTS_ORDER_QUERY_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/frame_wnd.h"
#include "mfc/view.h"
#include "order_query/order_query_document.h"
#include "shared_controls/order_event_records.h"
#include "testsupport/order_records_for_testing.h"
#include "testsupport/quiet_spi_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "testsupport/sent_requests_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/error_rsp.h"
#include "torviapi/torvi_api.h"

namespace order_query_testing {

using Record = COrderItem::Record;
using OrderRow = COrderQueryDocument::OrderRow;

inline constexpr char kUser[] = "AE01";
inline constexpr char kFuture[] = "FUTA4";
inline constexpr char kStockOption[] = "SOPT1";
inline constexpr char kGlobalFuture[] = "GLF1";

class BaseView : public CView {
 protected:
  void OnDraw(CDC*) override {}
};

// The form view: its boxes, and what the document posts and calls.
class MainView : public BaseView, public IOrderQueryMainView {
 public:
  OrderQueryBoxes GetFilterBoxes() override { return boxes; }
  void EnableFilterBoxes(int by_me, int, int, int, int, int, int) override { enabled.push_back(by_me); }
  void ShowTriggerAndMMPanes(bool trigger, bool market_maker) override {
    trigger_shown = trigger;
    market_maker_shown = market_maker;
  }
  void ShowTriggerPane(bool show) override { trigger_shown = show; }
  void ShowSidePane(bool trigger) override { (trigger ? trigger_shown : market_maker_shown) = true; }

  OrderQueryBoxes boxes;
  std::vector<int> enabled;
  bool trigger_shown = false;
  bool market_maker_shown = false;
  std::vector<int> leader_posts;
  std::vector<std::unique_ptr<FilledInfo>> filled;
  std::vector<std::unique_ptr<TriggerInfo>> triggers;
  std::vector<std::unique_ptr<MarketMakerInfo>> market_making;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class ListView : public BaseView, public IOrderQueryListView {
 public:
  explicit ListView(Kind kind) : kind_(kind) {}
  Kind GetOrderListKind() const override { return kind_; }
  void PostSelectionNotice() override { ++selection_notices; }
  CMultipurposeGridListCtrl* GetGridList() override { return nullptr; }

  int selection_notices = 0;

 private:
  Kind kind_;
};

// The main window the grid modes hand their rows to the UI thread through.
class MainWindow : public CWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The trade API's transport: the requests' texts.
using SentRequests = testsupport::SentRequestsForTesting;

// An order of the book: account A1, the symbol and exchange given, entered by `request_by`
// through channel `from`, handled by `handling_ae`.
Record OrderRecord(const char* order_no, int status, const char* request_by = kUser, int from = 0,
                   const char* handling_ae = kUser, const char* symbol = kFuture, const char* exchange = "HKF");
using testsupport::MarketMaking;
using testsupport::Trigger;
Record Filled(Record record, int qty, double price);
tagAE_ORDER_PUSH_RSP Push(const char* order_no, int fill_type, int status, const char* symbol = kFuture,
                          const char* exchange = "HKF");
tagAE_ORDER_PUSH_RSP FillPush(const char* order_no, int status, int filled, int deal, double price);

template <class Handle, class Reply>
boost::shared_ptr<Handle> Replied(Reply* reply) {
  auto handle = Handle::CreateInstance();
  handle->SetAPIStructPtr(reply);
  return handle;
}
template <class Handle>
boost::shared_ptr<Handle> Failed(int error_no) {
  auto handle = Handle::CreateInstance();
  auto* error = new error_rsp;
  error->ErrNo = error_no;
  handle->SetRspErrorPtr(error);
  return handle;
}
tagCLIENT_ORDER_LISTHISTORY_RSP* ListOf(const std::vector<Record>& records);
// The error number a call throws as CAPIException; 0 without one.
int ThrownError(const std::function<void()>& call);
std::vector<std::string> NumbersOf(COrderQueryDocument::OrderGridMode* mode);
std::vector<std::string> KeysOf(const COrderQueryDocument::OrderMap& orders);

class OrderQueryTest : public ::testing::Test {
 protected:
  OrderQueryTest();
  ~OrderQueryTest() override;

  COrderQueryDocument& document() { return *document_; }
  // The three list replies, as they come: trigger, filled, working.
  void LoadLists(const std::vector<Record>& working = {}, const std::vector<Record>& filled = {},
                 const std::vector<Record>& trigger = {});
  void AnswerTrigger(const std::vector<Record>& records);
  void AnswerFilled(const std::vector<Record>& records);
  void AnswerWorking(const std::vector<Record>& records);
  // One AE order push, as its delivery hands it over; the closure runs on the UI thread.
  void Deliver(tagAE_ORDER_PUSH_RSP push);
  // The API thread's queued tasks have run, the grid modes' work is done and its rows are
  // on the UI thread, and the posted messages are handled.
  void Settle();
  // The requests sent so far that hold every one of `parts`.
  int Sent(const std::vector<std::string>& parts);
  std::vector<std::string> Registrations(const std::string& operation);
  // The first load with the boxes of the form view.
  void Start();

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::SymbolDatabaseForTesting symbols_;
  SentRequests sent_;
  CTorviApi* api_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  MainWindow main_window_;
  std::unique_ptr<COrderQueryDocument> document_;
  CFrameWnd* frame_ = nullptr;
  MainView* main_ = nullptr;
  ListView* trigger_ = nullptr;
  ListView* market_maker_ = nullptr;
  ListView* working_ = nullptr;
  ListView* filled_ = nullptr;
};

}  // namespace order_query_testing

#endif  // TORVI_ORDER_QUERY_TESTS_ORDER_QUERY_TEST_SUPPORT_H_
