// The account document against the test broker, signed on through the client module's own
// sessions: the today tab's lists held while the book changes, then the kept-back pushes
// applied so that the lists end as the broker's; an order entered afterwards and one that
// crosses the market; a stop-limit order in the trigger list; a switch to the user's second
// account; and the account information rows handed to the client information tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/bind/bind.hpp>

#include "account/filled/list_panel_down_view.h"
#include "account_test_support.h"
#include "common_api/module_exports.h"
#include "common_api/safe_close.h"
#include "common_api/server_connect_status.h"
#include "config_store/config_data.h"
#include "mfc/string_conversion.h"
#include "order_ticket/order_ticket_exports.h"
#include "testbroker/seed_data.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/trade_push_records.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using boost::placeholders::_1;
using boost::placeholders::_2;
using Strings = std::vector<std::string>;
using Handle = CAccountDocument::Handle;
using Closure = CAccountDocument::Closure;
// Order number to "status leaves filled".
using Book = std::map<std::string, std::string>;

// The text form lets a failed comparison print all three numbers at once: "4 3 0" is status 4 with
// three lots left and none filled.
std::string StateOf(const Record& record) {
  return std::to_string(record.Status) + " " + std::to_string(record.LeavesQty) + " " + std::to_string(record.FillQty);
}

// Keyed by order number, so two rows of one order collapse into the later one. A book alone cannot
// show a doubled row; comparing NumbersOf lists as well does.
Book BookOf(const CAccountDocument::OrderVector& rows) {
  Book book;
  for (const OrderRow& row : rows) book[TextOf(row->GetRecord().OrderNo)] = StateOf(row->GetRecord());
  return book;
}

// Working and filled list answers are both read as the same history reply type. A null handle or a
// reply of another type gives an empty book, so an empty result can also mean that no usable
// answer came.
Book BookOf(const Handle& handle) {
  Book book;
  const auto* reply = handle ? dynamic_cast<const tagCLIENT_ORDER_LISTHISTORY_RSP*>(handle->m_pAPIStruct) : nullptr;
  for (int i = 0; reply != nullptr && i < reply->TotalItem; ++i)
    book[TextOf(reply->Items[i].OrderNo)] = StateOf(reply->Items[i]);
  return book;
}

