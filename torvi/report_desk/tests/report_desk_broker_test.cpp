// The report panes' small dialogs against the test broker through the real sessions, signed
// on as trader01: the available reports' parameter panel names a selected report's
// parameters as the broker does, the generator renames a report, creates a task and adds its
// report with its values, and the schedule's task information and parameters dialogs move
// that task and change a list value, which the broker's lists then show; a download whose
// answer the cut of the report connection takes goes back to DOWNLOAD and is fetched again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <boost/bind/bind.hpp>

#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "config_store/config_folder_for_testing.h"
#include "config_store/installation_folder.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "module/narrow_field.h"
#include "module/report_request_sender.h"
#include "report_desk/available_report_param_dlg.h"
#include "report_desk/available_reports_pane.h"
#include "report_desk/general_info_dlg.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
#include "report_desk/report_new_task_dlg.h"
#include "report_desk/report_path_handle.h"
#include "report_desk/report_schedule_dlg.h"
#include "report_desk/report_schedule_info_dlg.h"
#include "report_desk/report_schedule_pane.h"
#include "report_desk/report_schedule_views.h"
#include "report_desk/schedule_params_dlg.h"
#include "report_dialog_fixture.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/reply_records.h"
#include "torviapi/report_api.h"
#include "torviapi/report_records.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/path_map.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {
namespace {

// Main frame for the docked panes. It turns docking on as it is created, because Dock attaches a
// pane to it straight after creating the pane.
class BrokerFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create) {
    // The base class has to build the frame first, since docking is set up on a finished window.
    // Passing its -1 on makes the frame's creation fail, which SetUp then reports.
    if (CFrameWndEx::OnCreate(create) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

// OnCreate is not virtual, so this map is what brings WM_CREATE to it. Without the entry the frame
// would open with docking off.
BEGIN_MESSAGE_MAP(BrokerFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

// One task and its reports as the broker lists them.
struct BrokerTask {
  // Hours and minutes in one number, so 09:30 is 930 and 09:45 is 945. It stays -1 unless the
  // broker lists exactly one entry for the task.
  int time = -1;
  CString name;
  std::vector<std::pair<int, CString>> reports;  // report ID, values
};

// Runs the panes against a broker inside the test process. SetUp signs the client module on and
// opens an empty docking frame; each test then opens the panes it needs. AskBroker checks the
// outcome with requests of its own, so a test does not depend on what the panes show.
class ReportDeskBrokerTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    // The configuration folder is set before the module is made, so that the module signs on and
    // loads with the test's installation folder in place.
    config_store::SetConfigFolderForTesting(
        CString(win32::ToWindowsPath(environment_.folder().Native("install/Config")).c_str()));
    broker_.RegisterDevice(testsupport::kTrader);
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    // A failed assertion ends SetUp here, and GoogleTest still runs TearDown. That is why TearDown
    // checks the frame and the panes for null.
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, "A1"));
    WidgetModule::SetMainHWND(module_->main_window().GetSafeHwnd());
    CResMgr::GetInstance()->SwitchLang(0);
    app_.m_pszAppName = u"ReportDeskBrokerTests";
    // The application keeps no docking state, so the pane layout of one test cannot turn up in the
    // next.
    app_.m_bSaveState = FALSE;
    // Made with new and never deleted here: an MFC frame window deletes itself when its window is
    // destroyed.
    frame_ = new BrokerFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(nullptr, u"Reports"));
    frame_->SetWindowPos(nullptr, 0, 0, 1200, 1000, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
  }
  // Takes things down in the reverse order of their use: panes, frame, queued messages, and the
  // module last, because the panes talk through its sessions.
  void TearDown() override {
    // A null pointer is a pane the test did not open or has already destroyed.
    for (CWnd* pane : {static_cast<CWnd*>(schedule_), static_cast<CWnd*>(generator_), static_cast<CWnd*>(available_)}) {
      if (pane != nullptr) pane->DestroyWindow();
    }
    if (frame_ != nullptr) frame_->DestroyWindow();
    // The frame object is gone after DestroyWindow, so the application must not keep its address.
    app_.m_pMainWnd = nullptr;
    // Handles what the closing windows left in the queue while the module still exists.
    win32::PumpUntilIdleForTesting();
    // The module's main window goes with the module: the grids' module must not keep it.
    WidgetModule::SetMainHWND(nullptr);
    module_.reset();
    config_store::SetConfigFolderForTesting(CString());
    kit_testing::UiTest::TearDown();
  }

  // A print of trader01's position report, <number>.pdf, handed to the available reports
  // pane as the generator hands it over.
  static void HandOverPositionReport(const char16_t* number, std::vector<int> params = {},
                                     const char16_t* values = u"") {
    auto* record = new AvailableReportData;
    record->ReportNo = number;
    record->FileName = CString(number) + u".pdf";
    record->Category = u"Daily Reports";
    record->ReportName = u"Position Report";
    record->CreatedBy = u"trader01";
    record->CreatedTime = u"20240131093000";
    // IDs and comma-separated values match by position. With {1, 7, 9, 6} and "A1,Yes,x,end of
    // day", parameter 7 has Yes and parameter 6 has "end of day".
    record->ParamIDs = std::move(params);
    record->ParamValues = values;
    report_desk::HandOverAvailableReport(record);
    win32::PumpUntilIdleForTesting();
  }

  // Creates the pane as a child of the frame, docks it and returns it with its own type, so that
  // the caller can store it. It uses EXPECT because GoogleTest's ASSERT macros cannot be used in a
  // function that returns a value.
  template <class Pane>
  Pane* Dock(Pane* pane, const char16_t* title, DWORD side, UINT id) {
    EXPECT_TRUE(pane->Create(title, frame_, WS_CHILD | WS_VISIBLE | side, id));
    pane->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    return pane;
  }
  // Opens the generator and waits for its report tree. It also sets tree_ and form_, so
  // SelectReport and MakeTaskInTheGenerator may be called only after it.
  void OpenGenerator() {
    generator_ = Dock(dynamic_cast<CReportGeneratorPane*>(RUNTIME_CLASS(CReportGeneratorPane)->CreateObject()),
                      u"REPORT GENERATOR", CBRS_LEFT, 32911);
    generator_->SetWindowPos(nullptr, 0, 0, 900, 800, SWP_NOZORDER | SWP_NOMOVE);
    frame_->RecalcLayout();
    tree_ = generator_->GetMediator().GetTreeView();
    form_ = generator_->GetMediator().GetFormView();
    // The reports come with an answer from the broker, some time after the pane opens. Report 103
    // in the tree shows that the list has arrived.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return tree_->ReportItemForTesting(103) != nullptr; }));
  }
  // Returns without waiting for the broker's tasks; a test that needs one waits for it in the
  // tree.
  void OpenSchedule() {
    schedule_ = Dock(dynamic_cast<CReportSchedulePane*>(RUNTIME_CLASS(CReportSchedulePane)->CreateObject()),
                     u"REPORT SCHEDULE", CBRS_RIGHT, 32908);
    schedule_->SetWindowPos(nullptr, 0, 0, 700, 800, SWP_NOZORDER | SWP_NOMOVE);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }
  // Picks "--Insert New Task--" in the generator's schedule panel and names the task in the
  // new task dialog; the task's ID, or -1 when the panel did not list it.
  int MakeTaskInTheGenerator(const char16_t* name, int hour, int minute) {
    CReportScheduleDlg* panel = form_->GetScheduleDlgForTesting();
    CComboBox& tasks = panel->GetTaskListForTesting();
    // The list needs one real task besides the "--Insert New Task--" entry. Counting earlier would
    // take a list that is still loading as the starting point.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return tasks.GetCount() >= 2; })) << "the broker's Month end task";
    // The insert entry is last, and a new task goes in just before it. With 2 entries the insert
    // entry is at index 1; afterwards there are 3, and the new task is at index 1, which is before
    // - 1.
    const int before = tasks.GetCount();
    {
      // The responder must be in place before the selection is announced, because the dialog opens
      // and is answered inside that SendMessage call. The block's end removes it again.
      win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
        HWND dialog = request.window;
        ::SetWindowTextW(::GetDlgItem(dialog, CReportNewTaskDlg::kNameEdit), name);
        SetPickerForTesting(::GetDlgItem(dialog, CReportNewTaskDlg::kTimePicker), 2024, 1, 31, hour, minute);
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(CReportNewTaskDlg::kCreateButton, BN_CLICKED), 0);
        return win32::ModalReply::Drive();
      });
      // SetCurSel sends no CBN_SELCHANGE to the parent, so the notification is sent by hand on the
      // next line.
      tasks.SetCurSel(tasks.GetCount() - 1);
      panel->SendMessage(WM_COMMAND, MAKEWPARAM(CReportScheduleDlg::kTaskCombo, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(tasks.GetSafeHwnd()));
    }
    // The list grows only later, while messages are pumped. If it does not grow in time, the
    // caller gets -1 and no entry is read.
    if (!testsupport::PumpUntil([&] { return tasks.GetCount() == before + 1; })) return -1;
    // Leaves the new task selected, so that a following click on ADD is meant for it.
    tasks.SetCurSel(before - 1);
    return static_cast<int>(tasks.GetItemData(before - 1));
  }
  // A button's click as its dialog hears it (the docked panes' layout decides what lies on
  // top, which is no part of what is tested here).
  static void ClickButton(CWnd* button) {
    // The command is sent straight to the parent, which would handle it for a hidden or disabled
    // button too. These checks keep a test from pressing what a person could not.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsWindowVisible());
    ASSERT_TRUE(button->IsWindowEnabled());
    button->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(button->GetDlgCtrlID(), BN_CLICKED),
                                     reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    win32::PumpUntilIdleForTesting();
  }
  // Needs the generator open and the report in its tree. The pump lets the form follow the new
  // selection before the test goes on.
  void SelectReport(int reportID) {
    tree_->GetTreeCtrl().SelectItem(tree_->ReportItemForTesting(reportID));
    win32::PumpUntilIdleForTesting();
  }

  // Asks the broker for the task's entry and its reports, as a person reloading would.
  BrokerTask AskBroker(int taskID) {
    // The result and the counter are shared with the callbacks, not kept on the stack: if the wait
    // below runs out, a late answer can still write to them after this method has returned.
    auto result = std::make_shared<BrokerTask>();
    auto done = std::make_shared<int>(0);
    auto task = CAPI_report_task_list_field::CreateInstance();
    task->GetData().TaskID = taskID;
    task->m_pVistor = this;
    // Works in two steps: the callback copies what it needs out of the reply, and the closure it
    // hands back stores those copies and counts the answer. The closure therefore never reads the
    // reply itself.
    task->m_fnCallback = [result, done](const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure) {
      // The cast gives null for any other kind of answer, such as an error. The time is then -1
      // and the name empty, but the answer still counts, so the wait ends.
      const auto* reply = dynamic_cast<const report_task_list_rsp*>(handle->m_pAPIStruct);
      const int time = reply != nullptr && reply->TotalItem == 1 ? reply->Items[0].TaskDateTime : -1;
      const CString name =
          reply != nullptr && reply->TotalItem == 1 ? report_desk::NarrowField(reply->Items[0].TaskName) : CString();
      *closure = [result, done, time, name] {
        result->time = time;
        result->name = name;
        ++*done;
      };
    };
    auto reports = CAPI_generate_report_task_list_field::CreateInstance();
    reports->GetData().TaskID = taskID;
    reports->m_pVistor = this;
    reports->m_fnCallback = [result, done](const boost::shared_ptr<CAPITrait>& handle,
                                           boost::function<void()>* closure) {
      std::vector<std::pair<int, CString>> rows;
      if (const auto* reply = dynamic_cast<const generate_report_task_list_rsp*>(handle->m_pAPIStruct)) {
        for (int i = 0; i < reply->TotalItem; ++i) {
          // Rows keep the order of the reply, so reports[0] is the first report the broker lists.
          rows.push_back({reply->Items[i].ReportID, report_desk::NarrowField(reply->Items[i].ParamValues)});
        }
      }
      *closure = [result, done, rows] {
        result->reports = rows;
        ++*done;
      };
    };
    report_desk::SendReportRequest(task);
    report_desk::SendReportRequest(reports);
    // Both answers must be in, whichever comes first. On a timeout the test is marked as failed
    // and the caller gets what has arrived so far.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return *done == 2; }));
    return *result;
  }

  // Members are destroyed in reverse order, so the environment's folder outlives the broker, and
  // the broker outlives the module signed on to it.
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  CWinAppEx app_;
  BrokerFrame* frame_ = nullptr;
  // Null means not open. A test that destroys a pane itself must set its pointer back to null, or
  // TearDown would destroy it again.
  CAvailableReportsPane* available_ = nullptr;
  CReportGeneratorPane* generator_ = nullptr;
  CReportSchedulePane* schedule_ = nullptr;
  // This view and the form view belong to the open generator pane. Both pointers are stale once
  // that pane is destroyed, until OpenGenerator sets them again.
  CReportGeneratorTreeView* tree_ = nullptr;
  CReportGeneratorFormView* form_ = nullptr;
};

