/*
 * Keeps the scheduled tasks in a tree control and in m_Tasks, and sends the requests that list,
 * add and delete them. The two stores mirror each other: a tree item's data holds the task ID, and
 * the entry under that ID holds the tree item. Reply handlers only read the reply and leave the
 * change to the window in closure, for their caller to run. Selecting a task passes it to the form
 * and dialogs through the mediator, while new and deleted tasks are also announced to the
 * generator window.
 */
#include <cstdio>
#include <memory>
#include <utility>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/narrow_field.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_new_task_dlg.h"
#include "report_desk/report_schedule_views.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "win32/cursor.h"
#include "win32/resource_table.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

TaskData TaskOf(const report_task_item_t& item) {
  return {report_desk::NarrowField(item.TaskName), item.TaskID, item.TaskDateTime};
}

// Null stands for nothing to show: a reply of another type, no item array, or a count of zero or
// less. A non-null result therefore has at least one item. Errors are thrown as a pointer in the
// MFC manner, so they must be caught as one.
const report_task_list_rsp* TaskListOf(const CAPITrait& handle) {
  if (handle.m_pRspError != nullptr) throw new CAPIException(handle.m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const report_task_list_rsp*>(handle.m_pAPIStruct);
  return reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0 ? nullptr : reply;
}

}  // namespace

IMPLEMENT_DYNCREATE(CReportScheduleTreeView, CBaseFormView)

BEGIN_MESSAGE_MAP(CReportScheduleTreeView, CBaseFormView)
  ON_BN_CLICKED(CReportScheduleTreeView::kNewTaskButton, &CReportScheduleTreeView::OnBnClickedNewTask)
  ON_WM_SIZE()
  ON_NOTIFY(TVN_SELCHANGED, CReportScheduleTreeView::kTree, &CReportScheduleTreeView::OnTvnSelchangedTaskTree)
  ON_NOTIFY(NM_RCLICK, CReportScheduleTreeView::kTree, &CReportScheduleTreeView::OnNMRClickTaskTree)
  ON_COMMAND(CReportScheduleTreeView::kDeleteCommand, &CReportScheduleTreeView::OnDelTask)
END_MESSAGE_MAP()

CReportScheduleTreeView::CReportScheduleTreeView() : CBaseFormView(kTemplate) {}
CReportScheduleTreeView::~CReportScheduleTreeView() = default;

void CReportScheduleTreeView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kTree, m_wndTree);
  DDX_Control(pDX, kNewTaskButton, m_btnNewTask);
}

void CReportScheduleTreeView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  // The framework may call this again for the same view; the flag keeps the image list and the
  // first request from being made twice.
  if (m_bStarted) return;
  m_bStarted = true;
  // The tree and the button fill the view: it never scrolls.
  SetScrollSizes(MM_TEXT, CSize(1, 1));
  // The list has to exist before the icon is added. That icon becomes image 0, the index
  // InsertTask gives for both the normal and the selected state.
  m_Images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 0);
  if (HICON icon = LoadIconW(report_desk::ModuleHandle(), MAKEINTRESOURCEW(14208))) m_Images.Add(icon);
  if (m_wndTree.GetSafeHwnd() != nullptr) m_wndTree.SetImageList(&m_Images, TVSIL_NORMAL);
  // The opening request carries 0 instead of the ID of one task; RequestTask later uses the same
  // handler for single tasks.
  SendTaskList(0, &CReportScheduleTreeView::API_report_task_list_RSP);
  SetLang(CConfigData::GetInstance()->GetLangue());
  // A WM_SIZE that arrived before the controls were attached did nothing in OnSize, so the layout
  // is done by hand here.
  CRect client;
  GetClientRect(&client);
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

// The language number is not used: the text comes from LoadReportText. The handle test lets this
// be called before the button is attached.
void CReportScheduleTreeView::SetLang(int) {
  if (m_btnNewTask.GetSafeHwnd() != nullptr) m_btnNewTask.SetWindowText(report_desk::LoadReportText(kNewTaskButton));
}

// The callback decides what follows the reply: API_report_task_list_RSP just fills the tree, while
// API_report_new_task_RSP also notifies the generator.
void CReportScheduleTreeView::SendTaskList(
    int taskID,
    void (CReportScheduleTreeView::*callback)(const boost::shared_ptr<CAPITrait>&, boost::function<void()>*)) {
  auto handle = CAPI_report_task_list_field::CreateInstance();
  handle->GetData().TaskID = taskID;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(callback, this, _1, _2);
  report_desk::SendReportRequest(handle);
}

void CReportScheduleTreeView::RequestTask(int taskID) {
  if (taskID == -1) return;
  SendTaskList(taskID, &CReportScheduleTreeView::API_report_task_list_RSP);
}

