// CReportTreeView: the report classes the report server offers with their reports under
// them, as the generator and the viewer panes show them on their left. Loaded once: the
// classes first, then, when there were any, the reports; a report whose class has no node
// gets none, and of two classes with one ID the later takes the reports. A class node's
// folder opens and closes with it. Each report node holds its ReportListData; selecting a
// node tells the derived view which report it is (null for a class).
//
// Replies come on the API thread: their handlers copy what they need into the closure, and
// only the UI thread touches the tree.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_TREE_VIEW_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_TREE_VIEW_H_

#include <map>
#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/image_list.h"
#include "ui/panes/base_views.h"

class CAPITrait;

namespace report_desk {

struct ReportClassListData {
  int ClassID = 0;
  CString ClassName;
};

struct ReportListData {
  int ReportID = 0;
  int ClassID = 0;
  CString ReportName;
  std::vector<int> ParamIDs;
};

// The reports of a REPORT_LIST reply, in its order; false when it holds none. An error reply
// throws CAPIException with its number.
bool ReadReports(const CAPITrait& handle, std::vector<ReportListData>& reports);

// The form shows the selected report with its controls, or hides them for a class (null);
// true when it shows a report. Nothing happens without a form.
template <class Form>
bool ShowOnForm(Form* form, const ReportListData* report) {
  if (form == nullptr) return false;
  form->ShowReportControls(report != nullptr ? TRUE : FALSE);
  if (report == nullptr) return false;
  form->SelectReport(report->ReportID, report->ReportName, report->ParamIDs);
  return true;
}

}  // namespace report_desk

class CReportTreeView : public CBaseTreeView {
  DECLARE_DYNAMIC(CReportTreeView)

 public:
  enum Image { kReportImage, kClosedClassImage, kOpenClassImage };

  ~CReportTreeView() override;

  void OnInitialUpdate() override;
  // Sends the class list; its answer asks for the reports.
  void RequestClasses();
  // The text of the class node above the report's node; empty when it has none.
  CString ClassNameOf(int reportID);

  void OnReportClassListRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void OnReportListRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void FillReportClasses(const std::vector<report_desk::ReportClassListData>& classes);
  void FillReports(const std::vector<report_desk::ReportListData>& reports);

  HTREEITEM ReportItemForTesting(int reportID) const { return ReportItem(reportID); }
  HTREEITEM ClassItemForTesting(int classID) const;

 protected:
  CReportTreeView();

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // A report node was selected (its record), or a class node (null).
  virtual void OnReportSelected(const report_desk::ReportListData* report) = 0;
  // The class list arrived, before its nodes are made.
  virtual void OnReportClasses(const std::vector<report_desk::ReportClassListData>& /*classes*/) {}
  HTREEITEM ReportItem(int reportID) const;

  void OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  CImageList m_Images;
  std::map<int, HTREEITEM> m_ClassItems;
  std::map<int, HTREEITEM> m_ReportItems;
  std::vector<std::unique_ptr<report_desk::ReportListData>> m_Reports;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_TREE_VIEW_H_
