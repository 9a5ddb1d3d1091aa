// The schedule pane in a test frame: its requests are caught and answered as the API thread
// does, the task information and schedule parameters dialogs are recording stand-ins, the
// generator pane a window that keeps the task messages it is sent, and the person's clicks,
// menus and the new task dialog are driven as a person would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_new_task_dlg.h"
#include "report_desk/report_schedule_info_dlg.h"
#include "report_desk/report_schedule_pane.h"
#include "report_desk/report_schedule_seams.h"
#include "report_desk/report_schedule_views.h"
#include "report_desk/schedule_params_dlg.h"
#include "report_pane_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace report_desk_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// What the two stand-in dialogs were told, in order.
struct DialogLog {
  // Each entry is the dialog's name and then the call, so the order across both dialogs can be
  // checked in one list.
  std::vector<std::string> calls;
  // Counted apart from `calls`, so tests that compare the call list are not affected by adds.
  int inserts = 0;
  // What InsertTaskReport answers: true as if a request went out, false as if there was nothing to
  // send.
  bool insert_sends = true;
};

// Holds what both dialogs share: a bare child window that the form can place and measure, and the
// log. Each subclass adds only the calls of its own interface.
template <class Interface>
class RecordingDialog : public Interface {
 public:
  explicit RecordingDialog(std::shared_ptr<DialogLog> log, const char* name) : log_(std::move(log)), name_(name) {}
  ~RecordingDialog() override {
    // The parent may have destroyed the child window already, so it is destroyed here only if it
    // still exists.
    if (window_.GetSafeHwnd() != nullptr) window_.DestroyWindow();
  }
  void SetCaptionFont(CFont*) override {}
  void SetMediator(CReportScheduleMediator* mediator) override { mediator_ = mediator; }
  bool CreateIn(CWnd* parent) override {
    return window_.CreateEx(0, AfxRegisterWndClass(0), u"", WS_CHILD | WS_BORDER, CRect(0, 0, 10, 10), parent, 0);
  }
  // Null until CreateIn has made the window, so a caller never gets a CWnd without a handle.
  CWnd* GetDialogWindow() override { return window_.GetSafeHwnd() != nullptr ? &window_ : nullptr; }
  void* GetVisitor() override { return this; }

 protected:
  void Log(const std::string& call) { log_->calls.push_back(std::string(name_) + " " + call); }

  // Shared with the test, so the calls can still be read after the pane has destroyed its dialogs.
  std::shared_ptr<DialogLog> log_;
  // Not copied, so it must outlive the dialog. The makers pass string literals.
  const char* name_;
  CWnd window_;
  CReportScheduleMediator* mediator_ = nullptr;
};

class RecordingInfoDialog : public RecordingDialog<IScheduleInfoDialog> {
 public:
  using RecordingDialog::RecordingDialog;
  // Writes, for example, "info SetTask 1 Morning 805", with the time as the stored number.
  void SetTask(int taskID, const CString& name, int time) override {
    Log("SetTask " + std::to_string(taskID) + " " + std::string(CW2A(name.GetString())) + " " + std::to_string(time));
  }
};

class RecordingParamsDialog : public RecordingDialog<IScheduleParamsDialog> {
 public:
  using RecordingDialog::RecordingDialog;
  void SetTaskID(int taskID) override { Log("SetTaskID " + std::to_string(taskID)); }
  void ClearParams() override { Log("ClearParams"); }
  // Puts a semicolon after each ID, so 3 and 5 with the values v1 give "params Show 1 [3;5;] v1",
  // and no values leave a trailing space.
  void ShowReportParams(int reportID, const std::vector<int>& ids, const CString& values) override {
    std::string text = "Show " + std::to_string(reportID) + " [";
    for (int id : ids) text += std::to_string(id) + ";";
    Log(text + "] " + std::string(CW2A(values.GetString())));
  }
  void LayoutParamRows() override {}
  // Counts every call, also one that answers false, so a second click that the form holds back
  // shows as a count that did not grow.
  bool InsertTaskReport() override {
    ++log_->inserts;
    return log_->insert_sends;
  }
};

// The generator pane's stand-in: keeps the task messages.
class TaskListener : public CWnd {
 public:
  // Message and task ID in order of arrival. `names` grows only with added tasks, so its indexes
  // match these only while nothing has been deleted.
  std::vector<std::pair<UINT, int>> heard;
  std::vector<CString> names;

