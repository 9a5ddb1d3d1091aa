// The quote list's and the option chain's context menus: what they show and grey for the
// clicked row and the user's rights, and where the chosen command goes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "quoteboard/quoteboard_exports.h"
#include "win32/code_page.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

// One item of a tracked menu as the user sees it.
struct SeenItem {
  UINT id;  // 0 for a pop-up
  std::string text;
  bool greyed;
};

struct SeenMenu {
  std::vector<SeenItem> items;  // separators left out
  // One list of command IDs for each pop-up, in the order in which the pop-ups stand in the menu.
  std::vector<std::vector<UINT>> popups;

  // Pop-ups are left out because they all have ID 0 and would merge into one entry of the set;
  // GreyedPopups counts them instead.
  std::set<UINT> Greyed() const {
    std::set<UINT> ids;
    for (const SeenItem& item : items) {
      if (item.greyed && item.id != 0) ids.insert(item.id);
    }
    return ids;
  }
  int GreyedPopups() const {
    int count = 0;
    for (const SeenItem& item : items) count += item.id == 0 && item.greyed;
    return count;
  }
  bool Has(UINT id) const {
    for (const SeenItem& item : items) {
      if (item.id == id) return true;
    }
    return false;
  }
  // The zeros of the pop-ups stay in, so a comparison also checks where they stand among the
  // commands.
  std::vector<UINT> Ids() const {
    std::vector<UINT> ids;
    for (const SeenItem& item : items) ids.push_back(item.id);
    return ids;
  }
};

// Copies everything out of the menu, because the handle is of use only while the menu is being
// tracked and the tests look at the result afterwards.
SeenMenu Read(HMENU menu) {
  SeenMenu seen;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    HMENU sub = GetSubMenu(menu, i);
    // A pop-up's state carries its item count in the high byte.
    const UINT state = GetMenuState(menu, i, MF_BYPOSITION) & (sub ? 0xFFu : ~0u);
    // The masking above decides this test for pop-ups. A pop-up of 8 items, such as the second one
    // of the quote menu, has 8 in the high byte, which is 0x0800 and equals MF_SEPARATOR;
    // unmasked, it would be skipped.
    if (state & MF_SEPARATOR) continue;
    WCHAR text[128] = {};
    GetMenuStringW(menu, i, text, 128, MF_BYPOSITION);
    // Windows reports an ID of -1 for a pop-up, so 0 is put in its place. MF_GRAYED is a single
    // bit, hence the comparison with 0.
    seen.items.push_back({sub ? 0u : GetMenuItemID(menu, i), win32::Utf16ToUtf8(text), (state & MF_GRAYED) != 0});
    if (sub) {
      std::vector<UINT> ids;
      for (int j = 0; j < GetMenuItemCount(sub); ++j) ids.push_back(GetMenuItemID(sub, j));
      seen.popups.push_back(ids);
    }
  }
  return seen;
}

class QuoteContextMenusTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    // The tests compare item texts in English, so the language is set here and not taken over from
    // an earlier test.
    CResMgr::GetInstance()->SwitchLang(0);
    ASSERT_TRUE(owner_.CreateHost(CSize(200, 100)));
  }
  void TearDown() override {
    owner_.DestroyWindow();
    UiTest::TearDown();
  }

  // Shows the quote menu and answers it with `choice` (0: dismissed).
  SeenMenu QuoteMenu(int row, int count, int advanced_order, int charts, int group_view = 0, int tree = 0,
                     UINT choice = 0) {
    SeenMenu seen;
    // Tracking a menu is modal and would wait for a user, so the responder must be in place before
    // the menu is shown. It reads the menu first and then ends it with the choice.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      seen = Read(request.menu);
      return win32::ModalReply::End(choice);
    });
    ShowQuoteBoardContextMenu(tree, group_view, &owner_, row, 0, count, advanced_order, charts);
    // The chosen command may reach the owner as a posted message; pumping delivers it before a
    // test looks at owner_.commands.
    win32::PumpUntilIdleForTesting();
    return seen;
  }
  SeenMenu OptionMenu(int row, int charts, int selector) {
    SeenMenu seen;
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      seen = Read(request.menu);
      // The option menu is always dismissed here, so no command needs to be delivered afterwards.
      return win32::ModalReply::End(0);
    });
    ShowOptionpriceContextMenu(0, &owner_, row, 0, 0, 1, charts, selector, 0);
    return seen;
  }

  kit_testing::TestHost owner_;
};

