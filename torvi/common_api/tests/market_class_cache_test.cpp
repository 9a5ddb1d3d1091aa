// Markets, symbol classes and their rules: categories and allow types from flag texts, the
// allow list, the class tables and tree, the NHK mirror, settle classes and class names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/market_class_cache.h"
#include "config_store/config_data.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/packed_fields.h"

namespace {

using ClassItem = MarketClassCache::ClassItem;

using testsupport::PutText;

// Feeds MarketClassCache with hand-built records and checks what each of its lookups then answers.
// Class and Allow fill those records; every test has a cache of its own. AddSymbolClass makes a
// class reachable through the class map, the market-class table and the tree, and the tests ask
// for the same class through several of them because they differ in letter case and in which
// duplicate they keep. The flag text decides a class's category and allow type. The last test also
// touches the language setting and the underlyings, which outlive its cache.
ClassItem Class(const std::string& code, const std::string& exchange, const std::string& market,
                const std::string& flags, const std::u16string& traditional = u"",
                const std::u16string& simplified = u"") {
  ClassItem item;
  PutText(item.Class, code);
  PutText(item.Exchange, exchange);
  PutText(item.Market, market);
  PutText(item.StatusFlag, flags);
  // As the broker sends them: the traditional text in GBDesc, the simplified one in CDesc.
  std::memcpy(item.GBDesc, traditional.c_str(), traditional.size() * sizeof(char16_t));
  // The size is in bytes, two for each UTF-16 unit, and no terminator is copied, so the end of the
  // text relies on a new ClassItem having zeroed fields.
  std::memcpy(item.CDesc, simplified.c_str(), simplified.size() * sizeof(char16_t));
  return item;
}

// The type is the allow type itself, while a class brings a flag text; HaveClassAllowRight has to
// turn the flags into a type before the two can match.
MarketClassCache::AllowItem Allow(const std::string& market, const std::string& code, int type) {
  MarketClassCache::AllowItem item;
  PutText(item.Market, market);
  PutText(item.SymbolClass, code);
  item.SymbolType = type;
  return item;
}

TEST(MarketClassCacheTest, CategoriesAndAllowTypesComeFromTheFlagPositions) {
  const struct {
    const char* flags;
    // Counting characters from 0: character 1 marks the stock kinds, character 3 a spread,
    // character 0 an option, and character 2 a call rather than a put. A spread goes before an
    // option, so 1001 is a spread, and a text without any of these is a future.
    eClassCategoryType category;
    // Character 0 gives A and character 3 gives B, so 1001 has both and 1100 has A alone.
    eSymbol_Class_Allow_Type class_allow;
    // Here B comes from character 1 instead, so 1100 has both and 1001 has A alone. The two
    // functions cannot stand in for each other.
    eSymbol_Class_Allow_Type symbol_allow;
  } kCases[] = {
      {"", CLASS_CATEGORY_FUTURES, SYMBOL_CLASS_ALLOW_PLAIN, SYMBOL_CLASS_ALLOW_PLAIN},
      // A three-character text has no position 4.
      {"101", CLASS_CATEGORY_OPTIONS_CALL, SYMBOL_CLASS_ALLOW_A, SYMBOL_CLASS_ALLOW_A},
      {"1001", CLASS_CATEGORY_SPREADS, SYMBOL_CLASS_ALLOW_A_AND_B, SYMBOL_CLASS_ALLOW_A},
      {"1000", CLASS_CATEGORY_OPTIONS_PUT, SYMBOL_CLASS_ALLOW_A, SYMBOL_CLASS_ALLOW_A},
      {"0100", CLASS_CATEGORY_STOCK_FUTURES, SYMBOL_CLASS_ALLOW_PLAIN, SYMBOL_CLASS_ALLOW_B},
      {"1110", CLASS_CATEGORY_STOCK_OPTIONS_CALL, SYMBOL_CLASS_ALLOW_A, SYMBOL_CLASS_ALLOW_A_AND_B},
      {"1100", CLASS_CATEGORY_STOCK_OPTIONS_PUT, SYMBOL_CLASS_ALLOW_A, SYMBOL_CLASS_ALLOW_A_AND_B},
      {"0101", CLASS_CATEGORY_STOCK_SPREADS, SYMBOL_CLASS_ALLOW_B, SYMBOL_CLASS_ALLOW_B},
      // Only the first eight characters count for the allow types.
      {"000000001", CLASS_CATEGORY_FUTURES, SYMBOL_CLASS_ALLOW_PLAIN, SYMBOL_CLASS_ALLOW_PLAIN},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(c.category, MarketClassCache::JudgeClassType(c.flags));
    EXPECT_EQ(c.class_allow, MarketClassCache::JudgeAllowClassType(c.flags));
    EXPECT_EQ(c.symbol_allow, MarketClassCache::JudgeAllowSymboleType(c.flags));
  }
  // All four ones lie past the eighth character, so they leave the type plain.
  EXPECT_EQ(SYMBOL_CLASS_ALLOW_PLAIN, MarketClassCache::JudgeAllowClassType(std::string(8, '0') + "1111"));
}

// An HKF class passes without an allow item. Elsewhere market, class and allow type all have to
// match one: the flags 00001 give the plain type that is listed, while 10001 gives A and is
// refused. The flag text is twelve ones or twelve zeros.
TEST(MarketClassCacheTest, HkfClassesAreAllowedAndOthersOnlyByTheirAllowItem) {
  MarketClassCache cache;
  const auto listed = Allow("CME", "NQ", SYMBOL_CLASS_ALLOW_PLAIN);
  cache.AddClassLevel(&listed);
  cache.AddClassLevel(nullptr);
  EXPECT_TRUE(cache.HaveClassAllowRight("HKF", "HSI", "00001")) << "with no allow item for it";
  EXPECT_EQ(CString(u"111111111111"), cache.GetClassAllowFlag(u"HKF", u"ANY", SYMBOL_CLASS_ALLOW_B));
  EXPECT_TRUE(cache.HaveClassAllowRight("CME", "NQ", "00001"));
  EXPECT_TRUE(cache.HaveClassAllowRight("cme", "nq", "00001")) << "market and class in any letter case";
  EXPECT_FALSE(cache.HaveClassAllowRight("CME", "NQ", "10001")) << "another allow type";
  EXPECT_FALSE(cache.HaveClassAllowRight("CBOT", "NQ", "00001"));
  EXPECT_EQ(CString(u"000000000000"), cache.GetClassAllowFlag(u"CBOT", u"NQ", SYMBOL_CLASS_ALLOW_PLAIN));
  ASSERT_NE(nullptr, cache.GetClassLevelItem(u"CME", u"NQ", SYMBOL_CLASS_ALLOW_PLAIN));
  // Exchange and market differ here, and the right is found under the market, CME; the allow list
  // has no item for NHK.
  const ClassItem nq = Class("NQ", "NHK", "CME", "00001");
  EXPECT_TRUE(cache.HaveClassAllowRight(&nq));
  EXPECT_FALSE(cache.HaveClassAllowRight(nullptr));
}

TEST(MarketClassCacheTest, ANewSignOnsAllowListReplacesTheOneBefore) {
  MarketClassCache cache;
  const auto first = Allow("CME", "NQ", SYMBOL_CLASS_ALLOW_PLAIN);
  cache.AddClassLevel(&first);
  // Without this step the items of the earlier sign-on would stay and keep granting their classes,
  // since adding an item does not remove the others.
  cache.ClearClassLevels();
  EXPECT_FALSE(cache.HaveClassAllowRight("CME", "NQ", "00001")) << "the earlier user's right is gone";
  EXPECT_EQ(nullptr, cache.GetClassLevelItem(u"CME", u"NQ", SYMBOL_CLASS_ALLOW_PLAIN));
  EXPECT_TRUE(cache.HaveClassAllowRight("HKF", "HSI", "00001")) << "HKF needs no allow item";
  const auto second = Allow("CME", "ES", SYMBOL_CLASS_ALLOW_PLAIN);
  cache.AddClassLevel(&second);
  EXPECT_TRUE(cache.HaveClassAllowRight("CME", "ES", "00001"));
  EXPECT_FALSE(cache.HaveClassAllowRight("CME", "NQ", "00001"));
}

TEST(MarketClassCacheTest, TablesKeepTheFirstItemOfAKeyAndTheTreeTheLatest) {
  MarketClassCache cache;
  MarketClassCache::MarketItem market;
  PutText(market.Market, "HKF");
  PutText(market.Exchange, "HKF");
  cache.AddExchangeMarket(&market);
  PutText(market.Exchange, "EO");
  cache.AddExchangeMarket(&market);
  EXPECT_EQ("EO", TextOf(cache.GetMarketitem("HKF")->Exchange)) << "a later market item replaces the first";

  // The market is left empty, so the exchange stands in for it, and the class is found under HKF.
  // The two items differ in GBDesc alone, which shows below which of them a lookup kept.
  const ClassItem first = Class("HSI", "HKF", "", "00001", u"first");
  const ClassItem second = Class("HSI", "HKF", "", "00001", u"second");
  cache.AddSymbolClass(&first);
  cache.AddSymbolClass(&second);
  // This table and the tree's GetClassItem find the class in any letter case, unlike the class
  // map.
  const ClassItem* table = cache.GetClassItemFromMarket(MarketClassKey{"hkf", "hsi"});
  ASSERT_NE(nullptr, table);
  EXPECT_EQ(u"first", LoadPackedWideText(table->GBDesc, sizeof(table->GBDesc)));
  const ClassItem* mapped = cache.GetSymbolClass(tagSymbolClassKey{7, 1, "HSI"});
  ASSERT_NE(nullptr, mapped);
  EXPECT_EQ(u"first", LoadPackedWideText(mapped->GBDesc, sizeof(mapped->GBDesc)));
  EXPECT_EQ(nullptr, cache.GetSymbolClass(tagSymbolClassKey{1, 1, "hsi"})) << "the class map is exact";
  // The tree holds one item for each category of a class, so the second HSI future takes the place
  // of the first.
  const ClassItem* slot = cache.GetClassItem("hkf", "hsi", CLASS_CATEGORY_FUTURES);
  ASSERT_NE(nullptr, slot);
  EXPECT_EQ(u"second", LoadPackedWideText(slot->GBDesc, sizeof(slot->GBDesc)));
  EXPECT_EQ("HKF", MarketClassCache::GetMarketFromClassItem(&first));
  EXPECT_EQ(nullptr, cache.GetSymbolBatch(tagSymbolClassKey{1, 1, "HSI"}, "HSIF4"));
  EXPECT_EQ(1, cache.ClearSymbolmap());
  EXPECT_EQ(nullptr, cache.GetSymbolClass(tagSymbolClassKey{1, 1, "HSI"}));
}

// An NHK option class also fills the opposite slot: the call ES gets a put copy and the put NQ a
// call copy, with the exchange matched in any letter case. An HKF option fills just its own slot,
// so HSIO has no put.
TEST(MarketClassCacheTest, AnNhkOptionClassAnswersForCallsAndPutsAndAnHkfOneDoesNot) {
  MarketClassCache cache;
  const ClassItem nhk_call = Class("ES", "NHK", "CME", "10101");
  const ClassItem nhk_put = Class("NQ", "nhk", "CME", "10001");
  const ClassItem hkf_call = Class("HSIO", "HKF", "", "10101");
  for (const ClassItem* item : {&nhk_call, &nhk_put, &hkf_call}) cache.AddSymbolClass(item);
  const ClassItem* mirror = cache.GetClassItem("CME", "ES", CLASS_CATEGORY_OPTIONS_PUT);
  ASSERT_NE(nullptr, mirror);
  // The copy's flags are changed along with its slot; otherwise JudgeClassType would still call it
  // a call.
  EXPECT_EQ('0', mirror->StatusFlag[2]) << "the copy is a put";
  EXPECT_EQ(CLASS_CATEGORY_OPTIONS_PUT, MarketClassCache::JudgeClassType(TextOf(mirror->StatusFlag)));
  EXPECT_NE(nullptr, cache.GetClassItem("CME", "ES", CLASS_CATEGORY_OPTIONS_CALL));
  EXPECT_NE(nullptr, cache.GetClassItem("CME", "NQ", CLASS_CATEGORY_OPTIONS_CALL));
  EXPECT_NE(nullptr, cache.GetClassItem("HKF", "HSIO", CLASS_CATEGORY_OPTIONS_CALL));
  EXPECT_EQ(nullptr, cache.GetClassItem("HKF", "HSIO", CLASS_CATEGORY_OPTIONS_PUT));
  // The market-class table knows an NHK class by its market, which the look-up by class
  // code finds only by walking it.
  EXPECT_NE(nullptr, cache.GetClassItemFromMarket(MarketClassKey{"CME", "ES"}));
  ASSERT_NE(nullptr, cache.GetMarketClassItem(CString(u"ES")));
  EXPECT_EQ("CME", TextOf(cache.GetMarketClassItem(CString(u"ES"))->Market));
  // The lookup by class code alone is exact in letter case.
  EXPECT_EQ(nullptr, cache.GetMarketClassItem(CString(u"es")));
}

// The fifth flag character is 0 for the class in AAA and 1 for the one in BBB. The class that is
// not offered still gets a node in its market, but the node holds no item, so code that finds a
// node must still check for an empty class map.
TEST(MarketClassCacheTest, AClassNotOfferedStaysEmptyInItsMarket) {
  MarketClassCache cache;
  const ClassItem refused = Class("MCH", "HKF", "AAA", "00000");
  const ClassItem offered = Class("MCH", "HKF", "BBB", "00001");
  cache.AddSymbolClass(&refused);
  cache.AddSymbolClass(&offered);
  CSymbolClassTreeModel& tree = cache.GetSymbolClassModel();
  Market* first = tree.GetMarket("AAA");
  ASSERT_NE(nullptr, first);
  EXPECT_TRUE(first->HaveRight());
  ASSERT_NE(nullptr, first->GetSymbolClass("mch"));
  EXPECT_TRUE(first->GetSymbolClass("mch")->GetClassMap().empty());
  EXPECT_EQ(nullptr, tree.GetMarket("aaa")) << "markets are found by their exact code";
  ASSERT_NE(nullptr, tree.Searchclass("MCH"));
  EXPECT_EQ("BBB", TextOf(tree.Searchclass("MCH")->Market)) << "the empty class is passed over";
  // With a category, the search ends at the first market that has a node for the class. That is
  // AAA, whose node is empty, so the future in BBB is not reached.
  EXPECT_EQ(nullptr, tree.Searchclass("MCH", CLASS_CATEGORY_FUTURES)) << "the first market holding it decides";
  EXPECT_EQ(nullptr, tree.Searchclass("NONE"));
}

TEST(MarketClassCacheTest, SettleClassesAndClassNames) {
  MarketClassCache cache;
  cache.AddSettleSymbolClass("HSIO", "HSI");
  // An empty settle class is ignored and does not wipe out HSI.
  cache.AddSettleSymbolClass("HSIO", "");
  cache.AddSettleSymbolClass("MHIO", "MHI");
  cache.AddSettleSymbolClass("MHIO", "HSI");
  EXPECT_EQ("HSI", cache.GetSettleSymbolClass("HSIO"));
  EXPECT_EQ("HSI", cache.GetSettleSymbolClass("MHIO")) << "the last pair wins";
  // The first argument passes if it equals the second or is the second's settle class, both
  // compared with exact letter case.
  EXPECT_TRUE(cache.CheckSymbolClass("HSI", "HSIO"));
  EXPECT_TRUE(cache.CheckSymbolClass("HHI", "HHI"));
  EXPECT_FALSE(cache.CheckSymbolClass("HHI", "HHIO")) << "no settle class: only the same class";
  EXPECT_FALSE(cache.CheckSymbolClass("hsi", "HSIO"));

  const ClassItem hsi = Class("HSI", "HKF", "", "00001", u"恒生指數", u"恒生指数");
  CConfigData* preferences = CConfigData::GetInstance();
  // The setting belongs to the shared CConfigData instance, so it is saved here and put back at
  // the end. The checks in between are EXPECTs, which do not leave the test early; an ASSERT would
  // skip the restoring.
  const int language = preferences->GetLangue();
  preferences->SetLangue(0);
  // In English the code itself stands in the brackets, even though both Chinese texts are filled.
  EXPECT_EQ(CString(u"HSI (HSI)"), cache.GetSymbolClassModel().GetClassTreeItemName(&hsi, false));
  preferences->SetLangue(2);
  EXPECT_EQ(CString(u"HSI (恒生指数)"), cache.GetSymbolClassModel().GetClassTreeItemName(&hsi, false))
      << "simplified Chinese reads CDesc";
  preferences->SetLangue(1);
  EXPECT_EQ(CString(u"HSI (恒生指數)"), cache.GetSymbolClassModel().GetClassTreeItemName(&hsi, false))
      << "traditional Chinese reads GBDesc";
  const ClassItem untranslated = Class("HHI", "HKF", "", "00001", u"", u"");
  EXPECT_EQ(CString(u"HHI (HHI)"), cache.GetSymbolClassModel().GetClassTreeItemName(&untranslated, false))
      << "an empty text gives the code";
  // The underlyings are the process's, and a sign-on of an earlier test leaves the broker's
  // (HSI among them) there: the classes with and without one are named as no broker's are.
  const ClassItem without_underlying = Class("ZZN", "HKF", "", "00001");
  EXPECT_EQ(CString(u" ZZN (ZZN)"), cache.GetSymbolClassModel().GetClassTreeItemNameV2(&without_underlying, true, true))
      << "no underlying of that name: an empty prefix";
  // The class code ZZU is matched with Underlying, and SymbolNo supplies the prefix ZZU1. The
  // record goes into the process's cache and not into the local one, so it stays there after this
  // test.
  CCommData::UnderlyingItem underlying;
  PutText(underlying.Underlying, "ZZU");
  PutText(underlying.SymbolNo, "ZZU1");
  CCommData::GetInstance()->AddUnderLying(&underlying);
  const ClassItem with_underlying = Class("ZZU", "HKF", "", "00001");
  EXPECT_EQ(CString(u"ZZU1 ZZU (ZZU)"), cache.GetSymbolClassModel().GetClassTreeItemName(&with_underlying, true));
  EXPECT_TRUE(cache.GetSymbolClassModel().GetClassTreeItemName(nullptr, false).IsEmpty());
  preferences->SetLangue(language);
}

}  // namespace
