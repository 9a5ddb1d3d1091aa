// The signed-on terminal on a real X server, fed by the test broker in the process: an order
// pane opened from the ribbon shows over the quote board with its fields painted, and keeps
// its pixels while the board's prices arrive and the board repaints its rows beside and under
// it, also once the board was clicked and the pane brought forward again from its menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_ticket.h"
#include "quoteboard/market_list_pane_view.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_frames.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_view.h"
#include "terminal_on_screen.h"
#include "testbroker/broker_options.h"
#include "testbroker/price_walk.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/quote_board_for_testing.h"
#include "torvi/mainfrm.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

// The quote menu's "Advanced Order".
constexpr UINT kQuoteMenuAdvancedOrder = 50000;

using PaneOverQuoteBoardTest = TerminalOnScreenTest;

TEST_F(PaneOverQuoteBoardTest, ThePanesPixelsStayWhileTheBoardsPricesArrive) {
  ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  auto* board = dynamic_cast<CQuoteBoardDockPane*>(Frame()->FindPaneByID(kDefaultQuotePane));
  ASSERT_NE(board, nullptr) << "the default arrangement's market price pane";
  CQuoteBoardModel& model = QuoteTabView(*board, 0)->GetQuoteDocument()->GetModel();
  for (const char* symbol : {"HSIF4", "HHIF4", "MHIF4"}) ASSERT_TRUE(model.AddSymbolByCode(symbol, -2)) << symbol;
  CQuoteBoardList& grid = *QuoteTabFrame(*board, 0)->GetGrid();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !grid.GetItemText(0, quote_columns::kLast).IsEmpty(); }))
      << "the feed's prices reach the board";

  // The ribbon's Advanced Order, as a person presses it: the pane floats over the board.
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kAdvancedOrderCommand, 0);
  win32::PumpUntilIdleForTesting();
  CDockablePane* pane = AdvanceOrderModule::IOrderTicket::GetInstance()->GetLastDlg();
  ASSERT_NE(pane, nullptr);
  CPaneFrameWnd* floating = pane->GetParentMiniFrame();
  ASSERT_NE(floating, nullptr) << "the pane floats";
  CRect over;
  floating->GetWindowRect(&over);
  over.IntersectRect(over, CRect(0, 0, screen_.width(), screen_.height()));
  CRect row;
  ASSERT_TRUE(grid.GetItemRect(0, &row, LVIR_BOUNDS));
  grid.ClientToScreen(&row);
  CRect under;
  ASSERT_TRUE(under.IntersectRect(over, row)) << "the pane covers the board's first row";
  // The part of the row the display shows right of the pane, which the board repaints.
  const CRect beside(over.right + 2, row.top, std::min<LONG>(row.right, screen_.width()), row.bottom);
  ASSERT_GT(beside.Width(), 40) << "the first row shows beside the pane";

  // A point of the pane's own face, between its price and quantity edits.
  CRect price;
  CRect quantity;
  pane->GetDlgItem(kPriceEdit)->GetWindowRect(&price);
  pane->GetDlgItem(kQtyEdit)->GetWindowRect(&quantity);
  const CPoint face((price.left + price.right) / 2, (price.bottom + quantity.top) / 2);
  auto pane_shown = [&] {
    return screen_.WaitUntil([&] {
      win32::PumpUntilIdleForTesting();
      return screen_.Pixel(face.x, face.y) == ScreenColourOf(kPaneFace);
    });
  };
  ASSERT_TRUE(pane_shown()) << "the new pane shows over the board";
  // Its fields are painted the first time it shows: the edits' white insides.
  for (UINT id : {kSymbolEdit, kPriceEdit, kQtyEdit}) {
    CRect edit;
    pane->GetDlgItem(id)->GetWindowRect(&edit);
    const CPoint middle = edit.CenterPoint();
    EXPECT_TRUE(screen_.WaitUntil([&] {
      win32::PumpUntilIdleForTesting();
      return screen_.Pixel(middle.x, middle.y) == ScreenColourOf(RGB(255, 255, 255));
    })) << "edit "
        << id << " is not painted";
  }

  // The person clicks the board beside the pane: the board comes forward over it.
  CRect grid_client;
  grid.GetClientRect(&grid_client);
  grid.ClientToScreen(&grid_client);
  CRect last_row;
  ASSERT_TRUE(grid.GetItemRect(grid.GetItemCount() - 1, &last_row, LVIR_BOUNDS));
  grid.ClientToScreen(&last_row);
  const CPoint empty_board(over.right + 40, last_row.bottom + 12);
  ASSERT_LT(empty_board.y, std::min<LONG>(grid_client.bottom, screen_.height()));
  screen_.Click(empty_board.x, empty_board.y);
  EXPECT_TRUE(screen_.WaitUntil([&] {
    win32::PumpUntilIdleForTesting();
    return screen_.Pixel(face.x, face.y) != ScreenColourOf(kPaneFace);
  })) << "the clicked board never came over the pane";

  // Then asks for an order on the first row from its menu: the pane is filled and comes
  // forward again, over the board.
  int cell_column = -1;
  CRect cell;
  for (int column = 1; column < grid.GetHeaderCtrl()->GetItemCount() && cell_column < 0; ++column) {
    if (!grid.GetCellRect(0, column, LVIR_BOUNDS, cell)) continue;
    CRect on_screen = cell;
    grid.ClientToScreen(&on_screen);
    if (on_screen.left > over.right + 2 && on_screen.right < screen_.width()) cell_column = column;
  }
  ASSERT_GE(cell_column, 0) << "a cell of the first row beside the pane";
  {
    win32::testing::ScopedModalResponder menu([](const win32::ModalRequest& request) {
      return win32::ModalReply::End(request.menu != nullptr ? kQuoteMenuAdvancedOrder : IDOK);
    });
    CPoint at = cell.CenterPoint();
    grid.ClientToScreen(&at);
    screen_.Click(at.x, at.y, 3);
    ASSERT_TRUE(testsupport::PumpUntil([&] {
      return AdvanceOrderModule::IOrderTicket::GetInstance()->GetLastDlg() == pane &&
             dynamic_cast<IAdvOrderPane*>(pane)->GetSymbolText() == CString(u"HSIF4");
    })) << "the menu's Advanced Order filled the pane";
  }
  ASSERT_TRUE(pane_shown()) << "the pane came forward over the board";

  // The pane keeps the keyboard, on a button, so that no caret blinks in it.
  ASSERT_NE(pane->GetDlgItem(kResetButton), nullptr);
  pane->GetDlgItem(kResetButton)->SetFocus();
  ShowPainted();
  const kit_testing::XScreenImage pane_before = Shot(over);
  const kit_testing::XScreenImage row_before = Shot(beside);
  bool row_repainted = false;
  testbroker::PriceWalk walk(broker_.seed(), testbroker::BrokerOptions().random_seed);
  for (int step = 0; step < 8; ++step) {
    SCOPED_TRACE(step);
    const CString last = grid.GetItemText(0, quote_columns::kLast);
    // Steps of the market until the first row's symbol has moved: the walk beside the
    // broker's, on the same seed, tells which step moves it.
    const double walked = walk.Find("HSIF4")->last;
    for (int tries = 0; tries < 50 && walk.Find("HSIF4")->last == walked; ++tries) {
      broker_.server().StepPrices();
      walk.Step();
    }
    ASSERT_NE(walk.Find("HSIF4")->last, walked) << "the market never moved the first row's symbol";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return grid.GetItemText(0, quote_columns::kLast) != last; }))
        << "a price push reaches the first row";
    Settle();
    const kit_testing::XScreenImage pane_now = Shot(over);
    row_repainted = row_repainted || DifferingPixels(row_before, Shot(beside)) > 0;
    const int differing = DifferingPixels(pane_before, pane_now);
    EXPECT_EQ(differing, 0) << "the board drew over the pane";
    if (differing != 0) {
      pane_before.SavePng(testing::TempDir() + "pane_before.png");
      pane_now.SavePng(testing::TempDir() + "pane_after.png");
      break;
    }
  }
  EXPECT_TRUE(row_repainted) << "the board never repainted the row beside the pane";
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
