// CReportGeneratorPane: where the user generates reports. Its left side is the tree of the
// report classes and reports the report server offers, its right side the selected report's
// prints with the parameters to generate it with (report_generator_views.h). The open
// pane's window is m_hGeneratorWnd (null while it is closed).
//
// CReportGeneratorMediator links the windows of one pane; it owns none of them.
// UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_GENERATOR_PANE_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_GENERATOR_PANE_H_

#include <memory>
#include <vector>

#include "mfc/c_string.h"
#include "report_desk/report_split_pane.h"

class CGeneralInfoDlg;
class CGeneratorParameretsDlg;
class CReportScheduleDlg;
class CReportGeneratorFormView;
class CReportGeneratorPane;
class CReportGeneratorTreeView;

inline constexpr UINT WM_TASK_ADDED = WM_USER + 3003;
inline constexpr UINT WM_TASK_REPORT_ADDED = WM_USER + 3004;
inline constexpr UINT WM_TASK_DELETED = WM_USER + 3005;

class CReportGeneratorMediator {
 public:
  virtual ~CReportGeneratorMediator() = default;

  // What the generator's small dialogs ask of its views (a test's mediator stands in for
  // them): whether the report's category already has the name (the report's own counted,
  // and any name while the tree has no such report), the new name in the tree and the print
  // list, and the shown report with its values added to a task (false when nothing was sent).
  virtual BOOL IsReportNameUsed(int reportID, const CString& name);
  virtual void RenameReport(int reportID, const CString& name);
  virtual bool AddReportToTask(int taskID);

  void SetPane(CReportGeneratorPane* pane) { m_pPane = pane; }
  CReportGeneratorPane* GetPane() const { return m_pPane; }
  void SetTreeView(CReportGeneratorTreeView* view) { m_pTreeView = view; }
  CReportGeneratorTreeView* GetTreeView() const { return m_pTreeView; }
  void SetFormView(CReportGeneratorFormView* view) { m_pFormView = view; }
  CReportGeneratorFormView* GetFormView() const { return m_pFormView; }
  void SetParamDlg(CGeneratorParameretsDlg* dialog) { m_pParamDlg = dialog; }
  CGeneratorParameretsDlg* GetParamDlg() const { return m_pParamDlg; }
  void SetInfoDlg(CGeneralInfoDlg* dialog) { m_pInfoDlg = dialog; }
  CGeneralInfoDlg* GetInfoDlg() const { return m_pInfoDlg; }
  void SetScheduleDlg(CReportScheduleDlg* dialog) { m_pScheduleDlg = dialog; }
  CReportScheduleDlg* GetScheduleDlg() const { return m_pScheduleDlg; }

 private:
  CReportGeneratorPane* m_pPane = nullptr;
  CReportGeneratorTreeView* m_pTreeView = nullptr;
  CReportGeneratorFormView* m_pFormView = nullptr;
  CGeneratorParameretsDlg* m_pParamDlg = nullptr;
  CGeneralInfoDlg* m_pInfoDlg = nullptr;
  CReportScheduleDlg* m_pScheduleDlg = nullptr;
};

class CReportGeneratorPane : public CReportSplitPane {
  DECLARE_SERIAL(CReportGeneratorPane)

 public:
  static constexpr UINT kTemplate = 14275;
  static HWND m_hGeneratorWnd;

  CReportGeneratorPane();
  ~CReportGeneratorPane() override;

  UINT GetDlgTemplateID() const override { return kTemplate; }
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  void OnCustomerSettingChange() override;

  CReportGeneratorMediator& GetMediator() { return *m_pMediator; }

 protected:
  void LinkViews(CWnd* left, CWnd* right) override;
  void StartViews() override;
  void OnDestroy();
  LRESULT OnTaskAdd(WPARAM wParam, LPARAM lParam);
  LRESULT OnTaskDel(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CReportGeneratorMediator> m_pMediator;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_GENERATOR_PANE_H_
