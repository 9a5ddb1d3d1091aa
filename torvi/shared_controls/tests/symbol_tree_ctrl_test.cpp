// The symbol tree over what the broker lists after sign-on, driven as a person would: opening
// a category loads its symbols, a double-click or Enter picks a symbol or an underlying, a
// new-symbol push reloads the open categories, and the tooltips tell what an item is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "shared_controls/symbol_tree_ctrl.h"
#include "signed_on_fixture.h"
#include "tabbed_frame_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "torviapi/packed_fields.h"
#include "win32/commctrl.h"
#include "win32/thread.h"

namespace shared_controls_test {
namespace {

// The tree's parent: records the picks and, as the panes do, answers Enter with the caret.
class PickHost : public kit_testing::TestHost {
 public:
  // One pick message. kind keeps lParam as it came, 0 when wParam pointed at a symbol and 1 for an
  // underlying's class.
  struct Pick {
    std::string code;
    LPARAM kind;
  };
  // Set by the fixture once the tree has its window; while it is null, Enter falls through to the
  // base host.
  CSymbolTreeCtrl* tree = nullptr;
  std::vector<Pick> picks;

 protected:
  // Copies the code out while the message is being handled, so a stored pick does not depend on
  // how long the tree keeps the record it pointed at.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SYMBOL_TREE_PICK) {
      // lParam must be read first, since it alone tells which type wParam points at.
      const std::string code = lParam == 0 ? Utf8(reinterpret_cast<SymbolName*>(wParam)->Symbol)
                                           : std::string(reinterpret_cast<MarketClassCache::ClassItem*>(wParam)->Class);
      picks.push_back({code, lParam});
      return 0;
    }
    if (message == WM_TREE_ENTER_KEY && tree != nullptr) {
      tree->DbClickOrEnter(tree->GetSelectedItem());
      return 0;
    }
    return TestHost::WindowProc(message, wParam, lParam);
  }
};

// The texts of the tips the tree gave, as the thread's tooltip asked for them.
class TipRecordingTree : public CSymbolTreeCtrl {
 public:
  // Grows by one for each text given, and TipOf waits on its size to know that a new tip came.
  std::vector<CString> tips;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The tree answers first, because its handler is what fills in lpszText; read any earlier, the
    // request would hold no answer yet.
    const LRESULT result = CSymbolTreeCtrl::WindowProc(message, wParam, lParam);
    // The cast is made for any message, but header is dereferenced only after the test for
    // WM_NOTIFY, whose lParam is an NMHDR pointer. Keep that order in the condition.
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message == WM_NOTIFY && header->code == TTN_NEEDTEXTW) {
      const auto* info = reinterpret_cast<const NMTTDISPINFOW*>(lParam);
      // LPSTR_TEXTCALLBACKW is a marker value and not the address of a string, so it has to be
      // sorted out before the text is copied.
      if (info->lpszText != nullptr && info->lpszText != LPSTR_TEXTCALLBACKW) tips.emplace_back(info->lpszText);
    }
    return result;
  }
};

// Puts the tree into a host window over the signed-on broker's data and drives it by mouse and
// keys. The tests look items up by path, act on their labels, pump the messages and then read the
// tree's items or the host's picks.
class SymbolTreeCtrlTest : public SignedOnControlTest {
 protected:
  // A failed ASSERT in the base SetUp leaves only that function, so the failure is checked before
  // anything is built on it.
  void SetUp() override {
    SignedOnControlTest::SetUp();
    if (HasFatalFailure()) return;
    // A futures class of no symbols.
    MarketClassCache::ClassItem empty;
    std::strcpy(empty.Class, "XHI");
    std::strcpy(empty.Exchange, "HKF");
    std::strcpy(empty.Market, "HKF");
    std::strcpy(empty.StatusFlag, "00001");
    std::strcpy(empty.SymbolClassName, "XHI");
    // Added before InitDataByAccountDetail builds the tree, so that XHI gets its node along with
    // the classes the broker listed.
    CCommData::GetInstance()->AddSymbolClass(&empty);
    ASSERT_TRUE(picker_.CreateHost(CSize(420, 640)));
    // The tree adds its buttons and lines itself.
    ASSERT_TRUE(tree_.Create(WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS, CRect(0, 0, 420, 640), &picker_, 501));
    // Lets the host answer Enter by calling back into the tree.
    picker_.tree = &tree_;
    tree_.InitDataByAccountDetail();
    Pump();
  }
  void TearDown() override {
    // As a pane closes: the tree's subscription goes before the window.
    if (tree_.m_hWnd != nullptr) {
      // The closing callback sets this flag by reference, so TearDown waits below until it has run
      // and the window is gone. An EXPECT is used there so that the base TearDown still runs after
      // a failed wait.
      bool closed = false;
      SafeCloseWindow2({&tree_}, [&] {
        tree_.DestroyWindow();
        closed = true;
      });
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
    }
    SignedOnControlTest::TearDown();
  }