// Takes its own copy, so the caller's list keeps its order. Sorting removes row order from a
// comparison but keeps duplicates, so an order listed twice still fails.
Strings Sorted(Strings numbers) {
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// The number fields of the account information row, each with the value the seed gives the
// row of "GFIO" in these tests.
const std::map<std::string, int> kInformationNumbers = {
    {"AccountNature", 2},
    {"AccountControl", 3},
    {"Status", 4},
    {"ServiceType", 5},
    {"FIFO", 1},
    {"TradeLotLimit", 7},
    {"MonthLimitType", 8},
    {"StrategyType", 1},
    {"BullBearType", 10},
    {"PriceDepthType", 11},
    {"AllInOneMarginRights", 12},
    {"AllInOneMargin", 13},
    {"PingPongType", 14},
    {"MMOrderType", 15},
    {"PingPong_2Type", 16},
    {"EOS_MarginType", 17},
    {"AutoReverseType", 18},
    {"AutoRearrangeCoverCallType", 19},
    {"KVNasCoverCallType", 20},
    {"ClientFeeType", 21},
};

// Each test begins signed on as "A1", with a today tab that has not started yet. Orders entered
// before SwitchTo therefore reach the document through the list answers, and orders entered after
// it through pushes. Holds and errors for the lists have to be commanded before the switch to
// catch those requests.
class BrokerRoundTripTest : public ::testing::Test {
 protected:
  // The device and the extra "GFIO" row go into the broker's data before Start, and the document
  // host is built only after a successful sign-on. A failed ASSERT here skips the test body, but
  // TearDown still runs with whatever exists by then.
  void SetUp() override {
    broker_.RegisterDevice(testsupport::kTrader);
    for (testbroker::SeedAccount& account : broker_.seed().accounts) {
      if (account.id == "A1") account.information["GFIO"] = {kInformationNumbers};
    }
    // The market moves only when a test steps it; the book outlives a restart.
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    options.state_folder = state_.Native("broker-state");
    broker_.Start(options);
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, "A1"));
    // A futures contract of the seed that trades on its own.
    for (const testbroker::SeedSymbol& symbol : broker_.seed().symbols) {
      // The class look-up may find nothing, so it is tested before its type is read. The first
      // symbol that passes wins, and its close is cut to a whole number because the tests build
      // their prices by integer offsets from it.
      const testbroker::SeedClass* symbol_class = broker_.seed().FindClass(symbol.symbol_class);
      if (symbol_class && symbol_class->type == 1 && !symbol.spread && !symbol.inactive) {
        symbol_ = symbol.code;
        close_ = static_cast<int>(symbol.close);
        break;
      }
    }
    // Without a symbol every later order would be refused for a reason that has nothing to do with
    // the test, so the set-up stops here.
    ASSERT_FALSE(symbol_.empty());
    CConfigData::GetInstance()->SetFillCom(0);
    host_ = std::make_unique<DocumentHost>();
    host_->AddTodayTab();
    document().SetMainFrame(&host_->frame());
    // Nothing is registered or requested until the tab initialises, which ChangeSubClientID brings
    // about. The hook reads the current account at that moment, so the same hook serves the first
    // switch and the later ones.
    host_->today->on_init = [this] { StartTodayTab(); };
  }

  // The document goes as an account window's does: its owners' work is withdrawn first, so
  // that no reply under way reaches it afterwards.
  void TearDown() override {
    // Null when the set-up stopped before building the host; then only the module is left to
    // release.
    if (host_) {
      std::vector<void*> visitors;
      document().GetVistors(visitors);
      // These two addresses own the tests' own requests and subscriptions. The document does not
      // know them, so they are added by hand to be withdrawn along with its visitors.
      visitors.push_back(&watcher_);
      visitors.push_back(&entry_);
      bool closed = false;
      SafeCloseWindow2(visitors, [&closed] { closed = true; });
      // The close completes through the message pump, and the callback writes to a local of this
      // block. Waiting here keeps that local alive and holds the document's destruction back until
      // the withdrawal is done.
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
      host_.reset();
    }
    // Released after the host, because the document's requests and pushes run over this module's
    // sessions.
    module_.reset();
  }

  CAccountDocument& document() { return host_->document(); }

  // What the today tab does when it starts: the account's order pushes and show/hide
  // choices, then its three lists.
  void StartTodayTab() {
    // The callbacks below bind this raw pointer, and the document is also named as their owner.
    // Withdrawing the owner's work is what ends them before the document goes.
    CAccountDocument* document = &host_->document();
    const std::string account = document->GetCurAccountID();
    // Subscribed before the lists are requested, so that a change made while the answers are on
    // their way is still heard. The document keeps such pushes back until it has its lists.
    GetBroadcastManageInstance()->RegClientOrderPush(
        account, document, boost::bind(&CAccountDocument::RtnClient_Order_Push, document, _1, _2));
    GetBroadcastManageInstance()->RegOrderShowHidePush(
        document, boost::bind(&CAccountDocument::Rtn_order_showhide_push, document, _1, _2));
    // The three requests are sent without waiting for one another, so their answers need not be
    // treated as one step. Each has its own callback on the document.
    auto triggers = CAPI_client_trigger_orders_listField::CreateInstance();
    testsupport::PutText(triggers->GetData().AccountID, account);
    triggers->m_pVistor = document;
    triggers->m_fnCallback = boost::bind(&CAccountDocument::API_trigger_orders_listfill_RSP, document, _1, _2);
    triggers->Request();
    auto filled = CAPI_client_orders_listfill_field::CreateInstance();
    testsupport::PutText(filled->GetData().AccountID, account);
    filled->m_pVistor = document;
    filled->m_fnCallback = boost::bind(&CAccountDocument::API_client_orders_listfill_RSP, document, _1, _2);
    filled->Request();
    auto working = CAPI_client_orders_listunfill_field::CreateInstance();
    testsupport::PutText(working->GetData().AccountID, account);
    working->m_pVistor = document;
    working->m_fnCallback = boost::bind(&CAccountDocument::API_client_orders_listunfill_RSP, document, _1, _2);
    working->Request();
  }

  // Sends a request of the test's own, filled by `fill`, and answers its reply handle once
  // the reply has come (null when it did not).
  template <class HandleClass, class Fill>
  Handle Ask(Fill fill) {
    // Shared between this call and the callback, because a reply that comes after the wait has
    // given up must still find somewhere to write.
    struct Answer {
      bool done = false;
      Handle handle;
    };
    auto answer = std::make_shared<Answer>();
    auto handle = HandleClass::CreateInstance();
    fill(handle->GetData());
    // Owned by entry_ rather than by the document, so the test's requests stay apart from the
    // document's work and are withdrawn in TearDown.
    handle->m_pVistor = &entry_;
    // The callback only supplies a closure. The handle is stored and the flag set when that
    // closure runs, and the flag is set last so that the wait below ends with the handle in place.
    handle->m_fnCallback = [answer](const Handle& replied, Closure* closure) {
      *closure = [answer, replied] {
        answer->handle = replied;
        answer->done = true;
      };
    };
    handle->Request();
    // A fatal assertion cannot be used in a function that returns a value, so a missing reply is
    // recorded as a failure and the caller gets a null handle.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return answer->done; }));
    // Taken out, so that the handle's callback and the answer do not keep each other.
    return std::move(answer->handle);
  }

  // Enters an order as the order entry would, and answers its number once the broker took
  // it.
  std::string Enter(int buy_sell, int qty, int price, const std::string& account = "A1") {
    // Returns once the create reply is in, which says nothing about the push for the same order.
    // Tests therefore pump again before they look at the document. The side 1 is a buy, so a price
    // above close_ crosses the market and one below it rests.
    const Handle reply = Ask<CAPI_client_order_requestcreate_field>([&](tagCLIENT_ORDER_REQUESTCREATE& order) {
      testsupport::PutText(order.AccountID, account);
      order.BuySell = buy_sell;
      order.Status = 1;
      order.Qty = qty;
      testsupport::PutText(order.Symbol, symbol_);
      testsupport::PutText(order.Exchange, "HKF");
      testsupport::PutText(order.Price, std::to_string(price));
      testsupport::PutText(order.RequestBy, testsupport::kTrader);
    });
    // A missing reply or one of another type gives an empty number, which callers can test with
    // empty().
    const auto* created = reply ? dynamic_cast<const tagCLIENT_ORDER_REQUESTCREATE_RSP*>(reply->m_pAPIStruct) : nullptr;
    return created != nullptr ? std::string(created->OrderNo) : std::string();
  }

  // The quantity is the new one, not a difference: an order for 2 amended to 3 reads "4 3 0". The
  // reply's content is dropped, so a refused amendment shows only in the order's later state.
  void Amend(const std::string& order_no, int to_qty, int to_price) {
    Ask<CAPI_client_order_requestamendField>([&](ClientOrderRequestAmendField& amend) {
      testsupport::PutText(amend.OrderNo, order_no);
      testsupport::PutText(amend.AccountID, "A1");
      amend.Status = 3;
      amend.ToQty = to_qty;
      testsupport::PutText(amend.ToPrice, std::to_string(to_price));
    });
  }

  // A cancelled order does not leave the broker's working list. It stays there with status 5 and
  // its open quantity, so a single lot reads "5 1 0".
  void Cancel(const std::string& order_no) {
    Ask<CAPI_client_order_requestcancelField>([&](ClientOrderRequestCancelField& cancel) {
      testsupport::PutText(cancel.OrderNo, order_no);
      testsupport::PutText(cancel.AccountID, "A1");
    });
  }

  // The broker's lists of "A1" as they stand.
  Book BrokerWorking() {
    // This request is logged like the document's own, so asking before SwitchTo for "A1" would
    // raise the count that SwitchTo expects to be exactly one. BrokerFilled has the same effect on
    // the filled list's count.
    return BookOf(Ask<CAPI_client_orders_listunfill_field>(
        [](tagCLIENT_ORDERS_LISTUNFILL& list) { testsupport::PutText(list.AccountID, "A1"); }));
  }
  Book BrokerFilled() {
    return BookOf(Ask<CAPI_client_orders_listfill_field>(
        [](tagCLIENT_ORDERS_LISTFILL& list) { testsupport::PutText(list.AccountID, "A1"); }));
  }

  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }

  // The broker's requests of `api` holding `part` so far.
  int Sent(const std::string& api, const std::string& part = "") const {
    // The captured log is read from its beginning at every call, so counts only grow during a
    // test. To see what one step sent, take the count before it and compare afterwards.
    const std::string text = log_.Text();
    int count = 0;
    for (std::size_t at = text.find(" <- "); at != std::string::npos; at = text.find(" <- ", at + 1)) {
      // An entry runs up to the next line that starts with a bracket, so a message spread over
      // several lines is still searched whole. The last entry has no such line and runs to the end
      // of the text.
      const std::size_t end = text.find("\n[", at);
      const std::string entry = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      // The opening bracket and the trailing space pin the whole name: "CLIENT_ORDER_PUSH" does
      // not count "<CLIENT_ORDER_PUSH_RSP ". An empty part is found in any entry, so the default
      // counts all requests of that name.
      count += entry.find("<" + api + " ") != std::string::npos && entry.find(part) != std::string::npos;
    }
    return count;
  }

  // Switches the document to the account and waits until its tab asked for the three lists
  // and its order pushes.
  ::testing::AssertionResult SwitchTo(const std::string& account, int starts) {
    // The starts argument is the total of tab starts since the host was built, not the number this
    // switch causes: 1 for the first switch of a test, 2 for the second.
    document().ChangeSubClientID(account, 0);
    if (!testsupport::PumpUntil([&] { return host_->today->init == starts; })) {
      return ::testing::AssertionFailure() << "the tab did not start";
    }
    // The closing quote belongs to the match, so "A1" cannot be taken for a longer account number
    // that begins the same way.
    const std::string named = "AccountID=\"" + account + "\"";
    const bool asked = testsupport::PumpUntil([&] {
      // Each list must have been asked for exactly once for this account since the test began. A
      // second switch to the same account can therefore never satisfy this, and such a test has to
      // call ChangeSubClientID itself.
      return Sent("CLIENT_ORDERS_LISTUNFILL", named) == 1 && Sent("CLIENT_ORDERS_LISTFILL", named) == 1 &&
             Sent("CLIENT_TRIGGER_ORDERS_LIST", named) == 1 && Sent("CLIENT_ORDER_PUSH", account) >= 1;
    });
    if (!asked) return ::testing::AssertionFailure() << "the lists or the pushes were not asked for";
    return ::testing::AssertionSuccess();
  }

  // Members are destroyed in reverse order, so the document host and the module go before the
  // broker, the broker before its state folder, and the environment last.
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::TempFolderForTesting state_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::unique_ptr<DocumentHost> host_;
  // Only the addresses of entry_ and watcher_ matter, as two distinct owners for requests and
  // subscriptions; their values are not read.
  int entry_ = 0;
  int watcher_ = 0;
  std::string symbol_;
  int close_ = 0;
};

