/*
 * Lets the user fill in the parameters of one report within a scheduled task, then adds the report
 * to the task or updates its stored values. The rows are built once, from a settings request sent
 * in OnInitDialog; ShowReportParams later picks and fills those a report needs. m_nTaskID,
 * m_nReportID and m_ParamIDs say what the dialog is editing, and a report ID of -1 means nothing.
 * Replies come back through closures, and successful changes are passed to the form by the
 * mediator.
 */
#include "report_desk/schedule_params_dlg.h"

#include <utility>

#include <boost/bind/bind.hpp>

#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/control_texts.h"
#include "module/report_desk_ids.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "params/param_rows.h"
#include "report_desk/schedule_dialog_links.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "win32/scroll_bar.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

IMPLEMENT_DYNAMIC(CScheduleParameretsDlg, CDialog)

BEGIN_MESSAGE_MAP(CScheduleParameretsDlg, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_WM_VSCROLL()
  ON_BN_CLICKED(CScheduleParameretsDlg::kUpdateButton, &CScheduleParameretsDlg::OnBnClickedUpdateParams)
  ON_MESSAGE(report_desk_ids::kLanguageMessage, &CScheduleParameretsDlg::OnLanguage)
END_MESSAGE_MAP()

CScheduleParameretsDlg::CScheduleParameretsDlg()
    : CDialog(kTemplate, nullptr),
      m_pRows(std::make_unique<report_desk::ParamRows>(report_desk::ParamRows::DateStyle::kShort)) {}

// The rows are released while their parent window still exists, and the window goes before the
// font and brush members it uses.
CScheduleParameretsDlg::~CScheduleParameretsDlg() {
  m_pRows.reset();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CScheduleParameretsDlg::CreateIn(CWnd* parent) { return report_desk::CreateChildDialog(*this, kTemplate, parent); }

void CScheduleParameretsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kUpdateButton, m_UpdateButton);
}

BOOL CScheduleParameretsDlg::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  m_UpdateButton.SetIcon(kUpdateIcon);
  m_UpdateButton.Invalidate();
  if (CWnd* title = GetDlgItem(kTitle)) {
    CClientDC dc(title);
    LOGFONTW bold{};
    // A negative height asks for a character height instead of a cell height. For 11 points at 96
    // dots per inch, 11 * 96 / 72 is 14.67, which MulDiv rounds to 15, giving -15.
    bold.lfHeight = -MulDiv(11, dc.GetDeviceCaps(LOGPIXELSY), 72);
    bold.lfWeight = FW_BOLD;
    bold.lfCharSet = DEFAULT_CHARSET;
    // Six characters are the five letters and the terminating zero.
    std::char_traits<char16_t>::copy(bold.lfFaceName, u"Arial", 6);
    m_TitleFont.CreateFontIndirect(&bold);
    title->SetFont(&m_TitleFont);
  }
  m_Background.CreateSolidBrush(RGB(210, 219, 221));
  // The dialog has no parameter rows until this request is answered.
  report_desk::RequestReportSettings(this,
                                     boost::bind(&CScheduleParameretsDlg::API_report_settings_list_RSP, this, _1, _2));
  SetLang(0);
  return result;
}

// A reply that ReadSettingsReply rejects creates no rows. The parsed data moves into the closure,
// so the reply itself is no longer needed.
void CScheduleParameretsDlg::API_report_settings_list_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                          boost::function<void()>* closure) {
  std::vector<report_desk::ReportParamData> params;
  report_desk::ParamCodeMap codes;
  if (!report_desk::ReadSettingsReply(handle, params, codes) || closure == nullptr) return;
  *closure = [this, params = std::move(params), codes = std::move(codes)] { CreateParamControls(params, codes); };
}

void CScheduleParameretsDlg::CreateParamControls(const std::vector<report_desk::ReportParamData>& params,
                                                 const report_desk::ParamCodeMap& codes) {
  m_pRows->Create(this, m_pControlFont, params, codes);
}

CWnd* CScheduleParameretsDlg::ValueControlForTesting(int id) { return m_pRows->ValueControl(id); }

