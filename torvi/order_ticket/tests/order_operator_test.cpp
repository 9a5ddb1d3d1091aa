// The order operator against the test broker: which rows it amends, withdraws and cancels,
// what it sends for client, trigger and market-making orders, what the replies do to the row
// (its pending operation, its status text, the amend sound, hiding a cancelled order), and
// the credit-check resubmission of an amendment the broker refused with 46.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket_test_support.h"
#include "testsupport/handle_answer_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/market_making_replies.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/replies/sign_on_order_replies.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/path_map.h"
#include "win32/sound.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

using namespace order_ticket_ids;
using Item = boost::shared_ptr<COrderItem>;

// Reads the text through the module's own string loader, so a check compares with what the ticket
// would show in the language now set, not with a literal copied into the test.
std::u16string OperatorText(UINT id) { return std::u16string(order_ticket::LoadOrderTicketString(id).GetString()); }

// The amend sound enabled with a file of the test's own, and the sounds played recorded.
class AmendSoundForTesting : public win32::SoundSink {
 public:
  // The old settings are read before they are overwritten, because the destructor puts them back.
  // The stream is a temporary that closes at the end of its statement, so the file is complete on
  // disk before its path goes into the configuration.
  AmendSoundForTesting() {
    const std::filesystem::path file = std::filesystem::path(folder_.path()) / "amend.wav";
    std::ofstream(file, std::ios::binary) << "RIFF";
    CConfigData* config = CConfigData::GetInstance();
    previous_enabled_ = config->GetEnableAmendOrderSound();
    previous_path_ = config->GetAmendOrderSoundPath();
    config->SetEnableAmendOrderSound(1);
    config->SetCreditAmendSoundPath(CString(win32::ToWindowsPath(file.string())));
    win32::SetSoundSinkForTesting(this);
  }
  // The sink is taken out first, as it points at this object. The settings go back in the body,
  // before the members are destroyed, so the configuration stops naming a file in folder_ while
  // that folder object still exists.
  ~AmendSoundForTesting() override {
    win32::SetSoundSinkForTesting(nullptr);
    CConfigData::GetInstance()->SetEnableAmendOrderSound(previous_enabled_);
    CConfigData::GetInstance()->SetCreditAmendSoundPath(previous_path_);
  }
  AmendSoundForTesting(const AmendSoundForTesting&) = delete;
  AmendSoundForTesting& operator=(const AmendSoundForTesting&) = delete;

  // Records the file name without its folder, so a test can compare with "amend.wav" whatever the
  // temporary folder is called. Returning true reports the sound as played though nothing is
  // heard.
  bool Play(const win32::SoundRequest& request) override {
    std::lock_guard<std::mutex> hold(lock_);
    played_.push_back(std::filesystem::path(request.path).filename().string());
    return true;
  }
  void Stop() override {}
  // Empties the record as it returns it, so a call yields just the sounds since the previous call.
  // The sound test relies on this to check one amendment per round.
  std::vector<std::string> TakePlayed() {
    std::lock_guard<std::mutex> hold(lock_);
    return std::exchange(played_, {});
  }

 private:
  testsupport::TempFolderForTesting folder_;
  int previous_enabled_ = 0;
  CString previous_path_;
  std::mutex lock_;
  std::vector<std::string> played_;
};

// The text of one cell of a list control.
std::u16string ListCellText(HWND list, int row, int column) {
  // The buffer starts zeroed, so a cell that gives no text reads as an empty string. Text beyond
  // 255 characters is cut, since the last place holds the terminator.
  char16_t buffer[256] = {};
  ListView_GetItemText(list, row, column, buffer, 256);
  return buffer;
}

// Tests drive the operator with rows they build themselves and then look at three places: the row,
// the requests the broker received, and the errors that reached the main window. Orders are placed
// straight through the API, so a placement does not depend on the operator under test.
class OrderOperatorTest : public SignedOnTest {
 protected:
  void SetUp() override { SignOn(); }
  // Both switches are broker state that a test turns on. Turning them off here also covers a test
  // that a failed ASSERT ended early, because TearDown still runs then.
  void TearDown() override {
    broker_.server().RunControlLine("credit-check A1 off");
    broker_.server().RunControlLine("hold-amendments off");
  }