// Covers five fates of an order while the lists are out: amended, filled in parts, rejected,
// cancelled and left resting by the price step. The end state is compared with a fresh answer from
// the broker, so a push lost, applied twice or applied out of order shows up.
TEST_F(BrokerRoundTripTest, PushesKeptBackWhileTheListsAreHeldApplyInOrderAndTheListsEndAsTheBrokers) {
  const std::string early = Enter(1, 2, close_ - 100);
  ASSERT_FALSE(early.empty());
  // Given before the switch so that the document's own list requests are the ones held. The answer
  // text is compared to make sure the command took effect; otherwise the test would pass without
  // testing anything.
  ASSERT_EQ("hold-order-lists: the order list answers are held", Command("hold-order-lists on"));
  ASSERT_TRUE(SwitchTo("A1", 1));

  Amend(early, 3, close_ - 50);
  // Applies to the next order only, so it has to stand directly before the order it is meant for.
  // The same goes for the rejection below.
  Command("fill-next-order-in-parts 2");
  const std::string parts = Enter(1, 5, close_ * 2);
  Command("reject-next-order Outside the price band");
  const std::string rejected = Enter(2, 1, close_ + 100);
  const std::string cancelled = Enter(1, 1, close_ - 300);
  Cancel(cancelled);
  // With the price rate at 0 this is the only market movement, and it brings the divided order its
  // next fill. Afterwards 4 of its 5 lots are filled and 1 is left, so it belongs in both lists.
  broker_.server().StepPrices();
  // The replies awaited above have already run the message pump several times, so empty lists here
  // mean that pushes were kept back and not merely that nothing was processed yet.
  EXPECT_TRUE(document().GetLiveOrderMap().empty()) << "nothing shows while the lists are out";
  EXPECT_TRUE(document().GetUnFilledList().empty());

  Command("hold-order-lists off");
  // Waits on order numbers only. The quantities are compared afterwards, so a wrong state fails
  // with its values instead of as a timeout.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return Sorted(NumbersOf(document().GetUnFilledList())) == Sorted({early, parts, rejected, cancelled}) &&
           NumbersOf(document().GetFilledList()) == Strings{parts};
  })) << "working "
      << testing::PrintToString(NumbersOf(document().GetUnFilledList())) << ", filled "
      << testing::PrintToString(NumbersOf(document().GetFilledList())) << ", live "
      << testing::PrintToString(KeysOf(document().GetLiveOrderMap())) << "; early " << early << " parts " << parts
      << " rejected " << rejected << " cancelled " << cancelled;
  const Book working = BrokerWorking();
  EXPECT_EQ("4 3 0", working.at(early)) << "the amendment";
  EXPECT_EQ("4 1 4", working.at(parts)) << "two parts at entry and one at the step";
  EXPECT_EQ("6 1 0", working.at(rejected));
  EXPECT_EQ("5 1 0", working.at(cancelled));
  // Equal books cover status, open and filled quantity of every row, beyond the four orders'
  // values spelled out above.
  EXPECT_EQ(working, BookOf(document().GetUnFilledList()));
  EXPECT_EQ(BrokerFilled(), BookOf(document().GetFilledList()));
  // Rejected and cancelled orders are expected in the live map too; what leaves it is an order
  // filled completely, as the crossing order's test shows.
  EXPECT_EQ(Sorted({early, parts, rejected, cancelled}), Sorted(KeysOf(document().GetLiveOrderMap())))
      << "a part-filled order stays live";
}