 protected:
  // The sender has to pass a TaskData in lParam. The name is copied here, since the pointer need
  // not outlive the message. The schedule pane takes the same message with lParam 0, so the two
  // directions differ.
  LRESULT OnAdded(WPARAM wParam, LPARAM lParam) {
    heard.emplace_back(WM_TASK_ADDED, static_cast<int>(wParam));
    names.push_back(reinterpret_cast<const TaskData*>(lParam)->TaskName);
    return 0;
  }
  LRESULT OnDeleted(WPARAM wParam, LPARAM) {
    heard.emplace_back(WM_TASK_DELETED, static_cast<int>(wParam));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

// Without these entries the messages would go to the default handling and nothing would be
// recorded.
BEGIN_MESSAGE_MAP(TaskListener, CWnd)
  ON_MESSAGE(WM_TASK_ADDED, &TaskListener::OnAdded)
  ON_MESSAGE(WM_TASK_DELETED, &TaskListener::OnDeleted)
END_MESSAGE_MAP()

class ReportScheduleTest : public ReportPaneTest {
 protected:
  // The makers and the generator's handle have to be in place before OpenSchedule, because the
  // pane creates its dialogs while it is being opened.
  void SetUp() override {
    ReportPaneTest::SetUp();
    // The login that the new task request has to carry as CreatedBy.
    Put(CCommData::GetInstance()->m_UserLogin.AccountID, "trader02");
    // The lambda holds its own reference to the log, as the maker is kept outside this test
    // object.
    report_desk::SetScheduleInfoDialogMaker(
        [log = log_] { return std::make_unique<RecordingInfoDialog>(log, "info"); });
    report_desk::SetScheduleParamsDialogMaker(
        [log = log_] { return std::make_unique<RecordingParamsDialog>(log, "params"); });
    ASSERT_TRUE(
        generator_.CreateEx(0, AfxRegisterWndClass(0), u"generator", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    CReportGeneratorPane::m_hGeneratorWnd = generator_.GetSafeHwnd();
    OpenSchedule();
  }
  // The pane goes first, while the generator's window still exists. The static handle is then
  // cleared before that window is destroyed, and the makers are reset so that the next test does
  // not get these dialogs.
  void TearDown() override {
    DestroyPane(schedule_);
    CReportGeneratorPane::m_hGeneratorWnd = nullptr;
    generator_.DestroyWindow();
    report_desk::SetScheduleInfoDialogMaker(nullptr);
    report_desk::SetScheduleParamsDialogMaker(nullptr);
    ReportPaneTest::TearDown();
  }

  // Separate from SetUp so that a test can destroy the pane, change the makers and open it again.
  // The ASSERT lines end only this function, not the test that calls it.
  void OpenSchedule() {
    schedule_ = DockPane<CReportSchedulePane>(u"REPORT SCHEDULE", 32908);
    ASSERT_NE(schedule_, nullptr);
    ASSERT_NE(schedule_->GetMediator(), nullptr);
    tree_ = schedule_->GetMediator()->GetTreeView();
    form_ = schedule_->GetMediator()->GetFormView();
    ASSERT_NE(tree_, nullptr);
    ASSERT_NE(form_, nullptr);
    EXPECT_EQ(CReportSchedulePane::m_hScheReportWnd, schedule_->GetSafeHwnd());
  }

  struct Task {
    int id;
    const char* name;
    int time;
  };
  // Answers the task list request `index` (the last one by default).
  void AnswerTasks(const std::vector<Task>& tasks, size_t index = SIZE_MAX) {
    // The default index is looked up at the time of the call, so it means the newest list request
    // then. A test that wants to answer an older one saves its index beforehand.
    if (index == SIZE_MAX) index = IndexOf<CAPI_report_task_list_field>();
    AnswerList<report_task_list_rsp>(index, static_cast<int>(tasks.size()), [&](report_task_item_t& item, int i) {
      item.TaskID = tasks[i].id;
      Put(item.TaskName, tasks[i].name);
      item.TaskDateTime = tasks[i].time;
    });
  }
  // The catalogue: A (1, parameters 3 and 5), B (2) and C (3).
  void AnswerCatalogue() {
    // Items 0, 1 and 2 become reports 1, 2 and 3, named A, B and C.
    AnswerList<_report_list_rsp_t>(IndexOf<CAPI_report_list>(), 3, [](report_list_item_t& item, int i) {
      item.ReportID = i + 1;
      item.ReportClassID = 1;
      Put(item.ReportName, std::string(1, static_cast<char>('A' + i)));
      Put(item.Parameters, i == 0 ? "3,5" : "");
    });
  }
  // Answers a task's report list with the catalogue's reports `ids`.
  void AnswerTaskReports(const std::vector<int>& ids, size_t index = SIZE_MAX) {
    if (index == SIZE_MAX) index = IndexOf<CAPI_generate_report_task_list_field>();
    AnswerList<generate_report_task_list_rsp>(
        index, static_cast<int>(ids.size()), [&](generate_report_task_item_t& item, int i) {
          item.ReportID = ids[i];
          // Uses the catalogue's naming, so ID 2 gives 'A' + 2 - 1 = B and the stored values v2.
          Put(item.ReportName, std::string(1, static_cast<char>('A' + ids[i] - 1)));
          Put(item.ReportClassName, "Daily");
          Put(item.CreatedBy, "trader02");
          Put(item.ParamValues, "v" + std::to_string(ids[i]));
        });
  }
  // Goes through the tree's selection, so the pane reacts as it does to a person. It does not
  // answer the report list request that follows.
  void SelectTask(int taskID) {
    const auto* entry = tree_->FindTaskForTesting(taskID);
    ASSERT_NE(entry, nullptr);
    SelectTreeItem(tree_->GetTreeForTesting(), entry->Item);
  }
  // Opens the new task dialog with NEW TASK; `person` acts in it, then CREATE or a close.
  void NewTask(const std::function<void(HWND)>& person) {
    // The responder is tied to this scope and has to exist before the click, because the click
    // returns only when the modal dialog has closed.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      // The name edit tells the new task dialog from other modal windows. Those, such as message
      // boxes, are closed with OK.
      if (request.kind == ModalKind::kWindow && ::GetDlgItem(request.window, CReportNewTaskDlg::kNameEdit) != nullptr) {
        person(request.window);
        return ModalReply::Drive();
      }
      return ModalReply::End(IDOK);
    });
    Click(tree_->GetNewTaskButtonForTesting().GetSafeHwnd());
  }
  static void Click(HWND window) {
    // Clicks the middle of the client area and then lets the posted messages run, so the effects
    // can be checked on return.
    RECT rect{};
    ::GetClientRect(window, &rect);
    win32::ClickForTesting(window, POINT{rect.right / 2, rect.bottom / 2});
    win32::PumpUntilIdleForTesting();
  }
  // A right click on the task's item, answering its menu with `command` (0: none); whether
  // a menu came up.
  bool RightClick(HTREEITEM item, UINT command, CPoint below = CPoint(-1, -1)) {
    CTreeCtrl& tree = tree_->GetTreeForTesting();
    // A null item means that the given point is used as it is, for a click beside the tasks.
    CPoint at = below;
    if (item != nullptr) {
      CRect rect;
      // TRUE asks for the rectangle of the text alone, so the centre lies on the label and not in
      // the empty part of the row.
      tree.GetItemRect(item, &rect, TRUE);
      at = rect.CenterPoint();
    }
    int menus = 0;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      // Menus are counted because the command alone would not show whether one came up.
      if (request.kind == ModalKind::kPopupMenu) ++menus;
      return ModalReply::End(command);
    });
    win32::ClickForTesting(tree.GetSafeHwnd(), at, win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
    return menus > 0;
  }
  // Result 1 is a done delete and 0 a refused one. The return value is what the reply handling
  // gave.
  bool AnswerResult(size_t index, int taskID, int result) {
    return AnswerWith(index, [&](CAPITrait& handle) {
      auto* reply = new report_task_delete_rsp;
      reply->TaskID = taskID;
      reply->Result = result;
      handle.SetAPIStructPtr(reply);
    });
  }
  std::vector<CString> TreeTexts() {
    std::vector<CString> texts;
    CTreeCtrl& tree = tree_->GetTreeForTesting();
    // Walks the top level only, as tasks have no parent item.
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item)) {
      texts.push_back(tree.GetItemText(item));
    }
    return texts;
  }
  CReportList& reports() { return form_->GetListForTesting(); }
  std::vector<CString> ReportNames() {
    std::vector<CString> names;
    for (int row = 0; row < reports().GetItemCount(); ++row) {
      // The last row is the add row and has an empty name until a report is picked, so the lists
      // in the tests end with u"".
      names.push_back(reports().GetItemText(row, CReportScheduleFormView::kReportNameColumn));
    }
    return names;
  }
  // The names that the add row's drop-down list offers, in their order.
  std::vector<CString> Offered() { return form_->GetReportNameTraitForTesting()->GetItemTexts(); }
  void ClickButtonOf(int row) { ClickCellOf(reports(), row, CReportScheduleFormView::kButtonColumn); }

  // Made with the test object, before SetUp hands it to the makers.
  std::shared_ptr<DialogLog> log_ = std::make_shared<DialogLog>();
  TaskListener generator_;
  CReportSchedulePane* schedule_ = nullptr;
  CReportScheduleTreeView* tree_ = nullptr;
  CReportScheduleFormView* form_ = nullptr;
};

