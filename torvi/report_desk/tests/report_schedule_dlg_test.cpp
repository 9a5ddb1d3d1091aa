// The generator's add-to-task panel alone in a test window with a recording mediator: the
// server's tasks before "--Insert New Task--", a task created there and announced to the
// schedule pane, the schedule pane's new and deleted tasks, and ADD; its pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mfc/controls.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_new_task_dlg.h"
#include "report_desk/report_schedule_dlg.h"
#include "report_desk/report_schedule_pane.h"
#include "report_dialog_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/report_records.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {
namespace {

// Drives the panel through its real controls. The base fixture catches the requests the panel
// sends, AnswerTasks and Answer feed replies back, and the mediator records the task IDs that ADD
// passes on. The plain window schedule_pane_ takes the schedule pane's place only in the test that
// publishes its handle.
class AddToTaskTest : public ReportDialogTest {
 protected:
  void SetUp() override {
    ReportDialogTest::SetUp();
    ASSERT_TRUE(
        schedule_pane_.CreateEx(0, AfxRegisterWndClass(0), u"schedule", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // The mediator is set before the window is created, so it is in place for whatever creation
    // starts, such as the task list request the tests find already sent.
    panel_.SetMediator(&mediator_);
    ASSERT_TRUE(panel_.CreateIn(&host_));
    panel_.ShowWindow(SW_SHOW);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    // The handle is static and outlives the test, so it is cleared before the window behind it is
    // destroyed.
    CReportSchedulePane::m_hScheReportWnd = nullptr;
    panel_.DestroyWindow();
    schedule_pane_.DestroyWindow();
    ReportDialogTest::TearDown();
  }
  CComboBox& Tasks() { return panel_.GetTaskListForTesting(); }
  // Reads the list as text and item data pairs. The data is the task ID, and 0 marks the entry
  // that makes a new task.
  std::vector<std::pair<CString, int>> Entries() {
    std::vector<std::pair<CString, int>> entries;
    for (int i = 0; i < Tasks().GetCount(); ++i) {
      CString text;
      Tasks().GetLBText(i, text);
      entries.push_back({text, static_cast<int>(Tasks().GetItemData(i))});
    }
    return entries;
  }
  void AnswerTasks(const std::vector<std::pair<int, std::string>>& tasks) {
    Answer<report_task_list_rsp>(Last<CAPI_report_task_list_field>(), [&](report_task_list_rsp& reply) {
      reply.TotalItem = static_cast<int>(tasks.size());
      // One zeroed element more than the tasks, so an empty list still comes with an element in
      // its array. TotalItem holds the true count.
      reply.Items = new report_task_item_t[tasks.size() + 1]();
      for (size_t i = 0; i < tasks.size(); ++i) {
        reply.Items[i].TaskID = tasks[i].first;
        PutText(reply.Items[i].TaskName, tasks[i].second);
        // The time is the same for all tasks, since the list shows names only.
        reply.Items[i].TaskDateTime = 900;
      }
    });
  }
  // A person picks entry `index` of the drop-down list with the keyboard.
  void Pick(int index) {
    // Keys make the combo box notify the panel as a person's choice does, which SetCurSel does
    // not. HOME goes to entry 0 and each DOWN moves one on, so index 1 takes one DOWN.
    Tasks().SetFocus();
    win32::KeyPressForTesting(VK_HOME);
    for (int i = 0; i < index; ++i) win32::KeyPressForTesting(VK_DOWN);
    win32::PumpUntilIdleForTesting();
  }
  bool AddEnabled() { return panel_.GetDlgItem(CReportScheduleDlg::kAddButton)->IsWindowEnabled() != FALSE; }

  RecordingGeneratorMediator mediator_;
  CReportScheduleDlg panel_;
  CWnd schedule_pane_;
};

using TaskEntries = std::vector<std::pair<CString, int>>;

// The list request is made by creating the panel, with task ID 0. The reply has no tasks, yet the
// new task entry must still be there.
TEST_F(AddToTaskTest, WithoutTasksTheListHoldsOnlyTheNewTaskEntryAndAddDoesNothing) {
  auto list = Last<CAPI_report_task_list_field>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetData().TaskID, 0);
  AnswerTasks({});
  EXPECT_EQ(Entries(), (TaskEntries{{u"--Insert New Task--", 0}}));
  // SetCurSel sends no notification, so the new task dialog stays closed and ADD is pressed with
  // an entry whose ID is 0. The mediator must not hear of it.
  Tasks().SetCurSel(0);
  Click(panel_, CReportScheduleDlg::kAddButton);
  EXPECT_TRUE(mediator_.added.empty());
  EXPECT_TRUE(AddEnabled());
}

TEST_F(AddToTaskTest, TheServersTasksComeInOrderBeforeTheNewTaskEntry) {
  AnswerTasks({{3, "Daily"}, {5, "Monthly"}});
  EXPECT_EQ(Entries(), (TaskEntries{{u"Daily", 3}, {u"Monthly", 5}, {u"--Insert New Task--", 0}}));
  // The schedule pane's tasks: one added before the last entry, one deleted while selected.
  panel_.InsertTask(7, u"Weekly");
  Tasks().SetCurSel(1);
  // Deleting the selected entry leaves no selection, so ADD cannot take the task that moves into
  // its place.
  panel_.DeleteTask(5);
  EXPECT_EQ(Entries(), (TaskEntries{{u"Daily", 3}, {u"Weekly", 7}, {u"--Insert New Task--", 0}}));
  EXPECT_EQ(Tasks().GetCurSel(), -1);
  Tasks().SetCurSel(0);
  // Deleting another entry keeps the selection on the task it was on.
  panel_.DeleteTask(7);
  EXPECT_EQ(Tasks().GetCurSel(), 0);
  panel_.DeleteTask(42);
  // ID 0 is the data of the new task entry. A delete by ID must not remove it, just as the unknown
  // 42 removes nothing.
  panel_.DeleteTask(0);
  EXPECT_EQ(Entries(), (TaskEntries{{u"Daily", 3}, {u"--Insert New Task--", 0}}));
}

TEST_F(AddToTaskTest, TheNewTaskEntryCreatesATaskPlacedBeforeItAndTellsTheSchedulePane) {
  AnswerTasks({{3, "Daily"}});
  CReportSchedulePane::m_hScheReportWnd = schedule_pane_.GetSafeHwnd();
  win32::MessageSpyForTesting spy(schedule_pane_.GetSafeHwnd());
  // Keeps just the announcement, so the count of one below is not disturbed by other messages to
  // the window.
  spy.KeepOnly({WM_TASK_ADDED});
  // Runs when the panel opens its modal dialog. It fills in the name and time and presses CREATE
  // while the dialog is up, and Drive leaves the result to the dialog itself.
  modal_ = [this](const win32::ModalRequest& request) {
    CWnd* dialog = CWnd::FromHandle(request.window);
    Type(*dialog, CReportNewTaskDlg::kNameEdit, u"Daily 0930");
    SetPickerForTesting(dialog->GetDlgItem(CReportNewTaskDlg::kTimePicker)->GetSafeHwnd(), 2024, 1, 31, 9, 30);
    Click(*dialog, CReportNewTaskDlg::kCreateButton);
    return win32::ModalReply::Drive();
  };
  // With one task in the list, index 1 is the new task entry.
  Pick(1);
  modal_ = nullptr;
  // The new task entry does not stay selected once the dialog is closed, so it can be picked
  // again.
  EXPECT_EQ(Tasks().GetCurSel(), -1);
  auto insert = Last<CAPI_report_task_insert_field>();
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(std::string(insert->GetData().TaskName), "Daily 0930");
  // The time of day travels as hours times 100 plus minutes: 9 * 100 + 30 is 930. The date set in
  // the picker is not part of it.
  EXPECT_EQ(insert->GetData().TaskDateTime, 930);
  EXPECT_EQ(std::string(insert->GetData().CreatedBy), "trader02");

  EXPECT_FALSE(Answer<report_task_insert_rsp>(insert, [](report_task_insert_rsp& reply) {
    reply.TaskID = 9;
    reply.Result = 1;
  }));
  EXPECT_EQ(Entries(), (TaskEntries{{u"Daily", 3}, {u"Daily 0930", 9}, {u"--Insert New Task--", 0}}));
  const auto told = spy.messages();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].wParam, 9u);
  // Only the ID is sent, in wParam. The schedule pane asks the server for the task by that ID.
  EXPECT_EQ(told[0].lParam, 0);
}

