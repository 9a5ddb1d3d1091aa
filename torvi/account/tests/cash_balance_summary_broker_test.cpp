// The CASH BALANCE tab's summary against the test broker, signed on through the client
// module's own sessions with the broker answering rate registrations as scripts/run starts
// it: each market row sums its currencies' figures at the rates of its exchange.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/cash_voucher/cash_balance_summary_tree.h"
#include "account/cash_voucher/cash_balance_summary_view.h"
#include "cash_voucher_fixture.h"
#include "holdings_broker_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "ui/widget_module.h"
#include "win32/code_page.h"

namespace account_testing {
namespace {

class CashBalanceSummaryBrokerTest : public HoldingsBrokerTest {
 protected:
  void SetUp() override {}
  void TearDown() override {
    Close();
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
  }
  void SignOnWithRates(const char* login, const char* password, const char* account) {
    SignOn(login, password, account, /*push_rates=*/true);
    UseLanguage(0);
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
  }
  // The tab's summary of the account, as the account window opens it.
  void Open(const char* account) {
    Close();
    host_ = std::make_unique<DocumentHost>();
    host_->frame().MoveWindow(0, 0, 1000, 300);
    host_->document().SetCurAccountID(account);
    view_ = host_->Add(new CCashBalanceSummaryView);
    view_->MoveWindow(0, 0, 980, 260);
    view_->OnInitialUpdate();
  }
  void Close() {
    if (!host_) return;
    view_->DestroyWindow();
    SettleCashVoucherGrid();
    host_.reset();
    view_ = nullptr;
  }
  // Each market row as "name|currency|prev.bal|available|equivalent HKD".
  std::vector<std::string> MarketRows() {
    std::vector<std::string> rows;
    CCashBalanceSummaryTree& tree = view_->GetTree();
    for (CTreeListItem* item = tree.GetRootItem()->GetChild(); item != nullptr; item = item->GetNextSibling()) {
      std::string row;
      for (const int column : {0, 1, 2, 5, 8}) {
        if (!row.empty()) row += "|";
        row += win32::Utf16ToUtf8(tree.GetItemText(item, column).GetString());
      }
      rows.push_back(row);
    }
    return rows;
  }
  // Each currency row as "market|currency|available|FX rate".
  std::vector<std::string> CurrencyRows() {
    std::vector<std::string> rows;
    CCashBalanceSummaryTree& tree = view_->GetTree();
    const auto text = [&tree](CTreeListItem* item, int column) {
      return win32::Utf16ToUtf8(tree.GetItemText(item, column).GetString());
    };
    for (CTreeListItem* market = tree.GetRootItem()->GetChild(); market != nullptr; market = market->GetNextSibling()) {
      for (CTreeListItem* item = market->GetChild(); item != nullptr; item = item->GetNextSibling()) {
        rows.push_back(text(market, 0) + "|" + text(item, 1) + "|" + text(item, 5) + "|" + text(item, 7));
      }
    }
    return rows;
  }
  // Waits until `rows` shows `expected`; false with what it showed at the end.
  template <class Rows>
  ::testing::AssertionResult Shows(const std::vector<std::string>& expected, Rows rows) {
    std::vector<std::string> shown;
    if (testsupport::PumpUntil([&] { return (shown = rows()) == expected; })) {
      return ::testing::AssertionSuccess();
    }
    std::string text;
    for (const std::string& row : shown) text += "\n  " + row;
    return ::testing::AssertionFailure() << "the summary shows:" << text;
  }
  ::testing::AssertionResult Shows(const std::vector<std::string>& expected) {
    return Shows(expected, [this] { return MarketRows(); });
  }

  std::unique_ptr<DocumentHost> host_;
  CCashBalanceSummaryView* view_ = nullptr;
};

// The seed's cash is the account's currency (A1 HKD 1,000,000, G1 USD 200,000, B1 HKD 800,000),
// each other currency of the account holds 10,000. At HKF's rates (USD 7.8, CNY 1.08) and
// NHK's (HKD 0.128, CNY 0.138, EUR 1.09) the market rows sum them: A1's HK futures
// 1,000,000 + 78,000 + 10,800, its global futures in USD 128,000 + 10,000 + 1,380 + 10,900,
// which at 7.8125 HKD a dollar is 1,174,062.50; G1's 10,000 + 1,560,000 + 10,800; B1's
// 800,000 + 78,000 + 10,800, and its stock options 800,000 + 10,800.
TEST_F(CashBalanceSummaryBrokerTest, MarketRowsSumTheirCurrenciesForTraderOnesAccounts) {
  SignOnWithRates(testsupport::kTrader, testsupport::kTraderPassword, "A1");
  if (HasFatalFailure()) return;
  Open("A1");
  EXPECT_TRUE(Shows({"HK Futures|HKD|1,088,800.00|1,088,800.00|1,088,800.00",
                     "Stock Options|HKD|1,010,800.00|1,010,800.00|1,010,800.00",
                     "Global Futures|USD|150,280.00|150,280.00|1,174,062.50"}));
  Open("G1");
  EXPECT_TRUE(Shows({"HK Futures|HKD|1,580,800.00|1,580,800.00|1,580,800.00"}));
}

// Each currency row shows the rate its figures enter its market's at: into HKD for the HK
// markets (HKD itself 1), into USD for the global futures, four decimals.
TEST_F(CashBalanceSummaryBrokerTest, CurrencyRowsShowTheirRatesIntoTheMarketsCurrency) {
  SignOnWithRates(testsupport::kTrader, testsupport::kTraderPassword, "A1");
  if (HasFatalFailure()) return;
  Open("A1");
  EXPECT_TRUE(
      Shows({"HK Futures|HKD|1,000,000.00|1.0000", "HK Futures|USD|10,000.00|7.8000", "HK Futures|CNY|10,000.00|1.0800",
             "Stock Options|HKD|1,000,000.00|1.0000", "Stock Options|CNY|10,000.00|1.0800",
             "Global Futures|HKD|1,000,000.00|0.1280", "Global Futures|USD|10,000.00|1.0000",
             "Global Futures|CNY|10,000.00|0.1380", "Global Futures|EUR|10,000.00|1.0900"},
            [this] { return CurrencyRows(); }));
}

TEST_F(CashBalanceSummaryBrokerTest, MarketRowsSumTheirCurrenciesForTraderTwosAccount) {
  SignOnWithRates(testsupport::kSecondTrader, testsupport::kSecondTraderPassword, "B1");
  if (HasFatalFailure()) return;
  Open("B1");
  EXPECT_TRUE(
      Shows({"HK Futures|HKD|888,800.00|888,800.00|888,800.00", "Stock Options|HKD|810,800.00|810,800.00|810,800.00"}));
}

}  // namespace
}  // namespace account_testing