TEST_F(ReportScheduleTest, TheTaskListFillsTheTreeInReplyOrderAndARepeatAddsOnlyTheNewTask) {
  auto first = Last<CAPI_report_task_list_field>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetData().TaskID, 0) << "all tasks";
  AnswerTasks({{3, "Night", 2300}, {1, "Morning", 805}, {2, "Noon", 1200}});
  EXPECT_EQ(TreeTexts(), (std::vector<CString>{u"Night", u"Morning", u"Noon"}));
  // Starts at -1 so that the 0 expected below must have been written by the tree.
  int image = -1;
  int selected = -1;
  tree_->GetTreeForTesting().GetItemImage(tree_->FindTaskForTesting(1)->Item, image, selected);
  EXPECT_EQ(image, 0);
  // The generator pane's announcement carries only the ID, so the pane has to ask for task 4
  // before it can show it.
  schedule_->SendMessage(WM_TASK_ADDED, 4, 0);
  EXPECT_EQ(Last<CAPI_report_task_list_field>()->GetData().TaskID, 4);
  // The reply also repeats task 1. The tree keeps its one item and appends only task 4.
  AnswerTasks({{1, "Morning", 805}, {4, "Evening", 1800}});
  EXPECT_EQ(TreeTexts(), (std::vector<CString>{u"Night", u"Morning", u"Noon", u"Evening"}));
  EXPECT_TRUE(generator_.heard.empty()) << "a task made elsewhere is not told back";
  tree_->UpdateTask(4, u"Late", 1900, 3);
  // An ID that is not in the tree changes nothing and adds no item.
  tree_->UpdateTask(99, u"x", 1, 3);
  EXPECT_EQ(tree_->GetTreeForTesting().GetItemText(tree_->FindTaskForTesting(4)->Item), CString(u"Late"));
  EXPECT_EQ(tree_->FindTaskForTesting(4)->TaskDateTime, 1900);
}