// A failed list must still count as answered. If the document went on waiting for it, the
// kept-back pushes would never be applied and the later order would not appear.
TEST_F(BrokerRoundTripTest, AFilledListAnsweredWithAnErrorIsShownAndTakenOverAsEmptySoTheBookGoesLive) {
  const std::string filled = Enter(1, 1, close_ * 2);
  const std::string resting = Enter(1, 1, close_ - 100);
  ASSERT_EQ("fill-list-error: CLIENT_ORDERS_LISTFILL is answered with error 8003", Command("fill-list-error 8003"));
  ASSERT_TRUE(SwitchTo("A1", 1));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return module_->main_window().CountOf(19033) == 1; }))
      << "the error is shown";
  // The error code travels in the message's wparam. Reading the last message relies on no other
  // having followed it.
  EXPECT_EQ(8003u, module_->main_window().messages().back().wparam);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return NumbersOf(document().GetUnFilledList()) == Strings{resting}; }));
  EXPECT_TRUE(document().GetFilledList().empty()) << "the filled order is not listed: its list failed";
  // Entered after the failure, so it can reach the list only by a push. The working list's answer
  // alone could not bring it in.
  const std::string later = Enter(1, 1, close_ - 200);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return Sorted(NumbersOf(document().GetUnFilledList())) == Sorted({resting, later});
  })) << "pushes go straight to the book";
  EXPECT_EQ(0u, document().GetLiveOrderMap().count(filled));
}

