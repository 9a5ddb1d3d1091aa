#include "report_desk/generator_params_dlg.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"
#include "mfc/string_conversion.h"
#include "module/report_desk_ids.h"
#include "module/narrow_field.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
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

namespace {

constexpr UINT kLanguageMessage = 4425;
constexpr int kFirstRowTop = 28;
constexpr int kRowStep = 25;
// DTS_SHORTDATEFORMAT is 0; DTS_TIMEFORMAT includes DTS_UPDOWN; ES_AUTOHSCROLL.
constexpr DWORD kTimeFormat = 0x0009;
constexpr DWORD kAutoScroll = 0x0080;

}  // namespace

struct CGeneratorParameretsDlg::Row {
  report_desk::ReportParamData data;
  std::unique_ptr<CStatic> name;
  std::unique_ptr<CStatic> description;
  std::unique_ptr<CEdit> edit;
  std::unique_ptr<CComboBox> combo;
  std::unique_ptr<CDateTimeCtrl> picker;
  bool shown = false;

  CWnd* Value() const {
    if (combo) return combo.get();
    if (picker) return picker.get();
    return edit.get();
  }
  ~Row() {
    for (CWnd* wnd : {static_cast<CWnd*>(name.get()), static_cast<CWnd*>(description.get()), Value()}) {
      if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
    }
  }
};

IMPLEMENT_DYNAMIC(CGeneratorParameretsDlg, CDialog)

BEGIN_MESSAGE_MAP(CGeneratorParameretsDlg, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_WM_VSCROLL()
  ON_MESSAGE(kLanguageMessage, &CGeneratorParameretsDlg::OnLanguage)
END_MESSAGE_MAP()

CGeneratorParameretsDlg::CGeneratorParameretsDlg() : CDialog(kTemplate, nullptr) {}

CGeneratorParameretsDlg::~CGeneratorParameretsDlg() {
  m_Rows.clear();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CGeneratorParameretsDlg::CreateIn(CWnd* parent) {
  const HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(report_desk::ModuleHandle());
  const BOOL made = Create(kTemplate, parent);
  AfxSetResourceHandle(previous);
  return made;
}

BOOL CGeneratorParameretsDlg::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  m_TitleFont.CreatePointFont(110, u"Arial");
  LOGFONTW bold{};
  m_TitleFont.GetLogFont(&bold);
  bold.lfWeight = FW_BOLD;
  m_TitleFont.DeleteObject();
  m_TitleFont.CreateFontIndirect(&bold);
  if (CWnd* title = GetDlgItem(kTitle)) title->SetFont(&m_TitleFont);
  m_Background.CreateSolidBrush(RGB(210, 219, 221));
  auto handle = CAPI_report_settings_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CGeneratorParameretsDlg::OnReportSettingsListRsp, this, _1, _2);
  report_desk::SendReportRequest(handle);
  OnLanguage(0, 0);
  return result;
}

void CGeneratorParameretsDlg::OnReportSettingsListRsp(const boost::shared_ptr<CAPITrait>& handle,
                                                      boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const _report_settings_list_rsp_t*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Items == nullptr || reply->TotalItem <= 0 || closure == nullptr) return;
  std::vector<report_desk::ReportParamData> params;
  report_desk::ParamCodeMap codes;
  for (int i = 0; i < reply->TotalItem; ++i) params.push_back(report_desk::ParseReportSetting(reply->Items[i], codes));
  *closure = [this, params = std::move(params), codes = std::move(codes)] { CreateParamControls(params, codes); };
}

