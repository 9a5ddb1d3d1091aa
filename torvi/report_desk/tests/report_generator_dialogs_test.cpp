// The generator's own small dialogs in their host, the print list view: the general
// information box shows and renames the selected report in the tree and the view, and the
// schedule panel adds the report with its values to a task, follows the schedule pane's tasks
// and tells the schedule pane of the report it added.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mfc/controls.h"
#include "report_desk/general_info_dlg.h"
#include "report_desk/report_schedule_dlg.h"
#include "report_desk/report_schedule_info_dlg.h"
#include "report_desk/report_schedule_pane.h"
#include "report_desk/report_schedule_views.h"
#include "report_desk/report_task_data.h"
#include "report_desk/schedule_params_dlg.h"
#include "report_generator_fixture.h"

namespace report_desk_testing {
namespace {

// Drives the information box and the add-to-task panel of the generator pane with real window
// messages and hand-made replies. The fixture loads these settings and the report tree first, so
// that selecting a report fills both dialogs. A test then clicks a button, finds the caught
// request by its index, answers it and reads the result from the tree, the view or the task list.
// Generator and schedule pane talk through window messages: the generator finds the schedule pane
// by the static handle m_hScheReportWnd, and task changes come back as WM_TASK_ADDED and
// WM_TASK_DELETED.
const std::vector<Setting> kGeneratorSettings = {
    {3, "Account", 1, "A/All,B/Bonds", "B"},
    {5, "Date", 2, "", ""},
};

class GeneratorDialogsTest : public ReportGeneratorTest {
 protected:
  // The base opens the panes, so it runs first; the dialogs are then taken from the open form
  // view. A failed ASSERT in SetUp makes googletest skip the test's body, so the tests use info_
  // and panel_ without checking them.
  void SetUp() override {
    ReportGeneratorTest::SetUp();
    LoadSettings(kGeneratorSettings);
    LoadTree();
    tree_->GetTreeCtrl().Expand(tree_->ClassItemForTesting(1), TVE_EXPAND);
    info_ = form_->GetInfoDlgForTesting();
    panel_ = form_->GetScheduleDlgForTesting();
    ASSERT_NE(info_, nullptr);
    ASSERT_NE(panel_, nullptr);
  }
  void TearDown() override {
    // The handle is static and outlives the test, so one left set would name a window that is gone
    // when the next test starts.
    CReportSchedulePane::m_hScheReportWnd = nullptr;
    ReportGeneratorTest::TearDown();
  }
  // `id` must name an existing child of `dialog`.
  CString Text(CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItem(id)->GetWindowText(text);
    return text;
  }
  // Answers the task list request with `count` tasks numbered from 3, all at 900, which is 09:00
  // written as hour * 100 + minute. AnswerTasks(2) gives Daily with ID 3 and Monthly with ID 4.
  void AnswerTasks(int count) {
    AnswerList<report_task_list_rsp>(IndexOf<CAPI_report_task_list_field>(), count,
                                     [](report_task_item_t& item, int i) {
                                       item.TaskID = 3 + i;
                                       Put(item.TaskName, i == 0 ? "Daily" : "Monthly");
                                       item.TaskDateTime = 900;
                                     });
  }

