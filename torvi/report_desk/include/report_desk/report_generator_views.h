// The two sides of the report generator pane.
//
//   CReportGeneratorTreeView  the report classes with their reports under them, loaded once
//                             from the report server (classes first, then reports); a report
//                             whose class has no node gets none. Selecting a report shows it
//                             on the right.
//   CReportGeneratorFormView  the selected report's prints, PROCESSING (item data 2) until
//                             the server's push says the PDF is ready, then VIEW (1), which a
//                             click hands to the available reports pane; the parameters below
//                             the list and GENERATE, which sends them; the report's name and
//                             category above them (renamed there) and the panel that adds it
//                             to a task below. A print's row, keyed by its report number, is
//                             never doubled.
//
// Replies and pushes come on the API thread: their handlers copy what they need into the
// closure, and only the UI thread touches the list, the tree and the shown report.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_GENERATOR_VIEWS_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_GENERATOR_VIEWS_H_

#include <map>
#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "mfc/image_list.h"
#include "report_desk/report_list.h"
#include "report_desk/report_print_view.h"
#include "report_desk/report_tool_tip_dlg.h"
#include "report_desk/report_tree_view.h"
#include "ui/panes/base_views.h"

struct BasePushRespond;
class CAPITrait;
class CGeneralInfoDlg;
class CGeneratorParameretsDlg;
class CReportScheduleDlg;
class CReportGeneratorMediator;

class CReportGeneratorTreeView : public CReportTreeView {
  DECLARE_DYNCREATE(CReportGeneratorTreeView)

 public:
  CReportGeneratorTreeView();
  ~CReportGeneratorTreeView() override;

  void RequestReportClasses(CReportGeneratorMediator* mediator);
  BOOL IsReportNameUsed(int reportID, const CString& name);
  void RenameReport(int reportID, const CString& name);

 protected:
  void OnReportSelected(const report_desk::ReportListData* report) override;
  void OnReportClasses(const std::vector<report_desk::ReportClassListData>& classes) override;

 private:
  CReportGeneratorMediator* m_pMediator = nullptr;
};

class CReportGeneratorFormView : public CReportPrintView {
  DECLARE_DYNCREATE(CReportGeneratorFormView)

 public:
  static constexpr UINT kTemplate = 14243;
  static constexpr int kTitle = 14242;
  static constexpr int kList = 14244;
  static constexpr int kGenerateButton = 14245;
  static constexpr int kHint = 14273;

  CReportGeneratorFormView();
  ~CReportGeneratorFormView() override;

  void OnInitialUpdate() override;
  void SetMediator(CReportGeneratorMediator* mediator);
  void SelectReport(int reportID, const CString& name, const std::vector<int>& parameterIDs);
  void ShowReportControls(BOOL show);
  void RenameReport(int reportID, const CString& name);
  void SetLang(int language) override;
  void GetVistors(std::vector<void*>& visitors);
  // The parameters dialog's answer to GENERATE: state in item-data form (1 VIEW, 2
  // PROCESSING); an empty number only enables GENERATE again.
  void OnGenerateResult(const CString& reportNo, const CString& creator, const CString& values, int state);

  CGeneratorParameretsDlg* GetParamDlgForTesting() { return m_pParamDlg.get(); }
  CGeneralInfoDlg* GetInfoDlgForTesting() { return m_pInfoDlg.get(); }
  CReportScheduleDlg* GetScheduleDlgForTesting() { return m_pScheduleDlg.get(); }

 protected:
  void OnSize(UINT nType, int cx, int cy);
  void OnGenerate();
  void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
  CString CategoryOf(int reportID) override;
  void OnPrintPushed() override;
  DECLARE_MESSAGE_MAP()

 private:
  CFont m_SubFont;
  std::unique_ptr<CGeneratorParameretsDlg> m_pParamDlg;
  std::unique_ptr<CGeneralInfoDlg> m_pInfoDlg;
  std::unique_ptr<CReportScheduleDlg> m_pScheduleDlg;
  CReportGeneratorMediator* m_pMediator = nullptr;
  int m_bInit = 0;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_GENERATOR_VIEWS_H_
