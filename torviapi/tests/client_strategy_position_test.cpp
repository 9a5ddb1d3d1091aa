// Strategy positions of one account: taken from the reply items, found by their key,
// moved to another strategy by copy on write, given their symbol details, and summed per
// strategy into five-decimal texts. Totals are unrounded IEEE sums in list order; the
// fixture figures are binary fractions, so each total is exact.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "korvane/packet_option.h"
#include "torviapi/context/client_strategy_position.h"
#include "torviapi/context/client_strategy_position_list.h"
#include "torviapi/context/client_strategy_position_summary.h"
#include "torviapi/context/symbol_detail_reply_result.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace {

using Item = tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP::_ItemDataStream;
using Summaries = std::vector<boost::shared_ptr<const ClientStrategyPositionSummary>>;

// One reply row in brace order: the three key texts, the symbol, the strategy number, then the
// seven figures a summary adds up. The order must match the initialisers in the tests below, since
// all seven doubles would silently swap without a compile error.
struct Line {
  const char* order_no;
  const char* trade_no;
  const char* skey;
  const char* symbol;
  int strategy;
  double pl, ppl, npl, delta_eqvt, theta_eqvt, gamma_eqvt, vega_eqvt;
};

// A reply record as the parser leaves it; the list reads it only while it is built.
std::unique_ptr<tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP> Reply(const std::vector<Line>& lines) {
  auto reply = std::make_unique<tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP>();
  reply->TotalItem = static_cast<int>(lines.size());
  // The trailing parentheses value-initialise the rows. With no lines this is a valid array of
  // length zero and TotalItem is 0, which is how the empty list below is built.
  reply->Items = new Item[lines.size()]();
  for (size_t index = 0; index < lines.size(); ++index) {
    const Line& line = lines[index];
    Item& item = reply->Items[index];
    // The copy stops one byte short of the field and writes no terminator when the text fills that
    // space, so the last byte has to be zero already from the item's construction.
    std::strncpy(item.OrderNo, line.order_no, sizeof(item.OrderNo) - 1);
    std::strncpy(item.TradeNo, line.trade_no, sizeof(item.TradeNo) - 1);
    std::strncpy(item.SKey, line.skey, sizeof(item.SKey) - 1);
    std::strncpy(item.Symbol, line.symbol, sizeof(item.Symbol) - 1);
    item.Strategy = line.strategy;
    item.PL = line.pl;
    item.PPL = line.ppl;
    item.NPL = line.npl;
    item.DeltaEqvt = line.delta_eqvt;
    item.ThetaEqvt = line.theta_eqvt;
    item.GammaEqvt = line.gamma_eqvt;
    item.VegaEqvt = line.vega_eqvt;
    // Figures the summary must leave out.
    item.Qty = 1000;
    item.Delta = 1000;
    item.Price = 1000;
    item.Volatility = 1000;
  }
  return reply;
}

// Asks the list for its summary on each call, so the result shows the strategies as they stand at
// that moment. Call it again after an update instead of reusing an earlier result.
Summaries SummariesOf(const ClientStrategyPositionList& list) {
  Summaries summaries;
  list.GetSummary()->GetContain(&summaries);
  return summaries;
}