// Hands over a report with four parameters, one of which the broker does not describe, and checks
// that a click on its row shows lines for the other three only.
TEST_F(ReportDeskBrokerTest, ASelectedReportShowsItsParameterLinesWithTheBrokersNames) {
  available_ = Dock(dynamic_cast<CAvailableReportsPane*>(RUNTIME_CLASS(CAvailableReportsPane)->CreateObject()),
                    u"AVAILABLE REPORT", CBRS_BOTTOM, 32910);
  auto* panel = dynamic_cast<CAvailableReportParamDlg*>(available_->GetParamPanelForTesting());
  ASSERT_NE(panel, nullptr);
  // The labels are made from the broker's parameter settings, so the test waits for one of them
  // before it selects a report.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return panel->LabelForTesting(7) != nullptr; }));
  HandOverPositionReport(u"R0009", {1, 7, 9, 6}, u"A1,Yes,x,end of day");
  CAvailableReportList& list = available_->GetListForTesting();
  ASSERT_EQ(list.GetItemCount(), 1);
  CRect cell;
  ASSERT_TRUE(list.GetCellRect(0, CAvailableReportsPane::kReportNoColumn, LVIR_BOUNDS, cell));
  // A real mouse click in the report number cell, so that the list's own selection handling is
  // what opens the panel.
  win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(panel->IsWindowVisible());
  const std::vector<std::pair<int, const char16_t*>> lines = {{1, u"AccountID:"}, {7, u"Confirmed:"}, {6, u"Remark:"}};
  for (const auto& [id, name] : lines) {
    SCOPED_TRACE(id);
    CString text;
    panel->LabelForTesting(id)->GetWindowText(text);
    EXPECT_EQ(text, CString(name));
    EXPECT_TRUE(panel->LabelForTesting(id)->IsWindowVisible());
  }
  CString remark;
  panel->ValueForTesting(6)->GetWindowText(remark);
  EXPECT_EQ(remark, CString(u"end of day"));
  // A margin of 5 and three lines of 25 make 80; a line for parameter 9 would make it 105.
  EXPECT_EQ(panel->GetContentHeightForTesting(), 5 + 3 * 25) << "parameter 9 has no setting and no line";
}

