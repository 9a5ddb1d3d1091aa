// The strategy position tab over fake strategy requests: its form and columns, the cell
// texts, the row menu, "Reflush" with its five-second guard, the summary dialog refreshed
// with the tab, the CSV text, the headings of string 1651 and the clearing of an account's
// rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/strategy/strategy_position_summary_view.h"
#include "account/strategy/strategy_position_view.h"
#include "cash_voucher_fixture.h"
#include "module/account_strings.h"
#include "strategy_fixture.h"
#include "testsupport/refused_export_for_testing.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"

namespace account_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using View = CStrategyPositionView;

// Tests drive the tab through the window messages a person's actions produce and read it back as
// UTF-8 cell texts. The helpers go through view_, so a test calls Open first. The list gets its
// rows from the answers a test gives to the requests recorded in requests_, so Answer comes before
// any check of rows.
class StrategyPositionViewTest : public StrategyViewTest {
 protected:
  CMultipurposeGridListCtrl& list() { return view_->GetListForTesting(); }
  std::string Cell(int row, int column) { return Utf8Of(list().GetItemText(row, column)); }
  std::vector<std::string> Column(int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < list().GetItemCount(); ++row) texts.push_back(Cell(row, column));
    return texts;
  }
  // The notification goes straight to the tab, so it arrives even while the button is disabled.
  // The second Reflush click of the guard test relies on this.
  void Click(UINT button) {
    view_->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(view_->GetDlgItem(button)->GetSafeHwnd()));
    Settle();
  }
  // The menu a right-click on `row` tracks: its items, each "text" or "text (greyed)";
  // nothing when no menu comes.
  std::vector<std::string> RightClickMenu(int row) {
    std::vector<std::string> items;
    // Tracking a menu blocks until it ends, so the items are read from inside the responder, while
    // the menu handle is still valid. Ending with 0 chooses no command, so nothing is split or
    // exported.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.kind != ModalKind::kPopupMenu) return ModalReply::End(0);
      // Items are read by position, which gives them in the order shown.
      for (int index = 0; index < ::GetMenuItemCount(request.menu); ++index) {
        WCHAR text[64] = {};
        ::GetMenuStringW(request.menu, static_cast<UINT>(index), text, 64, MF_BYPOSITION);
        const UINT state = ::GetMenuState(request.menu, static_cast<UINT>(index), MF_BYPOSITION);
        items.push_back(Utf8Of(CString(text)) + ((state & MF_GRAYED) != 0 ? " (greyed)" : ""));
      }
      return ModalReply::End(0);
    });
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = list().GetSafeHwnd();
    click.hdr.idFrom = View::kList;
    click.hdr.code = NM_RCLICK;
    // The row comes from iItem alone and not from a mouse position, so -1 stands for a click below
    // the rows. SendMessage returns after the menu has ended, so the items are complete by then.
    click.iItem = row;
    view_->SendMessage(WM_NOTIFY, View::kList, reinterpret_cast<LPARAM>(&click));
    return items;
  }
};

TEST_F(StrategyPositionViewTest, TheTabListsThePositionsWithTheirTexts) {
  CStrategyPositionView& view = Open();
  // The three market checks exist on the tab but must stay hidden.
  for (UINT check : {View::kStockCheck, View::kFuturesCheck, View::kGlobalFuturesCheck}) {
    EXPECT_FALSE(view.GetDlgItem(check)->IsWindowVisible()) << check;
  }
  // Order No stands at column 1, not 0, so the column numbers in these tests count from there.
  ASSERT_EQ(24, list().GetColumnCount());
  EXPECT_EQ("Order No", Utf8Of(list().GetColumnHeading(1)));
  EXPECT_EQ("Strategy", Utf8Of(list().GetColumnHeading(View::kStrategyColumn)));
  ASSERT_EQ(1u, requests_.position_asks.size());
  EXPECT_EQ("A1", requests_.position_asks[0].account);
  // The first two numbers are quantity and strategy. O1 has 1 in both of the next two and reads
  // Call and Buy; O2 with 2 and 0 and O3 with 3 and 2 read Put and Sell, so a value other than 1
  // falls to the second word.
  Answer({{"O1", 1200, 0, 1, 1, 1234.0}, {"O2", 2, 3, 2, 0}, {"O3", 1, 5, 3, 2}});
  ASSERT_EQ(3, list().GetItemCount());
  EXPECT_EQ((std::vector<std::string>{"O1", "O2", "O3"}), Column(1));
  EXPECT_EQ((std::vector<std::string>{"K1", "K2", "K3"}), Column(2));
  EXPECT_EQ((std::vector<std::string>{"Call", "Put", "Put"}), Column(5)) << "any side but 1 is a put";
  EXPECT_EQ((std::vector<std::string>{"Buy", "Sell", "Sell"}), Column(8));
  EXPECT_EQ((std::vector<std::string>{"1,200", "2", "1"}), Column(View::kQtyColumn));
  EXPECT_EQ((std::vector<std::string>{"0", "3", "5"}), Column(View::kStrategyColumn));
  EXPECT_EQ("1,234", Cell(0, 11)) << "the symbol's decimals, with the thousands separator";
  EXPECT_EQ("HSI17200CF", Cell(0, 3));
}

