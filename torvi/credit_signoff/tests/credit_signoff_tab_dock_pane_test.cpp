// The credit approval tab pane made by its run-time class in a test frame: its two tabs, the
// pending list asked for again after a reconnect (the history not), the tabs relabelled in
// another language, the lists' column states kept with the pane's state and restored, and
// pictures of both tabs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "credit_signoff/credit_signoff_history_pane.h"
#include "credit_signoff/credit_signoff_mode.h"
#include "credit_signoff/credit_signoff_pane.h"
#include "credit_signoff/credit_signoff_tab_dock_pane.h"
#include "credit_test_support.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "pane_test_host.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/list_status.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/panes/pane_messages.h"
#include "ui/widget_module.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace {

// MakePane creates each pane with this same ID, so the pane that reads a saved state carries the
// ID of the pane that wrote it.
constexpr UINT kTabPaneId = 0x3A;

class CreditSignoffTabDockPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    host_ = std::make_unique<credit_test::PaneTestHost>(1300, 320);
    // The pane is created as a child of the host's frame, so the host has to stand first.
    pane_ = MakePane();
    // Handles what creation left in the message queue, so a test begins with a pane at rest.
    win32::PumpUntilIdleForTesting();
  }

  // Both modes get the catching sender before Create, because the pane already asks for the
  // pending list while it is being set up. With the sender put in later, that first request would
  // miss sent_ and the count of 1 in the first test would fail.
  CCreditSignoffTabDockPane* MakePane() {
    CObject* made = RUNTIME_CLASS(CCreditSignoffTabDockPane)->CreateObject();
    auto* pane = dynamic_cast<CCreditSignoffTabDockPane*>(made);
    EXPECT_NE(pane, nullptr);
    pane->GetApprovalPane()->GetControlForTesting().GetMode().SetSenderForTesting(sent_.Sender());
    pane->GetHistoryPane()->GetModeForTesting().SetSenderForTesting(sent_.Sender());
    EXPECT_TRUE(pane->Create(u"Credit approval", &host_->frame(), CRect(0, 0, 1200, 260), TRUE, kTabPaneId,
                             WS_CHILD | WS_VISIBLE | CBRS_BOTTOM));
    // The pane must allow docking before the frame docks it. RecalcLayout then gives it its place
    // in the frame.
    pane->EnableDocking(CBRS_ALIGN_ANY);
    host_->frame().DockPane(pane);
    host_->frame().RecalcLayout();
    return pane;
  }

  // Finishes the queued work while the pane still exists, then destroys the window. The pointer
  // passed in is dangling afterwards, so a caller that goes on must replace it.
  void ClosePane(CCreditSignoffTabDockPane* pane) {
    std::vector<void*> visitors;
    pane->GetVistors(visitors);
    // Two tabs with two visitors each make 4; the pointers are counted and never followed.
    EXPECT_EQ(visitors.size(), 4u) << "each tab's requester and list";
    host_->delegate().FlushRoad();
    host_->Settle();
    // The pane deletes itself once its window is gone.
    pane->DestroyWindow();
  }

  // Closes the pane before the host, whose destructor destroys the frame with whatever is still
  // docked in it. pane_ is null only if SetUp did not get as far as MakePane.
  void TearDown() override {
    if (pane_ != nullptr) ClosePane(pane_);
    host_.reset();
    kit_testing::UiTest::TearDown();
  }

  std::vector<CString> Labels() {
    std::vector<CString> labels;
    CMFCTabCtrl& tabs = pane_->GetTabCtrl();
    for (int tab = 0; tab < tabs.GetTabsNum(); ++tab) {
      CString label;
      tabs.GetTabLabel(tab, label);
      labels.push_back(label);
    }
    return labels;
  }

  // Counts the caught handles by type: As gives a null pointer for a handle of another type, which
  // counts as 0. Handles are not removed, so the number covers the whole test, such as 1 after
  // SetUp and 2 after one reconnect.
  int Sent(bool pending) {
    int count = 0;
    for (int i = 0; i < sent_.count(); ++i) {
      count += (pending ? static_cast<bool>(sent_.As<CAPI_client_credit_orders_list>(i))
                        : static_cast<bool>(sent_.As<CAPI_credit_orders_history_list>(i)))
                   ? 1
                   : 0;
    }
    return count;
  }

  // As a member it is built before SetUp and destroyed after TearDown, so the limits are in the
  // cache for the pane's whole life.
  credit_test::ScopedLimits limits_{500000, 200};
  std::unique_ptr<credit_test::PaneTestHost> host_;
  // The senders given to the panes point back at this object, so it has to outlive them; TearDown
  // closes the pane while it still stands.
  credit_test::CaughtHandles sent_;
  // Not owned: the pane deletes itself with its window.
  CCreditSignoffTabDockPane* pane_ = nullptr;
};

TEST_F(CreditSignoffTabDockPaneTest, TwoTabsTheApprovalFirstAskedAgainAfterAReconnect) {
  EXPECT_THAT(Labels(), ::testing::ElementsAre(CString(u"AE CREDIT APPROVAL"), CString(u"CREDIT APPROVAL HISTORY")));
  EXPECT_EQ(pane_->GetTabCtrl().GetActiveTab(), 0);
  EXPECT_EQ(Sent(true), 1);
  // SendMessage returns after the handler ran, so the new request can be counted without pumping
  // messages.
  pane_->SendMessage(kWmDataFeedConnected, 0, 0);
  EXPECT_EQ(Sent(true), 2) << "the pending list again";
  EXPECT_EQ(Sent(false), 0) << "the history is not asked for";

  // Switches the shared preference and text resources. The existing tabs and headings take the new
  // texts through the pane's own SetLang, so both calls are needed.
  credit_test::PaneTestHost::SwitchLanguage(2);
  pane_->SetLang(2);
  EXPECT_THAT(Labels(), ::testing::ElementsAre(CString(u"AE信用审批"), CString(u"信用审批记录")));
  EXPECT_EQ(pane_->GetApprovalPane()->GetList().GetColumnHeading(CCreditSignoffPane::kOrderNoColumn),
            CString(u"订单编号"));
  pane_->SendMessage(WM_PANE_SETFONT, 12, 0);
}

