// The client information tab inside the account executive's frame: a futures account whose
// trading rights are off or suspended marks its tab bold and its name red, and a reset takes
// the marks away.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "account/account_ae_main_frame.h"
#include "account/account_document.h"
#include "account/account_exports.h"
#include "account/account_tab_pages.h"
#include "account/client_info/client_info_view.h"
#include "account_test_support.h"
#include "account_windows_test_support.h"
#include "common_api/comm_data.h"
#include "mfc/frame_wnd.h"
#include "testsupport/quiet_spi_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/torvi_api.h"
#include "win32/ui_test_hooks.h"

namespace {

using account_windows_testing::AccountWindowTest;
using V = CClientInfoView;

// Drives the real view in the frame without a broker: requests stop at the quiet trade API, and
// ShowFutures hands the view the replies itself.
class ClientInfoAeFrameTest : public AccountWindowTest {
 protected:
  ClientInfoAeFrameTest()
      : AccountWindowTest("A1"),
        pages_(Pages()),
        api_(CTorviApi::CreateTorviApi()),
        delegate_(std::make_unique<testsupport::RecordingDelegateForTesting>()) {
    // The trade API keeps the tab's requests instead of sending them.
    api_->RegisterTorviSpi(&spi_);
    // The delegate hands out api_ as the trade API, so it is set before the frame and its views
    // are created; the two other API objects stay null.
    delegate_->set_api_objects(api_, nullptr, nullptr);
    account_testing::UseLanguage(0);
    InitAccountDocTemp();
    CacheAccount("A1", 1);
    EXPECT_TRUE(parent_.CreateEx(0, nullptr, u"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 760), nullptr, 0));
    frame_ = static_cast<CAccountAEMainFrame*>(CreateAccountFrame(&parent_));
    Pump();
  }
  ~ClientInfoAeFrameTest() override {
    // Windows go first, then the template their documents came from, then the delegate that holds
    // api_, and last the API object itself. Releasing it earlier would leave the delegate with a
    // dangling pointer.
    if (frame_ != nullptr) frame_->DestroyWindow();
    Pump();
    parent_.DestroyWindow();
    delete GetAccountDocTemp();
    delegate_.reset();
    api_->Release();
  }
  static std::map<int, CRuntimeClass*> Pages() {
    std::map<int, CRuntimeClass*> pages = account_windows_testing::AllStandInPages();
    pages[kClientInfoTabPage] = RUNTIME_CLASS(CClientInfoView);
    return pages;
  }
  CClientInfoView* View() {
    // Either downcast gives null for a tab of another kind, and the null is passed on to the
    // caller, which asserts on it.
    auto* child = DYNAMIC_DOWNCAST(CFrameWnd, frame_->GetFirstMDITabCtrl()->GetTabWnd(0));
    auto* document = child != nullptr ? DYNAMIC_DOWNCAST(CAccountDocument, child->GetActiveDocument()) : nullptr;
    return document != nullptr ? DYNAMIC_DOWNCAST(CClientInfoView, document->GetView(RUNTIME_CLASS(CClientInfoView)))
                               : nullptr;
  }
  // A1's futures with `control`, as the tab's replies bring them.
  void ShowFutures(CClientInfoView& view, int control) {
    // The view takes its data in two steps: the account type reply names the market and makes the
    // view ask for the account information, and that second reply must carry the tag of the
    // pending request.
    tagACCOUNT_TYPE_LIST_RSP types;
    types.TotalItem = 1;
    types.Items = new tagACCOUNT_TYPE_LIST_RSP::_ItemDataStream[1];
    testsupport::PutText(types.Items[0].AccountType, "FIO");
    view.HandleAccountTypeList(new CApiDataAccountTypeList(&types), -1);
    tagACCOUNT_INFORMATION_LIST_RSP information;
    information.TotalItem = 1;
    information.Items = new tagACCOUNT_INFORMATION_LIST_RSP::_ItemDataStream[1];
    testsupport::PutText(information.Items[0].AccountType, "FIO");
    testsupport::PutText(information.Items[0].AccountName, "CHAN TAI MAN");
    information.Items[0].AccountControl = control;
    // Guards the dereference of begin() on the next line. Being in a helper, a failure here leaves
    // only ShowFutures, and the test goes on to its own checks.
    ASSERT_FALSE(view.GetPendingInfoListTags().empty());
    view.HandleAccountInformationList(new CApiDataAccountInfo(&information), *view.GetPendingInfoListTags().begin());
    Pump();
  }

  ScopedAccountTabPagesForTesting pages_;
  testsupport::QuietSpiForTesting spi_;
  CTorviApi* api_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  CWnd parent_;
  CAccountAEMainFrame* frame_ = nullptr;
};

TEST_F(ClientInfoAeFrameTest, RightsOffOrSuspendedMarkTheAccountsTabUntilTheReset) {
  ASSERT_NE(nullptr, frame_);
  CClientInfoView* view = View();
  ASSERT_NE(nullptr, view);
  CTorviTabCtrl* tabs = frame_->GetFirstMDITabCtrl();
  // The view must have found the same tab control the frame shows, or the flags checked below
  // would belong to another one.
  ASSERT_EQ(tabs, view->AccountTabs());
  // Both control values must mark the tab. ClearData ends each pass with the mark gone, so the
  // second pass cannot succeed on the mark left by the first.
  for (int control : {7, 8}) {
    SCOPED_TRACE(control);
    ShowFutures(*view, control);
    EXPECT_TRUE(tabs->GetTabFlag(0));
    view->ClearData();
    Pump();
    EXPECT_FALSE(tabs->GetTabFlag(0));
  }
  // The counter-case, through the same two replies: control 1 leaves the tab as the last reset
  // left it, so the mark depends on the value and not on the arrival of a reply.
  ShowFutures(*view, 1);
  EXPECT_FALSE(tabs->GetTabFlag(0)) << "rights that work mark nothing";
}

}  // namespace
