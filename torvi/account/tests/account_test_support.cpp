#include "account_test_support.h"

#include <cstring>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/string_conversion.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {

namespace {

// CW2A keeps the converted text in a temporary that dies at the end of the expression, so the text
// is copied into a std::string before returning.
std::string Narrow(const CString& text) { return std::string(CW2A(text)); }

}  // namespace

// The count rises before the callback runs, so the callback already sees its own call counted: on
// the first call it reads init as 1. The callback is tested first because calling an empty
// std::function throws.
void HookCounts::InitRegAndReq() {
  ++init;
  if (on_init) on_init();
}

// The call is counted even when the view has no account document; the cast then gives null and
// only the count changes. Otherwise the kind picks which one of the document's lists is emptied,
// and the other lists keep their rows. The working list corresponds to the document's unfilled
// orders.
void ListView::ClearData() {
  HookCounts::ClearData();
  auto* document = dynamic_cast<CAccountDocument*>(GetDocument());
  if (document == nullptr) return;
  switch (kind_) {
    case kTriggerList:
      document->ClearTrigger();
      break;
    case kWorkingList:
      document->ClearUnFilled();
      break;
    case kFilledList:
      document->ClearFilled();
      break;
    case kMarketMakerList:
      document->ClearMarketMaker();
      break;
  }
}

// Answers with the boxes as they stand now, whether set through SetMarketFilter or written
// directly by a test; all three start as true.
void TodayView::GetPanelFlags(bool& futures_box, bool& stock_options_box, bool& global_box) {
  futures_box = futures;
  stock_options_box = stock_options;
  global_box = global;
}

// For the six record messages lParam is a heap record, and the unique_ptr built from it takes
// ownership, so a sender must not free or reuse it. Returning 0 keeps these messages from the base
// class.
LRESULT TodayView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ORDER_FILLED_INFO:
      filled.emplace_back(reinterpret_cast<FilledInfo*>(lParam));
      return 0;
    case WM_ORDER_TRIGGER_INFO:
      triggers.emplace_back(reinterpret_cast<TriggerInfo*>(lParam));
      return 0;
    case WM_ORDER_REJECTED_INFO:
      rejected.emplace_back(reinterpret_cast<RejectedInfo*>(lParam));
      return 0;
    case WM_ORDER_ERROR_INFO:
      errors.emplace_back(reinterpret_cast<ErrorInfo*>(lParam));
      return 0;
    case WM_ORDER_MARKET_MAKER_INFO:
      market_making.emplace_back(reinterpret_cast<MarketMakerInfo*>(lParam));
      return 0;
    case WM_ORDER_HISTORY_ITEM:
      history.emplace_back(reinterpret_cast<Record*>(lParam));
      return 0;
    case WM_CREATED_ORDER:
      // Here wParam points to a shared row that still belongs to the sender. The row is copied,
      // which adds a reference, so the pointer needs to be valid only during the call. lParam is a
      // plain number.
      created.push_back({*reinterpret_cast<OrderRow*>(wParam), static_cast<int>(lParam)});
      return 0;
    case WM_DESTROY: {
      // What is still queued is taken as if it had come, so that its records are freed.
      MSG queued;
      if (!take_queued_on_destroy) return BaseView::WindowProc(message, wParam, lParam);
      // The drain must come before the base class handles the destruction, while m_hWnd still
      // names a window whose queue can be read. Giving the same message as lower and upper bound
      // takes one kind at a time, so records of different kinds are not collected in their posting
      // order; within one kind the order holds. WM_CREATED_ORDER is not in the list, as it carries
      // no record to free.
      for (const UINT posted : {WM_ORDER_FILLED_INFO, WM_ORDER_TRIGGER_INFO, WM_ORDER_REJECTED_INFO,
                                WM_ORDER_ERROR_INFO, WM_ORDER_MARKET_MAKER_INFO, WM_ORDER_HISTORY_ITEM}) {
        while (::PeekMessageW(&queued, m_hWnd, posted, posted, PM_REMOVE)) {
          // Calling back into this function sends the message through the cases above, which take
          // ownership of its record exactly as on normal delivery.
          WindowProc(queued.message, queued.wParam, queued.lParam);
        }
      }
      return BaseView::WindowProc(message, wParam, lParam);
    }
    default:
      return BaseView::WindowProc(message, wParam, lParam);
  }
}

