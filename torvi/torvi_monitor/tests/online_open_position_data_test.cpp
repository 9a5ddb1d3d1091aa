// The online open position rows from a query answer: their fields and texts, an empty or
// failed answer, and the query of one market.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "monitor/online_open_position_data.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/nested_position_replies.h"

namespace {

using Record = tagCLIENT_ALLPOSITION_QUERYVALUE_RSP::_ItemDataStream;

// Builds a reply on the heap with copies of the records. The caller has to give it an owner: the
// tests put it in a shared_ptr or set it on a query handle. TotalItem must match the length of
// Items, since the array does not carry its own size.
tagCLIENT_ALLPOSITION_QUERYVALUE_RSP* Answer(const std::vector<Record>& records) {
  auto* reply = new tagCLIENT_ALLPOSITION_QUERYVALUE_RSP;
  reply->TotalItem = static_cast<int>(records.size());
  reply->Items = new Record[records.size()];
  for (std::size_t i = 0; i < records.size(); ++i) reply->Items[i] = records[i];
  return reply;
}

// Makes a record with fixed texts and prices, leaving to the caller the fields whose codes are
// under test. `decimals` goes to DecInPremium, which sets the decimals of the price texts, and the
// expiry date is a text that cannot be read as a date.
Record Position(const char* account, int futures, int call, int buySell, int qty, int decimals) {
  Record record;
  std::strcpy(record.AccountID, account);
  std::strcpy(record.AccountName, "Chan");
  std::strcpy(record.Currency, "HKD");
  std::strcpy(record.Symbol, "HSIZ4");
  std::strcpy(record.TradeDate, "2024-03-15");
  std::strcpy(record.ExpiryDate, "no date");
  std::strcpy(record.SymbolClass, "HSI");
  record.Futures = futures;
  record.CallOptions = call;
  record.BuySell = buySell;
  record.Qty = qty;
  record.Price = 16123.456;
  record.QuoteBoard = 16200;
  record.FPL = -1234.5;
  record.DecInPremium = decimals;
  return record;
}

TEST(OnlineOpenPositionDataTest, ARowTakesItsRecordsFieldsAndTheQuerysMarket) {
  const boost::shared_ptr<tagCLIENT_ALLPOSITION_QUERYVALUE_RSP> reply(
      Answer({Position("A1", 1, 0, 1, 5, 2), Position("A2", 0, 1, 2, -3, 0), Position("A3", 0, 0, 7, 1, 40),
              Position("A4", 9, 1, 2, 1, 1)}));
  COnlineOpenPositionList list;
  // The records are given no market; each row takes the one passed to Load.
  list.Load(reply.get(), "NHK");
  ASSERT_EQ(list.size(), 4u);
  // Futures 1 gives type 1, 0 gives type 2 and another value, here 9, gives 0. Only type 2 keeps
  // its call or put, 1 or 0; the others get 2, even A4 with its call flag set. A side of 7 has no
  // text, and a quantity of -3 keeps its sign. The 40 decimals asked for A3 are cut to 15, while
  // A4's single decimal rounds 16123.456 to 16123.5.
  const struct {
    int type;
    int call_put;
    const char16_t* buy_sell;
    const char16_t* qty;
    const char16_t* price;
  } expected[] = {
      {1, 2, u"Buy", u"5", u"16123.46"},
      {2, 1, u"Sell", u"-3", u"16123"},
      {2, 0, u"", u"1", u"16123.456000000000131"},
      {0, 2, u"Sell", u"1", u"16123.5"},
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    const COnlineOpenPositionItem& row = *list[i];
    EXPECT_EQ(row.GetMarket(), "NHK") << i;
    EXPECT_EQ(row.GetType(), expected[i].type) << i;
    EXPECT_EQ(row.GetCallPut(), expected[i].call_put) << i;
    EXPECT_EQ(row.GetBuySellText(), CString(expected[i].buy_sell)) << i;
    EXPECT_EQ(row.GetQtyText(), CString(expected[i].qty)) << i;
    EXPECT_EQ(row.GetTradePriceText(), CString(expected[i].price)) << i;
  }
  const COnlineOpenPositionItem& first = *list[0];
  EXPECT_EQ(first.GetClientCode(), "A1");
  EXPECT_EQ(first.GetClientName(), "Chan");
  // The current price and the profit or loss take the record's two decimals too.
  EXPECT_EQ(first.GetCurrentPriceText(), CString(u"16200.00"));
  EXPECT_EQ(first.GetPLText(), CString(u"-1234.50"));
  EXPECT_EQ(first.GetSymbolClassText(), CString(u"HSI"));
  ASSERT_EQ(first.GetOpenDate().GetStatus(), COleDateTime::valid);
  EXPECT_EQ(first.GetOpenDate().GetDay(), 15);
  EXPECT_FALSE(first.GetOpenDateText().IsEmpty());
  EXPECT_NE(first.GetExpiryDate().GetStatus(), COleDateTime::valid) << "a text that is no date";
  EXPECT_TRUE(first.GetExpiryDateText().IsEmpty());
}

// Prices print as "%.*f" would, from the tiniest loss to a value longer than any buffer.
TEST(OnlineOpenPositionDataTest, PriceTextsAreFixedPointWithTheirDecimalsAtAnySize) {
  // Negative decimals count as none, so 17123 with -3 stays "17123"; a negative zero keeps its
  // sign; and 1e21 is beyond the range of a 64-bit integer, yet prints all its digits.
  const struct {
    double price;
    int decimals;
    const char16_t* text;
  } cases[] = {
      {-0.006, 2, u"-0.01"}, {0.125, 2, u"0.12"},  // an exact tie rounds to even, as printf does
      {-0.0, 1, u"-0.0"},    {17123, -3, u"17123"}, {1e21, 0, u"1000000000000000000000"},
  };
  for (const auto& c : cases) {
    Record record = Position("A1", 1, 0, 1, 1, c.decimals);
    record.Price = c.price;
    const boost::shared_ptr<tagCLIENT_ALLPOSITION_QUERYVALUE_RSP> reply(Answer({record}));
    COnlineOpenPositionList list;
    list.Load(reply.get(), "HKF");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetTradePriceText(), CString(c.text)) << c.price;
  }
  Record huge = Position("A1", 1, 0, 1, 1, 15);
  huge.Price = -1e300;
  const boost::shared_ptr<tagCLIENT_ALLPOSITION_QUERYVALUE_RSP> reply(Answer({huge}));
  COnlineOpenPositionList list;
  list.Load(reply.get(), "HKF");
  // The text needs 318 characters, a sign, 301 digits, the point and 15 decimals, so 400 leaves
  // room for the terminating null.
  char expected[400];
  std::snprintf(expected, sizeof(expected), "%.*f", 15, -1e300);
  EXPECT_EQ(list[0]->GetTradePriceText(), CString(expected));
  EXPECT_EQ(list[0]->GetTradePriceText().GetLength(), 1 + 301 + 1 + 15);
}

