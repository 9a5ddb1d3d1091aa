/*
 * Shows the prints of the report picked in the tree and sends requests to archive them by date.
 * Until a report is shown, a hint takes the place of the controls. Reply handlers do no window
 * work themselves but hand back closures that do it. Each archive request carries its own number,
 * under which m_PendingArchives keeps the report it was made for, so a late answer reloads the
 * list only while that report is still the current one.
 */
#include <cstdio>
#include <utility>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/narrow_field.h"
#include "module/report_desk_ids.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "params/param_rows.h"
#include "report_desk/available_report_data.h"
#include "report_desk/report_viewer_pane.h"
#include "report_desk/report_viewer_views.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "win32/listview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

IMPLEMENT_DYNCREATE(CReportViewerFormView, CReportPrintView)

BEGIN_MESSAGE_MAP(CReportViewerFormView, CReportPrintView)
  ON_WM_SIZE()
  ON_BN_CLICKED(CReportViewerFormView::kArchiveButton, &CReportViewerFormView::OnArchive)
  ON_NOTIFY(NM_CLICK, CReportViewerFormView::kList, &CReportViewerFormView::OnListClick)
END_MESSAGE_MAP()

CReportViewerFormView::CReportViewerFormView() : CReportPrintView(kTemplate, kList, kTitle) {}
CReportViewerFormView::~CReportViewerFormView() = default;

void CReportViewerFormView::DoDataExchange(CDataExchange* pDX) {
  CReportPrintView::DoDataExchange(pDX);
  DDX_Control(pDX, kArchiveDate, m_ArchiveDate);
}

void CReportViewerFormView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  if (m_bLayoutReady) return;
  // Set before the OnSize call at the end, which does nothing without it.
  m_bLayoutReady = 1;
  // Nothing on or after the exchange day can be archived, nor anything before the first day.
  const CTime first(1985, 5, 14, 10, 30, 0);
  // 86400 seconds are one day: with an exchange time of 31 January 10:00 the last day offered is
  // 30 January.
  const CTime last(CCommData::GetInstance()->GetExchangeTime().GetTime() - 86400);
  m_ArchiveDate.SetRange(&first, &last);

  // The font is a member because a window uses the font it is given without owning it, so it must
  // outlive the controls.
  m_SmallFont.CreatePointFont(85, u"Arial");
  for (int id : {kArchiveGroup, kBeforeLabel, kArchiveButton}) {
    if (CWnd* wnd = GetDlgItem(id)) wnd->SetFont(&m_SmallFont);
  }
  SetUpPrints(CString(u"list\\ReportViewerList"));
  m_ReportPath.InitReportFolder();

  report_desk::RequestReportSettings(this, boost::bind(&CReportViewerFormView::OnReportSettingsListRsp, this, _1, _2));
  ShowReportControls(FALSE);
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  CRect client;
  GetClientRect(&client);
  // Sizes that arrived before the layout flag was set moved no controls, so the layout is run once
  // by hand with the current client area.
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

void CReportViewerFormView::OnReportSettingsListRsp(const boost::shared_ptr<CAPITrait>& handle,
                                                    boost::function<void()>* closure) {
  std::vector<report_desk::ReportParamIDName> names;
  if (!report_desk::ReadSettingNames(handle, names) || closure == nullptr) return;
  *closure = [this, names = std::move(names)] {
    // Tested when the closure runs, not when the reply comes. Without a tooltip window the names
    // are dropped.
    if (m_ToolTip.GetSafeHwnd() == nullptr) return;
    for (const report_desk::ReportParamIDName& name : names) m_ToolTip.AddParam(name.ParamID, name.ParamName);
    // Laid out again because the parameter IDs may have been set before their names arrived.
    m_ToolTip.LayoutParams(m_ParamIDs);
  };
}

void CReportViewerFormView::ShowReportControls(BOOL show) {
  const int shown = show ? SW_SHOW : SW_HIDE;
  for (int id : {kTitle, kArchiveGroup, kBeforeLabel, kArchiveButton, kList, kArchiveDate}) {
    if (CWnd* wnd = GetDlgItem(id)) wnd->ShowWindow(shown);
  }
  // The hint is shown exactly when the other controls are hidden.
  if (CWnd* hint = GetDlgItem(kHint)) hint->ShowWindow(show ? SW_HIDE : SW_SHOW);
}

void CReportViewerFormView::SelectReport(int reportID, const CString& name, const std::vector<int>& parameterIDs) {
  ShowPrintsOf(reportID, name, parameterIDs);
  // Enabled even if a request for another report is still unanswered; the request numbers keep the
  // answers apart.
  if (CWnd* archive = GetDlgItem(kArchiveButton)) archive->EnableWindow(TRUE);
}

void CReportViewerFormView::OnListClick(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  ClickPrint(pNMHDR);
}

