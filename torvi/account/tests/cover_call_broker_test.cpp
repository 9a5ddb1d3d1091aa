// The cover call tab's model against the test broker, signed on as trader01 on its stock
// option account S1 through the client module's own sessions: the seeded calls with their
// uncovered quantities, a cover amended to 3 and then cancelled, each answered and pushed
// back as the account's new list, which a fresh query from the broker then agrees with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/positions/cover_call_model.h"
#include "cash_voucher_fixture.h"
#include "common_api/module_exports.h"
#include "common_api/safe_close.h"
#include "holdings_broker_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "torviapi/broadcast_manage.h"

namespace account_testing {
namespace {

class CoverCallBrokerTest : public HoldingsBrokerTest {
 protected:
  void SetUp() override {
    SignOn(testsupport::kTrader, testsupport::kTraderPassword, "S1");
    if (HasFatalFailure()) return;
    model_ = std::make_unique<CCoverCallModel>();
    model_->m_fnListUpdate = [this](boost::shared_ptr<CCoverCallModel::Rows> rows, int) {
      lists_.push_back(rows ? *rows : CCoverCallModel::Rows());
    };
    model_->m_fnRequestResult = [this](const CString& order_no, const int& quantity) {
      results_.push_back(Utf8Of(order_no) + " " + std::to_string(quantity));
    };
  }
  void TearDown() override {
    if (model_) {
      GetBroadcastManageInstance()->UnRegCoverCallPush("S1", model_.get());
      bool closed = false;
      SafeCloseWindow2({model_.get()}, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&closed] { return closed; }));
      model_.reset();
    }
    module_.reset();
  }

  // "order qty/covered/uncovered" of each row of the last list.
  std::vector<std::string> LastList() const {
    std::vector<std::string> rows;
    if (lists_.empty()) return rows;
    for (const auto& row : lists_.back()) {
      rows.push_back(Utf8Of(row->GetOrderNo()) + " " + Utf8Of(row->GetQty()) + "/" + Utf8Of(row->GetCoverQty()) + "/" +
                     Utf8Of(row->GetUncoveredQty()));
    }
    return rows;
  }
  bool WaitForLists(std::size_t count) {
    return testsupport::PumpUntil([&] { return lists_.size() >= count; });
  }

  std::unique_ptr<CCoverCallModel> model_;
  std::vector<CCoverCallModel::Rows> lists_;
  std::vector<std::string> results_;
};

TEST_F(CoverCallBrokerTest, AnAmendedAndACancelledCoverArePushedBackAndTheBrokerAgrees) {
  ASSERT_TRUE(model_->ReqCoverCallQueryValue("S1"));
  ASSERT_TRUE(WaitForLists(1));
  EXPECT_EQ((std::vector<std::string>{"SO000001 500/200/300", "SO000002 10/4/6", "SO000003 2/4/0"}), LastList())
      << "a call covered beyond its quantity has none uncovered";

  ASSERT_TRUE(model_->ReqCoverCallAmend(u"ST000002", u"SO000002", u"TCH320C4", 3));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !results_.empty() && lists_.size() >= 2; }));
  EXPECT_EQ("SO000002 3", results_.back());
  EXPECT_EQ((std::vector<std::string>{"SO000001 500/200/300", "SO000002 10/3/7", "SO000003 2/4/0"}), LastList())
      << "the broker's push";

  ASSERT_TRUE(model_->ReqCoverCallCancel(u"ST000001", u"SO000001", u"TCH300C4", 0));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return results_.size() >= 2 && lists_.size() >= 3; }));
  EXPECT_EQ((std::vector<std::string>{"SO000001 500/0/500", "SO000002 10/3/7", "SO000003 2/4/0"}), LastList());

  // Asked again, the broker lists what the pushes showed.
  const std::size_t pushed = lists_.size();
  ASSERT_TRUE(model_->ReqCoverCallQueryValue("S1"));
  ASSERT_TRUE(WaitForLists(pushed + 1));
  EXPECT_EQ((std::vector<std::string>{"SO000001 500/0/500", "SO000002 10/3/7", "SO000003 2/4/0"}), LastList());
}

}  // namespace
}  // namespace account_testing