TEST_F(BrokerRoundTripTest, AnOrderEnteredLaterIsPushedIntoTheWorkingListWithItsDetailAskedFor) {
  ASSERT_TRUE(SwitchTo("A1", 1));
  // A sell above the market does not cross, so all three lots stay open.
  const std::string resting = Enter(2, 3, close_ + 300);
  ASSERT_FALSE(resting.empty());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return NumbersOf(document().GetUnFilledList()) == Strings{resting}; }));
  EXPECT_EQ(Strings{resting}, KeysOf(document().GetLiveOrderMap()));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Sent("SIMPLE_ORDER_DETAIL_LIST", resting) == 1; }))
      << "a queued order's detail is asked for";
  // The row is held across the detail's answer on purpose: the wait below succeeds only if that
  // answer changes this same row rather than putting a new one in its place.
  const OrderRow row = document().GetUnFilledList().front();
  // The push names no handling AE; the detail does.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return std::string(row->GetRecord().HandlingAE) == "AE01"; }))
      << "the detail's answer is applied to the row";
  // The detail must fill in what the push lacked without disturbing the state the push brought.
  EXPECT_EQ("4 3 0", StateOf(row->GetRecord()));
  EXPECT_TRUE(document().GetFilledList().empty());
  EXPECT_EQ(1, document().GetUnFilledGridMode()->GetItemCount()) << "shown";
}

TEST_F(BrokerRoundTripTest, AStopLimitOrderIsListedWithItsDirectionQuantityAndNothingFilled) {
  // Entered before the switch, so the order arrives with the trigger list's answer. The trigger
  // price lies 50 above the close and the market stands still, so the order is still waiting when
  // it is listed.
  const Handle created = Ask<CAPI_trigger_order_requestcreateField>([&](tagTRIGGER_ORDER_REQUESTCREATE& order) {
    testsupport::PutText(order.AccountID, "A1");
    order.TriggerType = 11;
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 2;
    testsupport::PutText(order.Symbol, symbol_);
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, std::to_string(close_ + 60));
    testsupport::PutText(order.TriggerPrice, std::to_string(close_ + 50));
    testsupport::PutText(order.RequestBy, testsupport::kTrader);
  });
  ASSERT_TRUE(created);
  ASSERT_TRUE(SwitchTo("A1", 1));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return document().GetTriggerList().size() == 1; }));
  const OrderRow row = document().GetTriggerList().front();
  EXPECT_EQ(1, row->GetBuySellValue());
  EXPECT_EQ(2, row->GetRecord().Qty);
  // The texts are what the grid shows, so this also checks that the open and filled quantities are
  // not exchanged between neighbouring columns.
  const auto& texts = row->GetColumnTexts();
  EXPECT_EQ(CString(u"2"), texts[12]) << "O.Qty";
  EXPECT_EQ(CString(u"0"), texts[11]) << "F.Qty";
}

TEST_F(BrokerRoundTripTest, AnOrderThatCrossesTheMarketMovesToTheFilledListAndItsFillIsShown) {
  ASSERT_TRUE(SwitchTo("A1", 1));
  const std::string crossed = Enter(1, 2, close_ + 100);
  ASSERT_FALSE(crossed.empty());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return NumbersOf(document().GetFilledList()) == Strings{crossed}; }));
  EXPECT_TRUE(document().GetUnFilledList().empty());
  EXPECT_TRUE(document().GetLiveOrderMap().empty());
  EXPECT_EQ(Strings{crossed}, KeysOf(document().GetFilledOrderMap()));
  // Status 8 with nothing left and both lots filled; such an order is in the filled map and no
  // longer in the live one.
  EXPECT_EQ("8 0 2", StateOf(document().GetFilledList().front()->GetRecord()));
  // The fill's details reach the tab separately from the list change, so they get a wait of their
  // own.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !host_->today->filled.empty(); }));
  const FilledInfo& info = *host_->today->filled.front();
  EXPECT_EQ(CString(u"A1"), info.account);
  EXPECT_EQ(CString(crossed.c_str()), info.order_no);
  // The limit was close_ + 100, so a price taken from the order instead of from the fill would
  // fail here.
  EXPECT_DOUBLE_EQ(close_, info.price) << "a crossing limit fills at the market";
  EXPECT_EQ(CString(u"2"), info.quantity);
  EXPECT_FALSE(info.time.IsEmpty()) << "the fill's time";
  EXPECT_TRUE(info.buy);
}

