// "Edit" and "RichEdit20W": typing, limits and filters, selection, clipboard, notices,
// character formats.
#include <gmock/gmock.h>

#include "control_test_support.h"
#include "win32/clipboard.h"
#include "win32/controls.h"
#include "win32/dc.h"
#include "win32/font.h"
#include "win32/recording_dc.h"
#include "win32/richedit.h"
#include "win32/system_metrics.h"

namespace win32_test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test runs against a clipboard held in memory, so it neither reads nor changes the real one.
// The sink it replaces is owned here meanwhile and put back before the base class tears down.
class EditTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    previous_sink_ = win32::SetClipboardSink(win32::MakeMemoryClipboardSink());
  }
  void TearDown() override {
    win32::SetClipboardSink(std::move(previous_sink_));
    ControlTest::TearDown();
  }

  // The focus notices that making and focusing the edit cause are pumped and then cleared, so a
  // test's list starts empty. The clearing covers the notices of the other controls too.
  HWND MakeEdit(DWORD style, int id = 50, LPCWSTR cls = u"EDIT") {
    HWND edit = Make(cls, u"", style | WS_BORDER, {10, 10, 310, 60}, id);
    SetFocus(edit);
    Pump();
    commands_.clear();
    return edit;
  }
  void Type(std::u16string_view text) {
    win32::TypeTextForTesting(text);
    Pump();
  }
  void Press(UINT key) {
    win32::KeyPressForTesting(key);
    Pump();
  }
  // The modifier goes down before the key and up after it, and all of it is queued before the
  // pump.
  void Chord(UINT modifier, UINT key) {
    win32::KeyDownForTesting(modifier);
    win32::KeyPressForTesting(key);
    win32::KeyUpForTesting(modifier);
    Pump();
  }
  std::pair<DWORD, DWORD> Selection(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  // The texts that paints wrote with TextOut.
  static std::vector<std::string> TextsDrawn(HWND window) {
    // The trace has to exist before the render, and the whole window is invalidated so that
    // unchanged text is painted again.
    win32::ScopedGdiTraceForTesting trace;
    InvalidateRect(window, nullptr, TRUE);
    win32::RenderWindowToImageForTesting(window);
    std::vector<std::string> texts;
    for (const std::string& call : trace.call_texts()) {
      // rfind from position 0 is a starts-with test, so a call that merely contains the name
      // further on is not taken.
      if (call.rfind("TextOut(", 0) == 0) texts.push_back(call);
    }
    return texts;
  }

  std::unique_ptr<win32::ClipboardSink> previous_sink_;
};

TEST_F(EditTest, TypingReportsEachChangeAndKeepsTheLimit) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  // The limit counts UTF-16 units, not bytes: three letters and two Chinese characters make 5, so
  // x, y and z are each refused.
  SendMessageW(edit, EM_LIMITTEXT, 5, 0);
  Type(u"abc价格xyz");
  EXPECT_EQ(TextOf(edit), u"abc价格");
  // Five changes, each EN_UPDATE before EN_CHANGE, then one EN_MAXTEXT per refused key.
  std::vector<int> codes = CodesFrom(50);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 5);
  EXPECT_EQ(codes[0], EN_UPDATE);
  EXPECT_EQ(codes[1], EN_CHANGE);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_MAXTEXT), 3);
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 5);
  EXPECT_TRUE(SendMessageW(edit, EM_GETMODIFY, 0, 0));

  // The program's text is not held to the limit and is not a modification.
  SetWindowTextW(edit, u"1234567");
  EXPECT_EQ(TextOf(edit), u"1234567");
  EXPECT_FALSE(SendMessageW(edit, EM_GETMODIFY, 0, 0));
}

