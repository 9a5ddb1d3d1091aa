// The masked edit keeps its literals fixed around the input, whatever the keys, the paste or
// the program do.
#include "oxedit/ox_edit.h"

#include <gmock/gmock.h>

#include "kit_testing/ui_test_host.h"
#include "win32/clipboard.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace {

class MaskedEditTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateHost(CSize(300, 100)));
    ASSERT_TRUE(edit_.Create(WS_VISIBLE, CRect(10, 10, 250, 32), &host_, 100));
    ASSERT_TRUE(edit_.SetMask(u"Qty: # shares"));
    edit_.SetFocus();
    edit_.SetSel(5, 5);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    win32::SetClipboardSink(nullptr);
    kit_testing::UiTest::TearDown();
  }

  static void Press(UINT key) {
    win32::KeyPressForTesting(key);
    win32::PumpUntilIdleForTesting();
  }
  static void Type(std::u16string_view text) {
    win32::TypeTextForTesting(text);
    win32::PumpUntilIdleForTesting();
  }
  CString Shown() const {
    CString text;
    edit_.GetWindowText(text);
    return text;
  }
  int Caret() const {
    int start = 0, end = 0;
    edit_.GetSel(start, end);
    return end;
  }

  kit_testing::TestHost host_;
  COXEdit edit_;
};

TEST_F(MaskedEditTest, TheMaskSplitsIntoLiteralsAroundTheInput) {
  EXPECT_EQ(edit_.GetLeftLiterals(), CString(u"Qty: "));
  EXPECT_EQ(edit_.GetRightLiterals(), CString(u" shares"));

  EXPECT_FALSE(edit_.SetMask(u"##"));
  EXPECT_FALSE(edit_.SetMask(u""));
  EXPECT_EQ(edit_.GetMask(), CString(u"Qty: # shares"));

  ASSERT_TRUE(edit_.SetMask(u"A##B#"));
  EXPECT_EQ(edit_.GetLeftLiterals(), CString(u"A#B"));
  EXPECT_EQ(edit_.GetRightLiterals(), CString(u""));
}

TEST_F(MaskedEditTest, KeysStayInsideTheInput) {
  Type(u"12");
  EXPECT_EQ(Shown(), CString(u"Qty: 12 shares"));
  Press(VK_HOME);
  EXPECT_EQ(Caret(), 5);
  Press(VK_END);
  EXPECT_EQ(Caret(), 7);
  Press(VK_RIGHT);
  EXPECT_EQ(Caret(), 7);

  // Backspace at the first input place removes nothing and does not beep.
  Press(VK_HOME);
  const int beeps = win32::MessageBeepCountForTesting();
  Press(VK_BACK);
  EXPECT_EQ(Shown(), CString(u"Qty: 12 shares"));
  EXPECT_EQ(win32::MessageBeepCountForTesting(), beeps);

  // Delete takes the character after the caret; in overwrite mode a character at the end
  // of the input is refused.
  Press(VK_DELETE);
  EXPECT_EQ(Shown(), CString(u"Qty: 2 shares"));
  Press(VK_INSERT);
  Press(VK_END);
  Type(u"5");
  EXPECT_EQ(Shown(), CString(u"Qty: 2 shares"));
  EXPECT_EQ(win32::MessageBeepCountForTesting(), beeps + 1);
}

TEST_F(MaskedEditTest, PasteAndSetWindowTextEnterInputOnly) {
  win32::SetClipboardSink(win32::MakeMemoryClipboardSink());
  Type(u"12");
  edit_.SetSel(5, 7);
  ASSERT_TRUE(OpenClipboard(edit_.m_hWnd));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 3 * sizeof(char16_t));
  auto* text = static_cast<char16_t*>(GlobalLock(block));
  text[0] = u'3';
  text[1] = u'4';
  text[2] = 0;
  GlobalUnlock(block);
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
  edit_.SendMessage(WM_PASTE);
  EXPECT_EQ(edit_.GetInputData(), CString(u"34"));
  EXPECT_EQ(Shown(), CString(u"Qty: 34 shares"));

  edit_.SetWindowText(u"77");
  EXPECT_EQ(Shown(), CString(u"Qty: 77 shares"));
}

}  // namespace
