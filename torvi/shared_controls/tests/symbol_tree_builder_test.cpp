// The symbol tree's levels for the rights of the logon account, and the symbols of a
// category grouped by expiry, over markets and classes added to the data cache and the
// seed's symbol database.
#include <gtest/gtest.h>

#include "config_store/res_mgr.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "shared_controls/symbol_tree_builder.h"
#include "shared_controls_test_support.h"
#include "tabbed_frame_fixture.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "win32/ui_test_hooks.h"

namespace shared_controls_test {
namespace {

// Categories by the flags of a class: futures 0, put 2, and 4, 5 and 6 (the stock side).
struct ClassForTesting {
  const char* code;
  // One digit per position, counted from 0. Going by the branches the tests expect, a 1 in
  // position 0 makes an option class, in position 1 the stock side, and in position 2 a call. So
  // "00001" is an index future, "10001" an index put and "01001" a stock future.
  const char* flags;
};
// XSO is listed twice on purpose: "11101" is its call class and "11001" its put class, and the
// tests expect both under one class item.
constexpr ClassForTesting kClasses[] = {
    {"HSI", "00001"}, {"HSIO", "10001"}, {"XSF", "01001"}, {"XSO", "11101"}, {"XSO", "11001"},
};

// Fills the process-wide data cache with two markets and a few classes, then lets a test call
// Build with a set of rights and read the resulting tree by its texts. Symbols come in only
// through LoadSymbols, which also needs the symbol database that the option tests declare.
class SymbolTreeBuilderTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The tests look items up by their English texts, so the language is fixed before a tree is
    // built.
    CResMgr::GetInstance()->SwitchLang(0);
    CCommData* cache = CCommData::GetInstance();
    for (const char* code : {"HKF", "NHK"}) {
      MarketClassCache::MarketItem market;
      std::strcpy(market.Exchange, code);
      std::strcpy(market.Market, code);
      // The std::string on one side makes this compare the characters; two plain pointers would be
      // compared by address.
      std::u16string name = code == std::string("HKF") ? u"Futures Exchange" : u"Stock Exchange";
      std::copy(name.begin(), name.end(), market.EDesc);
      // As the broker sends them: the traditional text in GBDesc, the simplified one in CDesc.
      const std::u16string traditional = code == std::string("HKF") ? u"期貨交易所" : u"證券交易所";
      const std::u16string simplified = code == std::string("HKF") ? u"期货交易所" : u"证券交易所";
      std::copy(traditional.begin(), traditional.end(), market.GBDesc);
      std::copy(simplified.begin(), simplified.end(), market.CDesc);
      cache->AddExchangeMarket(&market);
    }
    for (const ClassForTesting& entry : kClasses) {
      CSymbolTreeBuilder::ClassItem item;
      std::strcpy(item.Class, entry.code);
      std::strcpy(item.Exchange, "HKF");
      std::strcpy(item.Market, "HKF");
      std::strcpy(item.StatusFlag, entry.flags);
      const std::u16string code(entry.code, entry.code + std::strlen(entry.code));
      // The code is part of each description, so HSI becomes "Class HSI" and a test can tell from
      // an item's text both the class and the language of the description.
      std::u16string description = u"Class " + code;
      std::copy(description.begin(), description.end(), item.EDesc);
      const std::u16string traditional = u"類別 " + code, simplified = u"类别 " + code;
      std::copy(traditional.begin(), traditional.end(), item.GBDesc);
      std::copy(simplified.begin(), simplified.end(), item.CDesc);
      cache->AddSymbolClass(&item);
    }
    CSymbolTreeBuilder::ClassItem nq;
    std::strcpy(nq.Class, "NQ");
    std::strcpy(nq.Exchange, "NHK");
    std::strcpy(nq.Market, "NHK");
    std::strcpy(nq.StatusFlag, "00001");
    cache->AddSymbolClass(&nq);
    // The other market's class gets an allow record with the same exchange, market and class code.
    // The HKF classes appear in the tests without one.
    MarketClassCache::AllowItem allow;
    std::strcpy(allow.Exchange, "NHK");
    std::strcpy(allow.Market, "NHK");
    std::strcpy(allow.SymbolClass, "NQ");
    allow.SymbolType = 1;
    std::strcpy(allow.AllowStatusFlag, "111111111111");
    cache->AddClassLevel(&allow);
    // Build adds its rights under the same id, "T1"; with another id here they would not belong to
    // the logon account.
    std::strcpy(cache->GetUserLogin().AccountID, "T1");
    ASSERT_TRUE(tree_.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 400, 400), &host_, 501));
  }
  void TearDown() override {
    // The tree is a child of the host window, so it goes before the base class tears down.
    tree_.DestroyWindow();
    ControlTest::TearDown();
  }
  // Rebuilds the tree from nothing for the given rights: bit 0x1 for HKF futures and options, 0x2
  // for stock options, 0x4 for other markets. Item handles from an earlier Build are invalid
  // afterwards and must be looked up again.
  void Build(int privileges) {
    AccountCache::AccountRecord account;
    std::strcpy(account.AccountID, "T1");
    account.AccountTypeFlag = privileges;
    // A test may call Build several times, adding another record for T1 each time, and relies on
    // the latest rights being the ones in force.
    CCommData::GetInstance()->AddSubAccount(&account);
    tree_.DeleteAllItems();
    builder_ = std::make_unique<CSymbolTreeBuilder>();
    builder_->Reset();
    // The builder needs both its source, the class model of the cache, and its target, the tree,
    // before Build runs.
    builder_->SetModel(&CCommData::GetInstance()->GetSymbolClassModel());
    builder_->SetTree(&tree_);
    builder_->Build();
  }
  // Looks only at the direct children and wants the whole text to match; a missing item gives
  // null.
  HTREEITEM Child(HTREEITEM parent, const CString& text) {
    for (HTREEITEM child = tree_.GetChildItem(parent); child != nullptr; child = tree_.GetNextSiblingItem(child)) {
      if (tree_.GetItemText(child) == text) return child;
    }
    return nullptr;
  }
  std::vector<CString> Texts(HTREEITEM parent) {
    std::vector<CString> texts;
    // TVI_ROOT is not a real item, so the first root is asked for separately; the other roots are
    // its siblings.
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
  // Given the address of tree_, and declared after it so that it is destroyed first.
  std::unique_ptr<CSymbolTreeBuilder> builder_;
};