TEST_F(BrokerRoundTripTest, TheFilledListAcknowledgesAFillAndExportsTheBrokersFills) {
  // The real filled list takes the stand-in's place.
  host_->filled->DestroyWindow();
  host_->filled = nullptr;
  // Added before the switch so that the view is in place when the filled list is answered.
  auto* filled = host_->Add(new CListPanelDownView);
  host_->frame().MoveWindow(0, 0, 1100, 320);
  host_->frame().ShowWindow(SW_SHOW);
  filled->MoveWindow(0, 0, 1080, 280);
  filled->ShowWindow(SW_SHOW);
  ASSERT_TRUE(SwitchTo("A1", 1));
  // The order for 2 lots gets one at entry and the other at the price step, which gives the two
  // separate fills that the status value and the export are checked for.
  Command("fill-next-order-in-parts 1");
  const std::string order = Enter(1, 2, close_ * 2);
  ASSERT_FALSE(order.empty());
  broker_.server().StepPrices();
  // The item count is tested first, so row 0 is not read while the grid is still empty.
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return filled->GetGrid().GetItemCount() == 1 && filled->GetOrderItem(0)->GetRecord().Status == 8; }));
  EXPECT_EQ(2, CListPanelDownView::GetStatusValue(0, filled)) << "filled at two moments";

  // The acknowledgement works on the selected rows, and its result is the number of orders it
  // took.
  filled->GetGrid().SetGridItemSelection({0});
  EXPECT_EQ(1, filled->AckFilledOrders(false));
  // Every poll sends a new request and waits for its reply, because the acknowledgement reaches
  // the broker on its own time and the first answer may still show the old status.
  const auto acknowledged = [&] {
    const Handle list = Ask<CAPI_client_orders_listfill_field>(
        [](tagCLIENT_ORDERS_LISTFILL& request) { testsupport::PutText(request.AccountID, "A1"); });
    const auto* reply = list ? dynamic_cast<const tagCLIENT_ORDER_LISTHISTORY_RSP*>(list->m_pAPIStruct) : nullptr;
    return reply != nullptr && reply->TotalItem == 1 && reply->Items[0].AckStatus == 2;
  };
  EXPECT_TRUE(testsupport::PumpUntil(acknowledged)) << "the broker keeps the acknowledgement";

  // The export's orders are those of the last right-click.
  testsupport::TempFolderForTesting folder;
  const std::string path = folder.path() + "/details.csv";
  {
    // Must be in place before the click, since the menu and the save dialog both wait for an
    // answer. The menu gets the details command, the dialog gets the path, and anything else modal
    // is ended with 0.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kSaveFile)
        return win32::ModalReply::File(std::u16string(path.begin(), path.end()));
      const int details = static_cast<int>(CListPanelDownView::kFillOrderDetailsCommand);
      return win32::ModalReply::End(request.kind == win32::ModalKind::kPopupMenu ? details : 0);
    });
    CRect cell;
    // The click has to land on the order's row, because that row decides which order is exported.
    // This is why the frame and the view were given sizes and shown.
    filled->GetGrid().GetCellRect(0, CListPanelDownView::kSymbolColumn, LVIR_BOUNDS, cell);
    win32::ClickForTesting(filled->GetGrid().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    // Waited for inside the block, so the responder is still there to answer the save dialog and
    // the file is complete before it is read.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return filled->IsFillExportWritten(); }));
  }
  // Binary mode keeps the carriage returns, which the row search below relies on.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const std::string csv = text.str();
  EXPECT_EQ(3, std::count(csv.begin(), csv.end(), '\n')) << "the header and the broker's two fills: " << csv;
  // Starting with the line break ties the match to the beginning of a row. The "2" is the order's
  // quantity and repeats in both rows, while each fill's own quantity is the "1" looked for at the
  // end.
  const std::string line = "\r\n\"" + order + "\" ,\"" + symbol_ + "\" ,\"2\" ,";
  EXPECT_EQ(2, [&] {
    int lines = 0;
    for (std::size_t at = csv.find(line); at != std::string::npos; at = csv.find(line, at + 1)) ++lines;
    return lines;
  }()) << csv;
  EXPECT_NE(std::string::npos, csv.find(",\"1\" ,")) << "one at a time";
}

