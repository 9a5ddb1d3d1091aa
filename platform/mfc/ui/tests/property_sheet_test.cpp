// Property sheets run modally: pages made when first shown, OK, Apply and Cancel reaching
// only the pages that have windows, a page that refuses to be left, a derived sheet's own
// buttons and result, and the feature pack's page header.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "mfc/data_exchange.h"
#include "mfc/property_sheet.h"
#include "mfc_test_support.h"
#include "win32/tab_control.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Stands in for a program's page: it counts the OnApply and OnReset calls the sheet makes, and
// with letGo set to false it refuses to be left.
class CountingPage : public CPropertyPage {
 public:
  explicit CountingPage(UINT id) : CPropertyPage(id) {}
  int applied = 0;
  int reset = 0;
  bool letGo = true;
  CString account;

  BOOL OnApply() override {
    ++applied;
    return CPropertyPage::OnApply();
  }
  void OnReset() override { ++reset; }
  // With letGo false the base is not called, so its data exchange does not run and account keeps
  // its old text.
  BOOL OnKillActive() override { return letGo && CPropertyPage::OnKillActive(); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    if (m_nIDTemplate == kGeneralPage) DDX_Text(pDX, kPageEdit, account);
  }
};

class PropertySheetTest : public MfcTest {
 protected:
  void SetUp() override {
    // The order of adding gives the indices the tests use: general is 0, display is 1.
    sheet.AddPage(&general);
    sheet.AddPage(&display);
  }

  // Runs the sheet; `steps` act on its window inside the loop (posted, so they run in turn).
  INT_PTR Run(CPropertySheet& target, const std::function<void(HWND)>& steps) {
    // Drive lets the modal loop go on, unlike End, so each test's steps finish by posting the
    // command that closes the sheet. The responder refers to steps without copying it, which holds
    // because DoModal returns before steps goes out of scope.
    ScopedModalResponder responder([&steps](const ModalRequest& request) {
      steps(request.window);
      return ModalReply::Drive();
    });
    return target.DoModal();
  }

  // Posted rather than sent, so the command is handled after the steps have returned, and several
  // commands in the order they were posted.
  static void Post(HWND sheet, UINT command) { PostMessageW(sheet, WM_COMMAND, command, 0); }

  CountingPage general{kGeneralPage};
  CountingPage display{kDisplayPage};
  // Declared after the pages, so it is destroyed before the pages it was given pointers to.
  CPropertySheet sheet{u"Preference"};
};