TEST_F(SymbolTreeBuilderTest, TheRightsDecideTheRootsAndTheSides) {
  Build(0x2);
  ASSERT_EQ(Roots(), std::vector<CString>{CString(u"HKF Market")}) << "no other markets without 0x4";
  HTREEITEM hkf = tree_.GetRootItem();
  EXPECT_EQ(Texts(hkf), std::vector<CString>{CString(u"STOCK")}) << "the stock option right alone";
  HTREEITEM xso = ClassItemOf(Child(hkf, u"STOCK"), "XSO");
  ASSERT_NE(xso, nullptr);
  // Both sides hang under the one XSO item: the entry with flags "11101" brings CALL and the one
  // with "11001" brings PUT.
  EXPECT_EQ(Texts(Child(xso, u"OPTIONS")), (std::vector<CString>{CString(u"CALL"), CString(u"PUT")}));
  HTREEITEM xsf = ClassItemOf(Child(hkf, u"STOCK"), "XSF");
  ASSERT_NE(xsf, nullptr) << "a class item stays without its category";
  EXPECT_EQ(Child(xsf, u"FUTURES"), nullptr);

  Build(0x1);
  // Fetched again because the second Build deleted the items that the old handles named.
  hkf = tree_.GetRootItem();
  EXPECT_EQ(Texts(hkf), (std::vector<CString>{CString(u"INDEX"), CString(u"STOCK")}));
  xso = ClassItemOf(Child(hkf, u"STOCK"), "XSO");
  ASSERT_NE(xso, nullptr);
  EXPECT_EQ(Child(xso, u"OPTIONS"), nullptr) << "no stock CALL or PUT without 0x2";
  // Stock futures come with 0x1, although they sit on the STOCK side next to the stock options
  // that need 0x2.
  EXPECT_NE(Child(ClassItemOf(Child(hkf, u"STOCK"), "XSF"), u"FUTURES"), nullptr);
  HTREEITEM hsi = ClassItemOf(Child(hkf, u"INDEX"), "HSI");
  ASSERT_NE(hsi, nullptr);
  EXPECT_NE(Child(hsi, u"FUTURES"), nullptr);
  EXPECT_NE(Child(hsi, u"UNDERLYING"), nullptr) << "an HKF class's underlying branch";
  // HSIO has only its put entry, "10001", and index options need no more than 0x1.
  EXPECT_NE(Child(Child(ClassItemOf(Child(hkf, u"INDEX"), "HSIO"), u"OPTIONS"), u"PUT"), nullptr);

  Build(0x4);
  EXPECT_EQ(Roots(), std::vector<CString>{CString(u"Other Markets")}) << "no HKF root without 0x1 or 0x2";
  EXPECT_EQ(Texts(tree_.GetRootItem()), std::vector<CString>{CString(u"Stock Exchange")});
}