// Filters drop or change single characters and keep the rest: "12a.3" becomes "123", and
// upper-casing leaves digits and the Chinese character alone.
TEST_F(EditTest, StylesFilterWhatIsTyped) {
  struct Case {
    DWORD style;
    std::u16string typed;
    std::u16string expected;
  };
  const Case cases[] = {
      {ES_NUMBER, u"12a.3", u"123"},
      {ES_UPPERCASE, u"hk00005 中", u"HK00005 中"},
      {ES_LOWERCASE, u"ABC", u"abc"},
      {ES_READONLY, u"abc", u""},
      // One line: Enter and Tab are not text.
      {ES_AUTOHSCROLL, u"a\tb\rc", u"abc"},
  };
  int id = 60;
  for (const Case& c : cases) {
    // ES_AUTOHSCROLL is added to each case so that the width of the edit cannot be what refuses a
    // character.
    HWND edit = MakeEdit(c.style | ES_AUTOHSCROLL, ++id);
    // The beep count is not reset between cases, so it is compared with its value before the
    // typing.
    const int beeps = win32::MessageBeepCountForTesting();
    Type(c.typed);
    EXPECT_EQ(TextOf(edit), c.expected) << "style " << c.style;
    if (c.style & (ES_NUMBER | ES_READONLY)) {
      EXPECT_GT(win32::MessageBeepCountForTesting(), beeps);
    }
    DestroyWindow(edit);
  }
}

// Without ES_AUTOHSCROLL the visible width is the limit, here 30 pixels for twelve wide letters.
// How many fit depends on the font, so the test asks for at least one and fewer than 12.
TEST_F(EditTest, ANarrowLineWithoutAutoScrollTakesOnlyWhatFits) {
  HWND edit = Make(u"EDIT", u"", WS_BORDER, {10, 10, 40, 30}, 70);
  SetFocus(edit);
  Pump();
  Type(u"WWWWWWWWWWWW");
  const std::u16string text = TextOf(edit);
  EXPECT_FALSE(text.empty());
  EXPECT_LT(text.size(), 12u);
  EXPECT_THAT(CodesFrom(70), Contains(EN_MAXTEXT));
}

// A caller that sizes a single-line edit by its formatting rectangle, as a tab strip lays out
// its account box at every layout, keeps it one line high.
TEST_F(EditTest, ASingleLineEditsFormattingRectangleIsOneLineHigh) {
  HWND edit = Make(u"EDIT", u"", ES_AUTOHSCROLL, {10, 10, 160, 60}, 71);
  HDC dc = GetDC(edit);
  // The line height depends on the font, so it is measured with the edit's own one. The previous
  // font goes back into the DC before the release.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(edit, dc);
  std::vector<LONG> heights;
  // Each round makes the edit as high as the rectangle just read. If the rectangle included a
  // margin or followed the window's height, the heights would drift or start at the window's
  // height, so all four must equal the text height.
  for (int layout = 0; layout < 4; ++layout) {
    RECT format{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    heights.push_back(format.bottom - format.top);
    MoveWindow(edit, 10, 10, 150, format.bottom - format.top, TRUE);
  }
  EXPECT_THAT(heights, testing::Each(metrics.tmHeight));

  HWND multi = Make(u"EDIT", u"", ES_MULTILINE, {10, 70, 160, 130}, 72);
  RECT format{};
  SendMessageW(multi, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  EXPECT_GT(format.bottom - format.top, 2 * metrics.tmHeight) << "a multi-line edit's takes its client";
}

// Home and two Shift+Rights select 0 to 2. Ctrl+Right goes to the start of "world" at 6 and drops
// the selection. Backspace at the end and Delete at the start then leave "ello worl".
TEST_F(EditTest, CaretKeysAndShiftSelect) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  Type(u"hello world");
  Press(VK_HOME);
  Chord(VK_SHIFT, VK_RIGHT);
  Chord(VK_SHIFT, VK_RIGHT);
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{2}));
  Chord(VK_CONTROL, VK_RIGHT);
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{6}, DWORD{6}));
  Press(VK_END);
  Press(VK_BACK);
  Press(VK_HOME);
  Press(VK_DELETE);
  EXPECT_EQ(TextOf(edit), u"ello worl");

  // The range from 1 up to but not including 3 is "ll", so the text becomes "eXYo worl" with the
  // caret after the new letters, at 3. TRUE makes the replacement undoable, which the EM_UNDO
  // below needs.
  SendMessageW(edit, EM_SETSEL, 1, 3);
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(u"XY"));
  EXPECT_EQ(TextOf(edit), u"eXYo worl");
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{3}, DWORD{3}));
  SendMessageW(edit, EM_UNDO, 0, 0);
  EXPECT_EQ(TextOf(edit), u"ello worl");
  // An end of -1 means the end of the text, here 9, while a start of -1 removes the selection.
  // Where the caret then stands is left open, so the two ends are just compared with each other.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{9}));
  SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(Selection(edit).first, Selection(edit).second);
}