  // A client order of A1 that waits on the broker (a buy below the market); its number.
  std::string PlaceOrder(int qty = 2) {
    tagCLIENT_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    testsupport::PutText(order.Symbol, "HSIF4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, "15000");
    order.BuySell = 1;
    order.Status = 1;
    // The default of 2 is also the quantity Row and QuantityAmendment assume (Qty, LeavesQty and
    // FromQty are all 2). A test that places another quantity has to adjust those as well.
    order.Qty = qty;
    order.Warning = 3;
    auto handle = testsupport::Answered(CAPI_client_order_requestcreate_field::CreateInstance(order));
    const auto* reply = testsupport::ReplyOf<tagCLIENT_ORDER_REQUESTCREATE_RSP>(handle);
    // An empty string stands for no reply of the expected type. Tests check for it because an
    // empty order number would make later refusals look like the operator's doing.
    return reply != nullptr ? std::string(reply->OrderNo) : std::string();
  }

  // The credit tests amend with these same two prices, 18000 and 18100, so that the quantity is
  // all that changes. The trigger test moves both by 50 to have new values to look for in the
  // request.
  std::string PlaceTrigger() {
    tagTRIGGER_ORDER_REQUESTCREATE order;
    testsupport::PutText(order.AccountID, "A1");
    testsupport::PutText(order.Symbol, "HSIF4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, "18000");
    testsupport::PutText(order.TriggerPrice, "18100");
    order.TriggerType = 3;
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 2;
    order.Warning = 3;
    auto handle = testsupport::Answered(CAPI_trigger_order_requestcreateField::CreateInstance(order));
    const auto* reply = testsupport::ReplyOf<tagTRIGGER_ORDER_REQUESTCREATE_RSP>(handle);
    return reply != nullptr ? std::string(reply->OrderNo) : std::string();
  }

  // Only the bid side is filled. The amendment test changes it from 3 at 15000 to 4 at 15010.
  std::string PlaceMarketMaking() {
    tagMARKET_MAKING_REQUESTCREATE_FIELD order;
    testsupport::PutText(order.AccountID, "A1");
    testsupport::PutText(order.Symbol, "HSIF4");
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.BidPrice, "15000");
    order.BidQty = 3;
    auto handle = testsupport::Answered(CAPI_market_making_requestcreate::CreateInstance(order));
    const auto* reply = testsupport::ReplyOf<tagMARKET_MAKING_REQUESTCREATE_RSP>(handle);
    return reply != nullptr ? std::string(reply->OrderNo) : std::string();
  }

  // The order list's row of an order of A1 with `status`.
  static Item Row(const std::string& order_no, int status, int others_order = 0) {
    // The row is made up locally and is not the one a broker push would update. Its status is
    // whatever the test says, so the operator can be shown a filled or amending row while the
    // broker still works the order, and a later status change must be written into the record by
    // hand.
    COrderItem::Record record{};
    testsupport::PutText(record.OrderNo, order_no);
    testsupport::PutText(record.AccountID, "A1");
    testsupport::PutText(record.Exchange, "HKF");
    testsupport::PutText(record.Symbol, "HSIF4");
    testsupport::PutText(record.Currency, "HKD");
    record.BuySell = 1;
    record.Status = status;
    record.Qty = 2;
    record.LeavesQty = 2;
    record.OthersOrder = others_order;
    return boost::make_shared<COrderItem>(record, false);
  }

  // A price amendment of the row's order to `price`.
  static ClientOrderRequestAmendField PriceAmendment(const std::string& order_no, const std::string& price) {
    // Status here names the kind of amendment and not a state of the order: 2 goes with the
    // prices, 1 with the quantities (QuantityAmendment) and 4 with FromStatus and ToStatus.
    // Account and exchange stay empty because AmendOrder fills them in from the row.
    ClientOrderRequestAmendField amend;
    testsupport::PutText(amend.OrderNo, order_no);
    amend.Status = 2;
    testsupport::PutText(amend.FromPrice, "15000");
    testsupport::PutText(amend.ToPrice, price);
    return amend;
  }

  static ClientOrderRequestAmendField QuantityAmendment(const std::string& order_no, int to_qty) {
    ClientOrderRequestAmendField amend;
    testsupport::PutText(amend.OrderNo, order_no);
    amend.Status = 1;
    amend.FromQty = 2;
    amend.ToQty = to_qty;
    // A quantity amendment also carries the price, here the unchanged 15000 that PlaceOrder used.
    testsupport::PutText(amend.ToPrice, "15000");
    return amend;
  }

  // Marks the row so that the reply's settling shows, and pumps until it has.
  static void MarkPending(const Item& row) { row->SetPendingAction(99); }
  // Replies are handled on the UI thread, which is the test's own, so the wait has to pump
  // messages. The mark 99 must differ from kNothingPending: on a row that already had nothing
  // pending the wait would succeed at once, before any reply had come.
  static bool WaitForSettled(const Item& row) {
    return testsupport::PumpUntil([&] { return row->GetPendingAction() == COrderOperator::kNothingPending; });
  }

  // Whether the broker still works the order: a second cancel of a cancelled order is
  // refused.
  static bool BrokerCancelRefused(const std::string& order_no) {
    // This is not a plain query. It sends a real cancel, so an order that was still working is
    // cancelled by asking, and a second call for it gives true. It also adds one to the count of
    // CLIENT_ORDER_REQUESTCANCEL, which the callers allow for. A refusal here is kept in the
    // answered handle and does not show up in ApiErrors().
    auto handle = CAPI_client_order_requestcancelField::CreateInstance();
    testsupport::PutText(handle->GetData().OrderNo, order_no);
    testsupport::PutText(handle->GetData().AccountID, "A1");
    testsupport::PutText(handle->GetData().Exchange, "HKF");
    auto answered = testsupport::Answered(handle);
    // False means the cancel was accepted or that no answer came back; true needs an answer that
    // carries an error.
    return answered && answered->m_pRspError != nullptr;
  }

  COrderOperator& operator_ = *GetOrderOperator();
};

TEST_F(OrderOperatorTest, AnotherBrokersFilledOrderCanBeAmendedButNeitherCancelledNorWithdrawn) {
  const std::string order_no = PlaceOrder();
  ASSERT_FALSE(order_no.empty());
  // Status 8 on an own order is refused for amendment, as the table in the next test shows. The 1
  // for OthersOrder is what lets this one through.
  const Item row = Row(order_no, 8, 1);
  ClientOrderRequestAmendField amend = PriceAmendment(order_no, "15010");
  MarkPending(row);
  EXPECT_EQ(1, operator_.AmendOrder(row, amend));
  // PriceAmendment leaves From and Warning unset, so these values show that AmendOrder writes into
  // the record the caller passed by reference.
  EXPECT_EQ(1, amend.From);
  EXPECT_EQ(3, amend.Warning);
  EXPECT_STREQ("A1", amend.AccountID) << "the row's account goes into the caller's record";
  EXPECT_STREQ("HKF", amend.Exchange);
  ASSERT_TRUE(WaitForSettled(row));
  EXPECT_EQ(1, Sent("CLIENT_ORDER_REQUESTAMEND", "ToPrice=\"15010\""));

  const int cancels = Sent("CLIENT_ORDER_REQUESTCANCEL");
  const int aborts = Sent("CLIENT_ORDER_ABORTAMEND");
  // Three calls that must all stay silent. For an own order, status 14 may be withdrawn and status
  // 1 may be cancelled, so in the last two it is the OthersOrder mark that stops the request and
  // not the status.
  operator_.CancelOrder(row);
  EXPECT_EQ(0, operator_.AbortAmendOrder(Row(order_no, 14, 1)));
  operator_.CancelOrder(Row(order_no, 1, 1));
  EXPECT_FALSE(BrokerCancelRefused(order_no)) << "the order was still working";
  EXPECT_EQ(cancels + 1, Sent("CLIENT_ORDER_REQUESTCANCEL")) << "only the test's own cancel went out";
  EXPECT_EQ(aborts, Sent("CLIENT_ORDER_ABORTAMEND"));
  EXPECT_EQ(0, ApiErrors());
}

TEST_F(OrderOperatorTest, AnOwnOrderThatIsNotWorkingIsRefusedWithItsMessage) {
  const std::string order_no = PlaceOrder();
  // Baselines for the totals at the end of the test, taken before the operator is used, since the
  // counts keep running.
  const int amendments = Sent("CLIENT_ORDER_REQUESTAMEND");
  const int cancels = Sent("CLIENT_ORDER_REQUESTCANCEL");
  {
    // The refusal is a modal window that holds AmendOrder until it is answered, so the answer must
    // be scripted before the call.
    ModalScript script;
    script.End(IDOK);
    ClientOrderRequestAmendField amend = PriceAmendment(order_no, "15010");
    EXPECT_EQ(0, operator_.AmendOrder(Row(order_no, 5), amend));
    ASSERT_EQ(1u, script.seen().size());
    EXPECT_NE(std::u16string::npos, script.seen()[0].find(OperatorText(kAmendRefusedText)));
    EXPECT_EQ(u"The system does not support amend the order type.", OperatorText(kAmendRefusedText));
    // The refusal comes before the record is filled in, so the caller's record keeps its empty
    // account. An accepted call would have left "A1" there.
    EXPECT_EQ(0, amend.AccountID[0]) << "nothing of the row was written";
  }
  // Which statuses a cancel leaves alone, and which an amendment accepts.
  struct Case {
    int status;
    bool cancels;
    bool amends;
  };
  // Cancelling is the wider of the two permissions: 14 and 0 can be cancelled though they cannot
  // be amended. Statuses 5, 6, 8 and 15 allow neither.
  const Case kCases[] = {{1, true, true},   {2, true, true},   {3, true, true},   {4, true, true},    {5, false, false},
                         {6, false, false}, {8, false, false}, {14, true, false}, {15, false, false}, {0, true, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.status);
    // A cancel of an order number the broker does not know is refused by the broker, which
    // the main window hears of; the row check comes first.
    const int errors = ApiErrors();
    const int sent = Sent("CLIENT_ORDER_REQUESTCANCEL");
    operator_.CancelOrder(Row("NOSUCH", c.status));
    if (c.cancels) {
      ASSERT_TRUE(WaitForSent(sent + 1, "CLIENT_ORDER_REQUESTCANCEL"));
      // The broker's refusal is awaited within the round. Otherwise it could arrive during the
      // next one and be taken for that round's error.
      WaitForApiErrors(errors + 1);
    }
    EXPECT_EQ(sent + (c.cancels ? 1 : 0), Sent("CLIENT_ORDER_REQUESTCANCEL"));
    // Amendments are tried just for the refusing statuses, because the test ends by checking that
    // no amendment went out at all. The accepted statuses 1 to 4 are amended in the sound test.
    if (!c.amends) {
      ModalScript script;
      script.End(IDOK);
      ClientOrderRequestAmendField amend = PriceAmendment("NOSUCH", "15010");
      EXPECT_EQ(0, operator_.AmendOrder(Row("NOSUCH", c.status), amend));
      EXPECT_EQ(1u, script.seen().size());
    }
  }
  EXPECT_EQ(amendments, Sent("CLIENT_ORDER_REQUESTAMEND"));
  EXPECT_FALSE(BrokerCancelRefused(order_no)) << "the placed order was never touched";
  // Six statuses in the table allow a cancel (1, 2, 3, 4, 14 and 0), and BrokerCancelRefused on
  // the line before sends one more, which makes 7.
  EXPECT_EQ(cancels + 7, Sent("CLIENT_ORDER_REQUESTCANCEL"));
}

TEST_F(OrderOperatorTest, AWithdrawalOfAPendingAmendmentLeavesTheRowWaitingForItsReply) {
  // The broker acknowledges by starting its answer with the command's name, so the position must
  // be 0. Any other answer gives a different position or npos and stops the test.
  ASSERT_EQ(0u, broker_.server().RunControlLine("hold-amendments on").find("hold-amendments"));
  const std::string order_no = PlaceOrder();
  const Item row = Row(order_no, 4);
  ClientOrderRequestAmendField amend = PriceAmendment(order_no, "15020");
  MarkPending(row);
  ASSERT_EQ(1, operator_.AmendOrder(row, amend));
  // The amendment's own reply settles the row even though the broker goes on holding the
  // amendment. The row is therefore clear again before the withdrawal sets its own mark.
  ASSERT_TRUE(WaitForSettled(row));

  // The broker holds the amendment: the push has meanwhile made the row Amending.
  row->GetRecord().Status = 14;
  row->GetRecord().AmendSeqNo = 1;
  UiLanguage english(kEnglish);
  {
    // Holds requests back until Open, so the state between sending and reply can be inspected.
    // Without it the reply could settle the row before kAbortSent is seen.
    RequestThreadGate gate;
    ASSERT_EQ(1, operator_.AbortAmendOrder(row));
    EXPECT_EQ(COrderOperator::kAbortSent, row->GetPendingAction());
    EXPECT_EQ(row->GetStatusText(), row->GetColumnTexts()[COrderItem::kStatusSlot]) << "the status text follows";
    EXPECT_FALSE(row->GetColumnTexts()[COrderItem::kStatusSlot].IsEmpty());
    // Both rows have status 14, so the difference in text comes from the pending withdrawal alone.
    // The language is fixed above so that the two texts are comparable.
    EXPECT_NE(row->GetColumnTexts()[COrderItem::kStatusSlot], Row(order_no, 14)->GetStatusText()) << "not Amending";
    gate.Open();
    ASSERT_TRUE(WaitForSettled(row));
  }
  const std::string abort = LastSent("CLIENT_ORDER_ABORTAMEND");
  for (const std::string& part :
       {"OrderNo=\"" + order_no + "\"", std::string("AccountID=\"A1\""), std::string("Exchange=\"HKF\""),
        std::string("AmendSeqNo=\"1\""), std::string("From=\"1\"")}) {
    EXPECT_NE(std::string::npos, abort.find(part)) << part << "\n" << abort;
  }
  EXPECT_EQ(0, ApiErrors());
  // Withdrawn: a second withdrawal finds nothing pending, and the broker says so.
  row->GetRecord().Status = 15;
  // Status 15 passes the row check just as 14 does, so the request goes out and returns 1. It is
  // the broker that refuses it, with 8104.
  ASSERT_EQ(1, operator_.AbortAmendOrder(row));
  EXPECT_EQ(8104, WaitForApiErrors(1));
  ASSERT_TRUE(WaitForSettled(row)) << "settled after an error too";
  EXPECT_EQ(0, operator_.AbortAmendOrder(Row(order_no, 4))) << "nothing pending on the row";
}

TEST_F(OrderOperatorTest, TheAmendSoundPlaysForAQueuedOrderOnly) {
  AmendSoundForTesting sounds;
  const std::string order_no = PlaceOrder();
  const struct {
    int status;
    // The same order is amended in all four rounds and the broker is not told of the row's status,
    // so the status in the row is what decides on the sound.
    std::vector<std::string> played;
  } kCases[] = {{1, {"amend.wav"}}, {2, {}}, {4, {}}, {3, {}}};
  int price = 15001;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.status);
    const Item row = Row(order_no, c.status);
    // The price rises by one from round to round, 15001 to 15004, so that no round repeats the
    // amendment before it.
    ClientOrderRequestAmendField amend = PriceAmendment(order_no, std::to_string(price++));
    MarkPending(row);
    ASSERT_EQ(1, operator_.AmendOrder(row, amend));
    // The sounds are taken after the row has settled, because playing depends on how the broker
    // replied. Taken earlier, the list could still be empty.
    ASSERT_TRUE(WaitForSettled(row));
    EXPECT_EQ(c.played, sounds.TakePlayed());
  }
  // A refused amendment plays nothing either.
  const Item row = Row("NOSUCH", 1);
  ClientOrderRequestAmendField amend = PriceAmendment("NOSUCH", "15100");
  MarkPending(row);
  // A return of 1 means the request was sent and not that the broker took it. Status 1 is the one
  // that plays on success, so the silence here is due to the refusal.
  ASSERT_EQ(1, operator_.AmendOrder(row, amend));
  EXPECT_EQ(8103, WaitForApiErrors(1));
  ASSERT_TRUE(WaitForSettled(row));
  EXPECT_TRUE(sounds.TakePlayed().empty());
}

