// The schedule's task information alone in a test window with a recording mediator: the
// shown task's time of day, what CONFIRM sends for what changed, a late reply for another
// task, a time that is no time of day, and its pictures.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "report_desk/report_schedule_info_dlg.h"
#include "report_desk/schedule_dialog_links.h"
#include "report_dialog_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/report_records.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {
namespace {

// Puts the dialog in the host window with a mediator that records each update meant for the tree.
// A test shows a task with SetTask, changes the name or the picker, presses CONFIRM and then
// answers the caught request. What the dialog keeps between SetTask and the reply decides what is
// sent and what the tree is told.
class TaskInfoTest : public ReportDialogTest {
 protected:
  void SetUp() override {
    ReportDialogTest::SetUp();
    dialog_.SetMediator(&links_);
    ASSERT_TRUE(dialog_.CreateIn(&host_));
    dialog_.ShowWindow(SW_SHOW);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    dialog_.DestroyWindow();
    ReportDialogTest::TearDown();
  }
  CDateTimeCtrl& Picker() {
    return *static_cast<CDateTimeCtrl*>(dialog_.GetDlgItem(CReportScheduleInfoDlg::kTimePicker));
  }
  // Hours and minutes only, since the date in the picker means nothing for a daily time.
  CString PickerTime() {
    COleDateTime time;
    Picker().GetTime(time);
    return time.Format(u"%H:%M");
  }
  // The date is arbitrary. Only the hour and minute reach the request.
  void SetPicker(int hour, int minute) { SetPickerForTesting(Picker().GetSafeHwnd(), 1985, 5, 14, hour, minute); }
  bool Enabled(int id) { return dialog_.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // False means that at least one of the three is off, not that all are. Where it matters which,
  // the tests ask Enabled.
  bool AllEnabled() {
    return Enabled(CReportScheduleInfoDlg::kConfirmButton) && Enabled(CReportScheduleInfoDlg::kNameEdit) &&
           Enabled(CReportScheduleInfoDlg::kTimePicker);
  }
  // Echoes only the ID and the flags. The name and time that the tree gets afterwards must
  // therefore come from what the dialog kept, not from the reply.
  bool AnswerUpdate(const boost::shared_ptr<CAPI_report_task_update_field>& request) {
    return Answer<report_task_update_rsp>(request, [&](report_task_update_rsp& reply) {
      reply.TaskID = request->GetData().TaskID;
      reply.UpdateFlag = request->GetData().UpdateFlag;
    });
  }

  RecordingScheduleLinks links_;
  CReportScheduleInfoDlg dialog_;
};

TEST_F(TaskInfoTest, ConfirmSendsWhatChangedAndTheTreeTakesIt) {
  // Nothing is shown yet: CONFIRM does nothing.
  Click(dialog_, CReportScheduleInfoDlg::kConfirmButton);
  EXPECT_TRUE(sent_.empty());
  // 905 is read as 905 / 100 = 9 hours and 905 % 100 = 5 minutes.
  dialog_.SetTask(4, u"Daily", 905);
  EXPECT_EQ(PickerTime(), CString(u"09:05"));
  EXPECT_EQ(TextOf(dialog_, CReportScheduleInfoDlg::kNameEdit), CString(u"Daily"));
  EXPECT_TRUE(AllEnabled());
  struct Case {
    const char* what;
    const char16_t* name;
    int hour;
    int minute;
    // A sum of bits: 1 for a changed name, 2 for a changed time, so 3 for both and 0 for neither.
    int flags;
    int time;  // sent, and bound for the tree
    // Empty when the name is unchanged, though the tree is still told the full name.
    const char* sent_name;
  };
  const Case cases[] = {
      {"only the time", u"Daily", 9, 30, 2, 930, ""},
      {"only the name", u"Morning", 9, 5, 1, 0, "Morning"},
      {"both", u"Evening", 18, 0, 3, 1800, "Evening"},
      {"nothing", u"Daily", 9, 5, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sets the name and time that changes are measured against back to Daily and 905, so each case
    // starts from the same task.
    dialog_.SetTask(4, u"Daily", 905);
    links_.updated.clear();
    Type(dialog_, CReportScheduleInfoDlg::kNameEdit, c.name);
    SetPicker(c.hour, c.minute);
    const size_t before = sent_.size();
    Click(dialog_, CReportScheduleInfoDlg::kConfirmButton);
    // CONFIRM sends a request even when nothing changed, then with flags 0, time 0 and an empty
    // name.
    ASSERT_EQ(sent_.size(), before + 1);
    auto request = Last<CAPI_report_task_update_field>();
    EXPECT_EQ(request->GetData().TaskID, 4);
    EXPECT_EQ(request->GetData().UpdateFlag, c.flags);
    EXPECT_EQ(request->GetData().TaskDateTime, c.time);
    EXPECT_EQ(std::string(request->GetData().TaskName), c.sent_name);
    // The controls are off while the request is under way, so the shown values cannot drift from
    // those sent.
    EXPECT_FALSE(Enabled(CReportScheduleInfoDlg::kConfirmButton));
    EXPECT_FALSE(Enabled(CReportScheduleInfoDlg::kTimePicker));
    EXPECT_FALSE(AnswerUpdate(request));
    EXPECT_TRUE(AllEnabled());
    ASSERT_EQ(links_.updated.size(), 1u);
    // The unchanged time goes out as 0, so the receiver has to look at the flags before it takes
    // the value.
    EXPECT_EQ(links_.updated[0], std::make_tuple(4, CString(c.name), c.time, c.flags));
  }
}

TEST_F(TaskInfoTest, TypingStopsAtNinetyNineCharactersAndALongerNameInTheCodePageIsRefused) {
  dialog_.SetTask(4, u"Daily", 905);
  // 120 characters are typed and the edit keeps 99, which is also the longest name that goes out
  // whole when each character is one byte.
  Type(dialog_, CReportScheduleInfoDlg::kNameEdit, std::u16string(120, u'x'));
  EXPECT_EQ(TextOf(dialog_, CReportScheduleInfoDlg::kNameEdit), CString(std::u16string(99, u'x').c_str()));
  Click(dialog_, CReportScheduleInfoDlg::kConfirmButton);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(std::string(Last<CAPI_report_task_update_field>()->GetData().TaskName), std::string(99, 'x'));
  // Fifty Chinese characters are a hundred bytes: refused, never cut.
  dialog_.SetTask(4, u"Daily", 905);
  // The edit limit counts characters, so 50 pass it. The byte check at CONFIRM is what stops them,
  // since 50 * 2 = 100 is more than 99.
  Type(dialog_, CReportScheduleInfoDlg::kNameEdit, std::u16string(50, u'报'));
  Click(dialog_, CReportScheduleInfoDlg::kConfirmButton);
  // Still the one request from the first half. The refusal shows a box and leaves the controls on,
  // so the name can be shortened.
  EXPECT_EQ(sent_.size(), 1u);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find(u"The task name is too long."), std::u16string::npos);
  EXPECT_TRUE(AllEnabled());
}

TEST_F(TaskInfoTest, AReplyAfterAnotherTaskWasSelectedUpdatesTheTreeAndLeavesTheShownTask) {
  dialog_.SetTask(4, u"Daily", 905);
  SetPicker(9, 45);
  Click(dialog_, CReportScheduleInfoDlg::kConfirmButton);
  // Kept now, because Last gives the newest request and a second one follows.
  auto first = Last<CAPI_report_task_update_field>();
  // Selecting another task while a request is open turns the controls on for the new task, which
  // is why a second CONFIRM can be sent.
  dialog_.SetTask(6, u"Monthly", 1200);
  Type(dialog_, CReportScheduleInfoDlg::kNameEdit, u"Month end");
  Click(dialog_, CReportScheduleInfoDlg::kConfirmButton);
  EXPECT_FALSE(AllEnabled());
  EXPECT_FALSE(AnswerUpdate(first));
  ASSERT_EQ(links_.updated.size(), 1u);
  // The first task's own name and time are reported, 9:45 as 945 with only the time flag, and
  // nothing of the task now shown.
  EXPECT_EQ(links_.updated[0], std::make_tuple(4, CString(u"Daily"), 945, 2));
  // The shown task is still waiting for its own reply.
  EXPECT_FALSE(AllEnabled());
  EXPECT_EQ(TextOf(dialog_, CReportScheduleInfoDlg::kNameEdit), CString(u"Month end"));
  // An error changes nothing in the tree, and the controls wait for the next selection.
  EXPECT_TRUE(AnswerError(Last<CAPI_report_task_update_field>(), 8204));
  EXPECT_EQ(links_.updated.size(), 1u);
  EXPECT_FALSE(AllEnabled());
  // Even the same task, selected again, turns the controls back on.
  dialog_.SetTask(6, u"Monthly", 1200);
  EXPECT_TRUE(AllEnabled());
}

TEST_F(TaskInfoTest, ATimeThatIsNoTimeOfDayIsShownAsReadAndNeverSent) {
  // 2570 has hour 25 and minute 70, 1260 has a good hour but minute 60, and -5 is negative. Each
  // fails in its own way.
  for (int stored : {2570, 1260, -5}) {
    SCOPED_TRACE(stored);
    dialog_.SetTask(8, u"Broken", stored);
    EXPECT_FALSE(Picker().IsWindowVisible());
    EXPECT_FALSE(Enabled(CReportScheduleInfoDlg::kConfirmButton));
    // A disabled button takes no clicks, so the command is sent straight to the dialog. The
    // handler itself has to refuse such a time.
    dialog_.SendMessage(WM_COMMAND, MAKEWPARAM(CReportScheduleInfoDlg::kConfirmButton, BN_CLICKED), 0);
    EXPECT_TRUE(sent_.empty());
  }
  dialog_.SetTask(8, u"Broken", 2570);
  // Split as any other time, 2570 / 100 and 2570 % 100, and shown without correcting it.
  EXPECT_EQ(dialog_.UnreadableTimeForTesting(), CString(u"25:70"));
  // A task with a time of day shows the picker again.
  dialog_.SetTask(4, u"Daily", 905);
  EXPECT_TRUE(Picker().IsWindowVisible());
  EXPECT_EQ(dialog_.UnreadableTimeForTesting(), CString());
  EXPECT_TRUE(AllEnabled());
}

TEST_F(TaskInfoTest, PicturesInEnglishAndChinese) {
  // Sets the size of the picture before the places are measured.
  host_.MoveWindow(0, 0, 480, 110);
  dialog_.SetTask(4, u"Daily", 905);
  const std::vector<CRect> inked = {
      PlaceOf(dialog_, CReportScheduleInfoDlg::kNameLabel), PlaceOf(dialog_, CReportScheduleInfoDlg::kTimeLabel),
      PlaceOf(dialog_, CReportScheduleInfoDlg::kConfirmButton), PlaceOf(dialog_, CReportScheduleInfoDlg::kTimePicker)};
  Picture(dialog_, "task_info_en", inked);
  SwitchLanguage(2);
  dialog_.SendMessage(4425, 2, 0);
  EXPECT_EQ(TextOf(dialog_, CReportScheduleInfoDlg::kTimeLabel), CString(u"计划时间 :"));
  Picture(dialog_, "task_info_zh_CN", inked);
}

}  // namespace
}  // namespace report_desk_testing
