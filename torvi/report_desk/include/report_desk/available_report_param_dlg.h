// CAvailableReportParamDlg: the parameter panel under the available reports list. It learns
// the names of every report parameter from the server once (REPORT_SETTINGS_LIST) and shows,
// for the selected report, one line per parameter: its name and the value the report was made
// with. A parameter the server named no setting for takes no line, and the lines after it
// move up; the lines scroll vertically when they do not fit.
//
// The settings reply comes on the API thread and only builds the closure; the lines are made
// and laid out on the UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_AVAILABLE_REPORT_PARAM_DLG_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_AVAILABLE_REPORT_PARAM_DLG_H_

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "report_desk/param_scroll.h"
#include "report_desk/report_dialog_seams.h"
#include "report_desk/report_params.h"

class CAPITrait;
class CStatic;

class CAvailableReportParamDlg : public CDialog, public IAvailableReportParamPanel {
  DECLARE_DYNAMIC(CAvailableReportParamDlg)

 public:
  static constexpr UINT kTemplate = 14233;

  CAvailableReportParamDlg();
  ~CAvailableReportParamDlg() override;

  // IAvailableReportParamPanel.
  bool CreatePanel(CWnd* parent) override;
  CWnd* GetPanelWindow() override { return GetSafeHwnd() != nullptr ? this : nullptr; }
  void SetReportParams(const std::vector<int>& ids, const CString& values) override;
  void* GetVisitor() override { return this; }

  BOOL OnInitDialog() override;
  void API_report_settings_list_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void OnReportSettingsList(const std::vector<report_desk::ReportParamIDName>& settings);
  void LayoutParamRows();

  int GetContentHeightForTesting() const { return m_nContentHeight; }
  // The label and value of the parameter's line; null without a setting.
  CStatic* LabelForTesting(int id);
  CStatic* ValueForTesting(int id);
  const std::vector<CString>& ValuesForTesting() const { return m_Values; }

 protected:
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnSize(UINT nType, int cx, int cy);
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  DECLARE_MESSAGE_MAP()

 private:
  struct Line;
  std::map<int, std::unique_ptr<Line>> m_Lines;
  CFont m_LabelFont;
  CFont m_ValueFont;
  CBrush m_Background;
  std::vector<int> m_IDs;
  std::vector<CString> m_Values;
  int m_nContentHeight = 0;
  report_desk::ParamScroll m_Scroll;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_AVAILABLE_REPORT_PARAM_DLG_H_
