// What the history panes share beside their base: REQUEST's rest on the pane's own timer,
// and the menu of a right click on a list's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/virtual_time_for_testing.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/controls.h"
#include "shared_controls/request_rest.h"
#include "shared_controls/rows_menu.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/menu.h"
#include "win32/message.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

// Drives a request button's rest with virtual time and a list's right-click menu with simulated
// input, both on one host window. The host passes WM_TIMER to the rest and NM_RCLICK to
// ShowRowsMenu, and keeps the menu commands it gets, so a test reads the outcome from the host's
// public fields. Time is advanced by the tests, and messages are pumped after each step so that
// due timers reach the host before anything is checked.
constexpr UINT kRestButton = 310;
constexpr UINT kRestList = 311;
constexpr UINT_PTR kRestTimer = 101;
constexpr UINT kExportItem = 4001;
constexpr UINT kCancelItem = 4002;

// A pane with REQUEST and a list: its timer goes to the rest, its list's right clicks show
// the rows' menu, and the commands it gets are kept.
class HistoryPartsHost : public kit_testing::TestHost {
 public:
  // The host has no window yet here, so the rest gets the pane and two ids; SetUp creates the
  // button under the same id before a test calls Begin.
  HistoryPartsHost() : rest(*this, kRestButton, kRestTimer) {}

  CRequestRest rest;
  std::vector<RowsMenuItem> items;
  std::vector<UINT> chosen;
  // Timer messages that OnTimer declined by returning false.
  int other_timers = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Timer messages end here whether or not the rest took them; the base class sees none.
    if (message == WM_TIMER) {
      if (!rest.OnTimer(wParam)) ++other_timers;
      return 0;
    }
    return TestHost::WindowProc(message, wParam, lParam);
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code != NM_RCLICK) return TestHost::OnNotify(wParam, lParam, result);
    ShowRowsMenu(*this, header, result, items);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // Windows sends a menu command with lParam 0 and a control's notification with the control's
    // handle, so presses of the REQUEST button are not recorded.
    if (lParam == 0) chosen.push_back(LOWORD(wParam));
    return TestHost::OnCommand(wParam, lParam);
  }
};

class HistoryPanePartsTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateHost(CSize(500, 300)));
    ASSERT_TRUE(button_.Create(u"REQUEST", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 34), &host_, kRestButton));
  }

  bool RequestEnabled() const { return button_.IsWindowEnabled() != FALSE; }
  // Goes second by second because Windows merges overdue ticks of a timer into one WM_TIMER; a
  // single long jump could lose counts.
  void Wait(base::VirtualTimeForTesting& clock, int seconds) {
    for (int second = 0; second < seconds; ++second) {
      clock.Advance(base::TimeDelta::FromSeconds(1));
      win32::PumpUntilIdleForTesting();
    }
  }

  HistoryPartsHost host_;
  CButton button_;
};

TEST_F(HistoryPanePartsTest, RequestRestsTenSecondsFromTheLastRequestOrUntilItsAnswer) {
  base::VirtualTimeForTesting clock;
  host_.rest.Begin();
  EXPECT_TRUE(host_.rest.IsResting());
  EXPECT_FALSE(RequestEnabled());
  Wait(clock, 5);
  host_.rest.Begin();
  // Fourteen seconds after the first request but nine after the second, so a rest counted from the
  // first would be over by now.
  Wait(clock, 9);
  EXPECT_FALSE(RequestEnabled()) << "a request during the rest counts from ten again";
  Wait(clock, 1);
  EXPECT_TRUE(RequestEnabled());
  EXPECT_FALSE(host_.rest.IsResting());

  host_.rest.Begin();
  Wait(clock, 3);
  host_.rest.End();
  EXPECT_TRUE(RequestEnabled()) << "the answer ends the rest";
  host_.rest.Begin();
  // Had the three seconds before End still counted, this rest would be over at twelve.
  Wait(clock, 9);
  EXPECT_FALSE(RequestEnabled()) << "the timer of the ended rest counts no more";
  Wait(clock, 1);
  EXPECT_TRUE(RequestEnabled());
  Wait(clock, 20);
  EXPECT_TRUE(RequestEnabled());
  // Called directly and not through WindowProc, so it leaves other_timers at 0 for the next check.
  EXPECT_FALSE(host_.rest.OnTimer(kRestTimer + 1)) << "another timer is the pane's own";
  EXPECT_EQ(host_.other_timers, 0) << "no timer goes on after the rest";
}

TEST_F(HistoryPanePartsTest, ARightClickOnARowShowsItsCommandsAndOutsideTheRowsNone) {
  CGridListCtrlEx list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 40, 490, 290), &host_, kRestList));
  list.InsertHiddenLabelColumn();
  // The hidden label column takes index 0, so the first visible column is 1.
  list.InsertColumnTrait(1, u"Status", LVCFMT_LEFT, 120, 1, CGridColumnTraitText::CreateInstance());
  list.SetItemText(list.InsertItem(0, u""), 1, u"Approved");
  win32::PumpUntilIdleForTesting();
  host_.items = {{kExportItem, u"Export CSV"}, {kCancelItem, u"Cancel Voucher", false}};
  struct Item {
    UINT id;
    std::u16string text;
    bool greyed;
  };
  std::vector<Item> shown;
  int menus = 0;
  {
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (request.kind != win32::ModalKind::kPopupMenu) return win32::ModalReply::End(0);
      ++menus;
      // Copies the entries while the menu is open, so the checks below need no menu handle.
      for (int position = 0; position < ::GetMenuItemCount(request.menu); ++position) {
        const UINT id = ::GetMenuItemID(request.menu, position);
        WCHAR text[64] = {};
        ::GetMenuStringW(request.menu, id, text, 64, MF_BYCOMMAND);
        shown.push_back({id, text, (::GetMenuState(request.menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0});
      }
      return win32::ModalReply::End(kExportItem);
    });
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(0, 1, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
    // The list is 250 high and holds one row, so y 230 is inside it but well below that row.
    win32::ClickForTesting(list.GetSafeHwnd(), CPoint(200, 230), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_EQ(menus, 1) << "none below the rows";
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].id, kExportItem);
  EXPECT_EQ(shown[0].text, u"Export CSV");
  EXPECT_FALSE(shown[0].greyed);
  EXPECT_EQ(shown[1].id, kCancelItem);
  EXPECT_EQ(shown[1].text, u"Cancel Voucher");
  EXPECT_TRUE(shown[1].greyed);
  EXPECT_EQ(host_.chosen, std::vector<UINT>{kExportItem});
}

}  // namespace
