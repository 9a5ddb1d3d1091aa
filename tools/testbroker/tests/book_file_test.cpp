// The book a broker keeps outlives it in its state folder: a broker started later on the same
// folder answers the order lists, an order's fills and amendments, the position and the
// display choices as this one did, and numbers its orders and trades on; one without the folder
// starts afresh; and a book file the broker cannot read stops it from starting rather than
// being written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>

#include "base/logging.h"
#include "broker_fixture_for_testing.h"
#include "testbroker/book_file.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/push_callback.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/symbol_setting_requests.h"
#include "torviapi/requests/trigger_split_requests.h"

namespace testbroker_test {
namespace {

using testsupport::PutText;
using testsupport::ReadTextFile;
using testsupport::WriteTextFile;

constexpr char kBookSymbol[] = "HSIF4";

// Every row under `element`, nested ones too, with every attribute, one line a row.
std::string AllRows(const testbroker::AnswerElement& element) {
  std::string text;
  for (const testbroker::AnswerElement& row : element.children()) {
    text += row.tag() + ": ";
    for (const auto& [name, value] : row.attributes()) text += name + "=" + value + " ";
    text += "\n" + AllRows(row);
  }
  return text;
}
std::string AllRows(const ReplyView& reply) {
  return reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo") : AllRows(reply.answer);
}

class BookFileTest : public BrokerTest {
 protected:
  BookFileTest() {
    kept_.state_folder = state_.Native("broker-state");
    kept_.price_rate = 0;
  }

  std::string BookFile() const { return testbroker::BookFilePath(kept_.state_folder); }

  ReplyView Ask(int reference) {
    ReplyView reply;
    EXPECT_TRUE(client_->WaitForReply(reference, &reply));
    return reply;
  }
  std::string Create(int buy_sell, int qty, double price) {
    tagCLIENT_ORDER_REQUESTCREATE order;
    PutText(order.AccountID, "A1");
    order.BuySell = buy_sell;
    order.Status = 1;
    order.Qty = qty;
    PutText(order.Symbol, kBookSymbol);
    PutText(order.Exchange, "HKF");
    PutText(order.Price, std::to_string(static_cast<int>(price)));
    PutText(order.RequestBy, kTrader);
    return Ask(client_->api()->Req_client_order_requestcreate(&order)).answer.Get("OrderNo");
  }
  // What the lists and the order records answer for the orders, as text.
  std::string Lists(const std::string& working, const std::string& filled) {
    tagCLIENT_ORDERS_LISTUNFILL unfilled;
    PutText(unfilled.AccountID, "A1");
    tagCLIENT_ORDERS_LISTFILL fills;
    PutText(fills.AccountID, "A1");
    tagCLIENT_ORDER_LISTAMENDMENT amendments;
    PutText(amendments.OrderNo, working);
    tagCLIENT_ORDER_LISTEXECUTIONS executions;
    PutText(executions.OrderNo, filled);
    _user_orders_showhide_list_t display;
    PutText(display.UserID, kTrader);
    client_position_queryvalue_field position;
    PutText(position.AccountID, "A1");
    return "unfilled\n" + AllRows(Ask(client_->api()->Req_client_orders_listunfill(&unfilled))) + "filled\n" +
           AllRows(Ask(client_->api()->Req_client_orders_listfill(&fills))) + "amendments\n" +
           AllRows(Ask(client_->api()->Req_client_order_listamendment(&amendments))) + "executions\n" +
           AllRows(Ask(client_->api()->Req_client_order_listexecutions(&executions))) + "display\n" +
           AllRows(Ask(client_->api()->Req_user_orders_showhide_list(&display))) + "positions\n" +
           AllRows(Ask(client_->api()->request_client_position_queryvalue(&position)));
  }

