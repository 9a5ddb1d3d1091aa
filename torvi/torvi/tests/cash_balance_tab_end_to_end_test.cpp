// The CASH BALANCE tab of trader01's account window against the test broker: the summary
// lists A1's markets with their currencies, selecting the global futures' USD row narrows the
// breakdown to that market's USD vouchers, and a pending ("Waiting") voucher withdrawn from
// its menu shows the broker's pushed status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "account/cash_voucher/cash_balance_breakdown_view.h"
#include "account/cash_voucher/cash_balance_summary_view.h"
#include "account/cash_voucher/cash_voucher_item.h"
#include "account/cash_voucher/cash_voucher_view.h"
#include "account_window_end_to_end_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

class CashBalanceTabEndToEndTest : public AccountWindowEndToEndTest {
 protected:
  explicit CashBalanceTabEndToEndTest(User user = User::kTrader) : AccountWindowEndToEndTest(user) {}

  // The breakdown once the person has picked the CASH BALANCE tab, the account window's fourth.
  CCashBalanceBreakdownView* OpenBreakdown() {
    Document()->SetActiveTabView(3);
    CCashVoucherFrame* frame = nullptr;
    if (!testsupport::PumpUntil([&] { return (frame = CashFrame()) != nullptr; })) return nullptr;
    return DYNAMIC_DOWNCAST(CCashBalanceBreakdownView, frame->GetSplitterWnd().GetPane(1, 0));
  }

  // A right-click on the breakdown's first row gives the one menu item, which withdraws the
  // voucher; the texts of the box that shows the broker's answer.
  std::string WithdrawFirstRow(CCashBalanceBreakdownView& breakdown) {
    std::string shown;
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kPopupMenu)
        return win32::ModalReply::End(CCashBalanceBreakdownView::kHandleCommand);
      for (HWND child = ::GetWindow(request.window, GW_CHILD); child != nullptr;
           child = ::GetWindow(child, GW_HWNDNEXT)) {
        char16_t text[128] = {};
        ::GetWindowTextW(child, text, 128);
        shown += win32::Utf16ToUtf8(text);
      }
      return win32::ModalReply::End(IDOK);
    });
    CRect cell;
    breakdown.GetList().GetSubItemRect(0, CCashBalanceBreakdownView::kVoucherNoColumn, LVIR_BOUNDS, cell);
    win32::ClickForTesting(breakdown.GetList().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !shown.empty(); })) << "the answer was shown";
    return shown;
  }

  // The first row's voucher shows cancelled, as its push says.
  bool FirstRowShowsCancelled(CCashBalanceBreakdownView& breakdown) {
    return testsupport::PumpUntil([&] {
      const auto now = breakdown.GetCashVoucherAt(0);
      return now && now->GetStatus() == 4 &&
             breakdown.GetCellText(now, CCashBalanceBreakdownView::kStatusColumn) == CString(u"Cancelled");
    });
  }

  CCashVoucherFrame* CashFrame() {
    CAccountDocument* document = Document();
    auto* view = document != nullptr
                     ? DYNAMIC_DOWNCAST(CCashVoucherView, document->GetView(RUNTIME_CLASS(CCashVoucherView)))
                     : nullptr;
    return view != nullptr && view->GetFrame() != nullptr && view->GetFrame()->HasViews() ? view->GetFrame() : nullptr;
  }
};

// The tree's row of `currency` under the market row `market` (0 HK futures, 2 global futures).
CTreeListItem* CurrencyRow(CCashBalanceSummaryTree& tree, int market, const CString& currency) {
  CTreeListItem* row = tree.GetRootItem() != nullptr ? tree.GetRootItem()->GetChild() : nullptr;
  for (int k = 0; row != nullptr && k < market; ++k) row = row->GetNextSibling();
  for (CTreeListItem* child = row != nullptr ? row->GetChild() : nullptr; child != nullptr;
       child = child->GetNextSibling()) {
    if (tree.GetItemText(child, 1) == currency) return child;
  }
  return nullptr;
}

