// What a person meets on a real X server, signed on as trader02 against the test broker, in
// English and in simplified Chinese: the ribbon's language buttons go out when the mouse
// leaves them after a switch; the INSERT SYMBOL box takes the typed symbol and Enter at once;
// the first ORDER CONFIRMATION opens centred on the desktop, with and without a window
// manager; and Preference > Options > Apply&Close with the font size left as it was leaves
// the account window's balances in their font.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "account/positions/account_balance_dock_pane.h"
#include "config_store/config_data.h"
#include "kit_testing/window_manager_for_testing.h"
#include "mfc/list_ctrl.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_base_element.h"
#include "mfc/visual_manager.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/insert_symbol_dlg.h"
#include "order_ticket/order_confirm_dlg.h"
#include "order_ticket/order_ticket.h"
#include "person_at_the_terminal.h"
#include "testsupport/first_session_controls.h"
#include "torvi/options/option_property_sheet.h"
#include "win32/window.h"

namespace torvi_xdisplay_test {
namespace {

using namespace testsupport::first_session;

// The ribbon's language buttons, English, traditional and simplified Chinese.
constexpr UINT kShownLanguageButtons[] = {44043, 44044, 44045};
constexpr UINT kShownOptionsElement = 44488;
constexpr int kShownDisplayPageTab = 2;
constexpr UINT kBoardInsertSymbol = 50024;
constexpr int kShownInsertSymbolEdit = 2306;
constexpr int kShownSymbolEdit = 2035;
constexpr int kShownCancelConfirmation = 2312;
constexpr int kConfirmedPrice = 17000;

class ShownOnScreenTest : public PersonAtTheTerminalTest, public ::testing::WithParamInterface<int> {
 protected:
  ShownOnScreenTest() : PersonAtTheTerminalTest(User::kSecondTrader, GetParam(), "shown_on_screen_") {}

  // --- What the person reads, on the UI thread.
  RECT ElementRect(UINT id) {
    return Read<RECT>([&] {
      CMFCRibbonBar& ribbon = Frame()->GetRibbonBar();
      CMFCRibbonBaseElement* element = ribbon.FindByID(id, TRUE);
      CRect place = element != nullptr ? element->GetRect() : CRect();
      ribbon.ClientToScreen(&place);
      return RECT(place);
    });
  }
  // On the UI thread.
  bool Lit(UINT id) {
    CMFCRibbonBaseElement* element = Frame()->GetRibbonBar().FindByID(id, TRUE);
    return element != nullptr && (element->IsHighlighted() || element->IsPressed());
  }
  std::uint32_t LitColour() {
    const COLORREF lit = Read<COLORREF>([] { return CMFCVisualManager::GetInstance()->GetLookColors().clrHighlight; });
    return (static_cast<std::uint32_t>(GetRValue(lit)) << 16) | (GetGValue(lit) << 8) | GetBValue(lit);
  }
  HWND BalanceGrid() {
    return Read<HWND>([&] {
      std::vector<HWND> found;
      CWnd* account = Frame()->GetClientAccountPane();
      if (account == nullptr) return HWND{};
      AddShownWindowsOf<CAccountBlanceDockPane>(::GetAncestor(account->GetSafeHwnd(), GA_ROOT), found);
      return found.empty() ? HWND{} : ::GetDlgItem(found.front(), CAccountBlanceDockPane::kGridId);
    });
  }
  // The grid's font height and its label column's width.
  std::pair<int, int> BalanceLook(HWND grid) {
    return Read<std::pair<int, int>>([&] {
      LOGFONTW font{};
      ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(grid, WM_GETFONT, 0, 0)), sizeof(font), &font);
      auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(grid));
      return std::make_pair(static_cast<int>(font.lfHeight), list->GetColumnWidth(0));
    });
  }

  // --- What the person does, on their own thread.
  void ClickControl(HWND dialog, int id) {
    ClickAt(Centre(Read<HWND>([&] { return ::GetDlgItem(dialog, id); })));
  }
  // Away from the ribbon, over the frame's empty bottom strip.
  void MouseAway() {
    screen().MoveTo(screen().width() / 2, screen().height() - 3);
    screen().Sync();
  }
};