void CReportScheduleTreeView::API_report_task_list_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                       boost::function<void()>* closure) {
  const report_task_list_rsp* reply = TaskListOf(*handle);
  if (reply == nullptr || closure == nullptr) return;
  std::vector<TaskData> tasks;
  // The tasks are copied out here, so the closure needs nothing from the reply when it runs.
  for (int i = 0; i < reply->TotalItem; ++i) tasks.push_back(TaskOf(reply->Items[i]));
  *closure = [this, tasks = std::move(tasks)] { AddTasks(tasks); };
}

void CReportScheduleTreeView::InsertTask(const TaskData& task) {
  // A task may arrive both in the full list and through RequestTask; the second arrival is
  // dropped, and the name and time already held stay as they are.
  if (m_Tasks.count(task.TaskID) != 0 || m_wndTree.GetSafeHwnd() == nullptr) return;
  HTREEITEM item = m_wndTree.InsertItem(task.TaskName.GetString(), 0, 0, TVI_ROOT, TVI_LAST);
  // The selection and right-click handlers get from a clicked item back to its task through this
  // ID.
  m_wndTree.SetItemData(item, static_cast<DWORD_PTR>(task.TaskID));
  m_Tasks[task.TaskID] = {task.TaskName, task.TaskID, task.TaskDateTime, item};
}

void CReportScheduleTreeView::AddTasks(const std::vector<TaskData>& tasks) {
  for (const TaskData& task : tasks) InsertTask(task);
}

// A cancelled dialog sends nothing. Otherwise NEW TASK stays disabled from the request until
// OnTaskInserted runs, which keeps a second click from adding another task meanwhile.
void CReportScheduleTreeView::OnBnClickedNewTask() {
  CReportNewTaskDlg dialog(this);
  if (dialog.DoModal() != IDOK) return;
  auto handle = CAPI_report_task_insert_field::CreateInstance();
  report_task_insert_field& field = handle->GetData();
  // The dialog refuses a name the field cannot hold: nothing is cut here.
  const CW2A name(dialog.m_strTaskName.GetString(), CP_ACP);
  std::snprintf(field.TaskName, sizeof(field.TaskName), "%s", static_cast<const char*>(name));
  field.TaskDateTime = dialog.GetTaskDateTime();
  std::snprintf(field.CreatedBy, sizeof(field.CreatedBy), "%s", CCommData::GetInstance()->GetUserLogin().AccountID);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CReportScheduleTreeView::API_report_task_insert_RSP, this, _1, _2);
  m_btnNewTask.EnableWindow(FALSE);
  report_desk::SendReportRequest(handle);
}

void CReportScheduleTreeView::API_report_task_insert_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                         boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) {
    // The closure is set before the throw, so a caller that still runs it after the error enables
    // the button again.
    if (closure != nullptr) *closure = [this] { OnTaskInserted(-1); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const report_task_insert_rsp*>(handle->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  // A refusal enables NEW TASK again as a failure does.
  const int taskID = reply->Result == 1 ? reply->TaskID : -1;
  *closure = [this, taskID] { OnTaskInserted(taskID); };
}

// Every outcome ends here, with -1 for no new task. Only the ID is taken from the insert reply, so
// a second request fetches the stored name and time.
void CReportScheduleTreeView::OnTaskInserted(int taskID) {
  m_btnNewTask.EnableWindow(TRUE);
  if (taskID == -1) return;
  SendTaskList(taskID, &CReportScheduleTreeView::API_report_new_task_RSP);
}

// Items[0] can be read without a further check because TaskListOf returns null for an empty list.
void CReportScheduleTreeView::API_report_new_task_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                      boost::function<void()>* closure) {
  const report_task_list_rsp* reply = TaskListOf(*handle);
  if (reply == nullptr || closure == nullptr) return;
  *closure = [this, task = TaskOf(reply->Items[0])] { AddTask(task); };
}

// The message below carries a pointer to task. SendMessageW returns only after the receiver has
// handled it, so the pointer holds for that long; a posted message would outlive it.
void CReportScheduleTreeView::AddTask(const TaskData& task) {
  InsertTask(task);
  // Told even of a task the tree held already: the generator's list may lack it.
  if (CReportGeneratorPane::m_hGeneratorWnd != nullptr) {
    ::SendMessageW(CReportGeneratorPane::m_hGeneratorWnd, WM_TASK_ADDED, static_cast<WPARAM>(task.TaskID),
                   reinterpret_cast<LPARAM>(&task));
  }
}

void CReportScheduleTreeView::OnNMRClickTaskTree(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  CPoint cursor;
  // Two copies of the position are needed: the menu opens at screen coordinates, while HitTest
  // wants coordinates relative to the tree.
  GetCursorPos(&cursor);
  CPoint point = cursor;
  m_wndTree.ScreenToClient(&point);
  const HTREEITEM item = m_wndTree.HitTest(point);
  if (item == nullptr) return;
  // The right-clicked task need not be the selected one, so its ID is kept for OnDelTask, which
  // runs when the menu's command arrives.
  m_nContextTaskID = static_cast<int>(m_wndTree.GetItemData(item));
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kDeleteCommand, u"Del");
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

// The ID is taken once and reset to -1, so a repeated command does not delete the same task again.
// The lookup also stops a task that left the tree while the menu was open.
void CReportScheduleTreeView::OnDelTask() {
  const int taskID = m_nContextTaskID;
  m_nContextTaskID = -1;
  if (m_Tasks.count(taskID) == 0) return;
  auto handle = CAPI_report_task_delete_field::CreateInstance();
  handle->GetData().TaskID = taskID;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CReportScheduleTreeView::API_report_task_delete_RSP, this, _1, _2);
  report_desk::SendReportRequest(handle);
}