// The test plays the server: the replaced sender collects the handles, and each is then answered
// by hand, once with a record and once with an error.
TEST(OnlineOpenPositionDataTest, TheQueryHandsOnEveryAnswerEvenAnEmptyOrFailedOne) {
  COnlineAllpositionMode mode;
  std::vector<COnlineAllpositionMode::Handle> sent;
  mode.SetSenderForTesting([&sent](const COnlineAllpositionMode::Handle& handle) { sent.push_back(handle); });
  std::vector<boost::shared_ptr<COnlineOpenPositionList>> answers;
  mode.SetCallback([&answers](boost::shared_ptr<COnlineOpenPositionList> list) { answers.push_back(list); });
  mode.Request("HKF");
  mode.Request("NHK");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->GetVistorPtr(), &mode);

  // An answer takes two steps: the handle's callback prepares a closure, and running that closure
  // hands the list on. The closure is tested first because calling an empty boost::function
  // throws.
  const auto deliver = [](const COnlineAllpositionMode::Handle& handle) {
    boost::function<void()> closure;
    handle->m_fnCallback(handle, &closure);
    if (closure) closure();
  };
  sent[0]->SetAPIStructPtr(Answer({Position("A1", 1, 0, 1, 5, 2)}));
  deliver(sent[0]);
  auto* error = new error_rsp;
  error->ErrNo = 5;
  sent[1]->SetRspErrorPtr(error);
  deliver(sent[1]);
  ASSERT_EQ(answers.size(), 2u);
  ASSERT_EQ(answers[0]->size(), 1u);
  EXPECT_EQ((*answers[0])[0]->GetMarket(), "HKF");
  EXPECT_TRUE(answers[1]->empty()) << "an error gives an empty list, still handed on";

  // Not the query's handle: nothing.
  boost::function<void()> closure;
  // A handle of another request type leaves the closure unset, so there is nothing to run and no
  // list is handed on.
  mode.OnResponse(CAPI_client_credit_orders_list::CreateInstance(), "HKF", &closure);
  EXPECT_FALSE(closure);
}

}  // namespace
