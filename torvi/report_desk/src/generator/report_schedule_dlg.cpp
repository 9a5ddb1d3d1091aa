#include "report_desk/report_schedule_dlg.h"

#include <cstdio>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/created_by.h"
#include "module/narrow_field.h"
#include "module/report_desk_ids.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_new_task_dlg.h"
#include "report_desk/report_schedule_pane.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

IMPLEMENT_DYNAMIC(CReportScheduleDlg, CDialog)

BEGIN_MESSAGE_MAP(CReportScheduleDlg, CDialog)
  ON_CBN_SELCHANGE(CReportScheduleDlg::kTaskCombo, &CReportScheduleDlg::OnCbnSelchangeTaskCombo)
  ON_BN_CLICKED(CReportScheduleDlg::kAddButton, &CReportScheduleDlg::OnBnClickedAdd)
  ON_MESSAGE(report_desk_ids::kLanguageMessage, &CReportScheduleDlg::OnLanguage)
END_MESSAGE_MAP()

CReportScheduleDlg::CReportScheduleDlg() : CDialog(kTemplate, nullptr) {}

CReportScheduleDlg::~CReportScheduleDlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CReportScheduleDlg::CreateIn(CWnd* parent) { return report_desk::CreateChildDialog(*this, kTemplate, parent); }

void CReportScheduleDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTaskCombo, m_TaskList);
}

BOOL CReportScheduleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pCaptionFont != nullptr) {
    for (int id : {kGroup, kLabel}) {
      if (CWnd* wnd = GetDlgItem(id)) wnd->SetFont(m_pCaptionFont);
    }
  }
  const int last = m_TaskList.AddString(kInsertNewTask);
  m_TaskList.SetItemData(last, 0);
  auto handle = CAPI_report_task_list_field::CreateInstance();
  handle->GetData().TaskID = 0;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CReportScheduleDlg::API_report_task_list_RSP, this, _1, _2);
  report_desk::SendReportRequest(handle);
  SetLang(0);
  return TRUE;
}

void CReportScheduleDlg::API_report_task_list_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                  boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const report_task_list_rsp*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0 || closure == nullptr) return;
  std::vector<TaskData> tasks;
  for (int i = 0; i < reply->TotalItem; ++i) {
    tasks.push_back({report_desk::NarrowField(reply->Items[i].TaskName), reply->Items[i].TaskID});
  }
  *closure = [this, tasks = std::move(tasks)] { AddTasks(tasks); };
}

void CReportScheduleDlg::AddTasks(const std::vector<TaskData>& tasks) {
  const int before = m_TaskList.GetCount();
  for (size_t i = 0; i < tasks.size(); ++i) {
    const int at = m_TaskList.InsertString(before - 1 + static_cast<int>(i), tasks[i].TaskName.GetString());
    if (at >= 0) m_TaskList.SetItemData(at, static_cast<DWORD_PTR>(tasks[i].TaskID));
  }
}

void CReportScheduleDlg::InsertTask(int taskID, const CString& name) {
  const int at = m_TaskList.InsertString(m_TaskList.GetCount() - 1, name.GetString());
  if (at >= 0) m_TaskList.SetItemData(at, static_cast<DWORD_PTR>(taskID));
}

void CReportScheduleDlg::DeleteTask(int taskID) {
  // The last entry is the new-task one, whatever its item data.
  for (int i = 0; i + 1 < m_TaskList.GetCount(); ++i) {
    if (static_cast<int>(m_TaskList.GetItemData(i)) != taskID) continue;
    if (m_TaskList.GetCurSel() == i) m_TaskList.SetCurSel(-1);
    m_TaskList.DeleteString(static_cast<UINT>(i));
    return;
  }
}

void CReportScheduleDlg::EnableAdd() {
  if (CWnd* add = GetDlgItem(kAddButton)) add->EnableWindow(TRUE);
}

void CReportScheduleDlg::OnCbnSelchangeTaskCombo() {
  if (m_TaskList.GetCurSel() != m_TaskList.GetCount() - 1) return;
  CReportNewTaskDlg dialog(this);
  if (dialog.DoModal() == IDOK) {
    auto handle = CAPI_report_task_insert_field::CreateInstance();
    auto& field = handle->GetData();
    // The dialog refuses a name its field cannot hold.
    const CW2A narrow(dialog.m_strTaskName.GetString(), CP_ACP);
    std::snprintf(field.TaskName, sizeof(field.TaskName), "%s", static_cast<LPCSTR>(narrow));
    field.TaskDateTime = dialog.GetTaskDateTime();
    report_desk::CopyCreatedBy(field.CreatedBy);
    handle->m_pVistor = this;
    handle->m_fnCallback =
        boost::bind(&CReportScheduleDlg::API_report_task_insert_RSP, this, _1, dialog.m_strTaskName, _2);
    report_desk::SendReportRequest(handle);
  }
  m_TaskList.SetCurSel(-1);
}

void CReportScheduleDlg::API_report_task_insert_RSP(const boost::shared_ptr<CAPITrait>& handle, const CString& name,
                                                    boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const report_task_insert_rsp*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Result != 1 || closure == nullptr) return;
  const int taskID = reply->TaskID;
  *closure = [this, name, taskID] { OnTaskInserted(name, taskID); };
}

void CReportScheduleDlg::OnTaskInserted(const CString& name, int taskID) {
  InsertTask(taskID, name);
  if (HWND schedule = CReportSchedulePane::m_hScheReportWnd) {
    ::PostMessageW(schedule, WM_TASK_ADDED, static_cast<WPARAM>(taskID), 0);
  }
}

void CReportScheduleDlg::OnBnClickedAdd() {
  const int selected = m_TaskList.GetCurSel();
  if (m_pMediator == nullptr || selected < 0 || selected == m_TaskList.GetCount() - 1) return;
  const int taskID = static_cast<int>(m_TaskList.GetItemData(selected));
  if (!m_pMediator->AddReportToTask(taskID)) return;
  if (CWnd* add = GetDlgItem(kAddButton)) add->EnableWindow(FALSE);
}

void CReportScheduleDlg::SetLang(int) {
  for (int id : {kGroup, kLabel, kAddButton}) {
    const CString text = report_desk::LoadReportText(static_cast<UINT>(id));
    if (CWnd* wnd = GetDlgItem(id); wnd != nullptr && !text.IsEmpty()) wnd->SetWindowText(text.GetString());
  }
  // The group box draws its text on the panel's background: the old text is painted over.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

LRESULT CReportScheduleDlg::OnLanguage(WPARAM wParam, LPARAM) {
  SetLang(static_cast<int>(wParam));
  return 0;
}
