// The report schedule pane made by its run-time class and the report viewer opened by its
// command in the signed-on main frame, against the test broker as trader02: NEW TASK makes a
// task on the report server that enters the tree and the open generator's add-to-task list
// (and that a schedule pane opened afterwards lists too), and the viewer's Archive lists only the prints made on or
// after its day.
#include <gtest/gtest.h>

#include "common_api/comm_data.h"
#include "mfc/c_time.h"
#include "mfc/controls.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
#include "report_desk/report_new_task_dlg.h"
#include "report_desk/report_schedule_dlg.h"
#include "report_desk/report_schedule_pane.h"
#include "report_desk/report_schedule_views.h"
#include "report_desk/report_viewer_pane.h"
#include "report_desk/report_viewer_views.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/module_hooks.h"
#include "torviapi/api_handles.h"
#include "torviapi/report_records.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;

// Checks that a task or a print made on the report server reaches the panes that list it. The
// fixture opens panes by run-time class, and its helpers read task names from two different
// controls, the generator's combo box and the schedule's tree, so one new task can be compared in
// both. The task test needs the generator open and filled, and a modal responder installed, before
// it sends the NEW TASK command. The archive test has both prints ready on the server before it
// opens the viewer. Lists fill while messages are pumped, so the tests wait for an expected count
// before they compare contents.
void Click(HWND window) {
  RECT rect{};
  ::GetClientRect(window, &rect);
  win32::ClickForTesting(window, POINT{rect.right / 2, rect.bottom / 2});
}

class ReportScheduleEndToEndTest : public TorviAppTest {
 protected:
  ReportScheduleEndToEndTest() {
    UseProgramFrameHooks();
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.show_api_error = program.show_api_error;
    hooks_.panes.available_reports = program.panes.available_reports;
    hooks_.panes.report_viewer = program.panes.report_viewer;
    hooks_.panes.report_schedule = program.panes.report_schedule;
    hooks_.panes.report_generator = program.panes.report_generator;
    // The earlier scope ends before the next one begins, so that its cleanup cannot run after the
    // new hooks are in place.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  // Returns void because the ASSERT macros leave a function without a value. The broker has to be
  // listening before the application starts and signs on to it.
  void StartSignedOn() {
    broker_.Start(testbroker::BrokerOptions());
    ASSERT_TRUE(Start());
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(Frame(), nullptr);
  }

  // Gives the pane a range of ten numbers: 32940 covers 32940 to 32949, and 32950 starts the next
  // ten, so two schedule panes can be open at once without sharing a number. The result is null if
  // no schedule pane was made, and the caller checks for that.
  CReportSchedulePane* OpenSchedule(UINT first_id) {
    CRuntimeClass* pane_class = hooks_.panes.report_schedule.runtime_class;
    EXPECT_EQ(pane_class, RUNTIME_CLASS(CReportSchedulePane));
    return DYNAMIC_DOWNCAST(CReportSchedulePane, Frame()->CreatePaneByClass(pane_class, first_id, first_id + 9, 0, 44));
  }

  // The task names of the generator's add-to-task list, its "--Insert New Task--" left out.
  static std::vector<CString> GeneratorTasks(CReportScheduleDlg* panel) {
    std::vector<CString> names;
    CComboBox& list = panel->GetTaskListForTesting();
    // The insert line is the last entry, so the bound stops one short of the count: three entries
    // give indexes 0 and 1, and an empty list gives none.
    for (int i = 0; i + 1 < list.GetCount(); ++i) {
      CString name;
      list.GetLBText(i, name);
      names.push_back(name);
    }
    return names;
  }

  // Walks the root item and its siblings only, so tasks are expected at the top level and child
  // items are ignored. Names come in tree order, which makes the comparisons check the order too;
  // an empty tree has a null root and gives an empty list.
  static std::vector<CString> Tasks(CReportScheduleTreeView* tree) {
    std::vector<CString> names;
    CTreeCtrl& nodes = tree->GetTreeForTesting();
    for (HTREEITEM item = nodes.GetRootItem(); item != nullptr; item = nodes.GetNextSiblingItem(item)) {
      names.push_back(nodes.GetItemText(item));
    }
    return names;
  }
};

TEST_F(ReportScheduleEndToEndTest, ANewTaskIsMadeOnTheServerAndEntersTheTreeAndTheGeneratorsList) {
  StartSignedOn();
  auto* generator =
      DYNAMIC_DOWNCAST(CReportGeneratorPane,
                       Frame()->CreatePaneByClass(hooks_.panes.report_generator.runtime_class, 32930, 32939, 0, 44));
  ASSERT_NE(generator, nullptr);
  CReportScheduleDlg* panel = generator->GetMediator().GetFormView()->GetScheduleDlgForTesting();
  // Waits until the one existing task is listed, so that a second name later can only come from
  // the task this test makes.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return GeneratorTasks(panel).size() == 1; }));
  CReportSchedulePane* pane = OpenSchedule(32940);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(CReportSchedulePane::m_hScheReportWnd, pane->GetSafeHwnd());
  CReportScheduleTreeView* tree = pane->GetMediator()->GetTreeView();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Tasks(tree).size() == 1; }));
  EXPECT_EQ(Tasks(tree), std::vector<CString>{u"Month end"});

  // Has to be in place before the command is sent, because the command is handled inside
  // SendMessage and the dialog opens from there. A request that is not a window with the task name
  // edit is simply ended with IDOK.
  win32::testing::ScopedModalResponder responder([](const ModalRequest& request) {
    if (request.kind != ModalKind::kWindow || ::GetDlgItem(request.window, CReportNewTaskDlg::kNameEdit) == nullptr) {
      return ModalReply::End(IDOK);
    }
    HWND edit = ::GetDlgItem(request.window, CReportNewTaskDlg::kNameEdit);
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    // Typed text goes to the window with the focus, and with the whole text selected (0 to -1) it
    // replaces whatever the edit held.
    win32::TypeTextForTesting(u"Daily");
    Click(::GetDlgItem(request.window, CReportNewTaskDlg::kCreateButton));
    return ModalReply::Drive();
  });
  // The generator docked beside it may lie over the button: its click as the view hears it.
  CButton& new_task = tree->GetNewTaskButtonForTesting();
  ASSERT_TRUE(new_task.IsWindowVisible());
  // Builds the notification a button sends its parent: the control's number in the low word,
  // BN_CLICKED in the high word and the button's window in the last parameter.
  tree->SendMessage(WM_COMMAND, MAKEWPARAM(new_task.GetDlgCtrlID(), BN_CLICKED),
                    reinterpret_cast<LPARAM>(new_task.GetSafeHwnd()));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Tasks(tree).size() == 2; }));
  EXPECT_EQ(Tasks(tree), (std::vector<CString>{u"Month end", u"Daily"}));
  EXPECT_TRUE(tree->GetNewTaskButtonForTesting().IsWindowEnabled());
  // The new task has number 2 on the server; the same number is expected below as the item data of
  // its line in the generator's list.
  const auto* made = tree->FindTaskForTesting(2);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->TaskDateTime, 0) << "the dialog's first time, 00:00";
  // Read without another wait: once the tree shows the task, the generator's list has to hold it
  // as well.
  EXPECT_EQ(GeneratorTasks(panel), (std::vector<CString>{u"Month end", u"Daily"}));
  EXPECT_EQ(panel->GetTaskListForTesting().GetItemData(1), 2u);

  // The server keeps it: a second schedule pane lists both.
  CReportSchedulePane* second = OpenSchedule(32950);
  ASSERT_NE(second, nullptr);
  CReportScheduleTreeView* other = second->GetMediator()->GetTreeView();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Tasks(other).size() == 2; }));
  EXPECT_EQ(Tasks(other), (std::vector<CString>{u"Month end", u"Daily"}));
  EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

