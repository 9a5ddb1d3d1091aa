// The currencies with their texts and conversions, the forex rates and the trade dates of
// the data cache.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "common_api/currency_store.h"
#include "ui_language_for_testing.h"

namespace {

// Checks the three sets of data that CurrencyStore keeps: currencies by code, forex rates by
// currency and exchange joined, and trade dates by exchange. Small helpers build the server's
// records, and the tests hand them over by pointer as pushes would arrive. Currency indexes are
// positions in a list of codes that is built when first asked for, so it matters whether an item
// is added before or after that. Texts follow the interface language, which the tests set through
// a scoped object.
CurrencyStore::CurrencyItem Currency(const char* code, const char16_t* english = u"", const char16_t* simplified = u"",
                                     const char16_t* traditional = u"") {
  CurrencyStore::CurrencyItem item;
  std::strcpy(item.Currency, code);
  // Copies the characters without a terminator, here and in the two lines below, so the end of a
  // text depends on the fields being zero beforehand.
  std::char_traits<char16_t>::copy(item.EDesc, english, std::char_traits<char16_t>::length(english));
  std::char_traits<char16_t>::copy(item.GBDesc, simplified, std::char_traits<char16_t>::length(simplified));
  std::char_traits<char16_t>::copy(item.CDesc, traditional, std::char_traits<char16_t>::length(traditional));
  return item;
}

// Three currencies added out of code order.
class CurrencyStoreTest : public ::testing::Test {
 protected:
  CurrencyStoreTest() {
    for (CurrencyStore::CurrencyItem item : {Currency("USD", u"US Dollar", u"美元", u"美元"),
                                             Currency("HKD", u"HK Dollar", u"港币", u"港幣"), Currency("JPY")}) {
      // The item lives for one pass of the loop only, so the store has to keep a copy and not the
      // pointer.
      store_.AddCurrencyItem(&item);
    }
  }
  CurrencyStore store_;
};

TEST_F(CurrencyStoreTest, TheFirstItemOfACodeWinsAndEmptyTextsShowTheCode) {
  CurrencyStore::CurrencyItem again = Currency("USD", u"Another");
  store_.AddCurrencyItem(&again);
  EXPECT_EQ(3, store_.GetCurrencyAmount());
  ASSERT_NE(nullptr, store_.GetCurrencyItem("USD"));
  EXPECT_EQ(CString(u"US Dollar"), CString(store_.GetCurrencyItem("USD")->EDesc));
  // Codes are compared with case, and an unknown one gives null, which callers must check before
  // they use the item.
  EXPECT_EQ(nullptr, store_.GetCurrencyItem("usd"));
  for (int language : {0, 1, 2}) {
    UiLanguageForTesting under(language);
    // JPY was added without texts, so its code is shown in all three languages.
    EXPECT_EQ(CString(u"JPY"), store_.CurrencyStrToLang(u"JPY"));
  }
}

TEST_F(CurrencyStoreTest, ListsAndIndexesFollowCodeOrder) {
  UiLanguageForTesting under(1);
  const auto list = store_.GetCurrencyList();
  ASSERT_EQ(3u, list.size());
  EXPECT_EQ("HKD", list[0].first);
  EXPECT_EQ(CString(u"港幣"), list[0].second);
  EXPECT_EQ((std::vector<std::string>{"HKD", "JPY", "USD"}), store_.GetCurrencyVec());
  const struct {
    int index;
    const char16_t* code;
    const char16_t* text;
  } kCases[] = {{0, u"HKD", u"港幣"}, {2, u"USD", u"美元"}, {3, u"", u""}, {-1, u"", u""}};
  // The sorted order is HKD, JPY, USD, so index 2 is USD although it was added first. Index 3 is
  // one past the end and -1 is what an unknown code gives; both answer with empty texts.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(CString(c.code), store_.CurrencyIndexToStr(c.index));
    EXPECT_EQ(CString(c.text), store_.CurrencyIndexToLang(c.index));
  }
  EXPECT_EQ(2, store_.CurrencyStrToIndex(u"USD"));
  EXPECT_EQ(-1, store_.CurrencyStrToIndex(u"EUR"));
}

TEST_F(CurrencyStoreTest, TheCodeListIsBuiltOnceOnFirstUse) {
  // This call builds the code list from the three currencies present at this moment.
  EXPECT_EQ(3u, store_.GetCurrencyVec().size());
  CurrencyStore::CurrencyItem euro = Currency("EUR");
  store_.AddCurrencyItem(&euro);
  EXPECT_EQ(4, store_.GetCurrencyAmount());
  // The fourth currency is counted but not in the list already built, so it has no index and
  // position 3 is empty. Currencies therefore have to be added before the first use of an index.
  EXPECT_EQ(-1, store_.CurrencyStrToIndex(u"EUR"));
  EXPECT_EQ(CString(), store_.CurrencyIndexToStr(3));
}

