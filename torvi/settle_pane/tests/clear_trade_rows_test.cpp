// The clearing trade rows as the list reply and the push make them: trade type names, the
// three date-times, the price text, the push's Action and TimeStamp, and empty pushes.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "settle_pane/ae_clear_trade_data.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/replies/symbol_system_replies.h"

namespace {

using testsupport::PutText;

// One row of the parameter table: the inputs copied into a tagSYMBOL_CLEARINGTRADE_ITEM, then the
// texts and date-time the finished row must show. The cases below fill it by position, so a field
// added or moved here must be added or moved in every RowCase.
struct RowCase {
  const char* name;
  int trade_type;
  int orig_trade_type;
  const char* create_time;
  double price;
  int decimals;
  const char16_t* trade_type_text;
  const char16_t* orig_trade_type_text;
  COleDateTime::DateTimeStatus create_status;
  DATE create_value;  // checked for invalid date-times only
  // Compared only when create_status is valid; the invalid cases pass a default COleDateTime as a
  // filler.
  COleDateTime create_at;
  const char16_t* price_text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase;
// without it a failure would print the struct as raw bytes.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

// The buy and sell texts come from the English language library.
class ClearTradeRowsTest : public testing::TestWithParam<RowCase> {
 protected:
  // CResMgr is one shared instance and nothing here switches back, so language 0 stays selected
  // for tests that run later in the same process.
  void SetUp() override { CResMgr::GetInstance()->SwitchLang(0); }
};

// Trade types, create time, price and decimals vary per case. Symbol, trade number, source, side,
// quantity and deal number are the same in each, so their expected texts are literals.
TEST_P(ClearTradeRowsTest, AnItemBecomesItsTexts) {
  const RowCase& c = GetParam();
  tagSYMBOL_CLEARINGTRADE_ITEM item;
  PutText(item.Symbol, "HSIH4");
  PutText(item.TradeNo, "T100");
  PutText(item.CreateTime, c.create_time);
  PutText(item.DealSrcText, "STDC");
  item.TradeType = c.trade_type;
  item.OrigTradeType = c.orig_trade_type;
  item.Price = c.price;
  item.DecInPremium = c.decimals;
  item.BuySell = 1;
  item.DealQty = 3;
  item.DealNo = 77;
  CAEClearTradeData row;
  row.SetFromRecord(item);
  EXPECT_EQ(row.m_strTradeType, CString(c.trade_type_text));
  EXPECT_EQ(row.GetOrigTradeTypeText(), CString(c.orig_trade_type_text));
  EXPECT_EQ(row.m_strPrice, CString(c.price_text));
  EXPECT_EQ(row.GetCreateTime().GetStatus(), c.create_status);
  if (c.create_status == COleDateTime::valid) {
    EXPECT_EQ(row.GetCreateTime(), c.create_at);
  } else {
    // The raw m_dt is checked as well as the status, which pins the number an invalid time holds:
    // 0.0 in these cases.
    EXPECT_EQ(row.GetCreateTime().m_dt, c.create_value);
    EXPECT_EQ(row.GetCreateTimeText(), CString()) << "an invalid time shows nothing";
  }
  EXPECT_EQ(row.m_strAction, CString()) << "a row of the list reply has no Action";
  EXPECT_EQ(row.m_strTimeStamp, CString());
  EXPECT_EQ(row.m_strDealSrc, CString(u"STDC"));
  EXPECT_EQ(row.m_strDealQty, CString(u"3"));
  EXPECT_EQ(row.m_strDealNo, CString(u"77"));
  EXPECT_EQ(row.m_strBuySell, CString(u"Buy"));
}

INSTANTIATE_TEST_SUITE_P(
    Items, ClearTradeRowsTest,
    testing::Values(RowCase{"NewContract", 10, 0, "20240315093001", 12.5, 3, u"New_Contract", u"", COleDateTime::valid,
                            0, COleDateTime(2024, 3, 15, 9, 30, 1), u"12.500"},
                    RowCase{"TwelveDigits", 1, 16, "202403150930", 0, 2, u"Standard", u"State_Change",
                            COleDateTime::valid, 0, COleDateTime(2024, 3, 15, 9, 30, 0), u""},
                    RowCase{"EmptyTime", 0, 17, "", 23456, 0, u"", u"", COleDateTime::invalid, 0.0, COleDateTime(),
                            u"23456"},
                    RowCase{"ZeroTime", -1, 12, "0", 1.26, 1, u"", u"Dummy_Trade", COleDateTime::invalid, 0.0,
                            COleDateTime(), u"1.3"},
                    RowCase{"NoDate", 16, 1, "20241399", 0.5, 2, u"State_Change", u"Standard", COleDateTime::invalid,
                            0.0, COleDateTime(), u"0.50"}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST(ClearTradeContainerTest, APushGivesEachRowItsActionAndTimeStampAndAnEmptyPushNoRows) {
  tagSYMBOL_CLEARINGTRADE_RSP push;
  push.Count = 2;
  push.Action = 2;
  PutText(push.TimeStamp, "20240315100000");
  push.Items = new tagSYMBOL_CLEARINGTRADE_ITEM[2]();
  PutText(push.Items[0].Symbol, "HSIH4");
  push.Items[1].TradeType = 5;
  CAEClearTradeContainer rows;
  rows.FillFromPush(&push);
  // An ASSERT, since the lines below index rows 0 and 1 and must not run on a shorter container.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->m_strAction, CString(u"2"));
  // Action and TimeStamp are set once on the push, yet read from different rows, which shows that
  // they are copied down to the rows.
  EXPECT_EQ(rows[1]->m_strTimeStamp, CString(u"20240315100000"));
  EXPECT_EQ(rows[1]->m_strTradeType, CString(u"Transfer"));
  // Only item 0 was given a symbol, so one of the two rows counts.
  EXPECT_EQ(rows.CountRowsWithSymbol(), 1);

  tagSYMBOL_CLEARINGTRADE_RSP empty;
  empty.Count = 0;
  CAEClearTradeContainer none;
  none.FillFromPush(&empty);
  none.FillFromPush(nullptr);
  none.FillFromList(nullptr);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.CountRowsWithSymbol(), 0);
}

TEST(ClearTradeContainerTest, AListReplyGivesARowPerItemInOrder) {
  tagSYMBOL_CLEARINGTRADE_LIST_RSP reply;
  reply.TotalItem = 3;
  reply.Items = new tagSYMBOL_CLEARINGTRADE_ITEM[3]();
  // Trade numbers run from "1" to "3", so "3" at index 2 shows that the reply's order is kept.
  for (int i = 0; i < 3; ++i) PutText(reply.Items[i].TradeNo, std::to_string(i + 1).c_str());
  CAEClearTradeContainer rows;
  rows.FillFromList(&reply);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2]->m_strTradeNo, CString(u"3"));
}

TEST(ClearTradeRowTest, TheTradeTypeNamesCoverOneToSixteenOnly) {
  EXPECT_EQ(CAEClearTradeData::GetTradeTypeText(1), CString(u"Standard"));
  EXPECT_EQ(CAEClearTradeData::GetTradeTypeText(13), CString(u"Alias"));
  EXPECT_EQ(CAEClearTradeData::GetTradeTypeText(16), CString(u"State_Change"));
  // Tries both sides of the range, including its neighbours 0 and 17; the streamed value tells
  // which one failed.
  for (int outside : {-3, 0, 17, 100}) EXPECT_EQ(CAEClearTradeData::GetTradeTypeText(outside), CString()) << outside;
}

}  // namespace
