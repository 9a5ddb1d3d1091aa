#include "mfc/message_map.h"
#include "report_desk/general_info_dlg.h"
#include "report_desk/generator_params_dlg.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"

IMPLEMENT_DYNCREATE(CReportGeneratorTreeView, CReportTreeView)

CReportGeneratorTreeView::CReportGeneratorTreeView() = default;
CReportGeneratorTreeView::~CReportGeneratorTreeView() = default;

void CReportGeneratorTreeView::RequestReportClasses(CReportGeneratorMediator* mediator) {
  m_pMediator = mediator;
  RequestClasses();
}

BOOL CReportGeneratorTreeView::IsReportNameUsed(int reportID, const CString& name) {
  const HTREEITEM report = ReportItem(reportID);
  if (report == nullptr) return TRUE;
  CTreeCtrl& tree = GetTreeCtrl();
  const HTREEITEM parent = tree.GetParentItem(report);
  for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item)) {
    if (tree.GetItemText(item) == name) return TRUE;
  }
  return FALSE;
}

void CReportGeneratorTreeView::RenameReport(int reportID, const CString& name) {
  const HTREEITEM report = ReportItem(reportID);
  if (report == nullptr) return;
  GetTreeCtrl().SetItemText(report, name.GetString());
  if (auto* data = reinterpret_cast<report_desk::ReportListData*>(GetTreeCtrl().GetItemData(report))) {
    data->ReportName = name;
  }
}

// The general information box offers the classes as categories.
void CReportGeneratorTreeView::OnReportClasses(const std::vector<report_desk::ReportClassListData>& classes) {
  CGeneralInfoDlg* info = m_pMediator != nullptr ? m_pMediator->GetInfoDlg() : nullptr;
  if (info != nullptr && info->GetSafeHwnd() != nullptr) info->SetCategoryList(classes);
}

void CReportGeneratorTreeView::OnReportSelected(const report_desk::ReportListData* report) {
  CReportGeneratorFormView* form = m_pMediator != nullptr ? m_pMediator->GetFormView() : nullptr;
  if (!report_desk::ShowOnForm(form, report)) return;
  if (CGeneratorParameretsDlg* params = m_pMediator->GetParamDlg()) {
    params->ShowReportParams(report->ReportID, report->ParamIDs);
  }
}
