// The Windows menu of the ribbon as a person uses it: it lists the open panes, newest
// first, then a separator and the line that opens the Windows dialog; choosing a pane brings
// it forward, and the Windows dialog lists the panes' MDI children, closes the chosen one
// through the pane's own closing and activates another.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "mfc/mdi_ex.h"
#include "mfc/ribbon/ribbon_button.h"
#include "mfc/windows_manager_dialog.h"
#include "shell_frame_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/torvi_messages.h"
#include "win32/menu.h"

namespace torvi_test {
namespace {

constexpr char16_t kSeparator[] = u"-";

class WindowsMenuTest : public ShellFrameTest {
 protected:
  // The lines of a pop-up menu as it shows them; "-" for a separator.
  static std::vector<std::u16string> LinesOf(HMENU menu) {
    std::vector<std::u16string> lines;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
      WCHAR text[256] = {};
      ::GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
      lines.push_back(::GetMenuItemID(menu, i) == 0 ? kSeparator : text);
    }
    return lines;
  }

  static UINT CommandOf(HMENU menu, const std::u16string& line) {
    const std::vector<std::u16string> lines = LinesOf(menu);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] == line) return ::GetMenuItemID(menu, static_cast<int>(i));
    }
    return 0;
  }

  // Clicks the ribbon's Windows button, reads its menu and chooses `line` in it (nothing
  // when empty); answers the menu's lines.
  std::vector<std::u16string> ChooseInWindowsMenu(const std::u16string& line) {
    CMFCRibbonBar& ribbon = Frame()->GetRibbonBar();
    ribbon.SetActiveCategory(ribbon.GetCategory(0));
    ribbon.RecalcLayout();
    CMFCRibbonButton* button = Frame()->GetWindowsButton();
    EXPECT_NE(button, nullptr);
    if (button == nullptr) return {};
    EXPECT_FALSE(button->GetRect().IsRectEmpty()) << "the button is shown";
    std::vector<std::u16string> seen;
    bool menu_shown = false;
    const auto previous = dialog_answer_;
    dialog_answer_ = [&, previous](const win32::ModalRequest& r) {
      if (r.kind != win32::ModalKind::kPopupMenu || menu_shown) {
        return previous ? previous(r) : win32::ModalReply::End(IDCANCEL);
      }
      menu_shown = true;
      seen = LinesOf(r.menu);
      return win32::ModalReply::End(line.empty() ? 0 : static_cast<INT_PTR>(CommandOf(r.menu, line)));
    };
    win32::ClickForTesting(ribbon.GetSafeHwnd(), button->GetRect().CenterPoint());
    win32::PumpUntilIdleForTesting();
    dialog_answer_ = previous;
    EXPECT_TRUE(menu_shown) << "the Windows button opened its menu";
    return seen;
  }

  std::u16string CaptionOf(UINT id) {
    CWnd* pane = Frame()->FindPaneByID(id);
    CString caption;
    if (pane != nullptr && pane->GetParent() != nullptr) pane->GetParent()->GetWindowText(caption);
    return std::u16string(caption.GetString());
  }

  HWND ChildOf(UINT id) {
    CWnd* pane = Frame()->FindPaneByID(id);
    return pane != nullptr && pane->GetParent() != nullptr ? pane->GetParent()->GetSafeHwnd() : nullptr;
  }

  HWND ActiveChild() {
    CMDIChildWnd* active = Frame()->MDIGetActive();
    return active != nullptr ? active->GetSafeHwnd() : nullptr;
  }
};

