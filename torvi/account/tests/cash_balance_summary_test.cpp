// The CASH BALANCE tab's summary: its tree of markets and currencies as the cash balance
// model's results fill it (market rows in bold, figures and rates in their formats, the
// row colours), the columns that never get narrower than a text they held, the filter a
// selected row hands to the breakdown, and a result that arrives after the view has gone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_balance_breakdown_view.h"
#include "account/cash_voucher/cash_balance_summary_tree.h"
#include "account/cash_voucher/cash_balance_summary_view.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_view.h"
#include "cash_voucher_fixture.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "currency_account_balance_for_testing.h"
#include "document_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context/fx_rate_result.h"
#include "torviapi/context/market_amount_cash_balance_container.h"
#include "torviapi/trade_push_records.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using korvane_common::MarketMarginAccountType;

// One currency row of one market, in the shape a test writes it. Container sends unsettled in the
// cash balance list item, and prev and cash_io in the base balance.
struct Figures {
  const char* market;
  const char* currency;
  double prev;
  double cash_io;
  double unsettled;
};

// Anything other than "EO" and "GFIO" falls through to HK futures, so a mistyped market code in a
// test's rows gives no error but gets an HK futures base balance.
MarketMarginAccountType MarketOf(const std::string& market) {
  return market == "EO"     ? korvane_common::MARKET_HK_STOCK_OPTIONS
         : market == "GFIO" ? korvane_common::MARKET_GLOBAL_FUTURES
                            : korvane_common::MARKET_HK_FUTURES;
}

// A result as the model hands it over: the markets in order, each currency's list item and
// base balance, and the rate table (a currency missing from it has no rate).
CCashBalanceSummaryView::Result Container(const std::vector<Figures>& rows) {
  // Two rates, each from its own exchange: HKF has USD at 7.75 and NHK has HKD at 0.128. CNY is in
  // neither, which is what lets a test see a currency without a rate.
  auto table = boost::make_shared<FxRateResult>();
  tagFOREX_RATE_PUSH_RSP rate;
  rate.BroadcastType = BT_FOREX_RATE_PUSH;
  rate.Count = 1;
  std::strcpy(rate.Exchange, "HKF");
  std::strcpy(rate.BroadcastSymbol, "USD");
  rate.CurrencyRate = 7.75;
  table->HandleForexRate(&rate);
  // The record is reused: BroadcastType and Count stay as set above, so the fields that differ are
  // the ones written again.
  std::strcpy(rate.Exchange, "NHK");
  std::strcpy(rate.BroadcastSymbol, "HKD");
  rate.CurrencyRate = 0.128;
  table->HandleForexRate(&rate);
  auto container = boost::make_shared<MarketAmountCashBalanceContainer>();
  std::vector<std::string> markets;
  for (const Figures& row : rows) {
    // A market is initialised once, at its first row, so the markets stand in order of first
    // appearance. kThreeMarkets gives FIO, EO, GFIO, and the tests' Market(0), Market(1) and
    // Market(2) rely on that.
    if (std::find(markets.begin(), markets.end(), row.market) == markets.end()) {
      markets.push_back(row.market);
      container->InitMarketAmountCashBalance(row.market, table);
    }
  }
  for (const Figures& row : rows) {
    // A fresh list of one item for each row; AccountType carries the market code, so two rows with
    // the same currency stay apart by market.
    tagCLIENT_CASHBALANCE_LIST_RSP list;
    list.TotalItem = 1;
    list.Items = new tagCLIENT_CASHBALANCE_LIST_RSP::_ItemDataStream[1];
    std::strcpy(list.Items[0].AccountID, "A1");
    std::strcpy(list.Items[0].AccountType, row.market);
    std::strcpy(list.Items[0].Currency, row.currency);
    list.Items[0].Unsettled = row.unsettled;
    container->HandleClientCashBalanceList(&list);
    container->HandleBaseAccountBalance(
        CurrencyAccountBalanceForTesting::Base("A1", MarketOf(row.market), row.currency, row.prev, row.cash_io));
  }
  // The same table the markets were initialised with, handed over once all the rows are in.
  container->HandleFxRate(table);
  return container;
}