TEST_F(SymbolTreeBuilderTest, ALanguageChangeRetextsTheItems) {
  Build(0x7);
  {
    UiLanguage chinese(2);
    // No Build in between: the existing items must change their texts in place, roots and lower
    // levels alike.
    builder_->ApplyLanguage(2);
    EXPECT_EQ(Roots(), (std::vector<CString>{CString(u"期货交易所"), CString(u"其他市场")}));
    EXPECT_EQ(Texts(tree_.GetRootItem()).front(), CString(u"指数"));
  }
  // Runs after the block has ended the Chinese setting, and must bring the English texts back.
  builder_->ApplyLanguage(0);
  EXPECT_EQ(Roots().front(), CString(u"HKF Market"));
}

// Every item's text, depth first.
void CollectTexts(CTreeCtrl& tree, HTREEITEM parent, std::vector<std::pair<HTREEITEM, CString>>& out) {
  for (HTREEITEM child = parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent); child != nullptr;
       child = tree.GetNextSiblingItem(child)) {
    // The handle is kept with the text, so that a caller can go on to expand, scroll to or measure
    // the item it recognised.
    out.emplace_back(child, tree.GetItemText(child));
    CollectTexts(tree, child, out);
  }
}

// The other market's name and the classes' descriptions in each Chinese from the field the
// broker sends it in, drawn with their ink; the PNGs are for a person to look at.
TEST_F(SymbolTreeBuilderTest, MarketsAndClassesAreDescribedInTheLanguagesOwnText) {
  struct Language {
    int language;
    const char* name;
    const char16_t* market;
    const char16_t* index_class;
  };
  for (const Language& l :
       {Language{1, "zh_TW", u"證券交易所", u"(類別 HSI)"}, Language{2, "zh_CN", u"证券交易所", u"(类别 HSI)"}}) {
    SCOPED_TRACE(l.name);
    // Set before Build, so the texts come from building in that language and not from
    // ApplyLanguage as in the test before.
    UiLanguage chinese(l.language);
    Build(0x7);
    std::vector<std::pair<HTREEITEM, CString>> items;
    CollectTexts(tree_, TVI_ROOT, items);
    HTREEITEM market = nullptr;
    bool described = false;
    for (const auto& [item, text] : items) {
      if (text == CString(l.market)) market = item;
      // Searched as a part of the text, because a class item also shows its underlying and its
      // code before the description.
      if (text.Find(l.index_class) >= 0) described = true;
    }
    ASSERT_NE(market, nullptr) << "the other market";
    EXPECT_TRUE(described) << "the index class's description";
    // The market lies below the "other markets" root. Its parent must be expanded, or the item
    // would have no rectangle for the ink check below.
    tree_.Expand(tree_.GetParentItem(market), TVE_EXPAND);
    tree_.EnsureVisible(market);
    win32::PumpUntilIdleForTesting();
    const std::string path = TempPng(std::string("symbol_tree_markets_") + l.name);
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(tree_.GetSafeHwnd(), path));
    std::printf("%s\n", path.c_str());
    CRect rect;
    ASSERT_TRUE(tree_.GetItemRect(market, &rect, TRUE));
    // Counting only inside the label's rectangle keeps the ink of the other items out; an
    // unpainted name would leave the count near zero.
    EXPECT_GT(InkIn(win32::RenderWindowToImageForTesting(tree_.GetSafeHwnd()), rect), 20) << "the market's name";
  }
}

