#include "report_desk/report_schedule_info_dlg.h"

#include <cstdio>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/control_texts.h"
#include "module/report_desk_ids.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/schedule_dialog_links.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "ui/widgets/trv_message_box.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr int kUnreadableTime = 14299;

bool IsTimeOfDay(int taskDateTime) { return taskDateTime >= 0 && taskDateTime / 100 <= 23 && taskDateTime % 100 <= 59; }

}  // namespace

IMPLEMENT_DYNAMIC(CReportScheduleInfoDlg, CDialog)

BEGIN_MESSAGE_MAP(CReportScheduleInfoDlg, CDialog)
  ON_BN_CLICKED(CReportScheduleInfoDlg::kConfirmButton, &CReportScheduleInfoDlg::OnBnClickedConfirm)
  ON_MESSAGE(report_desk_ids::kLanguageMessage, &CReportScheduleInfoDlg::OnLanguage)
END_MESSAGE_MAP()

CReportScheduleInfoDlg::CReportScheduleInfoDlg() : CDialog(kTemplate, nullptr), m_Time(1985, 5, 14, 0, 0, 0) {}

CReportScheduleInfoDlg::~CReportScheduleInfoDlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CReportScheduleInfoDlg::CreateIn(CWnd* parent) { return report_desk::CreateChildDialog(*this, kTemplate, parent); }

void CReportScheduleInfoDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kNameEdit, m_strName);
  DDX_DateTimeCtrl(pDX, kTimePicker, m_Time);
}

BOOL CReportScheduleInfoDlg::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  if (m_pCaptionFont != nullptr) {
    for (int id : {kGroup, kNameLabel, kTimeLabel}) {
      if (CWnd* wnd = GetDlgItem(id)) wnd->SetFont(m_pCaptionFont);
    }
  }
  if (auto* edit = static_cast<CEdit*>(GetDlgItem(kNameEdit))) edit->SetLimitText(kMaxNameChars);
  report_desk::LoadControlTexts(*this, {u"STATIC", u"BUTTON"});
  return result;
}

LRESULT CReportScheduleInfoDlg::OnLanguage(WPARAM, LPARAM) {
  report_desk::LoadControlTexts(*this, {u"STATIC", u"BUTTON"});
  return 0;
}

void CReportScheduleInfoDlg::EnableControls(BOOL enable) {
  for (int id : {kConfirmButton, kNameEdit, kTimePicker}) {
    if (CWnd* wnd = GetDlgItem(id)) wnd->EnableWindow(enable);
  }
  // A time that is no time of day is never sent: CONFIRM stays off for that task.
  if (!m_bTimeShown) {
    if (CWnd* confirm = GetDlgItem(kConfirmButton)) confirm->EnableWindow(FALSE);
  }
}

void CReportScheduleInfoDlg::SetTask(int taskID, const CString& name, int taskDateTime) {
  m_nTaskID = taskID;
  m_strName = name;
  m_strShownName = name;
  m_bTimeShown = IsTimeOfDay(taskDateTime);
  m_Time = m_bTimeShown ? COleDateTime(1985, 5, 14, taskDateTime / 100, taskDateTime % 100, 0)
                        : COleDateTime(1985, 5, 14, 0, 0, 0);
  m_nShownDateTime = taskDateTime;
  UpdateData(FALSE);
  if (CWnd* unreadable = GetDlgItem(kUnreadableTime)) {
    CString text;
    if (!m_bTimeShown) text.Format(u"%02d:%02d", taskDateTime / 100, taskDateTime % 100);
    unreadable->SetWindowText(text.GetString());
    unreadable->ShowWindow(m_bTimeShown ? SW_HIDE : SW_SHOW);
  }
  if (CWnd* picker = GetDlgItem(kTimePicker)) picker->ShowWindow(m_bTimeShown ? SW_SHOW : SW_HIDE);
  EnableControls(TRUE);
}

CString CReportScheduleInfoDlg::UnreadableTimeForTesting() const {
  CString text;
  const CWnd* unreadable = GetDlgItem(kUnreadableTime);
  if (unreadable != nullptr && unreadable->IsWindowVisible()) unreadable->GetWindowText(text);
  return text;
}

void CReportScheduleInfoDlg::OnBnClickedConfirm() {
  if (m_nTaskID == -1 || !m_bTimeShown) return;
  if (!UpdateData(TRUE)) return;
  const CW2A narrow(m_strName.GetString(), CP_ACP);
  const bool renamed = m_strName != m_strShownName;
  auto handle = CAPI_report_task_update_field::CreateInstance();
  auto& field = handle->GetData();
  // Cut, a name would lose the end of a character: it is refused.
  if (renamed && std::strlen(narrow) >= sizeof(field.TaskName)) {
    TrvMessageBox(this, report_desk::LoadReportText(kGroup).GetString(),
                  report_desk::LoadReportText(report_desk_ids::kTaskNameTooLongText).GetString(), nullptr, CSize(0, 0),
                  kTrvMessageBoxOk, 1);
    return;
  }
  EnableControls(FALSE);
  field.TaskID = m_nTaskID;
  const int hour = m_Time.GetStatus() == COleDateTime::valid ? m_Time.GetHour() : -1;
  const int minute = m_Time.GetStatus() == COleDateTime::valid ? m_Time.GetMinute() : -1;
  const int time = hour * 100 + minute;
  if (time != m_nShownDateTime) {
    field.TaskDateTime = time;
    field.UpdateFlag |= 2;
  }
  if (renamed) {
    std::snprintf(field.TaskName, sizeof(field.TaskName), "%s", static_cast<LPCSTR>(narrow));
    field.UpdateFlag |= 1;
  }
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&CReportScheduleInfoDlg::API_report_task_update_RSP, this, _1, m_strName, field.TaskDateTime, _2);
  report_desk::SendReportRequest(handle);
}

void CReportScheduleInfoDlg::API_report_task_update_RSP(const boost::shared_ptr<CAPITrait>& handle, const CString& name,
                                                        int taskDateTime, boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) {
    if (closure != nullptr) *closure = [this] { OnTaskUpdated(-1, CString(), 0, 0); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const report_task_update_rsp*>(handle->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  const int taskID = reply->TaskID;
  const int flags = reply->UpdateFlag;
  *closure = [this, taskID, name, taskDateTime, flags] { OnTaskUpdated(taskID, name, taskDateTime, flags); };
}

void CReportScheduleInfoDlg::OnTaskUpdated(int taskID, const CString& name, int taskDateTime, int flags) {
  if (taskID == m_nTaskID) EnableControls(TRUE);
  if (taskID != -1 && m_pMediator != nullptr) m_pMediator->UpdateTask(taskID, name, taskDateTime, flags);
}