TEST_F(EditTest, MouseSelectsByDragAndWordByDoubleClick) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SetWindowTextW(edit, u"alpha beta");
  // EM_POSFROMCHAR packs x into the low word. Character 5 is the space after "alpha", so dragging
  // to its left edge selects 0 to 5 whatever the font.
  const LRESULT end_of_alpha = SendMessageW(edit, EM_POSFROMCHAR, 5, 0);
  win32::DragForTesting(edit, {0, 5}, {LOWORD(end_of_alpha), 5});
  Pump();
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{5}));
  // Character 8 lies inside "beta", which spans 6 to 10, so the double click must widen the
  // selection in both directions.
  const LRESULT in_beta = SendMessageW(edit, EM_POSFROMCHAR, 8, 0);
  win32::DoubleClickForTesting(edit, {LOWORD(in_beta), 5});
  Pump();
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{6}, DWORD{10}));
}

// The four characters cut here stay on the clipboard for the whole test. The number field refuses
// them, and pasting them once more at the end shows that the password edit did not replace them.
TEST_F(EditTest, ClipboardCutCopyPasteAndPasswordsStayIn) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL, 80);
  Type(u"委托单号 42");
  SendMessageW(edit, EM_SETSEL, 0, 4);
  Chord(VK_CONTROL, 'X');
  EXPECT_EQ(TextOf(edit), u" 42");
  Press(VK_END);
  Chord(VK_CONTROL, 'V');
  EXPECT_EQ(TextOf(edit), u" 42委托单号");

  HWND number = MakeEdit(ES_NUMBER | ES_AUTOHSCROLL, 81);
  SendMessageW(number, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(number), u"") << "letters are not pasted into a number field";

  HWND password = MakeEdit(ES_PASSWORD | ES_AUTOHSCROLL, 82);
  Type(u"s3cret");
  SendMessageW(password, EM_SETSEL, 0, -1);
  SendMessageW(password, WM_COPY, 0, 0);
  // Cut has to leave the text as well as the clipboard alone, otherwise the password would be lost
  // without a copy.
  SendMessageW(password, WM_CUT, 0, 0);
  EXPECT_EQ(TextOf(password), u"s3cret");
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_CLEAR, 0, 0);
  SendMessageW(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(edit), u"委托单号") << "the clipboard kept the last copy, not the password";
  EXPECT_EQ(SendMessageW(password, EM_GETPASSWORDCHAR, 0, 0), u'*');
  // The password has six characters and so six asterisks. Each piece of text drawn must show them,
  // so a single plain draw fails the test.
  for (const std::string& drawn : TextsDrawn(password)) EXPECT_THAT(drawn, HasSubstr("******"));
  SendMessageW(password, EM_SETPASSWORDCHAR, 0, 0);
  EXPECT_THAT(TextsDrawn(password), Contains(HasSubstr("s3cret")));
}