// Follows one task through the whole chain: the dialog sends an insert, its reply brings the ID, a
// list request for that ID brings the task, and only then is it added to the tree and told to the
// generator.
TEST_F(ReportScheduleTest, NewTaskDailyAtFiveAfterEightIsMadeAddedAndToldToTheGenerator) {
  AnswerTasks({{1, "Morning", 805}});
  CButton& button = tree_->GetNewTaskButtonForTesting();
  const size_t before = sent_.size();
  NewTask([](HWND dialog) { ::SendMessageW(dialog, WM_CLOSE, 0, 0); });
  EXPECT_EQ(sent_.size(), before) << "a cancelled dialog sends nothing";
  EXPECT_TRUE(button.IsWindowEnabled());

  NewTask([](HWND dialog) {
    HWND edit = ::GetDlgItem(dialog, CReportNewTaskDlg::kNameEdit);
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    // The whole text was selected just before, so typing replaces whatever the edit held.
    win32::TypeTextForTesting(u"Daily");
    SYSTEMTIME time{};
    // The picker needs a full valid date, but only 8:05 is sent, as 8 * 100 + 5 = 805.
    time.wYear = 2024;
    time.wMonth = 1;
    time.wDay = 31;
    time.wHour = 8;
    time.wMinute = 5;
    ::SendMessageW(::GetDlgItem(dialog, CReportNewTaskDlg::kTimePicker), DTM_SETSYSTEMTIME, GDT_VALID,
                   reinterpret_cast<LPARAM>(&time));
    Click(::GetDlgItem(dialog, CReportNewTaskDlg::kCreateButton));
  });
  size_t index = 0;
  auto insert = Last<CAPI_report_task_insert_field>(&index);
  ASSERT_NE(insert, nullptr);
  EXPECT_STREQ(insert->GetData().TaskName, "Daily");
  EXPECT_EQ(insert->GetData().TaskDateTime, 805);
  EXPECT_STREQ(insert->GetData().CreatedBy, "trader02");
  // NEW TASK stays off until the insert is answered, so a second request cannot overlap the first.
  EXPECT_FALSE(button.IsWindowEnabled());
  EXPECT_FALSE(AnswerWith(index, [](CAPITrait& handle) {
    auto* reply = new report_task_insert_rsp;
    reply->TaskID = 7;
    // Only the ID and the result are set. The name and time come from the list request that
    // follows.
    reply->Result = 1;
    handle.SetAPIStructPtr(reply);
  }));
  EXPECT_TRUE(button.IsWindowEnabled());
  size_t list = 0;
  ASSERT_NE(Last<CAPI_report_task_list_field>(&list), nullptr);
  // The list request has to come after the insert. A lower index would be the one from opening the
  // pane.
  EXPECT_GT(list, index);
  EXPECT_EQ(Last<CAPI_report_task_list_field>()->GetData().TaskID, 7);
  AnswerTasks({{7, "Daily", 805}});
  EXPECT_EQ(TreeTexts(), (std::vector<CString>{u"Morning", u"Daily"}));
  // Told once, after the list reply. A task announced by the generator pane is not told back, but
  // one made here is.
  ASSERT_EQ(generator_.heard.size(), 1u);
  EXPECT_EQ(generator_.heard[0], std::make_pair(WM_TASK_ADDED, 7));
  EXPECT_EQ(generator_.names[0], CString(u"Daily"));

  // The same task a second time: one item, the generator told again.
  tree_->AddTask({u"Daily", 7, 805});
  EXPECT_EQ(TreeTexts().size(), 2u);
  EXPECT_EQ(generator_.heard.size(), 2u);
}

