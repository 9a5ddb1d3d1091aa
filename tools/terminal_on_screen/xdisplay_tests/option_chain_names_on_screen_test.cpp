// The option chain in each Chinese language on a real X server, as a person opens it: the
// ribbon's Options Price, the class HSIO typed in, an expiry picked from the list with the
// keys. The chain's tab and the Windows menu's line of the pane name the class in the
// script of the language shown, from the class record the broker listed after the sign-on;
// both are written as pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mfc/tab_ctrl_ex.h"
#include "person_at_the_terminal.h"
#include "quoteboard/option_price_dock_pane.h"
#include "quoteboard/option_price_frames.h"
#include "screen_texts.h"
#include "torvi/torvi_messages.h"
#include "win32/code_page.h"
#include "win32/menu.h"

namespace torvi_xdisplay_test {
namespace {

constexpr UINT kOptionsPriceCommand = 32894;

class OptionChainNamesOnScreenTest : public PersonAtTheTerminalTest, public ::testing::WithParamInterface<int> {
 protected:
  OptionChainNamesOnScreenTest() : PersonAtTheTerminalTest(User::kSecondTrader, GetParam(), "option_chain_names_") {}

  // The class's name in the test's language, and in the other Chinese script.
  std::string Name(bool other_script = false) {
    const testbroker::SeedNames& names = broker_.seed().FindClass("HSIO")->names;
    return (language_ == 1) != other_script ? names.traditional : names.simplified;
  }
  static std::string FirstTabLabel(COptionPriceDockPane* pane) {
    CMFCTabCtrl* tabs = pane->GetMainFrame() != nullptr ? pane->GetMainFrame()->FirstTabGroup() : nullptr;
    CString label;
    if (tabs != nullptr && tabs->GetTabsNum() > 0) tabs->GetTabLabel(0, label);
    return Narrow(label);
  }
  static std::string MenuLine(HMENU menu, UINT id) {
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      if (::GetMenuItemID(menu, i) != id) continue;
      WCHAR text[256] = {};
      ::GetMenuStringW(menu, static_cast<UINT>(i), text, 255, MF_BYPOSITION);
      return win32::Utf16ToUtf8(text);
    }
    return std::string();
  }
};

TEST_P(OptionChainNamesOnScreenTest, TheChainsTabAndTheWindowsMenuNameTheClassInTheScriptShown) {
  RunSession([&] {
    const std::set<CDockablePane*> before = VisiblePanes();
    ClickRibbon(kOptionsPriceCommand);
    auto* pane = NewPane<COptionPriceDockPane>(before, "Options Price");
    ASSERT_NE(pane, nullptr);
    const HWND dates = ChooseFirstExpiry(pane, "HSIO");
    ASSERT_NE(dates, nullptr);
    std::string date;
    ASSERT_TRUE(WaitFor([&] {
      const LRESULT picked = ::SendMessageW(dates, CB_GETCURSEL, 0, 0);
      if (picked < 0) return false;
      WCHAR text[64] = {};
      ::SendMessageW(dates, CB_GETLBTEXT, static_cast<WPARAM>(picked), reinterpret_cast<LPARAM>(text));
      date = win32::Utf16ToUtf8(text);
      return !date.empty() && FirstTabLabel(pane) == Name() + " " + date;
    })) << "the tab reads \""
        << Read<std::string>([&] { return FirstTabLabel(pane); }) << "\", not \"" << Name() << " " << date << "\"";
    SavePicture(Root(pane), "tab");

    ClickRibbon(ID_WINDOWS_BUTTON);
    HMENU menu = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      const HWND shown = ::FindWindowW(u"#32768", nullptr);
      if (menus_.size() <= menus_seen_ || shown == nullptr || !::IsWindowVisible(shown)) return false;
      menu = menus_.back();
      return true;
    })) << "the Windows menu did not open";
    const UINT id = Read<UINT>([&] { return static_cast<UINT>(pane->GetDlgCtrlID()); });
    const std::string line = Read<std::string>([&] { return MenuLine(menu, id); });
    // The line is the chain's tab before the pane's caption.
    EXPECT_EQ(0u, line.find(Name() + " " + date + " -- ")) << line;
    EXPECT_EQ(std::string::npos, line.find(Name(true))) << line;
    const HWND shown = Read<HWND>([] { return ::FindWindowW(u"#32768", nullptr); });
    ASSERT_TRUE(Mapped(shown)) << "the menu is not on the screen";
    const RECT ribbon = WindowRect(Read<HWND>([&] { return Frame()->GetRibbonBar().GetSafeHwnd(); }));
    const RECT list = WindowRect(shown);
    RECT both{};
    ::UnionRect(&both, &ribbon, &list);
    SavePicture(both, "windows_menu");
    ChooseCommand(id, "the option chain's line");
  });
}

INSTANTIATE_TEST_SUITE_P(ChineseLanguages, OptionChainNamesOnScreenTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace torvi_xdisplay_test
