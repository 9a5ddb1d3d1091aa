// The symbol tree's levels for the rights of the logon account, and the symbols of a
// category grouped by expiry, over markets and classes added to the data cache and the
// seed's symbol database.
#include <gtest/gtest.h>

#include "config_store/res_mgr.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "shared_controls/symbol_tree_builder.h"
#include "shared_controls_test_support.h"
#include "tabbed_frame_fixture.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"

namespace shared_controls_test {
namespace {

using ClassItem = CSymbolTreeBuilder::ClassItem;

// Categories by the flags of a class: futures 0, put 2, and 4, 5 and 6 (the stock side).
struct ClassForTesting {
  const char* code;
  const char* flags;
};
constexpr ClassForTesting kClasses[] = {
    {"HSI", "00001"}, {"HSIO", "10001"}, {"XSF", "01001"}, {"XSO", "11101"}, {"XSO", "11001"},
};

class SymbolTreeBuilderTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    CResMgr::GetInstance()->SwitchLang(0);
    CCommData* cache = CCommData::GetInstance();
    for (const char* code : {"HKF", "NHK"}) {
      MarketClassCache::MarketItem market;
      std::strcpy(market.Exchange, code);
      std::strcpy(market.Market, code);
      std::u16string name = code == std::string("HKF") ? u"Futures Exchange" : u"Stock Exchange";
      std::copy(name.begin(), name.end(), market.EDesc);
      cache->AddExchangeMarket(&market);
    }
    for (const ClassForTesting& entry : kClasses) {
      ClassItem item;
      std::strcpy(item.Class, entry.code);
      std::strcpy(item.Exchange, "HKF");
      std::strcpy(item.Market, "HKF");
      std::strcpy(item.StatusFlag, entry.flags);
      std::u16string description = u"Class " + std::u16string(entry.code, entry.code + std::strlen(entry.code));
      std::copy(description.begin(), description.end(), item.EDesc);
      cache->AddSymbolClass(&item);
    }
    ClassItem nq;
    std::strcpy(nq.Class, "NQ");
    std::strcpy(nq.Exchange, "NHK");
    std::strcpy(nq.Market, "NHK");
    std::strcpy(nq.StatusFlag, "00001");
    cache->AddSymbolClass(&nq);
    MarketClassCache::AllowItem allow;
    std::strcpy(allow.Exchange, "NHK");
    std::strcpy(allow.Market, "NHK");
    std::strcpy(allow.SymbolClass, "NQ");
    allow.SymbolType = 1;
    std::strcpy(allow.AllowStatusFlag, "111111111111");
    cache->AddClassLevel(&allow);
    std::strcpy(cache->GetUserLogin().AccountID, "T1");
    ASSERT_TRUE(tree_.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 400, 400), &host_, 501));
  }
  void TearDown() override {
    tree_.DestroyWindow();
    ControlTest::TearDown();
  }
  void Build(int privileges) {
    AccountCache::AccountRecord account;
    std::strcpy(account.AccountID, "T1");
    account.AccountTypeFlag = privileges;
    CCommData::GetInstance()->AddSubAccount(&account);
    tree_.DeleteAllItems();
    builder_ = std::make_unique<CSymbolTreeBuilder>();
    builder_->Reset();
    builder_->SetModel(&CCommData::GetInstance()->GetSymbolClassModel());
    builder_->SetTree(&tree_);
    builder_->Build();
  }
  HTREEITEM Child(HTREEITEM parent, const CString& text) {
    for (HTREEITEM child = tree_.GetChildItem(parent); child != nullptr; child = tree_.GetNextSiblingItem(child)) {
      if (tree_.GetItemText(child) == text) return child;
    }
    return nullptr;
  }
  std::vector<CString> Texts(HTREEITEM parent) {
    std::vector<CString> texts;
    HTREEITEM first = parent == TVI_ROOT ? tree_.GetRootItem() : tree_.GetChildItem(parent);
    for (HTREEITEM child = first; child != nullptr; child = tree_.GetNextSiblingItem(child)) {
      texts.push_back(tree_.GetItemText(child));
    }
    return texts;
  }
  std::vector<CString> Roots() { return Texts(TVI_ROOT); }
  HTREEITEM ClassItemOf(HTREEITEM side, const char* code) {
    for (HTREEITEM child = tree_.GetChildItem(side); child != nullptr; child = tree_.GetNextSiblingItem(child)) {
      // "<underlying> <code> (<description>)", the underlying empty when the cache has none.
      if (tree_.GetItemText(child).Find(u" " + CString(code) + u" (") >= 0) return child;
    }
    return nullptr;
  }

  CTreeCtrl tree_;
  std::unique_ptr<CSymbolTreeBuilder> builder_;
};

