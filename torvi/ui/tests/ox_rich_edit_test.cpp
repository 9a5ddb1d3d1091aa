// The masked rich edit as a user types into it: literals, caret keys, insert and overwrite,
// Backspace, the clipboard, line breaks and what the parent is told.
#include <gmock/gmock.h>

#include <string>

#include "kit_testing/ui_test_host.h"
#include "ui/widgets/ox_rich_edit.h"
#include "win32/clipboard.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace {

constexpr UINT kRichEditId = 61300;

class OXRichEditTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    AfxInitRichEdit2();
    ASSERT_TRUE(host_.CreateHost(CSize(300, 200)));
  }
  void TearDown() override {
    win32::SetClipboardSink(nullptr);
    kit_testing::UiTest::TearDown();
  }
  void Make(DWORD style = 0, LPCWSTR mask = u"Qty: # shares") {
    ASSERT_TRUE(edit_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | style, CRect(10, 10, 250, 90), &host_, kRichEditId));
    ASSERT_TRUE(edit_.SetMask(mask));
    edit_.SetFocus();
    win32::PumpUntilIdleForTesting();
    host_.commands.clear();
  }
  static void Press(UINT key) {
    win32::KeyPressForTesting(key);
    win32::PumpUntilIdleForTesting();
  }
  static void Type(const std::u16string& text) {
    win32::TypeTextForTesting(text);
    win32::PumpUntilIdleForTesting();
  }
  CString Shown() const {
    CString text;
    edit_.GetWindowText(text);
    return text;
  }
  long Caret() const {
    long start = 0;
    long end = 0;
    edit_.GetSel(start, end);
    return end;
  }
  std::vector<UINT> Codes() const {
    std::vector<UINT> codes;
    for (const kit_testing::Notice& notice : host_.commands) {
      if (notice.id == kRichEditId) codes.push_back(notice.code);
    }
    return codes;
  }
  void PutOnClipboard(const std::u16string& text) {
    ASSERT_TRUE(OpenClipboard(edit_.m_hWnd));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    auto* data = static_cast<char16_t*>(GlobalLock(block));
    std::copy(text.begin(), text.end(), data);
    data[text.size()] = 0;
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
  }

  kit_testing::TestHost host_;
  COXRichEdit edit_;
};

TEST_F(OXRichEditTest, TheLiteralsStandAroundTheInputAndHomeAndEndStayInsideIt) {
  Make();
  EXPECT_EQ(edit_.GetLeftLiterals(), CString(u"Qty: "));
  EXPECT_EQ(edit_.GetRightLiterals(), CString(u" shares"));
  Type(u"12");
  EXPECT_EQ(Shown(), CString(u"Qty: 12 shares"));
  EXPECT_EQ(edit_.GetInputData(), CString(u"12"));
  Press(VK_HOME);
  EXPECT_EQ(Caret(), 5);
  Press(VK_END);
  EXPECT_EQ(Caret(), 7);
  Press(VK_RIGHT);
  EXPECT_EQ(Caret(), 7) << "the caret never enters the right literals";
}

