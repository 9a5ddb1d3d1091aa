// The pop-ups of fired alerts: one box per firing, topmost over the pane; their texts in
// both languages; OK on one of two identical boxes; boxes left open when the pane closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "alert_core_for_testing.h"
#include "alert_pane_fixture.h"
#include "price_alarm/alert_price_message_box.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/looking_window_for_testing.h"
#include "ui/panes/pane_messages.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window_position.h"

namespace price_alarm_testing {
namespace {

using LookingWindow = testsupport::LookingWindowForTesting;

// Boxes are reached through the pane's list of open pop-ups, whose pairs hold the box first. They
// are windows of their own and can outlive the pane.
class AlertPopupTest : public AlertPaneTest {
 protected:
  // Three running HSIF4 alerts with pop-ups (one without a high), fired by one push.
  void FireThree() {
    // At 17320 the first two alerts are past their highs of 17300 and 17310, and the third is
    // under its low of 17400. The HHIF4 alert is on another symbol and stays on the wait list.
    Load({{1, "HSIF4", 1, "", 17300, 0, 0, 1},
          {2, "HSIF4", 1, "", 17310, 0, 0, 0},
          {3, "HSIF4", 1, "", 0, 17400, 0, 1},
          {4, "HHIF4", 1, "", 6000, 0, 0, 1}});
    // A push that reached no subscriber would leave the tests without boxes for an unrelated
    // reason, so that is ruled out first.
    ASSERT_GT(Price("HSIF4", 17320), 0);
  }
  // at() throws on an index past the open boxes instead of reading beyond the list.
  CAlertPriceMessageBox* Box(size_t index) { return pane_->GetOpenPopups().at(index).first; }
  std::string Body(size_t index) { return Utf8(Box(index)->GetBodyText()); }
  void Ok(CAlertPriceMessageBox* box) {
    // 25055 is the control ID of the box's OK button, the same in both languages, so the button is
    // found without its text.
    CWnd* ok = box->GetDlgItem(25055);
    ASSERT_NE(ok, nullptr);
    CRect rect;
    ok->GetClientRect(&rect);
    win32::ClickForTesting(ok->GetSafeHwnd(), rect.CenterPoint());
    // The click is handled through the message queue, so the box is closed only after pumping.
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(AlertPopupTest, ThreeAlertsFiringOnOnePushOpenThreeTopmostBoxesCentredOverThePane) {
  FireThree();
  ASSERT_EQ(pane_->GetOpenPopups().size(), 3u);
  CRect pane;
  pane_->GetWindowRect(&pane);
  for (size_t i = 0; i < 3; ++i) {
    HWND box = Box(i)->GetSafeHwnd();
    EXPECT_TRUE(::IsWindowVisible(box)) << i;
    // Topmost is a bit of the extended window style, so it is masked out of the whole style word.
    EXPECT_NE(GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << i;
    CRect rect;
    ::GetWindowRect(box, &rect);
    // Centred to the pixel an odd size allows.
    EXPECT_LE(std::abs(rect.CenterPoint().x - pane.CenterPoint().x), 1) << i;
    EXPECT_LE(std::abs(rect.CenterPoint().y - pane.CenterPoint().y), 1) << i;
  }
  EXPECT_EQ(Sent("amend"), 3u) << "each fired alert is sent as done";
  EXPECT_EQ(pane_->GetUpList().GetItemCount(), 2) << "the HHIF4 alert and the new-alert row";
}

TEST_F(AlertPopupTest, TheBoxShowsTheAlertAndALanguageChangeRetextsEveryBox) {
  FireThree();
  ASSERT_EQ(pane_->GetOpenPopups().size(), 3u);
  EXPECT_EQ(Utf8(Box(0)->GetHeadingText()), "ALERT PRICE");
  // The desktop lists the captionless box by its window text, its heading.
  CString caption;
  Box(0)->GetWindowText(caption);
  EXPECT_EQ(Utf8(caption), "ALERT PRICE");
  // A bound of 0 counts as not set and leaves its line without a number, as the low does here.
  EXPECT_EQ(Body(0), "No.: 1  \r\nSymbol: HSIF4  \r\nHigh: 17300  \r\nLow:   \r\nLast:  17320  \r\nAlert Price: 17320");
  EXPECT_EQ(Body(2), "No.: 3  \r\nSymbol: HSIF4  \r\nHigh:   \r\nLow: 17400  \r\nLast:  17320  \r\nAlert Price: 17320")
      << "no high value, an empty high line";
  UseLanguage(2);
  // UseLanguage changes the texts to be looked up; this message makes the pane renew those already
  // shown, including the ones in its open boxes.
  pane_->SendMessage(WM_PANE_SETLANG, 2, 0);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Utf8(Box(i)->GetHeadingText()), "价格提示") << i;
    Box(i)->GetWindowText(caption);
    EXPECT_EQ(Utf8(caption), "价格提示") << i;
    // The body begins with the number's label, so the text up to the first space is enough to see
    // its language.
    EXPECT_EQ(Body(i).substr(0, Body(i).find(' ')), "编号:") << i;
    EXPECT_NE(Body(i).find("成交价:  17320"), std::string::npos) << Body(i);
    CString ok;
    Box(i)->GetDlgItem(25055)->GetWindowText(ok);
    EXPECT_EQ(Utf8(ok), "确定") << i;
  }
}

TEST_F(AlertPopupTest, OkOnOneOfTwoIdenticalBoxesClosesThatBoxAlone) {
  Load({{1, "HSIF4", 1, "", 17300, 0, 0, 1}});
  CToolAlertData alert = pane_->rows().up.front();
  // Both boxes are made directly from one record, without a push, so nothing in the alert tells
  // them apart.
  pane_->CreateMessageBox(alert);
  pane_->CreateMessageBox(alert);
  ASSERT_EQ(pane_->GetOpenPopups().size(), 2u);
  CAlertPriceMessageBox* first = Box(0);
  CAlertPriceMessageBox* second = Box(1);
  HWND second_window = second->GetSafeHwnd();
  // The second box is clicked on purpose: a search by alert would find the first pair, so closing
  // the right one takes a match on the box itself.
  Ok(second);
  EXPECT_FALSE(::IsWindow(second_window));
  ASSERT_EQ(pane_->GetOpenPopups().size(), 1u);
  EXPECT_EQ(Box(0), first) << "the other box stays listed";
  pane_->DeletedItemMsgDlgVec(alert);
  EXPECT_TRUE(pane_->GetOpenPopups().empty()) << "the first pair of an identical alert";
  // DeletedItemMsgDlgVec took the pair off the list but left the window open, so the test closes
  // it.
  first->DestroyWindow();
}

TEST_F(AlertPopupTest, BoxesLeftOpenWhenThePaneClosesStillCloseWithOk) {
  FireThree();
  std::vector<HWND> boxes;
  // Window handles are kept rather than box pointers, since a handle can still be tested with
  // IsWindow after its object is gone.
  for (const auto& popup : pane_->GetOpenPopups()) boxes.push_back(popup.first->GetSafeHwnd());
  ASSERT_EQ(boxes.size(), 3u);
  frame_->DestroyWindow();
  // TearDown would otherwise destroy the frame a second time through a dangling pointer.
  frame_ = nullptr;
  pane_ = nullptr;
  win32::PumpUntilIdleForTesting();
  for (HWND box : boxes) {
    if (!::IsWindow(box)) continue;
    // The pane can no longer be asked for its boxes, so the button is looked up from the window
    // handle.
    CWnd* ok = CWnd::FromHandle(::GetDlgItem(box, 25055));
    CRect rect;
    ok->GetClientRect(&rect);
    win32::ClickForTesting(ok->GetSafeHwnd(), rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
    EXPECT_FALSE(::IsWindow(box));
  }
}

TEST_F(AlertPopupTest, PicturesOfThePaneAndTheBoxInEnglishAndSimplifiedChinese) {
  // The rows cover running, stopped, done and cancelled alerts with differing sides and actions,
  // so the pictures show a varied pane.
  Load({{1, "HSIF4", 1, "2026-12-18 09:00:00.000", 17300, 0},
        {2, "HHIF4", 0, "2026-12-18 09:01:00.000", 0, 5900, 1, 2},
        {3, "MHIF4", 1, "2026-12-18 09:02:00.000", 17400, 17000, 0, 1},
        {21, "HSIG4", 2, "2026-12-18 10:03:00.000", 17300, 0, 0, 0, 17301},
        {22, "HSIH4", 3, "2026-12-18 10:01:00.000", 17300, 0}});
  // 17250 stays under the high of 17300, so HSIF4 gets a current price without firing. The next
  // push, 17410 against a high of 17400, fires MHIF4.
  Price("HSIF4", 17250);
  Price("MHIF4", 17410);
  ASSERT_EQ(pane_->GetOpenPopups().size(), 1u) << "MHIF4 above its high";
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language), 0);
    win32::PumpUntilIdleForTesting();
    const std::string suffix = language == 0 ? "en" : "zh_CN";
    WritePicture(pane_->GetSafeHwnd(), "pane_" + suffix);
    for (CGridTorviList* list : {&pane_->GetUpList(), &pane_->GetDownList()}) {
      const auto image = win32::RenderWindowToImageForTesting(list->GetSafeHwnd());
      CRect client;
      list->GetClientRect(&client);
      // Counting drawn pixels catches a grid that stayed blank without tying the test to exact
      // glyphs.
      EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << suffix;
    }
    // The up list's menu, looked at while it is tracked.
    LookingWindow looker;
    ASSERT_TRUE(looker.CreateEx(0, AfxRegisterWndClass(0), u"look", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    int menu_ink = 0;
    // Tracking a menu runs a modal loop, so the test's own code is stuck in SendMessage while the
    // menu is up. This callback runs inside that loop, through a message to the helper window.
    looker.look = [&] {
      // "#32768" is the window class the system gives to menus.
      if (HWND menu = FindWindowW(u"#32768", nullptr)) {
        WritePicture(menu, "menu_" + suffix);
        const auto image = win32::RenderWindowToImageForTesting(menu);
        menu_ink = testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height));
      }
      // Escape ends the tracking and lets SendMessage return. It is pressed even if no menu was
      // found; menu_ink then stays 0 and the check below fails.
      win32::KeyPressForTesting(VK_ESCAPE);
    };
    {
      // The look message is posted before the loop starts and waits in the queue until the loop
      // takes it. The responder is in force for this block only.
      win32::testing::ScopedModalResponder responder([&looker](const win32::ModalRequest&) {
        looker.PostMessage(LookingWindow::kLook, 0, 0);
        return win32::ModalReply::Drive();
      });
      // A right click on row 0 is imitated by sending the pane the notification its up list would
      // send.
      NMITEMACTIVATE notice{};
      notice.hdr.hwndFrom = pane_->GetUpList().GetSafeHwnd();
      notice.hdr.idFrom = 25000;
      notice.hdr.code = NM_RCLICK;
      notice.iItem = 0;
      pane_->SendMessage(WM_NOTIFY, 25000, reinterpret_cast<LPARAM>(&notice));
      win32::PumpUntilIdleForTesting();
    }
    looker.DestroyWindow();
    EXPECT_GT(menu_ink, 200) << suffix;
    // The MHIF4 box is still open, so both languages are drawn from the same box.
    HWND box = Box(0)->GetSafeHwnd();
    WritePicture(box, "popup_" + suffix);
    const auto image = win32::RenderWindowToImageForTesting(box);
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 300) << suffix;
  }
}

}  // namespace
}  // namespace price_alarm_testing
