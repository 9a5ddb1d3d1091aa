// The signed-on terminal on a real X server: a person clicks the ribbon's Cover Call. The pane
// it opens is the covered call entry, not a plain advanced order pane: captioned and with
// its one order kind "Covered Call", no BUY (a covered call only sells) and
// the covered call panel shown; in simplified Chinese too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_base_element.h"
#include "terminal_on_screen.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "ui/panes/pane_messages.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

constexpr UINT kCoverCallCommand = 44601;
// The cover-call panes' ids follow the plain advanced order panes'.
constexpr UINT kFirstCoverCallPane = 41550;
constexpr int kBuyButton = 2057;
constexpr int kSellButton = 2058;
constexpr int kKindCombo = 2047;

using CoverCallTest = TerminalOnScreenTest;

std::u16string WindowText(HWND window) {
  WCHAR text[128] = {};
  ::GetWindowTextW(window, text, 128);
  return text;
}

TEST_F(CoverCallTest, TheRibbonsCoverCallOpensTheCoveredCallEntry) {
  ASSERT_TRUE(screen_.connected()) << "no connection to " << kit_testing::TestDisplayName();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  CMFCRibbonBar& ribbon = Frame()->GetRibbonBar();
  CMFCRibbonBaseElement* button = ribbon.FindByID(kCoverCallCommand, TRUE);
  ASSERT_NE(button, nullptr) << "Cover Call on the ribbon's shown category";
  CRect place = button->GetRect();
  ribbon.ClientToScreen(&place);
  ShowPainted();
  screen_.Click(place.CenterPoint().x, place.CenterPoint().y);
  CDockablePane* pane = nullptr;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    for (UINT id = kFirstCoverCallPane; id <= torvi::kAdvancedOrderPanes.last_id; ++id) {
      if (auto* found = DYNAMIC_DOWNCAST(CDockablePane, Frame()->FindPaneByID(id))) pane = found;
    }
    return pane != nullptr;
  })) << "the click opened a cover-call pane";
  ShowPainted();
  HWND window = pane->GetSafeHwnd();
  CString caption;
  pane->GetWindowText(caption);
  EXPECT_EQ(CString(u"Covered Call"), caption) << "named by its mode";
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, kBuyButton))) << "a covered call only sells";
  EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(window, kSellButton)));
  HWND kinds = ::GetDlgItem(window, kKindCombo);
  ASSERT_NE(kinds, nullptr);
  EXPECT_EQ(u"Covered Call", WindowText(kinds)) << "not Normal Order";

  for (int language : {0, 2}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane->SendMessage(WM_PANE_SETLANG, language, 0);
    ShowPainted();
    if (language == 2) {
      EXPECT_EQ(u"备兑认购", WindowText(kinds));
    }
    CRect shown;
    ::GetWindowRect(::GetAncestor(window, GA_ROOT) == Frame()->GetSafeHwnd() ? window : ::GetAncestor(window, GA_ROOT),
                    &shown);
    const std::string file =
        std::string("cover_call_") + (language == 0 ? "en" : "zh_CN") + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(Shot(shown).SavePng(testing::TempDir() + file));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) Shot(shown).SavePng(std::string(kept) + "/" + file);
  }
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
