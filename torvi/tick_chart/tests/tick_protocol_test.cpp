// The tick chart's host protocol as the quote board drives it: ticks merged, dropped and
// repainted on the timer, the symbol, the hovered tick and its tooltip, the mouse tools and
// the context menu's commands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "config_store/res_mgr.h"
#include "tick_test_support.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace tick_testing {
namespace {

using namespace tick_chart;

// Counts nodes by walking the tree, so a merged or dropped tick shows up as a count that did not
// grow.
int StoredTicks(const CTChart& chart) {
  int count = 0;
  CAVLTreeIterator<CTickerData> walk(chart.GetStore());
  for (auto* node = walk.First(); node != nullptr; node = walk.Next()) ++count;
  return count;
}

class TickProtocolTest : public TickChartTest {
 protected:
  // The text's address travels in the message, so the string has to live until the send returns.
  LRESULT Symbol(const char* symbol) { return Send(WM_TICK_SET_SYMBOL, reinterpret_cast<WPARAM>(symbol)); }
  // Two ticks 10 seconds apart; the window moves on by those 10 seconds.
  void TwoTicks() {
    // The two volumes and prices differ, so a test can tell which of the ticks it was given.
    AddTick(kNow - 10, 100, 10);
    AddTick(kNow, 101, 20);
  }
  CPoint NewestPoint() {
    // Holds only while the tick at kNow has the price 101, as after TwoTicks. Call it again after
    // adding ticks, because a newer tick moves the window and with it this point.
    CTickerData newest;
    newest.m_tTime = kNow;
    return CPoint(chart().TickX(newest, chart().GetPricePane()), chart().PriceY(101));
  }
  // The chart's own answer: the layout kit hands the sender the window procedure's.
  LRESULT Ask(UINT message, WPARAM w = 0) { return chart().OnMessage(host(), message, w, 0); }
};

TEST_F(TickProtocolTest, TicksOfOneSecondMergeAndOlderOnesAreDroppedButStillRepaint) {
  AddTick(kNow, 100, 10);
  // Kept before the second tick, because the merge must leave both ends where they are.
  const long long start = chart().GetWindowStart(), end = chart().GetWindowEnd();
  AddTick(kNow, 104, 30);
  EXPECT_EQ(StoredTicks(chart()), 1);
  EXPECT_DOUBLE_EQ(chart().GetStore().m_pRoot->m_pData->m_dPrice, 103);
  EXPECT_EQ(chart().GetWindowStart(), start) << "a merge leaves the window";
  EXPECT_EQ(chart().GetWindowEnd(), end);
  AddTick(kNow + 5, 101, 1);
  EXPECT_EQ(chart().GetWindowEnd(), end + 5) << "the window moves with the ticks";
  // The timer's repaint clears the dirty mark, so the mark seen below can only come from the
  // dropped tick.
  Send(WM_TIMER, kRefreshTimer);
  EXPECT_FALSE(chart().IsDirty());
  AddTick(kNow + 2, 99, 1);
  EXPECT_EQ(StoredTicks(chart()), 2) << "3 seconds older than the newest: dropped";
  EXPECT_TRUE(chart().IsDirty());
  win32::MessageSpyForTesting spy(host());
  // With all but paint messages left out, one recorded id is enough to prove a repaint.
  spy.KeepOnly({WM_PAINT});
  Send(WM_TIMER, kRefreshTimer);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(chart().IsDirty());
  EXPECT_FALSE(spy.ids().empty()) << "the timer repainted";
  // The time is newer than that of the newest tick, so only the negative value can be the reason
  // for the refusal.
  AddTick(kNow + 6, -1, 1);
  AddTick(kNow + 6, 1, -1);
  EXPECT_EQ(StoredTicks(chart()), 2) << "negative prices and volumes are ignored";
}

TEST_F(TickProtocolTest, TheSameSymbolKeepsItsTicksAndANewOneClearsThemAndTheDecimals) {
  Symbol("HSIF4");
  Send(WM_TICK_SET_DECIMALS, 2);
  TwoTicks();
  Symbol("HSIF4");
  EXPECT_EQ(StoredTicks(chart()), 2);
  EXPECT_EQ(chart().GetDecimals(), 2);
  Symbol("MHIF4");
  EXPECT_EQ(StoredTicks(chart()), 0);
  EXPECT_EQ(chart().GetDecimals(), 0);
  EXPECT_STREQ(chart().GetSymbol(), "MHIF4");
  Send(WM_TICK_SET_DECIMALS, 40);
  EXPECT_EQ(chart().GetDecimals(), 15) << "clamped";
  // A stored tick is needed here: a null or refused symbol that cleared the store by mistake would
  // then show as a count of 0.
  AddTick(kNow, 100, 1);
  Send(WM_TICK_SET_SYMBOL, 0);
  EXPECT_EQ(StoredTicks(chart()), 1) << "a null symbol changes nothing";
  // Fifty characters need 51 bytes with their terminator, one more than fits.
  const std::string fifty(50, 'A');
  Symbol(fifty.c_str());
  EXPECT_STREQ(chart().GetSymbol(), "MHIF4") << "a code that does not fit is refused, not cut";
  EXPECT_EQ(StoredTicks(chart()), 1);
  // The array has 50 bytes and no terminator, so a search for the end that went past 50 would read
  // beyond it.
  char unterminated[50];
  std::memset(unterminated, 'B', sizeof(unterminated));
  Symbol(unterminated);
  EXPECT_STREQ(chart().GetSymbol(), "MHIF4");
  // The longest code that fits: 49 characters and the terminator fill 50 bytes.
  const std::string fortyNine(49, 'C');
  Symbol(fortyNine.c_str());
  EXPECT_EQ(std::string(chart().GetSymbol()), fortyNine);
}

TEST_F(TickProtocolTest, TheHoveredTickIsGivenTo3033AndToTheTooltip) {
  Send(WM_TICK_SET_DECIMALS, 2);
  TwoTicks();
  CTickerData out;
  // Neither value can come from a stored tick, so finding them unchanged shows that the record was
  // not written.
  out.m_dPrice = -7;
  out.m_dVolume = -7;
  EXPECT_EQ(Ask(WM_TICK_GET_CURRENT, reinterpret_cast<WPARAM>(&out)), 0) << "nothing hovered";
  EXPECT_DOUBLE_EQ(out.m_dPrice, -7) << "the record untouched";
  win32::MessageSpyForTesting spy(host());
  spy.KeepOnly({WM_TICK_TIP});
  std::u16string price, volume;
  // Stays -1 until a tooltip message arrives. After that 1 means shown and 0 means hidden.
  LPARAM shown = -1;
  // The record lives only during the send: read it there.
  spy.SetFilter([&](const win32::SpiedMessage& m) {
    if (m.message != WM_TICK_TIP) return false;
    shown = m.lParam;
    // A message that hides the tooltip carries no record, so the texts keep their last values.
    if (const auto* tip = reinterpret_cast<const TickTipInfo*>(m.wParam)) {
      price = tip->price;
      volume = tip->volume;
    }
    return true;
  });
  win32::MouseMoveForTesting(host(), NewestPoint());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(chart().GetHovered(), nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(price, u"101.00");
  EXPECT_EQ(volume, u"20");
  // The same question now answers 1 and fills the record with the hovered tick.
  EXPECT_EQ(Ask(WM_TICK_GET_CURRENT, reinterpret_cast<WPARAM>(&out)), 1);
  EXPECT_DOUBLE_EQ(out.m_dPrice, 101);
  EXPECT_DOUBLE_EQ(out.m_dVolume, 20);
  EXPECT_EQ(out.m_tTime, kNow);
  Send(WM_MOUSELEAVE);
  EXPECT_EQ(shown, 0) << "leaving hides the tooltip with 0, 0";
  // A tick after the mouse left: the timer's repaint leaves the tooltip hidden.
  AddTick(kNow + 1, 102, 5);
  Send(WM_TIMER, kRefreshTimer);
  EXPECT_EQ(shown, 0) << "the tooltip came back after the mouse left";
  EXPECT_EQ(chart().GetHovered(), nullptr);
  // A height of 250 lies in the volume pane, which runs from 215 to 300.
  win32::MouseMoveForTesting(host(), POINT{100, 250});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(chart().GetHovered(), nullptr) << "the volume pane hovers nothing";
}

// The exchange clock follows the broker's to the whole second only, so the first tick can be
// stamped a second ahead of it: it is still the pane's newest, under the mouse at its right edge.
TEST_F(TickProtocolTest, AFirstTickStampedAheadOfTheExchangeClockIsHoveredAtThePanesRightEdge) {
  // As the first tick it pulls the window's end to its own second. With the end left at kNow it
  // would lie right of the pane.
  AddTick(kNow + 1, 101, 20);
  EXPECT_EQ(chart().GetWindowEnd(), kNow + 1);
  const CRect& pane = chart().GetPricePane();
  // The right edge is exclusive, so the last column is one less: 399 on a plot 400 wide.
  win32::MouseMoveForTesting(host(), POINT{pane.right - 1, pane.top + pane.Height() / 4});
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(chart().GetHovered(), nullptr);
  EXPECT_EQ(chart().GetHovered()->m_tTime, kNow + 1);
}

TEST_F(TickProtocolTest, ZoomToolsStepOneLevelOnAClickAndStopAtTheirLimits) {
  TwoTicks();
  // The click tools stop at 6 and 0, where a click changes nothing. Level 7 is reached only by the
  // zoom box.
  struct Case {
    UINT tool;
    int from;
    int to;
  } cases[] = {{WM_TICK_ZOOM_IN_TOOL, 2, 3},
               {WM_TICK_ZOOM_IN_TOOL, 6, 6},
               {WM_TICK_ZOOM_OUT_TOOL, 3, 2},
               {WM_TICK_ZOOM_OUT_TOOL, 0, 0},
               {WM_TICK_ZOOM_OUT_TOOL, 6, 5}};
  // The level carries over from the case before, so it is first stepped up or down to the starting
  // level. Those steps go straight to the chart and need no tool.
  for (const Case& c : cases) {
    while (chart().GetZoomLevel() < c.from) chart().StepZoom(+1);
    while (chart().GetZoomLevel() > c.from) chart().StepZoom(-1);
    // Choosing a tool answers 1 and stops the cross-hair from following the mouse.
    EXPECT_EQ(Ask(c.tool, 1), 1);
    EXPECT_FALSE(chart().IsCrossHairFollowing());
    win32::ClickForTesting(host(), POINT{200, 100});
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(chart().GetZoomLevel(), c.to) << c.tool << " from " << c.from;
    // Sending 0 puts the tool away, and the cross-hair follows the mouse again.
    Send(c.tool, 0);
    EXPECT_EQ(chart().GetTool(), 0);
    EXPECT_TRUE(chart().IsCrossHairFollowing());
  }
  // The last case ended at level 5 and a tool is chosen again, so the reset has both to undo.
  Send(WM_TICK_ZOOM_IN_TOOL, 1);
  Send(WM_TICK_RESET_VIEW);
  EXPECT_EQ(chart().GetTool(), 0);
  EXPECT_EQ(chart().GetZoomLevel(), 2);
  // 455 / 4 is 113.75, cut to whole seconds.
  EXPECT_EQ(chart().GetSpan(), 113) << "the whole client width, 455, at 4 a second";
  EXPECT_EQ(chart().GetWindowEnd(), kNow);
}

TEST_F(TickProtocolTest, APanPreviewsWhileDraggingAndKeepsTheShiftOnRelease) {
  TwoTicks();
  const long long end = chart().GetWindowEnd();
  Send(WM_TICK_PAN_TOOL, 1);
  EXPECT_EQ(chart().OnMessage(host(), WM_SETCURSOR, 0, 0), 0)
      << "the cursor is the window's until the mouse is over the plot";
  // This move over the plot comes before the press because the chart takes charge of the cursor
  // only once the mouse is there.
  win32::MouseMoveForTesting(host(), POINT{100, 100});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(chart().OnMessage(host(), WM_SETCURSOR, 0, 0), 1);
  win32::MouseDownForTesting(host(), POINT{100, 100});
  // While the button is down the shift is only drawn. The window's end is checked before the
  // release to show that the preview stores nothing.
  win32::MouseMoveForTesting(host(), POINT{180, 100});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(chart().GetWindowEnd(), end) << "the preview restores the window";
  win32::MouseUpForTesting(host(), POINT{180, 100});
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(chart().GetWindowEnd(), end - 20) << "80 pixels at 4 a second: 20 seconds earlier";
}

TEST_F(TickProtocolTest, AChartCoveredByAnotherWindowShowsNoTooltipOverIt) {
  TwoTicks();
  win32::MouseMoveForTesting(host(), NewestPoint());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(chart().GetHovered(), nullptr);
  // Another pane opens over part of the chart, and the mouse rests on it above the hovered
  // tick; the rest of the chart still shows, so new ticks repaint it.
  kit_testing::TestHost cover;
  // The chart loses only a 60 by 60 patch, so the rest is still visible and goes on repainting.
  ASSERT_TRUE(cover.CreateHost(CSize(60, 60)));
  CPoint tick = NewestPoint();
  ::ClientToScreen(host(), &tick);
  // The cover is placed in screen coordinates, which is why the point was converted. The tick ends
  // up 20 pixels inside it from the top and left.
  cover.MoveWindow(tick.x - 20, tick.y - 20, 60, 60);
  // One pixel to the side makes this a real move, and it lands on the cover instead of the chart.
  win32::MouseMoveForTesting(host(), NewestPoint() + CSize(1, 0));
  win32::PumpUntilIdleForTesting();
  LPARAM shown = -1;
  // The spy starts after the cover is in place, so the tooltip shown before it does not count. No
  // message at all or a hiding one both pass; only a 1 fails.
  win32::MessageSpyForTesting spy(host());
  spy.SetFilter([&](const win32::SpiedMessage& m) {
    if (m.message != WM_TICK_TIP) return false;
    shown = m.lParam;
    return true;
  });
  // New ticks repaint the chart under the cover, and the timer after each repaint.
  for (int i = 1; i <= 2; ++i) {
    // Each tick has a new second, so the window moves and there is a frame to paint.
    AddTick(kNow + i, 101, 3);
    Send(WM_TIMER, kRefreshTimer);
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_EQ(chart().GetHovered(), nullptr) << "a tick hovered under the covering window";
  EXPECT_NE(shown, 1) << "the tooltip showed over the covering window";
  cover.DestroyWindow();
}

TEST_F(TickProtocolTest, TheTimerMovesTheTooltipWithNewTicks) {
  TwoTicks();
  win32::MouseMoveForTesting(host(), NewestPoint());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(chart().GetHovered(), nullptr);
  std::u16string volume;
  win32::MessageSpyForTesting spy(host());
  spy.SetFilter([&](const win32::SpiedMessage& m) {
    // Messages without a record only hide the tooltip and have no volume to read.
    if (m.message != WM_TICK_TIP || m.wParam == 0) return false;
    volume = reinterpret_cast<const TickTipInfo*>(m.wParam)->volume;
    return true;
  });
  // The second and the price are the hovered tick's own, so it merges: 20 + 1980 = 2000. The mouse
  // does not move, so the new text can come only from the timer.
  AddTick(kNow, 101, 1980);
  Send(WM_TIMER, kRefreshTimer);
  EXPECT_EQ(volume, u"2,000") << "the merged tick's volume, grouped";
  // With a tool chosen the timer leaves the chart dirty, and the new tick waits for another
  // repaint.
  Send(WM_TICK_ZOOM_IN_TOOL, 1);
  AddTick(kNow + 1, 101, 1);
  Send(WM_TIMER, kRefreshTimer);
  EXPECT_TRUE(chart().IsDirty()) << "no timed repaint outside the cross-hair tool";
}

TEST_F(TickProtocolTest, TheMenuOpensInTheCrossHairToolOnlyAndItsCommandsReachTheHost) {
  TwoTicks();
  int menus = 0;
  std::u16string first, last;
  // Answers in place of a person: it reads two entries by position and ends the menu as if the
  // advanced order had been picked.
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    ++menus;
    char16_t text[64] = {};
    ::GetMenuString(request.menu, 0, text, 64, MF_BYPOSITION);
    first = text;
    ::GetMenuString(request.menu, 2, text, 64, MF_BYPOSITION);
    last = text;
    return win32::ModalReply::End(kCmdAdvancedOrder);
  });
  // Each tool is put away before the next one is chosen, so the click meets exactly one tool.
  for (UINT tool : {WM_TICK_PAN_TOOL, WM_TICK_ZOOM_OUT_TOOL, WM_TICK_ZOOM_IN_TOOL, WM_TICK_ZOOM_BOX_TOOL}) {
    Send(tool, 1);
    win32::ClickForTesting(host(), POINT{200, 100}, win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
    Send(tool, 0);
  }
  EXPECT_EQ(menus, 0) << "no menu in tools 1-4";
  // The click is on the newest tick, so that tick is hovered when the menu opens.
  win32::ClickForTesting(host(), NewestPoint(), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(first, u"Select Symbol");
  EXPECT_EQ(last, u"Advanced Order");
  ASSERT_FALSE(host_.commands.empty());
  EXPECT_EQ(host_.commands.back().id, kCmdAdvancedOrder);
  CTickerData out;
  // The hovered tick has to outlast the menu, because the host asks for it only after the command
  // arrives.
  EXPECT_EQ(Ask(WM_TICK_GET_CURRENT, reinterpret_cast<WPARAM>(&out)), 1) << "the host asks for the tick";
  EXPECT_DOUBLE_EQ(out.m_dPrice, 101);
  // A command sent without the menu takes the same path to the host.
  Send(WM_COMMAND, kCmdSelectSymbol);
  EXPECT_EQ(host_.commands.back().id, kCmdSelectSymbol) << "the host sees it after the chart";
}

TEST_F(TickProtocolTest, TheLanguageMessageLoadsTheVolumeLabel) {
  EXPECT_EQ(chart().GetVolumeLabel(), CString(u"VOLUME"));
  // Switching the resources does not touch the label the chart holds. The message that follows
  // makes it load the text again.
  CResMgr::GetInstance()->SwitchLang(2);
  Send(WM_TICK_SET_LANG);
  EXPECT_EQ(chart().GetVolumeLabel(), CString(u"成交量"));
  // Expectations do not end a test, so the switch back to English is reached even when the Chinese
  // label is wrong.
  CResMgr::GetInstance()->SwitchLang(0);
  Send(WM_TICK_SET_LANG);
  EXPECT_EQ(chart().GetVolumeLabel(), CString(u"VOLUME"));
}

// Builds on the plain window fixture because the module here comes from the factory, while
// TickChartTest brings its own.
class TickModuleTest : public kit_testing::UiTest {};

TEST_F(TickModuleTest, TheFactoryGivesAModuleThatRegistersItsChartOnOneWindow) {
  // The factory hands over a raw pointer, and the test owns it from here.
  std::unique_ptr<uiLayout::IUIModule> module(TickGraphModule::CreateTModule());
  ASSERT_NE(module, nullptr);
  kit_testing::TestHost host;
  ASSERT_TRUE(host.CreateHost(CSize(200, 100)));
  EXPECT_EQ(module->RegisterModule(host.GetSafeHwnd()), 1);
  EXPECT_EQ(module->UnRegisterModule(host.GetSafeHwnd()), 1);
  // The window was already released, so a second release finds nothing and answers 0.
  EXPECT_EQ(module->UnRegisterModule(host.GetSafeHwnd()), 0);
  host.DestroyWindow();
}

}  // namespace
}  // namespace tick_testing
