// The option chain's display records: an option series and the chain's underlying.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "option_test_support.h"
#include "quote_test_support.h"
#include "quoteboard/option_price.h"
#include "torviapi/df_push_records.h"

namespace {

using namespace option_test;

tagCLIENT_SYMBOL_OPTIONS_STAT_ROW StatRow(double bid_iv, double ask_iv, double vega = 0, double theta = 0,
                                          double gamma = 0, double delta = 0) {
  tagCLIENT_SYMBOL_OPTIONS_STAT_ROW row;
  row.B_ImpVol = bid_iv;
  row.A_ImpVol = ask_iv;
  row.Vega = vega;
  row.Theta = theta;
  row.Gamma = gamma;
  row.Delta = delta;
  return row;
}

boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP> SeriesPricePush(const quote_test::PriceFields& fields) {
  return boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price("C20000", 1, fields));
}

OptionPrice CallAt20000() {
  OptionPrice option;
  option.SetSymbolDetail(Series("C20000", 20000));
  return option;
}

struct RecordTextCase {
  const char* name;
  std::function<std::string()> text;
  std::string expected;
};

TEST(OptionPriceTest, TextsOfTheSeriesRecords) {
  const std::vector<RecordTextCase> cases = {
      {"an AO ask before any volatility",
       [] {
         OptionPrice option = CallAt20000();
         option.UpdateByBidAsk(quote_test::BidAsk("C20000", 1, 12.3, 5, 12.4, 6, OptionPrice::kAskAO));
         return option.GetAskText() + " " + option.GetAskIvQuoteText();
       },
       "AO AO(0.0%)"},
      {"an AO ask once its volatility came",
       [] {
         OptionPrice option = CallAt20000();
         option.UpdateByBidAsk(quote_test::BidAsk("C20000", 1, 12.3, 5, 12.4, 6, OptionPrice::kAskAO));
         option.UpdateByOptionsStat(StatRow(0, 0.125));
         return option.GetAskIvQuoteText();
       },
       "AO(12.50%)"},
      {"a bid with its volatility",
       [] {
         OptionPrice option = CallAt20000();
         option.UpdateByBidAsk(quote_test::BidAsk("C20000", 1, 12.3, 5, 12.4, 6));
         option.UpdateByOptionsStat(StatRow(0.2, 0.21));
         return option.GetBidIvQuoteText() + " " + option.GetBidQtyText() + " " + option.GetAskIvText();
       },
       "12.30(20.00%) 5 21.00"},
      {"volume 0 blanks the low",
       [] {
         quote_test::PriceFields fields;
         fields.volume = 0;
         fields.low = 99;
         OptionPrice option = CallAt20000();
         option.UpdateByPrice(SeriesPricePush(fields));
         return "[" + option.GetLowText() + "][" + option.GetVolumeText() + "][" + option.GetHighText() + "]";
       },
       "[][][101.00]"},
      {"greeks of 0 are empty",
       [] {
         OptionPrice option = CallAt20000();
         option.UpdateByOptionsStat(StatRow(0, 0, 0.5, 0, 0.01234, -0.25));
         return "[" + option.GetVegaText() + "][" + option.GetThetaText() + "][" + option.GetGammaText() + "][" +
                option.GetDeltaText() + "]";
       },
       "[0.500][][0.0123][-0.250]"},
      {"a strike of 0 shows zeros",
       [] {
         OptionPrice zero;
         zero.SetSymbolDetail(Series("C0", 0));
         return CallAt20000().GetStrikeText() + "|" + zero.GetStrikeText();
       },
       "20000.00|0.00"},
      {"open interest of 0 shows 0",
       [] {
         quote_test::PriceFields fields;
         fields.open_balance = 0;
         OptionPrice option = CallAt20000();
         option.UpdateByPrice(SeriesPricePush(fields));
         return option.GetOpenInterestText();
       },
       "0"},
      {"an unset open interest is empty",
       [] {
         quote_test::PriceFields fields;
         fields.open_balance = DBL_MAX;
         OptionPrice option = CallAt20000();
         option.UpdateByPrice(SeriesPricePush(fields));
         return "[" + option.GetOpenInterestText() + "]";
       },
       "[]"},
      {"no detail prints without decimals",
       [] {
         OptionPrice option;
         option.UpdateByBidAsk(quote_test::BidAsk("X", 1, 12.3, 5, 12.6, 6));
         return option.GetBidText() + " " + option.GetAskText() + " " + std::to_string(option.IsActive()) +
                std::to_string(option.IsOptionCall()) + std::to_string(option.IsOptionPut());
       },
       "12 13 000"},
      {"a put's flags",
       [] {
         OptionPrice option;
         option.SetSymbolDetail(Series("P1", 1, {.put = true}));
         return std::to_string(option.IsActive()) + std::to_string(option.IsOptionCall()) +
                std::to_string(option.IsOptionPut());
       },
       "101"},
      {"an AO last",
       [] {
         quote_test::PriceFields fields;
         fields.flags = kAOLastPrice;
         OptionPrice option = CallAt20000();
         option.UpdateByPrice(SeriesPricePush(fields));
         return option.GetLastText() + " " + std::to_string(option.GetLastPrice());
       },
       "AO 0.000000"},
  };
  for (const RecordTextCase& c : cases) EXPECT_EQ(c.expected, c.text()) << c.name;
}

