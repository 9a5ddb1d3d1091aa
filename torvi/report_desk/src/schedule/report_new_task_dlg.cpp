#include "report_desk/report_new_task_dlg.h"

#include "config_store/res_mgr.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"
#include "mfc/string_conversion.h"
#include "module/report_desk_ids.h"
#include "module/report_desk_module.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/dialog_message.h"
#include "win32/window.h"

namespace {

// The task requests' TaskName field: 100 bytes, the terminator included.
constexpr int kTaskNameBytes = 99;

}  // namespace

IMPLEMENT_DYNAMIC(CReportNewTaskDlg, CDialog)

BEGIN_MESSAGE_MAP(CReportNewTaskDlg, CDialog)
  ON_BN_CLICKED(CReportNewTaskDlg::kCreateButton, &CReportNewTaskDlg::OnCreateTask)
END_MESSAGE_MAP()

CReportNewTaskDlg::CReportNewTaskDlg(CWnd* pParent)
    : CDialog(kTemplate, pParent), m_ScheduleTime(1985, 5, 14, 0, 0, 0) {}

CReportNewTaskDlg::~CReportNewTaskDlg() = default;

INT_PTR CReportNewTaskDlg::DoModal() {
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  const INT_PTR result = CDialog::DoModal();
  AfxSetResourceHandle(previous);
  return result;
}

void CReportNewTaskDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kNameEdit, m_strTaskName);
  DDX_DateTimeCtrl(pDX, kTimePicker, m_ScheduleTime);
}

BOOL CReportNewTaskDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_strTaskName = u"Task";
  if (auto* edit = static_cast<CEdit*>(GetDlgItem(kNameEdit))) edit->SetLimitText(kMaxNameChars);
  UpdateData(FALSE);
  const CString caption = report_desk::LoadReportText(report_desk_ids::kNewTaskCaptionText);
  if (!caption.IsEmpty()) SetWindowText(caption);
  for (int id : {14210, 14212, kCreateButton}) {
    const CString text = report_desk::LoadReportText(static_cast<UINT>(id));
    if (!text.IsEmpty() && GetDlgItem(id) != nullptr) GetDlgItem(id)->SetWindowText(text);
  }
  return TRUE;
}

void CReportNewTaskDlg::OnCreateTask() {
  if (!UpdateData(TRUE)) return;
  const CW2A narrow(m_strTaskName.GetString(), CP_ACP);
  if (static_cast<int>(std::char_traits<char>::length(narrow)) > kTaskNameBytes) {
    TrvMessageBox(this, report_desk::LoadReportText(report_desk_ids::kNewTaskCaptionText).GetString(),
                  report_desk::LoadReportText(report_desk_ids::kTaskNameTooLongText).GetString(), nullptr, CSize(0, 0),
                  kTrvMessageBoxOk, 1);
    return;
  }
  EndDialog(IDOK);
}
