/*
 * Runs the generator's main view, which holds the list of generated reports and three child
 * dialogs for parameters, name and schedule. OnInitialUpdate builds everything hidden behind a
 * hint, and SelectReport fills it for one report. OnGenerate starts a request through the
 * parameter dialog, whose answer returns to OnGenerateResult; a pushed print can reach the list
 * before that answer does. SetMediator links the view's dialogs to the mediator, and OnSize lays
 * out all the parts.
 */
#include <utility>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/narrow_field.h"
#include "module/report_desk_ids.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/available_reports_pane.h"
#include "report_desk/general_info_dlg.h"
#include "report_desk/generator_params_dlg.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
#include "report_desk/report_params.h"
#include "report_desk/report_schedule_dlg.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "win32/cursor.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

IMPLEMENT_DYNCREATE(CReportGeneratorFormView, CReportPrintView)

BEGIN_MESSAGE_MAP(CReportGeneratorFormView, CReportPrintView)
  ON_WM_SIZE()
  ON_BN_CLICKED(CReportGeneratorFormView::kGenerateButton, &CReportGeneratorFormView::OnGenerate)
  ON_NOTIFY(NM_CLICK, CReportGeneratorFormView::kList, &CReportGeneratorFormView::OnClickList)
END_MESSAGE_MAP()

CReportGeneratorFormView::CReportGeneratorFormView()
    : CReportPrintView(kTemplate, kList, kTitle),
      m_pParamDlg(std::make_unique<CGeneratorParameretsDlg>()),
      m_pInfoDlg(std::make_unique<CGeneralInfoDlg>()),
      m_pScheduleDlg(std::make_unique<CReportScheduleDlg>()) {}

CReportGeneratorFormView::~CReportGeneratorFormView() = default;

// The parameter and name dialogs put themselves in m_pVistor on the requests they send, so they
// are listed here beside the view itself.
void CReportGeneratorFormView::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  if (m_pParamDlg) visitors.push_back(m_pParamDlg.get());
  if (m_pInfoDlg) visitors.push_back(m_pInfoDlg.get());
  if (m_pScheduleDlg) visitors.push_back(m_pScheduleDlg.get());
}

void CReportGeneratorFormView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  // MFC can call OnInitialUpdate more than once, while the fonts and child windows may be created
  // just once. The same flag lets OnSize start its work.
  if (m_bInit) return;
  m_bInit = 1;
  m_SubFont.CreatePointFont(85, u"Arial");
  SetUpPrints(CString(u"list\\ReportGeneratorList"));
  // Fonts and the tooltip are handed over before CreateIn, because a dialog's OnInitDialog runs
  // inside it and may already use them.
  m_pParamDlg->SetControlFont(&m_SubFont);
  m_pParamDlg->SetToolTip(&m_ToolTip);
  m_pParamDlg->CreateIn(this);
  m_pParamDlg->ShowWindow(SW_SHOW);
  m_pInfoDlg->SetCaptionFont(&m_SubFont);
  m_pInfoDlg->CreateIn(this);
  m_pScheduleDlg->SetCaptionFont(&m_SubFont);
  m_pScheduleDlg->CreateIn(this);
  // This also hides the parameter dialog shown above, so the view starts with the hint alone.
  ShowReportControls(FALSE);
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  CRect client;
  GetClientRect(&client);
  // Size messages that came before m_bInit was set moved no controls, so the layout is done once
  // by hand.
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

void CReportGeneratorFormView::SetMediator(CReportGeneratorMediator* mediator) {
  m_pMediator = mediator;
  if (m_pParamDlg) m_pParamDlg->SetMediator(mediator);
  if (m_pInfoDlg) m_pInfoDlg->SetGeneratorLink(mediator);
  if (m_pScheduleDlg) m_pScheduleDlg->SetMediator(mediator);
  // The link goes both ways: the dialogs learn the mediator, and the mediator gets plain pointers
  // to dialogs that this view goes on owning.
  if (mediator != nullptr) {
    mediator->SetParamDlg(m_pParamDlg.get());
    mediator->SetInfoDlg(m_pInfoDlg.get());
    mediator->SetScheduleDlg(m_pScheduleDlg.get());
  }
}