TEST_F(OrderOperatorTest, AnOrderIsInactivatedAndReleasedByStatusAmendments) {
  const std::string order_no = PlaceOrder();
  const Item row = Row(order_no, 4);
  for (const int to_status : {3, 1}) {
    SCOPED_TRACE(to_status);
    ClientOrderRequestAmendField amend;
    testsupport::PutText(amend.OrderNo, order_no);
    amend.Status = 4;
    // FromStatus follows the row: the first round asks for 4 to 3, the second for 3 to 1. It is
    // read before the row is updated at the end of the round.
    amend.FromStatus = row->GetRecord().Status;
    amend.ToStatus = to_status;
    MarkPending(row);
    ASSERT_EQ(1, operator_.AmendOrder(row, amend));
    ASSERT_TRUE(WaitForSettled(row));
    EXPECT_EQ(1, Sent("CLIENT_ORDER_REQUESTAMEND", "ToStatus=\"" + std::to_string(to_status) + "\""));
    // Stands in for the broker's push, which never reaches this row. After the release to 1 the
    // row is set to 4, the status it had when the test began.
    row->GetRecord().Status = to_status == 3 ? 3 : 4;
  }
  EXPECT_EQ(0, ApiErrors()) << "the broker took both";
  EXPECT_FALSE(BrokerCancelRefused(order_no)) << "released: working again";
}

