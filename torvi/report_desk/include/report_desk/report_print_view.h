// CReportPrintView: what the generator's and the viewer's right-hand views share. The
// selected report's name as a bold title, its prints in a print list (report_print_rows.h)
// asked for when it is selected and kept current by the report push, the parameter tooltip
// that a click on a print fills, and VIEW handing the print to the available reports pane.
// The derived view adds its own controls below the list.
//
// Replies and pushes come on the API thread: their handlers copy what they need into the
// closure, and only the UI thread touches the list and the shown report.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PRINT_VIEW_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PRINT_VIEW_H_

#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/gdi_objects.h"
#include "report_desk/report_list.h"
#include "report_desk/report_print_rows.h"
#include "report_desk/report_tool_tip_dlg.h"
#include "ui/panes/base_views.h"

struct AvailableReportData;
struct BasePushRespond;
class CAPITrait;

class CReportPrintView : public CBaseFormView, public report_desk::PrintColumns {
  DECLARE_DYNAMIC(CReportPrintView)

 public:
  ~CReportPrintView() override;

  void RefreshTimeFormat() { m_Rows.RefreshTimeFormat(); }
  void FitListCol(BOOL force);
  void SetFont(int size) override;
  using CBaseFormView::SetFont;

  void OnReportOrdersListRsp(const boost::shared_ptr<CAPITrait>& handle, int reportID,
                             boost::function<void()>* closure);
  void FillReportOrders(int reportID, const std::vector<report_desk::ReportPrintData>& prints);
  void OnReportPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);
  void ApplyReportPush(const report_desk::ReportPrintData& print);

  CReportList& GetListForTesting() { return m_wndList; }
  CReportToolTipDlg& GetToolTipForTesting() { return m_ToolTip; }
  int GetShownReportForTesting() const { return m_nReportID; }
  CString ValuesOfForTesting(const CString& reportNo) const { return m_Rows.ValuesOf(reportNo); }

 protected:
  CReportPrintView(UINT templateID, int listID, int titleID);

  void DoDataExchange(CDataExchange* pDX) override;
  // The title's font, the list's look and columns with its column profile `profile`, the
  // tooltip, and the report push.
  void SetUpPrints(const CString& profile);
  // The list emptied for the report, and its prints asked for.
  void ShowPrintsOf(int reportID, const CString& name, const std::vector<int>& parameterIDs);
  void RequestPrints();
  // A click on the list; VIEW's record gets its class from CategoryOf.
  void ClickPrint(const NMHDR* pNMHDR);
  virtual CString CategoryOf(int reportID) = 0;
  // A push of the shown report reached the list.
  virtual void OnPrintPushed() {}
  LRESULT OnRowTip(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  const int m_nListID;
  const int m_nTitleID;
  CReportList m_wndList;
  report_desk::ReportPrintRows m_Rows{m_wndList};
  CFont m_TitleFont;
  // No report is shown before the first selection: no reply or push matches it.
  int m_nReportID = -1;
  std::vector<int> m_ParamIDs;
  CReportToolTipDlg m_ToolTip;
  CString m_strTitle;

 private:
  bool m_bPushRegistered = false;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_PRINT_VIEW_H_