TEST_F(BrokerRoundTripTest, ASwitchToTheSecondAccountDropsTheOrderOperatorsWorkAndHearsNoMoreOfTheFirst) {
  ASSERT_TRUE(SwitchTo("A1", 1));
  const std::string first = Enter(1, 1, close_ - 100);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return KeysOf(document().GetLiveOrderMap()) == Strings{first}; }));
  // The operator and a watcher outside the chain follow the first account's orders.
  std::vector<std::string> operator_heard;
  std::vector<std::string> watcher_heard;
  // The number is copied out when the push arrives and recorded when its closure runs. A push of
  // another type is recorded as an empty string, so it spoils the comparison instead of going
  // unnoticed.
  const auto hear = [](std::vector<std::string>* heard) {
    return [heard](const boost::shared_ptr<BasePushRespond>& push, Closure* closure) {
      const auto* order = dynamic_cast<const tagCLIENT_ORDER_PUSH_RSP*>(push.get());
      const std::string order_no = order != nullptr ? std::string(order->OrderNo) : std::string();
      *closure = [heard, order_no] { heard->push_back(order_no); };
    };
  };
  GetBroadcastManageInstance()->RegClientOrderPush("A1", GetOrderOperator(), hear(&operator_heard));
  // The watcher is the control: it hears the first account's later push, which proves that the
  // push was sent and that the operator's silence comes from its withdrawn subscription.
  GetBroadcastManageInstance()->RegClientOrderPush("A1", &watcher_, hear(&watcher_heard));
  // Taken before the switch, since the sign-on may already have looked up this account; only the
  // difference is checked.
  const int details = Sent("ACCOUNT_DETAILS_LIST", "AccountID=\"A2\"");

  ASSERT_TRUE(SwitchTo("A2", 2));
  EXPECT_EQ("A2", document().GetCurAccountID());
  EXPECT_EQ(details + 1, Sent("ACCOUNT_DETAILS_LIST", "AccountID=\"A2\"")) << "one look-up of the new account";
  EXPECT_TRUE(document().GetLiveOrderMap().empty()) << "the first account's book is gone";

  const std::string later = Enter(1, 1, close_ - 200);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return watcher_heard == Strings{later}; })) << "the push went out";
  // Once this order shows, pushes for the second account are known to be live, so the first
  // account's later order would have had its chance to appear too.
  const std::string second = Enter(1, 1, close_ - 100, "A2");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return KeysOf(document().GetLiveOrderMap()) == Strings{second}; }))
      << "the second account's book is live";
  EXPECT_TRUE(operator_heard.empty()) << "the chain withdrew the operator's subscription";
  EXPECT_EQ(0u, document().GetLiveOrderMap().count(later));
  EXPECT_EQ(Strings{second}, NumbersOf(document().GetUnFilledList()));
}

// The broker killed and started again on its state folder: the trade session logs on again
// by itself, and the today tab's lists, asked again as after the main frame's refresh that a
// new logon brings, show the book as the broker kept it; a new order is numbered on.
TEST_F(BrokerRoundTripTest, AfterTheBrokerIsKilledAndStartedAgainTheListsShowWhatItKept) {
  ASSERT_TRUE(SwitchTo("A1", 1));
  const std::string resting = Enter(1, 2, close_ - 100);
  const std::string filled = Enter(1, 1, close_ * 2);
  const std::string cancelled = Enter(2, 1, close_ + 100);
  Cancel(cancelled);
  const Book working = BrokerWorking();
  const Book fills = BrokerFilled();
  // The expected states are written out before the restart, so that the comparison afterwards is
  // not made between two books that are wrong in the same way.
  ASSERT_EQ((Book{{resting, "4 2 0"}, {cancelled, "5 1 0"}}), working);
  ASSERT_EQ((Book{{filled, "8 0 1"}}), fills);
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return BookOf(document().GetUnFilledList()) == working && BookOf(document().GetFilledList()) == fills; }));

  const int logons = Sent("E_ACCOUNT_LOGON");
  broker_.Restart();
  // Waits for one more logon request and also for the connected status, because the request alone
  // does not show that it was accepted.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return Sent("E_ACCOUNT_LOGON") == logons + 1 &&
           module_->delegate()->GetServerConnectStatus()->GetServerStatusList()[0].status ==
               ServerConnectStatus::STATUS_CONNECTED;
  })) << "the session did not log on again";
  // SwitchTo would time out here: the first switch and the two broker look-ups have already asked
  // for these lists of "A1", so its counts of exactly one cannot be met.
  document().ChangeSubClientID("A1", 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return host_->today->init == 2; }));
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return BookOf(document().GetUnFilledList()) == working && BookOf(document().GetFilledList()) == fills;
  })) << "working "
      << testing::PrintToString(BookOf(document().GetUnFilledList())) << ", filled "
      << testing::PrintToString(BookOf(document().GetFilledList()));
  // Three orders were entered before the restart, so the next number is the fourth. A counter that
  // began again would repeat a number already in the book.
  EXPECT_EQ("TB00000004", Enter(1, 1, close_ - 200)) << "numbered on from the kept book";
}

