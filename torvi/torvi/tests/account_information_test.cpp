// The signed-on account's information as the new frame asks the broker for it: the order
// types that the "FIO" rows switch on (never off), the margin values of the "GFIO" rows, and
// the "allrights" switch of a build with checks on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/torvi_app_fixture.h"

namespace torvi_test {
namespace {

using Rows = std::vector<std::map<std::string, int>>;

struct OrderTypes {
  int bull_bear, ping_pong, market_maker, ping_pong_2, auto_reverse;
  bool operator==(const OrderTypes&) const = default;
};

OrderTypes CurrentOrderTypes() {
  const CCommData* data = CCommData::GetInstance();
  return {data->GetBullBearType(), data->GetPingPongType(), data->GetMMOrderType(), data->GetPingPong2Type(),
          data->GetAutoReverseType()};
}

void PrintTo(const OrderTypes& t, std::ostream* out) {
  *out << "{" << t.bull_bear << "," << t.ping_pong << "," << t.market_maker << "," << t.ping_pong_2 << ","
       << t.auto_reverse << "}";
}

class AccountInformationTest : public TorviAppTest {
 protected:
  static void ClearSwitches() {
    CCommData* data = CCommData::GetInstance();
    for (auto set : {&CCommData::SetBullBearType, &CCommData::SetPingPongType, &CCommData::SetMMOrderType,
                     &CCommData::SetPingPong2Type, &CCommData::SetAutoReverseType, &CCommData::SetPriceDepthType,
                     &CCommData::SetAllInOneMargin, &CCommData::SetAllInOneMarginRights}) {
      (data->*set)(0);
    }
  }

  // Signs on with the broker answering `fio` for "FIO" and a margin row for "GFIO", and waits
  // until both answers were taken in (the "GFIO" one comes second).
  ::testing::AssertionResult SignOnWith(const Rows& fio) {
    ClearSwitches();
    for (testbroker::SeedAccount& account : broker_.seed().accounts) {
      if (account.id != "B1") continue;
      account.information["FIO"] = fio;
      account.information["GFIO"] = {{{"AllInOneMarginRights", 1}, {"AllInOneMargin", 7}, {"PriceDepthType", 1}}};
    }
    broker_.Start();
    if (!Start()) return ::testing::AssertionFailure() << "no sign-on";
    if (!testsupport::PumpUntil([] { return CCommData::GetInstance()->GetAllInOneMargin() == 7; })) {
      return ::testing::AssertionFailure() << "no account information";
    }
    return ::testing::AssertionSuccess();
  }

  void Close() { EndWithoutAsking(); }
};

TEST_F(AccountInformationTest, RowsSwitchOrderTypesOnAndNeverOff) {
  ASSERT_TRUE(SignOnWith({{{"MMOrderType", 1}}, {{"MMOrderType", 0}, {"BullBearType", 1}, {"PingPongType", 2}}}));
  EXPECT_EQ(CurrentOrderTypes(), (OrderTypes{1, 0, 1, 0, 0}));
  const CCommData* data = CCommData::GetInstance();
  EXPECT_EQ(data->GetAllInOneMarginRights(), 1);
  EXPECT_EQ(data->GetPriceDepthType(), 1);
}

TEST_F(AccountInformationTest, TheAllRightsFileSwitchesEveryOrderTypeOnForEachRowInABuildWithChecks) {
  testsupport::WriteTextFile(ProgramFolder() + "/allrights", "");
  ASSERT_TRUE(SignOnWith({}));
  EXPECT_EQ(CurrentOrderTypes(), (OrderTypes{0, 0, 0, 0, 0})) << "no rows, nothing changes";
  Close();

  ASSERT_TRUE(SignOnWith({{}}));
#if DCHECK_IS_ON()
  EXPECT_EQ(CurrentOrderTypes(), (OrderTypes{1, 1, 1, 1, 1}));
#else
  EXPECT_EQ(CurrentOrderTypes(), (OrderTypes{0, 0, 0, 0, 0})) << "a release build ignores the file";
#endif
}

}  // namespace
}  // namespace torvi_test