// An API error and a Result of 0 reach the pane by different ways, and both have to turn the
// button on again or no further task could be made.
TEST_F(ReportScheduleTest, NewTaskIsEnabledAgainByAFailureAndByARefusal) {
  AnswerTasks({});
  CButton& button = tree_->GetNewTaskButtonForTesting();
  // Presses CREATE without typing, so the request goes out with what the dialog opens with.
  auto create = [](HWND dialog) { Click(::GetDlgItem(dialog, CReportNewTaskDlg::kCreateButton)); };
  NewTask(create);
  ASSERT_FALSE(button.IsWindowEnabled());
  EXPECT_TRUE(AnswerDownloadWithError(IndexOf<CAPI_report_task_insert_field>(), 8204));
  EXPECT_TRUE(button.IsWindowEnabled());
  NewTask(create);
  ASSERT_FALSE(button.IsWindowEnabled());
  // Taken after the insert was sent, so a list request that followed the refusal would show as one
  // more.
  const size_t before = sent_.size();
  AnswerWith(IndexOf<CAPI_report_task_insert_field>(), [](CAPITrait& handle) {
    auto* reply = new report_task_insert_rsp;
    reply->Result = 0;
    handle.SetAPIStructPtr(reply);
  });
  EXPECT_TRUE(button.IsWindowEnabled());
  EXPECT_EQ(sent_.size(), before) << "no task to list";
}

// The menu works on the item under the mouse, while task 1 stays selected. The hint that takes the
// place of the task's view must appear only when the last task is gone.
TEST_F(ReportScheduleTest, DelOnARightClickedTaskDeletesThatTaskAndTheLastOneHidesTheView) {
  AnswerTasks({{1, "Morning", 805}, {2, "Noon", 1200}});
  AnswerCatalogue();
  SelectTask(1);
  AnswerTaskReports({});
  CWnd* hint = form_->GetDlgItem(CReportScheduleFormView::kHint);
  EXPECT_FALSE(hint->IsWindowVisible());
  const size_t before = sent_.size();
  // Two tasks do not reach down to y = 300, so the point lies on no item.
  EXPECT_FALSE(RightClick(nullptr, 0, CPoint(20, 300))) << "no menu below the tasks";
  EXPECT_EQ(sent_.size(), before);

  EXPECT_TRUE(RightClick(tree_->FindTaskForTesting(2)->Item, CReportScheduleTreeView::kDeleteCommand));
  auto del = Last<CAPI_report_task_delete_field>();
  ASSERT_NE(del, nullptr);
  EXPECT_EQ(del->GetData().TaskID, 2) << "the right-clicked task, not the selected one";
  AnswerResult(IndexOf<CAPI_report_task_delete_field>(), 2, 1);
  EXPECT_EQ(TreeTexts(), std::vector<CString>{u"Morning"});
  EXPECT_EQ(generator_.heard.back(), std::make_pair(WM_TASK_DELETED, 2));
  EXPECT_FALSE(hint->IsWindowVisible()) << "one task is left";

  // A refused delete keeps the task; the last one deleted shows the hint alone.
  RightClick(tree_->FindTaskForTesting(1)->Item, CReportScheduleTreeView::kDeleteCommand);
  // Result 0: the item goes only when the server has confirmed the delete, so the tree keeps the
  // task.
  AnswerResult(IndexOf<CAPI_report_task_delete_field>(), 1, 0);
  EXPECT_EQ(TreeTexts().size(), 1u);
  RightClick(tree_->FindTaskForTesting(1)->Item, CReportScheduleTreeView::kDeleteCommand);
  AnswerResult(IndexOf<CAPI_report_task_delete_field>(), 1, 1);
  EXPECT_TRUE(TreeTexts().empty());
  EXPECT_TRUE(hint->IsWindowVisible());
  EXPECT_FALSE(reports().IsWindowVisible());
}

