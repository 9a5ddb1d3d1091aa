// The client information tab in the account executive's frame against the test broker,
// signed on as ae01: the frame's first tab switched to A1 shows, once its client information
// page is shown, A1's futures and lists from the broker, and leaves the account's tab
// unmarked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/account_ae_main_frame.h"
#include "account/account_document.h"
#include "account/account_exports.h"
#include "account/account_tab_pages.h"
#include "account/client_info/client_info_view.h"
#include "account_test_support.h"
#include "account_windows_test_support.h"
#include "mfc/frame_wnd.h"
#include "mfc/win_app.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "win32/ui_test_hooks.h"

namespace {

using V = CClientInfoView;

// The message number the main window receives for a shown API error; its wParam carries the
// server's error code, which Errors() filters on.
constexpr UINT kApiError = 19033;

// Members are destroyed in reverse order: the client module goes before the broker it is signed on
// to, and the page registration, made first, outlasts the frame and its views.
class ClientInfoAeFrameBrokerTest : public ::testing::Test {
 protected:
  // The order matters: the device is registered before the broker starts, and the module is signed
  // on with A1 loaded before the frame is created. A failed ASSERT leaves SetUp at once with
  // frame_ still null, and TearDown runs all the same.
  void SetUp() override {
    account_testing::UseLanguage(0);
    app_.m_pszAppName = u"ClientInfoAeFrameBrokerTests";
    app_.SetRegistryKey(u"ClientInfoAeFrameBrokerTests");
    // Keeps the framework from saving bar and window state under this registry key, so one run
    // does not shape the next.
    app_.m_bSaveState = FALSE;
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kAeUser, testsupport::kAePassword, "A1"));
    InitAccountDocTemp();
    ASSERT_TRUE(parent_.CreateEx(0, nullptr, u"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1280, 860), nullptr, 0));
    frame_ = static_cast<CAccountAEMainFrame*>(CreateAccountFrame(&parent_));
    ASSERT_NE(frame_, nullptr);
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    if (frame_ != nullptr) {
      // The tab at index 0 is closed each time, since the rest move down to fill its place. The
      // close is posted and pumped, and the loop gives up when the count does not drop, so a tab
      // that refuses to close cannot hang the run.
      while (frame_->GetAccountTabCount() > 0) {
        const int count = frame_->GetAccountTabCount();
        ::PostMessageW(frame_->GetFirstMDITabCtrl()->GetTabHwnd(0), WM_CLOSE, 0, 0);
        if (!testsupport::PumpUntil([&] { return frame_->GetAccountTabCount() < count; })) break;
      }
      frame_->DestroyWindow();
    }
    parent_.DestroyWindow();
    // The document template goes only after the frame, whose documents were made from it.
    delete GetAccountDocTemp();
    win32::PumpUntilIdleForTesting();
  }

  static std::map<int, CRuntimeClass*> Pages() {
    std::map<int, CRuntimeClass*> pages = account_windows_testing::AllStandInPages();
    pages[kClientInfoTabPage] = RUNTIME_CLASS(CClientInfoView);
    return pages;
  }
  // Looked up afresh on each call through the first tab's child frame; null when the tab holds no
  // such frame or document, which View() passes on.
  CAccountDocument* Document() {
    auto* child = DYNAMIC_DOWNCAST(CFrameWnd, frame_->GetFirstMDITabCtrl()->GetTabWnd(0));
    return child != nullptr ? DYNAMIC_DOWNCAST(CAccountDocument, child->GetActiveDocument()) : nullptr;
  }
  CClientInfoView* View() {
    CAccountDocument* document = Document();
    return document != nullptr ? DYNAMIC_DOWNCAST(CClientInfoView, document->GetView(RUNTIME_CLASS(CClientInfoView)))
                               : nullptr;
  }
  // The errors shown but the AE's sign-on's own refusals (8001, 8003), which may come at any
  // time.
  int Errors() const {
    int count = 0;
    for (const auto& message : module_->main_window().messages()) {
      // The comparison adds 0 or 1: a message 19033 with wParam 9001 counts, one with 8001 does
      // not.
      count += message.message == kApiError && message.wparam != 8001 && message.wparam != 8003;
    }
    return count;
  }
  int Sent(const std::string& api, const std::string& part = "") const { return log_.CountBrokerRequests(api, part); }

  ScopedAccountTabPagesForTesting pages_{Pages()};
  testsupport::TerminalEnvironmentForTesting environment_;
  CWinAppEx app_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  CWnd parent_;
  CAccountAEMainFrame* frame_ = nullptr;
};

TEST_F(ClientInfoAeFrameBrokerTest, AnAccountOpenedInTheFrameShowsItsClientInformation) {
  ASSERT_NE(nullptr, Document());
  CClientInfoView* view = View();
  ASSERT_NE(nullptr, view);
  // The baseline for the count of 1 below: with nothing asked before the switch, the single
  // request must come from showing the tab.
  EXPECT_EQ(0, Sent("ACCOUNT_TYPE_LIST")) << "a hidden tab asks for nothing";
  Document()->ChangeSubClientID("A1", 0);
  // The ID changes at once; the switch clears the views once the old account's work is
  // dropped and retitles the document then. Shown before that, the tab would ask twice.
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return Document()->GetCurAccountID() == "A1" && Document()->GetTitle() == CString(u"A1"); }));
  view->ShowWindow(SW_SHOW);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return view->GetMarket() == V::kFio; }));
  EXPECT_EQ(1, Sent("ACCOUNT_TYPE_LIST", "AccountID=\"A1\""));
  EXPECT_TRUE(view->IsMarketButtonShown(V::kGfio));
  EXPECT_EQ(CString(u"Chan Tai Man"), view->GetLabelText(V::kEnglishName));
  // The two lists have answers of their own, so both counts are waited for together before the
  // labels are checked.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return view->GetHeaderList(V::kBankList).GetItemCount() == 4 &&
           view->GetHeaderList(V::kLoginChannelList).GetItemCount() == 3;
  }));
  EXPECT_EQ(CString(u"Cheung Siu Fung"), view->GetLabelText(V::kAssignedAe)) << "A1's handling AE";
  EXPECT_FALSE(view->IsAccountTabFlagged()) << "A1 trades";
  EXPECT_FALSE(frame_->GetFirstMDITabCtrl()->GetTabFlag(0));
  EXPECT_EQ(0, Errors());
}

}  // namespace
