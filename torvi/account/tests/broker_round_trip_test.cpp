// The account document against the test broker, signed on through the client module's own
// sessions: the today tab's lists loaded for the account switched to, an order entered
// afterwards pushed into the working list with its detail asked for, and an order that
// crosses the market moved to the filled list with its fill shown.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/bind/bind.hpp>

#include "account_test_support.h"
#include "common_api/module_exports.h"
#include "config_store/config_data.h"
#include "testbroker/seed_data.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/replies/order_request_replies.h"

namespace account_testing {
namespace {

using boost::placeholders::_1;
using boost::placeholders::_2;
using Strings = std::vector<std::string>;

template <std::size_t N>
void Copy(char (&field)[N], const std::string& text) {
  std::strncpy(field, text.c_str(), N - 1);
}

class BrokerRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(testsupport::kTrader);
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOn(broker_, testsupport::kTrader, testsupport::kTraderPassword, "A1"));
    // A futures contract of the seed that trades on its own.
    for (const testbroker::SeedSymbol& symbol : broker_.seed().symbols) {
      const testbroker::SeedClass* symbol_class = broker_.seed().FindClass(symbol.symbol_class);
      if (symbol_class && symbol_class->type == 1 && !symbol.spread && !symbol.inactive) {
        symbol_ = symbol.code;
        close_ = static_cast<int>(symbol.close);
        break;
      }
    }
    ASSERT_FALSE(symbol_.empty());
    CConfigData::GetInstance()->SetFillCom(0);
    host_ = std::make_unique<DocumentHost>();
    host_->AddTodayTab();
    document().SetMainFrame(&host_->frame());
    // What the today tab does when it starts: the account's order pushes, then its lists.
    host_->today->on_init = [this] { StartTodayTab(); };
  }

  void TearDown() override {
    if (host_) {
      GetBroadcastManageInstance()->UnregisterVistorBroadcast(&document());
      RemoveApiVistor(&document());
      host_.reset();
    }
    module_.reset();
  }

  CAccountDocument& document() { return host_->document(); }

  void StartTodayTab() {
    CAccountDocument* document = &host_->document();
    const std::string account = document->GetCurAccountID();
    GetBroadcastManageInstance()->RegClientOrderPush(
        account, document, boost::bind(&CAccountDocument::RtnClient_Order_Push, document, _1, _2));
    auto triggers = CAPI_client_trigger_orders_listField::CreateInstance();
    Copy(triggers->GetData().AccountID, account);
    triggers->m_pVistor = document;
    triggers->m_fnCallback = boost::bind(&CAccountDocument::API_trigger_orders_listfill_RSP, document, _1, _2);
    triggers->Request();
    auto filled = CAPI_client_orders_listfill_field::CreateInstance();
    Copy(filled->GetData().AccountID, account);
    filled->m_pVistor = document;
    filled->m_fnCallback = boost::bind(&CAccountDocument::API_client_orders_listfill_RSP, document, _1, _2);
    filled->Request();
    auto working = CAPI_client_orders_listunfill_field::CreateInstance();
    Copy(working->GetData().AccountID, account);
    working->m_pVistor = document;
    working->m_fnCallback = boost::bind(&CAccountDocument::API_client_orders_listunfill_RSP, document, _1, _2);
    working->Request();
  }

  // Enters an order of "A1" as the order entry would, and answers its number once the
  // broker took it.
  std::string Enter(int buy_sell, int qty, int price) {
    auto order = CAPI_client_order_requestcreate_field::CreateInstance();
    tagCLIENT_ORDER_REQUESTCREATE& data = order->GetData();
    Copy(data.AccountID, "A1");
    data.BuySell = buy_sell;
    data.Status = 1;
    data.Qty = qty;
    Copy(data.Symbol, symbol_);
    Copy(data.Exchange, "HKF");
    Copy(data.Price, std::to_string(price));
    Copy(data.RequestBy, testsupport::kTrader);
    std::string number;
    bool answered = false;
    order->m_pVistor = &entry_;
    order->m_fnCallback = [&number, &answered](const CAccountDocument::Handle& handle, CAccountDocument::Closure* closure) {
      const auto* reply = dynamic_cast<const tagCLIENT_ORDER_REQUESTCREATE_RSP*>(handle->m_pAPIStruct);
      const std::string got = reply != nullptr ? std::string(reply->OrderNo) : std::string();
      *closure = [&number, &answered, got] {
        number = got;
        answered = true;
      };
    };
    order->Request();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return answered; }));
    return number;
  }

  // The broker's requests of `api` holding `part` so far.
  int Sent(const std::string& api, const std::string& part = "") const {
    const std::string text = log_.Text();
    int count = 0;
    for (std::size_t at = text.find(" <- "); at != std::string::npos; at = text.find(" <- ", at + 1)) {
      const std::size_t end = text.find("\n[", at);
      const std::string entry = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      count += entry.find("<" + api + " ") != std::string::npos && entry.find(part) != std::string::npos;
    }
    return count;
  }

  ::testing::AssertionResult SwitchToA1() {
    document().ChangeSubClientID("A1", 0);
    if (!testsupport::PumpUntil([&] { return host_->today->init == 1; })) {
      return ::testing::AssertionFailure() << "the tab did not start";
    }
    if (!testsupport::PumpUntil([&] { return Sent("CLIENT_ORDERS_LISTUNFILL") == 1; })) {
      return ::testing::AssertionFailure() << "no working list asked for";
    }
    return ::testing::AssertionSuccess();
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::unique_ptr<DocumentHost> host_;
  int entry_ = 0;
  std::string symbol_;
  int close_ = 0;
};