// Checks the new name twice: in the tree that was open during the rename, and in a new pane that
// has to load its list from the broker.
TEST_F(ReportDeskBrokerTest, ARenameShowsInTheTreeAndInTheBrokersListAfterAReload) {
  OpenGenerator();
  SelectReport(101);
  CGeneralInfoDlg* info = form_->GetInfoDlgForTesting();
  info->GetDlgItem(CGeneralInfoDlg::kNameEdit)->SetWindowText(u"Daily Statement II");
  info->SendMessage(WM_COMMAND, MAKEWPARAM(CGeneralInfoDlg::kConfirmButton, BN_CLICKED), 0);
  // The click only starts the rename, so the tree's text is polled until the new name appears.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return tree_->GetTreeCtrl().GetItemText(tree_->ReportItemForTesting(101)) == CString(u"Daily Statement II");
  }));
  EXPECT_TRUE(info->GetDlgItem(CGeneralInfoDlg::kConfirmButton)->IsWindowEnabled());
  // The reloaded tree has the broker's REPORT_LIST.
  generator_->DestroyWindow();
  // Keeps TearDown from destroying this pane a second time if OpenGenerator fails before it stores
  // the new one.
  generator_ = nullptr;
  win32::PumpUntilIdleForTesting();
  OpenGenerator();
  EXPECT_EQ(tree_->GetTreeCtrl().GetItemText(tree_->ReportItemForTesting(101)), CString(u"Daily Statement II"));
}