TEST_F(SymbolTreeBuilderTest, TheRightsDecideTheRootsAndTheSides) {
  Build(0x2);
  ASSERT_EQ(Roots(), std::vector<CString>{CString(u"HKF Market")}) << "no other markets without 0x4";
  HTREEITEM hkf = tree_.GetRootItem();
  EXPECT_EQ(Texts(hkf), std::vector<CString>{CString(u"STOCK")}) << "the stock option right alone";
  HTREEITEM xso = ClassItemOf(Child(hkf, u"STOCK"), "XSO");
  ASSERT_NE(xso, nullptr);
  EXPECT_EQ(Texts(Child(xso, u"OPTIONS")), (std::vector<CString>{CString(u"CALL"), CString(u"PUT")}));
  HTREEITEM xsf = ClassItemOf(Child(hkf, u"STOCK"), "XSF");
  ASSERT_NE(xsf, nullptr) << "a class item stays without its category";
  EXPECT_EQ(Child(xsf, u"FUTURES"), nullptr);

  Build(0x1);
  hkf = tree_.GetRootItem();
  EXPECT_EQ(Texts(hkf), (std::vector<CString>{CString(u"INDEX"), CString(u"STOCK")}));
  xso = ClassItemOf(Child(hkf, u"STOCK"), "XSO");
  ASSERT_NE(xso, nullptr);
  EXPECT_EQ(Child(xso, u"OPTIONS"), nullptr) << "no stock CALL or PUT without 0x2";
  EXPECT_NE(Child(ClassItemOf(Child(hkf, u"STOCK"), "XSF"), u"FUTURES"), nullptr);
  HTREEITEM hsi = ClassItemOf(Child(hkf, u"INDEX"), "HSI");
  ASSERT_NE(hsi, nullptr);
  EXPECT_NE(Child(hsi, u"FUTURES"), nullptr);
  EXPECT_NE(Child(hsi, u"UNDERLYING"), nullptr) << "an HKF class's underlying branch";
  EXPECT_NE(Child(Child(ClassItemOf(Child(hkf, u"INDEX"), "HSIO"), u"OPTIONS"), u"PUT"), nullptr);

  Build(0x4);
  EXPECT_EQ(Roots(), std::vector<CString>{CString(u"Other Markets")}) << "no HKF root without 0x1 or 0x2";
  EXPECT_EQ(Texts(tree_.GetRootItem()), std::vector<CString>{CString(u"Stock Exchange")});
}

TEST_F(SymbolTreeBuilderTest, ALanguageChangeRetextsTheItems) {
  Build(0x7);
  {
    UiLanguage chinese(2);
    builder_->ApplyLanguage(2);
    EXPECT_EQ(Roots(), (std::vector<CString>{CString(u"期货交易所"), CString(u"其他市场")}));
    EXPECT_EQ(Texts(tree_.GetRootItem()).front(), CString(u"指数"));
  }
  builder_->ApplyLanguage(0);
  EXPECT_EQ(Roots().front(), CString(u"HKF Market"));
}

TEST_F(SymbolTreeBuilderTest, OptionsGroupByExpiryWeeklyOnesByDay) {
  testsupport::TerminalEnvironmentForTesting environment;
  testsupport::SymbolDatabaseForTesting database;
  Build(0x7);
  HTREEITEM put = Child(Child(ClassItemOf(Child(tree_.GetRootItem(), u"INDEX"), "HSIO"), u"OPTIONS"), u"PUT");
  ASSERT_NE(put, nullptr);
  auto* level = reinterpret_cast<CClassLevle*>(tree_.GetItemData(put));
  builder_->LoadSymbols(put, level->GetData());
  const std::vector<CString> groups = Texts(put);
  ASSERT_EQ(groups, (std::vector<CString>{CString(u"2024-02"), CString(u"2024-02-07"), CString(u"2024-03")}));
  const std::vector<CString> weekly = Texts(Child(put, u"2024-02-07"));
  ASSERT_EQ(weekly.size(), 1u);
  EXPECT_EQ(weekly[0], CString(u"HSI17000P4A (HSI Weekly 20240207 17000 Put)"));
  const std::vector<CString> february = Texts(Child(put, u"2024-02"));
  ASSERT_EQ(february.size(), 9u);
  EXPECT_EQ(february.front().Left(10), CString(u"HSI16400PF")) << "lowest strike first";
  EXPECT_EQ(february.back().Left(10), CString(u"HSI18000PF"));
}

}  // namespace
}  // namespace shared_controls_test
