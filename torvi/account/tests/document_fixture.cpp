#include "document_fixture.h"

#include <cstring>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "torviapi/api_handles.h"

namespace account_testing {

std::vector<std::string> SentRequests::Texts() {
  std::lock_guard hold(lock_);
  return texts_;
}

int SentRequests::Count(const std::vector<std::string>& parts) {
  int count = 0;
  for (const std::string& text : Texts()) {
    bool all = true;
    for (const std::string& part : parts) all = all && text.find(part) != std::string::npos;
    count += all ? 1 : 0;
  }
  return count;
}

void SentRequests::SendXml(const std::string& xml) {
  std::lock_guard hold(lock_);
  texts_.push_back(xml);
}

DocumentTest::DocumentTest()
    : api_(CTorviApi::CreateTorviApi()), delegate_(std::make_unique<testsupport::RecordingDelegateForTesting>()) {
  // A stock option and a future of another exchange beside the seed's symbols.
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
  // The signed-on user, whose own orders' pushes raise the rejection and error events; the
  // cache knows its markets, as the order rows' status results need.
  std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "trader01");
  AccountCache::AccountRecord user;
  std::strcpy(user.AccountID, "trader01");
  user.AccountTypeFlag = 7;
  CCommData::GetInstance()->AddSubAccount(&user);
  CConfigData::GetInstance()->SetFillCom(0);
  host_.AddTodayTab();
  document().SetCurAccountID("A1");
  TradeMarkets(7);
}

DocumentTest::~DocumentTest() {
  delegate_.reset();
  api_->Release();
}

void DocumentTest::TradeMarkets(int flags) {
  tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream detail;
  std::strcpy(detail.AccountID, "A1");
  detail.AccountTypeFlag = flags;
  document().SetAccountDetailForTesting(detail);
}

namespace {

tagCLIENT_ORDER_LISTHISTORY_RSP* ListOf(const std::vector<Record>& records) {
  auto* reply = new tagCLIENT_ORDER_LISTHISTORY_RSP;
  reply->TotalItem = static_cast<int>(records.size());
  reply->Items = new Record[records.size()];
  for (std::size_t i = 0; i < records.size(); ++i) reply->Items[i] = records[i];
  return reply;
}

template <class Handle>
void Answer(CAccountDocument& document, const std::vector<Record>& records,
            void (CAccountDocument::*reply)(const CAccountDocument::Handle&, CAccountDocument::Closure*)) {
  auto handle = Replied<Handle>(ListOf(records));
  CAccountDocument::Closure closure;
  (document.*reply)(handle, &closure);
  if (closure) closure();
}

}  // namespace

void DocumentTest::LoadLists(const std::vector<Record>& working, const std::vector<Record>& filled,
                             const std::vector<Record>& trigger) {
  AnswerTrigger(trigger);
  AnswerFilled(filled);
  AnswerWorking(working);
}

void DocumentTest::AnswerTrigger(const std::vector<Record>& records) {
  Answer<CAPI_client_trigger_orders_listField>(document(), records, &CAccountDocument::API_trigger_orders_listfill_RSP);
}

void DocumentTest::AnswerFilled(const std::vector<Record>& records) {
  Answer<CAPI_client_orders_listfill_field>(document(), records, &CAccountDocument::API_client_orders_listfill_RSP);
}

void DocumentTest::AnswerWorking(const std::vector<Record>& records) {
  Answer<CAPI_client_orders_listunfill_field>(document(), records, &CAccountDocument::API_client_orders_listunfill_RSP);
}

void DocumentTest::Deliver(tagCLIENT_ORDER_PUSH_RSP push) {
  auto record = boost::make_shared<tagCLIENT_ORDER_PUSH_RSP>(push);
  CAccountDocument::Closure closure;
  document().RtnClient_Order_Push(record, &closure);
  if (closure) closure();
}

int DocumentTest::Sent(const std::vector<std::string>& parts) {
  delegate_->Flush(TorviProcessThread::REQUEST);
  return sent_.Count(parts);
}

std::vector<std::string> DocumentTest::Registrations(const std::string& operation) {
  return delegate_->broadcasts.CallsOf(operation);
}

}  // namespace account_testing