void CReportScheduleTreeView::API_report_task_delete_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                         boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const report_task_delete_rsp*>(handle->m_pAPIStruct);
  // Any Result other than 1 leaves the tree as it was.
  if (reply == nullptr || reply->Result != 1 || closure == nullptr) return;
  *closure = [this, taskID = reply->TaskID] { RemoveTask(taskID); };
}

// The generator is told first, and even when this tree does not hold the task.
void CReportScheduleTreeView::RemoveTask(int taskID) {
  if (CReportGeneratorPane::m_hGeneratorWnd != nullptr) {
    ::SendMessageW(CReportGeneratorPane::m_hGeneratorWnd, WM_TASK_DELETED, static_cast<WPARAM>(taskID), 0);
  }
  const auto found = m_Tasks.find(taskID);
  if (found != m_Tasks.end()) {
    // The entry supplies the item handle, so it is erased last. Deleting the selected item can
    // make the control select another at once, which runs ShowTask before this call returns.
    m_wndTree.DeleteItem(found->second.Item);
    m_Tasks.erase(found);
  }
  // With the last item gone there is nothing left to select, and OnTvnSelchangedTaskTree ignores a
  // null item, so the form's task controls are hidden from here.
  if (m_wndTree.GetCount() == 0 && m_pMediator != nullptr && m_pMediator->GetFormView() != nullptr) {
    m_pMediator->GetFormView()->ShowTaskControls(false);
  }
}

void CReportScheduleTreeView::OnTvnSelchangedTaskTree(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
  if (change->itemNew.hItem == nullptr) return;
  ShowTask(static_cast<int>(m_wndTree.GetItemData(change->itemNew.hItem)));
}

// The parameter dialog learns the new ID before the form loads the task. That dialog compares the
// ID with late insert replies, so it must not keep the previous task's. The form's controls are
// shown last, after its data was asked for.
void CReportScheduleTreeView::ShowTask(int taskID) {
  const auto found = m_Tasks.find(taskID);
  if (found == m_Tasks.end() || m_pMediator == nullptr) return;
  if (IScheduleParamsDialog* params = m_pMediator->GetParamDlg()) params->SetTaskID(taskID);
  CReportScheduleFormView* form = m_pMediator->GetFormView();
  if (form != nullptr) form->LoadTask(taskID);
  if (IScheduleInfoDialog* info = m_pMediator->GetInfoDlg()) {
    info->SetTask(taskID, found->second.TaskName, found->second.TaskDateTime);
  }
  if (form != nullptr) form->ShowTaskControls(true);
}

// Bit 1 of flags stands for the name and bit 2 for the time, so 3 updates both. With 2 the name
// argument is ignored and the tree text stays. An unknown task is not added.
void CReportScheduleTreeView::UpdateTask(int taskID, const CString& name, int taskDateTime, int flags) {
  const auto found = m_Tasks.find(taskID);
  if (found == m_Tasks.end()) return;
  if (flags & 1) {
    found->second.TaskName = name;
    m_wndTree.SetItemText(found->second.Item, name.GetString());
  }
  if (flags & 2) found->second.TaskDateTime = taskDateTime;
}

// The pointer leads into m_Tasks and ends when RemoveTask erases that entry.
const CReportScheduleTreeView::TaskEntry* CReportScheduleTreeView::FindTaskForTesting(int taskID) const {
  const auto found = m_Tasks.find(taskID);
  return found == m_Tasks.end() ? nullptr : &found->second;
}

// The button takes a strip 40 pixels high at the bottom and the tree the rest: at 200 by 300 the
// tree is 260 high and the button starts at 260. Sizes that come before both controls exist are
// skipped.
void CReportScheduleTreeView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  if (m_btnNewTask.GetSafeHwnd() == nullptr || m_wndTree.GetSafeHwnd() == nullptr) return;
  m_wndTree.MoveWindow(0, 0, cx, cy - 40, TRUE);
  m_btnNewTask.MoveWindow(0, cy - 40, cx, 40, TRUE);
}
