// The pager and the multiple-choice dialog, driven as a person does.
#include <gmock/gmock.h>

#include "grid_test_support.h"
#include "kit_testing/ui_test_host.h"
#include "ui/resource_ids.h"
#include "ui/widgets/multi_set_dialog.h"
#include "ui/widgets/pager_ctrl_ex.h"
#include "ui/widgets/sys_link_group_box.h"
#include "win32/clipboard.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using testing::ElementsAre;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Pages arrive here zero-based, while SetProperty and the visible texts count from one: typing 7
// records 6.
class PageRecorder : public CPagerNotify {
 public:
  std::vector<int> pages;
  void OnPageChanged(int nPage) override { pages.push_back(nPage); }
};

// The framework's loop pre-translates each message, as the pager's keys need.
void PumpWithPreTranslate() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // A message taken by pre-translation must not be dispatched as well, or the same key would be
    // handled twice.
    if (AfxPreTranslateMessage(&msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

class PagerTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateHost(CSize(300, 100)));
    ASSERT_TRUE(pager_.Create(CPoint(10, 10), &host_));
    pager_.SetBitmaps();
    host_.SetForegroundWindow();
  }
  CString CountText() { return pager_.GetCountText().GetText(); }
  CString PageText() {
    CString text;
    pager_.GetPageEdit().GetWindowText(text);
    return text;
  }
  void Type(const std::u16string& text) {
    pager_.GetPageEdit().SetFocus();
    // Selecting the whole number makes the typed text replace it; otherwise a 7 typed on page 3
    // would join the 3 instead of standing alone.
    pager_.GetPageEdit().SetSel(0, -1);
    win32::TypeTextForTesting(text);
    win32::KeyPressForTesting(VK_RETURN);
    PumpWithPreTranslate();
  }
  // The pager's buttons in order: first, previous, next, last.
  void Click(int button) {
    // Left edges in the pager's client pixels. The click lands 10 pixels further in, so Click(2)
    // hits x = 139, and ClientToScreen then converts the point because the click helper takes
    // screen coordinates.
    const int lefts[] = {1, 21, 129, 149};
    CPoint point(lefts[button] + 10, 11);
    pager_.ClientToScreen(&point);
    win32::ClickAtScreenForTesting(point);
    PumpWithPreTranslate();
  }
  kit_testing::TestHost host_;
  // Declared before the pager, which is given its address: members are destroyed in reverse order,
  // so the recorder outlives the pager.
  PageRecorder recorder_;
  CPagerCtrlEx pager_{&recorder_};
};

TEST_F(PagerTest, PageCountsBelowOneShowOnePage) {
  pager_.SetProperty(0, 5);
  EXPECT_EQ(CountText(), CString(u"1/1"));
  EXPECT_EQ(PageText(), CString(u"1"));
  // A page beyond the count is pulled back to the last one, 9 to 5. Setting the page from code
  // does not notify, so the recorder stays empty.
  pager_.SetProperty(5, 9);
  EXPECT_EQ(CountText(), CString(u"5/5"));
  EXPECT_TRUE(recorder_.pages.empty());
}

TEST_F(PagerTest, TypedPagesAreKeptWithinTheCount) {
  struct Case {
    int start;
    std::u16string typed;
    std::vector<int> pages;
    const char16_t* count;
  };
  // Typed 25 of 10 becomes page 10, reported as 9; typed 0 becomes page 1, reported as 0. Typing
  // the page already shown reports nothing.
  const Case cases[] = {
      {1, u"25", {9}, u"10/10"},
      {5, u"0", {0}, u"1/10"},
      {1, u"1", {}, u"1/10"},
      {3, u"7", {6}, u"7/10"},
  };
  for (const Case& c : cases) {
    pager_.SetProperty(10, c.start);
    recorder_.pages.clear();
    Type(c.typed);
    EXPECT_EQ(recorder_.pages, c.pages) << CStringA(CString(c.typed.c_str())).GetString();
    EXPECT_EQ(CountText(), CString(c.count));
  }
}

TEST_F(PagerTest, TheButtonsStopAtTheFirstAndTheLastPage) {
  pager_.SetProperty(3, 1);
  Click(0);
  Click(1);
  EXPECT_TRUE(recorder_.pages.empty());
  // From page 1, next reports 1 and last reports 2. The second pair of clicks finds the pager on
  // page 3 of 3 and adds nothing.
  Click(2);
  Click(3);
  Click(2);
  Click(3);
  EXPECT_THAT(recorder_.pages, ElementsAre(1, 2));
  Click(1);
  Click(0);
  EXPECT_THAT(recorder_.pages, ElementsAre(1, 2, 1, 0));
  EXPECT_EQ(CountText(), CString(u"1/3"));
}

TEST_F(PagerTest, NothingCanBePastedIntoThePageNumber) {
  // A clipboard in memory stands in for the current one until the end of the test, so the text
  // placed below does not replace what the user has copied.
  auto previous = win32::SetClipboardSink(win32::MakeMemoryClipboardSink());
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    // Room for two digits and the terminating null, which CF_UNICODETEXT requires; the copy below
    // takes the null along.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 3 * sizeof(char16_t));
    std::u16string nine(u"99");
    std::copy(nine.c_str(), nine.c_str() + 3, static_cast<char16_t*>(GlobalLock(block)));
    GlobalUnlock(block);
    // On success the clipboard owns the block, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
  }
  pager_.SetProperty(10, 2);
  pager_.GetPageEdit().SetFocus();
  win32::KeyDownForTesting(VK_CONTROL);
  win32::KeyPressForTesting('V');
  win32::KeyUpForTesting(VK_CONTROL);
  PumpWithPreTranslate();
  EXPECT_EQ(PageText(), CString(u"2"));
  win32::SetClipboardSink(std::move(previous));
}