TEST_F(SymbolTreeBuilderTest, OptionsGroupByExpiryWeeklyOnesByDay) {
  testsupport::TerminalEnvironmentForTesting environment;
  // Must be in place before LoadSymbols, which reads the symbols from the database; Build itself
  // uses the classes in the cache.
  testsupport::SymbolDatabaseForTesting database;
  Build(0x7);
  HTREEITEM put = Child(Child(ClassItemOf(Child(tree_.GetRootItem(), u"INDEX"), "HSIO"), u"OPTIONS"), u"PUT");
  ASSERT_NE(put, nullptr);
  // The item data of a category holds a pointer to its CClassLevle, whose data tells LoadSymbols
  // which class and side to load.
  auto* level = reinterpret_cast<CClassLevle*>(tree_.GetItemData(put));
  builder_->LoadSymbols(put, level->GetData());
  const std::vector<CString> groups = Texts(put);
  // Monthly expiries are grouped as year and month, the weekly one under its full day. So the
  // option of 7 February stands apart from the February group, and the groups run in date order.
  ASSERT_EQ(groups, (std::vector<CString>{CString(u"2024-02"), CString(u"2024-02-07"), CString(u"2024-03")}));
  const std::vector<CString> weekly = Texts(Child(put, u"2024-02-07"));
  ASSERT_EQ(weekly.size(), 1u);
  EXPECT_EQ(weekly[0], CString(u"HSI17000P4A (HSI Weekly 20240207 17000 Put)"));
  const std::vector<CString> february = Texts(Child(put, u"2024-02"));
  ASSERT_EQ(february.size(), 9u);
  // Ten characters cover the code up to the strike and side, "HSI16400PF", and leave the rest of
  // the label out of the check.
  EXPECT_EQ(february.front().Left(10), CString(u"HSI16400PF")) << "lowest strike first";
  EXPECT_EQ(february.back().Left(10), CString(u"HSI18000PF"));
}