void CReportGeneratorFormView::ShowReportControls(BOOL show) {
  const int shown = show ? SW_SHOW : SW_HIDE;
  for (int id : {kTitle, kGenerateButton}) {
    if (CWnd* wnd = GetDlgItem(id)) wnd->ShowWindow(shown);
  }
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.ShowWindow(shown);
  for (CWnd* dialog : {static_cast<CWnd*>(m_pParamDlg.get()), static_cast<CWnd*>(m_pInfoDlg.get()),
                       static_cast<CWnd*>(m_pScheduleDlg.get())}) {
    if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr) dialog->ShowWindow(shown);
  }
  // The hint is the opposite of the rest: it shows only while no report's controls do.
  if (CWnd* hint = GetDlgItem(kHint)) hint->ShowWindow(show ? SW_HIDE : SW_SHOW);
}

void CReportGeneratorFormView::SelectReport(int reportID, const CString& name, const std::vector<int>& parameterIDs) {
  if (CWnd* generate = GetDlgItem(kGenerateButton)) generate->EnableWindow(TRUE);
  ShowPrintsOf(reportID, name, parameterIDs);
  if (m_pInfoDlg && m_pInfoDlg->GetSafeHwnd() != nullptr)
    m_pInfoDlg->SetReportInfo(reportID, name, CategoryOf(reportID));
}

void CReportGeneratorFormView::RenameReport(int reportID, const CString& name) {
  // Only the report on display has its name in the title; the tree view handles renames of the
  // others.
  if (reportID != m_nReportID) return;
  m_strTitle = name;
  // FALSE copies the members to the controls, so the new title appears.
  UpdateData(FALSE);
}

// After a successful answer OnGenerateResult leaves the button disabled, so it is the push that
// enables it again for the same report.
void CReportGeneratorFormView::OnPrintPushed() {
  if (CWnd* generate = GetDlgItem(kGenerateButton)) generate->EnableWindow(TRUE);
}

void CReportGeneratorFormView::OnGenerate() {
  // The button is disabled only once a request has gone out. If the parameters were refused, it
  // stays usable.
  if (!m_pParamDlg || !m_pParamDlg->GenerateReport()) return;
  if (CWnd* generate = GetDlgItem(kGenerateButton)) generate->EnableWindow(FALSE);
}

void CReportGeneratorFormView::OnGenerateResult(const CString& reportNo, const CString& creator, const CString& values,
                                                int state) {
  if (CWnd* generate = GetDlgItem(kGenerateButton); generate != nullptr && reportNo.IsEmpty()) {
    generate->EnableWindow(TRUE);
    return;
  }
  if (reportNo.IsEmpty()) return;
  // The values are handed to m_Rows before the row is looked up, under the report number that also
  // serves as the list's key.
  m_Rows.SetValues(reportNo, values);
  // A push that came first made the row already: it is brought up to date, not doubled.
  const bool existed = m_wndList.GetKeyIndex(reportNo.GetString()) >= 0;
  // The key was looked up first because RowOf may add the row, after which an old row and a new
  // one could not be told apart.
  const int row = m_Rows.RowOf(reportNo);
  if (row < 0) return;
  m_wndList.SetItemText(row, kCreatedByColumn, creator.GetString());
  // A new row takes the state from the answer. An existing row whose item data is 1 keeps what it
  // has, so an answer that comes after the push does not overwrite it.
  if (!existed || m_wndList.GetItemData(row) != 1) m_Rows.SetState(row, state);
  FitListCol(FALSE);
}

void CReportGeneratorFormView::OnClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  ClickPrint(pNMHDR);
}

