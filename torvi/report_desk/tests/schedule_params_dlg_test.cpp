// The schedule's parameters alone in a test window with a recording mediator: a task
// report's stored values shown again, the values its update and its add send (the PARAM
// bytes of each kind), a reply for a task no longer selected, and its pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "report_desk/schedule_params_dlg.h"
#include "report_dialog_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/report_records.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {
namespace {

// One setting for each kind of value control, the third number picking the kind: 1 for the list of
// ID 3, 2 for the date of ID 5, 0 for the free text of ID 7 and 3 for the date and time of ID 8.
// There must be no row for ID 99, which a test below uses as an ID without a setting.
const std::vector<SettingRow> kTaskSettings = {
    {3, "Confirmed", 1, "Y/Yes,N/No", "N"},
    {5, "Trade date", 2, "", ""},
    {7, "Remark", 0, "", "none"},
    {8, "From", 3, "", ""},
};

// Starts every test with the dialog created, its settings answered and task 3 selected, so a test
// only has to show a report.
class ScheduleParamsTest : public ReportDialogTest {
 protected:
  void SetUp() override {
    ReportDialogTest::SetUp();
    host_.MoveWindow(0, 0, 500, 200);
    dialog_.SetMediator(&links_);
    ASSERT_TRUE(dialog_.CreateIn(&host_));
    dialog_.MoveWindow(0, 0, 480, 180);
    // A child of a hidden window never counts as visible, so the IsWindowVisible checks on the
    // rows mean something only while the dialog itself is shown.
    dialog_.ShowWindow(SW_SHOW);
    // The settings have to be there before a report is shown, because an ID without a setting gets
    // no row.
    AnswerSettings(kTaskSettings);
    dialog_.SetTaskID(3);
  }
  // The dialog is a member and outlives this call, so its window is destroyed here, before the
  // base fixture takes down its own state.
  void TearDown() override {
    dialog_.DestroyWindow();
    ReportDialogTest::TearDown();
  }
  CString Shown(int id) {
    CString text;
    dialog_.ValueControlForTesting(id)->GetWindowText(text);
    return text;
  }
  // Seconds cannot be given, which is why the date and time expected below ends in ":00".
  void SetDate(int id, int year, int month, int day, int hour = 0, int minute = 0) {
    SetPickerForTesting(dialog_.ValueControlForTesting(id)->GetSafeHwnd(), year, month, day, hour, minute);
  }
  bool UpdateEnabled() { return dialog_.GetDlgItem(CScheduleParameretsDlg::kUpdateButton)->IsWindowEnabled() != FALSE; }
  // The top is measured in the dialog's client area and so moves with scrolling: unscrolled, the
  // first row is at 28 and each further one 25 lower.
  int RowTop(int id) {
    CRect place;
    dialog_.ValueControlForTesting(id)->GetWindowRect(&place);
    dialog_.ScreenToClient(&place);
    return place.top;
  }
  // Copies the first `count` items in the order sent. Each value is read up to its terminating
  // zero, so bytes after that do not show here.
  static std::vector<std::pair<int, std::string>> Params(const report_param_t* items, int count) {
    std::vector<std::pair<int, std::string>> params;
    for (int i = 0; i < count; ++i) params.push_back({items[i].ParamID, items[i].Value});
    return params;
  }

