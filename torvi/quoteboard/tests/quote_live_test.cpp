// A live quote tab against the test broker: seed symbols fill their Bid, Ask and Last from
// the data feed and follow the broker's price walk, each subscribed once and withdrawn when
// the tab closes; a row's ask fills the advanced order pane, which buys at it; and pictures
// of the tab in English and traditional Chinese.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "advanced_order_pane/adv_order_dlg.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "quote_view_test_support.h"
#include "quoteboard/quote_board_item.h"
#include "testbroker/price_walk.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace quote_test {
namespace {

using namespace quote_columns;

const std::vector<std::string> kSymbols = {"HSIF4", "HHIF4", "MHIG4", "TCH300C4", "CME\\NQ\\2403"};

// The number a price cell shows; NAN for an empty or unreadable one.
double CellNumber(const std::string& text) {
  // Thousands separators and padding are dropped first, so "16,720.5" is read as 16720.5.
  std::string digits;
  for (char c : text) {
    if (c != ',' && c != ' ') digits += c;
  }
  if (digits.empty()) return NAN;
  char* end = nullptr;
  const double value = std::strtod(digits.c_str(), &end);
  // The whole text must be a number; trailing characters such as those in "12x" give NAN and not
  // 12.
  return end != nullptr && *end == '\0' ? value : NAN;
}

class QuoteLiveTest : public QuoteTabTest {
 protected:
  void SetUp() override {
    testbroker::BrokerOptions options;
    // The test steps the market itself.
    options.price_rate = 0;
    SignOn("A1", options);
    OpenTab(CSize(1180, 300));
  }

  int RowOf(const std::string& symbol) {
    const std::vector<std::string> symbols = GridSymbols();
    for (std::size_t row = 0; row < symbols.size(); ++row) {
      if (symbols[row] == symbol) return static_cast<int>(row);
    }
    return -1;
  }
  // Whether every symbol's Bid, Ask and Last show the walk's quote.
  bool ShowsQuotes(const testbroker::PriceWalk& walk) {
    for (const std::string& symbol : kSymbols) {
      const testbroker::Quote* quote = walk.Find(symbol);
      const int row = RowOf(symbol);
      if (quote == nullptr || row < 0) return false;
      const auto same = [&](int column, double expected) {
        // A cell that is still empty gives NAN, and a comparison with NAN is false, so a quote
        // that has not arrived counts as a mismatch and the caller goes on waiting.
        return std::fabs(CellNumber(Cell(row, column)) - expected) < 1e-6;
      };
      if (!same(kBid, quote->bid) || !same(kAsk, quote->ask) || !same(kLast, quote->last)) return false;
    }
    return true;
  }
  // Used as a failure message: for each symbol the cells as displayed, or "-" if its row is
  // missing, next to the values wanted.
  std::string Shown(const testbroker::PriceWalk& walk) {
    std::string text;
    for (const std::string& symbol : kSymbols) {
      const int row = RowOf(symbol);
      const testbroker::Quote* quote = walk.Find(symbol);
      text += symbol + ": " + (row < 0 ? "-" : Cell(row, kBid) + " " + Cell(row, kAsk) + " " + Cell(row, kLast)) +
              " want " + std::to_string(quote->bid) + " " + std::to_string(quote->ask) + " " +
              std::to_string(quote->last) + "\n";
    }
    return text;
  }
  // The registrations (1) or withdrawals (0) of `push` that named `symbol`.
  int Registrations(const std::string& push, const std::string& symbol, int action) {
    const std::string text = log_.Text();
    int count = 0;
    // A log entry runs from its " <- " to the next line that starts with "[", so a message spread
    // over several lines is examined as one piece.
    for (std::size_t at = text.find(" <- "); at != std::string::npos; at = text.find(" <- ", at + 1)) {
      const std::size_t end = text.find("\n[", at);
      const std::string entry = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      // The blank after the name keeps a longer message name with the same beginning from
      // matching.
      if (entry.find("<" + push + " ") == std::string::npos) continue;
      if (entry.find("Action=\"" + std::to_string(action) + "\"") == std::string::npos) continue;
      // An entry adds at most one, however often it names the symbol, so the result is a number of
      // messages.
      count += entry.find("Symbol=\"" + symbol + "\"") != std::string::npos;
    }
    return count;
  }
};

TEST_F(QuoteLiveTest, SeedSymbolsFollowTheStreamOnceSubscribedAndAreWithdrawnOnClose) {
  AddSymbols(kSymbols);
  // A second copy of the broker's price walk, started from the same seed data and the default
  // random seed. SetUp leaves that seed at its default; if it set another, the copy would have to
  // use it too.
  testbroker::PriceWalk walk(broker_.seed(), testbroker::BrokerOptions().random_seed);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return ShowsQuotes(walk); })) << Shown(walk);
  for (int step = 0; step < 6; ++step) {
    // The broker and the copy step once each, and the grid must catch up before the next step. A
    // skipped or stale update is therefore reported with its step number.
    broker_.server().StepPrices();
    walk.Step();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ShowsQuotes(walk); })) << "step " << step << "\n" << Shown(walk);
  }
  for (const std::string& symbol : kSymbols) {
    SCOPED_TRACE(symbol);
    // Checked after all six steps, so one registration also means that price updates did not
    // subscribe again.
    EXPECT_EQ(1, Registrations("SYMBOL_PRICEINFO_PRICE", symbol, 1));
    EXPECT_EQ(1, Registrations("SYMBOL_PRICEINFO_BIDASK", symbol, 1));
  }
  CloseTab();
  for (const std::string& symbol : kSymbols) {
    SCOPED_TRACE(symbol);
    // Withdrawals may reach the broker after CloseTab has returned, so they are waited for, while
    // the registrations above could be counted at once.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Registrations("SYMBOL_PRICEINFO_PRICE", symbol, 0) == 1; }));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Registrations("SYMBOL_PRICEINFO_BIDASK", symbol, 0) == 1; }));
  }
}

