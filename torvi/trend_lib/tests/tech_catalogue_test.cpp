/*
 * Checks the catalogue that maps technique ids to names, categories and classes, and intensities
 * and signal codes to texts. Ids 1 to 53 are built in, and lookups are probed at the edges of
 * their ranges, where an unknown value must give an empty text or a null pointer. The class of
 * each id is compared with the member that CTechParameters holds for it, so the two lists must
 * agree.
 */
#include "trend_lib/tech/tech_catalogue.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "tech_test_support.h"
#include "trend_lib/tech/tech_parameters.h"

namespace {

using trend_test::Utf8;

TEST(Catalogue, NamesByTechniqueId) {
  EXPECT_EQ(Utf8(AfxGetSTTShortName(40)), "3-6BIAS");
  EXPECT_EQ(Utf8(AfxGetSTTShortName(1)), "MA");
  EXPECT_EQ(Utf8(AfxGetSTTShortName(53)), "DPER");
  EXPECT_EQ(Utf8(AfxGetSTTName(8)), "指数平滑异同移动平均线");
  EXPECT_EQ(Utf8(AfxGetSTTFullName(28)), "相对强弱指标(RSI)");
  // The full name is the name followed by the short name in brackets, so an unknown id leaves just
  // the brackets.
  for (UINT none : {0u, 54u, 9999u}) {
    EXPECT_EQ(Utf8(AfxGetSTTShortName(none)), "") << none;
    EXPECT_EQ(Utf8(AfxGetSTTName(none)), "") << none;
    EXPECT_EQ(Utf8(AfxGetSTTFullName(none)), "()") << none;
  }
}

TEST(Catalogue, CategoriesByIdRange) {
  struct Case {
    UINT id;
    const char* category;
  };
  const Case cases[] = {
      {1, "K线属性类"},     {7, "K线属性类"},     {8, "趋势类"},         {10, "趋势类"}, {11, "能量类"},
      {25, "能量类"},       {26, "摆动类"},       {42, "摆动类"},        {43, "其它类"}, {49, "其它类"},
      {50, "Ravlin指标类"}, {53, "Ravlin指标类"}, {10000, "外挂指标类"}, {0, ""},        {54, ""},
      {9999, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8(AfxGetSTTClassName(c.id)), c.category) << c.id;
}

TEST(Catalogue, IntensityBandsAndCodes) {
  struct Case {
    int intensity;
    const char* text;
  };
  // Both edges of each band are listed, and the first value beyond 15 on either side has no text.
  const Case bands[] = {{-16, ""},    {-15, "强烈卖出"}, {-13, "强烈卖出"}, {-12, "卖出"},
                        {-8, "卖出"}, {-7, "微弱卖出"},  {-3, "微弱卖出"},  {-2, "无"},
                        {2, "无"},    {3, "微弱买进"},   {7, "微弱买进"},   {8, "买进"},
                        {12, "买进"}, {13, "强烈买进"},  {15, "强烈买进"},  {16, ""}};
  for (const Case& c : bands) EXPECT_EQ(Utf8(AfxGetIntensityString(c.intensity)), c.text) << c.intensity;
  const char* const codes[] = {"",         "无",   "底背离", "顶背离", "金叉", "死叉", "多头强势",
                               "空头强势", "超买", "超卖",   "支撑",   "压力", ""};
  for (UINT code = 0; code <= 12; ++code) EXPECT_EQ(Utf8(AfxGetIntensityCodeString(code)), codes[code]) << code;
}

TEST(Catalogue, CreatesTheClassOfEachIdOnTheSeriesWithValidDefaults) {
  CKData k = tech_test::ToKData(tech_test::Walk());
  CTechParameters classes;
  classes.ForEach([&k](UINT id, CTechnique& member) {
    // The ASSERT below returns from this lambda only, so the remaining ids are still tried.
    std::unique_ptr<CTechnique> made(CTechnique::CreateTechnique(id, &k));
    ASSERT_NE(made, nullptr) << id;
    // Applied to a reference, typeid gives the class of the object itself and not CTechnique.
    const CTechnique& technique = *made;
    EXPECT_EQ(typeid(technique), typeid(member)) << id;
    EXPECT_EQ(made->GetKData(), &k);
    EXPECT_TRUE(made->IsValidParameters()) << id;
  });
  // Id 10000 has a category text but no class to create.
  for (UINT none : {0u, 54u, 10000u}) EXPECT_EQ(CTechnique::CreateTechnique(none, &k), nullptr) << none;
  std::unique_ptr<CTechnique> rsi(CTechnique::CreateTechnique(28, &k));
  EXPECT_NE(dynamic_cast<CRSI*>(rsi.get()), nullptr);
}

}  // namespace