TEST_F(StrategyPositionViewTest, TheRowMenuGreysSplitForOneLotAndNoMenuComesBelowTheRows) {
  Open();
  // One lot cannot be divided, so O1 greys the split item while O2 with two lots offers it. The
  // item stays in the menu either way.
  Answer({{"O1", 1, 0}, {"O2", 2, 1}});
  EXPECT_EQ((std::vector<std::string>{"Split Qty (greyed)", "Export to CSV"}), RightClickMenu(0));
  EXPECT_EQ((std::vector<std::string>{"Split Qty", "Export to CSV"}), RightClickMenu(1));
  EXPECT_TRUE(RightClickMenu(-1).empty());
}

TEST_F(StrategyPositionViewTest, AnExportToAFileThatCannotBeCreatedIsTold) {
  Open();
  Answer({{"O1", 1, 0}});
  // The refusal must be in place before the right-click, because the menu and what follows it run
  // inside that message.
  testsupport::RefusedExportForTesting refused(View::kExportCommand);
  NMITEMACTIVATE click{};
  click.hdr.hwndFrom = list().GetSafeHwnd();
  click.hdr.idFrom = View::kList;
  click.hdr.code = NM_RCLICK;
  click.iItem = 0;
  view_->SendMessage(WM_NOTIFY, View::kList, reinterpret_cast<LPARAM>(&click));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(refused.ToldOnce());
  // The failed export leaves the list as it was.
  EXPECT_EQ(1, list().GetItemCount());
}

TEST_F(StrategyPositionViewTest, ReflushShowsOnlyTheLatestAnswerAndComesBackAfterFiveSeconds) {
  Open();
  Answer({{"O1", 1, 0}});
  CButton& refresh = view_->GetRefreshButtonForTesting();
  Click(View::kRefreshButton);
  EXPECT_FALSE(refresh.IsWindowEnabled());
  EXPECT_EQ(0, list().GetItemCount()) << "the list empties at the click";
  Click(View::kRefreshButton);
  // Ask 0 is the one from Open, ask 1 the first click and ask 2 the second, so answers below name
  // their ask by these indexes.
  ASSERT_EQ(3u, requests_.position_asks.size());
  EXPECT_FALSE(requests_.AnswerPositions(1, StrategyList({{"O7", 7, 0}}))) << "the first click's session is gone";
  Answer({{"O8", 8, 1}, {"O9", 9, 2}}, 2);
  EXPECT_EQ((std::vector<std::string>{"O8", "O9"}), Column(1));
  // The clock has not moved here, so it is the answer and not the five seconds that gives the
  // button back.
  EXPECT_TRUE(refresh.IsWindowEnabled());

  // Without an answer the button waits five seconds, and the earlier click's task does not
  // count once a later request replaced its session.
  Click(View::kRefreshButton);
  // Timeline from this click: the second click comes at 3 s. At 6 s the first click's five seconds
  // are over but only three have passed since the second, so the button stays disabled. At 8 s,
  // which is 3 + 5, it is enabled.
  clock_.Advance(base::TimeDelta::FromSeconds(3));
  Settle();
  Click(View::kRefreshButton);
  clock_.Advance(base::TimeDelta::FromSeconds(3));
  Settle();
  EXPECT_FALSE(refresh.IsWindowEnabled());
  clock_.Advance(base::TimeDelta::FromSeconds(2));
  Settle();
  EXPECT_TRUE(refresh.IsWindowEnabled());
}