TEST_F(OrderOperatorTest, AnAcceptedCancelHidesTheRowOnceThePushHasFinishedIt) {
  const std::string finished = PlaceOrder();
  const std::string waiting = PlaceOrder();
  const Item finished_row = Row(finished, 4);
  const Item waiting_row = Row(waiting, 4);
  MarkPending(finished_row);
  MarkPending(waiting_row);
  operator_.CancelOrder(finished_row);
  operator_.CancelOrder(waiting_row);
  // The broker's push reaches the row before the reply is handled on the UI thread.
  finished_row->GetRecord().Status = 6;
  // This thread handles the replies and has not pumped since the two cancels, so the status 6
  // written above is sure to be in place when the first reply is handled.
  ASSERT_TRUE(WaitForSettled(finished_row));
  ASSERT_TRUE(WaitForSettled(waiting_row));
  EXPECT_EQ(0, finished_row->GetShowFlag());
  EXPECT_EQ(CString(u"Hidden"), finished_row->GetColumnTexts()[COrderItem::kShowHideSlot]);
  EXPECT_EQ(finished_row->GetStatusText(), finished_row->GetColumnTexts()[COrderItem::kStatusSlot]);
  // The broker has cancelled this order as well, as the check further down shows. The row stays
  // because its own status is still 4: an accepted cancel alone does not hide it.
  EXPECT_EQ(1, waiting_row->GetShowFlag()) << "a row still working stays shown";
  // The waiting row was cancelled second, so its request is the last one sent. RequestBy is
  // checked for being present and not for its value.
  const std::string cancel = LastSent("CLIENT_ORDER_REQUESTCANCEL");
  for (const std::string& part :
       {"OrderNo=\"" + waiting + "\"", std::string("AccountID=\"A1\""), std::string("Exchange=\"HKF\""),
        std::string("From=\"1\""), std::string("RequestBy=\"")}) {
    EXPECT_NE(std::string::npos, cancel.find(part)) << part << "\n" << cancel;
  }
  EXPECT_TRUE(BrokerCancelRefused(finished)) << "cancelled on the broker";
  EXPECT_TRUE(BrokerCancelRefused(waiting));
  EXPECT_EQ(0, ApiErrors());
}