TEST(ClientStrategyPositionTest, TakesEveryFieldOfItsItem) {
  Item item;
  item.OfficeType = 0;
  item.CallPut = 1;
  // Unlike strncpy, string::copy never writes a terminator. The byte after the twenty digits must
  // come zeroed from the item for the comparison below to hold.
  std::string("12345678901234567890").copy(item.OrderNo, sizeof(item.OrderNo) - 1);
  std::strncpy(item.SKey, "K1", sizeof(item.SKey) - 1);
  std::strncpy(item.StrikePrice, "22000", sizeof(item.StrikePrice) - 1);
  std::strncpy(item.TradeDate, "20261216", sizeof(item.TradeDate) - 1);
  std::strncpy(item.ExpiryDate, "20261230", sizeof(item.ExpiryDate) - 1);
  item.BuySell = 2;
  item.Price = 101.5;
  item.Qty = -3;
  item.Vega = 0.25;
  item.GammaEqvt = 0.75;
  item.NPL = -12.5;
  const ClientStrategyPosition position(&item);
  EXPECT_EQ(static_cast<int>(position.type()), 0);
  EXPECT_EQ(static_cast<int>(position.call_put()), 1);
  // A text as wide as its field less its terminator arrives whole.
  EXPECT_EQ(position.order_no(), "12345678901234567890");
  EXPECT_EQ(position.skey(), "K1");
  EXPECT_EQ(position.strike_price(), "22000");
  // Some accessors have other names than their fields: open_date comes from TradeDate here, and
  // open_price from Price below.
  EXPECT_EQ(position.open_date(), "20261216");
  EXPECT_EQ(position.expiry_date(), "20261230");
  EXPECT_EQ(static_cast<int>(position.buy_or_sell()), 2);
  EXPECT_EQ(position.open_price(), 101.5);
  EXPECT_EQ(position.qty(), -3);
  EXPECT_EQ(position.vega(), 0.25);
  EXPECT_EQ(position.gamma_eqvt(), 0.75);
  EXPECT_EQ(position.npl(), -12.5);

  // Built without an item, a position reports 1 for both type and side. The item above used 0 and
  // 2, so its checks could not pass on these defaults.
  const ClientStrategyPosition none;
  EXPECT_EQ(static_cast<int>(none.type()), 1);
  EXPECT_EQ(static_cast<int>(none.buy_or_sell()), 1);
  // No detail attached: a default one, never null.
  ASSERT_TRUE(none.symbol_detail());
  EXPECT_EQ(none.symbol_detail()->exchange(), "");
}

TEST(ClientStrategyPositionTest, SummariesPerStrategyInAscendingOrder) {
  // The two rows of strategy 3 are not adjacent and the numbers arrive unsorted, so grouping by
  // runs of equal neighbours or keeping arrival order would fail. Strategy -1 is a group like the
  // others and sorts first.
  const auto reply = Reply({
      {"O1", "T1", "K1", "A", 3, 100.25, 10, 90.25, 0.5, -0.125, 0.0625, 1.5},
      {"O2", "T2", "K2", "A", 1, -1234.567891, 0, 0, 0, 0, 0, 0},
      {"O3", "T3", "K3", "B", 3, 1134.25, -5, 0, 0.25, 0.125, 0.0625, -0.5},
      {"O4", "T4", "K4", "C", 2, 0, 0, 0.000004, 0, 0, 0, 0},
      {"O5", "T5", "K5", "C", -1, 1, 1, 1, 1, 1, 1, 1},
  });
  const ClientStrategyPositionList list(reply.get());
  const Summaries summaries = SummariesOf(list);
  ASSERT_EQ(summaries.size(), 4u);
  EXPECT_EQ(summaries[0]->strategy(), -1);
  EXPECT_EQ(summaries[1]->strategy(), 1);
  EXPECT_EQ(summaries[2]->strategy(), 2);
  EXPECT_EQ(summaries[3]->strategy(), 3);
  // Six decimals go in and five come out: -1234.567891 becomes -1234.56789.
  EXPECT_EQ(summaries[1]->profit_loss(), "-1234.56789");
  EXPECT_EQ(summaries[2]->profit_loss(), "0.00000");
  // 0.000004 is below half of the fifth decimal, so it prints as zero.
  EXPECT_EQ(summaries[2]->npl(), "0.00000");
  // Strategy 3: both of its positions, and nothing but the seven figures.
  const auto& three = summaries[3];
  // 100.25 from O1 plus 1134.25 from O3. The previous figure is 10 - 5, and theta cancels out as
  // -0.125 + 0.125.
  EXPECT_EQ(three->profit_loss(), "1234.50000");
  EXPECT_EQ(three->previous_profit_loss(), "5.00000");
  EXPECT_EQ(three->npl(), "90.25000");
  EXPECT_EQ(three->delta_eqvt(), "0.75000");
  EXPECT_EQ(three->theta_eqvt(), "0.00000");
  EXPECT_EQ(three->gamma_eqvt(), "0.12500");
  EXPECT_EQ(three->vega_eqvt(), "1.00000");

  // The temporary reply is destroyed at the end of this statement, so the checks below run on a
  // list that has outlived its source.
  const ClientStrategyPositionList empty(Reply({}).get());
  EXPECT_TRUE(SummariesOf(empty).empty());
  EXPECT_FALSE(empty.FindStrategy("O1", "T1", "K1"));
}