// The breakdown's side of the command: the filters it was handed.
class FilterSpy : public ICashBalanceBreakdownView {
 public:
  // Keeps the calls in order and without merging repeats, so a test can compare the whole sequence
  // of selections.
  void ChangeAccount(int account_type, const std::string& currency) override {
    filters.emplace_back(account_type, currency);
  }
  // Voucher pushes are of no interest to these tests and are dropped.
  void OnCashVoucherUpdate(boost::shared_ptr<CCashVoucherItem>) override {}
  // Account type and currency: 0 for HK futures, 2 for global futures, 3 when nothing is selected;
  // an empty currency means the whole market.
  std::vector<std::pair<int, std::string>> filters;
};

// Runs the summary view alone in a document host, with a spy in the breakdown's place and the
// view's requests caught by a hook. Open stores the callback of a request in delivers_ and a test
// calls it when it wants the answer to arrive; Select then plays the tree's notification, and the
// resulting filter lands in spy_.
class CashBalanceSummaryTest : public DocumentTest {
 protected:
  CashBalanceSummaryTest() {
    UseLanguage(0);
    // The cache must know A1 before a view opens: for an account without details the view sends no
    // request, and delivers_ would stay empty.
    AccountCache::AccountRecord record;
    std::strcpy(record.AccountID, "A1");
    record.AccountTypeFlag = 7;
    CCommData::GetInstance()->AddSubAccount(&record);
    host_.frame().MoveWindow(0, 0, 900, 400);
    host_.frame().ShowWindow(SW_SHOW);
    // The command keeps a pointer to this fixture's member, which is why the destructor takes it
    // back first.
    document().GetClientCashVoucherCmd()->SetBreakdownView(&spy_);
  }
  ~CashBalanceSummaryTest() override {
    // The document belongs to the base fixture and outlives spy_, so the pointer has to be cleared
    // while the spy still exists.
    document().GetClientCashVoucherCmd()->SetBreakdownView(nullptr);
    // Null when the test made no view or has already destroyed it; tests that destroy the view
    // clear view_ themselves.
    if (view_ != nullptr) view_->DestroyWindow();
    DocumentHost::Pump();
    // The config is one instance for the whole process, so the list column setting goes back to 0
    // for the tests that follow.
    CConfigData::GetInstance()->SetListCol(0);
  }

  // The view as the tab makes it, its requests answered by `delivers_`.
  CCashBalanceSummaryView& Open() {
    view_ = new CCashBalanceSummaryView;
    // Set before the view is added and initialised, because the view has already asked by the time
    // Open returns.
    view_->SetRequestForTesting([this](const std::string& account, const void* details, auto deliver) {
      accounts_.push_back(account);
      EXPECT_NE(details, nullptr);
      // Stored and not called, so the test decides when the answer comes: at once, after a
      // language change, or after the view has gone.
      delivers_.push_back(std::move(deliver));
    });
    host_.Add(view_);
    view_->MoveWindow(0, 0, 880, 200);
    view_->ShowWindow(SW_SHOW);
    view_->OnInitialUpdate();
    DocumentHost::Pump();
    return *view_;
  }
  // Walks the siblings under the root, counting index down. Past the last market, or in an empty
  // tree, it returns null: with three markets Market(3) is null, and the tests use that to check
  // the count.
  CTreeListItem* Market(int index) {
    CTreeListItem* item = view_->GetTree().GetRootItem()->GetChild();
    while (item != nullptr && index-- > 0) item = item->GetNextSibling();
    return item;
  }
  std::u16string Text(CTreeListItem* item, int column) {
    return view_->GetTree().GetItemText(item, column).GetString();
  }
  // Sends the view the notice a selection change produces, without changing the tree's own
  // selection. SendMessage returns after the handler has run, so the filter is recorded by then. A
  // null item stands for no selection.
  void Select(CTreeListItem* item) {
    NMTREELIST notice{};
    notice.hdr.hwndFrom = view_->GetTree().GetSafeHwnd();
    notice.hdr.idFrom = CCashBalanceSummaryView::kTree;
    notice.hdr.code = TVN_SELCHANGED;
    notice.pItem = item;
    view_->SendMessage(WM_NOTIFY, CCashBalanceSummaryView::kTree, reinterpret_cast<LPARAM>(&notice));
  }

