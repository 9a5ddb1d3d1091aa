// The account's stock holdings as the reply and the push hand them over: the quantity texts,
// one row per stock code, classes the client data cache lacks, error replies, and the
// document that owns the model and names it among its visitors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/positions/stock_holding_model.h"
#include "common_api/comm_data.h"
#include "document_fixture.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/position_value_replies.h"
#include "torviapi/trade_push_records.h"

namespace account_testing {
namespace {

using testsupport::PutText;
using HoldingEntry = tagCLIENT_STOCKHOLDING_QUERYVALUE_RSP::_ItemDataStream;
using PushEntry = client_stockholding_push_rsp::_ItemDataStream;

struct Shares {
  const char* symbol_class;
  int hold = 0;
  int cover = 0;
  int ledger = 0;
  int on_hand = 0;
  int borrow = 0;
};

template <class Item>
void FillEntry(Item& item, const Shares& shares) {
  PutText(item.SymbolClass, shares.symbol_class);
  item.HoldShare = shares.hold;
  item.CoverShare = shares.cover;
  item.LedgerShare = shares.ledger;
  item.OnHandShare = shares.on_hand;
  item.BorrowShare = shares.borrow;
}

boost::shared_ptr<CAPITrait> Reply(const std::vector<Shares>& entries) {
  auto* reply = new tagCLIENT_STOCKHOLDING_QUERYVALUE_RSP;
  reply->TotalItem = static_cast<int>(entries.size());
  reply->Items = entries.empty() ? nullptr : new HoldingEntry[entries.size()];
  for (std::size_t i = 0; i < entries.size(); ++i) FillEntry(reply->Items[i], entries[i]);
  return Replied<CAPI_client_stockholding_queryvalue_field>(reply);
}

boost::shared_ptr<BasePushRespond> HoldingPush(const std::vector<Shares>& entries) {
  auto push = boost::make_shared<client_stockholding_push_rsp>();
  push->SummaryCount = static_cast<int>(entries.size());
  push->Summaries = entries.empty() ? nullptr : new PushEntry[entries.size()];
  for (std::size_t i = 0; i < entries.size(); ++i) FillEntry(push->Summaries[i], entries[i]);
  return push;
}

// One row's eight texts, joined by "|".
std::u16string RowText(const StockHoldingItem& row) {
  std::u16string text;
  for (const CString* field : {&row.StockCode, &row.StockName, &row.LedgerQty, &row.OnHandQty, &row.TotalQty,
                               &row.CoveredQty, &row.RemainedQty, &row.BorrowQty}) {
    if (!text.empty()) text += u"|";
    text += field->GetString();
  }
  return text;
}

class StockHoldingModelTest : public DocumentTest {
 protected:
  StockHoldingModelTest() {
    // Classes other tests left behind would answer first.
    CCommData::GetInstance()->ClearSymbolmap();
    AddClass("SHT", "00700", u"TENCENT");
    AddClass("SHX", "00388", u"HKEX");
    // A second class of one stock code, as a class of another series would be.
    AddClass("SHU", "00700", u"TENCENT B");
    model().m_fnUpdated = [this](int row, bool all) {
      updates_.push_back(std::to_string(row) + (all ? " all" : ""));
      return 0;
    };
  }
  ~StockHoldingModelTest() override { CCommData::GetInstance()->ClearSymbolmap(); }

  static void AddClass(const char* code, const char* stock_no, const std::u16string& name) {
    MarketClassCache::ClassItem item;
    PutText(item.Class, code);
    PutText(item.Exchange, "HKF");
    PutText(item.StatusFlag, "20000");
    PutText(item.SymbolNo, stock_no);
    std::memcpy(item.EDesc, name.c_str(), name.size() * sizeof(char16_t));
    CCommData::GetInstance()->AddSymbolClass(&item);
  }

  CStockHoldingModel& model() { return *document().GetStockHoldingModel(); }

  // Runs what a callback handed back, as the UI thread would.
  static void RunOnUi(const boost::function<void()>& closure) {
    ASSERT_FALSE(closure.empty()) << "the callback hands back its update";
    closure();
  }
  void Answer(const std::vector<Shares>& entries) {
    boost::function<void()> closure;
    model().API_client_stockholding_queryvalue_RSP(Reply(entries), &closure);
    RunOnUi(closure);
  }
  void Deliver(const boost::shared_ptr<BasePushRespond>& push) {
    boost::function<void()> closure;
    model().OnRtn_client_stockholding_push(push, &closure);
    RunOnUi(closure);
  }

  std::vector<std::u16string> Rows() {
    CStockHoldingModel::Rows rows;
    model().MakeGridItems(rows);
    std::vector<std::u16string> texts;
    for (const auto& row : rows) texts.push_back(RowText(*row));
    return texts;
  }

