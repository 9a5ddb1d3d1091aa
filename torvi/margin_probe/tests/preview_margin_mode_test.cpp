// The margin preview model over the recording delegate: the portfolio preview (rates, the
// split by margin account type, the HKD sum, the error that ends it), the open positions
// (deliveries, decimals, superseded queries) and the last prices.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "margin_probe/preview_margin_mode.h"
#include "margin_test_support.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_records.h"
#include "torviapi/replies/order_request_replies.h"

namespace {

using margin_test::Answer;
using margin_test::AnswerError;
using margin_test::Lot;
using margin_test::PositionReply;
using margin_test::Rate;
using Order = boost::shared_ptr<CPreviewMarginOrder>;

// The symbol is marked confirmed even when it is empty, so MakeOrder(u"") can stand for the
// untouched entry row that closes a list. The model leaves the last row of a list out of a
// preview, which is why the tests that expect a request append such a row.
Order MakeOrder(const char16_t* symbol, int side = 0, int qty = 1, double price = 100, bool ticked = true) {
  auto order = boost::make_shared<CPreviewMarginOrder>();
  order->SetSymbol(symbol);
  order->SetValidSymbol(true);
  order->SetBuySell(side);
  order->SetQty(qty);
  order->SetPrice(price);
  order->SetChecked(ticked ? 1 : 0);
  return order;
}

// One call of the preview result callback. The market is held as a plain int so that it compares
// directly with the codes 0 (futures) and 1 (stock options).
struct Shown {
  CString account;
  int market;
  CString margin;
  CString options;
};

// Runs the model without a server: what it sends collects in sent_, what it reports collects in
// shown_, and a test plays the server by delivering rates and answering a handle by its index.
class PreviewMarginModeTest : public testing::Test {
 protected:
  void SetUp() override {
    symbols_ = margin_test::MakeSymbols();
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    model_ = std::make_unique<CPreviewMarginMode>();
    // Replaces the real sending, so a request goes no further than this vector and stays
    // unanswered until the test answers it.
    model_->SetSenderForTesting([this](const boost::shared_ptr<CAPITrait>& handle) { sent_.push_back(handle); });
    // Runs a closure meant for the UI thread at once on the calling thread. The effects of a rate
    // or an answer are therefore complete when Deliver or Answer returns, and no message pump is
    // needed.
    model_->SetUiRunnerForTesting([](boost::function<void()> closure) { closure(); });
    model_->SetPreviewPortFolioResultFunc(
        [this](CString account, korvane_common::MarketMarginAccountType market, CString margin, CString options) {
          shown_.push_back({account, market, margin, options});
        });
  }

  void TearDown() override {
    // The model goes first, while the delegate it subscribed through and the symbol database it
    // looks symbols up in still exist.
    model_.reset();
    delegate_.reset();
    symbols_.reset();
  }

  // The key joins the currency and the exchange, as in "CNY|HKF". The result is that of Deliver;
  // the futures test expects 1 for a rate that is still awaited.
  int DeliverRate(const char* currency, double rate) {
    return delegate_->broadcasts.Deliver("RegForexRatePush", std::string(currency) + "|HKF", Rate(currency, rate));
  }

  // The rows of a sent preview request.
  const client_trade_previewportfolio_field& PreviewRecord(size_t index) {
    // at() throws on an index past the end, so a request that was never sent fails the test
    // instead of reading beyond the vector. The returned record belongs to the handle, so it must
    // not be used after sent_ is cleared.
    auto handle = boost::dynamic_pointer_cast<CAPI_client_trade_previewportfolio>(sent_.at(index));
    EXPECT_TRUE(handle);
    return handle->GetData();
  }

  // The reply is allocated here and handed over to Answer; neither this method nor its callers
  // delete it.
  int AnswerPreview(size_t index, int type, double margin, double amount, double max_margin) {
    auto* reply = new tagCLIENT_TRADE_PREVIEWPORTFOLIO_RSP;
    reply->MarginAccountType = type;
    // ClientMargin is the figure a stock option preview converts and sums, while a futures preview
    // shows EqtHKD_MaxMargin. The tests give the two different values so that a mix-up shows.
    reply->ClientMargin = margin;
    reply->TransactionAmount = amount;
    reply->EqtHKD_MaxMargin = max_margin;
    return Answer(sent_.at(index), reply);
  }

