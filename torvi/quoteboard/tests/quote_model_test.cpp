// The quote board model: its rows, their subscriptions, positions and exchange states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "quote_test_support.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_model.h"
#include "testsupport/recording_broadcasts_for_testing.h"

namespace {

using namespace quote_test;
using namespace quote_columns;

class QuoteModelTest : public ::testing::Test {
 protected:
  QuoteModelTest() { cells_.Attach(model_); }

  int Live(const std::string& operation) const { return delegate_.broadcasts.LiveCount(operation); }
  std::vector<std::string> Calls(const std::string& prefix) const { return delegate_.broadcasts.CallsOf(prefix); }

  testsupport::RecordingDelegateForTesting delegate_;
  CQuoteBoardModel model_;
  CellRecorder cells_;
};

TEST_F(QuoteModelTest, ASymbolIsHeldOnceWithOneSubscriptionOfEachKind) {
  const auto first = model_.AddSymbol(Detail("HSIF4"), 3);
  ASSERT_TRUE(first);
  EXPECT_EQ(3, first->GetGroupId());
  EXPECT_EQ(&model_, first->GetModel());
  EXPECT_FALSE(model_.AddSymbol(Detail("HSIF4"), 3)) << "the second add gives nothing";
  EXPECT_EQ(1, model_.GetRowCount());
  EXPECT_EQ(1u, cells_.added().size());
  EXPECT_EQ(std::vector<std::string>{"RegSymbolPriceInfoPrice HSIF4"}, Calls("RegSymbolPriceInfoPrice"));
  EXPECT_EQ(std::vector<std::string>{"RegSymbolPriceInfoBidask HSIF4"}, Calls("RegSymbolPriceInfoBidask"));
  EXPECT_EQ(0, cells_.Count()) << "the position is stored without a Pos cell";
}

TEST_F(QuoteModelTest, TwoTabsHoldTheirOwnSubscriptions) {
  CQuoteBoardModel other;
  CellRecorder other_cells;
  other_cells.Attach(other);
  const auto mine = model_.AddSymbol(Detail("HSIF4"), -2);
  other.AddSymbol(Detail("HSIF4"), -2);
  EXPECT_EQ(2, Live("RegSymbolPriceInfoPrice"));
  EXPECT_EQ(1, model_.RemoveSymbol(mine));
  EXPECT_EQ(nullptr, mine->GetModel()) << "a removed row sends nothing more";
  EXPECT_EQ(1, Live("RegSymbolPriceInfoPrice")) << "the other tab's prices keep flowing";
  EXPECT_EQ(1, Live("RegSymbolPriceInfoBidask"));
  EXPECT_EQ(0, model_.GetRowCount());
  other.UnregisterAll();
}

TEST_F(QuoteModelTest, RemovingAnUnknownRowUnregistersNothing) {
  model_.AddSymbol(Detail("HSIF4"), -2);
  const std::size_t calls = delegate_.broadcasts.calls().size();
  const CQuoteBoardModel::Row stranger(new CQuoteBoardItem(Detail("HHIF4")));
  EXPECT_EQ(0, model_.RemoveSymbol(stranger));
  EXPECT_EQ(0, model_.RemoveSymbol(CQuoteBoardModel::Row()));
  EXPECT_EQ(calls, delegate_.broadcasts.calls().size());
  EXPECT_EQ(1, model_.GetRowCount());
}

TEST_F(QuoteModelTest, AnUnderlyingRowWithdrawsTheKeyItRegistered) {
  // A code of its own: a signed-on test earlier in the run leaves the seed's indices in the caches.
  PlantUnderlying("QBX", "HKF", 2);
  MarketClassCache::ClassItem named;
  PutText(named.Class, "QBX");
  PutText(named.Exchange, "HKF");
  PutText(named.Market, "HKF");
  const std::u16string english = u"Quote Board Index";
  std::copy(english.begin(), english.end(), named.EDesc);
  CCommData::GetInstance()->AddSymbolClass(&named);

  const auto row = model_.AddSymbolByCode("QBX", -2);
  ASSERT_TRUE(row);
  EXPECT_EQ(1, row->IsUnderlying());
  EXPECT_EQ(2, row->GetData().decimals);
  EXPECT_EQ(u"Quote Board Index", std::u16string(row->GetData().englishName));
  EXPECT_EQ(DBL_MAX, row->GetData().last);
  EXPECT_FALSE(model_.AddSymbolByCode("QBX", -2));
  EXPECT_FALSE(model_.AddSymbolByCode("NOSUCH", -2)) << "no reference data, no row";
  EXPECT_EQ(std::vector<std::string>{"RegSymbolPriceInfoUnderlying QBX"}, Calls("RegSymbolPriceInfoUnderlying"));
  EXPECT_EQ(1, model_.RemoveSymbol(row));
  EXPECT_EQ(0, Live("RegSymbolPriceInfoUnderlying"));

  model_.AddSymbolByCode("QBX", -2);
  model_.AddSymbol(Detail("HSIF4"), -2);
  model_.RemoveAll();
  EXPECT_EQ(0, Live("RegSymbolPriceInfoUnderlying"));
  EXPECT_EQ(0, Live("RegSymbolPriceInfoPrice"));
  EXPECT_EQ(0, Live("RegSymbolPriceInfoBidask"));
  EXPECT_EQ(0, model_.GetRowCount());
}

TEST_F(QuoteModelTest, ARestoredTabAddsItsRowsAndSubscribesThemOnce) {
  PlantDetail(Detail("RESTOREDA"));
  PlantUnderlying("QBY", "HKF", 0);
  model_.AddSymbols({{"RESTOREDA", false, 0}, {"QBY", true, 1}, {"UNKNOWNB", false, 1}});
  ASSERT_EQ(2u, cells_.added().size()) << "a code without reference data is skipped";
  EXPECT_EQ(0, cells_.added()[0]->GetGroupId());
  EXPECT_EQ(1, cells_.added()[1]->GetGroupId());
  EXPECT_EQ(2, model_.GetRowCount());
  EXPECT_EQ(1, Live("RegSymbolPriceInfoPrice"));
  EXPECT_EQ(1, Live("RegSymbolPriceInfoUnderlying"));
  model_.UnregisterAll();
  EXPECT_EQ(0, Live("RegSymbolPriceInfoPrice"));
  EXPECT_EQ(0, Live("RegSymbolPriceInfoUnderlying"));
  EXPECT_EQ(2, model_.GetRowCount()) << "the rows stay";
}

// A stored list that names a symbol twice, or one the tab holds already, gives one row a
// symbol, and every row shown is one the refresh reads.
TEST_F(QuoteModelTest, ARestoredTabHoldsEachSymbolOnceAndEveryRowIsRefreshed) {
  for (const char* code : {"RESTOREDC", "RESTOREDD"}) PlantDetail(Detail(code));
  PlantUnderlying("QBZ", "HKF", 0);
  ASSERT_TRUE(model_.AddSymbol(Detail("RESTOREDC"), -2));
  model_.AddSymbols(
      {{"RESTOREDC", false, 0}, {"RESTOREDD", false, 0}, {"RESTOREDD", false, 1}, {"QBZ", true, 1}, {"QBZ", true, 1}});
  ASSERT_EQ(3u, cells_.added().size()) << "RESTOREDC, then RESTOREDD and QBZ once each";
  EXPECT_EQ(3, model_.GetRowCount());
  for (const auto& row : cells_.added()) EXPECT_EQ(row, model_.FindRow(row->GetModelKey())) << row->GetModelKey();
  EXPECT_EQ(3, model_.RefreshFromPriceCaches()) << "every row shown is read";
  EXPECT_EQ(2, Live("RegSymbolPriceInfoPrice"));
  EXPECT_EQ(1, Live("RegSymbolPriceInfoUnderlying"));
}

TEST_F(QuoteModelTest, PositionsReachOnlyTheRowsTheyName) {
  for (int i = 0; i < 20; ++i) model_.AddSymbol(Detail("S" + std::to_string(i)), -2);
  CQuoteBoardModel::Positions positions{{"S3", 5}, {"S17", -2}, {"ELSEWHERE", 9}};
  model_.OnPositionsUpdate(positions);
  EXPECT_EQ(2, cells_.CountOf(kPosition));
  EXPECT_EQ("5", cells_.Cell("S3", kPosition));
  EXPECT_EQ("-2", cells_.Cell("S17", kPosition));
  cells_.Clear();
  CQuoteBoardModel::Positions many;
  for (int i = 0; i < 30; ++i) many["S" + std::to_string(i)] = i;
  model_.OnPositionsUpdate(many);
  EXPECT_EQ(20, cells_.CountOf(kPosition)) << "walking the rows when they are fewer";
}

TEST_F(QuoteModelTest, AnExchangeStateReachesTheRowsUnderItsCode) {
  const struct {
    const char* symbol;
    const char* ats;
  } rows[] = {{"DEEP", "1.2.5"}, {"SAME", "1.2"}, {"OTHER", "1.3"}};
  for (const auto& r : rows) {
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail = Detail(r.symbol);
    PutText(detail.ATSCode, r.ats);
    model_.AddSymbol(detail, -2);
  }
  auto push = [](const char* code, int state) {
    boost::shared_ptr<tagSYMBOL_EXCHANGESTATUS_RSP> record(new tagSYMBOL_EXCHANGESTATUS_RSP);
    record->Count = 1;
    record->Items = new tagSYMBOL_EXCHANGESTATUS_RSP::_ItemDataStream[1];
    PutText(record->Items[0].ATSCode, code);
    record->Items[0].StateNumber = state;
    return record;
  };
  CQuoteBoardModel::PushClosure closure;
  model_.GetExchangeStatusHandler(push("1.2.0", 2), &closure);
  EXPECT_EQ(0, cells_.CountOf(kStatus)) << "no work on the push thread";
  ASSERT_TRUE(closure);
  closure();
  EXPECT_NE("<none>", cells_.Cell("DEEP", kStatus));
  EXPECT_NE("<none>", cells_.Cell("SAME", kStatus));
  EXPECT_EQ("<none>", cells_.Cell("OTHER", kStatus));
  model_.OnExchangeStatus(push("0.0", 3));
  EXPECT_EQ(3, model_.FindRow("OTHER")->GetData().exchangeState) << "an all-zero code reaches every row";
}

}  // namespace
