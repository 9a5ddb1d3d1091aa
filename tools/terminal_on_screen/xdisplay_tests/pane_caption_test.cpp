// The signed-on terminal on a real X server: a person double-clicks the caption of a floating
// pane that was never docked. The pane stays where it floats, and nothing else of the frame
// moves: its ribbon, the quote board and the other panes keep their places.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "order_ticket/order_ticket.h"
#include "terminal_on_screen.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/mainfrm.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace torvi_test {
namespace {

using PaneCaptionTest = TerminalOnScreenTest;

// Every shown top-level window of the program with its rectangle, "<handle>: l,t,r,b".
std::set<std::string> ShownWindows() {
  std::set<std::string> shown;
  for (HWND window = ::GetTopWindow(nullptr); window != nullptr; window = ::GetWindow(window, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(window)) continue;
    RECT rect{};
    ::GetWindowRect(window, &rect);
    char text[96];
    std::snprintf(text, sizeof(text), "%p: %ld,%ld,%ld,%ld", static_cast<void*>(window), static_cast<long>(rect.left),
                  static_cast<long>(rect.top), static_cast<long>(rect.right), static_cast<long>(rect.bottom));
    shown.insert(text);
  }
  return shown;
}

TEST_F(PaneCaptionTest, ADoubleClickOnANeverDockedPanesCaptionMovesNothing) {
  ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ::SendMessageW(Frame()->GetSafeHwnd(), WM_COMMAND, kAdvancedOrderCommand, 0);
  win32::PumpUntilIdleForTesting();
  CDockablePane* pane = AdvanceOrderModule::IOrderTicket::GetInstance()->GetLastDlg();
  ASSERT_NE(pane, nullptr);
  CPaneFrameWnd* floating = pane->GetParentMiniFrame();
  ASSERT_NE(floating, nullptr) << "the pane floats";
  HWND floating_window = floating->GetSafeHwnd();
  CRect frame_rect;
  floating->GetWindowRect(&frame_rect);
  CRect pane_client;
  pane->GetClientRect(&pane_client);
  pane->ClientToScreen(&pane_client);
  // The caption: above the pane's client area, clear of the frame's buttons at its right.
  const CPoint caption(frame_rect.left + 40, (frame_rect.top + pane_client.top) / 2);
  ASSERT_EQ(floating->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
  ASSERT_TRUE(screen_.WaitUntil([&] {
    win32::PumpUntilIdleForTesting();
    const CPoint face(pane_client.left + 3, pane_client.bottom - 3);
    return screen_.Pixel(face.x, face.y) != 0;
  })) << "the pane shows";
  Settle();
  const std::set<std::string> before = ShownWindows();

  screen_.DoubleClick(caption.x, caption.y);
  // The double click has arrived once the press after it has: a click on the caption, which
  // moves nothing either.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return ::GetActiveWindow() == floating_window; }));
  Settle();

  EXPECT_TRUE(pane->IsFloating()) << "the pane was docked into the frame";
  EXPECT_EQ(pane->GetParentMiniFrame(), floating) << "the pane left its floating frame";
  EXPECT_EQ(ShownWindows(), before) << "windows of the frame moved, were sized, shown or hidden";
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