TEST_F(OXRichEditTest, AMaskNeedsOneSingleHash) {
  Make();
  struct Case {
    LPCWSTR mask;
    BOOL accepted;
    LPCWSTR left;
    LPCWSTR right;
  };
  const Case cases[] = {{u"##", FALSE, u"Qty: ", u" shares"},
                        {u"", FALSE, u"Qty: ", u" shares"},
                        {u"A##B#", TRUE, u"A#B", u""},
                        {u"<#>#", TRUE, u"<", u">"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(edit_.SetMask(u"Qty: # shares"));
    EXPECT_EQ(edit_.SetMask(c.mask), c.accepted);
    EXPECT_EQ(edit_.GetMask(), CString(c.accepted ? c.mask : u"Qty: # shares"));
    EXPECT_EQ(edit_.GetLeftLiterals(), CString(c.left));
    EXPECT_EQ(edit_.GetRightLiterals(), CString(c.right));
  }
}

TEST_F(OXRichEditTest, OverwritingAtTheEndBeepsAndBackspaceAtTheStartIsQuiet) {
  Make();
  Type(u"12");
  Press(VK_INSERT);
  EXPECT_FALSE(edit_.GetInsertMode());
  const int beeps = win32::MessageBeepCountForTesting();
  Type(u"3");
  EXPECT_EQ(edit_.GetInputData(), CString(u"12"));
  EXPECT_EQ(win32::MessageBeepCountForTesting(), beeps + 1);
  Press(VK_HOME);
  Type(u"9");
  EXPECT_EQ(edit_.GetInputData(), CString(u"92")) << "overwrite replaces";
  Press(VK_HOME);
  Press(VK_BACK);
  EXPECT_EQ(Shown(), CString(u"Qty: 92 shares"));
  EXPECT_EQ(win32::MessageBeepCountForTesting(), beeps + 1);
  Press(VK_END);
  Press(VK_BACK);
  Press(VK_DELETE);
  EXPECT_EQ(edit_.GetInputData(), CString(u"9"));
}

TEST_F(OXRichEditTest, SetWindowTextIsInputWithoutChangeNoticesWhileTypingSendsBoth) {
  Make();
  edit_.SetWindowText(u"77");
  EXPECT_EQ(Shown(), CString(u"Qty: 77 shares"));
  EXPECT_THAT(Codes(), ::testing::Not(::testing::Contains(static_cast<UINT>(EN_CHANGE))));
  EXPECT_THAT(Codes(), ::testing::Contains(static_cast<UINT>(EN_UPDATE)));
  host_.commands.clear();
  Press(VK_END);
  Type(u"8");
  EXPECT_EQ(edit_.GetInputData(), CString(u"778"));
  EXPECT_THAT(Codes(), ::testing::Contains(static_cast<UINT>(EN_UPDATE)));
  EXPECT_THAT(Codes(), ::testing::Contains(static_cast<UINT>(EN_CHANGE)));
}

TEST_F(OXRichEditTest, APasteReplacesTheSelectionAndAPasteAtTheCaretLeavesTheLiteralsOut) {
  win32::SetClipboardSink(win32::MakeMemoryClipboardSink());
  Make();
  Type(u"12");
  PutOnClipboard(u"34");
  edit_.SetSel(5, 7);
  edit_.SendMessage(WM_PASTE);
  EXPECT_EQ(edit_.GetInputData(), CString(u"34"));
  EXPECT_EQ(Shown(), CString(u"Qty: 34 shares"));
  PutOnClipboard(u"5");
  edit_.SetSel(7, 7);
  edit_.SendMessage(WM_PASTE);
  EXPECT_EQ(edit_.GetInputData(), CString(u"345"));
  EXPECT_EQ(Shown(), CString(u"Qty: 345 shares"));
}

TEST_F(OXRichEditTest, EnterInAMultiLineEditIsOneLineBreakThatBackspaceRemovesWhole) {
  Make(ES_MULTILINE | ES_WANTRETURN, u"#");
  Type(u"a");
  Press(VK_RETURN);
  Type(u"b");
  EXPECT_EQ(edit_.GetInputData(), CString(u"a\r\nb"));
  Press(VK_BACK);
  Press(VK_BACK);
  EXPECT_EQ(edit_.GetInputData(), CString(u"a"));
  EXPECT_EQ(Caret(), 1);
}

TEST_F(OXRichEditTest, WithoutWantReturnEnterIsNoInput) {
  Make(ES_MULTILINE, u"#");
  Type(u"a");
  Press(VK_RETURN);
  EXPECT_EQ(edit_.GetInputData(), CString(u"a"));
}

}  // namespace

namespace {

TEST_F(OXRichEditTest, AControlOfADialogIsSetUpWhenSubclassedAndKeepsItsText) {
  HWND window = ::CreateWindowExW(0, u"RichEdit20W", u"42", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, host_.m_hWnd,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kRichEditId)), nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(edit_.SetToolTipText(u"Quantity")) << "no tooltip before the window";
  ASSERT_TRUE(edit_.SubclassWindow(window));
  EXPECT_TRUE(edit_.IsInitialized());
  EXPECT_EQ(edit_.GetInputData(), CString(u"42"));
  ASSERT_TRUE(edit_.SetMask(u"[#]"));
  edit_.SetWindowText(u"42");
  EXPECT_EQ(Shown(), CString(u"[42]"));
  EXPECT_TRUE(edit_.SetToolTipText(u"Quantity"));
  EXPECT_EQ(edit_.GetToolTipText(), CString(u"Quantity"));
  CString tip;
  edit_.GetToolTip()->GetText(tip, &edit_, 1);
  EXPECT_EQ(tip, CString(u"Quantity"));
}

TEST_F(OXRichEditTest, TheColoursFollowTheControlsState) {
  Make();
  edit_.SetBkColor(RGB(255, 255, 200));
  EXPECT_EQ(win32::RenderWindowToImageForTesting(edit_.m_hWnd).PixelAt(150, 30), RGB(255, 255, 200));
  edit_.SetReadOnlyBkColor(RGB(220, 220, 255));
  edit_.SetReadOnly(TRUE);
  EXPECT_EQ(win32::RenderWindowToImageForTesting(edit_.m_hWnd).PixelAt(150, 30), RGB(220, 220, 255));
  edit_.SetReadOnly(FALSE);
  edit_.EnableWindow(FALSE);
  EXPECT_EQ(win32::RenderWindowToImageForTesting(edit_.m_hWnd).PixelAt(150, 30), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