TEST_F(ReportScheduleTest, SelectingATaskTellsTheDialogsAndAnUnknownTaskDoesNothing) {
  AnswerTasks({{1, "Morning", 805}});
  SelectTask(1);
  // The parameters are given the task and cleared before the information changes, so no row of the
  // former task's report is left beside the new task.
  EXPECT_EQ(log_->calls,
            (std::vector<std::string>{"params SetTaskID 1", "params ClearParams", "info SetTask 1 Morning 805"}));
  EXPECT_EQ(form_->GetCurrentTaskID(), 1);
  EXPECT_TRUE(reports().IsWindowVisible());
  log_->calls.clear();
  const size_t before = sent_.size();
  // An ID that is not in the tree leaves the shown task, the dialogs and the server alone.
  tree_->ShowTask(99);
  EXPECT_TRUE(log_->calls.empty());
  EXPECT_EQ(sent_.size(), before);
  EXPECT_EQ(form_->GetCurrentTaskID(), 1);
}

TEST_F(ReportScheduleTest, ATaskListsItsReportsAndTheAddRowOffersTheOthers) {
  AnswerTasks({{1, "Morning", 805}, {2, "Noon", 1200}});
  AnswerCatalogue();
  SelectTask(2);
  AnswerTaskReports({});
  EXPECT_EQ(ReportNames(), std::vector<CString>{u""}) << "just the add row";
  EXPECT_EQ(Offered(), (std::vector<CString>{u"A", u"B", u"C"}));

  SelectTask(1);
  EXPECT_EQ(Last<CAPI_generate_report_task_list_field>()->GetData().TaskID, 1);
  // The reply names report 2 twice and before report 1. The list shows each once, A before B,
  // followed by the add row.
  AnswerTaskReports({2, 1, 2});
  EXPECT_EQ(ReportNames(), (std::vector<CString>{u"A", u"B", u""}));
  EXPECT_EQ(reports().GetItemData(0), 1u);
  // Report rows carry their report ID as item data, and the add row carries 0.
  EXPECT_EQ(reports().GetItemData(2), 0u);
  // A report that the task already has is not offered again, which leaves C of the three.
  EXPECT_EQ(Offered(), std::vector<CString>{u"C"});
  EXPECT_EQ(form_->ValuesOfForTesting(2), CString(u"v2"));

  // Selecting a report row shows its stored values.
  log_->calls.clear();
  reports().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  win32::PumpUntilIdleForTesting();
  ASSERT_FALSE(log_->calls.empty());
  // The IDs 3 and 5 come from the catalogue and v1 from the task's own list, so both replies are
  // needed for this call.
  EXPECT_EQ(log_->calls.back(), "params Show 1 [3;5;] v1");

  // Removing A: the row goes after the answer and A is offered again, last.
  ClickButtonOf(0);
  auto del = Last<CAPI_generate_report_task_delete_field>();
  ASSERT_NE(del, nullptr);
  EXPECT_EQ(del->GetData().TaskID, 1);
  EXPECT_EQ(del->GetData().ReportID, 1);
  // The row stays until the server answers, so the two reports and the add row are still there.
  EXPECT_EQ(ReportNames().size(), 3u);
  AnswerWith(IndexOf<CAPI_generate_report_task_delete_field>(), [](CAPITrait& handle) {
    auto* reply = new generate_report_task_delete_rsp;
    reply->TaskID = 1;
    reply->ReportID = 1;
    reply->Result = 1;
    handle.SetAPIStructPtr(reply);
  });
  EXPECT_EQ(ReportNames(), (std::vector<CString>{u"B", u""}));
  // A goes to the end of the offered names and not back to its old place before C.
  EXPECT_EQ(Offered(), (std::vector<CString>{u"C", u"A"}));
}