TEST_F(CreditSignoffTabDockPaneTest, TheListsColumnStatesAreKeptAndRestored) {
  CMultipurposeGridListCtrl& approval = pane_->GetApprovalPane()->GetList();
  CString fresh;
  ASSERT_TRUE(COMFUN4CTL::GetListStatus(&approval, fresh));
  EXPECT_TRUE(fresh.Find(u"0|") == 0) << "the hidden label column stands first: "
                                      << win32::Utf16ToUtf8(fresh.GetString());
  // Each entry is a column number and a flag, in display order: column 0 is hidden, then 1, 2 and
  // 3 are shown.
  EXPECT_THAT(win32::Utf16ToUtf8(fresh.GetString()), ::testing::StartsWith("0|0;1|1;2|1;3|1;"));

  // Hide the approval list's Remark column, save, and make a new pane from the state.
  ASSERT_TRUE(COMFUN4CTL::SetListStatus(&approval, CString(u"0|0;3|1;1|1;2|1;")));
  // The state just set puts column 3 ahead of 1 and 2. The text the list reports back, not the one
  // given, is the measure for the saved and the restored state.
  CString moved;
  COMFUN4CTL::GetListStatus(&approval, moved);
  // Profile, index and ID together form the section name, so GetSectionStr and LoadState below
  // must be given the same three values.
  ASSERT_TRUE(pane_->SaveState(u"Test", -1, static_cast<UINT>(-1)));
  CSettingsStoreSP store;
  // Opens the per-user store for reading only, so the check cannot alter what the pane saved.
  CSettingsStore& settings = store.Create(FALSE, TRUE);
  ASSERT_TRUE(settings.Open(pane_->GetSectionStr(u"Test", -1, static_cast<UINT>(-1)).GetString()));
  CString saved;
  ASSERT_TRUE(settings.Read(u"PaneApproval", saved));
  EXPECT_EQ(saved, moved);
  EXPECT_TRUE(settings.Read(u"PaneHistory", saved));
  // The name ends with the index followed by the ID in hexadecimal: 5 and 0x1f give "51f".
  EXPECT_THAT(win32::Utf16ToUtf8(pane_->GetSectionStr(u"Test", 5, 0x1f).GetString()),
              ::testing::EndsWith("CreditSignoffTabDockPane-51f"));

  // The old pane and its list are gone after this, so the state can reach the new pane only
  // through the settings. The reference "approval" must not be used from here on, which is why the
  // list is fetched again below.
  ClosePane(pane_);
  pane_ = MakePane();
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(pane_->LoadState(u"Test", -1, static_cast<UINT>(-1)));
  CString restored;
  COMFUN4CTL::GetListStatus(&pane_->GetApprovalPane()->GetList(), restored);
  EXPECT_EQ(restored, moved);
  EXPECT_EQ(pane_->GetTabCtrl().GetActiveTab(), 0) << "the approval tab first";
}

TEST_F(CreditSignoffTabDockPaneTest, PicturesOfBothTabs) {
  credit_test::ScopedSymbol symbol("ZZCR1", 0);
  // Handle 0 is the pending request made while the pane was created. O1 carries a reason text,
  // while O4 keeps the empty default.
  credit_test::Answer(sent_.As<CAPI_client_credit_orders_list>(0),
                      credit_test::ListReply({{"O1", 9, 100, "CID:3,C:-25000,L:0,M:100000"}, {"O4", 23, 200}}));
  // The pane sends no history request by itself, so there is no handle to answer and the list is
  // handed straight to it.
  pane_->GetHistoryPane()->OnCreditOrderHistory([] {
    auto list = boost::make_shared<CAECreditOrderList>();
    // No handle takes over this reply, so the unique_ptr deletes it once the list is filled. In H1
    // the values after the order number are status 4, amount 100, no reason, action type 11, no
    // account type, the symbol and credit status 1.
    std::unique_ptr<tagCLIENT_CREDIT_ORDERS_LIST_RSP> reply(
        credit_test::ListReply({{"H1", 4, 100, "", 11, "", "ZZCR1", 1}, {"H2", 6, 100, "", 12, "", "ZZCR1", 2}}));
    list->SetByHistoryList(reply.get());
    return list;
  }());
  // Both lists must have their rows before the first picture is taken.
  host_->Settle();
  for (int language : {0, 2}) {
    credit_test::PaneTestHost::SwitchLanguage(language);
    pane_->SetLang(language);
    for (int tab : {0, 1}) {
      // The picture shows the whole frame, so the tab has to be in front before its list is drawn.
      pane_->GetTabCtrl().SetActiveTab(tab);
      CMultipurposeGridListCtrl& list =
          tab == 0 ? pane_->GetApprovalPane()->GetList() : pane_->GetHistoryPane()->GetList();
      // Fitted anew in each round, since the texts change width with the language.
      list.FitAllColumns(TRUE);
      win32::PumpUntilIdleForTesting();
      // Two languages and two tabs give four names, for example "credit_tabs_history_zh_CN".
      const std::string name =
          std::string(tab == 0 ? "credit_tabs_approval" : "credit_tabs_history") + (language == 0 ? "_en" : "_zh_CN");
      host_->WritePicture(name, list);
    }
  }
}

}  // namespace