TEST_F(AddToTaskTest, ACancelledOrRefusedNewTaskAddsNothing) {
  AnswerTasks({});
  modal_ = [](const win32::ModalRequest&) { return win32::ModalReply::End(IDCANCEL); };
  Pick(0);
  modal_ = nullptr;
  EXPECT_EQ(Count<CAPI_report_task_insert_field>(), 0u);
  EXPECT_EQ(Tasks().GetCurSel(), -1);
  // Puts a task in and takes it out again, so the last check also shows that the list returns to
  // its single entry.
  panel_.OnTaskInserted(u"x", 4);  // what a Result 1 would do; a refusal does not come here
  panel_.DeleteTask(4);
  // The cancelled dialog sent no request, so one is made by hand and its callback leads to the
  // panel's reply handler. Both a Result of 0 and an API error can then be delivered to it.
  auto insert = CAPI_report_task_insert_field::CreateInstance();
  insert->m_fnCallback = [this](const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure) {
    panel_.API_report_task_insert_RSP(handle, u"Refused", closure);
  };
  EXPECT_FALSE(Answer<report_task_insert_rsp>(insert, [](report_task_insert_rsp& reply) { reply.Result = 0; }));
  EXPECT_TRUE(AnswerError(insert, 8204));
  EXPECT_EQ(Entries(), (TaskEntries{{u"--Insert New Task--", 0}}));
}