const report_desk::ParamCodeMap& CScheduleParameretsDlg::CodesForTesting() const { return m_pRows->Codes(); }

// Returns the dialog to the state of having no report. The task ID is kept, so the next report
// still goes to the same task, and the update button is enabled although its handler does nothing
// while the report ID is -1.
void CScheduleParameretsDlg::ClearParams() {
  m_nReportID = -1;
  m_ParamIDs.clear();
  m_UpdateButton.EnableWindow(TRUE);
  m_pRows->HideAll();
  m_Scroll.Home(*this);
  CRect window;
  GetWindowRect(&window);
  m_nContentHeight = 0;
  // There are no rows to measure, so the window's own height is given as the range.
  report_desk::SetParamScrollRange(*this, window.Height());
}

// Values are matched to parameters by position, and a part with a slash is split into code and
// shown text. With IDs 3 and 7 and the values "12/Main,5", row 3 shows "Main" and has "12/Main"
// recorded as its code, while row 7 shows "5". Parts beyond the last ID are dropped. Empty values
// mean there is nothing stored to update, so the button is disabled.
void CScheduleParameretsDlg::ShowReportParams(int reportID, const std::vector<int>& parameterIDs,
                                              const CString& values) {
  m_UpdateButton.EnableWindow(values.IsEmpty() ? FALSE : TRUE);
  m_Scroll.Home(*this);
  m_ParamIDs = parameterIDs;
  std::vector<CString> shown;
  if (!values.IsEmpty()) {
    const std::vector<CString> parts = report_desk::SplitAtCommas(values);
    for (size_t i = 0; i < parts.size() && i < parameterIDs.size(); ++i) {
      const int slash = parts[i].Find(u'/');
      if (slash < 0) {
        shown.push_back(parts[i]);
        continue;
      }
      shown.push_back(parts[i].Mid(slash + 1));
      m_pRows->AddCode(parameterIDs[i], shown.back(), parts[i]);
    }
  }
  m_nReportID = reportID;
  // Rows of the previous report are hidden before the new ones are placed, and values are applied
  // last. The loop above never makes shown longer than parameterIDs, so the index holds for both.
  m_pRows->HideAll();
  m_nContentHeight = 0;
  PlaceRows(true);
  for (size_t i = 0; i < shown.size(); ++i) m_pRows->ApplyValue(parameterIDs[i], shown[i]);
}

// ShowReportParams passes true for moveNames and LayoutParamRows false; the height that Place
// returns also sets the scroll range.
void CScheduleParameretsDlg::PlaceRows(bool moveNames) {
  m_nContentHeight = m_pRows->Place(this, m_ParamIDs, moveNames);
  report_desk::SetParamScrollRange(*this, m_nContentHeight);
}

void CScheduleParameretsDlg::LayoutParamRows() {
  if (m_nReportID == -1 || m_nContentHeight == 0) return;
  // Scrolling goes back to the top before the rows are placed again, as ShowReportParams does with
  // Home.
  SendMessage(WM_VSCROLL, SB_TOP, 0);
  PlaceRows(false);
}

// True means that the request was sent, not that the report was stored. False means no request
// could be built, and nothing was sent.
bool CScheduleParameretsDlg::InsertTaskReport() {
  auto handle = report_desk::TaskReportInsert(*m_pRows, m_ParamIDs, m_nTaskID, m_nReportID, this,
                                              report_desk::LoadReportText(kTitle));
  if (!handle) return false;
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&CScheduleParameretsDlg::API_generate_report_task_insert_RSP, this, _1, m_nTaskID, _2);
  report_desk::SendReportRequest(handle);
  return true;
}