  FilterSpy spy_;
  CCashBalanceSummaryView* view_ = nullptr;
  std::vector<std::string> accounts_;
  // One entry per request, oldest first; back() is the answer to the latest one.
  std::vector<CCashBalanceSummaryView::Deliver> delivers_;
};

// The figures are picked for their edge cases: 1,234,567.891 has a third decimal to round away,
// EO's 5 with -5 leaves an available amount of exactly 0, and EO's CNY has no rate in Container's
// table.
const std::vector<Figures> kThreeMarkets = {
    {"FIO", "HKD", 1234567.891, 0, 0}, {"FIO", "USD", 1000, 0, 0},    {"EO", "HKD", 5, -5, 0},
    {"EO", "CNY", 10, 0, 0},           {"GFIO", "USD", 500, -500, 0},
};

TEST_F(CashBalanceSummaryTest, EachMarketShowsItsSumsOverOneRowPerCurrency) {
  CCashBalanceSummaryView& view = Open();
  ASSERT_EQ(accounts_, std::vector<std::string>{"A1"});
  delivers_.back()(Container(kThreeMarkets));
  DocumentHost::Pump();

  CTreeListItem* futures = Market(0);
  ASSERT_NE(futures, nullptr);
  EXPECT_EQ(Text(futures, 0), u"HK Futures");
  CTreeListItem* hkd = futures->GetChild();
  ASSERT_NE(hkd, nullptr);
  CTreeListItem* usd = hkd->GetNextSibling();
  ASSERT_NE(usd, nullptr);
  EXPECT_EQ(usd->GetNextSibling(), nullptr);
  EXPECT_EQ(Text(hkd, 1), u"HKD");
  EXPECT_EQ(Text(hkd, 2), u"1,234,567.89");
  // No HKD rate from HKF is in the table; a currency that is the market's own counts as 1.
  EXPECT_EQ(Text(hkd, 7), u"1.0000") << "the settlement currency itself";
  EXPECT_EQ(Text(usd, 1), u"USD");
  EXPECT_EQ(Text(usd, 7), u"7.7500") << "the row's rate into the market's currency";
  EXPECT_EQ(Text(hkd, 8), u"") << "a currency row has no HKD equivalent";
  EXPECT_FALSE(Text(futures, 8).empty());
  EXPECT_EQ(Text(futures, 1), u"HKD");

  CTreeListItem* options = Market(1);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(Text(options, 0), u"Stock Options");
  ASSERT_NE(options->GetChild(), nullptr);
  // Previous balance 5 plus cash movement -5. A zero amount is printed, unlike a missing rate,
  // which leaves its cell empty.
  EXPECT_EQ(Text(options->GetChild(), 5), u"0.00") << "an available amount of 0 shows";
  ASSERT_NE(options->GetChild()->GetNextSibling(), nullptr);
  EXPECT_EQ(Text(options->GetChild()->GetNextSibling(), 1), u"CNY");
  EXPECT_EQ(Text(options->GetChild()->GetNextSibling(), 7), u"") << "a currency without a rate shows empty";
  CTreeListItem* global = Market(2);
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(Text(global, 0), u"Global Futures");
  // The table holds the opposite direction, HKD into USD at 0.128, and the market row shows its
  // inverse: 1 / 0.128 = 7.8125.
  EXPECT_EQ(Text(global, 7), u"7.8125") << "four decimals, no separators";
  EXPECT_EQ(Text(futures, 7), u"") << "HK futures settle in HKD";
  EXPECT_EQ(Market(3), nullptr);

  // Colours: a market with currencies, alternating currency rows.
  EXPECT_EQ(futures->m_crBkColor, RGB(132, 154, 159));
  EXPECT_EQ(hkd->m_crBkColor, RGB(225, 231, 232));
  EXPECT_EQ(usd->m_crBkColor, RGB(183, 196, 198));
  // Market rows arrive expanded, so the currencies are visible without a click.
  EXPECT_TRUE(futures->GetState(TLIS_EXPANDED) != 0);
  // The market column took its name's width with the wide margin (two currencies).
  EXPECT_GE(view.GetTree().GetColumnWidth(0), view.GetTree().GetRecordedWidth(0));
  EXPECT_GT(view.GetTree().GetRecordedWidth(0), 20);
}