  HTREEITEM Path(const std::vector<std::string>& path) { return TreeItem(tree_, path); }
  HTREEITEM Child(HTREEITEM parent, const std::string& text) { return ChildItem(tree_, parent, text); }
  std::vector<std::string> Texts(HTREEITEM parent) { return ItemTexts(tree_, parent); }
  std::string Dump(HTREEITEM parent = TVI_ROOT) { return TreeDump(tree_, parent); }
  // The codes of the symbols right under `parent`: their texts up to " (".
  std::vector<std::string> Codes(HTREEITEM parent) {
    std::vector<std::string> codes;
    // "HSIF4 (name)" gives "HSIF4". Without " (" find returns npos and substr keeps the whole
    // text, so the codes of plain items come through too.
    for (const std::string& text : Texts(parent)) codes.push_back(text.substr(0, text.find(" (")));
    return codes;
  }
  // The code must be in the database, since the result of Find is used unchecked.
  std::string Ename(const char* code) { return TextOf(database_.Find(code)->EName); }
  std::string Cname(const char* code) {
    const auto record = database_.Find(code);
    // CName holds packed wide text in a field of fixed size, so the size goes along with it and
    // the text is converted before it can be compared with an item's label.
    return Utf8(CString(LoadPackedWideText(record->CName, sizeof(record->CName)).c_str()));
  }
  // Masked once more on return, so that no other state bit can make an item look open.
  bool Expanded(HTREEITEM item) { return (tree_.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }
  // Reads cChildren, the tree's own note on whether to draw a button. It is separate from the
  // child items, so a category can show a button before anything is loaded under it. The zeroed
  // info makes a failed read count as no button.
  bool HasButton(HTREEITEM item) {
    TVITEMW info{};
    info.mask = TVIF_CHILDREN;
    info.hItem = item;
    tree_.GetItem(&info);
    return info.cChildren != 0;
  }
  // The ASSERT leaves only this helper; the calling test goes on with the failure recorded.
  void Click(HTREEITEM item) {
    ASSERT_NE(item, nullptr);
    win32::ClickForTesting(tree_.m_hWnd, OnLabel(tree_, item));
    Pump();
  }
  // One call both picks and toggles: on a symbol or underlying it picks, on a category it opens or
  // closes.
  void DoubleClick(HTREEITEM item) {
    ASSERT_NE(item, nullptr);
    win32::DoubleClickForTesting(tree_.m_hWnd, OnLabel(tree_, item));
    Pump();
  }
  // The tip shown while the mouse rests on the item's label.
  // The thread's tooltip, made by the first mouse move, shows a tip a millisecond after the
  // mouse stops instead of the double-click time: what a tip says, not when, is tried here.
  static BOOL CALLBACK ShowWithoutDelay(HWND window, LPARAM) {
    std::u16string name(64, u'\0');
    const int length = ::GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    // The length returned leaves out the terminator, so just the characters read are compared, not
    // the zero padding of the buffer. A length of 0 means the name could not be read.
    if (length > 0 && name.compare(0, static_cast<size_t>(length), TOOLTIPS_CLASSW) == 0) {
      ::SendMessageW(window, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(1, 0));
    }
    // TRUE keeps the enumeration going, so each tooltip window of the thread gets the short delay.
    return TRUE;
  }
  static void ShowTipsWithoutDelay() { ::EnumThreadWindows(::GetCurrentThreadId(), &ShowWithoutDelay, 0); }
  // A missing item or tip comes back as words, so that a failed comparison prints which of the two
  // went wrong.
  std::string TipOf(HTREEITEM item) {
    if (item == nullptr) return "no item";
    // Off every item first, so the tip of the item is a new one.
    CRect client;
    tree_.GetClientRect(&client);
    // Five pixels inside the corner, so the move still lands in the client area.
    win32::MouseMoveForTesting(tree_.m_hWnd, CPoint(client.right - 5, client.bottom - 5));
    Pump();
    // Done after the move, because the delay can only be set on a tooltip window that already
    // exists.
    ShowTipsWithoutDelay();
    // Counted once the mouse is off the items and the queue has run, so a tip from an earlier item
    // is not taken for this one.
    const size_t before = tree_.tips.size();
    win32::MouseMoveForTesting(tree_.m_hWnd, OnLabel(tree_, item));
    Pump();
    if (!testsupport::PumpUntil([&] { return tree_.tips.size() > before; })) return "no tip";
    return Utf8(tree_.tips.back());
  }
  // The broker tells of one more symbol, like `like` but for its code and expiry.
  void PushNewSymbol(const std::string& code, const char* like, const std::string& expiry) {
    const auto record = database_.Find(like);
    // Stops here when the model symbol is unknown, before the empty result is read below.
    ASSERT_TRUE(record.has_value());
    using Record = testsupport::SymbolDatabaseForTesting::Record;
    // The strike is a packed field, so it is read through LoadPacked and not by direct access; the
    // attribute takes it as a whole number.
    const int strike = static_cast<int>(LoadPacked(*record, &Record::StrikePrice));
    // Class, exchange, strike and status come from the model, which decide where the symbol
    // belongs; the expiry also serves as the contract's trade date. The name ends in "Call"
    // whatever the model is.
    const std::string row = "<ROW Symbol=\"" + code + "\" Class=\"" + TextOf(record->Class) + "\" Exchange=\"" +
                            TextOf(record->Exchange) + "\" StrikePrice=\"" + std::to_string(strike) +
                            "\" ExpiryDate=\"" + expiry + "\" ContractTradeDate=\"" + expiry + "\" StatusFlag=\"" +
                            TextOf(record->StatusFlag) + "\" Ename=\"" + code + " Call\"/>";
    // The push goes through the running test broker, so it reaches the tree by the same connection
    // as the sign-on data. The caller has to pump until its effect shows.
    const std::string reply = broker_.server().RunControlLine(
        "push-trade trader01 <ANSWERS API=\"SYSTEM_STATUS_PUSH\" StatusType=\"100\" TotalItem=\"1\">" + row +
        "</ANSWERS>");
    ASSERT_EQ(reply.find("error"), std::string::npos) << reply;
  }
  // Declared before tree_, so the tree is destroyed first and its parent outlives it.
  PickHost picker_;
  TipRecordingTree tree_;
};

TEST_F(SymbolTreeCtrlTest, OpeningACategoryLoadsItsSymbolsAndOnlySymbolsAndUnderlyingsArePicked) {
  HTREEITEM hsi = Path({"HKF Market", "INDEX", "class:HSI"});
  HTREEITEM futures = Path({"HKF Market", "INDEX", "class:HSI", "FUTURES"});
  ASSERT_NE(futures, nullptr) << Dump();
  EXPECT_EQ(tree_.GetChildItem(futures), nullptr) << "nothing is loaded before the category opens";

  // The first double-click both loads and opens the category; the two after it show that opening,
  // closing and picking are kept apart.
  DoubleClick(futures);
  EXPECT_EQ(Codes(futures), (std::vector<std::string>{"HSIF4", "HSIG4", "HSIH4", "HSIJ4"}))
      << "the offered single contracts, not the spread or the expired one";
  EXPECT_TRUE(Expanded(futures));
  DoubleClick(futures);
  EXPECT_FALSE(Expanded(futures)) << "the second double-click only closes it";
  // Closing keeps the loaded symbols; only a new-symbol push empties a closed category.
  EXPECT_EQ(Codes(futures).size(), 4u);
  DoubleClick(hsi);
  EXPECT_TRUE(picker_.picks.empty()) << "categories and classes pick nothing";

  // The double-clicks left FUTURES closed, so both levels are opened in code to give the symbol a
  // row that can be clicked.
  tree_.Expand(hsi, TVE_EXPAND);
  tree_.Expand(futures, TVE_EXPAND);
  DoubleClick(Child(futures, "HSIG4 (" + Ename("HSIG4") + ")"));
  ASSERT_EQ(picker_.picks.size(), 1u);
  EXPECT_EQ(picker_.picks[0].code, "HSIG4");
  EXPECT_EQ(picker_.picks[0].kind, 0);

  // Enter on an item that cannot open goes to the parent, which answers as the panes do.
  Click(Path({"HKF Market", "INDEX", "class:HSI", "UNDERLYING", "HSI"}));
  // The click before it selected the item. Enter then travels from the tree to the host as
  // WM_TREE_ENTER_KEY, the host calls DbClickOrEnter on the selection, and the pick message comes
  // back to the host.
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  // Going from 1 to 2 also shows that the single click picked nothing.
  ASSERT_EQ(picker_.picks.size(), 2u);
  EXPECT_EQ(picker_.picks[1].code, "HSI") << "the underlying's class";
  EXPECT_EQ(picker_.picks[1].kind, 1);

  // And so does Enter on a symbol.
  Click(Child(futures, "HSIH4 (" + Ename("HSIH4") + ")"));
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  ASSERT_EQ(picker_.picks.size(), 3u);
  EXPECT_EQ(picker_.picks[2].code, "HSIH4");
  EXPECT_EQ(picker_.picks[2].kind, 0);
}

TEST_F(SymbolTreeCtrlTest, ACategoryWithoutSymbolsLosesItsButtonWhenOpened) {
  HTREEITEM futures = Path({"HKF Market", "INDEX", "class:XHI", "FUTURES"});
  ASSERT_NE(futures, nullptr) << Dump();
  // Before the first opening the tree does not show that the class is empty, so the button is
  // there.
  EXPECT_TRUE(HasButton(futures));
  DoubleClick(futures);
  EXPECT_EQ(tree_.GetChildItem(futures), nullptr);
  EXPECT_FALSE(HasButton(futures));
  EXPECT_TRUE(picker_.picks.empty());
}

TEST_F(SymbolTreeCtrlTest, ANewSymbolPushReloadsTheOpenCategoriesAndEmptiesTheClosedOnes) {
  HTREEITEM call = Path({"HKF Market", "INDEX", "class:HSIO", "OPTIONS", "CALL"});
  HTREEITEM put = Path({"HKF Market", "INDEX", "class:HSIO", "OPTIONS", "PUT"});
  ASSERT_NE(call, nullptr) << Dump();
  ASSERT_NE(put, nullptr);
  // PUT is opened and closed again, which leaves it loaded but closed, while CALL stays open. The
  // push then meets one category of each state.
  DoubleClick(put);
  ASSERT_NE(tree_.GetChildItem(put), nullptr);
  DoubleClick(put);
  ASSERT_FALSE(Expanded(put));
  DoubleClick(call);
  // Two monthly groups and one for a weekly expiry, which is named by its full date.
  ASSERT_EQ(Texts(call), (std::vector<std::string>{"2024-02", "2024-02-07", "2024-03"}));

  // Expiry 20240429 falls in a month no call has yet, so it must add the group "2024-04" and raise
  // the count from 3 to 4.
  PushNewSymbol("HSI18200CH", "HSI18000CG", "20240429");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Texts(call).size() == 4; })) << Dump(call);
  EXPECT_EQ(Texts(call).back(), "2024-04");
  EXPECT_EQ(Codes(Child(call, "2024-04")), std::vector<std::string>{"HSI18200CH"});
  EXPECT_TRUE(Expanded(call)) << "an open category stays open";
  EXPECT_EQ(tree_.GetChildItem(put), nullptr) << "a closed one is emptied";
  DoubleClick(put);
  // Still three groups, as the pushed symbol is a call.
  EXPECT_EQ(Texts(put).size(), 3u) << "and loads again when it opens";
}