// Failure, refusal and success all lead to OnTaskReportInserted. Only a Result of 1 takes the ID
// from the reply; otherwise the ID bound at sending is used. On an error the closure is set before
// the throw, or it would never be set.
void CScheduleParameretsDlg::API_generate_report_task_insert_RSP(const boost::shared_ptr<CAPITrait>& handle, int taskID,
                                                                 boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) {
    if (closure != nullptr) *closure = [this, taskID] { OnTaskReportInserted(taskID); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const generate_report_task_insert_rsp*>(handle->m_pAPIStruct);
  const int shown = reply != nullptr && reply->Result == 1 ? reply->TaskID : taskID;
  if (closure != nullptr) *closure = [this, shown] { OnTaskReportInserted(shown); };
}

void CScheduleParameretsDlg::OnTaskReportInserted(int taskID) {
  // If the request was sent for task 4 and task 7 is now selected, the reply must not clear what
  // the user is entering for 7.
  if (taskID != m_nTaskID) return;
  ClearParams();
  if (m_pMediator != nullptr) m_pMediator->LoadTask(taskID);
}

void CScheduleParameretsDlg::OnBnClickedUpdateParams() {
  if (m_nReportID == -1 || m_ParamIDs.empty()) return;
  CString values;
  // Besides the array for the request, this fills values with the same parameters as text, which
  // travels with the callback to update the form on success.
  report_desk::ParamArray params =
      report_desk::BuildParamArray(*m_pRows, m_ParamIDs, this, report_desk::LoadReportText(kTitle), values);
  if (!params) return;
  auto handle = CAPI_generate_report_task_update_field::CreateInstance();
  auto& field = handle->GetData();
  field.TaskID = m_nTaskID;
  field.ReportID = m_nReportID;
  // The count comes from the same ID list that the array was built from, and the two have to
  // agree.
  field.TotalItem = static_cast<int>(m_ParamIDs.size());
  // After release the local pointer no longer owns the array; the request field holds it.
  field.Params = params.release();
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&CScheduleParameretsDlg::API_generate_report_task_update_RSP, this, _1, values, _2);
  report_desk::SendReportRequest(handle);
  m_UpdateButton.EnableWindow(FALSE);
}

// A failed or refused update is passed on as -1 for both IDs, so the one closure target can enable
// the button in every case.
void CScheduleParameretsDlg::API_generate_report_task_update_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                                 const CString& values,
                                                                 boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) {
    if (closure != nullptr) *closure = [this, values] { OnTaskReportUpdated(-1, -1, values); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const generate_report_task_update_rsp*>(handle->m_pAPIStruct);
  const bool done = reply != nullptr && reply->Result == 1;
  const int taskID = done ? reply->TaskID : -1;
  const int reportID = done ? reply->ReportID : -1;
  if (closure != nullptr)
    *closure = [this, taskID, reportID, values] { OnTaskReportUpdated(taskID, reportID, values); };
}

// The button is enabled before the test, so the user can try again after a failure; the form keeps
// its old values then.
void CScheduleParameretsDlg::OnTaskReportUpdated(int taskID, int reportID, const CString& values) {
  m_UpdateButton.EnableWindow(TRUE);
  if (taskID == -1) return;
  if (m_pMediator != nullptr) m_pMediator->UpdateReportParamValues(reportID, values);
}

// The number is ignored, which is why OnInitDialog can pass 0.
void CScheduleParameretsDlg::SetLang(int) {
  report_desk::LoadControlTexts(*this, {u"DIALOG", u"BUTTON"});
  report_desk::LoadParamTitle(*this, kTitle);
}

LRESULT CScheduleParameretsDlg::OnLanguage(WPARAM wParam, LPARAM) {
  SetLang(static_cast<int>(wParam));
  return 0;
}

// A null brush from ParamDialogColour means it does not handle this control, and the base class
// decides.
HBRUSH CScheduleParameretsDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (HBRUSH brush = report_desk::ParamDialogColour(pDC, nCtlColor, m_Background)) return brush;
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CScheduleParameretsDlg::OnEraseBkgnd(CDC* pDC) {
  report_desk::FillParamBackground(*this, pDC, m_Background);
  // TRUE tells Windows that the background is done, so it is not erased a second time.
  return TRUE;
}

void CScheduleParameretsDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  m_Scroll.Step(*this, nSBCode, static_cast<int>(nPos));
  CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}