  CGeneralInfoDlg* info_ = nullptr;
  CReportScheduleDlg* panel_ = nullptr;
};

TEST_F(GeneratorDialogsTest, TheInformationBoxShowsTheSelectedReportAndRenamesItInTheTreeAndView) {
  Select(10);
  EXPECT_TRUE(info_->IsWindowVisible());
  EXPECT_EQ(Text(*info_, CGeneralInfoDlg::kNameEdit), CString(u"Statement"));
  auto* combo = static_cast<CComboBox*>(info_->GetDlgItem(CGeneralInfoDlg::kCategoryCombo));
  // One entry for each of the tree's two classes; the selected one is the class of report 10.
  ASSERT_EQ(combo->GetCount(), 2);
  CString category;
  combo->GetLBText(combo->GetCurSel(), category);
  EXPECT_EQ(category, CString(u"Daily"));

  // The other report of the class has the name: refused, nothing sent.
  CEdit* edit = static_cast<CEdit*>(info_->GetDlgItem(CGeneralInfoDlg::kNameEdit));
  edit->SetWindowText(u"Trades");
  const size_t before = sent_.size();
  // Stays in force to the end of the test and ends a message box with OK, so the refused name
  // can't leave the test waiting for a person.
  ScopedModalResponder boxes([](const win32::ModalRequest&) { return ModalReply::End(IDOK); });
  info_->SendMessage(WM_COMMAND, MAKEWPARAM(CGeneralInfoDlg::kConfirmButton, BN_CLICKED), 0);
  EXPECT_EQ(sent_.size(), before);

  edit->SetWindowText(u"Statement of account");
  info_->SendMessage(WM_COMMAND, MAKEWPARAM(CGeneralInfoDlg::kConfirmButton, BN_CLICKED), 0);
  size_t index = 0;
  // `index` receives the place of the found request in sent_, so that the reply goes to this very
  // request.
  ASSERT_NE(Last<CAPI_request_report_list_update>(&index), nullptr);
  AnswerWith(index, [](CAPITrait& handle) {
    // The reply is handed to the handle and not deleted here.
    auto* reply = new _request_report_list_update_rsp_t;
    reply->ReportID = 10;
    reply->Result = 1;
    handle.SetAPIStructPtr(reply);
  });
  EXPECT_EQ(tree_->GetTreeCtrl().GetItemText(tree_->ReportItemForTesting(10)), CString(u"Statement of account"));
  EXPECT_EQ(Text(*form_, CReportGeneratorFormView::kTitle), CString(u"Statement of account"));
  EXPECT_TRUE(info_->GetDlgItem(CGeneralInfoDlg::kConfirmButton)->IsWindowEnabled());
}

TEST_F(GeneratorDialogsTest, AddPutsTheShownReportWithItsValuesIntoTheTaskAndTellsTheSchedulePane) {
  CWnd schedule;
  // A bare popup takes the schedule pane's place: the panel needs only a window handle to send its
  // message to.
  ASSERT_TRUE(schedule.CreateEx(0, AfxRegisterWndClass(0), u"schedule", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  CReportSchedulePane::m_hScheReportWnd = schedule.GetSafeHwnd();
  win32::MessageSpyForTesting spy(schedule.GetSafeHwnd());
  // Other messages to the popup are left out, so the counts below are of this one message.
  spy.KeepOnly({WM_TASK_REPORT_ADDED});
  AnswerTasks(2);
  Select(10);
  CComboBox& tasks = panel_->GetTaskListForTesting();
  // Two tasks make three entries, because the list holds one more entry after the tasks.
  ASSERT_EQ(tasks.GetCount(), 3);
  // Index 1 is the second task answered, Monthly with ID 4, which the request must carry.
  tasks.SetCurSel(1);
  panel_->SendMessage(WM_COMMAND, MAKEWPARAM(CReportScheduleDlg::kAddButton, BN_CLICKED), 0);
  size_t index = 0;
  auto insert = Last<CAPI_generate_report_task_insert_field>(&index);
  ASSERT_NE(insert, nullptr);
  const auto& field = insert->GetData();
  EXPECT_EQ(field.TaskID, 4);
  EXPECT_EQ(field.ReportID, 10);
  EXPECT_EQ(std::string(field.CreatedBy), "trader02");
  ASSERT_EQ(field.TotalItem, 2);
  EXPECT_EQ(field.Params[0].ParamID, 3);
  // The default "B" picks the second entry, and the request carries the entry whole, not just the
  // shown text "Bonds".
  EXPECT_EQ(std::string(field.Params[0].Value), "B/Bonds");
  EXPECT_EQ(field.Params[1].ParamID, 5);
  // ADD is disabled while its request is out. Both the good reply and the error below must enable
  // it again, or no further report could be added.
  EXPECT_FALSE(panel_->GetDlgItem(CReportScheduleDlg::kAddButton)->IsWindowEnabled());

  AnswerWith(index, [](CAPITrait& handle) {
    auto* reply = new generate_report_task_insert_rsp;
    reply->TaskID = 4;
    reply->ReportID = 10;
    reply->Result = 1;
    handle.SetAPIStructPtr(reply);
  });
  EXPECT_TRUE(panel_->GetDlgItem(CReportScheduleDlg::kAddButton)->IsWindowEnabled());
  ASSERT_EQ(spy.messages().size(), 1u);
  // The message carries the task's ID in wParam.
  EXPECT_EQ(spy.messages()[0].wParam, 4u);

  // A refused add enables ADD and tells nobody.
  panel_->SendMessage(WM_COMMAND, MAKEWPARAM(CReportScheduleDlg::kAddButton, BN_CLICKED), 0);
  // The second click made a new request, so the index is fetched again; the old one would answer
  // the first request twice.
  Last<CAPI_generate_report_task_insert_field>(&index);
  EXPECT_TRUE(AnswerDownloadWithError(index, 8204));
  EXPECT_TRUE(panel_->GetDlgItem(CReportScheduleDlg::kAddButton)->IsWindowEnabled());
  EXPECT_EQ(spy.messages().size(), 1u);
  schedule.DestroyWindow();
}

TEST_F(GeneratorDialogsTest, TheSchedulePanesNewAndDeletedTasksReachThePanel) {
  AnswerTasks(1);
  // The message carries the address of this local record. That works because SendMessage returns
  // only after the pane has handled it; a posted message could find the record gone.
  TaskData task{u"Weekly", 8};
  generator_->SendMessage(WM_TASK_ADDED, 8, reinterpret_cast<LPARAM>(&task));
  CComboBox& tasks = panel_->GetTaskListForTesting();
  // One answered task, the new one and the closing entry. The new task goes in before the closing
  // entry, at index 1.
  ASSERT_EQ(tasks.GetCount(), 3);
  CString name;
  tasks.GetLBText(1, name);
  EXPECT_EQ(name, CString(u"Weekly"));
  EXPECT_EQ(tasks.GetItemData(1), 8u);
  // The task is selected before its deletion, so that the list must also give up its selection,
  // seen as -1 below.
  tasks.SetCurSel(1);
  generator_->SendMessage(WM_TASK_DELETED, 8, 0);
  EXPECT_EQ(tasks.GetCount(), 2);
  EXPECT_EQ(tasks.GetCurSel(), -1);
  // A message without its record adds nothing.
  generator_->SendMessage(WM_TASK_ADDED, 9, 0);
  EXPECT_EQ(tasks.GetCount(), 2);

  std::vector<void*> visitors;
  generator_->GetVistors(visitors);
  // The search compares plain addresses, so the pane has to list a dialog under the same address
  // that this pointer converts to.
  EXPECT_NE(std::find(visitors.begin(), visitors.end(), static_cast<void*>(info_)), visitors.end());
  EXPECT_NE(std::find(visitors.begin(), visitors.end(), static_cast<void*>(panel_)), visitors.end());
}

// The schedule pane beside the generator: its tasks reach the add-to-task panel with their
// names, and it hosts the library's own task information and parameters dialogs.
TEST_F(GeneratorDialogsTest, TheSchedulePanesTasksReachThePanelAndItsOwnDialogsShowThem) {
  AnswerTasks(1);
  auto* schedule = DockPane<CReportSchedulePane>(u"REPORT SCHEDULE", 32908);
  ASSERT_NE(schedule, nullptr);
  // The pane enters its own handle when it is created, with no help from the test.
  EXPECT_EQ(CReportSchedulePane::m_hScheReportWnd, schedule->GetSafeHwnd());
  CReportScheduleMediator* mediator = schedule->GetMediator();
  CReportScheduleTreeView* tree = mediator->GetTreeView();

  // What the new task reply's closure does: the task enters the tree and is told to the generator.
  tree->AddTask(TaskData{u"Daily 0805", 7, 805});
  CComboBox& tasks = panel_->GetTaskListForTesting();
  ASSERT_EQ(tasks.GetCount(), 3);
  CString name;
  tasks.GetLBText(1, name);
  EXPECT_EQ(name, CString(u"Daily 0805"));
  EXPECT_EQ(tasks.GetItemData(1), 7u);

  // The cast gives null if the pane hosts some other dialog class, which the asserts below catch.
  auto* info = dynamic_cast<CReportScheduleInfoDlg*>(mediator->GetInfoDlg()->GetDialogWindow());
  auto* params = dynamic_cast<CScheduleParameretsDlg*>(mediator->GetParamDlg()->GetDialogWindow());
  ASSERT_NE(info, nullptr);
  ASSERT_NE(params, nullptr);
  std::vector<void*> visitors;
  schedule->GetVistors(visitors);
  for (void* dialog : {static_cast<void*>(info), static_cast<void*>(params)}) {
    EXPECT_NE(std::find(visitors.begin(), visitors.end(), dialog), visitors.end())
        << "a late reply reaches a closed dialog";
  }
  tree->ShowTask(7);
  EXPECT_TRUE(info->IsWindowVisible());
  EXPECT_EQ(Text(*info, CReportScheduleInfoDlg::kNameEdit), CString(u"Daily 0805"));
  SYSTEMTIME time{};
  // The picker reports GDT_VALID only when it holds a time, so this is asserted before `time` is
  // read.
  ASSERT_EQ(::SendMessageW(info->GetDlgItem(CReportScheduleInfoDlg::kTimePicker)->GetSafeHwnd(), DTM_GETSYSTEMTIME, 0,
                           reinterpret_cast<LPARAM>(&time)),
            GDT_VALID);
  // 8 * 100 + 5 = 805, the form in which the task keeps its time.
  EXPECT_EQ(time.wHour * 100 + time.wMinute, 805);

  // The dialog's confirmed change reaches the tree through the mediator.
  mediator->UpdateTask(7, u"Daily 0945", 945, 3);
  const auto* entry = tree->FindTaskForTesting(7);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->TaskDateTime, 945);
  EXPECT_EQ(tree->GetTreeForTesting().GetItemText(entry->Item), CString(u"Daily 0945"));

  // The task's deletion leaves the panel too.
  tree->RemoveTask(7);
  // The count falls from three to two: the tree told the generator, which took the entry out of
  // the panel.
  EXPECT_EQ(tasks.GetCount(), 2);
  // The fixture keeps no pointer to this pane, so the test closes it itself and can then see the
  // static handle cleared.
  DestroyPane(schedule);
  EXPECT_EQ(CReportSchedulePane::m_hScheReportWnd, nullptr);
}

}  // namespace
}  // namespace report_desk_testing