TEST_F(SymbolTreeCtrlTest, TipsTellTheClassOfACategoryOrUnderlyingAndTheEnglishNameOfASymbol) {
  // A future whose English name is longer than a tip holds.
  testsupport::SymbolDatabaseForTesting::Record record = *database_.Find("HSIF4");
  std::strcpy(record.Symbol, "HSIK4");
  const std::string long_name(120, 'n');
  // 5 + 120 = 125 characters. A tip's own buffer, szText, holds 80 with the terminator, so the
  // expected tip is the first 79: "Long " and 74 times n.
  std::strcpy(record.EName, ("Long " + long_name).c_str());
  // Added before FUTURES opens for the first time, since that is when its symbols are loaded.
  database_.Add(record);
  HTREEITEM futures = Path({"HKF Market", "INDEX", "class:HSI", "FUTURES"});
  ASSERT_NE(futures, nullptr) << Dump();
  DoubleClick(futures);
  const struct {
    std::vector<std::string> path;
    std::string tip;
  } kCases[] = {
      {{"HKF Market"}, "HKF Market"},
      {{"HKF Market", "INDEX", "class:HSI"}, "HSI HSI (HSI)"},
      {{"HKF Market", "INDEX", "class:HSI", "FUTURES"}, "Hang Seng Index Futures"},
      {{"HKF Market", "INDEX", "class:HSI", "UNDERLYING", "HSI"}, "Hang Seng Index Futures"},
      {{"HKF Market", "INDEX", "class:HSI", "FUTURES", "HSIF4 (" + Ename("HSIF4") + ")"}, Ename("HSIF4")},
      {{"HKF Market", "INDEX", "class:HSI", "FUTURES", "HSIK4 (Long " + long_name + ")"},
       ("Long " + long_name).substr(0, 79)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path.back());
    EXPECT_EQ(TipOf(Path(c.path)), c.tip);
  }

  UiLanguage chinese(2);
  // Relabels the tree that is already filled. No category is opened again, so the loaded symbols
  // must still be found below under their Chinese texts.
  tree_.SetLang(2);
  EXPECT_EQ(TipOf(Path({"期货交易所", "指数", "class:HSI", "期货"})), "恒生指数期货") << Dump();
  EXPECT_EQ(TipOf(Child(Path({"期货交易所", "指数", "class:HSI", "期货"}), "HSIF4 (" + Cname("HSIF4") + ")")),
            Ename("HSIF4"))
      << "a symbol's tip stays English";
}

