/*
 * Builds an account document that tests drive directly. The constructor fills the symbol database,
 * wires a recording spi and delegate to the trade API, then sets up the login, the account and its
 * markets. Order lists and pushes go straight into the document, and Sent and Registrations read
 * back what it asked for in return. The login, cached account and fill setting live in
 * process-wide singletons, not in the fixture.
 */
#include "document_fixture.h"

#include <cstring>

#include "common_api/comm_data.h"
#include "common_api/order_display_status.h"
#include "config_store/config_data.h"

namespace account_testing {

DocumentTest::DocumentTest()
    : api_(CTorviApi::CreateTorviApi()), delegate_(std::make_unique<testsupport::RecordingDelegateForTesting>()) {
  // Two months of a future, a stock option and a future of another exchange beside the
  // seed's symbols.
  for (const char* code : {kFuture, kNextFuture}) {
    // A new record on each pass, so the second code does not inherit anything from the first.
    testsupport::SymbolDatabaseForTesting::Record future;
    std::strcpy(future.Symbol, code);
    std::strcpy(future.Exchange, "HKF");
    std::strcpy(future.StatusFlag, "00001010000000000000");
    future.ContractSize = 50;
    symbols_.Add(future);
  }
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
  // 7 sets the three lowest market bits (1 + 2 + 4), the same value the cached user gets above.
  TradeMarkets(7);
}

DocumentTest::~DocumentTest() {
  // The orders a test showed or hid stay so for the process otherwise.
  COrderDisplayStatus::GetInstance()->ForgetForTesting();
  // The delegate was given api_, so it goes before the API is released. Both are gone before
  // host_, which is destroyed only after this body.
  delegate_.reset();
  api_->Release();
}

// Replaces the whole account detail, so a test can call it again to narrow the markets the
// constructor gave.
void DocumentTest::TradeMarkets(int flags) {
  tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream detail;
  std::strcpy(detail.AccountID, "A1");
  detail.AccountTypeFlag = flags;
  document().SetAccountDetailForTesting(detail);
}

void DocumentTest::LoadLists(const std::vector<Record>& working, const std::vector<Record>& filled,
                             const std::vector<Record>& trigger) {
  account_testing::LoadLists(document(), working, filled, trigger);
}

void DocumentTest::AnswerTrigger(const std::vector<Record>& records) {
  account_testing::AnswerTrigger(document(), records);
}
void DocumentTest::AnswerFilled(const std::vector<Record>& records) {
  account_testing::AnswerFilled(document(), records);
}
void DocumentTest::AnswerWorking(const std::vector<Record>& records) {
  account_testing::AnswerWorking(document(), records);
}

void DocumentTest::Deliver(tagCLIENT_ORDER_PUSH_RSP push) {
  // The callback takes a shared record, so the caller's push is copied and stays untouched.
  auto record = boost::make_shared<tagCLIENT_ORDER_PUSH_RSP>(push);
  CAccountDocument::Closure closure;
  document().RtnClient_Order_Push(record, &closure);
  // The callback may leave the closure empty, and calling an empty one would throw.
  if (closure) closure();
}

int DocumentTest::Sent(const std::vector<std::string>& parts) {
  // Without the flush, a request still queued on the request thread would be missed and the count
  // would depend on timing.
  delegate_->Flush(TorviProcessThread::REQUEST);
  return sent_.Count(parts);
}

std::vector<std::string> DocumentTest::Registrations(const std::string& operation) {
  return delegate_->broadcasts.CallsOf(operation);
}

}  // namespace account_testing
