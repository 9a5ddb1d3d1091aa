#include <utility>

#include <boost/bind/bind.hpp>

#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/narrow_field.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/report_params.h"
#include "report_desk/report_schedule_views.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr UINT kHeadingsText = 14281;
constexpr UINT kSetLang = 4425;
constexpr UINT kSetFontSize = 4426;

}  // namespace

IMPLEMENT_DYNCREATE(CReportScheduleFormView, CFormView)

BEGIN_MESSAGE_MAP(CReportScheduleFormView, CFormView)
  ON_WM_SIZE()
  ON_NOTIFY(LVN_ITEMCHANGED, CReportScheduleFormView::kList, &CReportScheduleFormView::OnLvnItemchangedTaskReportList)
  ON_NOTIFY(NM_CLICK, CReportScheduleFormView::kList, &CReportScheduleFormView::OnNMClickTaskReportList)
  ON_MESSAGE(WM_REPORT_LABEL_EDITED, &CReportScheduleFormView::OnReportPicked)
  ON_MESSAGE(kSetLang, &CReportScheduleFormView::OnSetLang)
  ON_MESSAGE(kSetFontSize, &CReportScheduleFormView::OnFontSizeChange)
END_MESSAGE_MAP()

CReportScheduleFormView::CReportScheduleFormView() : CFormView(kTemplate) {}

CReportScheduleFormView::~CReportScheduleFormView() {
  for (IScheduleDialog* dialog :
       {static_cast<IScheduleDialog*>(m_pParamDlg.get()), static_cast<IScheduleDialog*>(m_pInfoDlg.get())}) {
    if (dialog != nullptr && dialog->GetDialogWindow() != nullptr) dialog->GetDialogWindow()->DestroyWindow();
  }
}

void CReportScheduleFormView::DoDataExchange(CDataExchange* pDX) {
  CFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_wndList);
}

std::unique_ptr<IScheduleInfoDialog> CReportScheduleFormView::MakeInfoDialog() {
  return report_desk::MakeScheduleInfoDialog();
}

std::unique_ptr<IScheduleParamsDialog> CReportScheduleFormView::MakeParamsDialog() {
  return report_desk::MakeScheduleParamsDialog();
}

CWnd* CReportScheduleFormView::InfoWindow() const { return m_pInfoDlg ? m_pInfoDlg->GetDialogWindow() : nullptr; }
CWnd* CReportScheduleFormView::ParamsWindow() const { return m_pParamDlg ? m_pParamDlg->GetDialogWindow() : nullptr; }

void CReportScheduleFormView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  if (m_bInitialised) return;
  m_ViewFont.CreatePointFont(85, u"Arial");
  if (CWnd* hint = GetDlgItem(kHint)) hint->SetFont(&m_ViewFont);

  m_wndList.SetCellMargin(1.2);
  m_wndList.SetBkColor(GetSysColor(COLOR_BTNFACE));
  m_wndList.SetHeaderColors(RGB(95, 117, 122), RGB(255, 255, 255));
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.InsertHiddenLabelColumn();
  m_wndList.InsertColumnTrait(kButtonColumn, u"     ", LVCFMT_LEFT, 120, 0,
                              CGridColumnTraitTaskButton::CreateInstance());
  m_pReportNameTrait = CGridColumnTraitSchedule::CreateInstance();
  m_pReportNameTrait->SetStyle(m_pReportNameTrait->GetStyle() | CBS_DROPDOWNLIST);
  m_wndList.InsertColumnTrait(kReportNameColumn, u"REPORT NAME", LVCFMT_LEFT, 120, 1, m_pReportNameTrait);
  m_wndList.InsertColumnTrait(kCategoryColumn, u"CATEGORY", LVCFMT_LEFT, 120, 2, nullptr);
  m_wndList.InsertColumnTrait(kRequestByColumn, u"REQUEST BY", LVCFMT_LEFT, 120, 3,
                              CGridColumnTraitXpFont::CreateInstance());
  m_wndList.SetRowColor(RGB(132, 154, 159), RGB(192, 204, 207));
  m_wndList.FitAllColumns(TRUE);
  auto* profiles = new CGridColumnManagerProfile(CString(u"list\\ReportScheduleList"));
  profiles->AddColumnProfile(CString(u"Default"));
  profiles->AddColumnProfile(CString(u"Special"));
  m_wndList.SetupColumnConfig(profiles);

  // The two dialogs come from their seams; each starts (and sends what it asks) as it is made.
  m_pInfoDlg = MakeInfoDialog();
  m_pParamDlg = MakeParamsDialog();
  for (IScheduleDialog* dialog :
       {static_cast<IScheduleDialog*>(m_pInfoDlg.get()), static_cast<IScheduleDialog*>(m_pParamDlg.get())}) {
    if (dialog == nullptr) continue;
    dialog->SetCaptionFont(&m_ViewFont);
    if (dialog->CreateIn(this) && dialog->GetDialogWindow() != nullptr) dialog->GetDialogWindow()->ShowWindow(SW_SHOW);
  }
  m_bInitialised = 1;
  ShowTaskControls(false);

  auto handle = CAPI_report_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CReportScheduleFormView::API_report_list_RSP, this, _1, _2);
  report_desk::SendReportRequest(handle);

  SetLang(CConfigData::GetInstance()->GetLangue());
  m_wndList.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  m_wndList.FitAllColumns(FALSE);
  CRect client;
  GetClientRect(&client);
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