// The tree as a pane opened in each language builds it: the other market, a class, an
// underlying without its own record and a class's category tip name them by the market and
// class records the broker listed (the traditional text in GBDesc, the simplified one in
// CDesc), a symbol by its symbol record's names.
TEST_F(SymbolTreeCtrlTest, MarketsClassesUnderlyingsTipsAndSymbolsAreNamedInTheLanguageShown) {
  // The first item below `parent`, depth first, whose node `wanted` takes.
  const std::function<HTREEITEM(HTREEITEM, const std::function<bool(CTreeLevle*)>&)> find =
      [this, &find](HTREEITEM parent, const std::function<bool(CTreeLevle*)>& wanted) -> HTREEITEM {
    // TVI_ROOT is a marker and not an item, so the top level is reached through GetRootItem.
    HTREEITEM child = parent == TVI_ROOT ? tree_.GetRootItem() : tree_.GetChildItem(parent);
    for (; child != nullptr; child = tree_.GetNextSiblingItem(child)) {
      // The item itself is tried before its children, so a class is found ahead of the categories
      // under it that carry the same code.
      if (wanted(reinterpret_cast<CTreeLevle*>(tree_.GetItemData(child)))) return child;
      if (HTREEITEM below = find(child, wanted)) return below;
    }
    return nullptr;
  };
  // A category's node is a kind of class node with the same class code, so the cast and the code
  // match both; the flag tells them apart.
  const auto class_node = [](const char* code, bool category) {
    return [code, category](CTreeLevle* level) {
      auto* node = DYNAMIC_DOWNCAST(CClassLevle, level);
      return node != nullptr && node->GetData() != nullptr && std::string(node->GetData()->Class) == code &&
             (node->IsKindOf(RUNTIME_CLASS(CClassTypeLevle)) != FALSE) == category;
    };
  };
  // Matched by class code and not by label, because the label is what changes with the language.
  const auto underlying_of = [](const char* code) {
    return [code](CTreeLevle* level) {
      auto* node = DYNAMIC_DOWNCAST(CUnderlygingLevle, level);
      return node != nullptr && node->GetData() && Utf8(node->GetData()->Class) == code;
    };
  };
  const auto symbol = [](const char* code) {
    return [code](CTreeLevle* level) {
      auto* node = DYNAMIC_DOWNCAST(CSymbolLevle, level);
      return node != nullptr && node->GetData() != nullptr && Utf8(node->GetData()->Symbol) == code;
    };
  };
  // The expected names are taken from the data the broker was seeded with, so they follow the seed
  // when it changes.
  const testbroker::SeedData& seed = broker_.seed();
  const testbroker::SeedNames* market = nullptr;
  for (const auto& exchange : seed.exchanges) {
    if (exchange.code == "NHK") market = &exchange.names;
  }
  ASSERT_NE(market, nullptr);
  const testbroker::SeedNames& futures = seed.FindClass("HSI")->names;
  const testbroker::SeedNames& options = seed.FindClass("HSIO")->names;
  const testbroker::SeedNames& future = seed.FindSymbol("HSIF4")->names;
  // 1 is traditional, 2 simplified, and anything else English.
  const auto in = [](const testbroker::SeedNames& names, int language) {
    return language == 1 ? names.traditional : language == 2 ? names.simplified : names.english;
  };
  for (const int language : {0, 1, 2}) {
    SCOPED_TRACE("language " + std::to_string(language));
    // Set before the rebuild, because the nodes take their names from the language in force as
    // they are built; it goes back to 0 at the end of each pass.
    UiLanguage ui(language);
    // This ends the item handles of the pass before, so each one is looked up afresh below.
    tree_.DeleteAllItems();
    tree_.EnableUpdateTree(false);
    tree_.InitDataByAccountDetail();
    Pump();
    // The first root is the HKF market, so its next sibling holds the other markets.
    const HTREEITEM other_markets = tree_.GetNextSiblingItem(tree_.GetRootItem());
    ASSERT_NE(other_markets, nullptr) << Dump();
    const HTREEITEM stock_exchange = tree_.GetChildItem(other_markets);
    const HTREEITEM hsi = find(TVI_ROOT, class_node("HSI", false));
    // Searched below the class only; the symbol found in it later shows that this is the futures
    // category.
    const HTREEITEM hsi_futures = find(hsi, class_node("HSI", true));
    const HTREEITEM hsio_underlying = find(TVI_ROOT, underlying_of("HSIO"));
    ASSERT_TRUE(stock_exchange != nullptr && hsi != nullptr && hsi_futures != nullptr && hsio_underlying != nullptr)
        << Dump();
    // Loads the symbols; before this there is no HSIF4 node to find.
    DoubleClick(hsi_futures);
    const HTREEITEM hsif4 = find(hsi_futures, symbol("HSIF4"));
    ASSERT_NE(hsif4, nullptr) << Dump(hsi_futures);
    // In English the label repeats the class code, "HSI HSI (HSI)"; in language 2 the brackets
    // hold the class's simplified name, as in "HSI HSI (恒生指数期货)".
    const std::string class_text = language == 0 ? std::string("HSI") : in(futures, language);
    const struct {
      const char* place;
      std::string shown;
      std::string expected;
    } places[] = {
        {"the other market", Utf8(tree_.GetItemText(stock_exchange)), in(*market, language)},
        {"a class", Utf8(tree_.GetItemText(hsi)), "HSI HSI (" + class_text + ")"},
        {"an underlying named by its class", Utf8(tree_.GetItemText(hsio_underlying)), in(options, language)},
        {"a category's tip", TipOf(hsi_futures), in(futures, language)},
        {"a symbol", Utf8(tree_.GetItemText(hsif4)), "HSIF4 (" + in(future, language) + ")"},
    };
    for (const auto& place : places) EXPECT_EQ(place.expected, place.shown) << place.place;
  }
}