void CGeneratorParameretsDlg::CreateParamControls(const std::vector<report_desk::ReportParamData>& params,
                                                  const report_desk::ParamCodeMap& codes) {
  for (const auto& entry : codes) m_Codes[entry.first] = entry.second;
  for (const report_desk::ReportParamData& param : params) {
    auto row = std::make_unique<Row>();
    row->data = param;
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->AddParam(param.ParamID, param.Name);
    row->name = std::make_unique<CStatic>();
    row->name->Create(param.Name.GetString(), WS_CHILD | SS_CENTERIMAGE, CRect(), this);
    row->description = std::make_unique<CStatic>();
    row->description->Create(param.Description.GetString(), WS_CHILD | SS_CENTERIMAGE, CRect(), this);
    if (m_pControlFont != nullptr) {
      row->name->SetFont(m_pControlFont);
      row->description->SetFont(m_pControlFont);
    }
    switch (param.Kind()) {
      case report_desk::ParamKind::kList: {
        row->combo = std::make_unique<CComboBox>();
        row->combo->Create(WS_CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(0, 0, 0, 200), this, 0);
        for (const CString& value : param.Values) row->combo->AddString(value.GetString());
        if (!param.Values.empty()) row->combo->SetCurSel(0);
        if (m_pControlFont != nullptr) row->combo->SetFont(m_pControlFont);
        const int found = row->combo->FindString(0, param.DefaultValue.GetString());
        if (!param.DefaultValue.IsEmpty() && found >= 0) row->combo->SetCurSel(found);
        break;
      }
      case report_desk::ParamKind::kDate:
      case report_desk::ParamKind::kDateTime: {
        row->picker = std::make_unique<CDateTimeCtrl>();
        const DWORD format = param.Kind() == report_desk::ParamKind::kDateTime ? kTimeFormat : 0;
        row->picker->Create(WS_CHILD | WS_BORDER | WS_TABSTOP | format, CRect(), this, 0);
        if (param.Kind() == report_desk::ParamKind::kDate) row->picker->SetFormat(u"yyyy-MM-dd");
        row->picker->SetTime(COleDateTime::GetCurrentTime());
        break;
      }
      case report_desk::ParamKind::kText:
        row->edit = std::make_unique<CEdit>();
        row->edit->Create(WS_CHILD | WS_BORDER | WS_TABSTOP | kAutoScroll, CRect(), this, 0);
        row->edit->SetLimitText(kMaxTextChars);
        if (m_pControlFont != nullptr) row->edit->SetFont(m_pControlFont);
        row->edit->SetWindowText(param.DefaultValue.GetString());
        break;
    }
    // A repeated ID keeps its place and takes the newer setting.
    m_Rows[param.ParamID] = std::move(row);
  }
  if (m_nReportID != -1) ShowReportParams(m_nReportID, std::vector<int>(m_ParamIDs));
}

CWnd* CGeneratorParameretsDlg::ValueControlForTesting(int id) {
  const auto found = m_Rows.find(id);
  return found == m_Rows.end() ? nullptr : found->second->Value();
}

void CGeneratorParameretsDlg::ShowReportParams(int reportID, const std::vector<int>& parameterIDs) {
  SCROLLINFO info{};
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = SIF_ALL;
  if (::GetScrollInfo(m_hWnd, SB_VERT, &info) && info.nPos != 0) {
    MoveContent(info.nPos);
    ::SetScrollPos(m_hWnd, SB_VERT, 0, TRUE);
  }
  m_ParamIDs = parameterIDs;
  m_nReportID = reportID;
  for (auto& [id, row] : m_Rows) {
    row->shown = false;
    for (CWnd* wnd : {static_cast<CWnd*>(row->name.get()), static_cast<CWnd*>(row->description.get()), row->Value()}) {
      wnd->ShowWindow(SW_HIDE);
    }
  }
  m_nContentHeight = 0;
  PlaceRows(true);
}