void CReportScheduleFormView::SetMediator(CReportScheduleMediator* mediator) {
  m_pMediator = mediator;
  if (m_pParamDlg) m_pParamDlg->SetMediator(mediator);
  if (m_pInfoDlg) m_pInfoDlg->SetMediator(mediator);
  if (mediator != nullptr) {
    mediator->SetInfoDlg(m_pInfoDlg.get());
    mediator->SetParamDlg(m_pParamDlg.get());
  }
}

void CReportScheduleFormView::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  if (m_pInfoDlg && m_pInfoDlg->GetVisitor() != nullptr) visitors.push_back(m_pInfoDlg->GetVisitor());
  if (m_pParamDlg && m_pParamDlg->GetVisitor() != nullptr) visitors.push_back(m_pParamDlg->GetVisitor());
}

void CReportScheduleFormView::ShowTaskControls(bool show) {
  const int shown = show ? SW_SHOW : SW_HIDE;
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.ShowWindow(shown);
  if (CWnd* params = ParamsWindow()) params->ShowWindow(shown);
  if (CWnd* info = InfoWindow()) info->ShowWindow(shown);
  if (CWnd* hint = GetDlgItem(kHint)) hint->ShowWindow(show ? SW_HIDE : SW_SHOW);
}

void CReportScheduleFormView::API_report_list_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                  boost::function<void()>* closure) {
  std::vector<report_desk::ReportListData> reports;
  if (!report_desk::ReadReports(*handle, reports) || closure == nullptr) return;
  *closure = [this, reports = std::move(reports)] { SetReportList(reports); };
}

void CReportScheduleFormView::SetReportList(const std::vector<report_desk::ReportListData>& reports) {
  for (const auto& report : reports)
    m_Catalogue[report.ReportID] = std::make_unique<report_desk::ReportListData>(report);
}

void CReportScheduleFormView::LoadTask(int taskID) {
  m_bLoaded = 0;
  m_bAdding = 0;
  m_nCurrentTaskID = taskID;
  if (m_pReportNameTrait != nullptr) m_pReportNameTrait->ClearItems();
  m_wndList.DeleteAllItems();
  if (m_pMediator != nullptr && m_pMediator->GetParamDlg() != nullptr) m_pMediator->GetParamDlg()->ClearParams();
  auto handle = CAPI_generate_report_task_list_field::CreateInstance();
  handle->GetData().TaskID = taskID;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CReportScheduleFormView::API_generate_report_task_list_RSP, this, _1, taskID, _2);
  report_desk::SendReportRequest(handle);
}

