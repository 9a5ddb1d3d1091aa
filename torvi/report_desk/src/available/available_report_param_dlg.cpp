#include "report_desk/available_report_param_dlg.h"

#include <utility>

#include <boost/bind/bind.hpp>

#include "mfc/controls.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/narrow_field.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "params/param_rows.h"
#include "report_desk/report_params.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "win32/scroll_bar.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr int kLineID = 0xFFFF;
constexpr int kLineStep = 25;

}  // namespace

struct CAvailableReportParamDlg::Line {
  CStatic label;
  CStatic value;
  ~Line() {
    for (CStatic* wnd : {&label, &value}) {
      if (wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
    }
  }
};

IMPLEMENT_DYNAMIC(CAvailableReportParamDlg, CDialog)

BEGIN_MESSAGE_MAP(CAvailableReportParamDlg, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

CAvailableReportParamDlg::CAvailableReportParamDlg() : CDialog(kTemplate, nullptr) {}

CAvailableReportParamDlg::~CAvailableReportParamDlg() {
  m_Lines.clear();
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

bool CAvailableReportParamDlg::CreatePanel(CWnd* parent) {
  if (!report_desk::CreateChildDialog(*this, kTemplate, parent)) return false;
  ShowWindow(SW_HIDE);
  return true;
}

BOOL CAvailableReportParamDlg::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  report_desk::RequestReportSettings(
      this, boost::bind(&CAvailableReportParamDlg::API_report_settings_list_RSP, this, _1, _2));
  LOGFONTW label{};
  CClientDC dc(this);
  label.lfHeight = -MulDiv(9, dc.GetDeviceCaps(LOGPIXELSY), 72);
  label.lfWeight = FW_BOLD;
  label.lfCharSet = DEFAULT_CHARSET;
  std::char_traits<char16_t>::copy(label.lfFaceName, u"Arial", 6);
  m_LabelFont.CreateFontIndirect(&label);
  m_ValueFont.CreatePointFont(85, u"Arial");
  m_Background.CreateSolidBrush(RGB(255, 255, 255));
  return result;
}

void CAvailableReportParamDlg::API_report_settings_list_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                            boost::function<void()>* closure) {
  std::vector<report_desk::ReportParamIDName> settings;
  if (!report_desk::ReadSettingNames(handle, settings) || closure == nullptr) return;
  *closure = [this, settings = std::move(settings)] { OnReportSettingsList(settings); };
}

void CAvailableReportParamDlg::OnReportSettingsList(const std::vector<report_desk::ReportParamIDName>& settings) {
  for (const report_desk::ReportParamIDName& setting : settings) {
    auto line = std::make_unique<Line>();
    line->label.Create((setting.ParamName + u":").GetString(), WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, CRect(), this,
                       kLineID);
    line->value.Create(u"", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE, CRect(), this, kLineID);
    line->label.SetFont(&m_LabelFont);
    line->value.SetFont(&m_ValueFont);
    // A second setting of the same ID takes the first one's place.
    m_Lines[setting.ParamID] = std::move(line);
  }
  if (!m_IDs.empty()) LayoutParamRows();
}

void CAvailableReportParamDlg::SetReportParams(const std::vector<int>& ids, const CString& values) {
  m_IDs = ids;
  m_Values.clear();
  if (!values.IsEmpty()) m_Values = report_desk::SplitAtCommas(values);
  LayoutParamRows();
}

void CAvailableReportParamDlg::LayoutParamRows() {
  if (m_Lines.empty() || GetSafeHwnd() == nullptr) return;
  m_Scroll.Home(*this);
  for (auto& [id, line] : m_Lines) {
    line->label.ShowWindow(SW_HIDE);
    line->value.ShowWindow(SW_HIDE);
  }
  const size_t n = std::min(m_IDs.size(), m_Values.size());
  int y = 5;
  for (size_t i = 0; i < n; ++i) {
    const auto found = m_Lines.find(m_IDs[i]);
    if (found == m_Lines.end()) continue;
    Line& line = *found->second;
    line.label.MoveWindow(5, y, 100, 20);
    line.label.ShowWindow(SW_SHOW);
    line.value.MoveWindow(110, y, 800, 20);
    line.value.SetWindowText(m_Values[i].GetString());
    line.value.ShowWindow(SW_SHOW);
    y += kLineStep;
  }
  m_nContentHeight = y;
  report_desk::SetParamScrollRange(*this, m_nContentHeight);
  Invalidate();
}

CStatic* CAvailableReportParamDlg::LabelForTesting(int id) {
  const auto found = m_Lines.find(id);
  return found == m_Lines.end() ? nullptr : &found->second->label;
}

CStatic* CAvailableReportParamDlg::ValueForTesting(int id) {
  const auto found = m_Lines.find(id);
  return found == m_Lines.end() ? nullptr : &found->second->value;
}

HBRUSH CAvailableReportParamDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor == CTLCOLOR_DLG) return static_cast<HBRUSH>(m_Background.GetSafeHandle());
  if (nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 255));
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CAvailableReportParamDlg::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  pDC->FillRect(&client, &m_Background);
  return TRUE;
}

void CAvailableReportParamDlg::OnSize(UINT nType, int cx, int cy) {
  CDialog::OnSize(nType, cx, cy);
  m_Scroll.Home(*this);
  SCROLLINFO info{};
  info.cbSize = sizeof(SCROLLINFO);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = m_nContentHeight;
  info.nPage = static_cast<UINT>(cy);
  ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
}

void CAvailableReportParamDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  m_Scroll.Step(*this, nSBCode, static_cast<int>(nPos));
  CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}