TEST(OptionPriceTest, AnAoAskKeepsThePreviousPrice) {
  OptionPrice option = CallAt20000();
  option.UpdateByBidAsk(quote_test::BidAsk("C20000", 1, 12.3, 5, 12.4, 6));
  option.UpdateByBidAsk(quote_test::BidAsk("C20000", 2, 12.3, 5, 0, 6, OptionPrice::kAskAO));
  EXPECT_DOUBLE_EQ(12.4, option.GetAsk());
  EXPECT_TRUE(option.IsAskBlank());
  EXPECT_FALSE(option.IsBidBlank());
  option.UpdateByBidAsk(quote_test::BidAsk("C20000", 3, 0, 0, 0, 0));
  EXPECT_EQ(0, option.GetAsk()) << "a plain record without an ask clears it";
  EXPECT_EQ("", option.GetAskText());
  EXPECT_EQ("", option.GetAskIvQuoteText());
}

TEST(OptionPriceTest, AnUnsetLastCountsAsAboveZero) {
  quote_test::PriceFields fields;
  fields.last = 10;
  OptionPrice option = CallAt20000();
  option.UpdateByPrice(SeriesPricePush(fields));
  UnderlyingOptionPrice underlying;
  underlying.UpdateByPrice(SeriesPricePush(fields));
  ASSERT_DOUBLE_EQ(10, option.GetLastPrice());

  fields.last = DBL_MAX;
  option.UpdateByPrice(SeriesPricePush(fields));
  underlying.UpdateByPrice(SeriesPricePush(fields));
  DWORD tick = 0;
  EXPECT_EQ(1, option.GetLastUpdate(tick)) << "up against the stored price";
  EXPECT_EQ("", option.GetLastText());
  EXPECT_EQ(0, option.GetLastPrice()) << "the series stores 0";
  EXPECT_TRUE(option.IsLastBlank());
  EXPECT_EQ(1, underlying.GetLastUpdate(tick));
  EXPECT_DOUBLE_EQ(10, underlying.GetLastPrice()) << "the underlying keeps its price";
  EXPECT_EQ(u"", std::u16string(underlying.GetLastTextWide().GetString()));

  fields.last = 9;
  option.UpdateByPrice(SeriesPricePush(fields));
  EXPECT_EQ(0, option.GetLastUpdate(tick)) << "no direction against a stored 0";
  fields.last = 8;
  option.UpdateByPrice(SeriesPricePush(fields));
  EXPECT_EQ(2, option.GetLastUpdate(tick));
  option.ClearLastUpdate();
  EXPECT_EQ(0, option.GetLastUpdate(tick));
}

TEST(OptionPriceTest, ACloneOwnsItsTexts) {
  OptionPrice option = CallAt20000();
  option.InitFromSymbol(option.GetDetail(), true, 0.5, std::sqrt(0.5));
  option.UpdateByBidAsk(quote_test::BidAsk("C20000", 1, 12.3, 5, 12.4, 6));
  const auto clone = option.Clone();
  option.UpdateByBidAsk(quote_test::BidAsk("C20000", 2, 1, 1, 2, 2));
  EXPECT_EQ("12.30", clone->GetBidText());
  EXPECT_EQ(option.GetDetail().get(), clone->GetDetail().get()) << "the detail never changes: it is shared";
  EXPECT_EQ("C20000", clone->GetSymbolText());
  EXPECT_DOUBLE_EQ(0.5, clone->GetYearsToExpiry());
  EXPECT_DOUBLE_EQ(std::sqrt(0.5), clone->GetSqrtYearsToExpiry());
}

TEST(OptionPriceTest, FormatPriceClampsItsDecimals) {
  EXPECT_EQ("1.250000000000000", option_price::FormatPrice(1.25, 40));
  EXPECT_EQ("1", option_price::FormatPrice(1.25, -3));
  EXPECT_EQ("", option_price::FormatPrice(DBL_MAX, 2));
  EXPECT_EQ("", option_price::FormatPrice(5e-8, 2));
  EXPECT_EQ("0.00", option_price::FormatPrice(5e-8, 2, true));
  EXPECT_EQ("", option_price::FormatPrice(NAN, 2, true));
}