TEST_F(QuoteContextMenusTest, AnEmptyListWithBothRightsGreysWhatNeedsARow) {
  // Row -1 means that the click hit no row; both rights are granted.
  const SeenMenu menu = QuoteMenu(-1, 0, 1, 1);
  EXPECT_EQ((std::set<UINT>{50000, 50003, 50008, 50009, 50010, 50011, 50012, 50013, 50015, 50016}), menu.Greyed());
  EXPECT_EQ(2, menu.GreyedPopups());
  for (UINT usable : {50002u, 50004u, 50005u, 50006u, 50007u, 50014u, 50024u}) {
    EXPECT_TRUE(menu.Has(usable)) << usable;
    EXPECT_EQ(0u, menu.Greyed().count(usable)) << usable;
  }
  // The order is that of the menu and not of the numbers: 50024 stands between 50006 and 50007,
  // and the two pop-ups come last as zeros.
  EXPECT_EQ((std::vector<UINT>{50000, 50002, 50003, 50004, 50005, 50006, 50024, 50007, 50008, 50009, 50010, 50011,
                               50012, 50013, 50014, 50015, 50016, 0, 0}),
            menu.Ids());
  ASSERT_EQ(2u, menu.popups.size());
  EXPECT_EQ((std::vector<UINT>{50017, 50018, 50019, 50020, 50021, 50022, 50023}), menu.popups[0]);
  EXPECT_EQ((std::vector<UINT>{50026, 50027, 50028, 50029, 50030, 50031, 50032, 50033}), menu.popups[1]);
  EXPECT_EQ("Advanced Order", menu.items[0].text);
  EXPECT_EQ("Show Tree Selection", menu.items[1].text);
  // Seventeen commands take places 0 to 16, so 17 is the first pop-up.
  EXPECT_EQ("K-Chart", menu.items[17].text);
}

TEST_F(QuoteContextMenusTest, GreyingFollowsTheClickedRowAndTheGroupView) {
  struct Case {
    int row, count, group_view;
    std::set<UINT> greyed;
  };
  // The first row greys 50011 and the last row 50012, and without the group view 50008 and 50009
  // are grey as well. The last case has a single row, which is first and last at once, so both are
  // grey.
  const Case cases[] = {
      {0, 3, 0, {50011, 50008, 50009}},
      {2, 3, 0, {50012, 50008, 50009}},
      {1, 3, 1, {}},
      {0, 1, 1, {50011, 50012}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " of " + std::to_string(c.count));
    const SeenMenu menu = QuoteMenu(c.row, c.count, 1, 1, c.group_view);
    EXPECT_EQ(c.greyed, menu.Greyed());
    EXPECT_EQ(0, menu.GreyedPopups());
  }
}

TEST_F(QuoteContextMenusTest, WithoutTheChartRightNothingIsGreyedAndTheChartItemsAreAbsent) {
  // The same empty list as in the first test with only the chart argument changed, so the missing
  // greying comes from that right alone.
  const SeenMenu menu = QuoteMenu(-1, 0, 1, 0);
  EXPECT_TRUE(menu.Greyed().empty());
  EXPECT_FALSE(menu.Has(50015));
  EXPECT_FALSE(menu.Has(50016));
  EXPECT_TRUE(menu.popups.empty());
  const SeenMenu no_order = QuoteMenu(-1, 0, 0, 0, 0, 1);
  EXPECT_FALSE(no_order.Has(50000)) << "without the order right";
  // With the order item gone, the tree item moves up to the first place.
  EXPECT_EQ("Hide Tree Selection", no_order.items[0].text) << "the tree is shown";
}

TEST_F(QuoteContextMenusTest, TheChosenCommandReachesTheOwner) {
  QuoteMenu(1, 3, 1, 1, 0, 0, 50010);
  ASSERT_EQ(1u, owner_.commands.size());
  EXPECT_EQ(50010u, owner_.commands[0].id);
  // Cleared so that the check below sees only what the second menu sent. There the row is -1,
  // which greys 50010.
  owner_.commands.clear();
  QuoteMenu(-1, 0, 1, 1, 0, 0, 50010);
  EXPECT_TRUE(owner_.commands.empty()) << "a greyed item cannot be chosen";
}

TEST_F(QuoteContextMenusTest, TheOptionMenuOmitsItsItemForCompanyTypeTwo) {
  {
    // The inner block ends this company type before the next one is set.
    ScopedCompanyTypeForTesting type(1);
    const SeenMenu menu = OptionMenu(-1, 1, 0);
    EXPECT_EQ((std::vector<UINT>{50000, 50002, 50004, 50005, 50006, 50007, 0, 0, 50024, 50025}), menu.Ids());
    EXPECT_EQ((std::set<UINT>{50000, 50004, 50005, 50006, 50007}), menu.Greyed());
    EXPECT_EQ(2, menu.GreyedPopups());
    ASSERT_EQ(2u, menu.popups.size());
    EXPECT_EQ((std::vector<UINT>{50008, 50009, 50010, 50011, 50012, 50013, 50014}), menu.popups[0]);
    EXPECT_EQ((std::vector<UINT>{50015, 50016, 50017, 50018, 50019, 50020, 50021, 50022}), menu.popups[1]);
    // Here the pop-ups stand at places 6 and 7, ahead of 50024 at place 8. Its text depends on the
    // last argument of OptionMenu.
    EXPECT_EQ("Show All Strikes", menu.items[8].text);
    EXPECT_EQ("Show Near Strikes", OptionMenu(2, 1, 1).items[8].text);
  }
  ScopedCompanyTypeForTesting type(2);
  const SeenMenu menu = OptionMenu(2, 0, 0);
  // Two inputs differ from the block above, the company type and the chart right. Together they
  // remove 50024, 50006, 50007 and both pop-ups.
  EXPECT_EQ((std::vector<UINT>{50000, 50002, 50004, 50005, 50025}), menu.Ids());
  EXPECT_TRUE(menu.Greyed().empty());
}

}  // namespace