  std::unique_ptr<testsupport::SymbolDatabaseForTesting> symbols_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<CPreviewMarginMode> model_;
  // Handles in the order the model sent them; the tests rely on that order when they index it.
  std::vector<boost::shared_ptr<CAPITrait>> sent_;
  std::vector<Shown> shown_;
};

TEST_F(PreviewMarginModeTest, NothingIsAskedWithoutTickedOrdersBeforeTheEntryRowOrWithoutAnAccount) {
  // The only order is also the last row, so it counts as the entry row and nothing is left to
  // preview.
  model_->PreviewPortFolio(u"A1", korvane_common::MARKET_HK_FUTURES, {MakeOrder(u"HSIH4")});
  model_->PreviewPortFolio(u"A1", korvane_common::MARKET_HK_FUTURES,
                           {MakeOrder(u"HSIH4", 0, 1, 1, false), MakeOrder(u"HSIJ4")});
  // From here the orders would do, and the account is what stops the preview: first an empty one,
  // then one of 31 characters, which is refused rather than cut.
  model_->PreviewPortFolio(u"", korvane_common::MARKET_HK_FUTURES, {MakeOrder(u"HSIH4"), MakeOrder(u"")});
  model_->PreviewPortFolio(CString(u'A', 31), korvane_common::MARKET_HK_FUTURES, {MakeOrder(u"HSIH4"), MakeOrder(u"")});
  // No live subscription shows that the refusal comes before the rates are registered for, not
  // merely before the sending.
  EXPECT_EQ(delegate_->broadcasts.LiveCount("RegForexRatePush"), 0);
  EXPECT_TRUE(sent_.empty());
}

TEST_F(PreviewMarginModeTest, AFuturesPreviewSendsEveryTickedOrderOnceBothRatesCameAndShowsTheMaxMargin) {
  const Order entry = MakeOrder(u"");
  const Order first = MakeOrder(u"HSIH4", 0, 2, 17250);
  const Order mini = MakeOrder(u"MHIH4", 1, 3, 1234.5);
  // One decimal lets 1234.5 keep its fraction in the price text that goes into the request.
  mini->SetDecInPremium(1);
  model_->PreviewPortFolio(u"A1", korvane_common::MARKET_HK_FUTURES,
                           {first, mini, MakeOrder(u"HHIH4", 0, 1, 1, false), entry});
  // One subscription for CNY and one for USD; both must answer before the request is built.
  EXPECT_EQ(delegate_->broadcasts.LiveCount("RegForexRatePush"), 2);
  EXPECT_EQ(DeliverRate("CNY", 1.08), 1);
  EXPECT_EQ(DeliverRate("CNY", 1.09), 1) << "a second CNY rate replaces the first";
  EXPECT_TRUE(sent_.empty()) << "the preview waits for USD";
  first->SetQty(5);  // an edit made while the rates are awaited is still sent
  EXPECT_EQ(DeliverRate("USD", 7.8), 1);
  ASSERT_EQ(sent_.size(), 1u);
  const auto& record = PreviewRecord(0);
  EXPECT_STREQ(record.AccountID, "A1");
  EXPECT_EQ(record.MarginAccountType, 0);
  // Four orders went in: the unticked HHIH4 and the entry row are left out, and the other two keep
  // their order.
  ASSERT_EQ(record.RowCount, 2);
  EXPECT_STREQ(record.Rows[0].Symbol, "HSIH4");
  EXPECT_EQ(record.Rows[0].Qty, 5);
  EXPECT_STREQ(record.Rows[1].Symbol, "MHIH4");
  // The record's side codes 0 and 1 go out as 1 and 2, so the sell of side 1 is a 2 here.
  EXPECT_EQ(record.Rows[1].BuySell, 2);
  EXPECT_STREQ(record.Rows[1].Price, "1234.5") << "no separators on the wire";

  DeliverRate("USD", 7.9);
  EXPECT_EQ(sent_.size(), 1u) << "a later rate sends nothing again";
  // The shown margin comes from the last figure, 1234567.891, rounded to two decimals and grouped.
  // The ClientMargin of 10 must not appear, and the 20 becomes the options text.
  EXPECT_EQ(AnswerPreview(0, 0, 10, 20, 1234567.891), 0);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].account, CString(u"A1"));
  EXPECT_EQ(shown_[0].market, 0);
  EXPECT_EQ(shown_[0].margin, CString(u"1,234,567.89"));
  EXPECT_EQ(shown_[0].options, CString(u"20.00"));
}