TEST_F(OrderOperatorTest, ATriggerOrderIsAmendedAndCancelledAsATriggerOrder) {
  const std::string order_no = PlaceTrigger();
  ASSERT_FALSE(order_no.empty());
  const Item row = Row(order_no, 1);
  // This mark turns the row into a trigger order, which shows as state 2 below. CancelOrder takes
  // no other argument than the row, so the row alone has to lead it to the trigger request.
  row->GetRecord().TriggerOrder = 1;
  ASSERT_EQ(2, row->GetInerOrderState());
  tagTRIGGER_ORDER_REQUESTAMEND amend;
  testsupport::PutText(amend.OrderNo, order_no);
  amend.Action = 7;
  amend.TriggerType = 3;
  testsupport::PutText(amend.Price, "18050");
  testsupport::PutText(amend.TriggerPrice, "18150");
  MarkPending(row);
  EXPECT_EQ(1, operator_.AmendTriggerOrder(row, amend));
  EXPECT_EQ(1, amend.From);
  EXPECT_EQ(3, amend.Warning);
  EXPECT_STREQ("A1", amend.AccountID);
  EXPECT_STREQ("HKF", amend.Exchange);
  ASSERT_TRUE(WaitForSettled(row));
  EXPECT_EQ(1, Sent("TRIGGER_ORDER_REQUESTAMEND", "Price=\"18050\""));

  // Taken so that the test can show no client cancel went out beside the trigger cancel. The one
  // extra counted below comes from BrokerCancelRefused, which uses a client cancel for any order
  // number.
  const int client_cancels = Sent("CLIENT_ORDER_REQUESTCANCEL");
  operator_.CancelOrder(row);
  ASSERT_TRUE(WaitForSent(1, "TRIGGER_ORDER_REQUESTCANCEL", "OrderNo=\"" + order_no + "\""));
  const std::string cancel = LastSent("TRIGGER_ORDER_REQUESTCANCEL");
  for (const std::string& part : {std::string("AccountID=\"A1\""), std::string("Exchange=\"HKF\""),
                                  std::string("From=\"1\""), std::string("RequestBy=\"")}) {
    EXPECT_NE(std::string::npos, cancel.find(part)) << part << "\n" << cancel;
  }
  EXPECT_TRUE(BrokerCancelRefused(order_no)) << "cancelled on the broker";
  EXPECT_EQ(client_cancels + 1, Sent("CLIENT_ORDER_REQUESTCANCEL")) << "only the test's own";
  EXPECT_EQ(0, ApiErrors());

  // A refused trigger cancel reaches the main window.
  operator_.CancelOrder(row);
  // The row still says 1, since no push changed it, so the operator sends a second cancel and the
  // broker answers it with 8104.
  EXPECT_EQ(8104, WaitForApiErrors(1));
}