TEST(OptionPriceTest, DaysToExpiryCountFromTodaysLocalDate) {
  base::Time::Exploded first = {2024, 3, 5, 1, 12, 0, 0, 0};
  base::VirtualTimeForTesting clock(base::Time::FromLocalExploded(first));
  long days = 0;
  ASSERT_TRUE(option_price::DaysToExpiry("20240328", &days));
  EXPECT_EQ(27, days);
  ASSERT_TRUE(option_price::DaysToExpiry("20240228 and more", &days));
  EXPECT_EQ(-2, days) << "a past expiry, leap day included";
  EXPECT_FALSE(option_price::DaysToExpiry("", &days));
  EXPECT_FALSE(option_price::DaysToExpiry("2024-03-", &days));
}

TEST(UnderlyingOptionPriceTest, RecordsOfTheUnderlying) {
  UnderlyingOptionPrice underlying;
  underlying.SetSymbolDetail(Underlying("HSIH4", "HKF", 1));
  EXPECT_EQ("HSIH4", underlying.GetSymbol());
  EXPECT_TRUE(underlying.HasDetail());
  EXPECT_FALSE(underlying.IsStock());

  tagSYMBOL_PRICEINFO_UNDERLYING_RSP push;
  push.LastPrice = 16543.25;
  push.HighPrice = 16600;
  push.LowPrice = 0;
  underlying.UpdateByUnderlying(push);
  EXPECT_EQ("16543.2", underlying.GetLastText().substr(0, 7));
  EXPECT_EQ("16600.0", underlying.GetHighText());
  EXPECT_EQ("", underlying.GetLowText());
  EXPECT_EQ(u"16543.2", std::u16string(underlying.GetLastTextWide().GetString()).substr(0, 7));

  push.AOFlags = UnderlyingOptionPrice::kLastAO;
  underlying.UpdateByUnderlying(push);
  EXPECT_EQ("AO", underlying.GetLastText());

  tagSYMBOL_PRICEINFO_EOSUNDERLYING_RSP eos;
  eos.LastPrice = 17000;
  eos.Display_Client = 0;
  underlying.UpdateByEOSUnderlying(eos);
  EXPECT_EQ("AO", underlying.GetLastText()) << "hidden from clients: the text stays";
  EXPECT_EQ(u"", std::u16string(underlying.GetLastTextWide().GetString()));
  eos.Display_Client = 1;
  underlying.UpdateByEOSUnderlying(eos);
  EXPECT_EQ("17000.0", underlying.GetLastText());

  auto eas = boost::make_shared<tagSYMBOL_PRICEINFO_EAS_RSP>();
  eas->EAS = 16990;
  std::string text;
  underlying.UpdateByEAS(eas, &text);
  EXPECT_EQ("16990.0", text);
  eas->AOFlags = 1;
  underlying.UpdateByEAS(eas, &text);
  EXPECT_EQ("AO", text);

  auto bidask = boost::make_shared<tagSYMBOL_PRICEINFO_BIDASK_RSP>(quote_test::BidAsk("HSIH4", 1, 16990, 3, 17010, 4));
  underlying.UpdateByBidAsk(bidask);
  EXPECT_EQ("16990.0", underlying.GetBidText());
  EXPECT_EQ("4", underlying.GetAskQtyText());
  bidask->BidPremium = 1e-9;
  underlying.UpdateByBidAsk(bidask);
  EXPECT_DOUBLE_EQ(16990, underlying.GetBidPrice()) << "an empty text leaves the price";
  EXPECT_FALSE(underlying.IsBidBlank());

  const auto clone = underlying.Clone();
  quote_test::PriceFields fields;
  fields.previous_close = 16800.5;
  underlying.UpdateByPrice(boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>(quote_test::Price("HSIH4", 2, fields)));
  EXPECT_DOUBLE_EQ(16800.5, underlying.GetPrevCloseValue());
  EXPECT_EQ("", clone->GetPrevCloseText()) << "the clone is a copy";
}

TEST(UnderlyingOptionPriceTest, AClassItemNamesTheUnderlying) {
  struct Item {
    int DecInPremium = 2;
    char Class[50] = "HSI";
    char StatusFlag[50] = "01000";
  } item;
  UnderlyingOptionPrice underlying;
  underlying.SetFromClassItem(item);
  EXPECT_EQ("HSI", underlying.GetSymbol());
  EXPECT_EQ(2, underlying.GetPriceDecimals());
  EXPECT_TRUE(underlying.IsStock());
  EXPECT_FALSE(underlying.HasDetail());
}

}  // namespace