// A market row hands over its account type with an empty currency, a currency row its market's
// type with its own currency. The second row under Market(0) is USD in HK futures, hence {0,
// "USD"}; losing the selection gives {3, ""}, which lets all markets through.
TEST_F(CashBalanceSummaryTest, ASelectedRowNarrowsTheBreakdown) {
  CCashBalanceSummaryView& view = Open();
  delivers_.back()(Container(kThreeMarkets));
  // Filling the tree selects nothing by itself.
  EXPECT_FALSE(view.HasSelection());
  Select(Market(2));
  Select(Market(2)->GetChild());
  Select(Market(0)->GetChild()->GetNextSibling());
  Select(nullptr);
  const std::vector<std::pair<int, std::string>> expected = {{2, ""}, {2, "USD"}, {0, "USD"}, {3, ""}};
  EXPECT_EQ(spy_.filters, expected);
}

TEST_F(CashBalanceSummaryTest, ALanguageChangeAsksAgainAndNamesTheMarketsInIt) {
  CCashBalanceSummaryView& view = Open();
  delivers_.back()(Container(kThreeMarkets));
  // The text language is switched first and the view told afterwards, so the names it looks up for
  // the new answer are already the Chinese ones.
  UseLanguage(2);
  view.SetLang(2);
  EXPECT_EQ(Market(0), nullptr) << "the tree empties until the new answer";
  // One request from Open and one from SetLang. The assertion also guards the next line, since
  // back() would otherwise be the old request's callback.
  ASSERT_EQ(delivers_.size(), 2u);
  delivers_.back()(Container(kThreeMarkets));
  EXPECT_EQ(Text(Market(0), 0), u"香港期货");
  EXPECT_EQ(Text(Market(2), 0), u"环球期货");
  UseLanguage(0);
}

TEST_F(CashBalanceSummaryTest, AResultAfterTheViewHasGoneIsDropped) {
  Open();
  // Copied before the view is destroyed, as a request still under way would hold it.
  CCashBalanceSummaryView::Deliver late = delivers_.back();
  view_->DestroyWindow();
  view_ = nullptr;
  DocumentHost::Pump();
  // The callback must notice that its view is gone and do nothing; touching the view here would be
  // a use of a destroyed window.
  late(Container(kThreeMarkets));
  SUCCEED() << "no view was reached";
}

TEST_F(CashBalanceSummaryTest, AnAccountWithoutDetailsIsNotAsked) {
  // Has to come before Open, because the view asks for the current account while it is being
  // opened.
  document().SetCurAccountID("NODETAIL");
  Open();
  EXPECT_TRUE(accounts_.empty());
  EXPECT_EQ(Market(0), nullptr);
}