// Joins the arguments with commas into one comparable line: 1, 2, 3 and "x" are kept as "1,2,3,x".
void PositionView::OnMarginCut(int first, int second, int third, CString text) {
  margin_cuts.push_back(std::to_string(first) + "," + std::to_string(second) + "," + std::to_string(third) + "," +
                        Narrow(text));
}

// The client information recorder ----------------------------------------------------------

template <class Holder>
void ClientInfoRecorder::Took(const char* operation, Holder* rows, long context) {
  // A list of two rows for context 7 passed by HandleContactList is logged as "HandleContactList 7
  // rows=2".
  calls.push_back(std::string(operation) + " " + std::to_string(context) + " rows=" + std::to_string(rows->size()));
  // The shared_ptr is made with the real holder type before it is stored as shared_ptr<void>. It
  // therefore remembers the right deleter, and holders of unrelated types can share one vector and
  // still be destroyed properly.
  others.emplace_back(std::shared_ptr<Holder>(rows));
}

// Replies that bring only an outcome leave nothing to own, just a line such as
// "HandleAccountBankInsert 7 result=0".
void ClientInfoRecorder::Result(const char* operation, long context, int result) {
  calls.push_back(std::string(operation) + " " + std::to_string(context) + " result=" + std::to_string(result));
}

// This reply has no context number, so its line shows the year instead. The holder is kept under
// its own type for tests to read, and a second reply frees the first.
void ClientInfoRecorder::HandleSystemSettingRequestQuery(CApiDataSystemClock* holder) {
  calls.push_back("HandleSystemSettingRequestQuery year=" + std::to_string(holder->ClockYear));
  clock.reset(holder);
}
// Kept in a typed member rather than through Took, so that a test can look into the rows. Only the
// latest reply survives; pointers into an earlier one dangle once the next arrives.
void ClientInfoRecorder::HandleAccountInformationList(CApiDataAccountInfo* rows, long context) {
  calls.push_back("HandleAccountInformationList " + std::to_string(context) + " rows=" + std::to_string(rows->size()));
  account_info.reset(rows);
}
void ClientInfoRecorder::HandleAssociatedClientList(CApiDataAssClient* rows, long context) {
  Took("HandleAssociatedClientList", rows, context);
}
void ClientInfoRecorder::HandleContactList(CApiDataContactInfo* rows, long context) {
  Took("HandleContactList", rows, context);
}
void ClientInfoRecorder::HandleAccountInformationUpdate(long context, int result) {
  Result("HandleAccountInformationUpdate", context, result);
}
void ClientInfoRecorder::HandleAccountContactUpdate(long context, int result) {
  Result("HandleAccountContactUpdate", context, result);
}
void ClientInfoRecorder::HandleAccountAssociatedClientUpdate(long context, int result) {
  Result("HandleAccountAssociatedClientUpdate", context, result);
}
void ClientInfoRecorder::HandleMarginclassList(CApiDataMarginclass* rows, long context) {
  Took("HandleMarginclassList", rows, context);
}
void ClientInfoRecorder::HandleCommissionclassList(CApiDataCommissionclass* rows, long context) {
  Took("HandleCommissionclassList", rows, context);
}
void ClientInfoRecorder::HandleAccountBankList(CApiDataAccountBankList* rows, long context) {
  Took("HandleAccountBankList", rows, context);
}
void ClientInfoRecorder::HandleAccountBankDelete(long context, int result) {
  Result("HandleAccountBankDelete", context, result);
}
void ClientInfoRecorder::HandleAccountBankInsert(long context, int result) {
  Result("HandleAccountBankInsert", context, result);
}
void ClientInfoRecorder::HandleHandlingAEList(CApiDataHandlingAEList* rows, long context) {
  Took("HandleHandlingAEList", rows, context);
}
void ClientInfoRecorder::HandleAccountLoginChannel(CApiDataLoginChannel* rows, long context) {
  calls.push_back("HandleAccountLoginChannel " + std::to_string(context) + " rows=" + std::to_string(rows->size()));
  login_channels.reset(rows);
}
void ClientInfoRecorder::HandleAccountTypeList(CApiDataAccountTypeList* rows, long context) {
  Took("HandleAccountTypeList", rows, context);
}
void ClientInfoRecorder::HandleClientsList(CApiDataClientsList* rows, long context) {
  calls.push_back("HandleClientsList " + std::to_string(context) + " rows=" + std::to_string(rows->size()));
  clients.reset(rows);
}
void ClientInfoRecorder::HandleBankList(CApiDataBankList* rows, long context) { Took("HandleBankList", rows, context); }
// Gets a reference number where the neighbouring operations get a context; it is logged in the
// same place in the line.
void ClientInfoRecorder::HandleAccountAssociatedClientInsert(int reference, int result) {
  Result("HandleAccountAssociatedClientInsert", reference, result);
}
void ClientInfoRecorder::HandleAccountAssociatedClientDelete(long context, int result) {
  Result("HandleAccountAssociatedClientDelete", context, result);
}
void ClientInfoRecorder::HandleAccountCommissionclassUpdate(long context, int result) {
  Result("HandleAccountCommissionclassUpdate", context, result);
}
void ClientInfoRecorder::HandleAccountCommissionclassList(CApiDataAccountCommissionclass* rows, long context) {
  Took("HandleAccountCommissionclassList", rows, context);
}
// The record is only read for its account number during the call; the recorder neither keeps nor
// frees it. The three record replies further down work the same way.
void ClientInfoRecorder::HandleAccountExtList(AccountExtListRsp* record, long context) {
  calls.push_back("HandleAccountExtList " + std::to_string(context) + " " + TextOf(record->AccountID));
}
void ClientInfoRecorder::HandleServiceTypeList(ServiceTypeMap types, long context) {
  // The size is read before the map is moved from, since its contents are unspecified afterwards.
  calls.push_back("HandleServiceTypeList " + std::to_string(context) + " types=" + std::to_string(types.size()));
  service_types = std::move(types);
}
void ClientInfoRecorder::HandleClientNoticeList(tag_CLIENT_NOTICE_LIST_RSP* record, long context) {
  calls.push_back("HandleClientNoticeList " + std::to_string(context) + " " + TextOf(record->AccountID));
}
void ClientInfoRecorder::HandleAccountNoticeSettingList(tag_ACCOUNT_NOTICESETTING_LIST_RSP* record, long context) {
  calls.push_back("HandleAccountNoticeSettingList " + std::to_string(context) + " " + TextOf(record->AccountID));
}
void ClientInfoRecorder::HandleAccountSettingList(tag_ACCOUNT_SETTING_LIST_RSP* record, long context) {
  calls.push_back("HandleAccountSettingList " + std::to_string(context) + " " + TextOf(record->AccountID));
}