TEST_F(StrategyPositionViewTest, TheSummaryDialogIsRefreshedWithTheTab) {
  Open();
  Answer({{"O1", 1, 0}});
  Click(View::kSummaryButton);
  ASSERT_NE(view_->GetSummaryDialog(), nullptr);
  ASSERT_EQ(1u, requests_.summary_asks.size());
  EXPECT_EQ("A1", requests_.summary_asks[0].account);
  EXPECT_TRUE(view_->GetSummaryDialog()->IsWindowVisible());
  // Hidden is not closed: the dialog still exists, so Reflush asks for its summary too and
  // replaces the session of the first ask.
  view_->GetSummaryDialog()->ShowWindow(SW_HIDE);
  Click(View::kRefreshButton);
  EXPECT_EQ(2u, requests_.summary_asks.size()) << "hidden, it still reloads";
  EXPECT_FALSE(requests_.summary_asks[0].session) << "its earlier session is gone";
}

TEST_F(StrategyPositionViewTest, TheCsvTextDropsTheCellsCommasAndAnEmptyListHasTwoLines) {
  Open();
  // An answer without rows still leaves the CSV its title line and its heading line.
  Answer({});
  CString empty = view_->BuildCSVText();
  EXPECT_EQ(0, empty.Find(u"Strategy Position PART \r\nOrder No,SKey,Symbol,"));
  // Replacing the line end with itself changes nothing; the returned count is the number of lines.
  EXPECT_EQ(2, empty.Replace(u"\r\n", u"\r\n"));
  Answer({{"O1", 1200, 2}});
  const std::string text = Utf8Of(view_->BuildCSVText());
  // The cell shows 1,200 but the CSV has 1200. With the comma kept, the quantity would spread over
  // two columns and shift those after it.
  EXPECT_NE(std::string::npos, text.find("\r\nO1,K1,HSI17200CF,20240130,Call,17200,20240228,Buy,230,1200,"));
  EXPECT_NE(std::string::npos, text.find(",2\r\n")) << "the strategy ends the row";
}

TEST_F(StrategyPositionViewTest, AnEmptyString1651KeepsTheDefaultHeadings) {
  // The empty text is set before Open, so the headings are built with it in force from the start.
  account::ScopedAccountStringForTesting headings(View::kHeadingsText, CString());
  Open();
  EXPECT_EQ("Order No", Utf8Of(list().GetColumnHeading(1)));
  EXPECT_EQ("Vega", Utf8Of(list().GetColumnHeading(22)));
  EXPECT_EQ("Strategy", Utf8Of(list().GetColumnHeading(23)));
  {
    account::ScopedAccountStringForTesting named(View::kHeadingsText, CString(u"No||Key"));
    // SetLang builds the headings again from the string now in force. No goes to column 1 and Key
    // to column 2, as the empty token between them takes no column; column 3 has no token left and
    // shows its default.
    view_->SetLang(0);
    EXPECT_EQ("No", Utf8Of(list().GetColumnHeading(1)));
    EXPECT_EQ("Key", Utf8Of(list().GetColumnHeading(2))) << "empty tokens are skipped";
    EXPECT_EQ("Symbol", Utf8Of(list().GetColumnHeading(3)));
  }
}

TEST_F(StrategyPositionViewTest, ClearingTheTabLetsGoOfTheAccountsRowsForLaterSorts) {
  Open();
  Answer({{"O1", 1, 0}, {"O2", 2, 1}});
  view_->ClearData();
  EXPECT_EQ(0, list().GetItemCount());
  // Sorting after the clear is the real check: rows still held by the tab would return to the list
  // here, though it looked empty before.
  list().SetMultiColumnSortLevel(0, View::kQtyColumn);
  list().SetSorterState();
  Settle();
  EXPECT_EQ(0, list().GetItemCount()) << "a sort after the switch brings nothing back";
  EXPECT_FALSE(view_->GetPositionAt(0));
}

}  // namespace
}  // namespace account_testing