TEST_F(WindowsMenuTest, InMdiModeTheMenuAndTheWindowsDialogListActivateAndCloseThePanes) {
  ASSERT_TRUE(StartAndSettle());
  Command(ID_SWITCH_TO_MDI);
  Command(ID_SYSTEM_MESSAGE_PANE);
  Command(32893);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(VisiblePaneIds(), (std::set<UINT>{ID_SYSTEM_MESSAGE_PANE, 41600, 41601}));
  const std::u16string windows_dialog = u"Windows";

  // The panes of the frame's list, the last one first (the first start's K-line pane, which
  // went into its MDI window with the others, among them), then the separator and the dialog.
  std::vector<std::u16string> expected;
  for (CDockablePane* pane : Frame()->GetVisiblePanesWithCharts()) {
    expected.insert(expected.begin(), CaptionOf(static_cast<UINT>(pane->GetDlgCtrlID())));
  }
  ASSERT_EQ(expected.size(), 4u);
  const std::size_t panes = expected.size();
  expected.push_back(kSeparator);
  expected.push_back(windows_dialog);
  EXPECT_EQ(ChooseInWindowsMenu(CaptionOf(ID_SYSTEM_MESSAGE_PANE)), expected);
  EXPECT_EQ(CaptionOf(ID_SYSTEM_MESSAGE_PANE), u"System Message");
  EXPECT_EQ(ActiveChild(), ChildOf(ID_SYSTEM_MESSAGE_PANE)) << "chosen in the menu, its MDI child is active";

  // The windows dialog: the active child first; its Close closes the chosen pane the way
  // the pane's own close does, and Activate brings another forward.
  const HWND message_child = ChildOf(ID_SYSTEM_MESSAGE_PANE);
  std::vector<HWND> listed;
  std::vector<HWND> after_close;
  dialog_answer_ = [&](const win32::ModalRequest& r) {
    auto* dialog = DYNAMIC_DOWNCAST(CMFCWindowsManagerDialog, CWnd::FromHandlePermanent(r.window));
    if (dialog == nullptr) return win32::ModalReply::End(IDCANCEL);
    listed = dialog->ListedWindows();
    dialog->SendMessage(WM_COMMAND, CMFCWindowsManagerDialog::kCloseId);
    return win32::ModalReply::End(IDOK);
  };
  ChooseInWindowsMenu(windows_dialog);
  ASSERT_EQ(listed.size(), panes) << "one MDI child per pane";
  EXPECT_EQ(listed[0], message_child);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Frame()->FindPaneByID(ID_SYSTEM_MESSAGE_PANE) == nullptr; }));
  EXPECT_FALSE(::IsWindow(listed[0])) << "its MDI child went with it";
  EXPECT_EQ(VisiblePaneIds(), (std::set<UINT>{41600, 41601}));

  const HWND second = ChildOf(41601);
  dialog_answer_ = [&](const win32::ModalRequest& r) {
    auto* dialog = DYNAMIC_DOWNCAST(CMFCWindowsManagerDialog, CWnd::FromHandlePermanent(r.window));
    if (dialog == nullptr) return win32::ModalReply::End(IDCANCEL);
    after_close = dialog->ListedWindows();
    auto* list = static_cast<CListBox*>(dialog->GetDlgItem(CMFCWindowsManagerDialog::kListId));
    for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, after_close[static_cast<std::size_t>(i)] == second);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CMFCWindowsManagerDialog::kListId, LBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
    dialog->SendMessage(WM_COMMAND, CMFCWindowsManagerDialog::kActivateId);
    return win32::ModalReply::Drive();
  };
  const std::vector<std::u16string> lines = ChooseInWindowsMenu(windows_dialog);
  EXPECT_EQ(lines.size(), panes + 1) << "the panes but the closed one, the separator and the dialog";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), u"System Message"), 0);
  EXPECT_EQ(after_close.size(), panes - 1);
  EXPECT_EQ(ActiveChild(), second);
}

TEST_F(WindowsMenuTest, FloatingPanesAreListedWhileShownAboveTheAccountPaneAndTheDialogNeedsNoChild) {
  // A plain pane stands in for the account library's client account pane.
  hooks_.create_client_account_pane = [](CMainFrame& frame, const CString& text) {
    return MakeStandInAccountPane(frame, text);
  };
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  ASSERT_TRUE(StartAndSettle());
  CDockablePane* account = Frame()->GetClientAccountPane();
  ASSERT_NE(account, nullptr);
  CString account_caption;
  account->GetParent()->GetWindowText(account_caption);
  EXPECT_NE(account_caption.Find(u"Client Account"), -1);
  Command(ID_SYSTEM_MESSAGE_PANE);
  win32::PumpUntilIdleForTesting();
  // The default arrangement's K-line pane, the chart library's, is listed with the others.
  std::vector<std::u16string> lines = ChooseInWindowsMenu(u"");
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"Kchart", u"System Message", u"Market Price",
                                                account_caption.GetString(), kSeparator, u"Windows"}));

  auto* pane = DYNAMIC_DOWNCAST(CDockablePane, Frame()->FindPaneByID(ID_SYSTEM_MESSAGE_PANE));
  ASSERT_NE(pane, nullptr);
  Frame()->ShowPane(pane, FALSE, FALSE, FALSE);
  ::SendMessageW(frame(), WM_PANES_CHANGED, 0, 0);
  lines = ChooseInWindowsMenu(u"");
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"Kchart", u"Market Price", account_caption.GetString(), kSeparator,
                                                u"Windows"}))
      << "a hidden pane";

  // With no MDI child the dialog still opens, with an empty list.
  bool opened = false;
  dialog_answer_ = [&](const win32::ModalRequest& r) {
    auto* dialog = DYNAMIC_DOWNCAST(CMFCWindowsManagerDialog, CWnd::FromHandlePermanent(r.window));
    opened = dialog != nullptr && dialog->ListedWindows().empty();
    return win32::ModalReply::End(IDOK);
  };
  ChooseInWindowsMenu(u"Windows");
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace torvi_test