TEST_P(ShownOnScreenTest, TheLanguageButtonsGoOutWhenTheMouseLeavesThemAfterASwitch) {
  RunSession([&] {
    const std::uint32_t lit = LitColour();
    // Each language in turn, the test's own last.
    for (int step = 1; step <= 3; ++step) {
      const int language = (GetParam() + step) % 3;
      ClickRibbon(kShownLanguageButtons[language]);
      ASSERT_TRUE(WaitFor([&] { return CConfigData::GetInstance()->GetLangue() == language; }))
          << "the switch to " << LanguageName(language);
      MouseAway();
      for (UINT id : kShownLanguageButtons) {
        EXPECT_TRUE(WaitFor([&] { return !Lit(id); })) << "button " << id << " stays lit after " << language;
        EXPECT_TRUE(screen().WaitUntil([&] { return Shot(ElementRect(id)).Count(lit) == 0; }))
            << "button " << id << " shows lit after " << language;
      }
    }
    const RECT first = ElementRect(kShownLanguageButtons[0]);
    const RECT last = ElementRect(kShownLanguageButtons[2]);
    SavePicture(RECT{first.left - 4, first.top - 4, last.right + 4, last.bottom + 20}, "language_buttons");
  });
}

TEST_P(ShownOnScreenTest, TheInsertSymbolBoxTakesTheTypedSymbolAndEnterAtOnce) {
  RunSession([&] {
    auto* board = PaneOf<CDockablePane>(Read<UINT>([&] {
      for (CDockablePane* pane : Frame()->GetVisiblePanesWithCharts()) {
        if (FindChildOfClass(pane->GetSafeHwnd(), u"SysListView32") != nullptr && pane->GetDlgCtrlID() >= 41600 &&
            pane->GetDlgCtrlID() <= 41699) {
          return static_cast<UINT>(pane->GetDlgCtrlID());
        }
      }
      return 0u;
    }));
    ASSERT_NE(board, nullptr) << "the first start's quote board";
    const HWND list = Read<HWND>([&] { return FindChildOfClass(board->GetSafeHwnd(), u"SysListView32"); });
    ASSERT_NE(list, nullptr);
    ClickAt(Centre(list), 3);
    ChooseCommand(kBoardInsertSymbol, "the quote board's Insert Symbol");
    HWND box = NextDialog<CInsertSymbolDlg>("the INSERT SYMBOL box");
    ASSERT_NE(box, nullptr);
    const HWND edit = Read<HWND>([&] { return ::GetDlgItem(box, kShownInsertSymbolEdit); });
    EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == edit; })) << "the symbol edit has the keys";
    SavePicture(box, "insert_symbol");
    // No click: the person types as the box opens, and presses Enter.
    screen().TypeText(kFuture);
    EXPECT_TRUE(WaitFor([&] { return ::GetWindowTextLengthW(edit) == static_cast<int>(std::strlen(kFuture)); }))
        << "the typed symbol reached the box";
    screen().PressKey("Return");
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(box) || !::IsWindowVisible(box); })) << "Enter closed the box";
    EXPECT_TRUE(WaitFor([&] {
      auto* grid = static_cast<CListCtrl*>(CWnd::FromHandle(list));
      const int columns = grid->GetHeaderCtrl() != nullptr ? grid->GetHeaderCtrl()->GetItemCount() : 1;
      for (int row = 0; row < grid->GetItemCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
          if (grid->GetItemText(row, column) == CString(u"HSIF4")) return true;
        }
      }
      return false;
    })) << "the board shows the symbol";
  });
}