TEST_F(PagerTest, ThePagerIsFramedAndItsButtonsLightUnderTheMouse) {
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pager_.m_hWnd);
  EXPECT_EQ(image.PixelAt(0, 0), RGB(41, 101, 153));
  EXPECT_EQ(image.PixelAt(171, 21), RGB(41, 101, 153));
  // The "next" button's triangle is ink on the normal picture's white.
  EXPECT_EQ(image.PixelAt(129 + 2, 1 + 2), RGB(255, 255, 255));
  CPoint over(139, 11);
  pager_.ClientToScreen(&over);
  win32::MouseMoveAtScreenForTesting(over);
  // The queued mouse messages have to be handled before the second picture is taken. It samples
  // the same pixel as the first, so the hover alone accounts for the new colour.
  PumpWithPreTranslate();
  const win32::WindowImageForTesting hot = win32::RenderWindowToImageForTesting(pager_.m_hWnd);
  EXPECT_EQ(hot.PixelAt(129 + 2, 1 + 2), RGB(229, 241, 251));
}

TEST(SysLinkGroupBoxTest, AClickOnTheTitleLinkIsTheBoxsOwnCommand) {
  kit_testing::TestHost host;
  ASSERT_TRUE(host.CreateHost(CSize(300, 200)));
  // For a child window the menu argument carries the control's id, 9031, which the command is
  // expected to bear.
  HWND box = CreateWindowExW(0, u"BUTTON", u"After date", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10, 10, 200, 100,
                             host.m_hWnd, reinterpret_cast<HMENU>(9031), nullptr, nullptr);
  CSysLinkGroupBox group;
  ASSERT_TRUE(group.SubclassWindow(box));
  CString markup;
  group.GetLink().GetWindowText(markup);
  EXPECT_EQ(markup, CString(u"<a>After date</a>"));
  CRect link;
  group.GetLink().GetClientRect(&link);
  win32::ClickForTesting(group.GetLink().m_hWnd, link.CenterPoint());
  win32::PumpUntilIdleForTesting();
  // Fatal on failure, because back() on an empty list is undefined.
  ASSERT_FALSE(host.commands.empty());
  EXPECT_EQ(host.commands.back().id, 9031u);
  EXPECT_EQ(host.commands.back().code, static_cast<UINT>(BN_CLICKED));
  group.EnableWindow(FALSE);
  // IsWindowEnabled reports a window's own state, not its parent's, so the box has to pass the
  // change on to its link.
  EXPECT_FALSE(group.GetLink().IsWindowEnabled());
  // The local object lets go of the window before the host and its children are destroyed.
  group.UnsubclassWindow();
  DestroyWindow(host.m_hWnd);
}

class MultiSetDialogTest : public kit_testing::UiTest {};

TEST_F(MultiSetDialogTest, ConfirmWritesEveryListedChoiceBackAndCancelNone) {
  struct Case {
    int button;
    INT_PTR result;
    std::vector<int> selected;
  };
  const Case cases[] = {
      {widget_ids::kMultiSetConfirm, IDOK, {0, 1, 1, 1}},
      {widget_ids::kMultiSetCancel, IDCANCEL, {1, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    // Built anew for each case because Confirm writes into it. The choice with an empty name is
    // not listed, so row 1 is Price, at index 2. Clicking rows 0 and 1 turns {1, 1, 0, 1} into {0,
    // 1, 1, 1}, and the unlisted choice keeps its 1.
    std::vector<MultiSetChoice> choices = {{u"Symbol", 1}, {u"", 1}, {u"Price", 0}, {u"Qty", 1}};
    std::vector<CString> listed;
    CString options;
    // Set up before DoModal, which does not return until the dialog ends; the clicks are made from
    // inside that call.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(GetDlgItem(request.window, widget_ids::kMultiSetList)));
      for (int row = 0; row < list->GetItemCount(); ++row) {
        listed.push_back(list->GetItemText(row, 0));
      }
      CWnd::FromHandle(request.window)->GetDlgItemText(widget_ids::kMultiSetOptionsLabel, options);
      for (int row : {0, 1}) {
        CRect rect;
        list->GetItemRect(row, &rect, LVIR_BOUNDS);
        win32::ClickForTesting(list->m_hWnd, CPoint(rect.left + 4, rect.CenterPoint().y));
      }
      CRect button;
      // Screen coordinates, unlike the list rows above, whose rectangles are relative to the list;
      // hence the different click helper.
      GetWindowRect(GetDlgItem(request.window, c.button), &button);
      win32::ClickAtScreenForTesting(button.CenterPoint());
      return ModalReply::Drive();
    });
    CMultiSetDialog dialog;
    dialog.SetChoices(&choices);
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_THAT(listed, ElementsAre(u"Symbol", u"Price", u"Qty"));
    EXPECT_EQ(options, CString(u"Options:"));
    std::vector<int> selected;
    for (const MultiSetChoice& choice : choices) selected.push_back(choice.selected);
    EXPECT_EQ(selected, c.selected);
  }
}

}  // namespace
}  // namespace grid_test
