// The account window's CASH BALANCE tab in a test frame: the frame it holds over its whole
// width (never under 250 pixels), the one-pixel nudges of the split after each resize, the
// rows' views made by their registered classes, and the height of the top row kept in the
// registry across a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_view.h"
#include "mfc/frame_wnd.h"
#include "mfc/settings_store.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "testsupport/temp_folder_for_testing.h"
#include "win32/registry.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {

// A summary row of the tests' own, to tell the registered class from the stand-in.
class FakeCashBalanceSummary : public CView {
  DECLARE_DYNCREATE(FakeCashBalanceSummary)

 protected:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(FakeCashBalanceSummary, CView)

namespace {

class App : public CWinApp {};

class CashVoucherViewTest : public ::testing::Test {
 protected:
  CashVoucherViewTest() {
    win32::SetRegistryFileForTesting(folder_.path() + "/registry");
    frame_ = new CFrameWnd;
    EXPECT_TRUE(frame_->Create(nullptr, u"Account"));
    frame_->MoveWindow(0, 0, 700, 500);
    frame_->ShowWindow(SW_SHOW);
  }
  ~CashVoucherViewTest() override {
    Close();
    frame_->DestroyWindow();
    RegisterCashBalanceViews(nullptr, nullptr);
    win32::SetRegistryFileForTesting("");
  }

  // The application's registry key and profile name; an empty profile without a name.
  void UseProfile(const char16_t* name) {
    app_.m_pszAppName = name;
    app_.SetRegistryKey(u"CashVoucherTests");
  }

  CCashVoucherView& Open() {
    view_ = new CCashVoucherView;
    EXPECT_TRUE(view_->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), frame_, 1, nullptr));
    view_->OnInitialUpdate();
    win32::PumpUntilIdleForTesting();
    return *view_;
  }
  void Close() {
    if (view_ == nullptr) return;
    view_->DestroyWindow();
    view_ = nullptr;
    win32::PumpUntilIdleForTesting();
  }
  // The view's client area `width` by 300; the frame's size after it.
  CSize Resize(int width) {
    view_->MoveWindow(0, 0, width, 300);
    win32::PumpUntilIdleForTesting();
    CRect frame;
    view_->GetFrame()->GetWindowRect(&frame);
    return frame.Size();
  }
  int RowHeight(int row) {
    int current = 0;
    int minimum = 0;
    view_->GetFrame()->GetSplitterWnd().GetRowInfo(row, current, minimum);
    return current;
  }

  testsupport::TempFolderForTesting folder_;
  App app_;
  CFrameWnd* frame_ = nullptr;
  CCashVoucherView* view_ = nullptr;
};

TEST_F(CashVoucherViewTest, TheFrameIsAtLeast250WideAndOneBarShorterBelowIt) {
  CCashVoucherView& view = Open();
  ASSERT_NE(nullptr, view.GetFrame());
  ASSERT_TRUE(view.GetFrame()->HasViews());
  ASSERT_NE(nullptr, view.GetFrame()->GetCommand());
  const int bar = ::GetSystemMetrics(SM_CXHSCROLL);
  ASSERT_GT(bar, 0);
  Resize(400);
  EXPECT_EQ(CSize(250, 300 - bar), Resize(200));
  // Narrow again: no further change of height.
  EXPECT_EQ(CSize(250, 300), Resize(240));
  EXPECT_EQ(CSize(400, 300 + bar), Resize(400));
  EXPECT_EQ(CSize(500, 300), Resize(500));
}

TEST_F(CashVoucherViewTest, EachResizeNudgesTheSplitUpThenDown) {
  Open();
  Resize(400);
  const int first = RowHeight(0);
  Resize(420);
  EXPECT_EQ(first - 1, RowHeight(0));
  Resize(440);
  EXPECT_EQ(first, RowHeight(0));
  Resize(460);
  EXPECT_EQ(first - 1, RowHeight(0));
}

// Laid out with no height (its tab hidden, its pane not yet placed), the page still gives the
// balances their rows once it has room.
TEST_F(CashVoucherViewTest, TheBalancesKeepTheirRowsAfterThePageHadNoHeight) {
  Open();
  for (const int empty : {0, 3}) {
    SCOPED_TRACE(empty);
    for (int width = 400; width < 403; ++width) {
      view_->MoveWindow(0, 0, width, empty);
      win32::PumpUntilIdleForTesting();
    }
    Resize(420);
    Resize(440);
    EXPECT_GE(RowHeight(0), 200) << "the balances above the vouchers";
    EXPECT_GT(RowHeight(1), 50) << "the vouchers";
  }
}

TEST_F(CashVoucherViewTest, TheRowsAreMadeByTheirRegisteredClasses) {
  RegisterCashBalanceViews(RUNTIME_CLASS(FakeCashBalanceSummary), nullptr);
  CCashVoucherView& view = Open();
  CTorviSplitter& splitter = view.GetFrame()->GetSplitterWnd();
  ASSERT_NE(nullptr, splitter.GetPane(0, 0));
  EXPECT_TRUE(splitter.GetPane(0, 0)->IsKindOf(RUNTIME_CLASS(FakeCashBalanceSummary)));
  ASSERT_NE(nullptr, splitter.GetPane(1, 0));
  EXPECT_FALSE(splitter.GetPane(1, 0)->IsKindOf(RUNTIME_CLASS(FakeCashBalanceSummary)));
}

TEST_F(CashVoucherViewTest, TheTopRowsHeightIsKeptAcrossARestart) {
  UseProfile(u"Trader");
  Open();
  Resize(600);
  CTorviSplitter& splitter = view_->GetFrame()->GetSplitterWnd();
  splitter.SetRowInfo(0, 150, 0);
  splitter.RecalcLayout();
  ASSERT_EQ(150, RowHeight(0));
  Close();
  CSettingsStore store(FALSE, TRUE);
  ASSERT_TRUE(store.Open(u"Software\\CashVoucherTests\\Trader\\Workspace\\"));
  int kept = 0;
  ASSERT_TRUE(store.Read(u"CashVoucher_Split_Pos", kept));
  EXPECT_EQ(150, kept);
  // Restored when the views are made, then nudged once by the first size.
  Open();
  EXPECT_EQ(151, RowHeight(0));
}

TEST_F(CashVoucherViewTest, NothingIsWrittenWithoutAProfileName) {
  UseProfile(nullptr);
  Open();
  Resize(600);
  EXPECT_FALSE(view_->GetFrame()->SplitPosition(0));
  Close();
  CSettingsStore store(FALSE, TRUE);
  int kept = 0;
  EXPECT_FALSE(store.Open(u"Software\\CashVoucherTests\\Workspace\\") && store.Read(u"CashVoucher_Split_Pos", kept));
}

}  // namespace
}  // namespace account_testing
