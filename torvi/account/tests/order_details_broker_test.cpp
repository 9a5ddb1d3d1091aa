// The order details dialog against the test broker, signed on as trader01 on account A1
// through the client module's own sessions: an order amended to cross the market and
// filled in two parts shows the broker's two fills and its amendment.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/account_exports.h"
#include "account/order_details/today_order_details.h"
#include "kit_testing/idle_steps.h"
#include "testbroker/seed_data.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "ui/widget_module.h"
#include "win32/modal_responder.h"
#include "win32/window.h"

namespace account_testing {
namespace {

using Handle = boost::shared_ptr<CAPITrait>;
using Closure = boost::function<void()>;

class OrderDetailsBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(testsupport::kTrader);
    // The market moves only when a test steps it.
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, "A1"));
    // The order's own rows are filled on the UI thread through the main window, as the
    // main frame's is in the program.
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
    for (const testbroker::SeedSymbol& symbol : broker_.seed().symbols) {
      const testbroker::SeedClass* symbol_class = broker_.seed().FindClass(symbol.symbol_class);
      if (symbol_class && symbol_class->type == 1 && !symbol.spread && !symbol.inactive) {
        symbol_ = symbol.code;
        close_ = static_cast<int>(symbol.close);
        break;
      }
    }
    ASSERT_FALSE(symbol_.empty());
  }
  void TearDown() override {
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
  }

  // Sends a request of the test's own and answers its reply handle once it has come.
  template <class HandleClass, class Fill>
  Handle Ask(Fill fill) {
    struct Answer {
      bool done = false;
      Handle handle;
    };
    auto answer = std::make_shared<Answer>();
    auto handle = HandleClass::CreateInstance();
    fill(handle->GetData());
    handle->m_pVistor = &owner_;
    handle->m_fnCallback = [answer](const Handle& replied, Closure* closure) {
      *closure = [answer, replied] {
        answer->handle = replied;
        answer->done = true;
      };
    };
    handle->Request();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return answer->done; }));
    return std::move(answer->handle);
  }
  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::string symbol_;
  int close_ = 0;
  int owner_ = 0;
};

TEST_F(OrderDetailsBrokerTest, AnAmendedOrderFilledInTwoPartsShowsBothFillsAndItsAmendment) {
  Command("fill-next-order-in-parts 1");
  const Handle created = Ask<CAPI_client_order_requestcreate_field>([&](tagCLIENT_ORDER_REQUESTCREATE& order) {
    testsupport::PutText(order.AccountID, "A1");
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = 2;
    testsupport::PutText(order.Symbol, symbol_);
    testsupport::PutText(order.Exchange, "HKF");
    testsupport::PutText(order.Price, std::to_string(close_ - 200));
    testsupport::PutText(order.RequestBy, testsupport::kTrader);
  });
  const auto* reply = created ? dynamic_cast<const tagCLIENT_ORDER_REQUESTCREATE_RSP*>(created->m_pAPIStruct) : nullptr;
  ASSERT_NE(nullptr, reply);
  const std::string order_no = reply->OrderNo;
  // The amendment to a price that crosses the market fills one; the next moment the other.
  Ask<CAPI_client_order_requestamendField>([&](ClientOrderRequestAmendField& amend) {
    testsupport::PutText(amend.OrderNo, order_no);
    testsupport::PutText(amend.AccountID, "A1");
    amend.Status = 2;
    amend.ToQty = 2;
    testsupport::PutText(amend.ToPrice, std::to_string(close_ * 2));
  });
  broker_.server().StepPrices();

  int fills = 0, amendments = 0;
  CString first_fill, amendment_kind, status;
  kit_testing::IdleSteps steps;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    auto* dialog = dynamic_cast<CTodayOrderDetails*>(CWnd::FromHandlePermanent(request.window));
    if (dialog == nullptr) return win32::ModalReply::End(IDOK);
    steps.ThenWhen(
        [dialog] {
          return dialog->List(CTodayOrderDetails::kFillList).GetItemCount() >= 2 &&
                 dialog->List(CTodayOrderDetails::kAmendList).GetItemCount() >= 1;
        },
        [&, dialog] {
          fills = dialog->List(CTodayOrderDetails::kFillList).GetItemCount();
          amendments = dialog->List(CTodayOrderDetails::kAmendList).GetItemCount();
          first_fill = dialog->List(CTodayOrderDetails::kFillList).GetItemText(0, 5);
          amendment_kind = dialog->List(CTodayOrderDetails::kAmendList).GetItemText(0, 2);
          status = dialog->List(CTodayOrderDetails::kOrderList).GetItemText(0, 1);
          ::SendMessage(dialog->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
        });
    return win32::ModalReply::Drive();
  });
  AccountModule::ShowOrderDetails(CString(order_no.c_str()).GetString(), u"A1", 0, 0);
  EXPECT_EQ(2, fills) << "the broker's two fills";
  EXPECT_EQ(CString(u"1"), first_fill) << "one at a time";
  EXPECT_EQ(1, amendments);
  EXPECT_EQ(CString(u"AmendPrice"), amendment_kind);
  EXPECT_EQ(CString(order_no.c_str()), status) << "the order's number heads its row";
}

}  // namespace
}  // namespace account_testing
