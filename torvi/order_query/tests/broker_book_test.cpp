// The order book against the test broker, signed on as the account executive through the
// client module's own sessions: the "By Me" book of the AE's own entries, the clients'
// orders once "By My Clients" is ticked, a client's new order, entered in a sign-on of the
// client's, reaching the book by the AE order push, an order filled in two that the fill
// list's two rows make one row of, and the AE status pushes that take the AE it leads away
// and give it back.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/waitable_event.h"
#include "common_api/module_exports.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "order_query/order_query_document.h"
#include "testbroker/seed_data.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/seed_orders_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "testsupport/trade_client_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/packed_fields.h"
#include "torviapi/requests/order_entry_requests.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"

namespace order_query_testing {
namespace {

using testsupport::ReplyView;

class BrokerBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.RegisterDevice(testsupport::kTrader);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    const testbroker::SeedSymbol* future = testsupport::FirstPlainFuture(broker_.seed());
    ASSERT_TRUE(future);
    symbol_ = future->code;
    close_ = static_cast<int>(future->close);
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kAeUser, testsupport::kAePassword, "AB01"));
    // The AE's own entry at the desk, in a second sign-on, and a client's on the internet.
    ae_desk_ = broker_.Connect(testsupport::kAeUser, testsupport::kAePassword);
    ASSERT_TRUE(ae_desk_->LogOn("AB01"));
    trader_ = broker_.Connect(testsupport::kTrader, testsupport::kTraderPassword);
    ASSERT_TRUE(trader_->LogOn("A1"));
    own_ = Create(*ae_desk_, "AB01", testsupport::kAeId, 0, close_ - 100);
    client_ = Create(*trader_, "A1", "TRADER01", 1, close_ - 110);
    ASSERT_FALSE(own_.empty());
    ASSERT_FALSE(client_.empty());
    CConfigData::GetInstance()->SetFillCom(0);
    document_ = std::make_unique<COrderQueryDocument>();
  }

  // The document goes as the pane's does: its work is withdrawn first, so that no reply or
  // push under way reaches it afterwards; then what the API thread was handing over when
  // that happened is served, and the grid work it queued runs out: its grid modes have no
  // grid here, so that work is no grid's to drop. The document is the first of its visitors,
  // as in the pane's list: it owns the request handles of its replies (the details asked for
  // an order first seen in a push among them), which only its withdrawal forgets.
  void TearDown() override {
    // The other sign-ons go first, so that no new order event sets off pushes meanwhile.
    ae_desk_.reset();
    trader_.reset();
    if (document_) {
      document_->UnRegAndReq();
      std::vector<void*> visitors{document_.get()};
      document_->GetVistors(visitors);
      bool closed = false;
      SafeCloseWindow2(visitors, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
      std::atomic<bool> api_done{false};
      GetAPITaskManageInstance()->AddTaskInPack(
          boost::make_shared<testsupport::FunctionTask>([&api_done] { api_done = true; }));
      EXPECT_TRUE(testsupport::PumpUntil([&] { return api_done.load(); }));
      std::atomic<bool> drained{false};
      WidgetModule::GetGridListTaskManageInstance()->AddTaskInPack(
          boost::make_shared<CHPGridListBaseWorkTask>(nullptr, [&drained] { drained = true; }));
      EXPECT_TRUE(testsupport::PumpUntil([&] { return drained.load(); }));
      document_.reset();
    }
    module_.reset();
  }

  std::string Create(testsupport::TradeClientForTesting& client, const std::string& account,
                     const std::string& request_by, int from, int price, int qty = 2) {
    return testsupport::PlaceOrder(client, {account, symbol_, request_by, from, price, qty});
  }

  // Starts the first load with the owner boxes given (not the other clients' box); the boxes.
  OrderQueryBoxes LoadWith(int by_me, int by_other_ae, int by_my_clients) {
    OrderQueryBoxes boxes = document_->GetBoxes();
    boxes.by_me = by_me;
    boxes.by_other_ae = by_other_ae;
    boxes.by_my_clients = by_my_clients;
    boxes.by_other_clients = 0;
    document_->SetBoxes(boxes);
    document_->InitRegAndReq();
    return boxes;
  }

  // The tasks queued on the thread so far have run.
  static bool Drained(ITaskManage* queue) {
    std::atomic<bool> done{false};
    queue->AddTaskInPack(boost::make_shared<testsupport::FunctionTask>([&done] { done = true; }));
    return testsupport::PumpUntil([&] { return done.load(); });
  }

  bool Holds(const std::string& order_no) const { return document_->GetTodayMap().count(order_no) != 0; }

  testsupport::LogCaptureForTesting log_;
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::TradeClientForTesting> ae_desk_;
  std::unique_ptr<testsupport::TradeClientForTesting> trader_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::unique_ptr<COrderQueryDocument> document_;
  std::string symbol_;
  int close_ = 0;
  std::string own_;
  std::string client_;
};

TEST_F(BrokerBookTest, TheByMeBookGainsTheClientsOrdersWhenTheirBoxIsTickedAndAPushedClientOrder) {
  OrderQueryBoxes boxes = LoadWith(1, 0, 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return document_->IsListsLoaded() && Holds(own_); }));
  EXPECT_FALSE(Holds(client_)) << "not the AE's own entry";
  EXPECT_EQ(1u, document_->GetTodayMap().size());

  boxes.by_my_clients = 1;
  const std::string::size_type before = log_.Text().size();
  document_->SetBoxes(boxes);
  document_->ReRequestData();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return document_->IsListsLoaded() && Holds(client_) && Holds(own_); }));

  // The request again withdraws the AE's order push registration and makes it anew once the
  // led users are in; the order comes after the new one reached the broker (the first load's
  // registration is in the log too).
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return log_.Text().find("<AE_ORDER_PUSH AECode=\"AE01\" Action=\"1\"", before) != std::string::npos;
  })) << "the AE's own order pushes are registered again";
  const std::string pushed = Create(*trader_, "A1", "TRADER01", 1, close_ - 120);
  ASSERT_FALSE(pushed.empty());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Holds(pushed); })) << "the client's new order by the push";
  EXPECT_EQ("A1", TextOf(document_->GetTodayMap().at(pushed)->GetRecord().AccountID));
}