TEST_F(EditTest, FocusAndMultiLineMessages) {
  HWND edit = MakeEdit(ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 90);
  Type(u"one\rtwo\rthree");
  EXPECT_EQ(TextOf(edit), u"one\r\ntwo\r\nthree");
  EXPECT_EQ(SendMessageW(edit, EM_GETLINECOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(edit, EM_LINEINDEX, 2, 0), 10);
  EXPECT_EQ(SendMessageW(edit, EM_LINELENGTH, 10, 0), 5);
  EXPECT_EQ(SendMessageW(edit, EM_LINEFROMCHAR, 6, 0), 1);
  WCHAR line[16] = {};
  // EM_GETLINE reads the size of the buffer from its first character. It need not add a
  // terminating null, so the string below is built from the returned length, 3.
  line[0] = 16;
  EXPECT_EQ(SendMessageW(edit, EM_GETLINE, 1, reinterpret_cast<LPARAM>(line)), 3);
  EXPECT_EQ(std::u16string(line, 3), u"two");
  // Up and Home put the caret at 5, the start of "two". One Backspace there removes both
  // characters of the line break and joins the lines.
  Press(VK_UP);
  Press(VK_HOME);
  Press(VK_BACK);
  EXPECT_EQ(TextOf(edit), u"onetwo\r\nthree");

  // A multi-line edit does not report the program's text; a single-line one does.
  commands_.clear();
  SetWindowTextW(edit, u"x");
  EXPECT_THAT(CodesFrom(90), IsEmpty());
  // Made with Make and not MakeEdit, so the focus stays on the multi-line edit and the notices
  // gathered so far are kept.
  HWND single = Make(u"EDIT", u"", ES_AUTOHSCROLL, {10, 100, 100, 120}, 91);
  SetWindowTextW(single, u"x");
  EXPECT_THAT(CodesFrom(91), ElementsAre(EN_UPDATE, EN_CHANGE));
  // One focus change is reported by both edits: the one losing it sends EN_KILLFOCUS and the one
  // gaining it EN_SETFOCUS, after the notices from its text.
  SetFocus(single);
  EXPECT_THAT(CodesFrom(90), ElementsAre(EN_KILLFOCUS));
  EXPECT_THAT(CodesFrom(91), ElementsAre(EN_UPDATE, EN_CHANGE, EN_SETFOCUS));
}

TEST_F(EditTest, ScrollingToTheBottomShowsTheLastPage) {
  // The edit is 50 pixels high: a few lines show at once.
  HWND edit = MakeEdit(ES_MULTILINE | WS_VSCROLL, 92);
  // A trailing line break adds an empty last line: the first text has 3 lines, the empty text 1
  // and the numbers 11.
  const struct {
    const char16_t* text;
    int first_line;  // after SB_BOTTOM; -1: a later line, short of the empty last one
  } kCases[] = {{u"a\r\nb\r\n", 0}, {u"", 0}, {u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n", -1}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(std::u16string(test.text).size());
    SetWindowTextW(edit, test.text);
    SendMessageW(edit, WM_VSCROLL, SB_BOTTOM, 0);
    const int first = static_cast<int>(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    const int lines = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
    if (test.first_line >= 0) {
      EXPECT_EQ(first, test.first_line) << "everything fits";
    } else {
      EXPECT_GT(first, 0);
      EXPECT_LT(first, lines - 1) << "the last lines show, not the empty last one alone";
    }
    // The last line with text is drawn.
    const std::vector<std::string> drawn = TextsDrawn(edit);
    // More than three lines means the numbers, whose last text is '10'; three lines means the text
    // ending in 'b'. The empty text has one line and nothing to look for.
    if (lines > 1) EXPECT_THAT(drawn, Contains(HasSubstr(lines > 3 ? "'10'" : "'b'")));
  }
}

class RichEditTest : public EditTest {};

TEST_F(RichEditTest, RunsKeepTheirColourAndWeight) {
  HWND rich = MakeEdit(ES_MULTILINE | ES_AUTOHSCROLL, 100, RICHEDIT_CLASSW);
  SetWindowTextW(rich, u"Bid Ask");
  CHARFORMAT2W red{};
  // The size tells the control which version of the structure it was handed, so it is set before
  // each use.
  red.cbSize = sizeof(red);
  // The mask says which members count. Without CFM_BOLD here, the CFE_BOLD below would be ignored.
  red.dwMask = CFM_COLOR | CFM_BOLD;
  red.dwEffects = CFE_BOLD;
  red.crTextColor = RGB(255, 0, 0);
  SendMessageW(rich, EM_SETSEL, 0, 3);
  EXPECT_TRUE(SendMessageW(rich, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&red)));

  CHARFORMAT2W got{};
  got.cbSize = sizeof(got);
  SendMessageW(rich, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&got));
  EXPECT_EQ(got.crTextColor, RGB(255, 0, 0));
  EXPECT_TRUE(got.dwEffects & CFE_BOLD);
  EXPECT_TRUE(got.dwMask & CFM_COLOR);
  // Over a mixed range the colour is not one value.
  CHARRANGE all{0, -1};
  SendMessageW(rich, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
  // got still has both mask bits from the first query, so the checks pass only if this call clears
  // them.
  SendMessageW(rich, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&got));
  EXPECT_FALSE(got.dwMask & CFM_COLOR);
  EXPECT_FALSE(got.dwMask & CFM_BOLD);

  // Typing after the red run continues it.
  SendMessageW(rich, EM_SETSEL, 3, 3);
  Type(u"!");
  // With no selection, the paint below shows the runs in their own colours and not in highlight
  // colours.
  SendMessageW(rich, EM_SETSEL, static_cast<WPARAM>(-1), 0);

  win32::ScopedGdiTraceForTesting trace;
  InvalidateRect(rich, nullptr, TRUE);
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(rich);
  bool saw_red_bold = false;
  bool saw_plain = false;
  for (const win32::GdiCallForTesting& call : trace.calls()) {
    // The quotes make this match a call that draws the whole run, so the typed character must come
    // out in the same call as "Bid". 700 is the bold weight and 400 the normal one.
    if (call.call.find("'Bid!'") != std::string::npos) {
      saw_red_bold = call.text_color == RGB(255, 0, 0) && call.font_weight == 700;
    }
    if (call.call.find("' Ask'") != std::string::npos) {
      saw_plain = call.text_color == GetSysColor(COLOR_WINDOWTEXT) && call.font_weight == 400;
    }
  }
  EXPECT_TRUE(saw_red_bold);
  EXPECT_TRUE(saw_plain);
  // The trace shows what was asked for; the pixels show that it arrived. Only pure red is counted,
  // and the bar is low because the exact number depends on the font.
  int red_pixels = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) red_pixels += image.PixelAt(x, y) == RGB(255, 0, 0);
  }
  EXPECT_GT(red_pixels, 10);
}