  testsupport::TempFolderForTesting state_;
  // A broker that keeps its book in the test's folder, on a still market.
  testbroker::BrokerOptions kept_;
  std::unique_ptr<TradeClientForTesting> client_;
};

TEST_F(BookFileTest, TheBookAndItsNumberingOutliveTheBrokerOnItsStateFolder) {
  client_ = LogOnTrader(kept_);
  ASSERT_TRUE(client_);
  const double close = seed().FindSymbol(kBookSymbol)->close;
  const std::string working = Create(1, 2, close - 100);
  const std::string filled = Create(1, 1, close * 2);
  const std::string cancelled = Create(2, 1, close + 100);
  ASSERT_EQ("TB00000001", working);
  ClientOrderRequestAmendField amend;
  PutText(amend.OrderNo, working);
  PutText(amend.AccountID, "A1");
  amend.Status = 3;
  amend.FromQty = 2;
  amend.ToQty = 3;
  PutText(amend.ToPrice, std::to_string(static_cast<int>(close - 50)));
  EXPECT_NE("ERROR", Ask(client_->api()->Req_client_order_requestamend(&amend)).answer.tag());
  ClientOrderRequestCancelField cancel;
  PutText(cancel.OrderNo, cancelled);
  PutText(cancel.AccountID, "A1");
  Ask(client_->api()->Req_client_order_requestcancel(&cancel));
  _user_orders_showhide_update_t hide;
  PutText(hide.UserID, kTrader);
  PutText(hide.AccountID, "A1");
  hide.From = 1;
  PutText(hide.OrderNo, cancelled);
  PutText(hide.StatusFlag, "1");
  Ask(client_->api()->Req_user_orders_showhide_update(&hide));
  const std::string before = Lists(working, filled);
  ASSERT_NE(std::string::npos, before.find(cancelled)) << before;
  ASSERT_NE(std::string::npos, before.find("Symbol=HSIF4 TradeDate=")) << "the filled order's position: " << before;
  EXPECT_FALSE(std::filesystem::exists(BookFile() + ".new")) << "the temporary file was renamed";
  client_.reset();

  // The next broker on the folder, with no word from this one at its end.
  client_ = LogOnTrader(kept_);
  ASSERT_TRUE(client_);
  EXPECT_EQ(before, Lists(working, filled));
  EXPECT_EQ("TB00000004", Create(1, 1, close * 2)) << "the numbering goes on";
  tagCLIENT_ORDER_LISTEXECUTIONS executions;
  PutText(executions.OrderNo, "TB00000004");
  const ReplyView fill = Ask(client_->api()->Req_client_order_listexecutions(&executions));
  ASSERT_EQ(1u, fill.answer.children().size()) << fill.xml;
  EXPECT_NE(std::string::npos, ReadTextFile(BookFile()).find("OrderNo=\"TB00000004\""));

  // A broker without the folder never heard of them.
  client_ = LogOnTrader();
  ASSERT_TRUE(client_);
  EXPECT_EQ("TB00000001", Create(1, 1, close - 100));
}

// Kills the broker, as far as its state folder goes, the moment it sends a document that
// holds `part`: the broker logs each document it sends just before the document leaves, on
// the thread that sends it, so a copy of the folder taken then is what a kill leaves of it
// once the terminal may hold the document. One at a time per process.
class KillAtTheSend {
 public:
  KillAtTheSend(const std::string& folder, const std::string& copy, const std::string& part) {
    std::lock_guard<std::mutex> hold(lock_);
    folder_ = folder;
    copy_ = copy;
    part_ = part;
    copied_ = false;
    previous_ = logging::GetLogMessageHandler();
    logging::SetLogMessageHandler(&Look);
  }
  KillAtTheSend(const KillAtTheSend&) = delete;
  KillAtTheSend& operator=(const KillAtTheSend&) = delete;
  ~KillAtTheSend() { logging::SetLogMessageHandler(previous_); }

  bool copied() const {
    std::lock_guard<std::mutex> hold(lock_);
    return copied_;
  }

 private:
  static bool Look(int severity, const char* file, int line, size_t start, const std::string& text) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      if (!copied_ && text.find(" -> ", start) != std::string::npos && text.find(part_, start) != std::string::npos) {
        std::filesystem::copy(folder_, copy_, std::filesystem::copy_options::recursive);
        copied_ = true;
      }
    }
    return previous_ && previous_(severity, file, line, start, text);
  }