TEST_F(ReportScheduleEndToEndTest, TheViewersArchiveListsOnlyThePrintsMadeSinceItsDay) {
  StartSignedOn();
  // The first daily statement is an old one; a second is asked for today.
  ASSERT_EQ(broker_.server().RunControlLine("report-made R0001 20240130093000").find("report-made:"), 0u);
  auto pdf = CAPI_report_pdf_request_create::CreateInstance();
  std::snprintf(pdf->GetData().CreatedBy, sizeof(pdf->GetData().CreatedBy), "trader02");
  pdf->GetData().ReportID = 101;
  bool answered = false;
  pdf->m_pVistor = this;
  // The callback does not set the flag itself. It hands back a closure, and the flag turns true
  // when that closure is run. The closure refers to a local of this test, so the test waits for it
  // below before going on.
  pdf->m_fnCallback = [&](const boost::shared_ptr<CAPITrait>&, boost::function<void()>* closure) {
    *closure = [&] { answered = true; };
  };
  // The request is sent only after its data and callback are set, so the answer finds a callback
  // to run.
  pdf->Request();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return answered; }));

  // The viewer opens after the second print has been answered, so its first listing can already
  // hold both. The command and the pane share the number 32909.
  Frame()->SendMessage(WM_COMMAND, 32909, 0);
  win32::PumpUntilIdleForTesting();
  auto* viewer = DYNAMIC_DOWNCAST(CReportViewerPane, Frame()->FindPaneByID(32909));
  ASSERT_NE(viewer, nullptr);
  CReportViewerTreeView* tree = viewer->GetMediator().GetTreeView();
  CReportViewerFormView* form = viewer->GetMediator().GetFormView();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return tree->ReportItemForTesting(101) != nullptr; }));
  tree->GetTreeCtrl().SelectItem(tree->ReportItemForTesting(101));
  CReportList& prints = form->GetListForTesting();
  // Both prints must be listed before the filter is used; otherwise a count of 1 afterwards would
  // not show that Archive removed anything.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return prints.GetItemCount() == 2; }));

  // The day after the old print, at most the day before the exchange day.
  ASSERT_TRUE(form->GetDateForTesting().SetTime(CTime(2024, 1, 31, 12, 0, 0)));
  // The old print is stamped one day before the chosen day and drops out, while the print
  // requested by this test is later and stays.
  Click(form->GetDlgItem(CReportViewerFormView::kArchiveButton)->GetSafeHwnd());
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    // The count alone could match while the list is still being refilled, so the button must be
    // enabled again as well.
    return form->GetDlgItem(CReportViewerFormView::kArchiveButton)->IsWindowEnabled() && prints.GetItemCount() == 1;
  }));
  // Checks which print is left, since a count of 1 would also fit a filter that kept the old
  // R0001.
  EXPECT_EQ(prints.GetItemText(0, CReportViewerFormView::kReportNoColumn), CString(u"R0004"));
  EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

}  // namespace
}  // namespace torvi_test