TEST_F(CashBalanceTabEndToEndTest, TheUsdRowNarrowsTheBreakdownAndAWithdrawnVoucherShowsItsPushedStatus) {
  broker_.Start();
  // A pending HKD deposit of the futures market and a pending USD withdrawal of the global
  // futures one.
  ASSERT_EQ(broker_.server().RunControlLine("create-voucher A1 FIO 1 500").rfind("create-voucher: CV1001", 0), 0u);
  ASSERT_EQ(broker_.server().RunControlLine("create-voucher A1 GFIO 2 300").rfind("create-voucher: CV1002", 0), 0u);
  broker_.server().RunControlLine("push-rates-on-registration on");
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Document() != nullptr; }));
  // The person picks the CASH BALANCE tab, the account window's fourth.
  Document()->SetActiveTabView(3);
  CCashVoucherFrame* frame = nullptr;
  ASSERT_TRUE(testsupport::PumpUntil([&] { return (frame = CashFrame()) != nullptr; })) << "the CASH BALANCE tab";
  auto* summary = DYNAMIC_DOWNCAST(CCashBalanceSummaryView, frame->GetSplitterWnd().GetPane(0, 0));
  auto* breakdown = DYNAMIC_DOWNCAST(CCashBalanceBreakdownView, frame->GetSplitterWnd().GetPane(1, 0));
  ASSERT_NE(nullptr, summary);
  ASSERT_NE(nullptr, breakdown);

  CTreeListItem* usd = nullptr;
  ASSERT_TRUE(testsupport::PumpUntil([&] { return (usd = CurrencyRow(summary->GetTree(), 2, u"USD")) != nullptr; }))
      << "the global futures' USD row";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return breakdown->GetList().GetItemCount() == 2; })) << "both vouchers";

  // The person selects the USD row: its market and currency narrow the vouchers.
  NMTREELIST notice{};
  notice.hdr.hwndFrom = summary->GetTree().GetSafeHwnd();
  notice.hdr.idFrom = CCashBalanceSummaryView::kTree;
  notice.hdr.code = TVN_SELCHANGED;
  notice.pItem = usd;
  summary->SendMessage(WM_NOTIFY, CCashBalanceSummaryView::kTree, reinterpret_cast<LPARAM>(&notice));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(2, breakdown->GetAccountTypeFilter());
  EXPECT_EQ("USD", breakdown->GetCurrencyFilter());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return breakdown->GetList().GetItemCount() == 1; }));
  const auto voucher = breakdown->GetCashVoucherAt(0);
  ASSERT_TRUE(voucher);
  EXPECT_EQ(CString(u"CV1002"), voucher->GetVoucherNo());
  EXPECT_TRUE(voucher->IsPending());

  // Withdrawn from its menu: the broker's answer names the voucher, shown as a success.
  const std::string shown = WithdrawFirstRow(*breakdown);
  EXPECT_NE(shown.find("Successful."), std::string::npos) << shown;
  EXPECT_TRUE(FirstRowShowsCancelled(*breakdown)) << "the pushed status";

  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

// ae01 on its client AB01, in English and simplified Chinese: the list without history holds
// the seed's pending voucher of long ago, and withdrawn it shows cancelled, not still pending.
class AeCashBalanceTabEndToEndTest : public CashBalanceTabEndToEndTest, public ::testing::WithParamInterface<int> {
 protected:
  AeCashBalanceTabEndToEndTest() : CashBalanceTabEndToEndTest(User::kAccountExecutive) { UseLanguage(GetParam()); }

  // The tab as the person sees it, kept where TORVI_TEST_PICTURES names.
  void Picture(HWND window) {
    const std::string name = std::string("ae_cash_balance_withdrawn_") + (GetParam() == 0 ? "en" : "zh_CN");
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, ::testing::TempDir() + name + ".png"));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/" + name + ".png"));
    }
  }
};

TEST_P(AeCashBalanceTabEndToEndTest, AnOldPendingVoucherWithdrawnShowsCancelled) {
  broker_.Start();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Document() != nullptr; }));
  ASSERT_EQ("AB01", Document()->GetCurAccountID());
  CCashBalanceBreakdownView* breakdown = OpenBreakdown();
  ASSERT_NE(nullptr, breakdown) << "the CASH BALANCE tab";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return breakdown->GetList().GetItemCount() == 1; }));
  const auto voucher = breakdown->GetCashVoucherAt(0);
  ASSERT_TRUE(voucher);
  EXPECT_EQ(CString(u"CV0001"), voucher->GetVoucherNo());
  EXPECT_TRUE(voucher->IsPending());
  const CString pending = breakdown->GetCellText(voucher, CCashBalanceBreakdownView::kStatusColumn);
  EXPECT_FALSE(WithdrawFirstRow(*breakdown).empty());
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const auto now = breakdown->GetCashVoucherAt(0);
    return now && now->GetStatus() == 4 &&
           breakdown->GetCellText(now, CCashBalanceBreakdownView::kStatusColumn) == now->GetStatusText() &&
           now->GetStatusText() != pending;
  })) << "the pushed status of a voucher dated before the pickers";
  Picture(CashFrame()->GetSafeHwnd());
  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

INSTANTIATE_TEST_SUITE_P(Languages, AeCashBalanceTabEndToEndTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace torvi_test