TEST_F(BrokerRoundTripTest, TheListsOfTheAccountSwitchedToHoldItsOrdersOfTheDay) {
  const std::string resting = Enter(1, 2, close_ - 100);
  const std::string crossed = Enter(1, 1, close_ + 100);
  ASSERT_FALSE(resting.empty());
  ASSERT_FALSE(crossed.empty());
  ASSERT_TRUE(SwitchToA1());
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return NumbersOf(document().GetUnFilledList()) == Strings{resting} &&
           NumbersOf(document().GetFilledList()) == Strings{crossed};
  })) << "working: " << NumbersOf(document().GetUnFilledList()).size()
      << ", filled: " << NumbersOf(document().GetFilledList()).size();
  EXPECT_TRUE(document().GetTriggerList().empty());
  EXPECT_EQ(Strings{resting}, KeysOf(document().GetLiveOrderMap()));
  EXPECT_EQ(Strings{crossed}, KeysOf(document().GetFilledOrderMap()));
  EXPECT_EQ(1, Sent("CLIENT_ORDERS_LISTFILL", "AccountID=\"A1\""));
  EXPECT_EQ(1, Sent("CLIENT_TRIGGER_ORDERS_LIST", "AccountID=\"A1\""));
  EXPECT_EQ(1, document().GetUnFilledGridMode()->GetItemCount()) << "shown";
}

TEST_F(BrokerRoundTripTest, AnOrderEnteredLaterIsPushedIntoTheWorkingListWithItsDetailAskedFor) {
  ASSERT_TRUE(SwitchToA1());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Sent("CLIENT_ORDER_PUSH") >= 1; }));
  const std::string resting = Enter(2, 3, close_ + 300);
  ASSERT_FALSE(resting.empty());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return NumbersOf(document().GetUnFilledList()) == Strings{resting}; }));
  EXPECT_EQ(Strings{resting}, KeysOf(document().GetLiveOrderMap()));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Sent("SIMPLE_ORDER_DETAIL_LIST", resting) == 1; }))
      << "a queued order's detail is asked for";
  const OrderRow row = document().GetUnFilledList().front();
  // The push names no handling AE; the detail does.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return std::string(row->GetRecord().HandlingAE) == "AE01"; }))
      << "the detail's answer is applied to the row";
  EXPECT_EQ(4, row->GetRecord().Status);
  EXPECT_EQ(3, row->GetRecord().LeavesQty);
  EXPECT_TRUE(document().GetFilledList().empty());
}

TEST_F(BrokerRoundTripTest, AnOrderThatCrossesTheMarketMovesToTheFilledListAndItsFillIsShown) {
  ASSERT_TRUE(SwitchToA1());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Sent("CLIENT_ORDER_PUSH") >= 1; }));
  const std::string crossed = Enter(1, 2, close_ + 100);
  ASSERT_FALSE(crossed.empty());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return NumbersOf(document().GetFilledList()) == Strings{crossed}; }));
  EXPECT_TRUE(document().GetUnFilledList().empty());
  EXPECT_TRUE(document().GetLiveOrderMap().empty());
  EXPECT_EQ(Strings{crossed}, KeysOf(document().GetFilledOrderMap()));
  const OrderRow row = document().GetFilledList().front();
  EXPECT_EQ(8, row->GetRecord().Status);
  EXPECT_EQ(2, row->GetRecord().FillQty);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !host_->today->filled.empty(); }));
  const FilledInfo& info = *host_->today->filled.front();
  EXPECT_EQ(CString(u"A1"), info.account);
  EXPECT_EQ(CString(crossed.c_str()), info.order_no);
  EXPECT_DOUBLE_EQ(close_, info.price) << "a crossing limit fills at the market";
  EXPECT_TRUE(info.buy);
}

}  // namespace
}  // namespace account_testing