// One preview may need two requests here, type 1 for HKD and type 4 for CNY. The model holds the
// sum back until each request it sent has been answered.
TEST_F(PreviewMarginModeTest, StockOptionsGoAsHkdThenCnyAndTheirMarginsAreSummedInHkd) {
  struct Case {
    const char* name;
    std::vector<const char16_t*> symbols;
    std::vector<int> types;
    const char16_t* margin;
  };
  // Each answer carries a margin of 1000 and the CNY rate is 0.9, so type 1 adds 1000 and type 4
  // adds 900: together 1,900.00, or 900.00 for CNY alone.
  const Case cases[] = {
      {"HKD and CNY", {u"TCH300C4", u"CNO300C4"}, {1, 4}, u"1,900.00"},
      {"CNY only", {u"CNO300C4"}, {4}, u"900.00"},
      // A futures symbol and one the database lacks go into neither request.
      {"no class", {u"HSIH4", u"ZZZ"}, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The model is reused from case to case, so both records are emptied to let the indexes start
    // at 0 again.
    sent_.clear();
    shown_.clear();
    CPreviewMarginMode::Orders orders;
    for (const char16_t* symbol : c.symbols) orders.push_back(MakeOrder(symbol));
    // Without this closing row the last real symbol would be taken for the entry row and dropped.
    orders.push_back(MakeOrder(u""));
    model_->PreviewPortFolio(u"A1", korvane_common::MARKET_HK_STOCK_OPTIONS, orders);
    DeliverRate("CNY", 0.9);
    DeliverRate("USD", 7.8);
    // Must stop the test on a mismatch, because the loops below index sent_ by the expected types.
    ASSERT_EQ(sent_.size(), c.types.size());
    for (size_t i = 0; i < c.types.size(); ++i) EXPECT_EQ(PreviewRecord(i).MarginAccountType, c.types[i]);
    for (size_t i = 0; i < c.types.size(); ++i) {
      EXPECT_TRUE(shown_.empty()) << "the result waits for the last answer";
      // The maximum margin of 5 is a decoy: were it used for stock options, the sums below would
      // not come out.
      AnswerPreview(i, c.types[i], 1000, 0, 5);
    }
    // With no request sent there is no answer to wait for, and the result callback is not called
    // at all, not even with empty texts.
    if (c.margin == nullptr) {
      EXPECT_TRUE(shown_.empty());
      continue;
    }
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].market, 1);
    EXPECT_EQ(shown_[0].margin, CString(c.margin));
    EXPECT_EQ(shown_[0].options, CString(u"0.00")) << "a zero shows as 0.00";
  }
}

// Two requests are outstanding and the first one fails. The whole preview ends there, since a sum
// lacking one currency would be too low.
TEST_F(PreviewMarginModeTest, AnErrorAnswerEndsThePreviewWithEmptyTextsAndALaterAnswerShowsNothing) {
  model_->PreviewPortFolio(u"A1", korvane_common::MARKET_HK_STOCK_OPTIONS,
                           {MakeOrder(u"TCH300C4"), MakeOrder(u"CNO300C4"), MakeOrder(u"")});
  DeliverRate("CNY", 0.9);
  DeliverRate("USD", 7.8);
  ASSERT_EQ(sent_.size(), 2u);
  // The code comes back from the answer unchanged, which is how it is passed on. A failed position
  // query returns 0 instead.
  EXPECT_EQ(AnswerError(sent_[0], 8106), 8106) << "the error reaches the main frame";
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(shown_[0].margin.IsEmpty());
  EXPECT_TRUE(shown_[0].options.IsEmpty());
  // The CNY request is still open when the preview has ended; its answer must neither report a sum
  // nor call the callback a second time.
  AnswerPreview(1, 4, 1000, 0, 0);
  EXPECT_EQ(shown_.size(), 1u);
}

// The price 1e25 needs 26 digits, more than the request's price field takes. The order is refused
// while packing, after both rates came, and the caller still gets a result with empty texts so
// that it is not left waiting.
TEST_F(PreviewMarginModeTest, AnOrderWhosePriceTextIsTooLongForTheRequestIsNeverSentCut) {
  model_->PreviewPortFolio(u"A1", korvane_common::MARKET_HK_FUTURES, {MakeOrder(u"HSIH4", 0, 1, 1e25), MakeOrder(u"")});
  DeliverRate("CNY", 0.9);
  DeliverRate("USD", 7.8);
  EXPECT_TRUE(sent_.empty());
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_TRUE(shown_[0].margin.IsEmpty());
}

