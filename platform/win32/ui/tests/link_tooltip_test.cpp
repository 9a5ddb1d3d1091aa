// "SysLink" and "tooltips_class32".
#include <gmock/gmock.h>

#include "base/virtual_time_for_testing.h"
#include "control_test_support.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/recording_dc.h"

namespace win32_test {
namespace {

using testing::ElementsAre;

// Drives a link control and a tooltip control with synthesized mouse, keyboard and window
// messages, then checks what they answer, show and notify. Lambdas put in on_notify_ see the
// notifications: one link test records them, one tooltip test answers the request for text. Input
// is followed by Pump() before its effects are checked, and the hover delay runs on a virtual
// clock that the test advances by hand.
class LinkTest : public ControlTest {};

TEST_F(LinkTest, ClickAndEnterReportTheLink) {
  std::vector<std::pair<int, std::u16string>> reported;
  // Returning nullopt gives no answer of its own, so this only records. The cast is made for every
  // notification, but link is read only for the two codes whose header begins an NMLINK.
  on_notify_ = [&](NMHDR* header) -> std::optional<LRESULT> {
    const auto* link = reinterpret_cast<NMLINK*>(header);
    if (header->code == NM_CLICK || header->code == NM_RETURN) {
      reported.emplace_back(link->item.iLink, std::u16string(link->item.szUrl) + u"|" + link->item.szID);
    }
    return std::nullopt;
  };
  HWND link = Make(WC_LINK, u"See <a href=\"https://x.test/a\">terms</a> and <a id=\"more\">more</a>", WS_TABSTOP,
                   {10, 10, 400, 30}, 70);
  EXPECT_EQ(TextOf(link), u"See <a href=\"https://x.test/a\">terms</a> and <a id=\"more\">more</a>")
      << "the text is the markup";

  // Find the links by hit-testing across the line.
  std::vector<int> x_of_link(2, -1);
  // Only the first x that hits each link is kept, because a slot is written while it still holds
  // -1.
  for (int x = 0; x < 390; ++x) {
    LHITTESTINFO hit{};
    hit.pt = {x, 5};
    if (SendMessageW(link, LM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) &&
        x_of_link[static_cast<size_t>(hit.item.iLink)] < 0) {
      x_of_link[static_cast<size_t>(hit.item.iLink)] = x;
    }
  }
  // A link that was never hit still holds -1 and fails here, before its position is used for the
  // click.
  ASSERT_GT(x_of_link[0], 0) << "plain text comes first";
  ASSERT_GT(x_of_link[1], x_of_link[0]);
  LHITTESTINFO plain{};
  plain.pt = {1, 5};
  EXPECT_FALSE(SendMessageW(link, LM_HITTEST, 0, reinterpret_cast<LPARAM>(&plain)));

  win32::ClickForTesting(link, {x_of_link[1] + 2, 5});
  Pump();
  // Enter carries no position, so it must report the link the click left focused. That is why
  // index 1 is expected twice.
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  EXPECT_THAT(reported,
              ElementsAre(std::make_pair(1, std::u16string(u"|more")), std::make_pair(1, std::u16string(u"|more"))));
  EXPECT_THAT(NotifiesFrom(70), ElementsAre(NM_CLICK, NM_RETURN));

  LITEM item{};
  // LIF_ITEMINDEX makes iLink choose the link; LIF_URL asks for szUrl to be filled.
  item.mask = LIF_ITEMINDEX | LIF_URL;
  item.iLink = 0;
  EXPECT_TRUE(SendMessageW(link, LM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(std::u16string(item.szUrl), u"https://x.test/a");
  // Unbalanced markup is shown as written.
  SetWindowTextW(link, u"<a>open");
  LHITTESTINFO none{};
  none.pt = {3, 5};
  EXPECT_FALSE(SendMessageW(link, LM_HITTEST, 0, reinterpret_cast<LPARAM>(&none)));
}

class ToolTipTest : public ControlTest {
 protected:
  HWND MakeTip() {
    // WS_POPUP makes parent_ the owner, so the tip is placed in screen coordinates. TTS_ALWAYSTIP
    // lets it show even when the owner is not active.
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0,
                               0, 0, parent_, nullptr, nullptr, nullptr);
    EXPECT_NE(tip, nullptr);
    return tip;
  }
};

TEST_F(ToolTipTest, AsksForItsTextAfterTheHoverDelay) {
  // Must be in place before the mouse move starts the hover delay.
  base::VirtualTimeForTesting clock;
  HWND button = Make(u"BUTTON", u"Buy", BS_PUSHBUTTON, {20, 20, 100, 45}, 80);
  HWND tip = MakeTip();
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  // TTF_IDISHWND makes uId a window handle, so the whole button is the tool and no rectangle is
  // needed. TTF_SUBCLASS lets the tip watch the button's mouse messages itself, without
  // TTM_RELAYEVENT.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = parent_;
  tool.uId = reinterpret_cast<UINT_PTR>(button);
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  ASSERT_TRUE(SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)));
  // The answer is the previous maximum width; -1 means none was set.
  EXPECT_EQ(SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 500), -1);
  int asked = 0;
  on_notify_ = [&](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code != TTN_NEEDTEXTW) return std::nullopt;
    ++asked;
    EXPECT_EQ(header->hwndFrom, tip);
    EXPECT_EQ(header->idFrom, reinterpret_cast<UINT_PTR>(button));
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
    std::u16string text = u"买入 Buy";
    std::copy(text.begin(), text.end(), info->szText);
    return 0;
  };

  win32::MouseMoveForTesting(button, {10, 10});
  Pump();
  // 400 ms is still too early; the further 100 ms reach 500, where the tip asks once and shows.
  clock.Advance(base::TimeDelta::FromMilliseconds(400));
  Pump();
  EXPECT_EQ(asked, 0) << "not before the hover delay";
  EXPECT_FALSE(IsWindowVisible(tip));
  clock.Advance(base::TimeDelta::FromMilliseconds(100));
  Pump();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(IsWindowVisible(tip));

  // Started once the tip is up, so the forced repaint below is what it records.
  win32::ScopedGdiTraceForTesting trace;
  InvalidateRect(tip, nullptr, TRUE);
  win32::RenderWindowToImageForTesting(tip);
  bool drew_text = false;
  for (const std::string& call : trace.call_texts()) {
    drew_text |= call.find("买入 Buy") != std::string::npos;
  }
  EXPECT_TRUE(drew_text);

  // A press hides it; the auto-pop delay hides it too.
  win32::ClickForTesting(button, {10, 10});
  Pump();
  EXPECT_FALSE(IsWindowVisible(tip));
  SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 0);
}

TEST_F(ToolTipTest, TrackingTipShowsWhereItIsPut) {
  HWND tip = MakeTip();
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  // A tracking tip ignores hovering and shows on TTM_TRACKACTIVATE; TTF_ABSOLUTE puts it exactly
  // at the TTM_TRACKPOSITION point.
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = parent_;
  tool.uId = 1;
  std::u16string first = u"first";
  tool.lpszText = first.data();
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(300, 200));
  SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  RECT rect;
  GetWindowRect(tip, &rect);
  EXPECT_TRUE(IsWindowVisible(tip));
  EXPECT_EQ(rect.left, 300);
  EXPECT_EQ(rect.top, 200);
  const LONG narrow = rect.right - rect.left;
  std::u16string longer = u"a much longer text";
  tool.lpszText = longer.data();
  // The tip is still showing, so the new text must resize it at once, without another activation.
  SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  GetWindowRect(tip, &rect);
  EXPECT_GT(rect.right - rect.left, narrow);
  SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  EXPECT_FALSE(IsWindowVisible(tip));
}

}  // namespace
}  // namespace win32_test