void CGeneratorParameretsDlg::PlaceRows(bool moveNames) {
  CRect client;
  GetClientRect(&client);
  const int d = (client.Width() - 123) / 3;
  int i = 0;
  for (int id : m_ParamIDs) {
    const auto found = m_Rows.find(id);
    if (found == m_Rows.end()) continue;
    Row& row = *found->second;
    const int y = kFirstRowTop + kRowStep * i++ - m_nScrolled;
    if (moveNames) row.name->MoveWindow(16, y + 2, 86, 20);
    row.description->MoveWindow(d + 123, y + 2, 2 * d, 20);
    row.Value()->MoveWindow(113, y, d, 21);
    for (CWnd* wnd : {static_cast<CWnd*>(row.name.get()), static_cast<CWnd*>(row.description.get()), row.Value()}) {
      wnd->ShowWindow(SW_SHOW);
    }
    row.shown = true;
    m_nContentHeight = y + m_nScrolled + 27;
  }
  CRect window;
  GetWindowRect(&window);
  SCROLLINFO info{};
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = m_nContentHeight;
  info.nPage = static_cast<UINT>(window.Height());
  ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
}

void CGeneratorParameretsDlg::MoveContent(int dy) {
  for (auto& [id, row] : m_Rows) {
    if (!row->shown) continue;
    for (CWnd* wnd : {static_cast<CWnd*>(row->name.get()), static_cast<CWnd*>(row->description.get()), row->Value()}) {
      CRect rect;
      wnd->GetWindowRect(&rect);
      ScreenToClient(&rect);
      rect.OffsetRect(0, dy);
      wnd->MoveWindow(&rect);
    }
  }
  m_nScrolled -= dy;
}

void CGeneratorParameretsDlg::LayoutParamRows() {
  if (m_nReportID == -1 || m_nContentHeight == 0) return;
  SendMessage(WM_VSCROLL, SB_TOP, 0);
  PlaceRows(false);
}

void CGeneratorParameretsDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  SCROLLINFO info{};
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = SIF_ALL;
  ::GetScrollInfo(m_hWnd, SB_VERT, &info);
  const int page = static_cast<int>(info.nPage);
  int position = info.nPos;
  int moved = 0;  // content moved down by
  switch (nSBCode) {
    case SB_LINEUP:
      if (position > info.nMin) moved = 1, position -= 1;
      break;
    case SB_LINEDOWN:
      if (position < info.nMax - page) moved = -1, position += 1;
      break;
    case SB_PAGEUP:
      if (position - info.nMin <= 5) moved = position - info.nMin, position = info.nMin;
      else moved = 5, position -= 5;
      break;
    case SB_PAGEDOWN:
      if (info.nMax - position <= 5) moved = -(info.nMax - position), position = info.nMax;
      else moved = -5, position += 5;
      break;
    case SB_THUMBTRACK:
      moved = position - info.nTrackPos, position = info.nTrackPos;
      break;
    case SB_TOP:
      moved = position - info.nMin, position = info.nMin;
      break;
    case SB_BOTTOM:
      moved = position - info.nMax, position = info.nMax;
      break;
    default:
      break;
  }
  if (moved != 0) MoveContent(moved);
  if (position != info.nPos) ::SetScrollPos(m_hWnd, SB_VERT, position, TRUE);
  CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
  SetFocus();
}

void CGeneratorParameretsDlg::ValuesOf(const Row& row, CString& shown, CString& sent) const {
  COleDateTime when;
  CString text;
  if (row.picker) {
    row.picker->GetTime(when);
  } else {
    row.Value()->GetWindowText(text);
  }
  shown = report_desk::ParamShownValue(row.data, text, when);
  sent = report_desk::ParamRequestValue(row.data, text, when, m_Codes);
}