// Follows one task from its creation to its changed values. The schedule's dialogs stand in a bare
// host window here, without the schedule pane, and a recording mediator takes the calls they would
// make to it.
TEST_F(ReportDeskBrokerTest, ATaskMadeInTheGeneratorTakesItsReportAndTheScheduleDialogsChangeIt) {
  OpenGenerator();
  SelectReport(103);
  CReportScheduleDlg* panel = form_->GetScheduleDlgForTesting();
  CComboBox& tasks = panel->GetTaskListForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return tasks.GetCount() >= 2; })) << "the broker's Month end task";
  const int before = tasks.GetCount();
  {
    win32::testing::ScopedModalResponder responder([](const win32::ModalRequest& request) {
      HWND dialog = request.window;
      ::SetWindowTextW(::GetDlgItem(dialog, CReportNewTaskDlg::kNameEdit), u"Daily 0930");
      SetPickerForTesting(::GetDlgItem(dialog, CReportNewTaskDlg::kTimePicker), 2024, 1, 31, 9, 30);
      ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(CReportNewTaskDlg::kCreateButton, BN_CLICKED), 0);
      return win32::ModalReply::Drive();
    });
    tasks.SetCurSel(tasks.GetCount() - 1);
    panel->SendMessage(WM_COMMAND, MAKEWPARAM(CReportScheduleDlg::kTaskCombo, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(tasks.GetSafeHwnd()));
  }
  ASSERT_TRUE(testsupport::PumpUntil([&] { return tasks.GetCount() == before + 1; }));
  CString made;
  tasks.GetLBText(before - 1, made);
  EXPECT_EQ(made, CString(u"Daily 0930"));
  // The entry's item data is the broker's task ID, which the requests and dialogs below need.
  const int taskID = static_cast<int>(tasks.GetItemData(before - 1));
  BrokerTask listed = AskBroker(taskID);
  EXPECT_EQ(listed.name, CString(u"Daily 0930"));
  EXPECT_EQ(listed.time, 930);

  // ADD: the report with the parameters' values (the list's default N shown as No).
  tasks.SetCurSel(before - 1);
  panel->SendMessage(WM_COMMAND, MAKEWPARAM(CReportScheduleDlg::kAddButton, BN_CLICKED), 0);
  // ADD is answered later; the broker's list is asked for only once the button is enabled again.
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return panel->GetDlgItem(CReportScheduleDlg::kAddButton)->IsWindowEnabled() != FALSE; }));
  listed = AskBroker(taskID);
  ASSERT_EQ(listed.reports.size(), 1u);
  EXPECT_EQ(listed.reports[0].first, 103);
  const CString added = listed.reports[0].second;
  // Eight characters cover the account and the list value, which the broker writes as value and
  // label, N/No. The values after them are not checked.
  EXPECT_EQ(added.Left(8), CString(u"A1,N/No,"));

  // The schedule's dialogs, in a window of their own, move the task and change the list value.
  RecordingScheduleLinks links;
  CWnd host;
  ASSERT_TRUE(
      host.CreateEx(0, AfxRegisterWndClass(0), u"schedule", WS_POPUP | WS_VISIBLE, CRect(0, 0, 560, 300), nullptr, 0));
  CReportScheduleInfoDlg info;
  info.SetMediator(&links);
  ASSERT_TRUE(info.CreateIn(&host));
  // Starts the dialog from the task as the broker has it, with 930 for 09:30.
  info.SetTask(taskID, u"Daily 0930", 930);
  // The date differs on purpose from the one the task was made with: only the hour and minute
  // count, and 9:45 becomes 945.
  SetPickerForTesting(info.GetDlgItem(CReportScheduleInfoDlg::kTimePicker)->GetSafeHwnd(), 1985, 5, 14, 9, 45);
  info.SendMessage(WM_COMMAND, MAKEWPARAM(CReportScheduleInfoDlg::kConfirmButton, BN_CLICKED), 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !links.updated.empty(); }));
  // The mediator must be told the same ID and name with the new time, as the name field was not
  // touched.
  EXPECT_EQ(links.updated[0], std::make_tuple(taskID, CString(u"Daily 0930"), 945, 2));

  CScheduleParameretsDlg params;
  params.SetMediator(&links);
  ASSERT_TRUE(params.CreateIn(&host));
  params.MoveWindow(0, 100, 540, 190);
  params.SetTaskID(taskID);
  // The value controls exist only after the parameter settings have come from the broker;
  // ShowReportParams needs them to show the values.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return params.ValueControlForTesting(7) != nullptr; }));
  // Values go to the IDs by position, so N/No, the second one, belongs to parameter 7, and its
  // combo box shows the label No.
  params.ShowReportParams(103, {1, 7, 5, 6, 9}, added);
  auto* confirmed = static_cast<CComboBox*>(params.ValueControlForTesting(7));
  CString shown;
  confirmed->GetLBText(confirmed->GetCurSel(), shown);
  EXPECT_EQ(shown, CString(u"No"));
  confirmed->SetCurSel(confirmed->FindStringExact(-1, u"Yes"));
  params.OnBnClickedUpdateParams();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !links.values_.empty(); }));
  // The dialog passes the plain label on, "A1,Yes,", while the broker's list below has
  // "A1,Y/Yes,". Hence the 7 characters here and 9 there.
  EXPECT_EQ(links.values_[0].second.Left(7), CString(u"A1,Yes,"));

  listed = AskBroker(taskID);
  EXPECT_EQ(listed.time, 945);
  ASSERT_EQ(listed.reports.size(), 1u);
  EXPECT_EQ(listed.reports[0].second.Left(9), CString(u"A1,Y/Yes,"));
  // The dialogs are children of the host and go before it, while the mediator they point to still
  // exists.
  params.DestroyWindow();
  info.DestroyWindow();
  host.DestroyWindow();
}

