// The main program's side of the order module: the program's hook table fills the order
// module's entries, created orders are filed in the data cache and a client order's reply
// leaves no order item behind, a trigger order's reply becomes a row of its account's
// trigger list, and the module's panes are asked of the frame with their IDs and looks.
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common_api/comm_data.h"
#include "order_ticket/adv_order_obj.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/adv_order_reflector.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/replies/sign_on_order_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/code_page.h"

namespace torvi_test {
namespace {

using Row = tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream;

// The rows handed to the account documents, with their accounts.
struct TriggerRows {
  // The two vectors run in parallel: index i in both comes from the same hook call.
  std::vector<std::string> accounts;
  std::vector<Row> rows;
};

// Runs the reflector without a frame or a broker. The hook that would hand rows to the account
// documents is replaced by one that records them in added_, so a test can follow an order from its
// request to the finished row.
class AdvOrderReflectorTest : public ::testing::Test {
 protected:
  AdvOrderReflectorTest() {
    // Starts from the installed table and replaces one entry, so the other hooks keep working as
    // before.
    TorviModuleHooks hooks = ModuleHooks();
    hooks.add_created_trigger_row = [this](const std::string& account, const Row& row) {
      added_.accounts.push_back(account);
      added_.rows.push_back(row);
    };
    scoped_hooks_.emplace(std::move(hooks));
  }
  ~AdvOrderReflectorTest() override {
    // The data cache is a process-wide singleton, so orders filed by one test would otherwise
    // still be found by the next.
    CCommData::GetInstance()->ClearCreateOrder();
    CCommData::GetInstance()->ClearCreateTiggerOrder();
    CCommData::GetInstance()->ClearOrderItem();
  }

  // Builds a request whose values can be recognised in the resulting row. The price has a
  // thousands separator and the comment mixes Chinese and ASCII, so both conversions are
  // exercised. The reference is what a reply is matched by.
  static tagTRIGGER_ORDER_REQUESTCREATE Trigger(int reference) {
    tagTRIGGER_ORDER_REQUESTCREATE request;
    request.Reference = reference;
    testsupport::PutText(request.AccountID, "A1");
    testsupport::PutText(request.Exchange, "HKF");
    testsupport::PutText(request.Symbol, "HSIF4");
    testsupport::PutText(request.Price, "1,234.5");
    testsupport::PutText(request.TriggerTime, "20240105093000");
    std::u16string comment = u"止损 stop";
    std::copy(comment.begin(), comment.end(), request.Comment);
    request.BuySell = 2;
    request.Qty = 3;
    request.OI = 2;
    request.OV = 5;
    request.OpenClose = 1;
    request.FIFO = 1;
    return request;
  }

