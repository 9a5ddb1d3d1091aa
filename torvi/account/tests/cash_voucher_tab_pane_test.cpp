// The AE's cash voucher tab pane made by its run-time class, as a host makes it, for users
// of each set of rights: the tabs the rights give, the reconnection that asks only the
// approval list again, and the labels after the tabs were moved.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "account/account_window_messages.h"
#include "account/cash_voucher/ae_cash_voucher_approval_pane.h"
#include "account/cash_voucher/ae_cash_voucher_export_pane.h"
#include "account/cash_voucher/ae_cash_voucher_history_pane.h"
#include "account/cash_voucher/ae_cash_voucher_tab_dock_pane.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "cash_voucher_fixture.h"
#include "testsupport/rights_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "ui/panes/pane_messages.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using Closure = CCashVoucherMode::Closure;
using Strings = std::vector<std::string>;

class CashVoucherTabPaneTest : public CashVoucherPaneTest {
 protected:
  void SetUp() override { StartHost("cash_voucher_tabs", 1250, 400); }

  void TearDown() override {
    Close();
    StopHost();
    testsupport::GrantRights({});
  }

  // The pane for a user holding `rights`, made as a host makes it.
  CAECashVoucherTabDockPane& Open(const std::vector<int>& rights) {
    testsupport::GrantRights(rights, "ae01");
    // The user record the rights came with has no cash limit: the AE's is put back (the
    // rights stay as the cache worked them out).
    SetCashLimit(5000);
    CObject* made = RUNTIME_CLASS(CAECashVoucherTabDockPane)->CreateObject();
    pane_ = dynamic_cast<CAECashVoucherTabDockPane*>(made);
    EXPECT_NE(nullptr, pane_);
    EXPECT_TRUE(
        pane_->Create(u"CASH VOUCHER", frame_, CRect(0, 0, 1200, 330), TRUE, 41900,
                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_BOTTOM | CBRS_FLOAT_MULTI));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    SettleCashVoucherGrid();
    return *pane_;
  }

  // The safe close's visitors, then the window, which takes the pane with it.
  void Close() {
    if (pane_ == nullptr) return;
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    EXPECT_EQ(9u, visitors.size());
    delegate_->FlushRoad();
    SettleCashVoucherGrid();
    pane_->DestroyWindow();
    pane_ = nullptr;
    win32::PumpUntilIdleForTesting();
  }

  Strings Labels() {
    Strings labels;
    CMFCTabCtrl& tabs = pane_->GetTabCtrl();
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
      CString label;
      tabs.GetTabLabel(tab, label);
      labels.push_back(Utf8Of(label));
    }
    return labels;
  }

  CAECashVoucherTabDockPane* pane_ = nullptr;
};

TEST_F(CashVoucherTabPaneTest, TheRightsDecideTheTabs) {
  struct Case {
    std::vector<int> rights;
    Strings labels;
    // The image each tab was added with: the first tab's 1, the others' 0.
    std::vector<UINT> images;
  };
  const std::vector<Case> cases = {
      {{40}, {"CASH VOUCHER EXPORT"}, {1}},
      {{32}, {"CASH VOUCHER APPROVAL", "CASH VOUCHER HISTORY"}, {1, 0}},
      {{32, 40}, {"CASH VOUCHER APPROVAL", "CASH VOUCHER HISTORY", "CASH VOUCHER EXPORT"}, {1, 0, 0}},
      {{1, 2}, {}, {}},
  };
  for (const Case& c : cases) {
    CAECashVoucherTabDockPane& pane = Open(c.rights);
    EXPECT_EQ(c.labels, Labels());
    std::vector<UINT> images;
    for (int tab = 0; tab < pane.GetTabCtrl().GetTabsNum(); ++tab) images.push_back(pane.GetTabCtrl().GetTabIcon(tab));
    EXPECT_EQ(c.images, images);
    const bool approval = c.labels.size() >= 2;
    const bool exports = !c.labels.empty() && c.labels.back() == "CASH VOUCHER EXPORT";
    EXPECT_EQ(approval, pane.GetApprovalPane()->GetSafeHwnd() != nullptr);
    EXPECT_EQ(approval, pane.GetHistoryPane()->GetSafeHwnd() != nullptr);
    EXPECT_EQ(exports, pane.GetExportPane()->GetSafeHwnd() != nullptr);
    // The panes without a window take the font message and the preferences quietly.
    pane.SendMessage(WM_PANE_SETFONT, 110, 0);
    pane.OnCustomerSettingChange();
    Close();
  }
  // Only the panes that were made asked for their lists.
  EXPECT_EQ(2, Sent({"<CLIENT_CASHVOUCHER_LIST"}));
  EXPECT_EQ(2, Sent({"<CLIENT_CASHVOUCHER_MARKLIST"}));
}