// Takes the same path as the test before it, but with both panes docked, so that the links between
// the panes and dialogs are the real ones.
TEST_F(ReportDeskBrokerTest, TheOpenScheduleListsTheGeneratorsTaskAndItsReportAndItsDialogsChangeThem) {
  OpenGenerator();
  OpenSchedule();
  CReportScheduleTreeView* tasks = schedule_->GetMediator()->GetTreeView();
  CReportScheduleFormView* reports = schedule_->GetMediator()->GetFormView();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return tasks->FindTaskForTesting(1) != nullptr; })) << "Month end";
  // ADD puts the generator's selected report into the task, so the report is chosen before the
  // task is made.
  SelectReport(103);

  // The new task enters the open schedule pane's tree.
  const int taskID = MakeTaskInTheGenerator(u"Daily 0930", 9, 30);
  ASSERT_NE(taskID, -1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return tasks->FindTaskForTesting(taskID) != nullptr; }));
  const auto* entry = tasks->FindTaskForTesting(taskID);
  EXPECT_EQ(entry->TaskName, CString(u"Daily 0930"));
  EXPECT_EQ(entry->TaskDateTime, 930);
  CTreeCtrl& tree = tasks->GetTreeForTesting();
  // Selecting the task makes the form view load its reports, which the wait below relies on.
  tree.SelectItem(entry->Item);
  win32::PumpUntilIdleForTesting();
  CReportList& list = reports->GetListForTesting();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list.GetItemCount() == 1; })) << "only the add row";

  // ADD puts the generator's report into the shown task, whose list loads again.
  CReportScheduleDlg* panel = form_->GetScheduleDlgForTesting();
  ClickButton(panel->GetDlgItem(CReportScheduleDlg::kAddButton));
  // One report and the add row make 2. The report comes first, so row 0 is report 103.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return list.GetItemCount() == 2; }));
  EXPECT_EQ(list.GetItemData(0), 103u);
  EXPECT_EQ(list.GetItemText(0, CReportScheduleFormView::kReportNameColumn), CString(u"Position Report"));
  const CString added = reports->ValuesOfForTesting(103);
  EXPECT_EQ(added.Left(8), CString(u"A1,N/No,"));

  // The task information dialog above the list moves the task to 09:45.
  auto* info = dynamic_cast<CReportScheduleInfoDlg*>(schedule_->GetMediator()->GetInfoDlg()->GetDialogWindow());
  ASSERT_NE(info, nullptr);
  CString name;
  info->GetDlgItem(CReportScheduleInfoDlg::kNameEdit)->GetWindowText(name);
  EXPECT_EQ(name, CString(u"Daily 0930"));
  SetPickerForTesting(info->GetDlgItem(CReportScheduleInfoDlg::kTimePicker)->GetSafeHwnd(), 1985, 5, 14, 9, 45);
  ClickButton(info->GetDlgItem(CReportScheduleInfoDlg::kConfirmButton));
  // The task is looked up afresh on each try, and the new time shows that the confirmed change has
  // come back to the tree.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return tasks->FindTaskForTesting(taskID)->TaskDateTime == 945; }));
  EXPECT_EQ(tree.GetItemText(entry->Item), CString(u"Daily 0930"));

  // The parameters dialog below it shows the selected report's values and changes the list
  // value from No to Yes.
  auto* params = dynamic_cast<CScheduleParameretsDlg*>(schedule_->GetMediator()->GetParamDlg()->GetDialogWindow());
  ASSERT_NE(params, nullptr);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return params->ValueControlForTesting(7) != nullptr; }));
  // Changing the selected and focused states makes the list notify its parent as a click would,
  // and the parameters dialog then shows this row's report.
  list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(params->GetShownReportForTesting(), 103);
  auto* confirmed = static_cast<CComboBox*>(params->ValueControlForTesting(7));
  CString shown;
  confirmed->GetLBText(confirmed->GetCurSel(), shown);
  EXPECT_EQ(shown, CString(u"No"));
  confirmed->SetCurSel(confirmed->FindStringExact(-1, u"Yes"));
  ClickButton(params->GetDlgItem(CScheduleParameretsDlg::kUpdateButton));
  // The pane holds the new value as the plain label Yes; only the broker's own list, asked below,
  // writes Y/Yes.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return reports->ValuesOfForTesting(103).Left(7) == CString(u"A1,Yes,"); }));

  // The broker's lists show the new time and values.
  const BrokerTask listed = AskBroker(taskID);
  EXPECT_EQ(listed.name, CString(u"Daily 0930"));
  EXPECT_EQ(listed.time, 945);
  ASSERT_EQ(listed.reports.size(), 1u);
  EXPECT_EQ(listed.reports[0].first, 103);
  EXPECT_EQ(listed.reports[0].second.Left(9), CString(u"A1,Y/Yes,"));
}

