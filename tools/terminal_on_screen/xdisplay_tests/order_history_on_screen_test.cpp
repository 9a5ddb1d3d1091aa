// The signed-on terminal on a real X server, as trader02: a person clicks the ribbon's Order
// History and then its REQUEST. The demo account's stock options order of two days ago
// shows in the grid; its futures order of nine days ago, before the pickers' seven days,
// does not. The pickers' range holds the day, and the account's orders of the day show as
// well, until the broker's day is the next one. The broker dates its past orders back from
// its clock's day, which the test sets from the day the pickers end on, so that it passes
// on any date.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_base_element.h"
#include "order_query/order_history_dock_pane.h"
#include "order_query/order_history_view.h"
#include "terminal_on_screen.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/mainfrm.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

constexpr UINT kOrderHistoryCommand = 32884;

class OrderHistoryOnScreenTest : public TerminalOnScreenTest {
 protected:
  OrderHistoryOnScreenTest() {
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.panes.order_history = program.panes.order_history;
    // The pane's document template is the application's, as the program registers it.
    hooks_.register_document_templates = program.register_document_templates;
    hooks_.delete_account_templates = program.delete_account_templates;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // A futures order of B1 nine days back, beside the seed's options order of two days.
    testbroker::SeedPastOrder old = broker_.seed().past_orders.front();
    old.order_no = "H0000090";
    old.account = "B1";
    old.days_ago = 9;
    broker_.seed().past_orders.push_back(old);
  }
  void ClickOnScreen(CWnd& window, CRect place) {
    window.ClientToScreen(&place);
    screen_.Click(place.CenterPoint().x, place.CenterPoint().y);
  }
  // The program started and the pane opened from the ribbon's Order History as a person
  // does, the broker's day the one the pickers end on; null after a failure.
  COrderHistoryView* StartAndOpen() {
    EXPECT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
    if (!screen_.connected() || !Start()) return nullptr;
    win32::PumpUntilIdleForTesting();
    CMFCRibbonBar& ribbon = Frame()->GetRibbonBar();
    CMFCRibbonBaseElement* button = ribbon.FindByID(kOrderHistoryCommand, TRUE);
    EXPECT_NE(button, nullptr) << "Order History on the ribbon's shown category";
    if (button == nullptr) return nullptr;
    ShowPainted();
    ClickOnScreen(ribbon, button->GetRect());
    COrderHistoryView* view = nullptr;
    EXPECT_TRUE(testsupport::PumpUntil([&] {
      auto* pane = DYNAMIC_DOWNCAST(COrderHistoryDockPane, Frame()->FindPaneByID(kOrderHistoryCommand));
      view = pane != nullptr ? pane->GetView() : nullptr;
      return view != nullptr && ::IsWindowVisible(view->GetSafeHwnd());
    })) << "the click opened the order history pane";
    if (view != nullptr) SetBrokerDay(*view, 0);
    return view;
  }
  // REQUEST clicked; the order numbers of the rows the grid shows once the answer is in.
  std::vector<std::string> Request(COrderHistoryView& view) {
    ShowPainted();
    CWnd* request = view.GetDlgItem(COrderHistoryView::kRequestButton);
    EXPECT_NE(request, nullptr);
    if (request == nullptr) return {};
    view.GetMode().SetData(boost::make_shared<COrderHistoryView::Rows>());
    CRect place;
    request->GetClientRect(&place);
    ClickOnScreen(*request, place);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return view.GetMode().GetItemCount() > 0; })) << "the grid shows a row";
    Settle();
    std::vector<std::string> orders;
    for (int row = 0; row < view.GetMode().GetItemCount(); ++row) {
      orders.push_back(CStringA(view.GetMode().GetCellText(row, 1)).GetString());
    }
    std::sort(orders.begin(), orders.end());
    return orders;
  }
  // The broker's clock at noon of the day `days` after the one the pickers end on.
  void SetBrokerDay(COrderHistoryView& view, int days) {
    const CTime noon(view.GetTo().GetYear(), view.GetTo().GetMonth(), view.GetTo().GetDay(), 12, 0, 0);
    const CTime day = noon + CTimeSpan(days, 0, 0, 0);
    broker_.server().RunControlLine("clock " + std::string(CStringA(day.Format(u"%Y%m%d")).GetString()) + "120000000");
  }
  void SavePicture(COrderHistoryView& view, const std::string& name) {
    CRect shown;
    view.GetWindowRect(&shown);
    const std::string file = name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(Shot(shown).SavePng(testing::TempDir() + file));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) Shot(shown).SavePng(std::string(kept) + "/" + file);
  }
};