TEST_F(BrokerBookTest, AnOrderFilledInTwoIsOneFilledRowOfBothFills) {
  EXPECT_NE(std::string::npos, broker_.server().RunControlLine("fill-next-order-in-parts 3").find("3 at a time"));
  const std::string filled = Create(*trader_, "A1", "TRADER01", 1, close_ * 2, 5);
  ASSERT_FALSE(filled.empty());
  broker_.server().StepPrices();
  LoadWith(1, 0, 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return document_->IsListsLoaded() && Holds(own_); }));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return document_->GetFilledMap().count(filled) != 0; }));
  const COrderItem::Record& record = document_->GetFilledMap().at(filled)->GetRecord();
  EXPECT_EQ(5, record.FillQty) << "both fill rows";
  EXPECT_EQ(8, record.Status);
  EXPECT_FALSE(Holds(filled)) << "not working";
}

TEST_F(BrokerBookTest, AnAeStatusPushRemovingAndAddingTheLedAeRegistersItsPushesAgainAndReloadsTheBook) {
  LoadWith(1, 1, 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return document_->IsListsLoaded() && Holds(own_); }));
  EXPECT_TRUE(document_->IsLeader()) << "the broker's AE leads AE02";
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return log_.Text().find("<AE_ORDER_PUSH AECode=\"AE02\" Action=\"1\"") != std::string::npos;
  })) << "the led AE's order pushes are registered with By Other AE ticked";

  // As the switchboard passes it on: AE02 no longer works under this AE.
  std::string::size_type before = log_.Text().size();
  EXPECT_NE(std::string::npos,
            broker_.server()
                .RunControlLine("push-trade ae01 <ANSWER API=\"AE_STATUS_PUSH\" BroadcastSymbol=\"AE01\" Action=\"0\">"
                                "<ROW AuthorizeType=\"5\" RequestorUserID=\"AE02\"/></ANSWER>")
                .find("push-trade"));
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return log_.Text().find("<AE_ORDER_PUSH AECode=\"AE02\" Action=\"0\"", before) != std::string::npos;
  })) << "the removed AE's registration is withdrawn";
  EXPECT_FALSE(document_->IsLeader());
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return log_.Text().find("AE_ORDERS_LISTUNFILL", before) != std::string::npos && document_->IsListsLoaded() &&
           Holds(own_);
  })) << "requested and loaded again";

  before = log_.Text().size();
  broker_.server().RunControlLine(
      "push-trade ae01 <ANSWER API=\"AE_STATUS_PUSH\" BroadcastSymbol=\"AE01\" Action=\"1\">"
      "<ROW AuthorizeType=\"2\" RequestorUserID=\"AE02\"/></ANSWER>");
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return log_.Text().find("<AE_ORDER_PUSH AECode=\"AE02\" Action=\"1\"", before) != std::string::npos;
  })) << "the added AE's order pushes are registered";
  EXPECT_TRUE(document_->IsLeader());
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return log_.Text().find("AE_ORDERS_LISTUNFILL", before) != std::string::npos && document_->IsListsLoaded() &&
           Holds(own_);
  })) << "reloaded";
}

TEST_F(BrokerBookTest, APushHeldUpAheadOfTheDocumentWhileItGoesNeverReachesItAndItsPushesAreWithdrawn) {
  // A subscriber listed ahead of the document holds the delivery of a pushed order on the API
  // thread while the document goes, as when its pane closes with a push on its way.
  base::WaitableEvent release(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  std::atomic<int> held{0};
  int holder = 0;
  IBroadcastManage* broadcasts = GetBroadcastManageInstance();
  broadcasts->RegAEOrderPush(testsupport::kAeId, &holder,
                             [&](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {
                               if (held++ == 0) release.Wait();
                             });
  struct Leave {
    ~Leave() {
      release.Signal();
      broadcasts->UnregisterVistorBroadcast(holder);
    }
    base::WaitableEvent& release;
    IBroadcastManage* broadcasts;
    void* holder;
  } leave{release, broadcasts, &holder};
  ASSERT_TRUE(Drained(GetReqTaskManageInstance()));

  LoadWith(1, 0, 1);
  ASSERT_TRUE(
      testsupport::PumpUntil([&] { return document_->IsListsLoaded() && !document_->GetHandledUsers().empty(); }));
  // The document's own registration of the order pushes is in, behind the holder's.
  ASSERT_TRUE(Drained(GetReqTaskManageInstance()));
  const std::string pushed = Create(*trader_, "A1", "TRADER01", 1, close_ - 120);
  ASSERT_FALSE(pushed.empty());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return held.load() > 0; }));

  const std::string::size_type before = log_.Text().size();
  document_.reset();
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return log_.Text().find("<AE_STATUS_PUSH UserID=\"AE01\" Action=\"0\"", before) != std::string::npos;
  })) << "the document's last registrations are withdrawn as it goes";
  release.Signal();
  // The held delivery has run on to its end, past the document's place in it.
  EXPECT_TRUE(Drained(GetAPITaskManageInstance()));
  EXPECT_EQ(1, held.load());
}

}  // namespace
}  // namespace order_query_testing
