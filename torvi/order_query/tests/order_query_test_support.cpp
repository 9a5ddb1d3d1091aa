/*
 * Sets up and tears down the surroundings in which the order enquiry document runs under test:
 * symbols, a login, one client account, a GRID thread, a main window and five child views attached
 * to one document. Test data enters through list replies or pushes, whose helpers call the
 * document's handler directly and then run the closure it may hand back. The work that follows
 * crosses the API thread, the GRID thread and the test's own thread as queued tasks and window
 * messages, so Settle has to drain them in that order before a test looks at any result. What the
 * document did is then read from the views, which own the records posted to them, and from the
 * recorders of requests and registrations.
 */
#include "order_query_test_support.h"

#include <atomic>
#include <cstring>
#include <thread>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "common_api/order_display_status.h"
#include "config_store/config_data.h"
#include "testsupport/record_text_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

namespace order_query_testing {

// The three event messages carry a heap pointer in lParam, and wrapping it in a unique_ptr makes
// this view the owner, so a sender must release its own hold and must not post the same pointer
// twice. Leader posts are kept one by one, repeats included, so a test can count them.
LRESULT MainView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kOrderQueryLeaderMessage:
      leader_posts.push_back(static_cast<int>(wParam));
      return 0;
    case WM_ORDER_FILLED_INFO:
      filled.emplace_back(reinterpret_cast<FilledInfo*>(lParam));
      return 0;
    case WM_ORDER_TRIGGER_INFO:
      triggers.emplace_back(reinterpret_cast<TriggerInfo*>(lParam));
      return 0;
    case WM_ORDER_MARKET_MAKER_INFO:
      market_making.emplace_back(reinterpret_cast<MarketMakerInfo*>(lParam));
      return 0;
    default:
      return BaseView::WindowProc(message, wParam, lParam);
  }
}