TEST_F(PropertySheetTest, OkAppliesOnlyThePagesThatWereShown) {
  bool displayHadWindow = true;
  CString title;
  const INT_PTR result = Run(sheet, [&](HWND window) {
    displayHadWindow = display.GetSafeHwnd() != nullptr;
    CWnd::FromHandle(window)->GetWindowText(title);
    general.SetDlgItemText(kPageEdit, u"C1234");
    Post(window, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(title, CString(u"Preference"));
  EXPECT_FALSE(displayHadWindow) << "a page is made when its tab is first shown";
  EXPECT_EQ(general.applied, 1);
  EXPECT_EQ(display.applied, 0);
  EXPECT_EQ(general.account, CString(u"C1234")) << "the page's data left it when it was left";
  // The window is gone once DoModal returns, so the text is checked in the member it was exchanged
  // into.
  EXPECT_EQ(general.GetSafeHwnd(), nullptr);
}

TEST_F(PropertySheetTest, ATabClickShowsThePageUnlessTheActiveOneRefusesToGo) {
  int shownAfterRefusal = -1;
  int shownAfterClick = -1;
  const INT_PTR result = Run(sheet, [&](HWND window) {
    HWND tab = sheet.GetTabControl()->GetSafeHwnd();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
    RECT second{};
    sheet.GetTabControl()->GetItemRect(1, &second);
    const POINT centre{(second.left + second.right) / 2, (second.top + second.bottom) / 2};
    // The same click is made twice with only letGo changed, so the active index staying 0 and then
    // becoming 1 is due to the page's answer alone.
    general.letGo = false;
    win32::ClickForTesting(tab, centre);
    win32::PumpUntilIdleForTesting();
    shownAfterRefusal = sheet.GetActiveIndex();
    general.letGo = true;
    win32::ClickForTesting(tab, centre);
    win32::PumpUntilIdleForTesting();
    shownAfterClick = sheet.GetActiveIndex();
    EXPECT_TRUE(display.IsWindowVisible());
    EXPECT_FALSE(general.IsWindowVisible());
    Post(window, IDCANCEL);
  });
  EXPECT_EQ(shownAfterRefusal, 0);
  EXPECT_EQ(shownAfterClick, 1);
  EXPECT_EQ(result, IDCANCEL);
  // Both pages have windows by now, general from the start and display since the second click, so
  // Cancel reaches both.
  EXPECT_EQ(general.reset, 1);
  EXPECT_EQ(display.reset, 1);
  EXPECT_EQ(general.applied + display.applied, 0);
}

TEST_F(PropertySheetTest, ApplyFollowsModifiedPagesAndKeepsTheSheetOpen) {
  // Each flag starts at the opposite of what is expected, so steps that never ran would fail the
  // test.
  BOOL enabledBefore = TRUE;
  BOOL enabledModified = FALSE;
  BOOL enabledAfter = TRUE;
  const INT_PTR result = Run(sheet, [&](HWND window) {
    CWnd* apply = CWnd::FromHandle(window)->GetDlgItem(ID_APPLY_NOW);
    enabledBefore = apply->IsWindowEnabled();
    general.SetModified();
    enabledModified = apply->IsWindowEnabled();
    // PressButton acts before it returns, so the button's state can be read on the next line; a
    // posted command would still be waiting.
    sheet.PressButton(PSBTN_APPLYNOW);
    enabledAfter = apply->IsWindowEnabled();
    EXPECT_TRUE(IsWindowVisible(window));
    Post(window, IDCANCEL);
  });
  EXPECT_FALSE(enabledBefore);
  EXPECT_TRUE(enabledModified);
  EXPECT_FALSE(enabledAfter);
  EXPECT_EQ(general.applied, 1);
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(PropertySheetTest, TheButtonRowEndsAtTheRightWithApplyAndHelpWhenTheyShow) {
  sheet.m_psh.dwFlags |= PSH_HASHELP;
  std::vector<CRect> buttons;
  CRect client;
  Run(sheet, [&](HWND window) {
    ::GetClientRect(window, &client);
    for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP}) {
      CRect rect;
      ::GetWindowRect(::GetDlgItem(window, id), &rect);
      CWnd::FromHandle(window)->ScreenToClient(&rect);
      buttons.push_back(rect);
    }
    Post(window, IDCANCEL);
  });
  ASSERT_EQ(buttons.size(), 4u);
  // Left to right OK, Cancel, Apply, Help, all of one size on one row.
  for (size_t i = 1; i < buttons.size(); ++i) {
    EXPECT_GT(buttons[i].left, buttons[i - 1].right) << i;
    EXPECT_EQ(buttons[i].top, buttons[0].top) << i;
    EXPECT_EQ(buttons[i].Size(), buttons[0].Size()) << i;
  }
  EXPECT_LT(buttons[3].right, client.right);
  // Help's right edge may fall short of the client's by less than half a button: with a client 400
  // wide and a button 75 wide, 364 to 399 pass.
  EXPECT_GT(buttons[3].right, client.right - buttons[3].Width() / 2);
}

TEST_F(PropertySheetTest, AClickOnAPageControlReachesItOverTheTabStrip) {
  UINT checked = BST_UNCHECKED;
  Run(sheet, [&](HWND window) {
    // Showing page 1 makes its window, and the check box in it can only be found after that.
    sheet.SetActivePage(1);
    HWND box = ::GetDlgItem(display.GetSafeHwnd(), kPageCheck);
    CRect rect;
    ::GetClientRect(box, &rect);
    win32::ClickForTesting(box, rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
    checked = display.IsDlgButtonChecked(kPageCheck);
    Post(window, IDCANCEL);
  });
  EXPECT_EQ(checked, static_cast<UINT>(BST_CHECKED));
}

TEST_F(PropertySheetTest, OkStaysWhileTheActivePageRefusesToGo) {
  bool openAfterOk = false;
  const INT_PTR result = Run(sheet, [&](HWND window) {
    general.letGo = false;
    sheet.PressButton(PSBTN_OK);
    openAfterOk = IsWindow(window) && IsWindowVisible(window);
    // letGo is still false here: Cancel closes the sheet without the consent that OK needed.
    Post(window, IDCANCEL);
  });
  EXPECT_TRUE(openAfterOk);
  EXPECT_EQ(general.applied, 0);
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(PropertySheetTest, AScriptedEndClosesTheSheetAtOnce) {
  // End answers for the sheet instead of running it, so no steps are needed and DoModal returns
  // the given value.
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDCANCEL); });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_EQ(responder.requests()[0].kind, win32::ModalKind::kWindow);
  EXPECT_EQ(responder.requests()[0].text, u"Preference");
}

// A sheet of the kind a program derives: its own close button, a header, its own result.
class OptionSheet : public CMFCPropertySheet {
 public:
  static constexpr UINT kClose = 30213;
  OptionSheet() : CMFCPropertySheet(u"PREFERENCE") { SetLook(PropSheetLook_Tabs, 100); }
  CRect okRect;
  CRect cancelRect;
  int applies = 0;

  BOOL OnInitDialog() override {
    const BOOL result = CMFCPropertySheet::OnInitDialog();
    // Taken after the base has set the buttons up, and kept in members because the windows no
    // longer exist when the test compares them.
    okRect = ChildRect(GetDlgItem(IDOK)->GetSafeHwnd());
    cancelRect = ChildRect(GetDlgItem(IDCANCEL)->GetSafeHwnd());
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    return result;
  }

 protected:
  void OnApplyNow() { ++applies; }
  void OnCloseSheet() { EndDialog(kClose); }
  DECLARE_MESSAGE_MAP()
};
// This map is searched before the base's, so the Apply command stops at OnApplyNow and never
// reaches the pages.
BEGIN_MESSAGE_MAP(OptionSheet, CMFCPropertySheet)
  ON_COMMAND(ID_APPLY_NOW, &OptionSheet::OnApplyNow)
  ON_COMMAND(kClose, &OptionSheet::OnCloseSheet)
END_MESSAGE_MAP()

TEST_F(PropertySheetTest, ADerivedSheetHandlesItsButtonsAndEndsWithItsOwnResult) {
  OptionSheet options;
  options.AddPage(&general);
  options.EnablePageHeader(0);
  const INT_PTR result = Run(options, [&](HWND window) {
    const CRect withoutHeader = ChildRect(general.GetSafeHwnd());
    options.EnablePageHeader(30);
    EXPECT_EQ(ChildRect(general.GetSafeHwnd()).top, withoutHeader.top + 30);
    Post(window, ID_APPLY_NOW);
    // Second, because it ends the loop: the Apply posted before it must have been counted by then.
    Post(window, OptionSheet::kClose);
  });
  EXPECT_EQ(result, OptionSheet::kClose);
  EXPECT_EQ(options.applies, 1);
  EXPECT_EQ(general.applied, 0) << "the derived sheet's own Apply ran instead of the base's";
  EXPECT_LT(options.okRect.right, options.cancelRect.left);
  EXPECT_EQ(options.okRect.top, options.cancelRect.top);
}

}  // namespace
}  // namespace mfc_test
