// CReportViewerPane: where the user looks through the prints the report server has made.
// Its left side is the tree of the report classes and reports, its right side the selected
// report's prints with the archive controls below them (report_viewer_views.h).
//
// CReportViewerMediator links the windows of one pane; it owns none of them.
// UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_VIEWER_PANE_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_VIEWER_PANE_H_

#include <memory>
#include <vector>

#include "mfc/c_string.h"
#include "report_desk/report_split_pane.h"

class CReportViewerFormView;
class CReportViewerPane;
class CReportViewerTreeView;

class CReportViewerMediator {
 public:
  void SetPane(CReportViewerPane* pane) { m_pPane = pane; }
  CReportViewerPane* GetPane() const { return m_pPane; }
  void SetTreeView(CReportViewerTreeView* view) { m_pTreeView = view; }
  CReportViewerTreeView* GetTreeView() const { return m_pTreeView; }
  void SetFormView(CReportViewerFormView* view) { m_pFormView = view; }
  CReportViewerFormView* GetFormView() const { return m_pFormView; }
  // The class name of the report's node in the tree; empty when the tree has no such report.
  void GetReportClassName(int reportID, CString& text) const;

 private:
  CReportViewerPane* m_pPane = nullptr;
  CReportViewerTreeView* m_pTreeView = nullptr;
  CReportViewerFormView* m_pFormView = nullptr;
};

class CReportViewerPane : public CReportSplitPane {
  DECLARE_SERIAL(CReportViewerPane)

 public:
  static constexpr UINT kTemplate = 14232;

  CReportViewerPane();
  ~CReportViewerPane() override;

  UINT GetDlgTemplateID() const override { return kTemplate; }
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  void OnCustomerSettingChange() override;

  CReportViewerMediator& GetMediator() { return *m_pMediator; }

 protected:
  void LinkViews(CWnd* left, CWnd* right) override;
  void StartViews() override;

 private:
  std::unique_ptr<CReportViewerMediator> m_pMediator;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_VIEWER_PANE_H_