// The advanced order pane filled from a row's ask, as the quote grid's pick does, buys at it
// after the confirmation and clears itself on the order's reply.
TEST_F(QuoteLiveTest, ARowsAskFillsTheAdvancedPaneWhichBuysAndClearsOnTheReply) {
  AddSymbols({"HSIF4"});
  testbroker::PriceWalk walk(broker_.seed(), testbroker::BrokerOptions().random_seed);
  const testbroker::Quote* quote = walk.Find("HSIF4");
  ASSERT_NE(nullptr, quote);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return std::fabs(CellNumber(Cell(0, kAsk)) - quote->ask) < 1e-6; }));
  // The price is taken from the cell and not from the walk, so the order is made at the price the
  // grid displays.
  const double ask = CellNumber(Cell(0, kAsk));

  CConfigData::GetInstance()->SetOrderCom(0);
  // With these settings the buy still asks for confirmation once, which the script below relies
  // on.
  CConfigData::GetInstance()->SetCheckConfirm(0);
  // The pane floats in a window of its own, as the host shows it beside the quote pane.
  kit_testing::TestHost pane_host;
  // The host is created before the pane because it is the pane's parent window.
  ASSERT_TRUE(pane_host.CreateHost(CSize(320, 420)));
  auto* pane = new CADVOrderDlg;
  ASSERT_TRUE(pane->Create(u"", &pane_host, WS_CHILD | WS_VISIBLE, 40001));
  pane->InitClientProductDialog();
  // The pane is handed A2, yet the order below is expected under A1, the account of the sign-on.
  pane->SetAccountSymbolPrice(u"A2", u"HSIF4", ask);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(CString(u"HSIF4"), pane->GetSymbolText());
  ASSERT_EQ(ask, pane->GetPrice());
  {
    // The confirmation is modal, so its answer must be ready before the click. The block then ends
    // the script, which keeps it from answering a later dialog.
    ModalScript script;
    script.End(IDOK);
    CWnd* buy = pane->GetDlgItem(2057);
    CRect rect;
    buy->GetClientRect(&rect);
    win32::ClickForTesting(buy->GetSafeHwnd(), rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
    ASSERT_EQ(1u, script.seen().size()) << "the confirmation";
  }
  const std::string api = "CLIENT_ORDER_REQUESTCREATE";
  ASSERT_TRUE(WaitForSent(1, api, "Symbol=\"HSIF4\""));
  char price[32] = {};
  // The order carries the price with one decimal, so the expected text is formatted in the same
  // way; an ask of 16720 is looked for as "16720.0".
  std::snprintf(price, sizeof(price), "%.1f", ask);
  for (const std::string& field :
       {std::string("AccountID=\"A1\""), std::string("BuySell=\"1\""), std::string("Status=\"1\""),
        std::string("Qty=\"1\""), "Price=\"" + std::string(price) + "\"", std::string("Exchange=\"HKF\""),
        "RequestBy=\"" + std::string(CCommData::GetInstance()->GetUserLogin().AccountID) + "\"",
        std::string("Comment=\"torvi\""), std::string("OI=\"2\""), std::string("OV=\"3\""), std::string("From=\"1\""),
        std::string("OpenClose=\"1\""), std::string("Warning=\"0\"")}) {
    // Exactly one request may carry each field, so an order sent twice fails as well.
    EXPECT_EQ(1, Sent(api, field)) << field;
  }
  // The ticket stays filled until the reply arrives, so the test waits for the symbol to empty
  // before it looks at the price.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->GetSymbolText().IsEmpty(); }))
      << "the reply's 6357 clears the ticket";
  EXPECT_EQ(0, pane->GetPrice());
  EXPECT_EQ(0, ApiErrors());
  // The pane is a child of pane_host, a local object, and so is destroyed before that host goes.
  pane->DestroyWindow();
}

