// The COVER CALL tab of trader01's account window against the test broker: after a switch to
// the stock option account S1 the tab lists S1's sold calls, a person covers 3 of a call
// through the covered cell's pick list, and the broker's pushed list and a fresh query of it
// agree with the row's Covered and Uncovered Qty.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/positions/cover_call_cells.h"
#include "account/positions/cover_call_view.h"
#include "account_window_end_to_end_fixture.h"
#include "mfc/tab_view.h"
#include "testsupport/pump_for_testing.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

// The seeded call whose cover the person changes: 10 sold, 4 covered.
constexpr int kCallRow = 1;
constexpr int kOrderNoColumn = 1;

class CoverCallEndToEndTest : public AccountWindowEndToEndTest {
 protected:
  CCoverCallView* CoverCalls() {
    CAccountDocument* document = Document();
    return document != nullptr ? DYNAMIC_DOWNCAST(CCoverCallView, document->GetView(RUNTIME_CLASS(CCoverCallView)))
                               : nullptr;
  }
  // The person picks the account window's tab that shows `view`.
  bool PickTabOf(CWnd& view) {
    CTabView* tabs = Document()->GetAccountView();
    if (tabs == nullptr) return false;
    for (int tab = 0; tab < tabs->GetTabControl().GetTabsNum(); ++tab) {
      if (tabs->GetTabControl().GetTabWnd(tab) != &view) continue;
      Document()->SetActiveTabView(tab);
      win32::PumpUntilIdleForTesting();
      return true;
    }
    return false;
  }
  static std::string Text(CCoverCallView& view, int row, int column) {
    return win32::Utf16ToUtf8(view.GetRowText(row, column).GetString());
  }
};

TEST_F(CoverCallEndToEndTest, TheStockOptionAccountsTabCoversThreeThroughThePickListAndTheBrokerAgrees) {
  broker_.Start();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Document() != nullptr && Document()->GetCurAccountID() == "A1"; }));

  // The switch to S1, the account of stock options alone.
  Document()->ChangeSubClientID("S1", 0);
  CCoverCallView* view = nullptr;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    view = CoverCalls();
    return view != nullptr && view->GetList().GetItemCount() == 3;
  })) << "S1's three sold calls";
  ASSERT_TRUE(PickTabOf(*view)) << "the COVER CALL tab";
  ASSERT_TRUE(view->IsWindowVisible());
  ASSERT_EQ("SO000002", Text(*view, kCallRow, kOrderNoColumn));
  EXPECT_EQ("4", Text(*view, kCallRow, CCoverCallView::kCoveredColumn));
  EXPECT_EQ("6", Text(*view, kCallRow, CCoverCallView::kUncoveredColumn));

  // A click on the covered cell opens the pick list; the person clicks its row "3".
  view->GetList().EnsureVisible(kCallRow, FALSE);
  CRect cell;
  view->GetList().GetSubItemRect(kCallRow, CCoverCallView::kCoveredColumn, LVIR_BOUNDS, cell);
  win32::ClickForTesting(view->GetList().GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  CListPopup* popup = view->GetCoverQtyTrait()->GetPopup();
  ASSERT_TRUE(popup != nullptr && popup->IsWindowVisible()) << "the pick list";
  // The list shows the highest quantities first; the person presses its down button until 3
  // shows.
  int three = -1;
  for (int press = 0; press < 10 && three < 0; ++press) {
    for (int row = 0; row < popup->GetRowCount() && three < 0; ++row) {
      if (popup->GetRowText(row) == CString(u"3")) three = row;
    }
    if (three >= 0) break;
    CRect down;
    popup->GetDownButton().GetClientRect(down);
    win32::ClickForTesting(popup->GetDownButton().GetSafeHwnd(), down.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  std::string rows;
  for (int row = 0; row < popup->GetRowCount(); ++row)
    rows += win32::Utf16ToUtf8(popup->GetRowText(row).GetString()) + "|";
  ASSERT_GE(three, 0) << "3 is on the list: " << rows;
  popup->GetList().EnsureVisible(three, FALSE);
  CRect pick;
  popup->GetList().GetItemRect(three, pick, LVIR_BOUNDS);
  win32::ClickForTesting(popup->GetList().GetSafeHwnd(), pick.CenterPoint());

  // The broker amends the cover and pushes the account's calls back.
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return view->GetList().GetItemCount() == 3 && Text(*view, kCallRow, CCoverCallView::kCoveredColumn) == "3";
  })) << "covered "
      << Text(*view, kCallRow, CCoverCallView::kCoveredColumn);
  EXPECT_EQ("7", Text(*view, kCallRow, CCoverCallView::kUncoveredColumn));
  EXPECT_EQ("200", Text(*view, 0, CCoverCallView::kCoveredColumn)) << "the other calls stay";

  // A fresh query of the broker answers the same.
  view->GetList().DeleteAllItems();
  ASSERT_TRUE(view->GetModel().ReqCoverCallQueryValue("S1"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return view->GetList().GetItemCount() == 3; }));
  EXPECT_EQ("3", Text(*view, kCallRow, CCoverCallView::kCoveredColumn));
  EXPECT_EQ("7", Text(*view, kCallRow, CCoverCallView::kUncoveredColumn));

  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
