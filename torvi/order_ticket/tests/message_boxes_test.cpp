// The module's boxes as a person meets them: the modeless error box with its texts by error
// number and by language, its height for long texts, and the two confirm boxes.
#include <gtest/gtest.h>

#include <string>

#include "common_api/comm_data.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/custom_msg_box.h"
#include "order_ticket/msg_bok.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket_test_support.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace order_ticket_test {
namespace {

using namespace order_ticket_ids;

std::u16string BoxItemText(HWND window, int id) {
  // Zeroed, so an item that does not exist reads as an empty text. Texts of more than 2047
  // characters come back cut.
  WCHAR text[2048] = {};
  ::GetDlgItemTextW(window, id, text, 2048);
  return text;
}

// Answers the child's rectangle in the parent's client coordinates, so it can be compared with
// GetClientRect and with other children wherever the box stands on the screen. The mapping treats
// the RECT as two points, its top left and bottom right corners.
RECT ChildRect(HWND parent, int id) {
  RECT rect{};
  HWND child = ::GetDlgItem(parent, id);
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Every number a test gives the error list is its own: the list keeps a number's first texts.
void AddError(int number, const char* english, const char16_t* simplified, const char16_t* traditional) {
  // The item goes into the process-wide list that the box searches by error number. The English
  // text is cut to its field, and at most 49 units of each Chinese text are copied.
  CCommData::ErrorItem item;
  item.ErrorCode = number;
  std::snprintf(item.ErrorDesc, sizeof(item.ErrorDesc), "%s", english);
  std::u16string(simplified).copy(item.SCErrorDesc, 49);
  std::u16string(traditional).copy(item.TCErrorDesc, 49);
  CCommData::GetInstance()->AddErroItem(&item);
}

class ErrorBoxTest : public ::testing::Test {
 protected:
  // The list of open boxes is static, so a box left by one test would be seen by the next. The
  // loop ends because a destroyed box leaves the list, which makes another box the tail.
  ~ErrorBoxTest() override {
    // A box without the keep flag deletes itself once its window is gone.
    while (!CMsgBok::OpenBoxes().IsEmpty()) CMsgBok::OpenBoxes().GetTail()->DestroyWindow();
  }

  // Opens the box as the main frame does for an API error and answers its window.
  HWND Open(int error_no, LPCWSTR caption, LPCWSTR text) {
    // The count before the call tells whether a box was added. Only then is the tail of the list
    // the new box; otherwise null is returned, and the tests stop on it.
    const INT_PTR before = CMsgBok::OpenBoxes().GetCount();
    EXPECT_EQ(1, APIErroMsgBox(error_no, caption, text, nullptr));
    if (CMsgBok::OpenBoxes().GetCount() != before + 1) return nullptr;
    HWND box = CMsgBok::OpenBoxes().GetTail()->GetSafeHwnd();
    // Lets the messages caused by opening the box run out, so the tests read it in its settled
    // state.
    win32::PumpUntilIdleForTesting();
    return box;
  }
};

TEST_F(ErrorBoxTest, ABodyIsShownAsGivenUnderTheCaptionAndTheNumber) {
  HWND box = Open(8103, u"Order", u"The order is not known.");
  ASSERT_NE(nullptr, box);
  EXPECT_TRUE(::IsWindowVisible(box));
  // The title joins the given caption and the number with a colon.
  EXPECT_EQ(u"Order:8103", BoxItemText(box, kMsgBokTitle));
  EXPECT_EQ(u"The order is not known.", BoxItemText(box, kMsgBokBody));
  EXPECT_EQ(std::u16string(order_ticket::LoadOrderTicketString(kOkText).GetString()), BoxItemText(box, kMsgBokOk));
}

// With neither caption nor body the box takes its text from the error list by number. It remembers
// that number, so a language change rewrites the box while it is open: the same window handle is
// read in every language below.
TEST_F(ErrorBoxTest, WithoutABodyTheServersTextFollowsTheLanguage) {
  AddError(70001, "Order rejected by the exchange", u"\u4EA4\u6613\u6240\u62D2\u7EDD\u8BA2\u5355",
           u"\u4EA4\u6613\u6240\u62D2\u7D55\u8A02\u55AE");
  HWND box = Open(70001, nullptr, nullptr);
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(u"Order rejected by the exchange", BoxItemText(box, kMsgBokBody));
  EXPECT_NE(std::u16string::npos, BoxItemText(box, kMsgBokTitle).find(u"70001"));
  WritePng(box, "error_box_en");
  {
    UiLanguage simplified(kSimplifiedChinese);
    EXPECT_EQ(1, MsgBoxSetLang(kSimplifiedChinese));
    EXPECT_EQ(u"\u4EA4\u6613\u6240\u62D2\u7EDD\u8BA2\u5355", BoxItemText(box, kMsgBokBody));
    EXPECT_EQ(u"\u9519\u8BEF (70001)", BoxItemText(box, kMsgBokTitle));
    WritePng(box, "error_box_zh_CN");
  }
  {
    UiLanguage traditional(kTraditionalChinese);
    MsgBoxSetLang(kTraditionalChinese);
    EXPECT_EQ(u"\u4EA4\u6613\u6240\u62D2\u7D55\u8A02\u55AE", BoxItemText(box, kMsgBokBody));
  }
  // Language 0 brings the English text back, so switching does not lose the texts of the other
  // languages.
  MsgBoxSetLang(0);
  EXPECT_EQ(u"Order rejected by the exchange", BoxItemText(box, kMsgBokBody));
}

TEST_F(ErrorBoxTest, ABoxGivenItsTextsKeepsThemWhenTheLanguageChanges) {
  HWND box = Open(8104, u"Order", u"Order no longer working");
  ASSERT_NE(nullptr, box);
  UiLanguage chinese(kSimplifiedChinese);
  MsgBoxSetLang(kSimplifiedChinese);
  EXPECT_EQ(u"Order:8104", BoxItemText(box, kMsgBokTitle));
  EXPECT_EQ(u"Order no longer working", BoxItemText(box, kMsgBokBody));
  // A box given its own body does not store the error number, although its title shows 8104. That
  // leaves a language change with no number to look up, and the texts stay as given.
  EXPECT_EQ(CMsgBok::kNoErrorNumber, CMsgBok::OpenBoxes().GetTail()->GetErrorNo());
}

TEST_F(ErrorBoxTest, ALongTextMakesTheBodyTallerAndOkStaysBelowItCentred) {
  HWND short_box = Open(1, u"Order", u"Short.");
  ASSERT_NE(nullptr, short_box);
  // The body of a one-line box gives the height of a line, so the test does not depend on a font
  // size in pixels.
  const RECT one_line = ChildRect(short_box, kMsgBokBody);
  std::u16string long_text;
  // Twelve times 30 characters make 360, far more than fits on one line of the box.
  for (int i = 0; i < 12; ++i) long_text += u"The server refused the order. ";
  HWND box = Open(2, u"Order", long_text.c_str());
  ASSERT_NE(nullptr, box);
  const RECT body = ChildRect(box, kMsgBokBody);
  const int line = one_line.bottom - one_line.top;
  EXPECT_GE(body.bottom - body.top, 3 * line) << "the wrapped text needs at least three lines";
  const RECT ok = ChildRect(box, kMsgBokOk);
  RECT client{};
  ::GetClientRect(box, &client);
  EXPECT_GE(ok.top, body.bottom) << "OK never covers the text";
  EXPECT_LE(ok.bottom, client.bottom);
  // The client area starts at 0, so its right edge is its width. A centred button starts at half
  // the space left over: with a client width of 301 and a button of 80 that is 221 / 2 = 110. The
  // tolerance of 1 allows for the half pixel lost in the division.
  EXPECT_NEAR((client.right - (ok.right - ok.left)) / 2, ok.left, 1);
  WritePng(box, "error_box_long_text");
}

TEST_F(ErrorBoxTest, OkClosesTheBoxWhichLeavesTheList) {
  HWND box = Open(3, u"Order", u"Closed by OK.");
  ASSERT_NE(nullptr, box);
  ClickButton(box, kMsgBokOk);
  // The click is followed by pumping because the box goes away through messages; its window and
  // its list entry are checked only after that.
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(::IsWindow(box));
  EXPECT_TRUE(CMsgBok::OpenBoxes().IsEmpty());
}

// Runs the box modally and presses `button` in it; the box's answer.
template <class Box>
INT_PTR PressIn(Box& box, int button, std::function<void(HWND)> look = nullptr) {
  // The script is set up first because DoModal does not return until a button ends the box. The
  // inner step copies what it needs, since it runs after the outer function has returned. The look
  // comes before the click, as the click closes the window it reads.
  ModalScript script;
  script.Then([button, look](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([window, button, look] {
      if (look) look(window);
      ClickButton(window, button);
    });
  });
  return box.DoModal();
}

TEST(ConfirmBoxTest, ConfirmAnswersOkAndCancelAnswersCancelInBothBoxes) {
  // Covers every box in this test, each of which is created and run to its end before the next
  // one.
  order_ticket::ScopedOrderTicketResources resources;
  {
    CCustomMsgBox box(nullptr, u"RECONFIRMATION", u"Send the amendment anyway?");
    EXPECT_EQ(IDOK, PressIn(box, kCustomMsgBoxConfirm, [](HWND window) {
                EXPECT_EQ(u"RECONFIRMATION", BoxItemText(window, kCustomMsgBoxTitle));
                EXPECT_EQ(u"Send the amendment anyway?", BoxItemText(window, kCustomMsgBoxBody));
              }));
  }
  {
    CCustomMsgBox box(nullptr, u"RECONFIRMATION", u"Send it?");
    EXPECT_EQ(IDCANCEL, PressIn(box, kCustomMsgBoxCancel));
  }
  {
    CCustomCusMsgBox box(nullptr, u"WARNING", u"The order needs a further approval. Send it anyway?");
    EXPECT_EQ(IDOK, PressIn(box, kCusMsgBoxConfirm, [](HWND window) {
                EXPECT_EQ(u"WARNING", BoxItemText(window, kCusMsgBoxTitle));
                // The ampersand is part of the button's text and marks the letter used as its
                // keyboard shortcut, so the text read back contains it.
                EXPECT_EQ(u"&CONFIRM", BoxItemText(window, kCusMsgBoxConfirm));
              }));
  }
  {
    CCustomCusMsgBox box(nullptr, u"WARNING", u"Send it?");
    EXPECT_EQ(IDCANCEL, PressIn(box, kCusMsgBoxCancel));
  }
}

TEST(ConfirmBoxTest, TheSecondBoxCanNeitherGrowNorShrink) {
  order_ticket::ScopedOrderTicketResources resources;
  CCustomCusMsgBox box(nullptr, u"WARNING", u"Fixed size.");
  PressIn(box, kCusMsgBoxCancel, [](HWND window) {
    // Starts at zero so that an unanswered message shows: the minimum and maximum would then be
    // equal at 0, and only the last check, that the width is above 0, would fail.
    MINMAXINFO info{};
    ::SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, info.ptMaxTrackSize.x);
    EXPECT_EQ(info.ptMinTrackSize.y, info.ptMaxTrackSize.y);
    EXPECT_GT(info.ptMinTrackSize.x, 0);
  });
}

}  // namespace
}  // namespace order_ticket_test
