// The stock holding model against the test broker, signed on as trader02 on account B1
// through the client module's own sessions: the seeded holdings with the class the broker's
// class list lacks under its own code, and a lot's cover sent to the broker (keys too long for
// their fields refused) and pushed back as a new list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/bind/bind.hpp>

#include "account/positions/create_cover_box.h"
#include "account/positions/stock_holding_model.h"
#include "cash_voucher_fixture.h"
#include "common_api/module_exports.h"
#include "common_api/safe_close.h"
#include "holdings_broker_fixture.h"
#include "mfc/string_conversion.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/client_position_requests.h"

namespace account_testing {
namespace {

using boost::placeholders::_1;
using boost::placeholders::_2;

class StockHoldingBrokerTest : public HoldingsBrokerTest {
 protected:
  void SetUp() override {
    HoldingsBrokerTest::SetUp();
    if (HasFatalFailure()) return;
    model_ = std::make_unique<CStockHoldingModel>();
    model_->m_fnUpdated = [this](int, bool) {
      ++updates_;
      return 0;
    };
  }
  void TearDown() override {
    if (model_) {
      GetBroadcastManageInstance()->UnRegClientStockHoldingPush("B1", model_.get());
      bool closed = false;
      SafeCloseWindow2({model_.get()}, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
      model_.reset();
    }
    module_.reset();
  }

  void Query() {
    auto handle = CAPI_client_stockholding_queryvalue_field::CreateInstance();
    testsupport::PutText(handle->GetData().AccountID, "B1");
    handle->m_pVistor = model_.get();
    handle->m_fnCallback =
        boost::bind(&CStockHoldingModel::API_client_stockholding_queryvalue_RSP, model_.get(), _1, _2);
    handle->Request();
  }
  bool WaitForUpdates(int count) {
    return testsupport::PumpUntil([&] { return updates_ >= count; });
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& holding : model_->GetHoldings()) {
      rows.push_back(Utf8Of(holding->StockCode) + "|" + Utf8Of(holding->StockName) + "|" + Utf8Of(holding->TotalQty) +
                     "|" + Utf8Of(holding->CoveredQty) + "|" + Utf8Of(holding->RemainedQty) + "|" +
                     Utf8Of(holding->BorrowQty));
    }
    return rows;
  }

  std::unique_ptr<CStockHoldingModel> model_;
  int updates_ = 0;
};

TEST_F(StockHoldingBrokerTest, TheSeededHoldingsArriveAndACoverIsPushedBackAsANewList) {
  Query();
  ASSERT_TRUE(WaitForUpdates(1));
  EXPECT_EQ((std::vector<std::string>{"TCH|Tencent Stock Options|2,000|500|1,500|0", "XYZ||300|0|300|-1,200"}), Rows());

  GetBroadcastManageInstance()->RegClientStockHoldingPush(
      "B1", model_.get(), boost::bind(&CStockHoldingModel::OnRtn_client_stockholding_push, model_.get(), _1, _2));
  // A key too long for its field is never cut to name another record: nothing is sent.
  const std::string long_key(60, '7');
  for (const int field : {0, 1, 2, 3}) {
    SCOPED_TRACE(field);
    CoverLot lot{"B1", "O1", "B1-T1", "TCH300C4", 100};
    std::string* keys[] = {&lot.account, &lot.order_no, &lot.trade_no, &lot.symbol};
    *keys[field] = long_key;
    EXPECT_FALSE(RequestCoverCreate(lot, model_.get()));
  }
  EXPECT_TRUE(RequestCoverCreate(CoverLot{"B1", "O1", "B1-T1", "TCH300C4", 700}, model_.get()));
  ASSERT_TRUE(WaitForUpdates(2));
  EXPECT_EQ((std::vector<std::string>{"TCH|Tencent Stock Options|2,000|1,200|800|0", "XYZ||300|0|300|-1,200"}), Rows());
}

}  // namespace
}  // namespace account_testing