TEST_F(OrderOperatorTest, AMarketMakingOrderIsAmendedAndCancelledAsOne) {
  const std::string order_no = PlaceMarketMaking();
  ASSERT_FALSE(order_no.empty());
  const Item row = Row(order_no, 1);
  row->GetRecord().MMOrder = 1;
  ASSERT_EQ(5, row->GetInerOrderState());
  // Unlike the other two kinds, the order number is left out here. AmendMarketMakerOrder takes it
  // from the row, as the checks on the record show.
  tagMARKET_MAKING_REQUESTAMEND_FIELD amend;
  testsupport::PutText(amend.BidPrice, "15010");
  amend.BidQty = 4;
  MarkPending(row);
  EXPECT_EQ(1, operator_.AmendMarketMakerOrder(row, amend));
  EXPECT_EQ(1, amend.From);
  EXPECT_EQ(3, amend.Warning);
  EXPECT_EQ(order_no, amend.OrderNo);
  EXPECT_STREQ("HKF", amend.Exchange);
  EXPECT_STRNE("", amend.RequestBy);
  ASSERT_TRUE(WaitForSettled(row));
  EXPECT_EQ(1, Sent("MARKET_MAKING_REQUESTAMEND", "OrderNo=\"" + order_no + "\""));

  operator_.CancelOrder(row);
  ASSERT_TRUE(WaitForSent(1, "MARKET_MAKING_REQUESTCANCEL", "OrderNo=\"" + order_no + "\""));
  EXPECT_TRUE(BrokerCancelRefused(order_no)) << "cancelled on the broker";
  EXPECT_EQ(0, ApiErrors());
  operator_.CancelOrder(row);
  EXPECT_EQ(8104, WaitForApiErrors(1));
}