TEST(ClientStrategyPositionTest, KeysFindTheFirstMatchAndUpdatesCopyOnWrite) {
  // Both rows share one key and differ in symbol and PL, which shows which of them a lookup or an
  // update picks.
  const auto reply = Reply({
      {"O1", "T1", "K1", "A", 1, 1, 0, 0, 0, 0, 0, 0},
      {"O1", "T1", "K1", "B", 1, 2, 0, 0, 0, 0, 0, 0},
  });
  ClientStrategyPositionList list(reply.get());
  EXPECT_EQ(list.FindStrategy("O1", "T1", "K1")->symbol(), "A");
  // Key parts are compared exactly, so a trailing space is enough to miss. All three must match:
  // the next line differs only in the trade number.
  EXPECT_FALSE(list.FindStrategy("O1", "T1", "K1 "));
  EXPECT_FALSE(list.FindStrategy("O1", "T2", "K1"));

  // The clone and the summary are taken before the update, to serve as snapshots that must not
  // change with the list.
  const auto before = list.Clone();
  const auto summary_before = list.GetSummary();
  EXPECT_FALSE(list.UpdateStrategy("O9", "T1", "K1", 5));
  EXPECT_TRUE(list.UpdateStrategy("O1", "T1", "K1", 5));
  std::vector<ClientStrategyPositionList::Position> now, then;
  list.GetContain(&now);
  before->GetContain(&then);
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(now[0]->strategy(), 5);
  EXPECT_EQ(now[1]->strategy(), 1);
  // Compares pointers, not contents: the untouched position is still the same object in the list
  // and the clone. Only the updated entry was replaced.
  EXPECT_EQ(now[1], then[1]);
  EXPECT_EQ(then[0]->strategy(), 1);
  // Summaries follow the list they are built from.
  const Summaries after = SummariesOf(list);
  // One position moved to 5 and its twin stayed at 1, so a single group became two, the higher
  // number last.
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[1]->strategy(), 5);
  Summaries old;
  summary_before->GetContain(&old);
  ASSERT_EQ(old.size(), 1u);
  // The earlier summary still holds one group with both positions, 1 + 2.
  EXPECT_EQ(old[0]->profit_loss(), "3.00000");
}

TEST(ClientStrategyPositionTest, SymbolDetailsAreAttachedByCopyOnWrite) {
  const auto reply = Reply({
      {"O1", "T1", "K1", "HSIZ6", 1, 0, 0, 0, 0, 0, 0, 0},
      {"O2", "T2", "K2", "MISSING", 1, 0, 0, 0, 0, 0, 0, 0},
  });
  ClientStrategyPositionList list(reply.get());
  const auto before = list.Clone();
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  std::strncpy(record.Symbol, "HSIZ6", sizeof(record.Symbol) - 1);
  std::strncpy(record.Exchange, "HKF", sizeof(record.Exchange) - 1);
  auto detail = boost::make_shared<SymbolDetail>();
  detail->LoadFromRecord(record);
  auto result = boost::make_shared<SymbolDetailReplyResult>(1, nullptr);
  result->AddSymbolDetail(detail);
  // Details are matched to positions by symbol. The result holds HSIZ6 only, so the second
  // position keeps its default detail with an empty exchange.
  list.UpdateSymbolDetail(result);

  std::vector<ClientStrategyPositionList::Position> now, then;
  list.GetContain(&now);
  before->GetContain(&then);
  // Pointer equality again: the position holds the very detail object that was added, not a copy
  // of it.
  EXPECT_EQ(now[0]->symbol_detail(), detail);
  EXPECT_EQ(now[1]->symbol_detail()->exchange(), "");
  // The clone was taken before the details arrived and still sees the default one, so attaching
  // replaced the position in the list and left the shared object alone.
  EXPECT_EQ(then[0]->symbol_detail()->exchange(), "");
  // A clone shares the detail.
  EXPECT_EQ(now[0]->Clone()->symbol_detail(), detail);
}

}  // namespace