TEST_F(CurrencyStoreTest, AnUnknownCodeHasTheUnknownCurrencyText) {
  for (const auto& [language, text] : {std::pair{0, u"Unknown currency"}, std::pair{2, u"未知货币"}}) {
    UiLanguageForTesting under(language);
    // EUR is not in the store at all, so it gets the fixed text of the language and not its own
    // code, unlike JPY, which is known but has no texts.
    EXPECT_EQ(CString(text), store_.CurrencyStrToLang(u"EUR"));
  }
}

tagFOREX_RATE_PUSH_RSP Rate(const char* currency, const char* exchange, double rate) {
  tagFOREX_RATE_PUSH_RSP push;
  std::strcpy(push.BroadcastSymbol, currency);
  std::strcpy(push.Exchange, exchange);
  push.CurrencyRate = rate;
  return push;
}

TEST(ForexRateTest, TheLatestPushOfAKeyWins) {
  CurrencyStore store;
  // Filled with a marker value: a failed lookup must leave the caller's record as it was, so 9.9
  // is still there afterwards.
  tagFOREX_RATE_PUSH_RSP out = Rate("untouched", "", 9.9);
  EXPECT_FALSE(store.GetForexItem("USDHKF", out));
  EXPECT_DOUBLE_EQ(9.9, out.CurrencyRate);
  // The two HKF rates share the key USDHKF and the later 7.85 replaces 7.8. The NHK rate between
  // them has its own key and stays 7.7.
  for (const tagFOREX_RATE_PUSH_RSP& push :
       {Rate("USD", "HKF", 7.8), Rate("USD", "NHK", 7.7), Rate("USD", "HKF", 7.85)})
    store.UpdateForexItem(&push);
  ASSERT_TRUE(store.GetForexItem("USDHKF", out));
  EXPECT_DOUBLE_EQ(7.85, out.CurrencyRate);
  ASSERT_TRUE(store.GetForexItem("USDNHK", out));
  EXPECT_DOUBLE_EQ(7.7, out.CurrencyRate);
}

std::unique_ptr<ExchangeTradeDatePushRsp> TradeDates(std::initializer_list<std::pair<const char*, const char*>> dates) {
  auto push = std::make_unique<ExchangeTradeDatePushRsp>();
  push->Count = static_cast<int>(dates.size());
  // An empty list gives a null array with a count of 0, so whoever reads the push must go by the
  // count.
  push->Items = dates.size() ? new ExchangeTradeDatePushRsp::_ItemDataStream[dates.size()] : nullptr;
  int i = 0;
  for (const auto& [exchange, date] : dates) {
    std::strcpy(push->Items[i].Exchange, exchange);
    std::strcpy(push->Items[i].TradeDate, date);
    ++i;
  }
  return push;
}

TEST(TradeDateTest, OnlyAChangedDateOfAKnownExchangeRaisesTheRefreshFlag) {
  CurrencyStore store;
  // Unlike the forex lookup, a failed date lookup empties the caller's string, which this old text
  // makes visible.
  std::string date = "stale";
  EXPECT_FALSE(store.GetTradeDate("HKF", date));
  EXPECT_EQ("", date);

  // The push is destroyed at the end of this statement, so the store must copy the dates. A first
  // date for an exchange is not a change and leaves the flag down.
  store.UpdateTradeDate(TradeDates({{"HKF", "20240131"}, {"NHK", "20240131"}}).get());
  EXPECT_FALSE(store.IsNeedRefresh());
  store.UpdateTradeDate(TradeDates({{"HKF", "20240131"}}).get());
  EXPECT_FALSE(store.IsNeedRefresh());
  store.UpdateTradeDate(TradeDates({}).get());
  EXPECT_FALSE(store.IsNeedRefresh());
  // EO is new and would not raise the flag alone. NHK moves from 20240131 to 20240201, and that
  // does.
  store.UpdateTradeDate(TradeDates({{"EO", "20240201"}, {"NHK", "20240201"}}).get());
  EXPECT_TRUE(store.IsNeedRefresh());
  ASSERT_TRUE(store.GetTradeDate("NHK", date));
  EXPECT_EQ("20240201", date);
  // HKF was not in the last push, so its earlier date stays.
  ASSERT_TRUE(store.GetTradeDate("HKF", date));
  EXPECT_EQ("20240131", date);
  // The flag comes down when the refresh is reported as done; the reads above did not lower it.
  store.AfterRefresh();
  EXPECT_FALSE(store.IsNeedRefresh());
}

}  // namespace