// Adds the position callback to the base fixture. Each delivery is kept by pointer, which lets a
// test look at an earlier one again after later answers have come.
class PositionQueryTest : public PreviewMarginModeTest {
 protected:
  void SetUp() override {
    // The base set-up creates model_, so it has to run before the callback is installed.
    PreviewMarginModeTest::SetUp();
    model_->SetPositionQueryValueResultFunc([this](CString account, korvane_common::MarketMarginAccountType market,
                                                   boost::shared_ptr<const CPositionQueryValues> values) {
      delivered_.push_back(values);
      accounts_.push_back(account);
      markets_.push_back(market);
    });
  }

  // A handle that is no position query yields -1, so a wrong kind of request shows up as a
  // mismatch in the compared list rather than as a null pointer.
  std::vector<int> SentTypes() {
    std::vector<int> types;
    for (const auto& handle : sent_) {
      auto query = boost::dynamic_pointer_cast<CAPI_client_position_queryvalue>(handle);
      types.push_back(query ? query->GetData().MarginAccountType : -1);
    }
    return types;
  }

  std::vector<boost::shared_ptr<const CPositionQueryValues>> delivered_;
  std::vector<CString> accounts_;
  std::vector<int> markets_;
};

TEST_F(PositionQueryTest, EachAnswerDeliversTheRowsSoFarWithTheirSymbolsDecimals) {
  model_->ReqPositionQueryValue(u"A1", korvane_common::MARKET_HK_STOCK_OPTIONS);
  EXPECT_EQ(SentTypes(), (std::vector<int>{1, 4}));
  Answer(sent_[0], PositionReply({{"TCH300C4", 1, 1, 2, 6.4}, {""}}));
  ASSERT_EQ(delivered_.size(), 1u) << "the cached details answer within the reply";
  ASSERT_EQ(delivered_[0]->size(), 1u) << "an item without a symbol is not listed";
  // A row starts without decimals and would show 6; the two decimals come from the symbol's
  // details, which are applied before the rows are delivered.
  EXPECT_EQ((*delivered_[0])[0]->GetOpenPriceText(), CString(u"6.40"));
  Answer(sent_[1], PositionReply({{"CNO300C4", 0, 2, 3, 2.5}}));
  ASSERT_EQ(delivered_.size(), 2u);
  // The rows add up over the answers of one query: one from type 1 and one from type 4.
  EXPECT_EQ(delivered_[1]->size(), 2u);
  EXPECT_EQ(delivered_[0]->size(), 1u) << "a delivery is not changed by a later answer";
  EXPECT_EQ(accounts_[1], CString(u"A1"));
  EXPECT_EQ(markets_[1], 1);
}

TEST_F(PositionQueryTest, AnAccountWithoutPositionsDeliversEmptyAndAnErrorOfOneTypeLeavesTheOthers) {
  model_->ReqPositionQueryValue(u"A1", korvane_common::MARKET_HK_FUTURES);
  EXPECT_EQ(SentTypes(), (std::vector<int>{0, 2, 3}));
  // An answer without rows still counts as a delivery, so a listener can tell "no positions" from
  // "no answer yet".
  Answer(sent_[0], PositionReply({}));
  ASSERT_EQ(delivered_.size(), 1u);
  EXPECT_TRUE(delivered_[0]->empty());
  EXPECT_EQ(AnswerError(sent_[1], 8003), 0) << "a position error is not reported";
  // The count goes from 1 to 2 with this answer, which also shows that the failed type 2 in
  // between delivered nothing.
  Answer(sent_[2], PositionReply({{"HSIH4", 1, 1, 1, 17250}, {"MHIH4", 1, 2, 1, 5}}));
  ASSERT_EQ(delivered_.size(), 2u);
  EXPECT_EQ(delivered_[1]->size(), 2u);
}