// A rich edit reports changes only when asked, so the first letter gives no notice. With the mask
// set, the change comes as a command and the selection change as a WM_NOTIFY.
TEST_F(RichEditTest, EventMaskChoosesTheNoticesAndBackgroundColours) {
  HWND rich = MakeEdit(ES_MULTILINE, 101, RICHEDIT_CLASSW);
  Type(u"a");
  EXPECT_THAT(CodesFrom(101), IsEmpty());
  SendMessageW(rich, EM_SETEVENTMASK, 0, ENM_CHANGE | ENM_SELCHANGE);
  Type(u"b");
  EXPECT_THAT(CodesFrom(101), ElementsAre(EN_CHANGE));
  EXPECT_THAT(NotifiesFrom(101), ElementsAre(static_cast<UINT>(EN_SELCHANGE)));

  SendMessageW(rich, EM_SETBKGNDCOLOR, 0, RGB(225, 231, 232));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(rich);
  // Five pixels in from the bottom right corner is clear of the border and of the short text at
  // the top left.
  EXPECT_EQ(image.PixelAt(image.width - 5, image.height - 5), RGB(225, 231, 232));
  // Read-only, as the rich edit's options set it.
  EXPECT_TRUE(SendMessageW(rich, EM_SETOPTIONS, ECOOP_OR, ECO_READONLY) & ECO_READONLY);
  // The option and the window style describe one state, so setting one must show in the other.
  // Typing is then refused, and the text stays "ab".
  EXPECT_TRUE(GetWindowLongW(rich, GWL_STYLE) & ES_READONLY);
  Type(u"c");
  EXPECT_EQ(TextOf(rich), u"ab");
  SendMessageW(rich, EM_SETREADONLY, FALSE, 0);
  EXPECT_FALSE(SendMessageW(rich, EM_GETOPTIONS, 0, 0) & ECO_READONLY);
}

}  // namespace
}  // namespace win32_test