// The broker sends R0001's file but holds its answer, and the report connection is cut: the
// download fails as lost, its row goes back to DOWNLOAD rather than stay DOWNLOADING, and the
// main frame is told; once the session is back, a click fetches the file and makes it AVAILABLE.
TEST_F(ReportDeskBrokerTest, ADownloadTheCutLeavesUnansweredGoesBackToDownloadAndIsFetchedAgain) {
  // Capturing starts before any request of this test, as the counts below are taken from this log.
  testsupport::LogCaptureForTesting log;
  // The library gives the report API its folder once a process, which an earlier test's
  // module may have taken: this module's is given it here.
  module_->delegate()->GetReportApiPtr()->set_download_report_file_directory(
      (config_store::InstallationFolder() + u"Reports").GetString());
  available_ = Dock(dynamic_cast<CAvailableReportsPane*>(RUNTIME_CLASS(CAvailableReportsPane)->CreateObject()),
                    u"AVAILABLE REPORT", CBRS_BOTTOM, 32910);
  HandOverPositionReport(u"R0001");
  CAvailableReportList& list = available_->GetListForTesting();
  ASSERT_EQ(list.GetItemCount(), 1);
  const auto click_state = [&] {
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(0, CAvailableReportsPane::kStateColumn, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  };
  // Compares the whole text, so DOWNLOADING does not pass for DOWNLOAD.
  const auto state_is = [&](const char16_t* state) {
    return testsupport::PumpUntil([&] { return list.GetItemText(0, CAvailableReportsPane::kStateColumn) == state; });
  };

  // The hold is set before the click; otherwise the answer could arrive before the cut and the
  // download would simply succeed.
  broker_.server().RunControlLine("hold-answers REQUEST_DWONLOAD_REPORT_PDF");
  click_state();
  ASSERT_TRUE(state_is(u"DOWNLOADING"));
  // The row may change before the request reaches the broker. Waiting for it in the log makes sure
  // that the cut hits a request already under way.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return log.CountBrokerRequests("REQUEST_DWONLOAD_REPORT_PDF") == 1; }));
  // Taken before the cut, so that the connections made afterwards can be counted against it.
  const int before = log.CountBrokerAccepted("market-data");
  broker_.server().RunControlLine("drop-market-data");
  ASSERT_TRUE(state_is(u"DOWNLOAD")) << "the row waits for ever";
  // A download left in the pending set would still be waiting for an answer that the cut
  // connection cannot bring.
  EXPECT_EQ(available_->PendingDownloadsForTesting(), 0u);
  const auto& messages = module_->main_window().messages();
  // The messages are filtered by both kind and error code, so other API errors do not count. One
  // lost download must be reported exactly once.
  const int lost = static_cast<int>(std::count_if(messages.begin(), messages.end(), [](const auto& message) {
    return message.message == kWmApiError && static_cast<int>(message.wparam) == kReplyErrConnectionLost;
  }));
  EXPECT_EQ(lost, 1) << "the main frame's box says the connection was lost";
  // Draws the row after the cut in both languages. The configuration, the resource texts and the
  // pane are each told of the language separately.
  for (const int language : {0, 2}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    available_->SetLang(language);
    available_->Invalidate();
    WriteReportPicture(*available_, std::string("download_cut_") + (language == 0 ? "en" : "zh_CN"));
  }
  // The configuration and resource objects are shared by the whole process, so the language goes
  // back to 0 before the states are compared again.
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
  available_->SetLang(0);

  // The hold has to end before the second click, or that download would stay unanswered too.
  broker_.server().RunControlLine("hold-answers off");
  // The cut ends two sessions and both sign on again, so 3 accepted before means 5 now. A click
  // before that could find no report session.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return log.CountBrokerAccepted("market-data") == before + 2; }))
      << "the K-line and report sessions are back";
  click_state();
  ASSERT_TRUE(state_is(u"AVAILABLE")) << "fetched again on the new connection";
  // One request was cut off and one came from the second click, so the pane did not ask again by
  // itself.
  EXPECT_EQ(log.CountBrokerRequests("REQUEST_DWONLOAD_REPORT_PDF"), 2);
}

}  // namespace
}  // namespace report_desk_testing
