// The texts of the symbol tree's nodes in the three languages.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "common_api/symbol_tree_nodes.h"
#include "config_store/config_data.h"
#include "program_strings.h"

namespace {

// Runs the test's body under one user-interface language, putting the old one back.
class Language {
 public:
  explicit Language(int language) : previous_(CConfigData::GetInstance()->GetLangue()) {
    CConfigData::GetInstance()->SetLangue(language);
  }
  ~Language() { CConfigData::GetInstance()->SetLangue(previous_); }

 private:
  int previous_;
};

boost::shared_ptr<SymbolName> Name(const char16_t* symbol, const char16_t* english, const char16_t* traditional,
                                   const char16_t* simplified, const char16_t* symbol_class = u"HSI") {
  auto name = boost::make_shared<SymbolName>();
  name->Symbol = symbol;
  name->Ename = english;
  name->Tname = traditional;
  name->Cname = simplified;
  name->Class = symbol_class;
  return name;
}

TEST(SymbolTreeNodesTest, SymbolNodesShowTheNameOfTheLanguageOrTheCode) {
  const struct {
    int language;
    bool hk_market;
    boost::shared_ptr<SymbolName> name;
    const char16_t* text;
  } kCases[] = {
      {0, false, Name(u"HSIF4", u"HSI Feb", u"恒指二月", u"恒指二月简"), u"HSI Feb"},
      {1, false, Name(u"HSIF4", u"HSI Feb", u"恒指二月", u"恒指二月简"), u"恒指二月"},
      {2, true, Name(u"HSIF4", u"HSI Feb", u"恒指二月", u"恒指二月简"), u"HSIF4 (恒指二月简)"},
      {7, false, Name(u"HSIF4", u"HSI Feb", u"", u""), u"HSI Feb"},
      {0, false, Name(u"HSIF4", u"", u"", u""), u"HSIF4"},
      {1, true, Name(u"HSIF4", u"", u"", u""), u"HSIF4 (HSIF4)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    Language language(c.language);
    CSymbolLevle node;
    EXPECT_TRUE(node.GetNameText().IsEmpty()) << "no symbol yet";
    node.SetData(c.name);
    node.SetHKMarket(c.hk_market);
    EXPECT_EQ(CString(c.text), node.GetNameText());
    EXPECT_EQ(c.name.get(), node.GetData());
  }
}

TEST(SymbolTreeNodesTest, UnderlyingNodesShowTheTraditionalNameOrTheClass) {
  const auto named = Name(u"HSI", u"Hang Seng", u"恒指", u"恒指简");
  const auto unnamed = Name(u"HSI", u"Hang Seng", u"", u"", u"HSIO");
  for (int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    Language chosen(language);
    CUnderlygingLevle node;
    EXPECT_TRUE(node.GetNameText().IsEmpty());
    node.SetData(named);
    EXPECT_EQ(CString(language == 2 ? u"恒指简" : u"恒指"), node.GetNameText());
    node.SetData(unnamed);
    EXPECT_EQ(CString(u"HSIO"), node.GetNameText());
  }
}

TEST(SymbolTreeNodesTest, ClassAndMarketNodesAskTheirCallbackAndGroupsTheirString) {
  CTreeLevelByID group;
  CClassTypeLevle class_group;
  EXPECT_TRUE(group.IsType(-1)) << "a fresh node";
  group.SetType(3);
  EXPECT_TRUE(group.IsType(3));
  group.SetID(kLabelTextId);
  class_group.SetID(kLabelTextId);
  EXPECT_EQ(CString(u"Account"), group.GetNameText());
  EXPECT_EQ(group.GetNameText(), class_group.GetNameText());
  group.SetID(kMissingTextId);
  EXPECT_TRUE(group.GetNameText().IsEmpty());

  CClassLevle::Item item;
  CClassLevle node;
  EXPECT_TRUE(node.GetNameText().IsEmpty()) << "no class yet";
  node.SetData(&item);
  EXPECT_THROW(node.GetNameText(), boost::bad_function_call);
  node.SetNameCallBack([](CClassLevle::Item* given) { return CString(given ? u"class" : u"none"); });
  EXPECT_EQ(CString(u"class"), node.GetNameText());

  CTreeMarketLevel::Item market;
  CTreeMarketLevel market_node;
  EXPECT_TRUE(market_node.GetNameText().IsEmpty());
  market_node.SetMarket(&market);
  market_node.SetNameCallBack([](CTreeMarketLevel::Item*) { return CString(u"market"); });
  EXPECT_EQ(CString(u"market"), market_node.GetNameText());

  CObject* object = &class_group;
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CClassLevle)));
  EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CTreeLevle)));
  EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CSymbolLevle)));
  EXPECT_STREQ("CClassTypeLevle", object->GetRuntimeClass()->m_lpszClassName);
}

}  // namespace