// The host ------------------------------------------------------------------------------

DocumentHost::DocumentHost() : document_(std::make_unique<CAccountDocument>()), frame_(new AccountFrame) {
  // The host owns the document, which outlives its views here.
  document_->m_bAutoDelete = FALSE;
  // The frame needs a real window before any view is added, because AddView creates the views as
  // its children.
  frame_->Create(nullptr, u"Account", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480));
}

// As their windows go, the views detach from the document, so it must still exist at that point.
// The frame is held by a raw pointer because an MFC frame deletes itself once its window is
// destroyed.
DocumentHost::~DocumentHost() {
  if (::IsWindow(frame_->GetSafeHwnd())) frame_->DestroyWindow();
  document_.reset();
}

void DocumentHost::AddView(CView* view) {
  CCreateContext context;
  context.m_pCurrentDoc = document_.get();
  // CView reads the context while its window is being created and joins the document named there,
  // so a context on the stack is enough. The increasing id gives sibling views distinct child ids,
  // starting at 1.
  view->Create(nullptr, u"", WS_CHILD, CRect(0, 0, 100, 100), frame_, next_id_++, &context);
}

void DocumentHost::AddTodayTab() {
  today = AddToday();
  trigger = AddList(IOrderListView::kTriggerList);
  working = AddList(IOrderListView::kWorkingList);
  filled = AddList(IOrderListView::kFilledList);
  market_maker = AddList(IOrderListView::kMarketMakerList);
}

void DocumentHost::Pump() {
  MSG message;
  // A null window takes messages for any window of this thread. The loop also picks up messages
  // posted by the handlers it runs, and ends only when the queue is empty.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  win32::PumpUntilIdleForTesting();
}

// Records ----------------------------------------------------------------------------------

Record OrderRecord(const char* order_no, int status, const char* symbol, const char* exchange) {
  return testsupport::BuyOrderItem(order_no, status, symbol, exchange, "trader01");
}

OrderRow Row(const Record& record) { return boost::make_shared<COrderItem>(record, true); }