// The pointer in lParam is run in place and not deleted, so the function object stays the sender's
// and has to live until the message has been handled.
LRESULT MainWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WidgetModule::kRunOnMainThreadMessage) {
    (*reinterpret_cast<boost::function<void()>*>(lParam))();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

Record OrderRecord(const char* order_no, int status, const char* request_by, int from, const char* handling_ae,
                   const char* symbol, const char* exchange) {
  Record record = testsupport::BuyOrderItem(order_no, status, symbol, exchange, request_by);
  testsupport::PutText(record.HandlingAE, handling_ae);
  record.From = from;
  return record;
}

// Works on its own copy of the record, so the caller's order is unchanged. The fill is complete:
// with qty 10, Qty and FillQty are both 10 and LeavesQty is 0, in a single fill.
Record Filled(Record record, int qty, double price) {
  record.Status = 8;
  record.Qty = qty;
  record.FillQty = qty;
  record.LeavesQty = 0;
  record.FillPrice = price;
  record.FillCount = 1;
  return record;
}

// An order of 10 with nothing filled yet, since RemainQty equals Qty. The user is both the one who
// entered it and the one who handles it.
tagAE_ORDER_PUSH_RSP Push(const char* order_no, int fill_type, int status, const char* symbol, const char* exchange) {
  tagAE_ORDER_PUSH_RSP push;
  testsupport::PutText(push.OrderNo, order_no);
  testsupport::PutText(push.AccountID, "A1");
  testsupport::PutText(push.Symbol, symbol);
  testsupport::PutText(push.Exchange, exchange);
  testsupport::PutText(push.RequestBy, kUser);
  testsupport::PutText(push.HandlingAE, kUser);
  push.FillType = fill_type;
  push.Status = status;
  push.Qty = 10;
  push.RemainQty = 10;
  push.Price = 100;
  push.BuySell = 1;
  push.RefNo = 1;
  return push;
}

// `filled` is the total so far and `deal` the size of this one fill: filled 6 with deal 2 gives
// RemainQty 4 and DealQty 2. The total is taken from the fixed quantity of 10 set by Push, so it
// must not exceed 10. The last and the average price are the same.
tagAE_ORDER_PUSH_RSP FillPush(const char* order_no, int status, int filled, int deal, double price) {
  tagAE_ORDER_PUSH_RSP push = Push(order_no, 1, status);
  push.RemainQty = 10 - filled;
  push.DealQty = deal;
  push.DealPrice = price;
  push.AveFillPrice = price;
  push.HasAveFillPrice = 1;
  testsupport::PutText(push.FillExchangeTime, "20240105093015");
  return push;
}

// Both the reply and its array come from new and pass to the caller. An empty list gives TotalItem
// 0 with a non-null array of no elements.
tagCLIENT_ORDER_LISTHISTORY_RSP* ListOf(const std::vector<Record>& records) {
  auto* reply = new tagCLIENT_ORDER_LISTHISTORY_RSP;
  reply->TotalItem = static_cast<int>(records.size());
  reply->Items = new Record[records.size()];
  for (std::size_t i = 0; i < records.size(); ++i) reply->Items[i] = records[i];
  return reply;
}

// The exception is thrown by pointer, so its number has to be read before Delete gives the object
// up.
int ThrownError(const std::function<void()>& call) {
  try {
    call();
  } catch (CAPIException* error) {
    const int number = error->GetErrorNo();
    error->Delete();
    return number;
  }
  return 0;
}

std::vector<std::string> NumbersOf(COrderQueryDocument::OrderGridMode* mode) {
  std::vector<std::string> numbers;
  for (int row = 0; row < mode->GetItemCount(); ++row)
    numbers.push_back(TextOf(mode->GetItemAt(row)->GetRecord().OrderNo));
  return numbers;
}

std::vector<std::string> KeysOf(const COrderQueryDocument::OrderMap& orders) {
  std::vector<std::string> keys;
  for (const auto& entry : orders) keys.push_back(entry.first);
  return keys;
}

namespace {

// The document reaches the view through the creation context, which is how a CView joins its
// document's view list. The view is a child of the frame and goes with it, so the returned pointer
// is borrowed.
template <class View>
View* AddView(CFrameWnd* frame, COrderQueryDocument* document, View* view, int id) {
  CCreateContext context;
  context.m_pCurrentDoc = document;
  view->Create(nullptr, u"", WS_CHILD, CRect(0, 0, 100, 100), frame, id, &context);
  return view;
}

}  // namespace

OrderQueryTest::OrderQueryTest()
    : api_(CTorviApi::CreateTorviApi()), delegate_(std::make_unique<testsupport::RecordingDelegateForTesting>()) {
  testsupport::SymbolDatabaseForTesting::Record future;
  std::strcpy(future.Symbol, kFuture);
  std::strcpy(future.Exchange, "HKF");
  std::strcpy(future.StatusFlag, "00001010000000000000");
  future.ContractSize = 50;
  symbols_.Add(future);
  testsupport::SymbolDatabaseForTesting::Record option;
  std::strcpy(option.Symbol, kStockOption);
  std::strcpy(option.Exchange, "HKF");
  std::strcpy(option.StatusFlag, "1001001");
  symbols_.Add(option);
  testsupport::SymbolDatabaseForTesting::Record global;
  std::strcpy(global.Symbol, kGlobalFuture);
  std::strcpy(global.Exchange, "NHK");
  std::strcpy(global.StatusFlag, "0000001");
  symbols_.Add(global);
  api_->RegisterTorviSpi(&sent_);
  delegate_->set_api_objects(api_, nullptr, nullptr);
  // The login, the account and the setting live in singletons shared by the whole process, so they
  // are written again for each test.
  std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, kUser);
  AccountCache::AccountRecord account;
  std::strcpy(account.AccountID, "A1");
  std::strcpy(account.AccountName, "Client One");
  CCommData::GetInstance()->AddSubAccount(&account);
  CConfigData::GetInstance()->SetFillCom(0);
  // The main window must exist and be named before the GRID thread starts, because the grid modes
  // pass their rows to the UI thread through it.
  main_window_.CreateEx(0, AfxRegisterWndClass(0), u"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
  WidgetModule::SetMainHWND(main_window_.m_hWnd);
  // The task queue is shared as well; clearing it first keeps work left by an earlier test from
  // running against this document.
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
  grid_thread_->Start();
  document_ = std::make_unique<COrderQueryDocument>();
  // An MFC document deletes itself when its last view closes. Here the unique_ptr owns it, so that
  // has to be off or it would be deleted twice.
  document_->m_bAutoDelete = FALSE;
  frame_ = new CFrameWnd;
  frame_->Create(nullptr, u"Order enquiry", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480));
  main_ = AddView(frame_, document_.get(), new MainView, 1);
  trigger_ = AddView(frame_, document_.get(), new ListView(IOrderQueryListView::kTriggerList), 2);
  market_maker_ = AddView(frame_, document_.get(), new ListView(IOrderQueryListView::kMarketMakerList), 3);
  working_ = AddView(frame_, document_.get(), new ListView(IOrderQueryListView::kWorkingList), 4);
  filled_ = AddView(frame_, document_.get(), new ListView(IOrderQueryListView::kFilledList), 5);
}