  // Declared before the dialog, which holds a pointer to it, so that it is destroyed after the
  // dialog.
  RecordingScheduleLinks links_;
  CScheduleParameretsDlg dialog_;
};

using ParamList = std::vector<std::pair<int, std::string>>;

TEST_F(ScheduleParamsTest, AStoredTaskReportShowsItsValuesAndRecordsItsCodes) {
  // A date unlike the stored one, set first: the check below finds it unchanged, so showing a
  // report does not move the picker to the stored 2024-01-31.
  SetDate(5, 2023, 6, 1);
  dialog_.ShowReportParams(20, {3, 5, 7}, u"Y/Yes,2024-01-31,abc");
  EXPECT_EQ(Shown(3), CString(u"Yes"));
  EXPECT_EQ(Shown(7), CString(u"abc"));
  COleDateTime date;
  static_cast<CDateTimeCtrl*>(dialog_.ValueControlForTesting(5))->GetTime(date);
  EXPECT_EQ(date.Format(u"%Y-%m-%d"), CString(u"2023-06-01"));
  // The codes are keyed by parameter ID and display text and lead back to the whole entry, here
  // from "Yes" to "Y/Yes".
  const auto code = dialog_.CodesForTesting().find({3, u"Yes"});
  ASSERT_NE(code, dialog_.CodesForTesting().end());
  EXPECT_EQ(code->second, CString(u"Y/Yes"));
  EXPECT_TRUE(UpdateEnabled());
  // The height is 28 above the rows, 25 for every row but the last and 27 for the last: 105 for
  // three rows, 80 for two and 130 for four.
  EXPECT_EQ(dialog_.GetContentHeightForTesting(), 28 + 25 * 2 + 27);

  // More parts than parameters: the extra ones are ignored.
  dialog_.ShowReportParams(21, {7}, u"first,second,third");
  EXPECT_EQ(Shown(7), CString(u"first"));
  EXPECT_TRUE(dialog_.CodesForTesting().count({7, u"second"}) == 0);
  // A report not yet in the task keeps what its controls hold, with the update off.
  dialog_.ShowReportParams(22, {3, 7}, u"");
  EXPECT_EQ(Shown(7), CString(u"first"));
  EXPECT_FALSE(UpdateEnabled());
}

// Stored parts are matched to IDs by position, not by row: "lost" belongs to 99 and is dropped,
// and "abc" still reaches 7. The row of 7 closes the gap at 28 + 25 = 53.
TEST_F(ScheduleParamsTest, AnIdWithoutASettingTakesNoRowAndIsSentEmpty) {
  dialog_.ShowReportParams(20, {3, 99, 7}, u"Y/Yes,lost,abc");
  EXPECT_EQ(RowTop(3), 28);
  EXPECT_EQ(RowTop(7), 53);
  EXPECT_EQ(Shown(7), CString(u"abc"));
  EXPECT_EQ(dialog_.GetContentHeightForTesting(), 80);
  ASSERT_TRUE(dialog_.InsertTaskReport());
  const auto& field = Last<CAPI_generate_report_task_insert_field>()->GetData();
  // ID 99 keeps its place and counts in TotalItem although it has no control; only its value is
  // empty.
  EXPECT_EQ(Params(field.Params, field.TotalItem), (ParamList{{3, "Y/Yes"}, {99, ""}, {7, "abc"}}));
}

TEST_F(ScheduleParamsTest, ThePARAMBytesOfEachKind) {
  struct Case {
    const char* what;
    int id;
    std::function<void()> enter;
    std::string sent;
  };
  // Each case enters one value and names the exact bytes expected. The Chinese case has two
  // characters of two bytes each.
  const Case cases[] = {
      {"a list sends its whole entry", 3,
       [this] { static_cast<CComboBox*>(dialog_.ValueControlForTesting(3))->SetCurSel(1); }, "N/No"},
      {"a date", 5, [this] { SetDate(5, 2024, 1, 31); }, "2024-01-31"},
      {"a date and time", 8, [this] { SetDate(8, 2024, 1, 31, 9, 30); }, "2024-01-31 09:30:00"},
      {"a free text", 7, [this] { dialog_.ValueControlForTesting(7)->SetWindowText(u"memo"); }, "memo"},
      {"a Chinese text in the code page", 7, [this] { dialog_.ValueControlForTesting(7)->SetWindowText(u"备注"); },
       "\xB1\xB8\xD7\xA2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The stored "x" is only a value that is not empty, as a report already in the task has; the
    // case then enters its own.
    dialog_.ShowReportParams(20, {c.id}, u"x");
    c.enter();
    ASSERT_TRUE(dialog_.InsertTaskReport());
    const auto& insert = Last<CAPI_generate_report_task_insert_field>()->GetData();
    EXPECT_EQ(insert.TaskID, 3);
    EXPECT_EQ(insert.ReportID, 20);
    EXPECT_EQ(std::string(insert.CreatedBy), "trader02");
    EXPECT_EQ(Params(insert.Params, insert.TotalItem), (ParamList{{c.id, c.sent}}));
    // The rest of the field is zero.
    EXPECT_EQ(insert.Params[0].Value[sizeof(insert.Params[0].Value) - 1], 0);
    // The same control contents go out through the update, which must encode them exactly as the
    // add did.
    dialog_.OnBnClickedUpdateParams();
    const auto& update = Last<CAPI_generate_report_task_update_field>()->GetData();
    EXPECT_EQ(update.TaskID, 3);
    EXPECT_EQ(Params(update.Params, update.TotalItem), (ParamList{{c.id, c.sent}}));
    // No update is answered in this loop, so this call, with IDs of no task or report, ends the
    // round in place of a reply.
    dialog_.OnTaskReportUpdated(-1, -1, CString());
  }
}

TEST_F(ScheduleParamsTest, AnUpdateSendsTheEntryAndStoresTheDisplay) {
  dialog_.ShowReportParams(20, {3, 5, 7}, u"N/No,2024-01-31,abc");
  // Entry 0 is "Y/Yes" and replaces the stored "N/No", so the request must come from the control
  // and not from the stored text.
  static_cast<CComboBox*>(dialog_.ValueControlForTesting(3))->SetCurSel(0);
  SetDate(5, 2024, 1, 31);
  Click(dialog_, CScheduleParameretsDlg::kUpdateButton);
  auto update = Last<CAPI_generate_report_task_update_field>();
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(Params(update->GetData().Params, update->GetData().TotalItem),
            (ParamList{{3, "Y/Yes"}, {5, "2024-01-31"}, {7, "abc"}}));
  // The button stays off while a reply is outstanding, so a second click cannot send another
  // update.
  EXPECT_FALSE(UpdateEnabled());
  EXPECT_FALSE(Answer<generate_report_task_update_rsp>(update, [](generate_report_task_update_rsp& reply) {
    reply.TaskID = 3;
    reply.ReportID = 20;
    reply.Result = 1;
  }));
  EXPECT_TRUE(UpdateEnabled());
  ASSERT_EQ(links_.values_.size(), 1u);
  // What is stored joins the display texts with commas: "Yes" where the request carried "Y/Yes".
  EXPECT_EQ(links_.values_[0], std::make_pair(20, CString(u"Yes,2024-01-31,abc")));
  // A refusal and an error leave the stored values and enable the update again.
  Click(dialog_, CScheduleParameretsDlg::kUpdateButton);
  EXPECT_FALSE(
      Answer<generate_report_task_update_rsp>(Last<CAPI_generate_report_task_update_field>(),
                                              [](generate_report_task_update_rsp& reply) { reply.Result = 0; }));
  // The click works only because the refusal before it turned the button on again.
  Click(dialog_, CScheduleParameretsDlg::kUpdateButton);
  EXPECT_TRUE(AnswerError(Last<CAPI_generate_report_task_update_field>(), 8204));
  EXPECT_TRUE(UpdateEnabled());
  EXPECT_EQ(links_.values_.size(), 1u);
}

// The limit counts bytes after conversion to the code page, not characters: 127 characters make
// 254 bytes and are refused, 126 make 252 and pass.
TEST_F(ScheduleParamsTest, AValueTooLongForItsFieldIsRefusedAndNothingIsSent) {
  dialog_.ShowReportParams(20, {7}, u"x");
  // 127 Chinese characters are 254 bytes in the code page; one fewer fits.
  dialog_.ValueControlForTesting(7)->SetWindowText(std::u16string(127, u'备').c_str());
  EXPECT_FALSE(dialog_.InsertTaskReport());
  dialog_.OnBnClickedUpdateParams();
  EXPECT_EQ(Count<CAPI_generate_report_task_insert_field>() + Count<CAPI_generate_report_task_update_field>(), 0u);
  // One message box for the add and one for the update; each checks the length itself before
  // anything goes out.
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_NE(boxes_[0].find(u"The value of Remark is too long."), std::u16string::npos);
  EXPECT_TRUE(UpdateEnabled());
  dialog_.ValueControlForTesting(7)->SetWindowText(std::u16string(126, u'备').c_str());
  EXPECT_TRUE(dialog_.InsertTaskReport());
}

TEST_F(ScheduleParamsTest, AnAddReloadsItsTaskUnlessAnotherTaskWasSelected) {
  dialog_.ShowReportParams(20, {3, 7}, u"");
  ASSERT_TRUE(dialog_.InsertTaskReport());
  auto first = Last<CAPI_generate_report_task_insert_field>();
  // The selection changes while the add for task 3 is still unanswered, so its reply must neither
  // reload a task nor clear the rows now shown.
  dialog_.SetTaskID(5);
  EXPECT_FALSE(Answer<generate_report_task_insert_rsp>(first, [](generate_report_task_insert_rsp& reply) {
    reply.TaskID = 3;
    reply.ReportID = 20;
    reply.Result = 1;
  }));
  EXPECT_TRUE(links_.loaded.empty());
  EXPECT_EQ(dialog_.GetShownReportForTesting(), 20);
  // For the selected task, a success and a failure alike clear the rows and reload it.
  ASSERT_TRUE(dialog_.InsertTaskReport());
  EXPECT_TRUE(AnswerError(Last<CAPI_generate_report_task_insert_field>(), 8203));
  EXPECT_EQ(links_.loaded, std::vector<int>{5});
  EXPECT_EQ(dialog_.GetShownReportForTesting(), -1);
  // Clearing hides the value controls but does not destroy them, so the control of ID 3 can still
  // be asked for.
  EXPECT_FALSE(dialog_.ValueControlForTesting(3)->IsWindowVisible());
  // No parameter IDs: nothing to add.
  dialog_.ShowReportParams(23, {}, u"");
  EXPECT_FALSE(dialog_.InsertTaskReport());
  dialog_.OnBnClickedUpdateParams();
  // Still the two adds from above, so the empty report has sent nothing.
  EXPECT_EQ(Count<CAPI_generate_report_task_insert_field>(), 2u);
  EXPECT_EQ(Count<CAPI_generate_report_task_update_field>(), 0u);
}

TEST_F(ScheduleParamsTest, TheRowsScrollAndComeBackToTheTop) {
  // At a height of 60 the 130 of content does not fit, which gives the scroll messages room to
  // move.
  dialog_.MoveWindow(0, 0, 480, 60);
  dialog_.ShowReportParams(20, {3, 5, 7, 8}, u"Y/Yes,2024-01-31,abc,2024-01-31 09:30:00");
  ASSERT_EQ(dialog_.GetContentHeightForTesting(), 130);
  dialog_.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
  dialog_.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  // The two messages together move the rows by only 6, so a page here is a small fixed step and
  // not the window's height.
  EXPECT_EQ(RowTop(3), 28 - 6);
  // Laying out the rows again goes back to the top whatever the scroll position was.
  dialog_.LayoutParamRows();
  EXPECT_EQ(RowTop(3), 28);
  // Scrolled to the end before clearing, so the last check shows that the next report does not
  // inherit the old position.
  dialog_.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
  dialog_.ClearParams();
  EXPECT_FALSE(dialog_.ValueControlForTesting(3)->IsWindowVisible());
  dialog_.ShowReportParams(20, {7}, u"abc");
  EXPECT_EQ(RowTop(7), 28);
}

TEST_F(ScheduleParamsTest, PicturesInEnglishAndChinese) {
  dialog_.ShowReportParams(20, {3, 5, 7}, u"Y/Yes,2024-01-31,abc");
  // The picker does not take the stored date and would start at the current day, so the picture
  // would change daily without this.
  SetDate(5, 2024, 1, 31);
  // The title and two places in the first row, which starts at 28. They are worked out before the
  // language changes and serve both pictures.
  const std::vector<CRect> inked = {PlaceOf(dialog_, CScheduleParameretsDlg::kTitle), CRect(16, 30, 100, 48),
                                    CRect(113, 28, 200, 48)};
  Picture(dialog_, "schedule_params_en", inked);
  SwitchLanguage(2);
  dialog_.SendMessage(4425, 2, 0);
  EXPECT_EQ(TextOf(dialog_, CScheduleParameretsDlg::kTitle), CString(u"参数"));
  Picture(dialog_, "schedule_params_zh_CN", inked);
}

}  // namespace
}  // namespace report_desk_testing