// An NHK option class answers for calls and puts; its symbols group by the month of their
// contract trade date, which need not be that of their expiry.
TEST_F(SymbolTreeBuilderTest, NhkOptionsGroupByContractTradeDate) {
  testsupport::TerminalEnvironmentForTesting environment;
  testsupport::SymbolDatabaseForTesting database;
  CSymbolTreeBuilder::ClassItem nqo;
  std::strcpy(nqo.Class, "NQO");
  std::strcpy(nqo.Exchange, "NHK");
  std::strcpy(nqo.Market, "NHK");
  // An option class with a 1 in position 2, like the call entry of XSO. On HKF that gives the call
  // side alone, while here CALL and PUT are both expected from this single entry.
  std::strcpy(nqo.StatusFlag, "10101");
  const std::u16string description = u"Nasdaq-100 Options";
  std::copy(description.begin(), description.end(), nqo.EDesc);
  CCommData::GetInstance()->AddSymbolClass(&nqo);
  MarketClassCache::AllowItem allow;
  std::strcpy(allow.Exchange, "NHK");
  std::strcpy(allow.Market, "NHK");
  std::strcpy(allow.SymbolClass, "NQO");
  allow.SymbolType = SYMBOL_CLASS_ALLOW_A;
  std::strcpy(allow.AllowStatusFlag, "111111111111");
  CCommData::GetInstance()->AddClassLevel(&allow);

  // A seed record of the same market serves as the template, so the fields not overwritten below
  // keep values the database already holds.
  const std::optional<testsupport::SymbolDatabaseForTesting::Record> futures = database.Find("CME\\NQ\\2403");
  ASSERT_TRUE(futures.has_value());
  struct Option {
    const char* code;
    bool call;
    double strike;
    const char* expiry;
    const char* trade_date;
  };
  // June's contracts include one that expires in May.
  constexpr Option kOptions[] = {
      {"NQ2406C17500", true, 17500, "20240531", "20240621"},
      {"NQ2406C17000", true, 17000, "20240621", "20240621"},
      {"NQ2403C17000", true, 17000, "20240315", "20240315"},
      {"NQ2403P17000", false, 17000, "20240315", "20240315"},
  };
  // The options are added out of order, strike 17500 before 17000 and June before March, so a
  // sorted tree cannot come from the order of insertion. The first expires on 20240531 but has the
  // trade date 20240621, and so belongs to 2024-06.
  for (const Option& option : kOptions) {
    testsupport::SymbolDatabaseForTesting::Record record = *futures;
    std::strcpy(record.Symbol, option.code);
    std::strcpy(record.ATSCode, option.code);
    std::strcpy(record.Class, "NQO");
    record.StrikePrice = option.strike;
    std::strcpy(record.ExpiryDate, option.expiry);
    std::strcpy(record.ContractTradeDate, option.trade_date);
    // An option (position 1), a call or a put (position 3), neither stock (4) nor spread (2).
    record.StatusFlag[0] = '1';
    record.StatusFlag[1] = '0';
    record.StatusFlag[2] = option.call ? '1' : '0';
    record.StatusFlag[3] = '0';
    const std::string name = std::string("NQ ") + option.code;
    // Cleared as a whole first, so that nothing of the template's name remains behind the shorter
    // text.
    std::memset(record.EName, 0, sizeof(record.EName));
    std::strcpy(record.EName, name.c_str());
    database.Add(record);
  }

  Build(0x4);
  HTREEITEM exchange = Child(tree_.GetRootItem(), u"Stock Exchange");
  ASSERT_NE(exchange, nullptr);
  HTREEITEM options = nullptr;
  // The market also holds NQ, a futures class, so the loop goes on to the first class item that
  // has an OPTIONS branch.
  for (HTREEITEM item = tree_.GetChildItem(exchange); item != nullptr && options == nullptr;
       item = tree_.GetNextSiblingItem(item)) {
    options = Child(item, u"OPTIONS");
  }
  ASSERT_NE(options, nullptr);
  ASSERT_EQ(Texts(options), (std::vector<CString>{CString(u"CALL"), CString(u"PUT")}));
  const auto load = [&](HTREEITEM side) {
    // Called for one side at a time: loading CALL is checked before PUT is loaded, and the flags
    // of the records must keep the two apart.
    builder_->LoadSymbols(side, reinterpret_cast<CClassLevle*>(tree_.GetItemData(side))->GetData());
  };
  HTREEITEM call = Child(options, u"CALL");
  load(call);
  ASSERT_EQ(Texts(call), (std::vector<CString>{CString(u"2024-03"), CString(u"2024-06")}))
      << "by contract trade date, not expiry (no 2024-05)";
  // The label here is the name only; the HKF options above show the code with the name in
  // brackets.
  EXPECT_EQ(Texts(Child(call, u"2024-03")), std::vector<CString>{CString(u"NQ NQ2403C17000")});
  EXPECT_EQ(Texts(Child(call, u"2024-06")),
            (std::vector<CString>{CString(u"NQ NQ2406C17000"), CString(u"NQ NQ2406C17500")}))
      << "lowest strike first, each by its name alone";
  HTREEITEM put = Child(options, u"PUT");
  load(put);
  // The only put has a March trade date, so a June group here would mean that calls had slipped
  // in.
  ASSERT_EQ(Texts(put), std::vector<CString>{CString(u"2024-03")});
  EXPECT_EQ(Texts(Child(put, u"2024-03")), std::vector<CString>{CString(u"NQ NQ2403P17000")});
}

}  // namespace
}  // namespace shared_controls_test
