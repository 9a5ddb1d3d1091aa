// The signed-on terminal on a real X server, as trader02: a person clicks the ribbon's Order
// History and then its REQUEST. The demo account's stock options order of two days ago
// shows in the grid; its futures order of nine days ago, before the pickers' seven days,
// does not. The broker dates its past orders back from its clock's day, which the test sets
// to the day the pickers end on, so that it passes on any date.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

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
};

TEST_F(OrderHistoryOnScreenTest, TheDemoUsersOrderOfTheLastDaysShowsAndAnOlderOneDoesNot) {
  ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  CMFCRibbonBar& ribbon = Frame()->GetRibbonBar();
  CMFCRibbonBaseElement* button = ribbon.FindByID(kOrderHistoryCommand, TRUE);
  ASSERT_NE(button, nullptr) << "Order History on the ribbon's shown category";
  ShowPainted();
  ClickOnScreen(ribbon, button->GetRect());
  COrderHistoryView* view = nullptr;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    auto* pane = DYNAMIC_DOWNCAST(COrderHistoryDockPane, Frame()->FindPaneByID(kOrderHistoryCommand));
    view = pane != nullptr ? pane->GetView() : nullptr;
    return view != nullptr && ::IsWindowVisible(view->GetSafeHwnd());
  })) << "the click opened the order history pane";
  const std::string day(CStringA(view->GetTo().Format(u"%Y%m%d")).GetString());
  broker_.server().RunControlLine("clock " + day + "120000000");
  ShowPainted();
  CWnd* request = view->GetDlgItem(COrderHistoryView::kRequestButton);
  ASSERT_NE(request, nullptr);
  CRect place;
  request->GetClientRect(&place);
  ClickOnScreen(*request, place);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return view->GetMode().GetItemCount() > 0; })) << "the grid shows a row";
  Settle();
  EXPECT_EQ(1, view->GetMode().GetItemCount()) << "the order of nine days ago is not shown";
  EXPECT_EQ(CString(u"H0000004"), view->GetMode().GetCellText(0, 1));
  EXPECT_EQ(CString(u"TCH300C4"), view->GetMode().GetCellText(0, 5));
  // The row as the screen shows it: the list's first row is painted, not blank.
  CRect row;
  ASSERT_TRUE(view->GetList().GetCellRect(0, 1, LVIR_BOUNDS, row));
  view->GetList().ClientToScreen(&row);
  const kit_testing::XScreenImage cell = Shot(row);
  EXPECT_GT(static_cast<int>(cell.pixels.size()) - cell.Count(cell.At(0, 0)), 0) << "the order number is drawn";
  CRect shown;
  view->GetWindowRect(&shown);
  const std::string file = "order_history_on_screen_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(Shot(shown).SavePng(testing::TempDir() + file));
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) Shot(shown).SavePng(std::string(kept) + "/" + file);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
