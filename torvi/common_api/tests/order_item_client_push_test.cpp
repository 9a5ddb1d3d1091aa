// The order row updated by the signed-on client's order pushes: results, hiding finished
// orders, the status-37 push, amendment errors, spreads and the market's sounds.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/order_display_status.h"
#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "order_sounds_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"

namespace {

using Record = COrderItem::Record;

// An HKF future in the symbol database and a signed-on account that trades HKF futures.
class ClientPushTest : public ::testing::Test {
 protected:
  ClientPushTest() {
    testsupport::SymbolDatabaseForTesting::Record future;
    std::strcpy(future.Symbol, "CPF1");
    std::strcpy(future.Exchange, "HKF");
    std::strcpy(future.StatusFlag, "0000001");
    database_.Add(future);
    testsupport::SymbolDatabaseForTesting::Record spread = future;
    std::strcpy(spread.Symbol, "CPS1");
    std::strcpy(spread.StatusFlag, "0100001");
    database_.Add(spread);
    AccountCache::AccountRecord account;
    std::strcpy(account.AccountID, "CPA1");
    account.AccountTypeFlag = 1;
    CCommData::GetInstance()->AddSubAccount(&account);
    std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "CPA1");
  }

  static COrderItem Working(const char* order_no, const char* symbol = "CPF1") {
    Record item;
    std::strcpy(item.OrderNo, order_no);
    std::strcpy(item.AccountID, "CPA1");
    std::strcpy(item.Symbol, symbol);
    item.Status = 24;
    item.Qty = 10;
    item.LeavesQty = 10;
    return COrderItem(item, true);
  }

  static tagCLIENT_ORDER_PUSH_RSP Push(const char* order_no, int fill_type, int status) {
    tagCLIENT_ORDER_PUSH_RSP push;
    std::strcpy(push.OrderNo, order_no);
    std::strcpy(push.AccountID, "CPA1");
    push.FillType = fill_type;
    push.Status = status;
    push.Qty = 10;
    push.RemainQty = 10;
    return push;
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::SymbolDatabaseForTesting database_;
  // Hiding a cancelled order tells the server, through the module's request thread.
  testsupport::ClientModuleForTesting module_;
  OrderSoundsForTesting sounds_;
};

TEST_F(ClientPushTest, StatusPushesChangeTheStatusThemselvesAndHideFinishedOrders) {
  const struct {
    int status;
    int result;
  } kCases[] = {{7, 2}, {5, -1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.status);
    const std::string order_no = "CP-STATUS-" + std::to_string(c.status);
    COrderItem row = Working(order_no.c_str());
    const tagCLIENT_ORDER_PUSH_RSP push = Push(order_no.c_str(), 0, c.status);
    int changed = 0;
    EXPECT_EQ(c.result, row.UpdateByOrderPush(&push, &changed));
    EXPECT_EQ(1, changed);
    EXPECT_EQ(c.status, row.GetRecord().Status);
    EXPECT_EQ(0, row.GetShowFlag());
    EXPECT_EQ(CString(u"Hidden"), row.GetColumnTexts()[COrderItem::kShowHideSlot]);
    EXPECT_TRUE(sounds_.TakePlayed().empty()) << "the status had changed before the closing steps";
  }
  // Where the closing steps change the status, the market's sound plays.
  COrderItem row = Working("CP-OTHER");
  const tagCLIENT_ORDER_PUSH_RSP other = Push("CP-OTHER", 3, 5);
  EXPECT_EQ(2, row.UpdateByOrderPush(&other));
  EXPECT_EQ(std::vector<std::string>{"cancelled.wav"}, sounds_.TakePlayed());
}

TEST_F(ClientPushTest, AStatus37PushOnlySetsStatusAndExchangeOrderNumber) {
  COrderItem row = Working("CP-37");
  row.GetRecord().LeavesQty = 3;
  std::strcpy(row.GetRecord().ExchangeOrderNo, "OLD");
  tagCLIENT_ORDER_PUSH_RSP push = Push("CP-37", 0, 37);
  push.RemainQty = 9;
  int changed = 0;
  EXPECT_EQ(-1, row.UpdateByOrderPush(&push, &changed));
  EXPECT_EQ(1, changed);
  EXPECT_EQ(37, row.GetRecord().Status);
  EXPECT_STREQ("", row.GetRecord().ExchangeOrderNo);
  EXPECT_EQ(3, row.GetRecord().LeavesQty);
  EXPECT_EQ(CString(u"TriggerNew_Order_Creating"), row.GetColumnTexts()[COrderItem::kStatusSlot]);
}

TEST_F(ClientPushTest, AnAmendmentErrorGivesFourAndChangesOnlyTheSequence) {
  COrderItem row = Working("CP-AMEND");
  tagCLIENT_ORDER_PUSH_RSP push = Push("CP-AMEND", 2, 24);
  push.ErrNo = 8003;
  push.AmendRetStatus = 0;
  push.AmendSeqNo = 2;
  push.ActionType = 1;
  push.ToQty = 4;
  EXPECT_EQ(4, row.UpdateByOrderPush(&push));
  EXPECT_EQ(2, row.GetRecord().AmendSeqNo);
  EXPECT_EQ(10, row.GetRecord().Qty);
}

TEST_F(ClientPushTest, FillsOfOrdersAndSpreads) {
  // A completing fill keeps the quantity the push says still works.
  COrderItem order = Working("CP-FILL");
  tagCLIENT_ORDER_PUSH_RSP last = Push("CP-FILL", 1, 8);
  last.RemainQty = 2;
  last.DealPrice = 101;
  EXPECT_EQ(1, order.UpdateByOrderPush(&last));
  EXPECT_EQ(2, order.GetRecord().LeavesQty);
  EXPECT_EQ(8, order.GetRecord().FillQty);

  // A spread's fill of type 4 is recorded but not counted.
  COrderItem spread = Working("CP-SPREAD", "CPS1");
  tagCLIENT_ORDER_PUSH_RSP part = Push("CP-SPREAD", 4, 24);
  part.RemainQty = 6;
  EXPECT_EQ(-1, spread.UpdateByOrderPush(&part));
  EXPECT_EQ(4, spread.GetRecord().FillQty);
  EXPECT_EQ(1, spread.GetRecord().FillCount);
  part.FillType = 1;
  part.RemainQty = 5;
  EXPECT_EQ(0, spread.UpdateByOrderPush(&part));
}

}  // namespace