TEST_F(PositionQueryTest, AnswersOfAnEarlierQueryAreDroppedAndNoMarketAsksNothing) {
  model_->ReqPositionQueryValue(u"A1", korvane_common::MARKET_HK_FUTURES);
  // The second query supersedes the first. Handles 0 to 2 belong to the futures query and handles
  // 3 and 4 to the stock option query.
  model_->ReqPositionQueryValue(u"A1", korvane_common::MARKET_HK_STOCK_OPTIONS);
  Answer(sent_[0], PositionReply({{"HSIH4"}}));
  EXPECT_TRUE(delivered_.empty());
  // Index 3 is the first request of the newer query, so this answer is the one that counts.
  Answer(sent_[3], PositionReply({{"TCH300C4"}}));
  EXPECT_EQ(delivered_.size(), 1u);
  sent_.clear();
  // The value -1 stands for an account without a market. It maps to no margin type, hence no
  // request.
  model_->ReqPositionQueryValue(u"A1", static_cast<korvane_common::MarketMarginAccountType>(-1));
  model_->ReqPositionQueryValue(CString(u'A', 31), korvane_common::MARKET_HK_FUTURES);
  EXPECT_TRUE(sent_.empty());
}

// Unlike a preview, this request has no rule about rates; a row is asked for when its symbol is
// confirmed and fits the request's symbol field.
TEST_F(PreviewMarginModeTest, LastPricesAreAskedForConfirmedSymbolsAndAnEmptyPriceDeliversNothing) {
  std::vector<std::pair<CString, double>> prices;
  model_->SetSymbolLastPriceResultFunc(
      [&prices](Order, CString symbol, double price) { prices.emplace_back(symbol, price); });
  const Order unconfirmed = MakeOrder(u"HHIH4");
  unconfirmed->SetValidSymbol(false);
  model_->ReqSymbolLastPrice(
      {MakeOrder(u"HSIH4"), unconfirmed, MakeOrder(u"MHIH4"), MakeOrder(u"TCH300C4"), MakeOrder(CString(u'X', 50))});
  // Five rows went in. The skipped HHIH4 leaves no gap, so index 1 is MHIH4.
  ASSERT_EQ(sent_.size(), 3u) << "three confirmed rows, the over-long one left out";
  auto query = boost::dynamic_pointer_cast<CAPI_client_symbol_queryprice_field>(sent_[0]);
  ASSERT_TRUE(query);
  EXPECT_STREQ(query->GetData().Symbol, "HSIH4");
  EXPECT_STREQ(query->GetData().Exchange, "HKF");
  EXPECT_EQ(query->GetData().QueryType, 0);

  auto* reply = new tagCLIENT_SYMBOL_QUERYPRICE_RSP;
  margin_test::Put(reply->Symbol, "HSIH4");
  reply->LastPrice = 17280;
  Answer(sent_[0], reply);
  auto* empty = new tagCLIENT_SYMBOL_QUERYPRICE_RSP;
  margin_test::Put(empty->Symbol, "MHIH4");
  // DBL_MAX marks a price that is not there. The model drops it, as otherwise the row would
  // receive a huge number as its price.
  empty->LastPrice = DBL_MAX;
  Answer(sent_[1], empty);
  ASSERT_EQ(prices.size(), 1u);
  EXPECT_EQ(prices[0].first, CString(u"HSIH4"));
  EXPECT_EQ(prices[0].second, 17280);
}

TEST(PreviewMarginModeClassTest, MarginTypesFollowTheSymbolsCurrencyAndKind) {
  // Not used by name below, but the static lookups read this database, so it has to live until the
  // end of the test.
  auto symbols = margin_test::MakeSymbols();
  EXPECT_EQ(CPreviewMarginMode::MarginTypeOfSymbol(u"HSIH4"), 0);
  EXPECT_EQ(CPreviewMarginMode::MarginTypeOfSymbol(u"HSI17000CF"), 0) << "an index option counts as futures";
  EXPECT_EQ(CPreviewMarginMode::MarginTypeOfSymbol(u"TCH300C4"), 1);
  EXPECT_EQ(CPreviewMarginMode::MarginTypeOfSymbol(u"CNO300C4"), 4);
  // Each doubled backslash is a single one in the symbol. A symbol outside HKF gets -1, as the
  // empty one does, and so fits no request.
  EXPECT_EQ(CPreviewMarginMode::MarginTypeOfSymbol(u"CME\\NQ\\2403"), -1) << "not on HKF";
  EXPECT_EQ(CPreviewMarginMode::MarginTypeOfSymbol(u""), -1);
  EXPECT_TRUE(CPreviewMarginMode::IsOrderOfMarginType(u"TCH300C4", 1));
  EXPECT_FALSE(CPreviewMarginMode::IsOrderOfMarginType(u"TCH300C4", 4));
}

}  // namespace
