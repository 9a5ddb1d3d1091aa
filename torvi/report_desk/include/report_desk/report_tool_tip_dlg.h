// CReportToolTipDlg: the small yellow pop-up over a report list that shows, one line per
// parameter of the current report, the parameter's name in bold and the value the selected
// print was made with. Its owner adds the labels once per parameter, lays out the current
// report's lines, sets the values of a clicked row and fits the width; it moves and shows
// the pop-up when its list asks for a tooltip and hides it when the mouse leaves the row.
// UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_TOOL_TIP_DLG_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_TOOL_TIP_DLG_H_

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

class CReportToolTipDlg : public CDialog {
  DECLARE_DYNAMIC(CReportToolTipDlg)

 public:
  static constexpr UINT kTemplate = 14257;
  static constexpr COLORREF kBackground = RGB(255, 255, 153);
  static constexpr int kMinValueWidth = 160;
  static constexpr int kNameWidth = 110;

  CReportToolTipDlg();
  ~CReportToolTipDlg() override;

  // Makes the pop-up, hidden, owned by `owner`.
  BOOL CreateFor(CWnd* owner);
  BOOL OnInitDialog() override;

  void AddParam(int id, const CString& name);
  void LayoutParams(const std::vector<int>& ids);
  void SetParamValue(int id, const CString& text);
  void FitWidth();

  // The labels of a parameter: its name and its value; null when it has none.
  CStatic* NameLabelForTesting(int id);
  CStatic* ValueLabelForTesting(int id);
  int WidestValueForTesting() const { return m_nWidestValue; }

 protected:
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

 private:
  using Labels = std::pair<std::unique_ptr<CStatic>, std::unique_ptr<CStatic>>;

  CFont m_NameFont;
  CFont m_ValueFont;
  std::map<int, Labels> m_Labels;
  CBrush m_Background;
  int m_nWidestValue = kMinValueWidth;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_TOOL_TIP_DLG_H_