CString CReportGeneratorFormView::CategoryOf(int reportID) {
  // The tree view knows the categories. Until it is linked, the category is empty.
  if (m_pMediator == nullptr || m_pMediator->GetTreeView() == nullptr) return CString();
  return m_pMediator->GetTreeView()->ClassNameOf(reportID);
}

void CReportGeneratorFormView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  if (!m_bInit) return;
  // Height above 400 is shared equally by the list and the parameters. With cy 800, d is 400, so h
  // is 300 and p is 308; at 400 or less they stay at 100 and 108.
  const int d = cy - 400;
  const int h = d < 0 ? 100 : d / 2 + 100;
  // Below a width of 476 the list stops shrinking.
  const int w = cx > 476 ? cx : 476;
  m_wndList.MoveWindow(0, 25, w, h);
  const int p = d < 0 ? 108 : d / 2 + 108;
  const int q = cx > 476 ? cx - 20 : 468;
  if (m_pParamDlg && m_pParamDlg->GetSafeHwnd() != nullptr) {
    m_pParamDlg->MoveWindow(10, h + 133, q, p);
    // The rows are placed again after the move, so that they and the scroll range fit the new
    // size.
    m_pParamDlg->LayoutParamRows();
  }
  // With a 1000 by 800 client area, q is 980 and the button starts at 876, 746. Its right edge is
  // 990, level with that of the parameter dialog, 10 + 980.
  if (CWnd* generate = GetDlgItem(kGenerateButton)) generate->MoveWindow(q - 104, h + p + 138, 114, 44);
  // The report's name and category between the list and the parameters; the schedule panel
  // under the parameters, beside GENERATE.
  if (m_pInfoDlg && m_pInfoDlg->GetSafeHwnd() != nullptr) {
    CRect info;
    // Only the width and height are used, so the screen coordinates need no conversion here.
    m_pInfoDlg->GetWindowRect(&info);
    m_pInfoDlg->MoveWindow(10, h + 30, info.Width(), info.Height());
  }
  if (m_pScheduleDlg && m_pScheduleDlg->GetSafeHwnd() != nullptr) {
    CRect panel;
    m_pScheduleDlg->GetWindowRect(&panel);
    m_pScheduleDlg->MoveWindow(10, h + p + 136, panel.Width(), panel.Height());
  }
  if (CWnd* hint = GetDlgItem(kHint)) hint->MoveWindow(0, 0, w, cy > 400 ? cy : 400);
  if (CWnd* title = GetDlgItem(kTitle)) {
    CRect rect;
    title->GetWindowRect(&rect);
    // The title keeps its own left and top, which MoveWindow expects relative to the parent, so
    // this rectangle must be converted.
    ScreenToClient(&rect);
    title->MoveWindow(rect.left, rect.top, cx, rect.Height());
  }
}

void CReportGeneratorFormView::SetLang(int language) {
  for (int id : {kTitle, kGenerateButton, kHint}) {
    // The language is not passed to LoadReportText, so it must be in force before SetLang is
    // called.
    const CString text = report_desk::LoadReportText(static_cast<UINT>(id));
    CWnd* wnd = GetDlgItem(id);
    if (wnd == nullptr) continue;
    // The title shows the report's name once one is selected.
    if (id == kTitle && m_nReportID != -1) continue;
    // An empty text leaves the control with the one it has.
    if (!text.IsEmpty()) wnd->SetWindowText(text);
  }
  m_Rows.SetHeadings(report_desk::LoadReportText(report_desk_ids::kGeneratorHeadingsText));
  for (CWnd* dialog : {static_cast<CWnd*>(m_pParamDlg.get()), static_cast<CWnd*>(m_pInfoDlg.get()),
                       static_cast<CWnd*>(m_pScheduleDlg.get())}) {
    // SendMessage waits for each dialog, so all three have handled the change when SetLang
    // returns.
    if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr) dialog->SendMessage(4425, language, 0);
  }
}