TEST_F(BrokerRoundTripTest, TheAccountInformationRowsReachTheClientInformationTabWithEveryField) {
  ClientInfoRecorder tab;
  document().SetClientInfoViewDelegPtr(&tab);
  document().SetClientInfoViewPtr(&tab);
  CAccountDocument* document = &host_->document();
  auto request = CAPI_account_information_listField::CreateInstance();
  testsupport::PutText(request->GetData().AccountID, "A1");
  testsupport::PutText(request->GetData().AccountType, "GFIO");
  request->m_pVistor = document;
  // The fixed 7 is bound between the handle and the closure and comes back in the recorded call,
  // which shows that the document passes it on unchanged.
  request->m_fnCallback = boost::bind(&CAccountDocument::API_account_information_list_RSP, document, _1, 7, _2);
  request->Request();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return tab.account_info != nullptr; }));
  // The whole call list is compared, so a second delivery or an extra call to the tab fails as
  // well.
  EXPECT_EQ(Strings{"HandleAccountInformationList 7 rows=1"}, tab.calls);
  const testbroker::SeedAccount& seed = *broker_.seed().FindAccount("A1");
  const AccountInfoRow& row = tab.account_info->front();
  EXPECT_EQ(CString(u"GFIO"), row.AccountType);
  EXPECT_EQ(CString(seed.name.c_str()), row.AccountName);
  // The seed holds this name as UTF-8, so it is widened with that code page before the comparison.
  EXPECT_EQ(CString(CA2W(seed.chinese_name.c_str(), CP_UTF8)), row.AccountChineseName);
  EXPECT_EQ(CString(u"AE01"), row.HandlingAE);
  EXPECT_EQ(CString(u"STD"), row.MarginClassID);
  EXPECT_EQ(CString(u"STD"), row.CommissionClassID);
  EXPECT_EQ(CString(u"1,000,000.00"), row.MaxMarginLimitText);
  EXPECT_EQ(CString(u"500,000.00"), row.CreditLimitText);
  EXPECT_EQ(CString(u"1,000.00"), row.PositionLimitText);
  EXPECT_EQ(CString(u"100.00"), row.OrderLimitText);
  // The seeded 7 is checked in its formatted form with two decimals, and is therefore left out of
  // the number comparison below.
  EXPECT_EQ(CString(u"7.00"), row.TradeLotLimitText);
  EXPECT_TRUE(row.Comment.IsEmpty());
  EXPECT_EQ(CString(u"A1"), row.ShortKey);
  EXPECT_EQ(CString(u"Yes"), row.FIFOText);
  EXPECT_EQ(CString(u"STD"), row.PositionClassID);
  EXPECT_EQ(CString(u"ALL"), row.SymbolClassAllowID);
  EXPECT_EQ(CString(u"LOCAL"), row.RoutingClassID);
  EXPECT_EQ(CString(u"2020-01-02"), row.AccountOpenDate);
  EXPECT_TRUE(row.AccountClosedDate.IsEmpty());
  EXPECT_EQ(CString(u"HKD"), row.Currency);
  // Keys are the field names the broker sends, values the members they end up in;
  // KVNasCoverCallType arrives in TOPasCoverCallType. The seeded numbers differ except for FIFO
  // and StrategyType, which are both 1, so nearly any exchange of two fields is caught.
  const std::map<std::string, int> numbers = {
      {"AccountNature", row.AccountNature},
      {"AccountControl", row.AccountControl},
      {"Status", row.Status},
      {"ServiceType", row.ServiceType},
      {"FIFO", row.FIFO},
      {"MonthLimitType", row.MonthLimitType},
      {"StrategyType", row.StrategyType},
      {"BullBearType", row.BullBearType},
      {"PriceDepthType", row.PriceDepthType},
      {"AllInOneMarginRights", row.AllInOneMarginRights},
      {"AllInOneMargin", row.AllInOneMargin},
      {"PingPongType", row.PingPongType},
      {"MMOrderType", row.MMOrderType},
      {"PingPong_2Type", row.PingPong_2Type},
      {"EOS_MarginType", row.EOS_MarginType},
      {"AutoReverseType", row.AutoReverseType},
      {"AutoRearrangeCoverCallType", row.AutoRearrangeCoverCallType},
      {"KVNasCoverCallType", row.TOPasCoverCallType},
      {"ClientFeeType", row.ClientFeeType},
  };
  // The look-up uses at(), so a name missing from the seeded map throws and fails the test instead
  // of being compared with a default 0.
  for (const auto& [name, value] : numbers) EXPECT_EQ(kInformationNumbers.at(name), value) << name;
}

}  // namespace
}  // namespace account_testing
