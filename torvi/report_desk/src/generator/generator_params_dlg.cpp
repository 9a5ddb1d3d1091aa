/*
 * Shows the input rows for the selected report's parameters and turns their values into requests.
 * The settings reply creates the rows through CreateParamControls; ShowReportParams then places
 * those that a report uses. GenerateReport and AddReportToTask read the same rows and send a
 * request each. Answers are decoded in the Rsp methods, which hand a closure to their caller, and
 * the Done methods pass the outcome to the form view, the schedule dialog or the schedule pane.
 */
#include "report_desk/generator_params_dlg.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/created_by.h"
#include "module/narrow_field.h"
#include "module/report_desk_ids.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "params/param_rows.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
#include "report_desk/report_schedule_dlg.h"
#include "report_desk/report_schedule_pane.h"
#include "report_desk/report_tool_tip_dlg.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handle_record.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/scroll_bar.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

IMPLEMENT_DYNAMIC(CGeneratorParameretsDlg, CDialog)

BEGIN_MESSAGE_MAP(CGeneratorParameretsDlg, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_WM_VSCROLL()
  ON_MESSAGE(report_desk_ids::kLanguageMessage, &CGeneratorParameretsDlg::OnLanguage)
END_MESSAGE_MAP()

CGeneratorParameretsDlg::CGeneratorParameretsDlg()
    : CDialog(kTemplate, nullptr),
      m_pRows(std::make_unique<report_desk::ParamRows>(report_desk::ParamRows::DateStyle::kIso)) {}

// The rows go first, while the window they were created on still exists.
CGeneratorParameretsDlg::~CGeneratorParameretsDlg() {
  m_pRows.reset();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CGeneratorParameretsDlg::CreateIn(CWnd* parent) {
  return report_desk::CreateChildDialog(*this, kTemplate, parent);
}

BOOL CGeneratorParameretsDlg::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  // CreatePointFont counts in tenths of a point, so 110 is 11 points. It takes no weight, so the
  // bold font is made from this one's LOGFONT.
  m_TitleFont.CreatePointFont(110, u"Arial");
  LOGFONTW bold{};
  m_TitleFont.GetLogFont(&bold);
  bold.lfWeight = FW_BOLD;
  // A CFont holds one GDI handle, so the first font must be released before CreateFontIndirect
  // attaches another.
  m_TitleFont.DeleteObject();
  m_TitleFont.CreateFontIndirect(&bold);
  if (CWnd* title = GetDlgItem(kTitle)) title->SetFont(&m_TitleFont);
  m_Background.CreateSolidBrush(RGB(210, 219, 221));
  // The rows do not exist yet when this handler returns. They are made once the closure from the
  // settings reply runs.
  report_desk::RequestReportSettings(this,
                                     boost::bind(&CGeneratorParameretsDlg::OnReportSettingsListRsp, this, _1, _2));
  OnLanguage(0, 0);
  return result;
}

void CGeneratorParameretsDlg::OnReportSettingsListRsp(const boost::shared_ptr<CAPITrait>& handle,
                                                      boost::function<void()>* closure) {
  std::vector<report_desk::ReportParamData> params;
  report_desk::ParamCodeMap codes;
  // A reply that cannot be read leaves the closure unset, so no controls are created. Otherwise
  // the lists are moved into the closure, which then no longer depends on the reply.
  if (!report_desk::ReadSettingsReply(handle, params, codes) || closure == nullptr) return;
  *closure = [this, params = std::move(params), codes = std::move(codes)] { CreateParamControls(params, codes); };
}

void CGeneratorParameretsDlg::CreateParamControls(const std::vector<report_desk::ReportParamData>& params,
                                                  const report_desk::ParamCodeMap& codes) {
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) {
    for (const report_desk::ReportParamData& param : params) m_pToolTip->AddParam(param.ParamID, param.Name);
  }
  m_pRows->Create(this, m_pControlFont, params, codes);
  // A report may have been selected before the settings came. ShowReportParams stored its ID and
  // parameters then, and the call is repeated now that there are rows to place. The copy keeps the
  // argument from being a reference to m_ParamIDs, which that method assigns.
  if (m_nReportID != -1) ShowReportParams(m_nReportID, std::vector<int>(m_ParamIDs));
}

CWnd* CGeneratorParameretsDlg::ValueControlForTesting(int id) { return m_pRows->ValueControl(id); }

void CGeneratorParameretsDlg::ShowReportParams(int reportID, const std::vector<int>& parameterIDs) {
  m_Scroll.Home(*this);
  m_ParamIDs = parameterIDs;
  m_nReportID = reportID;
  // Rows of the report shown before would otherwise stay visible among the new ones.
  m_pRows->HideAll();
  m_nContentHeight = 0;
  PlaceRows(true);
}

// The scroll range follows the height that Place returns, so the two are kept together here for
// both a new report and a resize.
void CGeneratorParameretsDlg::PlaceRows(bool moveNames) {
  m_nContentHeight = m_pRows->Place(this, m_ParamIDs, moveNames);
  report_desk::SetParamScrollRange(*this, m_nContentHeight);
}

void CGeneratorParameretsDlg::LayoutParamRows() {
  // A height of 0 means that nothing has been placed, for example because the settings are still
  // awaited.
  if (m_nReportID == -1 || m_nContentHeight == 0) return;
  // SendMessage returns only after OnVScroll has handled the jump to the top, so the rows are
  // placed again from an unscrolled position.
  SendMessage(WM_VSCROLL, SB_TOP, 0);
  PlaceRows(false);
}

void CGeneratorParameretsDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  m_Scroll.Step(*this, nSBCode, static_cast<int>(nPos));
  CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
  SetFocus();
}

// True means that a request was sent, not that a report exists; the result arrives through
// OnGenerateDone. False means that BuildParamArray gave no array, and nothing was sent.
bool CGeneratorParameretsDlg::GenerateReport() {
  CString values;
  report_desk::ParamArray params =
      report_desk::BuildParamArray(*m_pRows, m_ParamIDs, this, report_desk::LoadReportText(kTitle), values);
  if (!params) return false;
  auto handle = CAPI_report_pdf_request_create::CreateInstance();
  auto& field = handle->GetData();
  report_desk::CopyCreatedBy(field.CreatedBy);
  field.ReportID = m_nReportID;
  // The count must match the array, and both come from m_ParamIDs.
  field.TotalItem = static_cast<int>(m_ParamIDs.size());
  // After release() this function no longer frees the array; the request's field holds the bare
  // pointer.
  field.Params = params.release();
  const int sequence = ++m_nSequence;
  // The values are kept as text because the reply handler takes only the report number, creator
  // and status from the answer. OnGenerateDone joins them again by sequence.
  m_Pending[sequence] = values;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CGeneratorParameretsDlg::OnGenerateRsp, this, _1, sequence, _2);
  report_desk::SendReportRequest(handle);
  return true;
}

// No sequence or pending entry is needed here, since the reply carries the task's ID itself.
bool CGeneratorParameretsDlg::AddReportToTask(int taskID) {
  auto handle = report_desk::TaskReportInsert(*m_pRows, m_ParamIDs, taskID, m_nReportID, this,
                                              report_desk::LoadReportText(kTitle));
  if (!handle) return false;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CGeneratorParameretsDlg::OnAddToTaskRsp, this, _1, _2);
  report_desk::SendReportRequest(handle);
  return true;
}

void CGeneratorParameretsDlg::OnAddToTaskRsp(const boost::shared_ptr<CAPITrait>& handle,
                                             boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) {
    if (closure != nullptr) *closure = [this] { OnAddToTaskDone(-1); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const generate_report_task_insert_rsp*>(handle->m_pAPIStruct);
  // Everything but a reply with Result 1 becomes -1, the mark for failure that OnAddToTaskDone
  // tests.
  const int taskID = reply != nullptr && reply->Result == 1 ? reply->TaskID : -1;
  if (closure != nullptr) *closure = [this, taskID] { OnAddToTaskDone(taskID); };
}

void CGeneratorParameretsDlg::OnAddToTaskDone(int taskID) {
  // The add button is enabled again after a failure as well, so the user can try once more.
  if (m_pMediator != nullptr && m_pMediator->GetScheduleDlg() != nullptr) m_pMediator->GetScheduleDlg()->EnableAdd();
  // The schedule pane is reached by its window handle, which is null when there is no such window.
  // Posting does not wait for the pane to handle the message.
  if (taskID != -1 && CReportSchedulePane::m_hScheReportWnd != nullptr) {
    ::PostMessageW(CReportSchedulePane::m_hScheReportWnd, WM_TASK_REPORT_ADDED, static_cast<WPARAM>(taskID), 0);
  }
}

void CGeneratorParameretsDlg::OnGenerateRsp(const boost::shared_ptr<CAPITrait>& handle, int sequence,
                                            boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) {
    // An empty report number stands for failure: the form view then enables its generate button
    // again.
    if (closure != nullptr) *closure = [this, sequence] { OnGenerateDone(sequence, CString(), CString(), 0); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const _report_pdf_request_create_rsp_t*>(handle->m_pAPIStruct);
  if (closure == nullptr) return;
  if (reply == nullptr) {
    *closure = [this, sequence] { OnGenerateDone(sequence, CString(), CString(), 0); };
    return;
  }
  // The fields are copied into strings that the closure captures by value, so it does not point
  // into the reply.
  const CString number = report_desk::NarrowField(reply->ReportNo);
  const CString creator = report_desk::NarrowField(reply->CreatedBy);
  // The API's status and the list's state number the same cases differently: 1 becomes 2, 2
  // becomes 1 and anything else 0.
  const int state = reply->Status == 1 ? 2 : reply->Status == 2 ? 1 : 0;
  *closure = [this, sequence, number, creator, state] { OnGenerateDone(sequence, number, creator, state); };
}

void CGeneratorParameretsDlg::OnGenerateDone(int sequence, const CString& reportNo, const CString& creator, int state) {
  const auto pending = m_Pending.find(sequence);
  // A sequence with no entry gives empty values but is still reported, so the form view hears of
  // each outcome.
  const CString values = pending == m_Pending.end() ? CString() : pending->second;
  if (pending != m_Pending.end()) m_Pending.erase(pending);
  if (m_pMediator != nullptr && m_pMediator->GetFormView() != nullptr) {
    m_pMediator->GetFormView()->OnGenerateResult(reportNo, creator, values, state);
  }
}

HBRUSH CGeneratorParameretsDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // A null brush means that the helper did not deal with this control type, and the default
  // colouring applies.
  if (HBRUSH brush = report_desk::ParamDialogColour(pDC, nCtlColor, m_Background)) return brush;
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CGeneratorParameretsDlg::OnEraseBkgnd(CDC* pDC) {
  report_desk::FillParamBackground(*this, pDC, m_Background);
  // TRUE tells Windows that the background is done, so it does not erase it again.
  return TRUE;
}

LRESULT CGeneratorParameretsDlg::OnLanguage(WPARAM, LPARAM) {
  report_desk::LoadParamTitle(*this, kTitle);
  return 0;
}