// Nothing remembered of an earlier confirmation: the dialog opens centred on the screen the
// main window fills, at its final size, whole; the person cancels it.
class FirstConfirmationTest : public ShownOnScreenTest {
 protected:
  void ConfirmationOpensCentred(const std::string& desktop) {
    RunSession([&] {
      HWND pane = Read<HWND>([] {
        auto* ticket = dynamic_cast<IAdvOrderPane*>(AdvanceOrderModule::IOrderTicket::GetInstance()->GetLastDlg());
        return ticket != nullptr ? ticket->GetPaneWindow().GetSafeHwnd() : HWND{};
      });
      ASSERT_NE(pane, nullptr) << "the first start's advanced order pane";
      TypeInto(pane, kShownSymbolEdit, kFuture);
      screen().PressKey("Return");
      ASSERT_TRUE(WaitFor([] {
        auto* ticket = dynamic_cast<IAdvOrderPane*>(AdvanceOrderModule::IOrderTicket::GetInstance()->GetLastDlg());
        return ticket != nullptr && ticket->GetSymbolText() == CString(u"HSIF4") && ticket->GetTickSize() > 0;
      })) << "the pane took the symbol";
      TypeInto(pane, IAdvOrderPane::kPriceEdit, std::to_string(kConfirmedPrice), Grouped(kConfirmedPrice));
      if (Read<bool>([&] { return ::IsDlgButtonChecked(pane, kConfirmCheck) != BST_CHECKED; })) {
        ClickControl(pane, kConfirmCheck);
      }
      ClickControl(pane, kBuyButton);
      HWND confirm = NextDialog<COrderConfirmDlg>("the order confirmation");
      ASSERT_NE(confirm, nullptr);
      // The desktop's centre, which the main window's ribbon strip does not reach down to.
      const RECT shown = WindowRect(confirm);
      EXPECT_NEAR((shown.left + shown.right) / 2, screen().width() / 2, 2)
          << desktop << ": the confirmation at " << shown.left << "," << shown.top;
      EXPECT_NEAR((shown.top + shown.bottom) / 2, screen().height() / 2, 2)
          << desktop << ": the confirmation at " << shown.left << "," << shown.top;
      EXPECT_TRUE(Mapped(confirm)) << "the screen shows it where it is";
      ExpectWholeOnTheScreen(confirm, "the confirmation");
      SavePicture(RECT{0, 0, screen().width(), screen().height()}, "confirmation_" + desktop);
      ClickControl(confirm, kShownCancelConfirmation);
      EXPECT_TRUE(WaitFor([&] { return !::IsWindow(confirm) || !::IsWindowVisible(confirm); })) << "CANCEL";
    });
  }
};

TEST_P(FirstConfirmationTest, OpensCentredWithoutAWindowManager) { ConfirmationOpensCentred("bare"); }

TEST_P(FirstConfirmationTest, OpensCentredUnderAWindowManager) {
  kit_testing::WindowManagerForTesting desktop;
  if (!desktop.installed()) GTEST_SKIP() << desktop.error();
  ASSERT_TRUE(desktop.running()) << desktop.error();
  ConfirmationOpensCentred("openbox");
}

// The first start's panes draw at the stored "85%" while the Display page shows its entry,
// "100%": applying the page as it opened changes no pane's font.
TEST_P(ShownOnScreenTest, ApplyAndCloseWithTheFontSizeAsItWasKeepsTheBalancesFont) {
  RunSession([&] {
    const HWND grid = BalanceGrid();
    ASSERT_NE(grid, nullptr) << "the account window's balances";
    const HWND balances = Read<HWND>([&] { return ::GetParent(grid); });
    const std::pair<int, int> before = BalanceLook(grid);
    SavePicture(balances, "balances_before");
    ClickRibbon(kShownOptionsElement);
    HWND sheet = NextDialog<COptionPropertySheet>("the options sheet");
    ASSERT_NE(sheet, nullptr);
    ClickAt(Read<POINT>([&] {
      CTabCtrl* tabs = static_cast<COptionPropertySheet*>(CWnd::FromHandlePermanent(sheet))->GetTabControl();
      CRect place;
      tabs->GetItemRect(kShownDisplayPageTab, &place);
      tabs->ClientToScreen(&place);
      return place.CenterPoint();
    }));
    ASSERT_TRUE(WaitFor([&] {
      HWND page = static_cast<COptionPropertySheet*>(CWnd::FromHandlePermanent(sheet))->DisplayPage().GetSafeHwnd();
      return page != nullptr && ::IsWindowVisible(page);
    })) << "the Display page";
    ClickControl(sheet, COptionPropertySheet::kApplyCloseButton);
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(sheet); })) << "Apply&Close";
    // What the frame was posted has been handled once the queue is empty.
    ASSERT_TRUE(WaitFor([] { return HIWORD(::GetQueueStatus(QS_ALLINPUT)) == 0; }));
    EXPECT_EQ(BalanceLook(grid), before) << "the font height and the labels' width";
    SavePicture(balances, "balances_after");
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, ShownOnScreenTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });
INSTANTIATE_TEST_SUITE_P(Languages, FirstConfirmationTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace torvi_xdisplay_test
