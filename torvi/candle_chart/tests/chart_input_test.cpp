// What a person does with the chart: keys through the host's 4047, the mouse, the drag
// band, the cross-hair's bar information and the context menu.
#include <gtest/gtest.h>

#include "chart_test_support.h"
#include "price_text.h"
#include "torviapi/context/kline_result.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/tech/tech_user.h"
#include "trend_lib/trend_afx.h"
#include "win32/input.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/timer.h"
#include "win32/ui_test_hooks.h"

namespace chart_testing {
namespace {

using namespace candle_chart;

// Shows 300 day bars whose newest 100, 200 to 299, fill the plot at 6 pixels a bar. A bar's x
// therefore starts at 6 * (index - 200) and the plot ends at 600; the tests' mouse points rely on
// these numbers.
class ChartInputTest : public ChartTest {
 protected:
  ChartInputTest() {
    ShowDays(u"HSIF4", 300);
    Send(WM_CHART_PRICE_FORMAT, 2, 0);
    win32::PumpUntilIdleForTesting();
    graph().SetVisibleRange(-1, -1, -1);
    graph().CalcVisibleRange();
    // The keyboard goes to the host: a click on its price scale.
    win32::ClickForTesting(host(), POINT{650, 10});
    win32::PumpUntilIdleForTesting();
  }
  // Shift reaches the chart both as a held key and in lParam, Control only as a held key. The pump
  // after the presses settles the key state before OnMessage runs, and the one after the releases
  // keeps a modifier from leaking into the next call.
  void Key(UINT key, bool shift = false, bool control = false) {
    if (shift) win32::KeyDownForTesting(VK_SHIFT);
    if (control) win32::KeyDownForTesting(VK_CONTROL);
    win32::PumpUntilIdleForTesting();
    graph().OnMessage(host(), WM_CHART_KEY, key, shift ? 1 : 0);
    if (control) win32::KeyUpForTesting(VK_CONTROL);
    if (shift) win32::KeyUpForTesting(VK_SHIFT);
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(ChartInputTest, KeysMoveTheCursorAndTheSelection) {
  ASSERT_EQ(graph().GetFirst(), 200);
  ASSERT_EQ(graph().GetLast(), 299);
  graph().SetVisibleRange(200, 299, -1);
  Key(VK_LEFT);
  EXPECT_EQ(graph().GetCursor(), 299) << "Left without a cursor goes to the last visible bar";
  graph().SetVisibleRange(200, 299, -1);
  Key(VK_RIGHT);
  EXPECT_EQ(graph().GetCursor(), 200) << "Right without a cursor goes to the first";
  graph().MoveCursorTo(210, FALSE, FALSE);
  Key(VK_LEFT, true);
  EXPECT_EQ(graph().GetCursor(), 209);
  EXPECT_EQ(graph().GetSelection(), (std::vector<int>{209, 210}));
  Key(VK_LEFT);
  EXPECT_TRUE(graph().GetSelection().empty());
  graph().SetVisibleRange(200, 299, 250);
  Key(VK_LEFT, false, true);
  // 250 - 94 = 156 lies before bar 200, so the jump is not held to the range that was visible.
  EXPECT_EQ(graph().GetCursor(), 250 - 94);
  // The jump before moved the cursor, so it is set again. 250 + 94 = 344 is past the end and stops
  // at 299.
  graph().SetVisibleRange(200, 299, 250);
  Key(VK_RIGHT, false, true);
  EXPECT_EQ(graph().GetCursor(), 299) << "twice +94, held at the last bar";
  Key(VK_ESCAPE);
  EXPECT_EQ(graph().GetCursor(), 299);
  Key(VK_HOME);
  EXPECT_EQ(graph().GetCursor(), graph().GetFirst());
}

TEST_F(ChartInputTest, AProjectedBarRefusesAZoom) {
  graph().MoveCursorTo(299, FALSE, FALSE);
  // Shift and Right at the last bar append a projected one, so 300 bars become 301. It is flat,
  // dated later than bar 299, and does not count as history.
  Key(VK_RIGHT, true);
  ASSERT_EQ(graph().GetShownKData().GetSize(), 301);
  const kdata_t& projected = graph().GetShownKData().ElementAt(300);
  EXPECT_EQ(graph().GetCursor(), 300);
  EXPECT_FLOAT_EQ(projected.open, projected.close);
  EXPECT_FLOAT_EQ(projected.high, projected.close);
  EXPECT_GT(projected.date, graph().GetShownKData().ElementAt(299).date);
  EXPECT_EQ(graph().GetLastHistoryDate(), static_cast<LONG>(graph().GetShownKData().ElementAt(299).date));
  Key(VK_UP);
  EXPECT_EQ(graph().GetStep(), 6);
  graph().MoveCursorTo(298, FALSE, FALSE);
  Key(VK_UP);
  EXPECT_EQ(graph().GetStep(), 7);
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(graph().GetStep(), 5);
}

TEST_F(ChartInputTest, EndWrapsTheShownTechniquesAndF8CyclesTheKType) {
  // The list belongs to the program's profile, which outlives this test, so a copy is kept and put
  // back after the loop.
  CTrvDWordArray& shown = AfxGetProfile().GetGraphTechsShow();
  CTrvDWordArray saved;
  saved.Copy(shown);
  // The test plug-in beside the program offers user techniques from 10000 on.
  const UINT users = CTechUser::GetTechUserCount();
  ASSERT_GT(users, 0u);
  struct Case {
    DWORD last;
    DWORD next;
  };
  // The ring runs from STT_DPER to the first user technique at 10000, and from the last user one
  // back to MACD. With two user techniques the last is 9999 + 2 = 10001.
  for (const Case& c : {Case{STT_DPER, 10000}, Case{9999 + users, STT_MACD}, Case{STT_MACD, STT_MIKE}}) {
    shown.RemoveAll();
    shown.Add(c.last);
    graph().SetVisibleRange(200, 299, -1);
    Key(VK_END);
    ASSERT_GT(shown.GetSize(), 0);
    EXPECT_EQ(shown[shown.GetSize() - 1], c.next) << c.last;
  }
  shown.Copy(saved);

  Send(WM_COMMAND, 12340);
  // The command before may send a request of its own, which must not be counted with the one from
  // F8.
  feed_.sent.clear();
  Key(VK_F8);
  EXPECT_EQ(graph().GetKType(), 1);
  ASSERT_EQ(feed_.sent.size(), 1u);
  EXPECT_EQ(feed_.sent[0].type, 1);
  EXPECT_EQ(graph().GetCursor(), 0);
}

TEST_F(ChartInputTest, DraggingABandZoomsAndABackwardDragZoomsOut) {
  const CRect main = graph().GetMainRect();
  // Over five bars, left to right: widened to fit fifteen pixels a bar before the zoom.
  const int y = main.top + 100;
  // The 3 aims at the middle of a 6 pixel bar: x 303 is bar 250 and x 327 is bar 254. At fifteen
  // pixels a bar the plot holds 600 / 15 = 40 bars, so the range must grow well past the five on
  // both sides.
  win32::DragForTesting(host(), POINT{6 * 50 + 3, y}, POINT{6 * 54 + 3, y});
  win32::PumpUntilIdleForTesting();
  EXPECT_LT(graph().GetFirst(), 250 - 5);
  EXPECT_GT(graph().GetLast(), 254 + 5);
  EXPECT_GT(graph().GetStep(), 6);
  // Right to left lowers the step three places.
  graph().SetStep(6);
  // The first drag changed the step and the range, and the points below count 6 pixels a bar from
  // bar 200.
  graph().SetVisibleRange(200, 299, -1);
  graph().CalcVisibleRange();
  win32::DragForTesting(host(), POINT{6 * 60 + 3, y}, POINT{6 * 10 + 3, y});
  win32::PumpUntilIdleForTesting();
  // Places are counted along the chart's own series of steps, not in pixels: three down from 6 is
  // 2, not 3.
  EXPECT_EQ(graph().GetStep(), 2);
}

TEST_F(ChartInputTest, AMouseMovePostsTheBarUnderItAndNothingOffTheBars) {
  win32::MessageSpyForTesting spy(host());
  spy.KeepOnly({WM_CHART_CURSOR_INFO});
  win32::MouseMoveForTesting(host(), POINT{6 * 99 + 2, 400});
  win32::PumpUntilIdleForTesting();
  ASSERT_FALSE(spy.messages().empty());
  // The message carries a pointer to the texts, not the texts themselves, so they are read before
  // the next mouse move. The move to x 6 * 99 + 2 = 596 falls on bar 299.
  const auto* texts = reinterpret_cast<const std::u16string*>(spy.messages().back().wParam);
  const kdata_t& bar = graph().GetShownKData().ElementAt(299);
  EXPECT_EQ(texts[0].size(), 10u) << "a date";
  EXPECT_EQ(texts[1], u"00:00:00");
  EXPECT_EQ(texts[2], std::u16string(FormatPrice(bar.open, 2).GetString()));
  EXPECT_EQ(texts[3], std::u16string(FormatPrice(bar.close, 2).GetString()));
  EXPECT_EQ(texts[6], std::u16string(FormatPrice(bar.volume, 0).GetString()));
  // x 650 is right of the plot's 600 pixels, so no bar lies under the mouse.
  win32::MouseMoveForTesting(host(), POINT{650, 200});
  win32::PumpUntilIdleForTesting();
  const auto* off = reinterpret_cast<const std::u16string*>(spy.messages().back().wParam);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(off[i].empty()) << i;
}

TEST_F(ChartInputTest, TheContextMenuOffersPeriodsAndPanesWithTheirChecks) {
  Send(WM_COMMAND, 12342);
  struct Item {
    UINT id;
    std::u16string text;
    bool checked;
  };
  std::vector<Item> items;
  // The responder answers in place of a person: it reads the items of each submenu, then ends the
  // menu as if 12334 had been picked. It must exist before the right click that opens the menu.
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    HMENU menu = request.menu;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      HMENU sub = ::GetSubMenu(menu, i);
      if (sub == nullptr) continue;
      for (int j = 0; j < ::GetMenuItemCount(sub); ++j) {
        char16_t text[64] = {};
        ::GetMenuString(sub, j, text, 64, MF_BYPOSITION);
        const UINT id = ::GetMenuItemID(sub, j);
        items.push_back({id, text, (::GetMenuState(sub, j, MF_BYPOSITION) & MF_CHECKED) != 0});
      }
    }
    return win32::ModalReply::End(12334);
  });
  win32::ClickForTesting(host(), POINT{300, 200}, win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(items.size(), 13u);
  EXPECT_EQ(items[0].id, 12332u);
  EXPECT_EQ(items[0].text, u"1 Min K-Line");
  EXPECT_EQ(items[6].text, u"Day K-Line");
  EXPECT_TRUE(items[6].checked) << "day K is shown";
  EXPECT_FALSE(items[0].checked);
  EXPECT_EQ(items[7].text, u"MACD");
  EXPECT_TRUE(items[7].checked);
  EXPECT_FALSE(items[8].checked);
  EXPECT_EQ(items[12].text, u"MOBV");
  EXPECT_EQ(graph().GetKType(), 3) << "the pick reached the chart as WM_COMMAND";
  ASSERT_FALSE(host_.commands.empty());
  EXPECT_EQ(host_.commands.back().id, 12334u) << "and the host";
}

// The pixels of the cross-hair's lines through `at` that differ from `clean`, away from the
// point itself, where the menu would stand.
int CrossHairInk(const win32::WindowImageForTesting& image, const win32::WindowImageForTesting& clean, CPoint at) {
  // For a point at (300, 200) the row gives up to 290 pixels and the column up to 190, so the
  // count is at most 480.
  int ink = 0;
  for (int x = 0; x < at.x - 10; ++x) ink += image.PixelAt(x, at.y) != clean.PixelAt(x, at.y);
  for (int y = 0; y < at.y - 10; ++y) ink += image.PixelAt(at.x, y) != clean.PixelAt(at.x, y);
  return ink;
}

TEST_F(ChartInputTest, TheCrossHairIsErasedOnceWhileTheContextMenuHoldsTheMouse) {
  const CPoint at(300, 200);
  // Taken before the mouse enters the plot: the later images are compared with it, so it must hold
  // no cross-hair.
  const win32::WindowImageForTesting clean = win32::RenderWindowToImageForTesting(host());
  win32::MouseMoveForTesting(host(), at);
  win32::PumpUntilIdleForTesting();
  ASSERT_GT(CrossHairInk(win32::RenderWindowToImageForTesting(host()), clean, at), 200) << "drawn under the mouse";
  // -1 is no possible count, so the check below fails if the menu never opened.
  int ink_while_open = -1;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest&) {
    // The open menu takes the mouse from the chart: its leave arrives while the menu is up.
    win32::MouseMoveForTesting(host(), POINT{900, 700});
    // Delivers the leave while the menu is still open; the image taken next shows whether that
    // leave touched the cross-hair.
    win32::PumpUntilIdleForTesting();
    ink_while_open = CrossHairInk(win32::RenderWindowToImageForTesting(host()), clean, at);
    return win32::ModalReply::End(0);
  });
  win32::ClickForTesting(host(), at, win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(ink_while_open, 0) << "the cross-hair is not drawn back over the chart by the leave";
  EXPECT_EQ(CrossHairInk(win32::RenderWindowToImageForTesting(host()), clean, at), 0)
      << "the mouse is off the chart once the menu is gone";
}

// Set by the test before its right click and read by the responder when the menu opens, to start
// the timer on that window.
HWND g_menu_host = nullptr;

// On the open menu: a click on its first item, where it lies over the chart.
void CALLBACK ChooseFirstItem(HWND host, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(host, id);
  HWND menu = OpenMenuOrEscape();
  // Without a menu nothing is clicked, so no item is chosen.
  if (menu == nullptr) return;
  win32::MouseMoveForTesting(menu, POINT{20, 8});
  win32::ClickForTesting(menu, POINT{20, 8});
}

TEST_F(ChartInputTest, TheCrossHairAtTheMouseAfterAMenuGoesWhenTheMouseLeaves) {
  const win32::WindowImageForTesting clean = win32::RenderWindowToImageForTesting(host());
  const CPoint at(300, 200);
  win32::MouseMoveForTesting(host(), at);
  win32::PumpUntilIdleForTesting();
  g_menu_host = host();
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    if (request.kind != win32::ModalKind::kPopupMenu) return win32::ModalReply::End(0);
    ::SetTimer(g_menu_host, 79, 10, &ChooseFirstItem);
    // The menu runs its own loop, in which the 10 ms timer fires and ChooseFirstItem clicks. A
    // reply of End would skip the mouse's way over the menu, which this test is about.
    return win32::ModalReply::Drive();
  });
  win32::ClickForTesting(host(), at, win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  ASSERT_FALSE(host_.commands.empty());
  EXPECT_EQ(host_.commands.back().id, kCmdSelectSymbol) << "Select Symbol was chosen";
  // The mouse goes on from the menu's place to a window the command opened, off the chart.
  win32::MouseMoveForTesting(host(), POINT{900, 700});
  win32::PumpUntilIdleForTesting();
  const win32::WindowImageForTesting after = win32::RenderWindowToImageForTesting(host());
  // The whole area is compared, not just two lines, since a cross-hair left behind may stand where
  // the menu item was clicked and not at the right click.
  int ink = 0;
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 600; ++x) ink += after.PixelAt(x, y) != clean.PixelAt(x, y);
  EXPECT_EQ(ink, 0) << "no cross-hair is left on the chart";
}

}  // namespace
}  // namespace chart_testing