TEST_F(OrderOperatorTest, ACreditRefusalOfAMarketMakingAmendmentIsDroppedQuietly) {
  // No broker is involved: the handle is built by hand with error 46 and a reason that, for a
  // client order, would bring up the reconfirmation.
  auto handle = CAPI_market_making_requestamend::CreateInstance(tagMARKET_MAKING_REQUESTAMEND_FIELD());
  handle->m_pRspError = new error_rsp();
  handle->m_pRspError->ErrNo = 46;
  std::strcpy(handle->m_pRspError->ErrDesc, "CID:2,W:QTY,L:500,S:1,C:7");
  const Item row = Row("1", 1);
  MarkPending(row);
  // The reply handler leaves its UI work in this closure, and the test runs it itself. The row has
  // to be settled once it has run.
  COrderOperator::UiClosure closure;
  // A script with no steps, there to record any window that appears; none may.
  ModalScript no_window;
  EXPECT_NO_THROW(operator_.AmendMarketMakerOrderRsp(handle, row, nullptr, &closure));
  ASSERT_TRUE(closure);
  closure();
  EXPECT_EQ(COrderOperator::kNothingPending, row->GetPendingAction());
  EXPECT_TRUE(no_window.seen().empty());
}

// How the user answers the resubmission of a refused amendment.
struct AmendmentAnswer {
  // Chooses the window expected next: the credit dialog when true, the plain reconfirmation box
  // when false. The remark is used with the dialog alone.
  bool credit_dialog;
  bool confirm;
  std::u16string remark = u"";
};

struct CreditCase {
  const char* name;
  bool trigger;
  const char* reason;
  // One answer per window, in the order the windows come. Two checks joined by a bar in the reason
  // bring two dialogs and so need two answers; a reason of no known check needs none.
  std::vector<AmendmentAnswer> answers;
  // Parts of the resent amendment; none when nothing may be resent.
  std::vector<std::string> resent;
  // For a credit dialog: the text of its AO row, which tells the forms apart.
  std::u16string ao_text = u"";
};