// The total quantity is fixed at 10 whatever `remain` says: passing 4 gives Qty 10 and RemainQty
// 4. Fill quantity and prices are not set here; FillPush adds them.
tagCLIENT_ORDER_PUSH_RSP Push(const char* order_no, int fill_type, int status, int remain, const char* symbol,
                              const char* exchange) {
  tagCLIENT_ORDER_PUSH_RSP push;
  testsupport::PutText(push.OrderNo, order_no);
  testsupport::PutText(push.AccountID, "A1");
  testsupport::PutText(push.Symbol, symbol);
  testsupport::PutText(push.Exchange, exchange);
  testsupport::PutText(push.RequestBy, "trader01");
  push.FillType = fill_type;
  push.Status = status;
  push.Qty = 10;
  push.RemainQty = remain;
  push.Price = 100;
  push.BuySell = 1;
  push.MMBuySell = 1;
  push.RefNo = 1;
  return push;
}

// Builds on Push with fill type 1. The average price equals the deal price, as for an order filled
// at a single price. The caller must choose matching numbers, since nothing derives one from
// another: a first fill of 4 takes `remain` 6 and `deal` 4 against the fixed quantity of 10.
tagCLIENT_ORDER_PUSH_RSP FillPush(const char* order_no, int status, int remain, int deal, double price,
                                  const char* symbol, const char* exchange) {
  tagCLIENT_ORDER_PUSH_RSP push = Push(order_no, 1, status, remain, symbol, exchange);
  push.DealQty = deal;
  push.DealPrice = price;
  push.AveFillPrice = price;
  push.HasAveFillPrice = 1;
  testsupport::PutText(push.FillExchangeTime, "20240105093015");
  return push;
}

namespace {

// Copies the records into a heap-allocated reply, so the caller's vector may go away afterwards.
// The reply and its array are handed on to the handle in Answer and not freed here. With no
// records the count is 0 and the array has no elements.
tagCLIENT_ORDER_LISTHISTORY_RSP* ListOf(const std::vector<Record>& records) {
  auto* reply = new tagCLIENT_ORDER_LISTHISTORY_RSP;
  reply->TotalItem = static_cast<int>(records.size());
  reply->Items = new Record[records.size()];
  for (std::size_t i = 0; i < records.size(); ++i) reply->Items[i] = records[i];
  return reply;
}

// Plays one delivery in a single call: wraps the records in a handle, lets the given document
// function take it, then runs the closure that function may have filled in. The handle stays alive
// until the closure has finished, and an empty closure is skipped.
template <class Handle>
void Answer(CAccountDocument& document, const std::vector<Record>& records,
            void (CAccountDocument::*reply)(const CAccountDocument::Handle&, CAccountDocument::Closure*)) {
  auto handle = Replied<Handle>(ListOf(records));
  CAccountDocument::Closure closure;
  (document.*reply)(handle, &closure);
  if (closure) closure();
}

}  // namespace

void AnswerTrigger(CAccountDocument& document, const std::vector<Record>& records) {
  Answer<CAPI_client_trigger_orders_listField>(document, records, &CAccountDocument::API_trigger_orders_listfill_RSP);
}

void AnswerFilled(CAccountDocument& document, const std::vector<Record>& records) {
  Answer<CAPI_client_orders_listfill_field>(document, records, &CAccountDocument::API_client_orders_listfill_RSP);
}

void AnswerWorking(CAccountDocument& document, const std::vector<Record>& records) {
  Answer<CAPI_client_orders_listunfill_field>(document, records, &CAccountDocument::API_client_orders_listunfill_RSP);
}

// The replies go in as trigger, filled, working, which differs from the parameter order. A list
// left at its default is still answered, with a reply of zero items.
void LoadLists(CAccountDocument& document, const std::vector<Record>& working, const std::vector<Record>& filled,
               const std::vector<Record>& trigger) {
  AnswerTrigger(document, trigger);
  AnswerFilled(document, filled);
  AnswerWorking(document, working);
}

// Keeps the order of the rows and any duplicates, so a test can check both sorting and repeated
// entries.
std::vector<std::string> NumbersOf(const CAccountDocument::OrderVector& rows) {
  std::vector<std::string> numbers;
  for (const OrderRow& row : rows) numbers.push_back(TextOf(row->GetRecord().OrderNo));
  return numbers;
}

std::vector<std::string> KeysOf(const CAccountDocument::OrderMap& orders) {
  std::vector<std::string> keys;
  for (const auto& entry : orders) keys.push_back(entry.first);
  return keys;
}

// Both objects are shared singletons, so the language stays in force after the calling test until
// it is set again.
void UseLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

// The exception is thrown as a pointer, as MFC does, so it must be released with Delete, and its
// number read before that. Exceptions of other types pass through to the caller.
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

}  // namespace account_testing
