/*
 * Ties the general report tree to the viewer pane by passing each selection, or nullptr for a
 * class, on to the mediator's form.
 */
#include "mfc/message_map.h"
#include "report_desk/report_viewer_pane.h"
#include "report_desk/report_viewer_views.h"

IMPLEMENT_DYNCREATE(CReportViewerTreeView, CReportTreeView)

CReportViewerTreeView::CReportViewerTreeView() = default;
CReportViewerTreeView::~CReportViewerTreeView() = default;

void CReportViewerTreeView::RequestReportClasses(CReportViewerMediator* mediator) {
  // Stored before the request, so it is in place when the first nodes can be selected.
  m_pMediator = mediator;
  RequestClasses();
}

void CReportViewerTreeView::OnReportSelected(const report_desk::ReportListData* report) {
  report_desk::ShowOnForm(m_pMediator != nullptr ? m_pMediator->GetFormView() : nullptr, report);
}