TEST_F(OrderHistoryOnScreenTest, TheDemoUsersOrderOfTheLastDaysShowsAndAnOlderOneDoesNot) {
  COrderHistoryView* view = StartAndOpen();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(std::vector<std::string>{"H0000004"}, Request(*view)) << "the order of nine days ago is not shown";
  EXPECT_EQ(CString(u"H0000004"), view->GetMode().GetCellText(0, 1));
  EXPECT_EQ(CString(u"TCH300C4"), view->GetMode().GetCellText(0, 5));
  // The row as the screen shows it: the list's first row is painted, not blank.
  CRect row;
  ASSERT_TRUE(view->GetList().GetCellRect(0, 1, LVIR_BOUNDS, row));
  view->GetList().ClientToScreen(&row);
  const kit_testing::XScreenImage cell = Shot(row);
  EXPECT_GT(static_cast<int>(cell.pixels.size()) - cell.Count(cell.At(0, 0)), 0) << "the order number is drawn";
  SavePicture(*view, "order_history_on_screen");
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

// The account's orders of the day, a futures and a stock options one, booked at the broker:
// over the pickers' range, which holds the day, they show beside the order of two days ago;
// once the broker's day is the next one the range no longer holds it, and only the orders of
// earlier days within it show.
TEST_F(OrderHistoryOnScreenTest, TheOrdersOfTheDayShowWhileTheRangeHoldsTheBrokersDay) {
  COrderHistoryView* view = StartAndOpen();
  ASSERT_NE(view, nullptr);
  std::vector<std::string> days;
  for (const char* booking : {"B1 HSIF4 buy 17000 1 1", "B1 TCH300C4 buy 1 1 1"}) {
    const std::string booked = broker_.server().RunControlLine(std::string("book-orders ") + booking);
    const std::size_t numbers = booked.find(": ");
    const std::size_t at = booked.find(" booked at");
    ASSERT_TRUE(numbers != std::string::npos && at != std::string::npos) << booked;
    days.push_back(booked.substr(numbers + 2, at - numbers - 2));
  }
  std::vector<std::string> expected = days;
  expected.push_back("H0000004");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, Request(*view)) << "the orders of the day beside the one of two days ago";
  std::vector<std::string> symbols;
  for (int row = 0; row < view->GetMode().GetItemCount(); ++row) {
    if (view->GetMode().GetCellText(row, 1) != CString(u"H0000004")) {
      symbols.push_back(CStringA(view->GetMode().GetCellText(row, 5)).GetString());
      EXPECT_EQ(CString(u"B1"), view->GetMode().GetCellText(row, 3));
      EXPECT_EQ(CString(u"Lee Siu Ming"), view->GetMode().GetCellText(row, 4));
    }
  }
  std::sort(symbols.begin(), symbols.end());
  EXPECT_EQ((std::vector<std::string>{"HSIF4", "TCH300C4"}), symbols);
  SavePicture(*view, "order_history_with_the_day");

  SetBrokerDay(*view, 1);
  EXPECT_EQ(std::vector<std::string>{"H0000004"}, Request(*view))
      << "the broker's day after the range: its orders of earlier days within the range alone";
  SavePicture(*view, "order_history_without_the_day");
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
