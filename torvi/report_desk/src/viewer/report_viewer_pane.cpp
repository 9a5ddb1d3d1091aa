/*
 * Joins a report tree on the left and a print form on the right in one split pane. The views reach
 * each other through a mediator: a selection goes from tree to form, and a question about a
 * report's class goes from form to tree. LinkViews has to run before StartViews, which takes the
 * views from the mediator.
 */
#include "report_desk/report_viewer_pane.h"

#include "config_store/config_data.h"
#include "report_desk/report_viewer_views.h"

IMPLEMENT_SERIAL(CReportViewerPane, CReportSplitPane, VERSIONABLE_SCHEMA | 1)

void CReportViewerMediator::GetReportClassName(int reportID, CString& text) const {
  text = m_pTreeView != nullptr ? m_pTreeView->ClassNameOf(reportID) : CString();
}

CReportViewerPane::CReportViewerPane()
    : CReportSplitPane(RUNTIME_CLASS(CReportViewerTreeView), RUNTIME_CLASS(CReportViewerFormView)),
      m_pMediator(std::make_unique<CReportViewerMediator>()) {}
CReportViewerPane::~CReportViewerPane() = default;

void CReportViewerPane::LinkViews(CWnd* left, CWnd* right) {
  m_pMediator->SetPane(this);
  // A window of another type gives nullptr here, which is why the views are tested before use.
  m_pMediator->SetTreeView(dynamic_cast<CReportViewerTreeView*>(left));
  m_pMediator->SetFormView(dynamic_cast<CReportViewerFormView*>(right));
}

void CReportViewerPane::StartViews() {
  // The views get a plain pointer; the pane keeps ownership of the mediator.
  if (auto* tree = m_pMediator->GetTreeView()) tree->RequestReportClasses(m_pMediator.get());
  if (auto* form = m_pMediator->GetFormView()) form->SetMediator(m_pMediator.get());
  SetLang(CConfigData::GetInstance()->GetLangue());
}

void CReportViewerPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(this);
  if (auto* form = m_pMediator->GetFormView()) visitors.push_back(form);
  if (auto* tree = m_pMediator->GetTreeView()) visitors.push_back(tree);
}

void CReportViewerPane::SetLang(int language) {
  if (auto* form = m_pMediator->GetFormView()) form->SetLang(language);
}

void CReportViewerPane::SetFont(int size) {
  if (auto* form = m_pMediator->GetFormView()) form->SetFont(size);
}

void CReportViewerPane::OnCustomerSettingChange() {
  if (auto* form = m_pMediator->GetFormView()) form->RefreshTimeFormat();
}