TEST_F(ReportScheduleTest, TwoQuickAddsSendOneAndALateListForAnotherTaskIsDropped) {
  AnswerTasks({{1, "Morning", 805}, {2, "Noon", 1200}});
  AnswerCatalogue();
  SelectTask(1);
  // Saved while task 1's request is the newest, so that it can be answered after task 2's.
  const size_t late = IndexOf<CAPI_generate_report_task_list_field>();
  SelectTask(2);
  AnswerTaskReports({3});
  // A reply is shown only if it belongs to the selected task. Otherwise A and B would replace task
  // 2's C.
  AnswerTaskReports({1, 2}, late);
  EXPECT_EQ(ReportNames(), (std::vector<CString>{u"C", u""})) << "task 1's answer came late";

  const int add = reports().GetItemCount() - 1;
  ClickButtonOf(add);
  EXPECT_EQ(log_->inserts, 0) << "nothing picked, nothing added";
  // Writes the name as the drop-down list would. The message sent below then tells the form that
  // the label was edited.
  reports().SetItemText(add, CReportScheduleFormView::kReportNameColumn, u"A");
  log_->calls.clear();
  form_->SendMessage(WM_REPORT_LABEL_EDITED, 0, 0);
  EXPECT_EQ(log_->calls, std::vector<std::string>{"params Show 1 [3;5;] "}) << "no stored values for a new report";
  ClickButtonOf(add);
  // The second click comes before any answer, and the form must not ask the dialog again.
  ClickButtonOf(add);
  EXPECT_EQ(log_->inserts, 1);
  EXPECT_TRUE(form_->IsAddingForTesting());
  // The add's answer loads the task again, which allows the next.
  schedule_->SendMessage(WM_TASK_REPORT_ADDED, 1, 0);
  EXPECT_TRUE(form_->IsAddingForTesting()) << "another task's add reloads nothing";
  // Reloads the shown task's reports, and that ends the adding state even before the new list is
  // answered.
  schedule_->SendMessage(WM_TASK_REPORT_ADDED, 2, 0);
  EXPECT_FALSE(form_->IsAddingForTesting());
  // An add that sends nothing leaves the button free.
  AnswerTaskReports({3});
  log_->insert_sends = false;
  // The reply has rebuilt the list, so the add row is looked up again and the name set once more.
  reports().SetItemText(reports().GetItemCount() - 1, CReportScheduleFormView::kReportNameColumn, u"A");
  ClickButtonOf(reports().GetItemCount() - 1);
  // No answer would ever come to end the adding state, so it must not begin.
  EXPECT_FALSE(form_->IsAddingForTesting());
}

TEST_F(ReportScheduleTest, TheListAndTheParametersAreEachHalfTheRoomLeftAndAtLeast141High) {
  struct Case {
    int cx, cy, width, height;
  } cases[] = {{400, 399, 466, 141}, {600, 600, 590, 241}};
  // The list starts at 108, with 5 between the parts and 5 below: for a height of 600, (600 - 118)
  // / 2 = 241. For 399 the half is 140 and is raised to 141. The width is 600 - 10 = 590, and 400
  // would give 390, which is raised to 466.
  for (const Case& c : cases) {
    form_->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.cx, c.cy));
    CRect list;
    reports().GetWindowRect(&list);
    // Both rectangles come in screen coordinates and are turned into the form's, since the
    // expected places are relative to it.
    form_->ScreenToClient(&list);
    CRect params;
    log_->calls.clear();
    schedule_->GetMediator()->GetParamDlg()->GetDialogWindow()->GetWindowRect(&params);
    form_->ScreenToClient(&params);
    EXPECT_EQ(list.TopLeft(), CPoint(5, 108));
    EXPECT_EQ(list.Width(), c.width);
    EXPECT_EQ(list.Height(), c.height) << c.cy;
    // 108 above the list and the gap of 5 make 113, so the parameters begin 5 below the list.
    EXPECT_EQ(params.top, c.height + 113);
    EXPECT_EQ(params.Height(), c.height) << c.cy;
  }
}

TEST_F(ReportScheduleTest, PicturesInEnglishAndChinese) {
  AnswerTasks({{1, "Morning", 805}, {2, "Month end", 1730}});
  AnswerCatalogue();
  SelectTask(1);
  AnswerTaskReports({1, 2});
  ClosePane();
  // A fixed frame size keeps the two pictures comparable. RecalcLayout then fits the docked pane
  // to it before anything is drawn.
  frame_->SetWindowPos(nullptr, 0, 0, 1000, 560, SWP_NOZORDER);
  frame_->RecalcLayout();
  win32::PumpUntilIdleForTesting();
  WritePicture("schedule_en");
  // The setting and the resources are switched before SetLang, so the pane finds the new texts
  // when it updates its own.
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  schedule_->SetLang(2);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(reports().GetColumnHeading(CReportScheduleFormView::kReportNameColumn), CString(u"报表名称"));
  CString text;
  tree_->GetNewTaskButtonForTesting().GetWindowText(text);
  EXPECT_EQ(text, CString(u"新任务"));
  const auto image = win32::RenderWindowToImageForTesting(form_->GetSafeHwnd());
  // A low bound on drawn pixels that only catches a form that came out nearly blank.
  EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 200);
  WritePicture("schedule_zh_CN");
}