TEST_F(AddToTaskTest, AddIsOffFromASentAddUntilEnableAddAndStaysOnWhenNothingWasSent) {
  AnswerTasks({{3, "Daily"}, {5, "Monthly"}});
  Pick(1);
  Click(panel_, CReportScheduleDlg::kAddButton);
  EXPECT_EQ(mediator_.added, std::vector<int>{5});
  EXPECT_FALSE(AddEnabled());
  // The panel does not turn ADD on again by itself. EnableAdd has to be called once the add has
  // been answered.
  panel_.EnableAdd();
  EXPECT_TRUE(AddEnabled());
  // A report without parameters sends nothing: ADD stays on.
  mediator_.add_answer = false;
  // The task is still selected, so the mediator is asked a second time. Its false answer means
  // that no reply will come, and a button turned off now would stay off.
  Click(panel_, CReportScheduleDlg::kAddButton);
  EXPECT_EQ(mediator_.added, (std::vector<int>{5, 5}));
  EXPECT_TRUE(AddEnabled());
}

TEST_F(AddToTaskTest, PicturesInEnglishAndChinese) {
  AnswerTasks({{3, "Daily"}});
  Tasks().SetCurSel(0);
  // The places are measured once, in English, and used for both pictures.
  const std::vector<CRect> inked = {PlaceOf(panel_, CReportScheduleDlg::kLabel),
                                    PlaceOf(panel_, CReportScheduleDlg::kAddButton),
                                    PlaceOf(panel_, CReportScheduleDlg::kTaskCombo)};
  Picture(panel_, "add_to_task_en", inked);
  SwitchLanguage(2);
  // The panel is given the same 2 as SwitchLanguage, and its texts are read after that.
  panel_.SendMessage(4425, 2, 0);
  EXPECT_EQ(TextOf(panel_, CReportScheduleDlg::kAddButton), CString(u"加入"));
  EXPECT_EQ(TextOf(panel_, CReportScheduleDlg::kGroup), CString(u"计划"));
  Picture(panel_, "add_to_task_zh_CN", inked);
}

}  // namespace
}  // namespace report_desk_testing