TEST_F(SymbolTreeCtrlTest, TheExchangeIsTheSymbolRecordsAndHkfWithoutOne) {
  HTREEITEM futures = Path({"Other Markets", "Stock Exchange", "class:NQ", "FUTURES"});
  ASSERT_NE(futures, nullptr) << Dump();
  DoubleClick(futures);
  HTREEITEM nq = tree_.GetChildItem(futures);
  ASSERT_NE(nq, nullptr);
  EXPECT_EQ(Utf8(tree_.GetExchange(nq)), "NHK");
  EXPECT_EQ(
      Utf8(tree_.GetExchange(Path({"HKF Market", "INDEX", "class:HSIO", "UNDERLYING", "Hang Seng Index Options"}))),
      "HKF")
      << "an underlying without a record";
  // NQ's symbol gives NHK, but its category has no symbol record to ask, so the default applies
  // even under the other markets.
  EXPECT_EQ(Utf8(tree_.GetExchange(futures)), "HKF");
}

TEST_F(SymbolTreeCtrlTest, TheTreeWithAnOpenOptionSideDrawsInEnglishAndChinese) {
  const std::vector<std::string> call = {"HKF Market", "INDEX", "class:HSIO", "OPTIONS", "CALL"};
  DoubleClick(Path(call));
  // The weekly group exists only once CALL has been opened, so its path is looked up after that.
  std::vector<std::string> weekly = call;
  weekly.push_back("2024-02-07");
  DoubleClick(Path(weekly));
  // Ink on the rows of a root, a category, a group and a symbol alike (the selected weekly
  // group is light on dark).
  const std::vector<HTREEITEM> rows = {tree_.GetRootItem(), Path(call), Child(Path(call), "2024-03"),
                                       tree_.GetChildItem(Path(weekly))};
  for (auto [language, name] : {std::pair{0, "en"}, std::pair{2, "zh_CN"}}) {
    SCOPED_TRACE(name);
    UiLanguage ui(language);
    // The handles in rows were taken before this loop and serve both languages, so changing the
    // language has to keep the items.
    tree_.SetLang(language);
    // Scrolls back to the top, so that the root's row lies inside the picture.
    tree_.EnsureVisible(tree_.GetRootItem());
    Pump();
    const auto image = win32::RenderWindowToImageForTesting(tree_.m_hWnd);
    const std::string path = TempPng(std::string("symbol_tree_") + name);
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(tree_.m_hWnd, path));
    std::printf("symbol tree (%s): %s\n", name, path.c_str());
    for (HTREEITEM item : rows) {
      CRect row;
      // TRUE asks for the label's rectangle alone, which keeps buttons and lines from counting as
      // ink.
      tree_.GetItemRect(item, &row, TRUE);
      EXPECT_GT(InkIn(image, row), 10) << Utf8(tree_.GetItemText(item));
    }
  }
  // UiLanguage puts back the shared settings only; the tree's own language is set separately.
  tree_.SetLang(0);
}

}  // namespace
}  // namespace shared_controls_test