  std::vector<std::string> updates_;
};

TEST_F(StockHoldingModelTest, FiguresBecomeQuantityTextsWithTheRemainderNeverBelowZero) {
  struct Case {
    Shares shares;
    std::u16string row;
  } cases[] = {
      {{"SHT", 100, 30, 0, 5, 0}, u"00700|TENCENT|0|5|100|30|70|0"},
      {{"SHT", 30, 100}, u"00700|TENCENT|0|0|30|100|0|0"},
      {{"SHT", 40, 40}, u"00700|TENCENT|0|0|40|40|0|0"},
      {{"SHX", 1234567, 0, 1000, 999, -1234}, u"00388|HKEX|1,000|999|1,234,567|0|1,234,567|-1,234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shares.symbol_class) + " " + std::to_string(c.shares.hold));
    Answer({c.shares});
    EXPECT_EQ(std::vector<std::u16string>{c.row}, Rows());
  }
  EXPECT_EQ(4u, updates_.size());
  EXPECT_EQ("-1 all", updates_.back());
}

TEST_F(StockHoldingModelTest, EachListReplacesTheLastAndAStockCodeIsListedOnceWithItsFirstFigures) {
  Answer({{"SHT", 10}, {"SHX", 20}, {"SHU", 30}});
  EXPECT_EQ((std::vector<std::u16string>{u"00700|TENCENT|0|0|10|0|10|0", u"00388|HKEX|0|0|20|0|20|0"}), Rows());

  // A push carries the whole list too.
  Deliver(HoldingPush({{"SHX", 5}}));
  EXPECT_EQ((std::vector<std::u16string>{u"00388|HKEX|0|0|5|0|5|0"}), Rows());

  for (const bool by_push : {false, true}) {
    SCOPED_TRACE(by_push ? "push" : "reply");
    Answer({{"SHT", 10}});
    if (by_push) {
      Deliver(HoldingPush({}));
    } else {
      Answer({});
    }
    EXPECT_TRUE(Rows().empty()) << "no entries empty the list";
    EXPECT_TRUE(model().GetHoldings().empty());
  }
  // A push of another record type carries no holdings.
  Answer({{"SHT", 10}});
  Deliver(boost::make_shared<client_covercall_push_rsp>());
  EXPECT_TRUE(Rows().empty());
}

TEST_F(StockHoldingModelTest, HoldingsOfClassesTheCacheLacksStayApartUnderTheirClassCodes) {
  Answer({{"SQA", 1}, {"SHT", 2}, {"SQB", 3}, {"SQA", 4}});
  EXPECT_EQ((std::vector<std::u16string>{u"SQA||0|0|1|0|1|0", u"00700|TENCENT|0|0|2|0|2|0", u"SQB||0|0|3|0|3|0"}),
            Rows());
}

TEST_F(StockHoldingModelTest, AnErrorReplyIsReportedAndKeepsTheList) {
  Answer({{"SHT", 10}});
  boost::function<void()> closure;
  EXPECT_EQ(19033, ThrownError([&] {
              model().API_client_stockholding_queryvalue_RSP(Failed<CAPI_client_stockholding_queryvalue_field>(19033),
                                                             &closure);
            }));
  EXPECT_TRUE(closure.empty());
  // A handle of another request is not the model's.
  model().API_client_stockholding_queryvalue_RSP(
      Replied<CAPI_client_covercall_queryvalue_field>(new tagCLIENT_STOCKHOLDING_QUERYVALUE_RSP), &closure);
  EXPECT_TRUE(closure.empty());
  EXPECT_EQ(std::vector<std::u16string>{u"00700|TENCENT|0|0|10|0|10|0"}, Rows());
}

TEST_F(StockHoldingModelTest, BeforeTheTabListensTheRecordsAreKeptAndClearEmptiesWithoutTellingIt) {
  model().m_fnUpdated.clear();
  Answer({{"SHT", 10}});
  EXPECT_EQ(1u, model().GetHoldings().size()) << "kept for the tab";
  EXPECT_TRUE(updates_.empty());
  model().m_fnUpdated = [this](int, bool) {
    updates_.push_back("told");
    return 0;
  };
  model().Clear();
  EXPECT_TRUE(model().GetHoldings().empty());
  EXPECT_TRUE(updates_.empty());
}

TEST_F(StockHoldingModelTest, TheDocumentNamesTheModelRightAfterItself) {
  std::vector<void*> visitors;
  document().GetVistors(visitors);
  ASSERT_GE(visitors.size(), 2u);
  EXPECT_EQ(&document(), visitors[0]);
  EXPECT_EQ(&model(), visitors[1]);
}

}  // namespace
}  // namespace account_testing
