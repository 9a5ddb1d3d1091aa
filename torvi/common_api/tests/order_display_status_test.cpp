// The order display status of the signed-on user: the server's list, the show/hide push,
// the user's changes and what of them reaches the server.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include <boost/make_shared.hpp>

#include "common_api/module_exports.h"
#include "common_api/order_display_status.h"
#include "loaded_module_test.h"

namespace {

using OrderDisplayStatusTest = LoadedModuleTest;

// Holds the REQUEST thread until released, so that requests queued meanwhile wait.
class RequestThreadHold : public CTask {
 public:
  void Run() override {
    std::unique_lock<std::mutex> hold(lock_);
    released_.wait(hold, [this] { return released; });
  }
  void Release() {
    std::lock_guard<std::mutex> hold(lock_);
    released = true;
    released_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable released_;
  bool released = false;
};

TEST_F(OrderDisplayStatusTest, PushesAndChangesFollowTheirRules) {
  ASSERT_TRUE(SignOnTo(kStateComplete));
  COrderDisplayStatus* status = COrderDisplayStatus::GetInstance();
  const auto updates = [&](const std::string& order) {
    return Received("<USER_ORDERS_SHOWHIDE_UPDATE ") == 0 ? 0 : Received("OrderNo=\"" + order + "\"");
  };
  EXPECT_EQ(1, status->GetDisplayStatus(u"NEVER"));

  // A push that shows an unknown order stores nothing; one that hides it stores 0.
  Control(R"(push-trade trader01 <ANSWER API="ORDER_SHOWHIDE_PUSH" UserID="trader01" OrderNo="P1" StatusFlag="1"/>)");
  Control(R"(push-trade trader01 <ANSWER API="ORDER_SHOWHIDE_PUSH" UserID="trader01" OrderNo="P0" StatusFlag="0"/>)");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return status->GetDisplayStatus(u"P0") == 0; }));
  // P1 is still unknown: showing it is neither stored nor sent.
  status->SetDisplayStatus(u"P1", u"A1", u"trader01", 1, false);
  // Unknown and shown locally: stored, not sent; then known, so a change is sent.
  status->SetDisplayStatus(u"L1", u"A1", u"trader01", 1, true);
  status->SetDisplayStatus(u"L1", u"A1", u"trader01", 1, false);
  // Unknown and hidden: stored and sent with From 1.
  status->SetDisplayStatus(u"H1", u"A1", u"trader01", 0, false);
  // Known with its current status: sent again.
  status->SetDisplayStatus(u"H1", u"A1", u"trader01", 0, false);
  // Hidden locally: stored only.
  status->SetDisplayStatus(u"H2", u"A1", u"trader01", 0, true);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return updates("H1") == 2; }));
  // A round trip after the changes, so that all of them have reached the broker.
  status->Initalize(boost::function<void()>());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return status->GetDisplayStatus(u"H1") == 0; }));
  EXPECT_EQ(0, updates("P1"));
  EXPECT_EQ(1, updates("L1"));
  EXPECT_EQ(0, updates("H2"));
  EXPECT_EQ(2, Received(R"(OrderNo="H1" StatusFlag="0")"));
  EXPECT_EQ(2, Received(R"(From="1" OrderNo="H1")"));
  EXPECT_EQ(3, Received("<USER_ORDERS_SHOWHIDE_UPDATE "));
  // The server's list restored what was sent; what was only local is gone.
  EXPECT_EQ(1, status->GetDisplayStatus(u"L1"));
  EXPECT_EQ(1, status->GetDisplayStatus(u"H2"));
  EXPECT_EQ(1, status->GetDisplayStatus(u"P0"));
}

TEST_F(OrderDisplayStatusTest, AListItemDoesNotOverwriteWhatAPushAddedMeanwhile) {
  ASSERT_TRUE(SignOnTo(kStateComplete));
  COrderDisplayStatus* status = COrderDisplayStatus::GetInstance();
  // The server's list shows O1.
  status->SetDisplayStatus(u"O1", u"A1", u"trader01", 0, false);
  status->SetDisplayStatus(u"O1", u"A1", u"trader01", 1, false);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Received(R"(OrderNo="O1" StatusFlag="1")") == 1; }));

  // The list is asked for while a push hides O1 before the answer comes.
  auto hold = boost::make_shared<RequestThreadHold>();
  GetReqTaskManageInstance()->AddTaskInPack(hold);
  std::atomic<bool> done{false};
  status->Initalize([&done] { done = true; });
  Control(R"(push-trade trader01 <ANSWER API="ORDER_SHOWHIDE_PUSH" UserID="trader01" OrderNo="O1" StatusFlag="0"/>)");
  const bool pushed = testsupport::PumpUntil([&] { return status->GetDisplayStatus(u"O1") == 0; });
  hold->Release();
  ASSERT_TRUE(pushed);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return done.load(); }));
  EXPECT_EQ(0, status->GetDisplayStatus(u"O1"));
}

}  // namespace