TEST_F(CashVoucherTabPaneTest, AReconnectionAsksForTheApprovalListAlone) {
  CAECashVoucherTabDockPane& pane = Open({32, 40});
  CCashVoucherMode& approvals = *pane.GetApprovalPane()->GetCommandForTesting().GetRequester();
  {
    auto* reply = new tagCLIENT_CASHVOUCHER_LIST_RSP;
    reply->TotalItem = 1;
    reply->Items = new CashVoucherItem[1];
    reply->Items[0] = VoucherListItem("V1", "A1", "FIO", 1, 100, 1);
    Closure closure;
    approvals.OnCashVoucherListReply(Replied<CAPI_cashvoucher_list_field>(reply), &closure);
    closure();
  }
  {
    auto* reply = new tagCLIENT_CASHVOUCHER_MARKLIST_RSP;
    reply->TotalItem = 1;
    reply->Items = new CCashVoucherItem::MarkListItem[1];
    reply->Items[0] = MarkListItem("M1", "FIO", 0, 1);
    Closure closure;
    pane.GetExportPane()->GetVoucherModeForTesting().OnMarkListReply(Replied<CAPI_client_cashvoucher_marklist>(reply),
                                                                     &closure);
    closure();
  }
  SettleCashVoucherGrid();
  ASSERT_EQ(1, pane.GetApprovalPane()->GetListForTesting().GetItemCount());
  ASSERT_EQ(1, pane.GetExportPane()->GetListForTesting().GetItemCount());
  pane.SendMessage(WM_ACCOUNT_RECONNECTED, 0, 0);
  SettleCashVoucherGrid();
  EXPECT_EQ(0, pane.GetApprovalPane()->GetListForTesting().GetItemCount());
  EXPECT_EQ(2, Sent({"<CLIENT_CASHVOUCHER_LIST"}));
  EXPECT_EQ(1, pane.GetExportPane()->GetListForTesting().GetItemCount());
  EXPECT_EQ(1, Sent({"<CLIENT_CASHVOUCHER_MARKLIST"}));
  EXPECT_EQ(0, Sent({"<CASHVOUCHER_HISTORY_LIST"}));
  Close();
  // Without the approval right a reconnection asks for nothing.
  CAECashVoucherTabDockPane& exports = Open({40});
  exports.SendMessage(WM_ACCOUNT_RECONNECTED, 0, 0);
  EXPECT_EQ(2, Sent({"<CLIENT_CASHVOUCHER_LIST"}));
}

TEST_F(CashVoucherTabPaneTest, TheLanguageRelabelsTheTabsWhereverTheyWereMoved) {
  CAECashVoucherTabDockPane& pane = Open({32, 40});
  CMFCTabCtrl& tabs = pane.GetTabCtrl();
  ASSERT_TRUE(tabs.MoveTab(0, 2));
  ASSERT_EQ(pane.GetApprovalPane(), tabs.GetTabWnd(2));
  UseLanguage(2);
  pane.SendMessage(WM_PANE_SETLANG, 2, 0);
  EXPECT_EQ((Strings{"现金凭证记录", "现金凭证导出", "现金凭证批核"}), Labels());
  // The panes took the language too.
  CString title;
  pane.GetExportPane()->GetWindowText(title);
  EXPECT_EQ("现金凭证导出", Utf8Of(title));
  // The font message relabels as well.
  UseLanguage(0);
  pane.SendMessage(WM_PANE_SETFONT, 120, 0);
  EXPECT_EQ((Strings{"CASH VOUCHER HISTORY", "CASH VOUCHER EXPORT", "CASH VOUCHER APPROVAL"}), Labels());
}

}  // namespace
}  // namespace account_testing
