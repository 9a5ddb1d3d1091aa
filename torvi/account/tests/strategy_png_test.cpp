// Pictures of the strategy tab with its pick list open, its summary dialog and the split
// dialog of a sold position, in English and in simplified Chinese, each checked for ink
// where its texts belong.
#include <gtest/gtest.h>

#include <string>

#include "account/strategy/strategy_cell.h"
#include "account/strategy/strategy_position_summary_view.h"
#include "account/strategy/strategy_position_view.h"
#include "cash_voucher_fixture.h"
#include "strategy_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "ui/widgets/list_popup.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using View = CStrategyPositionView;

// The parameter is the language number: 0 gives the "_en" pictures, and any other value the
// "_zh_CN" ones.
class StrategyPicturesTest : public StrategyViewTest, public ::testing::WithParamInterface<int> {
 protected:
  std::string Suffix() const { return GetParam() == 0 ? "_en" : "_zh_CN"; }
  int Ink(HWND window) {
    // Pending painting is finished first, since a window drawn too early would have too little
    // ink.
    win32::PumpUntilIdleForTesting();
    const auto image = win32::RenderWindowToImageForTesting(window);
    return testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height));
  }
};

TEST_P(StrategyPicturesTest, TheTabWithItsPickListTheSummaryAndTheSplitDialog) {
  UseLanguage(GetParam());
  Open();
  Answer({{"O1", 10, 2, 2, 1, 2500}, {"O2", 2, 1, 1, 0, -150}, {"O3", 1, 0, 1, 1, 1200}});
  CMultipurposeGridListCtrl& list = view_->GetListForTesting();
  list.FitAllColumns(TRUE);
  CRect strategy;
  list.GetCellRect(0, View::kStrategyColumn, LVIR_BOUNDS, strategy);
  // Scrolls by the distance that leaves the column 250 pixels from the left edge: a column at 900
  // scrolls by 650.
  list.Scroll(CSize(strategy.left - 250, 0));
  Settle();
  // Read again because the scroll moved the cells, and now for row 1, the one to be clicked.
  list.GetCellRect(1, View::kStrategyColumn, LVIR_BOUNDS, strategy);
  win32::ClickForTesting(list.GetSafeHwnd(), strategy.CenterPoint());
  Settle();
  CListPopup* popup = view_->GetStrategyCell()->GetPopup();
  ASSERT_TRUE(popup != nullptr && popup->IsWindowVisible());
  EXPECT_GT(Ink(view_->GetSafeHwnd()), 500);
  EXPECT_GT(Ink(popup->GetSafeHwnd()), 20) << "the six numbers";
  WriteCashVoucherPng(view_->GetSafeHwnd(), "strategy_tab" + Suffix());
  WriteCashVoucherPng(popup->GetSafeHwnd(), "strategy_pick_list" + Suffix());
  popup->ShowWindow(SW_HIDE);

  // Sends what a real click on the button sends its parent, with the button's handle in lParam.
  // This makes the summary ask that is answered next as index 0.
  view_->SendMessage(WM_COMMAND, MAKEWPARAM(View::kSummaryButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(view_->GetDlgItem(View::kSummaryButton)->GetSafeHwnd()));
  Settle();
  ASSERT_TRUE(requests_.AnswerSummary(
      0, StrategyList({{"O1", 10, 2, 2, 1, 2500}, {"O2", 2, 1, 1, 0, -150}, {"O3", 1, 0, 1, 1, 1200}})));
  Settle();
  CStrategySummaryDlg& summary = *view_->GetSummaryDialog();
  EXPECT_EQ(3, summary.GetListForTesting().GetItemCount());
  EXPECT_GT(Ink(summary.GetSafeHwnd()), 300);
  WriteCashVoucherPng(summary.GetSafeHwnd(), "strategy_summary" + Suffix());
  summary.ShowWindow(SW_HIDE);

  // The split works on the row of the selection mark. Row 0 is O1, whose buy_sell is 2, hence the
  // sold position's dialog.
  list.SetSelectionMark(0);
  bool shown = false;
  // Must be in place before OnSplitQty, which does not return until its dialog has closed.
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    shown = true;
    EXPECT_GT(Ink(request.window), 300);
    WriteCashVoucherPng(request.window, "strategy_split_sell" + Suffix());
    return win32::ModalReply::End(IDCANCEL);
  });
  view_->OnSplitQty();
  // The checks inside the responder run only if a dialog came up, so without this line a missing
  // dialog would pass unnoticed.
  EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Languages, StrategyPicturesTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace account_testing