void CReportScheduleFormView::API_generate_report_task_list_RSP(const boost::shared_ptr<CAPITrait>& handle, int taskID,
                                                                boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const generate_report_task_list_rsp*>(handle->m_pAPIStruct);
  if (reply == nullptr || closure == nullptr) return;
  std::map<int, TaskListData> reports;
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    const generate_report_task_item_t& item = reply->Items[i];
    // Of two entries of one report the first stays.
    reports.emplace(
        item.ReportID,
        TaskListData{report_desk::NarrowField(item.ReportName), report_desk::NarrowField(item.ReportClassName),
                     report_desk::NarrowField(item.CreatedBy), report_desk::NarrowField(item.ParamValues)});
  }
  *closure = [this, taskID, reports = std::move(reports)] { FillTaskReports(reports, taskID); };
}

void CReportScheduleFormView::FillTaskReports(const std::map<int, TaskListData>& reports, int taskID) {
  // An answer for a task no longer shown is dropped.
  if (taskID != m_nCurrentTaskID) return;
  m_TaskValues.clear();
  if (m_pReportNameTrait != nullptr) {
    m_pReportNameTrait->ClearItems();
    int key = 0;
    for (const auto& [id, report] : m_Catalogue) m_pReportNameTrait->AddItem(key++, report->ReportName);
  }
  m_wndList.DeleteAllItems();
  int row = 0;
  for (const auto& [id, report] : reports) {
    CString key;
    key.Format(u"%d", id);
    const int made = m_wndList.InsertItem(row++, key.GetString());
    if (made < 0) continue;
    m_wndList.SetItemText(made, kReportNameColumn, report.ReportName.GetString());
    m_wndList.SetItemText(made, kCategoryColumn, report.ClassName.GetString());
    m_wndList.SetItemText(made, kRequestByColumn, report.CreatedBy.GetString());
    m_wndList.SetItemData(made, static_cast<DWORD_PTR>(id));
    if (m_pReportNameTrait != nullptr) m_pReportNameTrait->RemoveItem(report.ReportName);
    m_TaskValues[id] = report.ParamValues;
  }
  const int add = m_wndList.InsertItem(row, u"");
  if (add >= 0) m_wndList.SetItemData(add, 0);
  m_wndList.FitAllColumns(FALSE);
  m_bLoaded = 1;
}

void CReportScheduleFormView::UpdateReportParamValues(int reportID, const CString& values) {
  const auto found = m_TaskValues.find(reportID);
  if (found != m_TaskValues.end()) found->second = values;
}

CString CReportScheduleFormView::ValuesOfForTesting(int reportID) const {
  const auto found = m_TaskValues.find(reportID);
  return found == m_TaskValues.end() ? CString() : found->second;
}

LRESULT CReportScheduleFormView::OnReportPicked(WPARAM, LPARAM) {
  const int last = m_wndList.GetItemCount() - 1;
  if (last >= 0) ShowReportParamsByName(m_wndList.GetItemText(last, kReportNameColumn));
  return 0;
}

void CReportScheduleFormView::ShowReportParamsByName(const CString& name) {
  if (name.IsEmpty()) return;
  for (const auto& [id, report] : m_Catalogue) {
    if (report->ReportName != name) continue;
    if (m_pMediator != nullptr && m_pMediator->GetParamDlg() != nullptr) {
      m_pMediator->GetParamDlg()->ShowReportParams(id, report->ParamIDs, CString());
    }
    return;
  }
}

void CReportScheduleFormView::OnLvnItemchangedTaskReportList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  if (!m_bLoaded) return;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  if ((change->uChanged & LVIF_STATE) == 0) return;
  const int row = change->iItem;
  const UINT state = change->uNewState & (LVIS_SELECTED | LVIS_FOCUSED);
  IScheduleParamsDialog* params = m_pMediator != nullptr ? m_pMediator->GetParamDlg() : nullptr;
  const int last = m_wndList.GetItemCount() - 1;
  if (state == (LVIS_SELECTED | LVIS_FOCUSED) && row >= 0 && row < last) {
    const int reportID = static_cast<int>(m_wndList.GetItemData(row));
    const auto report = m_Catalogue.find(reportID);
    if (params == nullptr || report == m_Catalogue.end()) return;
    const auto values = m_TaskValues.find(reportID);
    params->ShowReportParams(reportID, report->second->ParamIDs,
                             values == m_TaskValues.end() ? CString() : values->second);
    return;
  }
  if (params == nullptr || row < 0) return;
  params->ClearParams();
  if (state != 0) ShowReportParamsByName(m_wndList.GetItemText(row, kReportNameColumn));
}

