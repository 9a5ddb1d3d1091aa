// The two sides of the report viewer pane.
//
//   CReportViewerTreeView  the report classes with their reports (report_tree_view.h);
//                          selecting a report lists its prints on the right, a class shows
//                          the hint.
//   CReportViewerFormView  the selected report's prints (report_print_rows.h), kept current
//                          by the report push; a click shows a print's values in the
//                          tooltip, VIEW hands the print to the available reports pane.
//                          Below the list, Archive asks the server to archive the report's
//                          prints made before the chosen day (at the latest the day before
//                          the exchange day) and lists what is left.
//
// Replies and pushes come on the API thread: their handlers copy what they need into the
// closure, and only the UI thread touches the list, the tree and the shown report.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_VIEWER_VIEWS_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_VIEWER_VIEWS_H_

#include <map>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "report_desk/report_list.h"
#include "report_desk/report_path_handle.h"
#include "report_desk/report_print_view.h"
#include "report_desk/report_tool_tip_dlg.h"
#include "report_desk/report_tree_view.h"
#include "ui/panes/base_views.h"

struct BasePushRespond;
class CAPITrait;
class CReportViewerMediator;

class CReportViewerTreeView : public CReportTreeView {
  DECLARE_DYNCREATE(CReportViewerTreeView)

 public:
  CReportViewerTreeView();
  ~CReportViewerTreeView() override;

  void RequestReportClasses(CReportViewerMediator* mediator);

 protected:
  void OnReportSelected(const report_desk::ReportListData* report) override;

 private:
  CReportViewerMediator* m_pMediator = nullptr;
};

class CReportViewerFormView : public CReportPrintView {
  DECLARE_DYNCREATE(CReportViewerFormView)

 public:
  static constexpr UINT kTemplate = 14231;
  static constexpr int kTitle = 14276;
  static constexpr int kList = 14234;
  static constexpr int kHint = 14235;
  static constexpr int kArchiveGroup = 14236;
  static constexpr int kBeforeLabel = 14237;
  static constexpr int kArchiveButton = 14239;
  static constexpr int kArchiveDate = 14240;

  CReportViewerFormView();
  ~CReportViewerFormView() override;

  void OnInitialUpdate() override;
  void SetMediator(CReportViewerMediator* mediator) { m_pMediator = mediator; }
  void SelectReport(int reportID, const CString& name, const std::vector<int>& parameterIDs);
  void ShowReportControls(BOOL show);
  void SetLang(int language) override;

  void OnReportSettingsListRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void OnArchiveRsp(const boost::shared_ptr<CAPITrait>& handle, int number, boost::function<void()>* closure);
  void OnArchiveDone(int number, bool success);

  CDateTimeCtrl& GetDateForTesting() { return m_ArchiveDate; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnArchive();
  void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  CString CategoryOf(int reportID) override;
  DECLARE_MESSAGE_MAP()

 private:
  CReportViewerMediator* m_pMediator = nullptr;
  std::map<int, int> m_PendingArchives;
  CReportPathHandle m_ReportPath;
  int m_bLayoutReady = 0;
  CFont m_SmallFont;
  CDateTimeCtrl m_ArchiveDate;
  int m_nArchiveSequence = 0;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_VIEWER_VIEWS_H_