  static inline std::mutex lock_;
  static inline std::string folder_;
  static inline std::string copy_;
  static inline std::string part_;
  static inline bool copied_ = false;
  static inline logging::LogMessageHandlerFunction previous_ = nullptr;
};

// The order's answer is held, as the hold-answers switch holds it, while the order is booked
// and pushed; the broker is killed as the push leaves. The next broker, on what the kill left
// of the folder, knows the order the terminal holds and numbers on past it.
TEST_F(BookFileTest, AnOrderPushedWhileItsAnswerIsHeldOutlivesAKillOfTheBroker) {
  client_ = LogOnTrader(kept_);
  ASSERT_TRUE(client_);
  const double close = seed().FindSymbol(kBookSymbol)->close;
  for (int order = 1; order <= 3; ++order) ASSERT_FALSE(Create(1, 1, close - 100 * order).empty());
  int visitor = 0;
  broadcast_.RegClientOrderPush("A1", &visitor,
                                [](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {});
  ReplyView registered;
  std::size_t cursor = 0;
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_ORDER_PUSH", &registered, &cursor));
  ASSERT_EQ("hold-answers: the answers are held of CLIENT_ORDER_REQUESTCREATE",
            server().RunControlLine("hold-answers CLIENT_ORDER_REQUESTCREATE"));
  testbroker::BrokerOptions after_the_kill = kept_;
  after_the_kill.state_folder = state_.Native("state-at-the-kill");
  ReplyView pushed;
  {
    const KillAtTheSend kill(kept_.state_folder, after_the_kill.state_folder, "OrderNo=\"TB00000004\"");
    tagCLIENT_ORDER_REQUESTCREATE order;
    PutText(order.AccountID, "A1");
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 1;
    PutText(order.Symbol, kBookSymbol);
    PutText(order.Exchange, "HKF");
    PutText(order.Price, std::to_string(static_cast<int>(close - 400)));
    PutText(order.RequestBy, kTrader);
    client_->api()->Req_client_order_requestcreate(&order);
    ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_ORDER_PUSH", &pushed, &cursor));
    ASSERT_TRUE(kill.copied()) << "the push was not seen leaving";
  }
  ASSERT_EQ("TB00000004", pushed.answer.Get("OrderNo")) << pushed.xml;
  broadcast_.UnregisterVistorBroadcast(&visitor);
  client_.reset();

  client_ = LogOnTrader(after_the_kill);
  ASSERT_TRUE(client_);
  const std::string lists = Lists("TB00000004", "TB00000004");
  EXPECT_NE(std::string::npos, lists.find("OrderNo=TB00000004 ")) << lists;
  EXPECT_EQ("TB00000005", Create(1, 1, close - 500)) << "the numbering goes on past the pushed order";
}

TEST_F(BookFileTest, ABookFileThatCannotBeReadStopsTheBrokerAndStaysAsItWas) {
  const struct {
    const char* name;
    const char* text;
    const char* problem;
  } kCases[] = {
      {"not XML", "<BOOK NextOrder=\"3\"", "not a book"},
      {"another list", "<DEVICES/>", "not a book"},
      {"no numbering", "<BOOK/>", "not a book"},
      {"a number that does not read",
       "<BOOK NextOrder=\"3\" NextTrade=\"2\"><ORDER OrderNo=\"TB00000001\" Account=\"A1\" Qty=\"two\"/></BOOK>",
       "a number that does not read"},
  };
  std::filesystem::create_directories(kept_.state_folder);
  for (const auto& input : kCases) {
    SCOPED_TRACE(input.name);
    WriteTextFile(BookFile(), input.text);
    const std::string problem = RefusedStart(seed(), kept_);
    EXPECT_NE(std::string::npos, problem.find(BookFile())) << problem;
    EXPECT_NE(std::string::npos, problem.find(input.problem)) << problem;
    EXPECT_EQ(input.text, ReadTextFile(BookFile()));
  }
}

}  // namespace
}  // namespace testbroker_test