// The pane with the library's own task information and parameters dialogs, as the program
// shows it, in English and in simplified Chinese.
TEST_F(ReportScheduleTest, TheLibrarysDialogsInThePaneInEnglishAndChinese) {
  // SetUp opened the pane with the recording dialogs. It has to be destroyed first, because new
  // makers count only for a pane opened after them, and a null maker gives the library's own
  // dialogs.
  DestroyPane(schedule_);
  report_desk::SetScheduleInfoDialogMaker(nullptr);
  report_desk::SetScheduleParamsDialogMaker(nullptr);
  OpenSchedule();
  // The cast fails with null if the pane still holds a recording dialog, whose window is a plain
  // CWnd.
  auto* info = dynamic_cast<CReportScheduleInfoDlg*>(schedule_->GetMediator()->GetInfoDlg()->GetDialogWindow());
  auto* params = dynamic_cast<CScheduleParameretsDlg*>(schedule_->GetMediator()->GetParamDlg()->GetDialogWindow());
  ASSERT_NE(info, nullptr);
  ASSERT_NE(params, nullptr);
  // Settings for the two parameters of report A: 3 is a plain text and 5 a date. Without them the
  // dialog would not know the names and kinds of the IDs.
  AnswerList<_report_settings_list_rsp_t>(IndexOf<CAPI_report_settings_list>(), 2,
                                          [](report_settings_item_t& item, int i) {
                                            item.ParamID = i == 0 ? 3 : 5;
                                            Put(item.ParamName, i == 0 ? "Account" : "Date");
                                            item.IsCombo = i == 0 ? 0 : 2;
                                          });
  AnswerTasks({{1, "Morning", 805}, {2, "Month end", 1730}});
  AnswerCatalogue();
  SelectTask(1);
  AnswerTaskReports({1, 2});
  // Selecting the first row shows report A, whose parameters are those just answered.
  reports().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(params->GetShownReportForTesting(), 1);
  ClosePane();
  frame_->SetWindowPos(nullptr, 0, 0, 1000, 560, SWP_NOZORDER);
  frame_->RecalcLayout();
  win32::PumpUntilIdleForTesting();

  // Ink where a person reads the labels, the time, the buttons and the parameter rows.
  const auto place = [&](CWnd* control) {
    CRect rect;
    control->GetWindowRect(&rect);
    form_->ScreenToClient(&rect);
    return rect;
  };
  const auto inked = [&](const char* picture) {
    const auto image = win32::RenderWindowToImageForTesting(form_->GetSafeHwnd());
    for (CWnd* control :
         {info->GetDlgItem(CReportScheduleInfoDlg::kNameLabel), info->GetDlgItem(CReportScheduleInfoDlg::kTimeLabel),
          info->GetDlgItem(CReportScheduleInfoDlg::kTimePicker),
          info->GetDlgItem(CReportScheduleInfoDlg::kConfirmButton), params->GetDlgItem(CScheduleParameretsDlg::kTitle),
          params->ValueControlForTesting(3)}) {
      // ASSERT_NE returns from the lambda alone, which is why the lambda gives back nothing. The
      // test itself goes on afterwards.
      ASSERT_NE(control, nullptr);
      const CRect rect = place(control);
      // A small bound per control, so a single label that is not drawn is found and named by its
      // place, which a count over the whole form would hide.
      EXPECT_GT(testsupport::InkInForTesting(image, rect), 5)
          << picture << ": no ink at " << rect.left << "," << rect.top << " " << rect.Width() << "x" << rect.Height();
    }
    WritePicture(picture);
  };
  CString name;
  info->GetDlgItem(CReportScheduleInfoDlg::kNameEdit)->GetWindowText(name);
  EXPECT_EQ(name, CString(u"Morning"));
  inked("schedule_dialogs_en");

  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  // Reaches the two dialogs through the pane. They are not told of the language here, so their
  // texts below show that the pane passes it on.
  schedule_->SetLang(2);
  win32::PumpUntilIdleForTesting();
  CString text;
  info->GetDlgItem(CReportScheduleInfoDlg::kTimeLabel)->GetWindowText(text);
  EXPECT_EQ(text, CString(u"计划时间 :"));
  params->GetDlgItem(CScheduleParameretsDlg::kTitle)->GetWindowText(text);
  EXPECT_EQ(text, CString(u"参数"));
  // Measures the places anew, so controls that moved with the language are still checked where
  // they are.
  inked("schedule_dialogs_zh_CN");
}

}  // namespace
}  // namespace report_desk_testing
