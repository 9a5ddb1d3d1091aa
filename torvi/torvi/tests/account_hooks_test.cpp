// The program's entries of the account library, signed on to the test broker: the client
// template registered at the start and freed at the end, the client account pane that
// opens the signed-on account's window, and a created trigger order handed to the document
// of its account only. A stand-in today-order page records what the document sends it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "account/account_document.h"
#include "account/account_exports.h"
#include "account/account_frames.h"
#include "account/account_tab_pages.h"
#include "account/account_view_roles.h"
#include "account/accountdoc_pane.h"
#include "common_api/comm_data.h"
#include "mfc/view.h"
#include "shared_controls/order_event_records.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

// The tab page table is given only this class's runtime class, so the view is made through dynamic
// creation and the test never holds a pointer to it. What it receives therefore goes into a static
// list.
class TodayStandIn : public CView, public ITodayOrderView {
  DECLARE_DYNCREATE(TodayStandIn)

 public:
  void GetPanelFlags(bool& futures, bool& stock_options, bool& global) override {
    futures = stock_options = global = true;
  }
  void UpdateSubPanes() override {}
  void LoadFilterState(CSettingsStore*) override {}
  void SaveFilterState(CSettingsStore*) override {}
  void SetMarketFilter(bool, bool, bool) override {}

  // The list is shared by all instances and outlives them, so the fixture clears it before each
  // test.
  static std::vector<std::string>& created() {
    static std::vector<std::string> orders;
    return orders;
  }

 protected:
  void OnDraw(CDC*) override {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // wParam carries the address of the row holder, not of the record, hence the double
    // dereference. The order number is copied into a string, so nothing here depends on the
    // sender's memory after the return.
    if (message == WM_CREATED_ORDER) {
      const auto* row = reinterpret_cast<const CAccountDocument::OrderRow*>(wParam);
      created().emplace_back((*row)->GetRecord().OrderNo);
      return 0;
    }
    return CView::WindowProc(message, wParam, lParam);
  }
};
IMPLEMENT_DYNCREATE(TodayStandIn, CView)

class AccountHooksTest : public TorviAppTest {
 protected:
  AccountHooksTest() : pages_({{kTodayOrderTabPage, RUNTIME_CLASS(TodayStandIn)}}) {
    UseProgramAccountHooks();
    // hooks_ is only a table; changes to it take effect once it is installed below.
    hooks_.add_created_trigger_row = ProgramModuleHooks().add_created_trigger_row;
    // The old scope must end before the new one starts. A plain assignment would construct the new
    // scope first and destroy the old one after it, leaving the hooks in the wrong state.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    TodayStandIn::created().clear();
  }

  ScopedAccountTabPagesForTesting pages_;
};

TEST_F(AccountHooksTest, TheClientAccountPaneShowsTheSignedOnAccountAndTakesItsCreatedTriggerOrders) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(nullptr, GetAccountDocTempForClient());
  ASSERT_NE(nullptr, AccountModule::GetMaster());

  auto* pane = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetDockingManager()->FindPaneByID(41011, TRUE));
  ASSERT_NE(nullptr, pane);
  EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CAccountClientMainFrame, ModuleHooks().account_document_window(*pane)));
  EXPECT_EQ(1, ModuleHooks().account_pane_visible_state(*pane));
  const logon_rsp& logon = CCommData::GetInstance()->m_UserLogin;
  // The length is bounded by the field's width, so an ID that fills the field without a terminator
  // is still read correctly.
  const std::string account(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID)));
  ASSERT_FALSE(account.empty());
  ASSERT_NE(nullptr, pane->GetAccountDocument());
  EXPECT_EQ(account, pane->GetAccountDocument()->GetCurAccountID());

  tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream row{};
  std::strcpy(row.OrderNo, "T77");
  std::strcpy(row.AccountID, account.c_str());
  // The wrong account goes first, while the list is still empty. Neither check pumps messages, so
  // the row has to reach the page within the call itself.
  ModuleHooks().add_created_trigger_row("NOT-" + account, row);
  EXPECT_TRUE(TodayStandIn::created().empty());
  ModuleHooks().add_created_trigger_row(account, row);
  EXPECT_EQ(std::vector<std::string>{"T77"}, TodayStandIn::created());

  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
  EXPECT_EQ(nullptr, GetAccountDocTempForClient());
}

}  // namespace
}  // namespace torvi_test