// The order matters: pending work is drained while its targets exist, the views go before their
// document, and the GRID thread ends before the document its tasks refer to. The API object is
// released last, after the delegate that was given it.
OrderQueryTest::~OrderQueryTest() {
  Settle();
  if (::IsWindow(frame_->GetSafeHwnd())) frame_->DestroyWindow();
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_.reset();
  document_.reset();
  WidgetModule::SetMainHWND(nullptr);
  main_window_.DestroyWindow();
  COrderDisplayStatus::GetInstance()->ForgetForTesting();
  delegate_.reset();
  api_->Release();
}

// Drains the API thread first because its tasks may queue grid work, then the GRID thread, then
// this thread's messages.
void OrderQueryTest::Settle() {
  // The API thread's tasks may send work to this thread and wait for it, so this thread
  // handles its messages while it waits for them.
  std::atomic<bool> api_done{false};
  GetAPITaskManageInstance()->AddTaskInPack(
      boost::make_shared<testsupport::FunctionTask>([&api_done] { api_done = true; }));
  while (!api_done) {
    win32::PumpUntilIdleForTesting();
    std::this_thread::yield();
  }
  // A plain bool is enough here, unlike api_done, because the marker task sends the assignment
  // back to this thread. The wait ends only if a GRID thread is running to take the marker.
  bool done = false;
  WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(boost::make_shared<CHPGridListBaseWorkTask>(
      nullptr, [&done] { WidgetModule::SendFuncToMainThread([&done] { done = true; }); }));
  for (;;) {
    win32::PumpUntilIdleForTesting();
    if (done) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
  }
  // The work just finished may itself have posted messages, so the queue is emptied once more.
  win32::PumpUntilIdleForTesting();
}

namespace {

// Wraps the records in the given handle type and calls the matching reply function. The closure
// stays empty when the document has nothing left for the UI thread, hence the test before running
// it.
template <class Handle>
void Answer(COrderQueryDocument& document, const std::vector<Record>& records,
            void (COrderQueryDocument::*reply)(const COrderQueryDocument::Handle&, COrderQueryDocument::Closure*)) {
  auto handle = Replied<Handle>(ListOf(records));
  COrderQueryDocument::Closure closure;
  (document.*reply)(handle, &closure);
  if (closure) closure();
}

}  // namespace

void OrderQueryTest::AnswerTrigger(const std::vector<Record>& records) {
  Answer<CAPI_ae_trigger_orders_listField>(document(), records, &COrderQueryDocument::API_trigger_orders_listfill_RSP);
}

void OrderQueryTest::AnswerFilled(const std::vector<Record>& records) {
  Answer<CAPI_ae_orders_listfillField>(document(), records, &COrderQueryDocument::API_ae_orders_listfill_RSP);
}

void OrderQueryTest::AnswerWorking(const std::vector<Record>& records) {
  Answer<CAPI_ae_orders_listunfillField>(document(), records, &COrderQueryDocument::API_ae_orders_listunfill_RSP);
}

// The parameters are ordered working, filled, trigger, but the replies are given as trigger,
// filled, working. One Settle at the end covers all three.
void OrderQueryTest::LoadLists(const std::vector<Record>& working, const std::vector<Record>& filled,
                               const std::vector<Record>& trigger) {
  AnswerTrigger(trigger);
  AnswerFilled(filled);
  AnswerWorking(working);
  Settle();
}

void OrderQueryTest::Deliver(tagAE_ORDER_PUSH_RSP push) {
  auto record = boost::make_shared<tagAE_ORDER_PUSH_RSP>(push);
  COrderQueryDocument::Closure closure;
  document().Rtn_ae_Order_Push(record, &closure);
  if (closure) closure();
  Settle();
}

// Requests pass through the REQUEST thread, so it is flushed before counting. The count runs from
// the start of the test, not from the previous call.
int OrderQueryTest::Sent(const std::vector<std::string>& parts) {
  delegate_->Flush(TorviProcessThread::REQUEST);
  return sent_.Count(parts);
}

std::vector<std::string> OrderQueryTest::Registrations(const std::string& operation) {
  return delegate_->broadcasts.CallsOf(operation);
}

void OrderQueryTest::Start() {
  document().InitRegAndReq();
  Settle();
}

}  // namespace order_query_testing
