// The open position tab's summary list against the test broker, signed on as trader02 on
// account B1 through the client module's own sessions: B1's lot of HSIF4 arrives through
// the position mode of HK futures, and each price the data feed pushes reaches the row and
// the HKD totals line together.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "account/positions/position_control.h"
#include "account/positions/position_summary_view.h"
#include "account_windows_test_support.h"
#include "cash_voucher_fixture.h"
#include "common_api/safe_close.h"
#include "common_api/symbol_position_summary.h"
#include "holdings_broker_fixture.h"
#include "position_fakes.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "ui/widget_module.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using View = CPositionSummaryView;

class OpenPositionBrokerTest : public HoldingsBrokerTest {
 protected:
  void SetUp() override {
    HoldingsBrokerTest::SetUp();
    if (HasFatalFailure()) return;
    UseLanguage(0);
    // The rows, sorted on the module's GRID thread, come back through its main window.
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
    host_ = std::make_unique<DocumentHost>();
    host_->frame().MoveWindow(0, 0, 1400, 300);
    view_ = host_->Add(new View);
    view_->MoveWindow(0, 0, 1380, 260);
    hub_.SetSummaryView(view_);
    hub_.SetOpenPositionView(&lots_);
    hub_.SetAccount("B1");
    view_->SetPositionControl(&hub_);
    hub_.StartMarketModes(PositionControl::kFuturesGroup);
  }
  void TearDown() override {
    if (host_) {
      std::vector<void*> visitors;
      hub_.GetVistors(visitors);
      bool closed = false;
      SafeCloseWindow2(visitors, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
      hub_.Release();
      SettleCashVoucherGrid();
      view_->DestroyWindow();
      SettleCashVoucherGrid();
      host_.reset();
    }
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
  }

  // The floating P/L the HSIF4 row shows, once the grid shows one; NaN before.
  double RowFloating() {
    for (int row = 0; row < view_->GetGrid().GetItemCount(); ++row) {
      const PositionSummaryPtr summary = view_->GetRowAt(row);
      if (summary && summary->get_symbol() == "HSIF4") return summary->get_floating_profit_loss();
    }
    return std::numeric_limits<double>::quiet_NaN();
  }
  // Ends the totals timer's seconds at once, as a quiet spell in the feed would: the pending
  // totals are summed and the timer stops, so that the next price sums them with its row.
  bool EndQuietSecond() {
    return testsupport::PumpUntil([&] {
      view_->TickTotalsTimerForTesting();
      return !view_->IsTotalsTimerRunning();
    });
  }
  std::string PushPrice(double bid, double ask) {
    return broker_.server().RunControlLine(
        "push-feed " + std::string(testsupport::kSecondTrader) +
        " <ANSWER API=\"SYMBOL_PROFITLOSS_BIDASK\" BroadcastSymbol=\"HSIF4\" Action=\"1\" BidPremium=\"" +
        std::to_string(bid) + "\" AskPremium=\"" + std::to_string(ask) + "\"/>");
  }

  testsupport::TempFolderForTesting folder_;
  PositionLog log_;
  FakeOpenPositionList lots_{log_};
  PositionControl hub_;
  std::unique_ptr<DocumentHost> host_;
  View* view_ = nullptr;
};

TEST_F(OpenPositionBrokerTest, EachPricePushedMovesTheRowAndTheTotalsTogether) {
  // The lot, then the price its registration is answered with.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !std::isnan(RowFloating()) && RowFloating() != 0; }))
      << "B1's HSIF4 lot with a price";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return view_->GetTotal(View::kFloatingColumn) == RowFloating(); }));

  double bid = 17250;
  for (int tick = 0; tick < 3; ++tick) {
    SCOPED_TRACE(tick);
    // A price after a quiet second, as the feed sends them.
    ASSERT_TRUE(EndQuietSecond());
    const double before = RowFloating();
    const CString line = view_->GetGrid().GetPositionHeader().TotalsText(View::kFloatingColumn);
    bid += 40;
    ASSERT_NE(PushPrice(bid, bid + 1).find("sent to"), std::string::npos);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return RowFloating() != before; }));
    EXPECT_DOUBLE_EQ(view_->GetTotal(View::kFloatingColumn), RowFloating()) << "the totals of the same price";
    EXPECT_NE(view_->GetGrid().GetPositionHeader().TotalsText(View::kFloatingColumn), line)
        << "the totals line shows them";
  }

  // Prices closer together than a second: the row takes each, the totals the last as the
  // second ends.
  for (int push = 0; push < 3; ++push) {
    bid += 10;
    ASSERT_NE(PushPrice(bid, bid + 1).find("sent to"), std::string::npos);
  }
  const double last = RowFloating();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowFloating() != last || view_->IsTotalsPending(); }));
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return !view_->IsTotalsPending() && view_->GetTotal(View::kFloatingColumn) == RowFloating(); }));

  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    view_->SetLang(language);
    ASSERT_TRUE(EndQuietSecond());
    const double before = RowFloating();
    bid += 25;
    ASSERT_NE(PushPrice(bid, bid + 1).find("sent to"), std::string::npos);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return RowFloating() != before; }));
    ASSERT_DOUBLE_EQ(view_->GetTotal(View::kFloatingColumn), RowFloating());
    view_->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const std::string name = language == 0 ? "open_position_prices_en_US" : "open_position_prices_zh_CN";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(view_->GetSafeHwnd(), folder_.Native(name + ".png")));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(view_->GetSafeHwnd(), std::string(kept) + "/" + name + ".png"));
    }
  }
  UseLanguage(0);
}

}  // namespace
}  // namespace account_testing
