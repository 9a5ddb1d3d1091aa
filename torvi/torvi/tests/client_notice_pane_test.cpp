// The client notice pane: the time stamp shown as its weekday and a 12-hour time (midnight
// and noon as 12 AM and 12 PM, a short stamp's missing digits as 0); a notice that pops up
// at once opens a pane with its time, subject and message, a queued one only when the
// indicator is clicked. Pictures in English and simplified Chinese.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "shell_frame_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "torvi/client_message_dlg.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"
#include "torviapi/trade_push_records.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

TEST(ClientNoticeTimeTest, TheStampShowsItsWeekdayAndA12HourTime) {
  const struct {
    const char16_t* stamp;
    const char* weekday;
    const char* time;
  } kCases[] = {
      {u"20190311143005", "MONDAY", "03/11/2019 02:30 PM "},
      {u"20190311000000", "MONDAY", "03/11/2019 12:00 AM "},
      {u"20190311120000", "MONDAY", "03/11/2019 12:00 PM "},
      {u"20190311115959", "MONDAY", "03/11/2019 11:59 AM "},
      {u"2019031114", "MONDAY", "03/11/2019 02:00 PM "},
      {u"20200101093000123", "WEDNESDAY", "01/01/2020 09:30 AM "},  // a January day; a longer stamp cut
      {u"20240229235900", "THURSDAY", "02/29/2024 11:59 PM "},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Utf8(ClientMessageDlg::WeekdayName(CString(c.stamp))), c.weekday) << Utf8(CString(c.stamp));
    EXPECT_EQ(Utf8(ClientMessageDlg::FormatNoticeTime(CString(c.stamp))), c.time) << Utf8(CString(c.stamp));
  }
  EXPECT_EQ(Utf8(ClientMessageDlg::FormatNoticeTime(CString())), "");
}

class ClientNoticePaneTest : public ShellFrameTest {
 protected:
  ClientNoticePaneTest() {
    hooks_.show_client_notice = ProgramModuleHooks().show_client_notice;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }
  void Notify(const char16_t* subject, const char16_t* message, int prompt_now) {
    auto push = std::make_unique<tagCLIENT_ONLINE_PUSH_RSP>();
    std::strcpy(push->AccountID, "A1");
    std::strcpy(push->RequestBy, "AE01");
    std::strcpy(push->TimeStamp, "20190311143005000");
    std::char_traits<char16_t>::copy(reinterpret_cast<char16_t*>(push->Subject), subject,
                                     std::char_traits<char16_t>::length(subject));
    std::char_traits<char16_t>::copy(reinterpret_cast<char16_t*>(push->Message2Client), message,
                                     std::char_traits<char16_t>::length(message));
    push->PromptMsgNow = prompt_now;
    ::SendMessageW(frame(), WM_CLIENT_NOTICE, reinterpret_cast<WPARAM>(push.get()), 0);
    win32::PumpUntilIdleForTesting();
  }
  std::vector<ClientMessageDlg*> NoticePanes() {
    std::vector<ClientMessageDlg*> panes;
    for (UINT id = torvi::kClientMessagePanes.first_id; id <= torvi::kClientMessagePanes.last_id; ++id) {
      if (auto* pane = dynamic_cast<ClientMessageDlg*>(Frame()->FindPaneByID(id))) panes.push_back(pane);
    }
    return panes;
  }
  static std::string Text(ClientMessageDlg& pane, UINT id) {
    CString text;
    pane.GetDlgItemText(id, text);
    return Utf8(text);
  }
};

TEST_F(ClientNoticePaneTest, ANoticeThatPopsUpOpensAPaneAndAQueuedOneWaitsForTheIndicator) {
  ASSERT_TRUE(StartAndSettle());
  Notify(u"Margin", u"Please top up account A1.", 1);
  std::vector<ClientMessageDlg*> panes = NoticePanes();
  ASSERT_EQ(panes.size(), 1u);
  EXPECT_EQ(Text(*panes[0], ClientMessageDlg::kTime), "MONDAY 03/11/2019 02:30 PM ");
  EXPECT_EQ(Text(*panes[0], ClientMessageDlg::kSubject), "Margin");
  EXPECT_EQ(Text(*panes[0], ClientMessageDlg::kMessage), "Please top up account A1.");
  EXPECT_EQ(Text(*panes[0], ClientMessageDlg::kTimeLabel), "Time:");

  Notify(u"Holiday", u"The market closes early.", 0);
  EXPECT_EQ(NoticePanes().size(), 1u) << "queued";
  Command(ID_SHOW_NEXT_NOTICE);
  win32::PumpUntilIdleForTesting();
  panes = NoticePanes();
  ASSERT_EQ(panes.size(), 2u);
  bool shown = false;
  for (ClientMessageDlg* pane : panes) shown = shown || Text(*pane, ClientMessageDlg::kSubject) == "Holiday";
  EXPECT_TRUE(shown);
  EXPECT_EQ(CloseAndRun(), 0);
  EndApplication();
}

TEST_F(ClientNoticePaneTest, PicturesInEnglishAndSimplifiedChinese) {
  for (int language : {0, 2}) {
    UseLanguage(language);
    ASSERT_TRUE(StartAndSettle());
    const char16_t* subject = language == 0 ? u"Margin" : u"保证金";
    Notify(subject, language == 0 ? u"Please top up account A1." : u"请为账户 A1 补足保证金。", 1);
    // The first run's pane comes back from the stored pane list, empty.
    std::vector<ClientMessageDlg*> panes;
    for (ClientMessageDlg* pane : NoticePanes()) {
      if (Text(*pane, ClientMessageDlg::kSubject) == Utf8(CString(subject))) panes.push_back(pane);
    }
    ASSERT_EQ(panes.size(), 1u);
    const std::string name = std::string("client_notice_") + (language == 0 ? "en" : "zh_CN");
    const std::string path = ::testing::TempDir() + name + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(panes[0]->GetSafeHwnd(), path));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(panes[0]->GetSafeHwnd(), std::string(kept) + "/" + name + ".png"));
    }
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(panes[0]->GetSafeHwnd());
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 500) << path;
    EXPECT_EQ(Text(*panes[0], ClientMessageDlg::kTimeLabel), language == 0 ? "Time:" : "时间：");
    EXPECT_EQ(CloseAndRun(), 0);
    EndApplication();
  }
}

}  // namespace
}  // namespace torvi_test