  // Members are destroyed in reverse order: the reflector first, then the hook scope, then these
  // rows. The hook's lambda writes here through the fixture, so this member must stay declared
  // before the scope.
  TriggerRows added_;
  // Optional, so that a test can end the replacement early and see the table beneath it.
  std::optional<ScopedModuleHooksForTesting> scoped_hooks_;
  // Constructing it also binds it to the order sender singleton, so each test begins with this
  // reflector bound.
  CAdvOrderReflector reflector_{nullptr};
};

TEST_F(AdvOrderReflectorTest, TheProgramsHookTableFillsTheOrderModulesEntries) {
  // Without this the checks would look at the fixture's modified copy instead of the table
  // installed before it.
  scoped_hooks_.reset();
  EXPECT_TRUE(ModuleHooks().make_order_reflector);
  EXPECT_TRUE(ModuleHooks().save_order_state);
  EXPECT_TRUE(ModuleHooks().show_api_error);
  EXPECT_EQ(1, AdvanceOrderModule::IOrderTicket::GetInstance()->SaveState());
}

TEST_F(AdvOrderReflectorTest, TheReflectorIsBoundToTheOrderSenderForItsLifetime) {
  EXPECT_EQ(&reflector_, CAdvOrderObj::Instance().GetReflector());
  {
    // The latest reflector constructed takes over the binding. When it goes the sender is left
    // with none; the earlier reflector is not bound again, though it is still alive and its
    // methods can still be called.
    CAdvOrderReflector second(nullptr);
    EXPECT_EQ(&second, CAdvOrderObj::Instance().GetReflector());
  }
  EXPECT_EQ(nullptr, CAdvOrderObj::Instance().GetReflector());
  EXPECT_EQ(1, reflector_.WriteLog(u"anything"));
  EXPECT_EQ(1, reflector_.OnInsertLateTrade(nullptr)) << "the base's answer";
}

TEST_F(AdvOrderReflectorTest, ATriggerReplyBecomesARowOfItsAccountsTriggerList) {
  tagTRIGGER_ORDER_REQUESTCREATE request = Trigger(7001);
  // The request is filed under its reference, 7001. The reply below brings only the order number
  // and status, and the same reference lets the reflector fill the rest of the row from the
  // request.
  EXPECT_EQ(0, reflector_.OnInsertTriggerOrder(&request));
  tagTRIGGER_ORDER_REQUESTCREATE_RSP reply;
  testsupport::PutText(reply.OrderNo, "T100");
  reply.OrderStatus = 4;
  EXPECT_EQ(0, reflector_.OnInsertTriggerOrderRsp(&reply, 7001));
  ASSERT_EQ(std::vector<std::string>{"A1"}, added_.accounts);
  const Row& row = added_.rows[0];
  EXPECT_STREQ("T100", row.OrderNo);
  EXPECT_EQ(4, row.Status);
  EXPECT_STREQ("A1", row.AccountID);
  EXPECT_STREQ("HKF", row.Exchange);
  EXPECT_EQ(2, row.Side);
  EXPECT_STREQ("HSIF4", row.Symbol);
  EXPECT_EQ(3, row.Qty);
  // The new row's remaining quantity equals its full quantity, 3.
  EXPECT_EQ(3, row.LeavesQty);
  EXPECT_DOUBLE_EQ(1234.5, row.Price) << "the separators are removed";
  EXPECT_DOUBLE_EQ(1234.5, row.ExePrice);
  // The request holds UTF-16 but the row holds narrow text, so the expected value is converted to
  // the ANSI code page as well.
  EXPECT_EQ(win32::WideToMultiByte(u"止损 stop", CP_ACP), std::string(row.Comment));
  // Trigger() supplies no input time, so only the length can be checked: 14 characters, as in the
  // trigger time.
  EXPECT_EQ(14u, std::strlen(row.InpDatetime)) << row.InpDatetime;
  EXPECT_STREQ("20240105093000", row.ExeDateTime);
  EXPECT_EQ(2, row.OrdType);
  EXPECT_EQ(5, row.OV);
  EXPECT_EQ(1, row.OpenClose);
  EXPECT_EQ(1, row.FIFO);
  EXPECT_EQ(1, row.FuturesOptions);
  EXPECT_EQ(1, row.TriggerOrder);
}

TEST_F(AdvOrderReflectorTest, ATriggerReplyOfAnUnknownOrderOrWithoutAnOpenDocumentAddsNothing) {
  tagTRIGGER_ORDER_REQUESTCREATE_RSP reply;
  testsupport::PutText(reply.OrderNo, "T101");
  // No request was filed under 7999. The reply is still answered with 0, but there is nothing to
  // build a row from.
  EXPECT_EQ(0, reflector_.OnInsertTriggerOrderRsp(&reply, 7999));
  EXPECT_TRUE(added_.rows.empty());

  scoped_hooks_.reset();
  TorviModuleHooks without_documents = ModuleHooks();
  // Here the request is known and the hook entry is empty, so the reflector has to test the entry
  // before calling it.
  without_documents.add_created_trigger_row = nullptr;
  ScopedModuleHooksForTesting scoped(without_documents);
  tagTRIGGER_ORDER_REQUESTCREATE request = Trigger(7002);
  reflector_.OnInsertTriggerOrder(&request);
  EXPECT_EQ(0, reflector_.OnInsertTriggerOrderRsp(&reply, 7002));
  EXPECT_TRUE(added_.rows.empty());
}

TEST_F(AdvOrderReflectorTest, ACommentTooLongForTheRowIsCutBetweenCharacters) {
  tagTRIGGER_ORDER_REQUESTCREATE request = Trigger(7003);
  // Fills every unit but the last, the longest comment that leaves room for a terminator.
  for (std::size_t i = 0; i + 1 < std::size(request.Comment); ++i) request.Comment[i] = u'中';
  reflector_.OnInsertTriggerOrder(&request);
  tagTRIGGER_ORDER_REQUESTCREATE_RSP reply;
  reflector_.OnInsertTriggerOrderRsp(&reply, 7003);
  ASSERT_EQ(1u, added_.rows.size());
  const std::string comment = added_.rows[0].Comment;
  // Strictly less, because the terminator needs a place in the field too.
  EXPECT_LT(comment.size(), sizeof(Row::Comment));
  // A character cut in half would not convert back to the same one, so comparing with a run of
  // whole characters of equal length reveals a bad cut.
  const std::u16string back = win32::MultiByteToWide(comment, CP_ACP);
  EXPECT_EQ(std::u16string(back.size(), u'中'), back) << "whole characters only";
}

TEST_F(AdvOrderReflectorTest, PriceTextsBecomeNumbers) {
  // Commas are dropped wherever they stand, so "1,2,3" gives 123. Text that is not a number as a
  // whole gives 0: "12abc" is 0, not 12.
  const struct {
    const char* text;
    double price;
  } kCases[] = {{"1,234.5", 1234.5}, {"17000", 17000}, {"1,2,3", 123}, {"-0.25", -0.25}, {"", 0},
                {"abc", 0},          {"12abc", 0}};
  for (const auto& c : kCases) {
    char field[21] = {};
    testsupport::PutText(field, c.text);
    EXPECT_DOUBLE_EQ(c.price, CAdvOrderReflector::PriceOfText(field, sizeof(field))) << c.text;
  }
  // All four characters are digits and no terminator follows, so the width passed in is the only
  // thing that ends the reading.
  char full[4] = {'1', '2', '3', '4'};
  EXPECT_DOUBLE_EQ(1234, CAdvOrderReflector::PriceOfText(full, sizeof(full))) << "read within its width";
}

TEST_F(AdvOrderReflectorTest, AClientOrdersReplyLeavesNoOrderItemBehind) {
  CCommData* data = CCommData::GetInstance();
  const auto take_item = [data](const char* order_no) {
    // The caller owns the item returned, so the unique_ptr frees it even when it is only a
    // temporary inside an assertion.
    return std::unique_ptr<tagORDERITEM>(data->GetOrderItemByOrderNo(order_no));
  };
  // An item under the number, as an earlier reply to the order left it.
  const auto file_item = [data](long reference, const std::string& order_no) {
    tagCLIENT_ORDER_REQUESTCREATE_RSP earlier;
    testsupport::PutText(earlier.OrderNo, order_no);
    tagCLIENT_ORDER_REQUESTCREATE_RSP* filed = &earlier;
    data->UpdateCreateOrder(filed, static_cast<unsigned long>(reference));
  };
  tagCLIENT_ORDER_REQUESTCREATE request;
  request.Reference = 7101;
  testsupport::PutText(request.AccountID, "A1");
  testsupport::PutText(request.Symbol, "HSIF4");
  EXPECT_EQ(0, reflector_.OnInsertOrder(&request));
  EXPECT_NE(nullptr, data->GetCrateOrderByref(7101)) << "filed for the credit check";
  // A control under another number: it shows that order 7101 can have items filed, so the null
  // results below mean an item was removed or never left, not that filing was impossible.
  file_item(7101, "C0");
  ASSERT_NE(nullptr, take_item("C0")) << "the order can have items filed";

  tagCLIENT_ORDER_REQUESTCREATE_RSP reply;
  testsupport::PutText(reply.OrderNo, "C100");
  EXPECT_EQ(0, reflector_.OnInsertOrderRsp(&reply, 7101));
  EXPECT_EQ(nullptr, take_item("C100"));
  EXPECT_NE(nullptr, data->GetCrateOrderByref(7101)) << "the created order stays";

  // The reply reaches the data cache: an item already under its number goes with it, also
  // when the cache never knew the order replied to.
  file_item(7101, "C100");
  // This time an item is waiting under C100 before the reply comes, and it has to be gone
  // afterwards.
  EXPECT_EQ(0, reflector_.OnInsertOrderRsp(&reply, 7101));
  EXPECT_EQ(nullptr, take_item("C100"));
  file_item(7101, "C101");
  testsupport::PutText(reply.OrderNo, "C101");
  // The item was filed through 7101 but the reply names 7999, so the removal must go by order
  // number and not by reference.
  EXPECT_EQ(0, reflector_.OnInsertOrderRsp(&reply, 7999));
  EXPECT_EQ(nullptr, take_item("C101"));
  EXPECT_EQ(0, reflector_.OnInsertOrderRsp(nullptr, 7101));
}

// A client order's reply is reflected on the API thread while the UI thread destroys the
// reflector: the destruction waits until the reply has been reflected, and nothing reaches
// the reflector once it is gone.
TEST_F(AdvOrderReflectorTest, AReflectorDestroyedWhileAnotherThreadReflectsAReplyWaitsForIt) {
  CAdvOrderObj& sender = CAdvOrderObj::Instance();
  // This takes the binding over from the fixture's reflector, so the sender now reaches the one
  // that the test destroys.
  auto reflector = std::make_unique<CAdvOrderReflector>(nullptr);
  ASSERT_EQ(reflector.get(), sender.GetReflector());
  tagCLIENT_ORDER_REQUESTCREATE request;
  request.Reference = 7201;
  testsupport::PutText(request.AccountID, "A1");
  reflector->OnInsertOrder(&request);

  // Both threads add events, so the list needs its own lock.
  std::mutex events_lock;
  std::vector<std::string> events;
  const auto note = [&](const std::string& event) {
    std::lock_guard<std::mutex> hold(events_lock);
    events.push_back(event);
  };
  // "entered" tells the UI thread that the reply is inside the reflector's call; "released" holds
  // the reply there until the destruction is waiting. Together they fix the interleaving without
  // sleeps.
  std::promise<void> entered;
  std::promise<void> released;
  std::shared_future<void> release = released.get_future().share();
  std::thread api_thread([&] {
    sender.WithReflector([&](AdvanceOrderModule::IAdvanceOrderReflector& bound) {
      entered.set_value();
      release.wait();
      tagCLIENT_ORDER_REQUESTCREATE_RSP reply;
      testsupport::PutText(reply.OrderNo, "C200");
      bound.OnInsertOrderRsp(&reply, 7201);
      // Noted before the call returns, and so before the waiting destruction can go on.
      note("reflected");
    });
  });
  // Without this wait the reflector could be destroyed before the reply had entered, and there
  // would be nothing to wait for.
  entered.get_future().wait();
  // The destruction lets the reply go on only once it has to wait for it.
  int waits = 0;
  // Runs on the destroying thread when it finds a call in progress. It is the only place that
  // releases the reply, so if the destruction did not wait, the join below would hang. A promise
  // can be set only once, so the hook must not run twice.
  sender.SetUnbindWaitHookForTesting([&] {
    ++waits;
    released.set_value();
  });
  reflector.reset();
  note("destroyed");
  // After the join no other thread touches the events, so they can be read without the lock.
  api_thread.join();
  // The hook refers to locals of this test while the sender is a singleton that outlives them, so
  // it must be taken off.
  sender.SetUnbindWaitHookForTesting(nullptr);

  EXPECT_EQ(1, waits);
  EXPECT_EQ((std::vector<std::string>{"reflected", "destroyed"}), events);
  EXPECT_EQ(nullptr, sender.GetReflector());
  bool reached = false;
  // With no reflector bound, the function passed in is not called at all.
  sender.WithReflector([&](AdvanceOrderModule::IAdvanceOrderReflector&) { reached = true; });
  EXPECT_FALSE(reached);
}

// A reflector destroyed inside a call that reached it on the same thread does not wait for
// that call, which is further up its own stack.
TEST_F(AdvOrderReflectorTest, AReflectorDestroyedInsideItsOwnCallDoesNotWait) {
  CAdvOrderObj& sender = CAdvOrderObj::Instance();
  auto reflector = std::make_unique<CAdvOrderReflector>(nullptr);
  int waits = 0;
  sender.SetUnbindWaitHookForTesting([&] { ++waits; });
  bool reached = false;
  sender.WithReflector([&](AdvanceOrderModule::IAdvanceOrderReflector& bound) {
    // Compared before the reset, since the reference dangles once the reflector is destroyed.
    reached = &bound == reflector.get();
    // Waiting here would deadlock: the call cannot end until this destruction returns.
    reflector.reset();
  });
  sender.SetUnbindWaitHookForTesting(nullptr);
  EXPECT_TRUE(reached);
  EXPECT_EQ(0, waits);
  EXPECT_EQ(nullptr, sender.GetReflector());
}

TEST_F(AdvOrderReflectorTest, WithoutAFrameNoPaneIsMade) {
  // A deliberately non-null value that is never dereferenced. Finding null afterwards proves that
  // the output was written, not merely left alone.
  CRCPaneDialog* pane = reinterpret_cast<CRCPaneDialog*>(1);
  reflector_.CreateQuickOrderPane(RUNTIME_CLASS(CRCPaneDialog), &pane);
  EXPECT_EQ(nullptr, pane);
}

// The frame's pane factory, as the order module reaches it from the running program.
class AdvOrderReflectorPanesTest : public TorviAppTest {
 protected:
  // The arguments of one call to the frame's pane factory.
  struct Asked {
    CMainFrame* frame;
    CRuntimeClass* pane_class;
    UINT first_id;
    UINT last_id;
    UINT text_id;
    UINT icon;
  };
};

TEST_F(AdvOrderReflectorPanesTest, EachPaneKindHasItsIdsCaptionAndIcon) {
  std::vector<Asked> asked;
  // The frame gets its reflector during the start, so this entry has to be installed before
  // Start().
  hooks_.make_order_reflector = &torvi::MakeOrderReflector;
  hooks_.create_pane_by_class = [&asked](CMainFrame& frame, CRuntimeClass* pane_class, UINT first_id, UINT last_id,
                                         UINT text_id, UINT icon) -> CRCPaneDialog* {
    // Recording the call and returning null keeps real panes from being made; the null is also
    // what the reflector hands back through its output pointer.
    asked.push_back({&frame, pane_class, first_id, last_id, text_id, icon});
    return nullptr;
  };
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  ASSERT_TRUE(Start());
  CMainFrame* frame = Frame();
  ASSERT_NE(nullptr, frame);
  auto* reflector = static_cast<CAdvOrderReflector*>(frame->GetOrderReflector());
  ASSERT_NE(nullptr, reflector);
  EXPECT_EQ(reflector, CAdvOrderObj::Instance().GetReflector()) << "the frame's reflector is the one bound";

  CRuntimeClass* pane_class = RUNTIME_CLASS(CRCPaneDialog);
  CRCPaneDialog* pane = nullptr;
  reflector->CreateAdvOrderPane(pane_class, &pane, static_cast<korvane_common::FuturesOptionsType>(2));
  reflector->CreateAdvOrderPane(pane_class, &pane, static_cast<korvane_common::FuturesOptionsType>(1));
  reflector->CreateAdvOrderPane(pane_class, &pane, static_cast<korvane_common::FuturesOptionsType>(0));
  reflector->CreateQuickOrderPane(pane_class, &pane);
  reflector->CreateMarketMakerOrderPane(pane_class, &pane);
  EXPECT_EQ(nullptr, pane);
  // One row per call above, in the same order: first ID, last ID, caption text ID, icon. Type 2
  // takes 41550 to 41599, which lies within the 41500 to 41599 that types 1 and 0 share.
  const std::vector<std::vector<UINT>> looks = {{41550, 41599, 44600, 57},
                                                {41500, 41599, 30461, 5},
                                                {41500, 41599, 30461, 5},
                                                {41200, 41299, 32139, 6},
                                                {31003, 31004, 31001, 5}};
  // Checked first and fatally, because the loop indexes both vectors by the number of calls
  // recorded.
  ASSERT_EQ(looks.size(), asked.size());
  for (std::size_t i = 0; i < asked.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frame, asked[i].frame);
    EXPECT_EQ(pane_class, asked[i].pane_class);
    EXPECT_EQ(looks[i], (std::vector<UINT>{asked[i].first_id, asked[i].last_id, asked[i].text_id, asked[i].icon}));
  }
  EXPECT_EQ(CloseAndRun(), 0);
  // Closing the frame destroys its reflector, which clears the binding before the application
  // itself is ended.
  EXPECT_EQ(nullptr, CAdvOrderObj::Instance().GetReflector()) << "unbound with the frame";
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