void CReportScheduleFormView::OnNMClickTaskReportList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  const int row = click->iItem;
  if (row < 0 || row >= m_wndList.GetItemCount() || click->iSubItem != kButtonColumn) return;
  if (row == m_wndList.GetItemCount() - 1) {
    if (m_wndList.GetItemText(row, kReportNameColumn).IsEmpty() || m_bAdding) return;
    m_bAdding = 1;
    IScheduleParamsDialog* params = m_pMediator != nullptr ? m_pMediator->GetParamDlg() : nullptr;
    // Nothing sent, nothing to wait for: the next click may add.
    if (params == nullptr || !params->InsertTaskReport()) m_bAdding = 0;
    return;
  }
  const int reportID = static_cast<int>(m_wndList.GetItemData(row));
  auto handle = CAPI_generate_report_task_delete_field::CreateInstance();
  handle->GetData().TaskID = m_nCurrentTaskID;
  handle->GetData().ReportID = reportID;
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&CReportScheduleFormView::API_generate_report_task_delete_RSP, this, _1, reportID, _2);
  report_desk::SendReportRequest(handle);
}

void CReportScheduleFormView::API_generate_report_task_delete_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                                  int reportID, boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const generate_report_task_delete_rsp*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Result != 1 || closure == nullptr) return;
  CString key;
  key.Format(u"%d", reportID);
  *closure = [this, key] { OnTaskReportDeleted(key); };
}

void CReportScheduleFormView::OnTaskReportDeleted(const CString& key) {
  const int row = m_wndList.GetKeyIndex(key.GetString());
  if (row < 0) return;
  if (m_pReportNameTrait != nullptr) {
    m_pReportNameTrait->AddItem(m_pReportNameTrait->GetItemCount(), m_wndList.GetItemText(row, kReportNameColumn));
  }
  m_wndList.DeleteItem(row);
}

LRESULT CReportScheduleFormView::OnSetLang(WPARAM wParam, LPARAM) {
  SetLang(static_cast<int>(wParam));
  return 0;
}

void CReportScheduleFormView::SetLang(int language) {
  if (CWnd* hint = GetDlgItem(kHint)) hint->SetWindowText(report_desk::LoadReportText(kHint));
  const CString headings = report_desk::LoadReportText(kHeadingsText);
  if (!headings.IsEmpty()) {
    int start = 0;
    for (int column = kButtonColumn; column < kColumnCount; ++column) {
      const int bar = headings.Find(u'|', start);
      const CString part = bar < 0 ? headings.Mid(start) : headings.Mid(start, bar - start);
      m_wndList.SetColumnHeading(column, part);
      if (bar < 0 || part.IsEmpty()) break;
      start = bar + 1;
    }
  }
  for (CWnd* dialog : {InfoWindow(), ParamsWindow()}) {
    if (dialog != nullptr) dialog->SendMessage(kSetLang, static_cast<WPARAM>(language), 0);
  }
}

LRESULT CReportScheduleFormView::OnFontSizeChange(WPARAM wParam, LPARAM) {
  m_wndList.CreateViewListFont(static_cast<int>(wParam));
  m_wndList.FitAllColumns(FALSE);
  return 0;
}

void CReportScheduleFormView::OnSize(UINT nType, int cx, int cy) {
  CFormView::OnSize(nType, cx, cy);
  if (!m_bInitialised) return;
  ScrollToPosition(CPoint(0, 0));
  if (CWnd* info = InfoWindow()) info->MoveWindow(5, 5, 468, 98, TRUE);
  const int h = cy < 400 ? 141 : (cy - 108) / 2 - 5;
  const int w = cx < 477 ? 466 : cx - 10;
  m_wndList.MoveWindow(5, 108, w, h, TRUE);
  if (CWnd* params = ParamsWindow()) {
    params->MoveWindow(5, h + 113, w, h, TRUE);
    m_pParamDlg->LayoutParamRows();
  }
  if (CWnd* hint = GetDlgItem(kHint)) hint->MoveWindow(0, 0, cx > 476 ? cx : 476, cy > 400 ? cy : 400, TRUE);
}