bool CGeneratorParameretsDlg::GenerateReport() {
  if (m_ParamIDs.empty()) return false;
  const size_t count = m_ParamIDs.size();
  // The request handle owns the rows once it has them; until then a refusal frees them.
  std::unique_ptr<report_param_t, void (*)(report_param_t*)> params(
      static_cast<report_param_t*>(AllocateHandleRows(sizeof(report_param_t) * count)),
      [](report_param_t* rows) { FreeHandleRows(rows); });
  if (!params) return false;
  std::memset(params.get(), 0, sizeof(report_param_t) * count);
  report_param_t* rows = params.get();
  CString values;
  for (size_t i = 0; i < count; ++i) {
    rows[i].ParamID = m_ParamIDs[i];
    const auto found = m_Rows.find(m_ParamIDs[i]);
    if (found == m_Rows.end()) continue;
    CString shown;
    CString sent;
    ValuesOf(*found->second, shown, sent);
    if (!report_desk::ParamValueFits(sent)) {
      CString message;
      message.Format(report_desk::LoadReportText(report_desk_ids::kParamValueTooLongText).GetString(),
                     found->second->data.Name.GetString());
      TrvMessageBox(this, report_desk::LoadReportText(kTitle).GetString(), message.GetString(), nullptr, CSize(0, 0),
                    kTrvMessageBoxOk, 1);
      return false;
    }
    const CW2A narrow(sent.GetString(), CP_ACP);
    std::snprintf(rows[i].Value, sizeof(rows[i].Value), "%s", static_cast<LPCSTR>(narrow));
    values += u",";
    values += shown;
  }
  auto handle = CAPI_report_pdf_request_create::CreateInstance();
  auto& field = handle->GetData();
  const auto& account = CCommData::GetInstance()->m_UserLogin.AccountID;
  std::snprintf(field.CreatedBy, sizeof(field.CreatedBy), "%.*s", static_cast<int>(strnlen(account, sizeof(account))), account);
  field.ReportID = m_nReportID;
  field.TotalItem = static_cast<int>(count);
  field.Params = params.release();
  const int sequence = ++m_nSequence;
  m_Pending[sequence] = values.Mid(1);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CGeneratorParameretsDlg::OnGenerateRsp, this, _1, sequence, _2);
  report_desk::SendReportRequest(handle);
  return true;
}

void CGeneratorParameretsDlg::OnGenerateRsp(const boost::shared_ptr<CAPITrait>& handle, int sequence,
                                            boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) {
    if (closure != nullptr) *closure = [this, sequence] { OnGenerateDone(sequence, CString(), CString(), 0); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const _report_pdf_request_create_rsp_t*>(handle->m_pAPIStruct);
  if (closure == nullptr) return;
  if (reply == nullptr) {
    *closure = [this, sequence] { OnGenerateDone(sequence, CString(), CString(), 0); };
    return;
  }
  const CString number = report_desk::NarrowField(reply->ReportNo);
  const CString creator = report_desk::NarrowField(reply->CreatedBy);
  const int state = reply->Status == 1 ? 2 : reply->Status == 2 ? 1 : 0;
  *closure = [this, sequence, number, creator, state] { OnGenerateDone(sequence, number, creator, state); };
}

void CGeneratorParameretsDlg::OnGenerateDone(int sequence, const CString& reportNo, const CString& creator,
                                             int state) {
  const auto pending = m_Pending.find(sequence);
  const CString values = pending == m_Pending.end() ? CString() : pending->second;
  if (pending != m_Pending.end()) m_Pending.erase(pending);
  if (m_pMediator != nullptr && m_pMediator->GetFormView() != nullptr) {
    m_pMediator->GetFormView()->OnGenerateResult(reportNo, creator, values, state);
  }
}

HBRUSH CGeneratorParameretsDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  if (nCtlColor == CTLCOLOR_DLG) return static_cast<HBRUSH>(m_Background.GetSafeHandle());
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CGeneratorParameretsDlg::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  pDC->FillRect(&client, &m_Background);
  return TRUE;
}

LRESULT CGeneratorParameretsDlg::OnLanguage(WPARAM, LPARAM) {
  const CString text = report_desk::LoadReportText(kTitle);
  if (CWnd* title = GetDlgItem(kTitle); title != nullptr && !text.IsEmpty()) {
    title->SetWindowText(text);
    // The title draws on the dialog's own background: its area is painted anew under it.
    CRect area;
    title->GetWindowRect(&area);
    ScreenToClient(&area);
    InvalidateRect(&area, TRUE);
    title->Invalidate();
  }
  return 0;
}