TEST_F(QuoteLiveTest, PicturesOfALiveTab) {
  AddSymbols(kSymbols);
  testbroker::PriceWalk walk(broker_.seed(), testbroker::BrokerOptions().random_seed);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return ShowsQuotes(walk); })) << Shown(walk);
  // One step before the pictures, so that they show prices that have moved since the first quote.
  broker_.server().StepPrices();
  walk.Step();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return ShowsQuotes(walk); })) << Shown(walk);
  for (const std::string& symbol : kSymbols) {
    const int row = RowOf(symbol);
    const std::string close = Cell(row, kPreviousClose);
    EXPECT_FALSE(close.empty()) << symbol << ": P.Close, from which Chg is taken, shows";
    // The close is compared with the walk after the step, as a number, so separators in the cell
    // do not matter.
    EXPECT_NEAR(walk.Find(symbol)->previous_close, CellNumber(close), 1e-6) << symbol;
  }
  // The columns are fitted before the first picture, and one row is selected so that both pictures
  // include a selection.
  grid().FitAllColumns(TRUE);
  grid().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  WritePng(host_.GetSafeHwnd(), "live_tab_en");
  {
    UiLanguage traditional(1);
    // The tab was built before the language changed, so the open view is told separately to take
    // its texts again.
    view_->SetLang(1);
    win32::PumpUntilIdleForTesting();
    WritePng(host_.GetSafeHwnd(), "live_tab_zh_TW");
    CString text;
    view_->GetDlgItem(6044)->GetWindowText(text);
    // The button's text is read back from the control, so the switch is verified by more than the
    // picture.
    EXPECT_EQ(CString(u"報價請求(&Q)"), text);
  }
  // The view was switched by its own call and is switched back by one as well, after the language
  // block has ended.
  view_->SetLang(0);
}

}  // namespace
}  // namespace quote_test