CString CReportViewerFormView::CategoryOf(int reportID) {
  CString category;
  if (m_pMediator != nullptr) m_pMediator->GetReportClassName(reportID, category);
  return category;
}

void CReportViewerFormView::OnArchive() {
  COleDateTime day;
  // GetTime can succeed without giving a usable day, so the status is checked too. A day of 31
  // January 2024 becomes 2024-01-31, and with no valid day the three numbers are zero.
  const bool read =
      m_ArchiveDate.GetSafeHwnd() != nullptr && m_ArchiveDate.GetTime(day) && day.GetStatus() == COleDateTime::valid;
  char text[24] = {};
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d", read ? day.GetYear() : 0, read ? day.GetMonth() : 0,
                read ? day.GetDay() : 0);
  auto handle = CAPI_report_archive_request_create::CreateInstance();
  std::snprintf(handle->GetData().ArchiveDate, sizeof(handle->GetData().ArchiveDate), "%s", text);
  handle->GetData().ReportID = m_nReportID;
  const int number = ++m_nArchiveSequence;
  handle->m_pVistor = this;
  // The number is bound between the two callback arguments, so the answer brings back which
  // request it belongs to.
  handle->m_fnCallback = boost::bind(&CReportViewerFormView::OnArchiveRsp, this, _1, number, _2);
  // Noted before sending, so the entry is there however soon the answer comes.
  m_PendingArchives[number] = m_nReportID;
  // Keeps a second click from sending the same request again. OnArchiveDone or the next
  // SelectReport enables the button.
  if (CWnd* archive = GetDlgItem(kArchiveButton)) archive->EnableWindow(FALSE);
  report_desk::SendReportRequest(handle);
}

void CReportViewerFormView::OnArchiveRsp(const boost::shared_ptr<CAPITrait>& handle, int number,
                                         boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) {
    // Set before the throw, which leaves the function, so that a refused request can still lead to
    // OnArchiveDone and give the button back.
    if (closure != nullptr) *closure = [this, number] { OnArchiveDone(number, false); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  if (dynamic_cast<const _report_archive_request_create_rsp_t*>(handle->m_pAPIStruct) == nullptr) return;
  if (closure != nullptr) *closure = [this, number] { OnArchiveDone(number, true); };
}

void CReportViewerFormView::OnArchiveDone(int number, bool success) {
  const auto pending = m_PendingArchives.find(number);
  if (pending == m_PendingArchives.end()) return;
  // If request 1 was for report 5 and the user has since moved to report 8, then 5 differs from 8
  // and the list of report 8 is left alone.
  if (success && pending->second == m_nReportID) {
    // What is left after the archive.
    m_Rows.Clear();
    RequestPrints();
  }
  if (CWnd* archive = GetDlgItem(kArchiveButton)) archive->EnableWindow(TRUE);
}

void CReportViewerFormView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  // Windows sends sizes while the form is still being created, before the controls are ready to be
  // moved.
  if (!m_bLayoutReady) return;
  // MoveWindow counts from the visible corner, so a scrolled form would put the controls in the
  // wrong place.
  ScrollToPosition(CPoint(0, 0));
  const int w = cx > 476 ? cx : 476;
  // The 95 units below the list hold the archive group. A client area of 800 by 600 gives a list
  // height of 505 and a group from 540 to 590. At a height of 400 or less the list stays at 305,
  // which is 400 - 95, so there is no jump at the limit.
  const int h = cy > 400 ? cy - 95 : 305;
  m_wndList.MoveWindow(0, 25, w, h);
  if (CWnd* group = GetDlgItem(kArchiveGroup)) group->MoveWindow(10, h + 35, w - 20, 50);
  if (CWnd* label = GetDlgItem(kBeforeLabel)) label->MoveWindow(20, h + 50, 66, 30);
  if (m_ArchiveDate.GetSafeHwnd() != nullptr) m_ArchiveDate.MoveWindow(88, h + 50, 160, 25);
  if (CWnd* archive = GetDlgItem(kArchiveButton)) archive->MoveWindow(288, h + 50, 100, 25);
  // Covers the whole area, as it is shown in place of all the other controls.
  if (CWnd* hint = GetDlgItem(kHint)) hint->MoveWindow(0, 0, w, cy > 400 ? cy : 400);
}

// The language number is not used here; the texts come from whatever LoadReportText finds.
void CReportViewerFormView::SetLang(int) {
  // The loaded text replaces the template's whatever it is: a control without a text in the
  // language shows none.
  for (int id : {kArchiveGroup, kArchiveButton, kBeforeLabel, kHint}) {
    // The control's ID is also the ID of its text, so a control added to this list needs a text
    // under the same number.
    if (CWnd* wnd = GetDlgItem(id)) wnd->SetWindowText(report_desk::LoadReportText(static_cast<UINT>(id)));
  }
  m_Rows.SetHeadings(report_desk::LoadReportText(report_desk_ids::kGeneratorHeadingsText));
}