TEST_F(CashBalanceSummaryTest, PicturesOfTheSummaryInEnglishAndSimplifiedChinese) {
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    CCashBalanceSummaryView& view = Open();
    delivers_.back()(Container(kThreeMarkets));
    DocumentHost::Pump();
    view.UpdateWindow();
    const std::string path =
        testing::TempDir() + "cash_balance_summary" + (language == 0 ? "_en_US" : "_zh_CN") + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(view.GetSafeHwnd(), path));
    std::printf("cash balance summary: %s\n", path.c_str());
    const auto image = win32::RenderWindowToImageForTesting(view.GetSafeHwnd());
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 0);
    // Open makes a new view and overwrites view_, so this round's view has to go before the next
    // language starts.
    view.DestroyWindow();
    view_ = nullptr;
    DocumentHost::Pump();
  }
  UseLanguage(0);
}

TEST_F(CashBalanceSummaryTest, PicturesOfTheWholeTabInEnglishAndSimplifiedChinese) {
  // The tab brings its own breakdown view, so the spy steps aside.
  document().GetClientCashVoucherCmd()->SetBreakdownView(nullptr);
  // An account the cache does not know: the views ask for nothing, the test fills them.
  document().SetCurAccountID("B2");
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    // Not kept in view_, so the fixture's destructor does not know of it and the loop destroys it
    // at the end of the round.
    auto* tab = new CCashVoucherView;
    host_.Add(tab);
    tab->MoveWindow(0, 0, 880, 380);
    tab->ShowWindow(SW_SHOW);
    DocumentHost::Pump();
    ASSERT_NE(tab->GetFrame(), nullptr);
    CTorviSplitter& splitter = tab->GetFrame()->GetSplitterWnd();
    // The splitter holds the summary in its upper pane and the breakdown in the lower one. The
    // casts give null if the panes are of other types, and the assertions below stop the test
    // there.
    auto* summary = dynamic_cast<CCashBalanceSummaryView*>(splitter.GetPane(0, 0));
    auto* breakdown = dynamic_cast<CCashBalanceBreakdownView*>(splitter.GetPane(1, 0));
    ASSERT_NE(summary, nullptr);
    ASSERT_NE(breakdown, nullptr);
    summary->OnInitialUpdate();
    breakdown->OnInitialUpdate();
    // Calls the result handler directly, since no request went out whose callback could be used.
    summary->OnCashBalance(Container(kThreeMarkets));
    auto vouchers = boost::make_shared<CCashVoucherContain>();
    for (const auto& [no, type, status] : {std::tuple{"V1", 1, 1}, std::tuple{"V2", 2, 2}, std::tuple{"V3", 1, 3}}) {
      ClientVoucherPushRsp push = ClientVoucherPush(no, "B2", type, 2500, status);
      auto voucher = boost::make_shared<CCashVoucherItem>();
      voucher->SetFromClientVoucherPush(push);
      vouchers->push_back(voucher);
    }
    breakdown->SetVoucherList(vouchers, false);
    DocumentHost::Pump();
    tab->UpdateWindow();
    const std::string path = testing::TempDir() + "cash_balance_tab" + (language == 0 ? "_en_US" : "_zh_CN") + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(tab->GetSafeHwnd(), path));
    std::printf("cash balance tab: %s\n", path.c_str());
    // Measures the breakdown pane alone; ink from the summary above it would hide an empty list.
    const auto image = win32::RenderWindowToImageForTesting(breakdown->GetSafeHwnd());
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 0);
    tab->DestroyWindow();
    DocumentHost::Pump();
  }
  UseLanguage(0);
}

// The tree's own rules, on a bare tree.
class CashBalanceSummaryTreeTest : public ::testing::Test {
 protected:
  CashBalanceSummaryTreeTest() {
    parent_.CreateEx(0, nullptr, u"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 200), nullptr, 0);
    tree_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 180), &parent_, 1233);
    // Three columns, none with a recorded width yet.
    for (const char16_t* heading : {u"Type", u"CCY", u"Amount"}) tree_.InsertColumn(heading);
  }
  ~CashBalanceSummaryTreeTest() override {
    tree_.DestroyWindow();
    parent_.DestroyWindow();
    // WithoutApplyTheWidthsStay leaves the setting at 1, and it is shared by the whole process.
    CConfigData::GetInstance()->SetListCol(0);
  }
  CWnd parent_;
  CCashBalanceSummaryTree tree_;
};