TEST_F(OrderOperatorTest, AnAmendmentRefusedForCreditIsResentAsTheUserConfirms) {
  // With two margin checks both dialogs must be confirmed before anything is resent, and the
  // resend carries "second", not "first". A client order goes out again with Warning 7, a trigger
  // order with 3. The AO cell reads "No" on the client form and "NO" on the trigger form, so its
  // case matters.
  const CreditCase kCases[] = {
      {"client, a price and quantity check: one reconfirmation, resent with Warning 7 and no comment",
       false,
       "CID:2,W:QTY,L:500,S:1,C:7",
       {{false, true}},
       {"Warning=\"7\"", "Comment=\"\"", "ToQty=\"60\""}},
      {"client, the reconfirmation declined: nothing resent", false, "CID:2,W:QTY,L:500,S:1,C:7", {{false, false}}, {}},
      {"client, two margin checks: one resend with the second remark",
       false,
       "CID:3,C:-25000,L:100000,M:150000|CID:3,C:-5000,L:100000,M:105000",
       {{true, true, u"first"}, {true, true, u"second"}},
       {"Warning=\"7\"", "Comment=\"second\""},
       u"No"},
      {"client, the second dialog cancelled: nothing resent",
       false,
       "CID:3,C:-25000,L:100000,M:150000|CID:3,C:-5000,L:100000,M:105000",
       {{true, true, u"first"}, {true, false}},
       {},
       u"No"},
      {"client, a reason of no known check: nothing shown, nothing resent", false, "CID:9", {}, {}},
      {"trigger, a margin check: the trigger form, resent with Warning 3 and the remark",
       true,
       "CID:3,C:-25000,L:100000,M:150000",
       {{true, true, u"hedge"}},
       {"Warning=\"3\"", "Comment=\"hedge\""},
       u"NO"},
      {"trigger, the dialog cancelled: nothing resent",
       true,
       "CID:3,C:-25000,L:100000,M:150000",
       {{true, false}},
       {},
       u"NO"},
  };
  for (const CreditCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets an order of its own. It is placed while the credit check is off, as the check
    // is turned on below and off again at the end of the round, so placing is not subject to it.
    const std::string order_no = c.trigger ? PlaceTrigger() : PlaceOrder();
    ASSERT_FALSE(order_no.empty());
    const std::string line = std::string("credit-check A1 50 46 ") + c.reason;
    ASSERT_EQ(0u, broker_.server().RunControlLine(line).find("credit-check:")) << line;
    const std::string api = c.trigger ? "TRIGGER_ORDER_REQUESTAMEND" : "CLIENT_ORDER_REQUESTAMEND";
    const int sent_before = Sent(api);

    ModalScript script;
    for (const AmendmentAnswer& answer : c.answers) {
      if (!answer.credit_dialog) {
        // The box is checked for the reconfirmation text as it is answered, so a different message
        // box with the same buttons would fail the case.
        script.End(answer.confirm ? IDOK : IDCANCEL, [](HWND box) {
          EXPECT_NE(std::u16string::npos, StaticTexts(box).find(OperatorText(kReconfirmationText)));
        });
        continue;
      }
      const std::u16string ao_text = c.ao_text;
      // Reading and clicking wait for a further idle step after the window is first seen. The
      // answer and the text are captured by value because the steps run later, from inside the
      // amendment's handling.
      script.Then([answer, ao_text](HWND window, kit_testing::IdleSteps& steps) {
        steps.Then([window, answer, ao_text] {
          EXPECT_EQ(ao_text, ListCellText(::GetDlgItem(window, kCreditList), 7, 2)) << "the form";
          // Shows 60, the quantity asked for, while the row still holds 2. The dialog must
          // therefore describe the amendment and not the order as it stands.
          EXPECT_EQ(u"60", ListCellText(::GetDlgItem(window, kCreditList), 4, 2)) << "the amendment's quantity";
          ::SetDlgItemTextW(window, kCreditRemarkEdit, answer.remark.c_str());
          ClickButton(window, answer.confirm ? kCreditConfirm : kCreditCancel);
        });
      });
    }
    const Item row = Row(order_no, 1);
    MarkPending(row);
    if (c.trigger) {
      row->GetRecord().TriggerOrder = 1;
      tagTRIGGER_ORDER_REQUESTAMEND amend;
      testsupport::PutText(amend.OrderNo, order_no);
      amend.Action = 7;
      amend.TriggerType = 3;
      testsupport::PutText(amend.Price, "18000");
      testsupport::PutText(amend.TriggerPrice, "18100");
      // From 2 to 60 at unchanged prices, the same change that QuantityAmendment makes for a
      // client order.
      amend.FromQty = 2;
      amend.ToQty = 60;
      ASSERT_EQ(1, operator_.AmendTriggerOrder(row, amend));
    } else {
      ClientOrderRequestAmendField amend = QuantityAmendment(order_no, 60);
      ASSERT_EQ(1, operator_.AmendOrder(row, amend));
    }
    ASSERT_TRUE(WaitForSent(sent_before + 1, api));
    // Both conditions are needed. With no windows expected the script is finished from the start,
    // so the change from 99 is what shows that the refusal was handled.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return script.remaining() == 0 && row->GetPendingAction() != 99; }))
        << "the refusal's windows never came";
    if (c.resent.empty()) {
      EXPECT_EQ(COrderOperator::kNothingPending, row->GetPendingAction());
      EXPECT_EQ(sent_before + 1, Sent(api)) << "nothing resent";
    } else {
      // Two above the baseline: the refused amendment and its one resend. The count is read again
      // after the row has settled, so that a second resend would show.
      ASSERT_TRUE(WaitForSent(sent_before + 2, api)) << "resent";
      ASSERT_TRUE(WaitForSettled(row)) << "the resend's reply settles the row";
      EXPECT_EQ(sent_before + 2, Sent(api)) << "resent once";
      const std::string request = LastSent(api);
      for (const std::string& part : c.resent)
        EXPECT_NE(std::string::npos, request.find(part)) << part << "\n" << request;
      EXPECT_NE(std::string::npos, request.find("AccountID=\"A1\"")) << request;
    }
    // The refusals with 46 are dealt with by the operator and do not reach the main window, so the
    // count stays 0 even in the cases where the user declines.
    EXPECT_EQ(0, ApiErrors()) << "the broker took what was resent";
    broker_.server().RunControlLine("credit-check A1 off");
  }
}

TEST_F(OrderOperatorTest, AResentAmendmentMarksTheRowUntilItsReply) {
  const std::string order_no = PlaceOrder();
  ASSERT_EQ(0u, broker_.server().RunControlLine("credit-check A1 50 46 CID:2,W:QTY,L:500,S:1,C:7").find("credit"));
  const Item row = Row(order_no, 1);
  ModalScript script;
  std::unique_ptr<RequestThreadGate> gate;
  // The gate is made while the box is being answered. Made earlier it would hold back the first
  // amendment, and made after the box has closed it might miss the resend.
  script.End(IDOK, [&gate](HWND) { gate = std::make_unique<RequestThreadGate>(); });
  ClientOrderRequestAmendField amend = QuantityAmendment(order_no, 60);
  MarkPending(row);
  ASSERT_EQ(1, operator_.AmendOrder(row, amend));
  // The mark lasts as long as the gate keeps the resend from being answered, so the wait cannot
  // miss it.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return row->GetPendingAction() == COrderOperator::kAmendmentResent; }));
  ASSERT_TRUE(gate);
  gate->Open();
  ASSERT_TRUE(WaitForSettled(row));
  EXPECT_EQ(0, ApiErrors());
}

}  // namespace
}  // namespace order_ticket_test