TEST_F(CashBalanceSummaryTreeTest, ColumnsKeepTheWidestTextTheyHeldAndAnUnrecordedOneIsZero) {
  tree_.RecordColumnTextWidth(0, u"HK Futures", true);
  const int wide = tree_.GetRecordedWidth(0);
  tree_.RecordColumnTextWidth(0, u"HK", false);
  EXPECT_EQ(tree_.GetRecordedWidth(0), wide) << "a narrower text never narrows the column";
  EXPECT_GT(wide, 20);
  tree_.RecordColumnTextWidth(1, u"", false);
  // An empty text still records a width, 10, which sets it apart from a column that was never
  // recorded, at -1.
  EXPECT_EQ(tree_.GetRecordedWidth(1), 10);
  EXPECT_EQ(tree_.GetRecordedWidth(2), -1);

  // A width set by hand, to show that fitting overrides it: the column has no recorded text and
  // ends at 0, not at 77.
  tree_.SetColumnWidth(2, 77);
  tree_.FitColumnWidths(true);
  EXPECT_EQ(tree_.GetColumnWidth(0), wide);
  EXPECT_EQ(tree_.GetColumnWidth(1), 10);
  EXPECT_EQ(tree_.GetColumnWidth(2), 0) << "never recorded";
  // Fitting also turns the -1 of an unrecorded column into 0.
  EXPECT_EQ(tree_.GetRecordedWidth(2), 0);
  CRect place;
  tree_.GetWindowRect(&place);
  // The tree was created 480 wide, and fitting must leave it at that size.
  EXPECT_EQ(place.Width(), 480) << "back in its place after the pass";
}

TEST_F(CashBalanceSummaryTreeTest, WithoutApplyTheWidthsStay) {
  tree_.RecordColumnTextWidth(0, u"HK Futures", true);
  tree_.SetColumnWidth(0, 33);
  // Neither list column setting may make the pass touch the widths when it is told not to apply
  // them.
  for (const int list_column : {0, 1}) {
    SCOPED_TRACE(list_column);
    CConfigData::GetInstance()->SetListCol(list_column);
    tree_.FitColumnWidths(false);
    EXPECT_EQ(tree_.GetColumnWidth(0), 33);
  }
}

TEST_F(CashBalanceSummaryTreeTest, AMarketRowIsBoldAndACurrencyRowIsNot) {
  // Wide enough for the text, since a clipped bold text would lose ink and spoil the comparison.
  tree_.SetColumnWidth(0, 300);
  // Paints what is pending, then counts the ink of the whole tree, headings included. Those are
  // the same in both pictures, so the difference comes from the rows.
  const auto ink = [&] {
    tree_.UpdateWindow();
    const auto image = win32::RenderWindowToImageForTesting(tree_.GetSafeHwnd());
    return testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height));
  };
  // The same text once on a market row, once on a currency row under an empty market.
  tree_.InsertItem(u"HKD USD CNY EUR");
  const int market = ink();
  tree_.DeleteAllItems();
  CTreeListItem* parent = tree_.InsertItem(u"");
  // The depth decides the kind of row: a child of a top-level item is drawn as a currency row,
  // with the parent's text left empty so that it adds no letters.
  tree_.InsertItem(u"HKD USD CNY EUR", parent);
  // A collapsed parent would hide the row and leave its text out of the count.
  tree_.Expand(parent, TLE_EXPAND);
  const int currency = ink();
  EXPECT_GT(currency, 0);
  EXPECT_GT(market, currency) << "the market row's bold text holds more ink";
}

}  // namespace
}  // namespace account_testing
